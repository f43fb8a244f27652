#pragma once
// The sales despatch without widgets: the stored document, the collections taken against it,
// navigation within the user's warehouses and stores, the invoiced rule, the deletion in one
// write transaction and the access log. TFrmSatis shows what this service reads; the save
// (and every later screen that needs a despatch) builds on the same types.
#include "core/DegisiklikDenetimi.h"
#include "core/IleriBildirimler.h"
#include "core/SiparisTakip.h"
#include "finance/ParaCevrim.h"
#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>
#include <utility>

namespace talvo {

struct FoySatiri;

inline constexpr int kSatisFormNo = 230100;

struct SatisSatiri {
    int siraNo = 0;
    QString depoKod, modelKod, barkodNo, stokKod, partiNo, paraBirimi, tkmKod, tkmAd;
    QString unvan;   // the stock card's name, read with the line
    qint64 siparisNo = 0, tekHNo = 0;
    int sipSNo = 0, tekSNo = 0, tkmNo = 0;
    double miktar = 0, listeFiyat = 0, iskonto = 0, iskTutar = 0;
    double birimFiyat = 0, bcode = 0;   // stored components; the line's unit price is their sum
    double tutar = 0, kdvOran = 0, kdvTutar = 0, topTutar = 0;
    bool tkm = false;
};

struct SatisBelgesi {
    qint64 hareketNo = 0;
    QString id, magazaKod, cariNo, depoKod, musteriTemsilci, aciklama, paraBirimi, ulke;
    QDate tarih;
    QTime saat;
    qint64 irsaliyeNo = 0, linkFatura = 0, ekKdvHareket = 0, ekIskontoHareket = 0, iadeHareketNo = 0;
    double ekKdv = 0, indirilenIskonto = 0;
    double kur1 = 0, kur2 = 0, kur3 = 0;
    int takim = 0, durum = 0, odemeDurum = 0, sipVade = 0, kayitForm = 0;
    QString fbCariNo, fbMusteri, fbYetkili, fbVergiNo, fbVergiDairesi, fbTel, fbSemt, fbIl, fbUlke, fbAdres;
    QString sysKullanici;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number loaded with it (core/DegisiklikDenetimi.h)
    QList<SatisSatiri> satirlar;
};

// The five kinds of collection a despatch can have, in the order the payment label lists them.
enum class TahsilatTuru { Nakit, KrediKarti, Cek, Senet, Havale };

struct TahsilatSatiri {
    TahsilatTuru tur = TahsilatTuru::Nakit;
    QString no;   // receipt number, card transaction number or bordro number
    QString paraBirimi;
    QDate tarih;
    double tutar = 0;
};

// What has been collected against a despatch and the links the form keeps.
struct Tahsilatlar {
    QList<TahsilatSatiri> satirlar;
    qint64 nakitHareketNo = 0, cekBordroNo = 0, senetBordroNo = 0, havaleHareketNo = 0;
    QString kkIslemNo;   // the card table keys by text
    bool var() const { return !satirlar.isEmpty(); }
    // The amount paid in document currency D; rows of an unknown currency or of a currency
    // whose rate is 0 add nothing.
    double odenen(const IslemKurlari& k, const QString& d) const;
    // "ÖDEME BİLGİSİ : 3.600,00 TL  NAKİT 36,00 USD  KREDİ KARTI " (the administration view
    // writes its words without the leading blank).
    QString etiket(bool yonetim) const;
};

// The totals of the two boxes of the form, per currency TL, USD, EUR, GBP; a currency whose
// rate is 0 has no value (its label stays empty).
struct SatisToplamlari {
    std::optional<double> tutar[4], kalan[4];
};
// base = S + extra VAT − return − discount in document currency D, paid in D.
SatisToplamlari satisToplamlari(const IslemKurlari& k, const QString& d, double base, double odenen);

inline const QString kSatisFaturaliDegisme = QStringLiteral("Faturalanmış Hareketler Değiştirilemez!");
inline const QString kSatisFaturaliSilme = QStringLiteral("Faturalandırılmış Hareketler Silinemez!");
inline const QString kSatisTahsilatliSilme = QStringLiteral("Tahsilat Yapılmış Hareketler Silinemez!");
inline const QString kSatisEntegre = QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!");

// What a committed delete left to report: ledger rows still live afterwards.
struct SilmeSonucu {
    bool ekKdvKaldi = false, ekIskontoKaldi = false;
};

class SatisService {
public:
    explicit SatisService(TDm& dm) : m_dm(dm) {}

    // The despatch when its warehouse is one of the user's (deleted ones too, marked).
    std::optional<SatisBelgesi> oku(qint64 hareketNo);
    // The despatches the user may walk through: live, within the user's warehouses and stores.
    QList<qint64> numaralar();
    // 0 first, 1 previous, 2 next, 3 last; nullopt when there is none or the shown number is
    // not in the list (previous, next).
    std::optional<qint64> gezin(int yon, qint64 gosterilen);
    // The number picker's SQL (the lookup dialog runs it as given).
    QString numaraSecimSql() const;
    QString sonrakiNo();

