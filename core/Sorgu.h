#pragma once
// The read most services start with: a statement prepared on a connection and run with its
// values in one step, ready for next().
#include "platform/Database.h"

#include <QList>
#include <QVariantMap>
#include <utility>

namespace talvo {

inline SqlQuery sorgula(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    SqlQuery q = db.query(sql);
    q.bindAll(binds).exec();
    return q;
}

// Every row of the read made into one item by `satir`, in the statement's order: for the
// readers that do nothing else with a row.
template <class T, class F>
QList<T> satirlariOku(DbConnection& db, const QString& sql, const QVariantMap& binds, F satir)
{
    QList<T> out;
    SqlQuery q = sorgula(db, sql, binds);
    while (q.next())
        out.append(satir(std::as_const(q)));
    return out;
}

} // namespace talvo
