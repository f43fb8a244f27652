#pragma once
// The lookups of the preferences dialog and the card rights on what they return or what
// the user types: price lists by the list rights, the customer by the account rights,
// the transfer warehouse by the warehouse rights (active ones only).
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class TercihlerService {
public:
    explicit TercihlerService(TDm& dm) : m_dm(dm) {}

    // Lookup statements; their first column is the value the field takes.
    QString fiyatListesiSql() const;
    QString musteriSql() const;   // numbers with the "M" in front
    QString depoSql() const;
    static QString ulkeSql();

    // Whether a typed value is one the lookup would offer; an empty value is always fine.
    bool fiyatListesiYetkili(const QString& listeNo);
    bool musteriYetkili(const QString& kartNo);
    bool depoYetkili(const QString& depoKod);

private:
    bool offered(const QString& sql, const QString& column, const QVariant& value);
    TDm& m_dm;
};

} // namespace talvo