    Tahsilatlar tahsilatlar(qint64 hareketNo);
    // The live return's lines (toptutar in their own currencies) in currency `pb` at the
    // given rates, converted among TL, USD and EUR only; a line whose currency has no rate
    // (or GBP against another currency) adds nothing.
    // A return number as typed that names a return ("0", empty and a blank do not).
    static bool iadeVar(const QString& metin)
    {
        return metin != QLatin1String("0") && !metin.isEmpty() && metin != QLatin1String(" ");
    }
    // `dortPara`: GBP converts too (the despatch sheet, at the transaction's rates).
    double iadeTutari(qint64 iadeNo, const QString& pb, const IslemKurlari& k, bool dortPara = false);

    // The invoice that holds the despatch: the header's link when above 0, else the highest
    // live sales invoice from despatches naming the number as one element of originidler.
    qint64 faturaKayitliMi(qint64 hareketNo);
    // The live waybill made from exactly this despatch; empty when none.
    QString irsaliyeKayitliMi(qint64 hareketNo);

    // Another kind of screen wrote the despatch: the refusal of `islem` ("değiştirilemez",
    // "silinemez"); empty when this screen may (its own mark or none).
    static QString yazanBaskaMesaji(int kayitForm, const QString& islem);
    // FlgEntegreGun: at least `gun` whole days between the document date and today.
    // "exists (...)": a live sales invoice from despatches names h.hareketno in originidler.
    static QString canliFaturaKosulu();
    static bool entegreGecti(const QDate& tarih, int gun, const QDate& bugun);
    // The selling rate of a day through the rate lookup (its question where the day has
    // none); 0 when the user declines, so that the save stops on it, never 1.
    static double gunKuru(TDm& dm, const QDate& tarih, const QString& pb);
    // The three rates of a date, each on its own: a declined one stays 0.
    static IslemKurlari gunKurlari(TDm& dm, const QDate& tarih);
    // A stored document's rates, each stored 0 replaced by the rate of its date.
    static IslemKurlari kayitliKurlar(TDm& dm, const IslemKurlari& kayitli, const QDate& tarih);

    // One write transaction: the header claimed with its loaded change number and marked
    // (only while still live, not invoiced, not collected and written by this screen;
    // otherwise SatisRed with the reason), the extra VAT and discount ledger rows, the order
    // quantities given back, the order states and the access-log row "Sil".
    SilmeSonucu sil(qint64 hareketNo, qint64 degisiklikNo);
    // The stored despatch header as a change or delete claims it (alias h).
    static SaklananBelge saklanan(qint64 hareketNo);

    // Marks the extra-VAT and discount ledger rows the stored header names deleted (user,
    // date, time) and drops their matchings, inside the caller's write transaction; their
    // numbers returned (0: none).
    std::pair<qint64, qint64> ekHareketleriSil(qint64 hareketNo);
    // Inside the caller's write transaction: the stored lines' quantities go back off their
    // orders and the lines' order links are added to `baglar` (for the states afterwards);
    // the quantity and amount of all stored lines returned.
    std::pair<double, double> siparisleriGeriVer(qint64 hareketNo, QList<SiparisBaglantisi>& baglar);
    // The stored lines of the slip sheet, summed per model (`modelBazli`) or per stock code;
    // lines without their stock card, model card (model layout) or creator are left out.
    QList<FoySatiri> foySatirlari(qint64 hareketNo, bool modelBazli);
    // The account's mobile number as the SMS proposes it ("" without lines or model cards).
    QString smsTelefonu(qint64 hareketNo);
    // One `whois` row on the write connection, inside the caller's open transaction.
    void whoIs(const QString& tur, qint64 hareketNo, double miktar, double tutar);
    // The access log of a despatch as LbiLkDblClick shows it.
    QString whoIsMetni(qint64 hareketNo);

    // ---- header look-ups (the lookup dialog takes SQL text: only fixed literals, quoted,
    // go into it; what the user types filters inside the dialog) ----
    // The account list with each account's default currency and its debit balance in it.
    QString cariAramaSql() const;
    // The short account list of the billing party and the account change.
    QString kisaCariSql() const;
    QString depoSql() const;
    static QString temsilciSql();
    QString kasaSql() const;
    // The billing fields of an account: contact, tax number, tax office, telephone, district,
    // province, country, address; empty when the account is not there.
    QStringList faturaBilgileri(const QString& cariNo);
    // The account's title when the user's account rights admit it; empty otherwise.
    QString cariUnvani(const QString& cariNo);
    // A warehouse that exists, is active and lies within the user's warehouses.
    bool depoGecerli(const QString& depoKod);
    // A cash account the cash-account list would offer (active, lowest level, under "100",
    // within the user's cash desks); its title, empty when none.
    QString kasaUnvani(const QString& hesapNo);
    // The user's account condition on column `kartno`.
    QString cariFiltresi() const;
    // "Cari Düzenle": the header's account and the despatch's stock-view rows in one
    // transaction, only while the despatch is as loaded, live, not invoiced and written by
    // this screen (SatisRed otherwise, nothing written).
    void cariDegistir(qint64 hareketNo, qint64 degisiklikNo, const QString& cariNo);

private:
    QString depoKosulu(const QString& kolon) const;
    QString magazaKosulu() const;
    TDm& m_dm;
};

} // namespace talvo
