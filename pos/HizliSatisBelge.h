#pragma once
// The stored sales of the till as documents: the find list, the numbers the navigation steps
// through and the delete. Only sales of the user's warehouses are offered.
#include <QList>
#include <QString>

#include "core/IleriBildirimler.h"
#include "pos/HizliSatisTuru.h"

namespace talvo {

class HizliSatisFisi;

class HizliSatisBelgeService {
public:
    explicit HizliSatisBelgeService(TDm& dm, const HizliSatisTuru& tur = satisTuru()) : m_dm(dm), m_tur(tur) {}

    // The find list: one row per live sale with lines, by number.
    QString bulSql() const;
    // Numbers of the live documents of the user's warehouses, ascending; for returns only those
    // entered on the return screen.
    QList<qint64> numaralar();
    // The number "İlk", "Son", "Sonraki" or "Önceki" goes to from `gosterilen`; 0 when the list
    // is empty, `gosterilen` itself at either end, -1 when it is not in the list.
    static qint64 git(const QList<qint64>& liste, qint64 gosterilen, const QString& yon);
    // Marks the sale (and its exchange's return) deleted and removes its instalments, cash
    // receipt and vouchers in one transaction. A sale deleted meanwhile stops with an error.
    void sil(const HizliSatisFisi& fis);

private:
    TDm& m_dm;
    const HizliSatisTuru& m_tur;
};

} // namespace talvo
