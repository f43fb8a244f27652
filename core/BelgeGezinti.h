#pragma once
// First, previous, next and last among the numbers (or codes) of a document or card family:
// one rule for every form's navigation buttons.
#include "core/Sorgu.h"

#include <QList>
#include <optional>

namespace talvo {

// 0 first, 1 previous, 2 next, 3 last (the ends show the same one again); nullopt without
// entries, or for 1 and 2 when the shown one is not among them.
template <class T>
std::optional<T> belgeGezinti(const QList<T>& liste, int yon, const T& gosterilen)
{
    if (liste.isEmpty())
        return std::nullopt;
    if (yon == 0 || yon == 3)
        return yon == 0 ? liste.first() : liste.last();
    const qsizetype i = liste.indexOf(gosterilen);
    if (i < 0)
        return std::nullopt;
    return liste.at(qBound<qsizetype>(0, i + (yon == 2 ? 1 : -1), liste.size() - 1));
}

// The numbers a family walks through: the first column of the rows of `sql` (run with
// `binds`), in its order.
inline QList<qint64> belgeNumaralari(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    SqlQuery q = sorgula(db, sql, binds);
    QList<qint64> out;
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

} // namespace talvo
