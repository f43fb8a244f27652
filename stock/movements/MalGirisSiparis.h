#pragma once
// The goods receipt's purchase-order link: the order checks of the save, the received
// quantity booked on the linked order line and the line's status, all inside the save's or
// the delete's transaction; and the order-line lookup of the "Sip.No" column.
#include "stock/movements/StokBelgesi.h"

#include <QDate>
#include <QList>
#include <QPair>

namespace talvo {

class MalGirisSiparisKancasi : public StokBelgeKancasi {
public:
    void kontrol(TDm& dm, const StokBelgesi& b) override;
    void satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s) override;
    void geriAl(TDm& dm, qint64 hareketNo) override;
    void takip(TDm& dm, const StokBelgesi& b, bool silme) override;

    // The text of the order check that refuses the line; empty when it passes.
    static QString siparisHatasi(TDm& dm, const QString& hesapNo, qint64 siparisNo, const QString& stokKod,
                                 const QDate& bugun);
    // The open order lines of the account's orders valid on the day in the currency, with
    // what was received (Giden) and what remains (Kalan). Columns in the lookup's order.
    static QString siparisSatirlariSql(const QString& hesapNo, const QDate& bugun, const QString& paraBirimi);
    static inline const QString kSonucAlanlari = QStringLiteral("HareketNo;SiraNo;BarkodNo;TekHNo;TekSNo");
    static inline const QString kGenislikler = QStringLiteral("10,20,10,10,100,150,10,10,10,50,10,10,10");

private:
    // The rows booked; a null stock code books whatever the line's stock (taking back).
    int miktarEkle(TDm& dm, qint64 siparisNo, int sipSNo, double miktar, const QString& stokKod);
    // Order lines the stored receipt referred to before a change or delete.
    QList<QPair<qint64, int>> m_onceki;
};

} // namespace talvo
