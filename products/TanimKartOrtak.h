#pragma once
// What the definition-card services share with their screens: the refusal that comes
// before any write, and the ordered key list of a card table.
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Errors.h"

#include <QStringList>

namespace talvo {

// A save or delete refused by a rule before anything is written: the screen shows the
// text as it is (no failure tail) and puts the focus on `alan`, the control's name.
class TanimRet : public Error {
public:
    explicit TanimRet(const QString& mesaj, QString alan = {})
        : Error(mesaj, QStringLiteral("ETanimRet")), m_alan(std::move(alan)) {}
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

// The first column of every row of `sql` as text, in the statement's order.
inline QStringList anahtarListesiOku(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    return satirlariOku<QString>(db, sql, binds, [](const SqlQuery& q) { return q.value(0).toString(); });
}

} // namespace talvo
