#pragma once
// The link of the production receipts to production: each line names the station-movement
// or production-order line it was taken from; a save adds the line's quantity to that
// source's passed-on quantity, a change or delete takes it off again, and the sales-order
// lines behind the receipt follow. Every step runs inside the receipt's write transaction.
#include "core/IleriBildirimler.h"
#include "stock/movements/StokBelgesi.h"

#include <QChar>

namespace talvo {

namespace UretimBaglantisi {

// "M-00004071-0003": kind letter, the number padded to 8 digits, the line padded to 4.
QString satirAnahtari(QChar harf, qint64 no, int sira);

// Adds isaret × miktar to `bmiktar` of the source line a key names ("U" a production-order
// line, any other letter a station-movement line) and locks its header by a no-op update.
// An empty or malformed key changes nothing; a key that names no line refuses (StokRed).
void kaynakGuncelle(TDm& dm, const QString& anahtar, double miktar, int isaret);

// Sales-order status after a save (2) or a delete (1). stokKoduIle: an order line not named
// by a receipt line's `SipSNo` follows when a receipt line of that order has its stock code
// (the receipt from production); without it only the named lines (the defective receipt).
// Only lines still at 0, 1 or 2 change: an order line that has moved on keeps its status.
struct SiparisSatiri {
    QString stokKod;
    qint64 siparisNo = 0;
    int sipSNo = 0;
};
void siparisDurumu(TDm& dm, const QList<SiparisSatiri>& satirlar, int durum, bool stokKoduIle);

} // namespace UretimBaglantisi

// A delete refused because a sales-order line behind the receipt has moved on.
class SiparisHareketRed : public Error {
public:
    explicit SiparisHareketRed(const QString& stokKod)
        : Error(stokKod + QStringLiteral(" Kodlu Ürün Siparişi Hareket Görmüş! Silinemez!"),
                QStringLiteral("ESiparisHareket"))
    {
    }
};

// The hooks both production receipts share on the stock-document engine.
class UretimGirisKancasi : public StokBelgeKancasi {
public:
    // harf: "M" receipt from production, "D" defective receipt.
    UretimGirisKancasi(QChar harf, bool stokKoduIle, bool silmeKorumasi, QStringList ekBaslik, QString silmeTablosu,
                       QString depoMesaji)
        : m_harf(harf), m_stokKoduIle(stokKoduIle), m_silmeKorumasi(silmeKorumasi), m_ekBaslik(std::move(ekBaslik)),
          m_silmeTablosu(std::move(silmeTablosu)), m_depoMesaji(std::move(depoMesaji))
    {
    }

    void kontrol(TDm& dm, const StokBelgesi& b) override;
    void satirYazildi(TDm& dm, const StokBelgesi& b, const StokSatiri& s) override;
    void geriAl(TDm& dm, qint64 hareketNo) override;
    void takip(TDm& dm, const StokBelgesi& b, bool silme) override;
    QStringList ekBaslikKolonlari() const override { return m_ekBaslik; }
    bool irsaliyeVar() const override { return false; }
    bool cariZorunlu() const override { return false; }
    QString silmeKaydiTablosu() const override { return m_silmeTablosu; }
    bool kurlarYazilir() const override { return false; }
    QString depoBosMesaji() const override { return m_depoMesaji; }

    const StokBelgeTuru* tur = nullptr;   // set by the owner: the tables to read back

private:
    QList<UretimBaglantisi::SiparisSatiri> kayitliSatirlar(TDm& dm, qint64 hareketNo) const;

    QChar m_harf;
    bool m_stokKoduIle, m_silmeKorumasi;
    QStringList m_ekBaslik;
    QString m_silmeTablosu, m_depoMesaji;
};

} // namespace talvo
