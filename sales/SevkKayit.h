#pragma once
// The unpriced despatch's steps on the stock-document engine: its checks in the screen's
// order, the delivered quantities booked on the linked sales-order lines and their states,
// all inside the save's or the delete's transaction. It shares the tables of the priced
// despatch and changes only despatches it marked itself: a change here would drop the
// prices and amounts of the others.
#include "core/SiparisTakip.h"
#include "stock/movements/StokBelgesi.h"

#include <optional>

namespace talvo {

const StokBelgeTuru& sevkTuru();

class SevkKancasi : public StokBelgeKancasi {
public:
    QStringList ekBaslikKolonlari() const override { return {QStringLiteral("magaza_kod")}; }
    QString satirsizMesaj() const override { return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"); }
    QString cariBosMesaji() const override { return QStringLiteral("Cari Seçiniz!"); }
    QString miktarMesaji(double miktar) const override;
    bool kurlarYazilir() const override { return false; }
    bool isaretsizBizim() const override { return false; }
    // the waybill number stays what its field shows (the number when empty)
    QString irsaliyeNo(const StokBelgesi& b, qint64 hareketNo) override;

    void kontrol(TDm& dm, const StokBelgesi& b) override;
    void satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s) override;
    void geriAl(TDm& dm, qint64 hareketNo) override;
    void takip(TDm& dm, const StokBelgesi& b, bool silme) override;

    // The open lines (state 2) of the account's sales orders whose window holds the day, in
    // the currency; columns in the lookup's order, Giden and Kalan empty while nothing went.
    static QString siparisSatirlariSql(const QString& cariNo, const QDate& bugun, const QString& paraBirimi);
    static inline const QString kSonucAlanlari = QStringLiteral("HareketNo;SiraNo;BarkodNo;TekHNo;TekSNo");
    static inline const QString kGenislikler = QStringLiteral("10,20,10,10,100,150,10,10,50,10,10,10,10");

private:
    // What the document takes out of its warehouse: a new one its lines; a change the
    // difference of a loaded line with its stock code unchanged, any other line in full.
    void stokKontrol(TDm& dm, const StokBelgesi& b);
    SiparisTakip& takipci(TDm& dm);
    // The order lines the stored despatch named before this save or delete.
    QList<SiparisBaglantisi> m_onceki;
    std::optional<SiparisTakip> m_takip;
};

} // namespace talvo
