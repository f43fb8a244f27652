#pragma once
// The read most services start with: a statement prepared on a connection and run with its
// values in one step, ready for next().
#include "platform/Database.h"

#include <QList>
#include <QVariantMap>
#include <type_traits>
#include <utility>

namespace talvo {

inline SqlQuery sorgula(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    SqlQuery q = db.query(sql);
    q.bindAll(binds).exec();
    return q;
}

// Every row of a read as `satir` makes it from the query standing on the row, in the read's
// order: the loop a list reader would otherwise write around its field copies.
template <class F>
auto satirSatir(SqlQuery q, F satir)
{
    QList<std::invoke_result_t<F&, const SqlQuery&>> out;
    while (q.next())
        out << satir(std::as_const(q));
    return out;
}

// The same over a statement run here: for the readers that do nothing else with a row.
template <class T, class F>
QList<T> satirlariOku(DbConnection& db, const QString& sql, const QVariantMap& binds, F satir)
{
    return satirSatir(sorgula(db, sql, binds), [&satir](const SqlQuery& q) -> T { return satir(q); });
}

} // namespace talvo
