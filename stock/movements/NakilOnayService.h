#pragma once
// The transfer approval: the unpriced and priced transfers into the warehouses whose approval
// list holds the user, and the change of their `onay` (pending 0, approved 1).
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <utility>

namespace talvo {

struct NakilOnaySatiri {
    int tip = 1;   // 1 unpriced, 2 priced
    qint64 hareketNo = 0;
    QDate tarih;
    QString geldigiDepoKod, gittigiDepoKod, cariNo;
    double miktar = 0, tutar = 0;
};

struct NakilOnayDetay {
    QString stokKod;
    double miktar = 0, birimFiyat = 0, tutar = 0;
};

class NakilOnayService {
public:
    explicit NakilOnayService(TDm& dm) : m_dm(dm) {}

    // Pending transfers of any date, or (onaylananlar) the approved ones dated bas..bit;
    // live ones with lines only, unpriced first.
    QList<NakilOnaySatiri> liste(bool onaylananlar, const QDate& bas, const QDate& bit);
    // Approves the ticked pending rows (or takes the approval back from the ticked approved
    // ones) in one transaction. A row no longer live, no longer in the listed state or no
    // longer into one of the user's warehouses is skipped; returns how many were.
    int kaydet(const QList<NakilOnaySatiri>& isaretli, bool onaylananlar);
    // The lines of one transfer of either kind, in line order.
    QList<NakilOnayDetay> satirlar(int tip, qint64 hareketNo);

    // The date options: "Son" n "Gün" and "Son Ay".
    static std::pair<QDate, QDate> sonGun(int gun, const QDate& bugun) { return {bugun.addDays(-gun), bugun}; }
    static std::pair<QDate, QDate> sonAy(const QDate& bugun) { return {QDate(bugun.year(), bugun.month(), 1), bugun}; }

private:
    TDm& m_dm;
};

} // namespace talvo
