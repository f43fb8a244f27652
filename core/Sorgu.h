#pragma once
// The read most services start with: a statement prepared on a connection and run with its
// values in one step, ready for next().
#include "platform/Database.h"

#include <QVariantMap>

namespace talvo {

inline SqlQuery sorgula(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    SqlQuery q = db.query(sql);
    q.bindAll(binds).exec();
    return q;
}

} // namespace talvo
