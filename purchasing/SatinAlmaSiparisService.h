#pragma once
// Purchase orders and purchase offers without widgets: one implementation, the offer's
// differences in its row (SiparisTuru). Load within the account rights, the save's checks in
// their order (the order's date range and limit), the save in one transaction with the number
// drawn inside it, a change that keeps what others wrote, and the delete with its guards.
#include "core/IleriBildirimler.h"
#include "purchasing/SatinAlmaHesap.h"
#include "stock/movements/StokBelgesi.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

struct SiparisTuru {
    bool teklif;
    int formNo;
    const char* sinif;
    const char* baslik;
    const char* basTablo;
    const char* detTablo;
    const char* sayac;
    const char* gHT;         // the stock-card picker's code
    const char* sablon;      // print template
    const char* gridBolum;
    QStringList durumlar;    // line states by index
    const char* teklifSatirTablosu;   // the offer lines an order takes over ("" for an offer)
    const char* teklifBasTablo;       // and their headers
    // The sales order's and offer's columns: the line GUID, `teklifno`, `pono`, `vade`,
    // `satinalmasiparis`, `urunid`; no sales-order link; the limit on gross amounts.
    bool satis;
};
const SiparisTuru& satinAlmaSiparisTuru();
const SiparisTuru& satinAlmaTeklifTuru();

struct SiparisKalemi {
    int siraNo = 0;
    QString modelKod, barkodNo, stokKod, stokUnvan, pb, sModelKod, partiNo;
    double miktar = 0, bmiktar = 0, birimFiyat = 0, tutar = 0;
    int kdvOran = 0;
    int durum = 0;
    bool durumDegisti = false;   // the user set the state (only then is it written in a change)
    qint64 tekHNo = 0;
    int tekSNo = 0;
    QString urunId;   // sales orders
};

struct Siparis {
    qint64 hareketNo = 0;
    QString id, cariNo, aciklama, ozelSartlar, yetkili, telefon, eposta;
    QDate tarih, basTarih, bitTarih;
    QTime saat;
    int sipDurum = 0;
    qint64 sshNo = 0, satisSiparisNo = 0;
    QString teklifNo, poNo;   // sales orders: the offer last taken over ("0" when none), the customer's PO
    int vade = 0;
    double kur1 = 0, kur2 = 0, kur3 = 0;
    qint64 degisiklikNo = 0;   // the change number loaded with it (core/DegisiklikDenetimi.h)
    QList<SiparisKalemi> satirlar;
};

class SatinAlmaSiparisService {
public:
    SatinAlmaSiparisService(TDm& dm, const SiparisTuru& tur) : m_dm(dm), m_tur(tur) {}

    const SiparisTuru& tur() const { return m_tur; }
    // The document when its account lies within the user's accounts.
    std::optional<Siparis> oku(qint64 hareketNo);
    QList<qint64> numaralar();
    std::optional<qint64> gezin(int yon, qint64 gosterilen);
    QString sonrakiNo();

    // The save's checks in order; throws StokRed.
    void kontrol(const Siparis& s);
    // Checks, then one transaction: lines, header, the linked sales order and the offer
    // lines taken over; a change first claims the header with its loaded change number.
    // Returns the number.
    qint64 kaydet(Siparis& s, bool yeni);
    // The header claimed with the loaded change number, then the document removed unless
    // a line was received or decided on.
    void sil(qint64 hareketNo, qint64 degisiklikNo);

    // The order limit in the account's default currency: this document's amounts and the
    // account's open orders (per currency) converted with the given rates; throws StokRed
    // with "Cari Sipariş Limit Aşımı!Kayıt Yapılamaz!" when the limit is exceeded.
    static void limitKontrol(TDm& dm, const QString& cariNo, const QDate& tarih,
                             const QMap<QString, double>& tutarlar, const satinalma::Kurlar& kurlar);

    // The offer selection: accepted lines (state 2) of the account's purchase offers ("SAS")
    // or sales offers ("SS"), columns HNO, SNO, TARİH, MODELKOD, UNVAN.
    static QString teklifSecimSql(const QString& tip);

    // An accepted offer line with its header for the take-over.
    struct TeklifSatiri {
        SiparisKalemi satir;
        QString yetkili, telefon, eposta, aciklama, ozelSartlar;
    };
    std::optional<TeklifSatiri> teklifSatiri(qint64 hno, int sno);

    static inline const QString kLimitAsimi = QStringLiteral("Cari Sipariş Limit Aşımı!Kayıt Yapılamaz!");

    // A line's VAT: its amount times the whole-number rate, unrounded.
    static double satirKdv(const SiparisKalemi& l);

private:
    void satirYaz(const Siparis& s, const SiparisKalemi& l);
    void satirEkKolonlari(QVariantMap& v, const SiparisKalemi& l) const;
    // The state of an offer line this order took over or gave back.
    void teklifDurumu(qint64 hno, int sno, int durum);
    void satirGuncelle(const Siparis& s, const SiparisKalemi& l);
    QString cariFiltresi(const QString& kolon) const;
    void sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QString& set = {}, const QVariantMap& degerler = {});

    TDm& m_dm;
    const SiparisTuru& m_tur;
};

} // namespace talvo
