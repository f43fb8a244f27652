#pragma once
// The cash documents: receipt and payment are one kind of document whose members differ only
// in the rows of a table (tables, codes, sides of the postings, texts). The service reads,
// saves and deletes a document without widgets; everything one save writes (document,
// voucher, ledger, the transfer posting and every counter) is one write transaction.
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "platform/Errors.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

// What a member of the money-document family is: the cash receipt and payment and the
// bank-transfer receipt and payment. "Kasa" below stands for the cash desk or the bank
// account the document moves money through.
struct KasaTuru {
    int formNo;                  // rights and the writer mark
    const char* sinif;           // screen class in the registry
    const char* baslik;          // form caption
    const char* basTablo;        // header table
    const char* detTablo;        // line table
    const char* kasaKolonu;      // header column of the desk or bank
    const char* sayac;           // document counter
    const char* fisOriginTablo;  // voucher OriginTablo
    const char* originTip;       // voucher OriginTip
    const char* cariOriginTablo; // ledger OriginTablo (also of the transfer's ledger row)
    const char* ttm;             // voucher kind
    bool kasaBorcta;             // the desk line is a debit (receipt) or a credit (payment)
    const char* aciklamaEki;     // default description after the number
    QStringList turler;          // kinds, `ht` is the position
    QStringList satirTurleri;    // balance kinds a line may take, `Karsiliksiz` is the position
    QStringList paraBirimleri;   // the header currency list
    const char* satirMesaji;     // a line posted without an account
    bool cariPbHesaptan;         // a line's currency from the account's default currency
    bool tutarSifirla;           // choosing a line's account sets its amount to 0
    const char* bolum;           // section of Forms<user>.ini
    const char* gridBolumu;      // section of Grid<user>.ini
    const char* kurTipi;         // rate-dialog kind
    const char* istekKelimesi;   // change-request word
    const char* evrakTipi;       // attachments kind
    const char* sablon;          // print template, standard size
    const char* sablonKucuk;     // print template, small size (nullptr: one size)
    const char* transferOriginTip;
    const char* transferMetni;   // transfer description after the number
    bool bakiyeEtiketleri;       // the receipt's hidden balance labels
    bool satisaDair;             // the presets DurumTip/SatisHesapNo and the sale filter
    const char* islemKurButonu;  // name of the "İşlem Kuru" button
    // the desk or bank
    const char* yetkiTipi;       // card-right kind, "KASA" or "BANKA"
    const char* kasaKoku;        // chart-of-accounts root, "100" or "102"
    const char* kasaAramaDeseni; // pattern of the desk lookup
    const char* kasaAdi;         // "Kasa" or "Banka" in the messages
    const char* kasaEksikMesaji; // "KasaNo Giriniz!"
    // control names
    const char* noAlani;
    const char* kasaAlani;
    const char* kasaUnvanAlani;
    const char* pbAlani;
    const char* finansDrm;       // Drm after Add while FinansDrm is set
    bool noAramaGruplu;          // number lookup: one row per document and line account
    const char* noAramaGenislik; // number lookup: column widths
    bool pbSatiraDefault;        // DefaultPB is also the first line's currency
    int cariNoBasi;              // first ledger row at the stored counter + this
    const char* silmeMesaji;     // a ledger row still live after a delete
};

const KasaTuru& kasaTahsil();
const KasaTuru& kasaTediye();
const KasaTuru& havaleTahsil();
const KasaTuru& havaleTediye();
// The member of a screen class or a writer's form number; nullptr when none.
const KasaTuru* kasaTuruSinif(const QString& sinif);

// Form numbers of other screens that write cash documents.
inline constexpr int kKapatmaFormNo = 230100;   // the despatch's closing receipt
inline constexpr int kHizliSatisFormNo = 261000;

struct KasaSatiri {
    int siraNo = 0;
    QString hesapNo, hesapUnvan, aciklama;
    double tutar = 0;
    QString karsiliksiz;   // the picker's text: "Cari", "Karsiliksiz", "Teminat"
    QString cariPb;
    QString link = QStringLiteral("0");   // the line's ledger row, "0" for none
};

struct KasaBelgesi {
    qint64 hareketNo = 0;
    QString id;   // braced GUID
    QString kasaNo;
    QDate tarih;
    QTime saat;
    QString tarihMetni, saatMetni;   // as typed, for the conversion message
    QString paraBirimi, aciklama;
    int ht = 0;
    QString satisNo;   // `shn` text while the kind is "SATIŞA DAİR"
    QString drm;
    double kurUsd = 0, kurEur = 0, kurGbp = 0;
    bool transfer = false;
    QString cariNo;
    QList<KasaSatiri> satirlar;

    // as stored
    QString linkOnMhsFisNo;
    qint64 transferFis = 0, transferCari = 0;
    int kayitForm = 0;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
};

// A save refused before anything is written: the message and the control that gets the focus.
class KasaRed : public Error {
public:
    KasaRed(QString message, QString alan) : Error(std::move(message), QStringLiteral("EKasaRed")), m_alan(std::move(alan)) {}
    // A text that does not convert (a partly typed date, a sale number that is no whole
    // number): shown as a failed save, yet refused before anything is drawn.
    static KasaRed donusum(QString message, QString alan)
    {
        KasaRed r(std::move(message), std::move(alan), QStringLiteral("EConvertError"));
        r.m_donusum = true;
        return r;
    }
    const QString& alan() const { return m_alan; }
    bool donusumHatasi() const { return m_donusum; }

private:
    KasaRed(QString message, QString alan, QString sinif) : Error(std::move(message), std::move(sinif)), m_alan(std::move(alan)) {}
    QString m_alan;
    bool m_donusum = false;
};

class KasaBelgesiService {
public:
    // yazanForm: the writer's form number kept in `kayit_form` (the member's own by default;
    // the despatch's closing receipt and the fast sale write theirs); only the writer
    // changes or deletes the document.
    KasaBelgesiService(TDm& dm, const KasaTuru& tur, int yazanForm = 0)
        : m_dm(dm), m_tur(tur), m_yazan(yazanForm ? yazanForm : tur.formNo)
    {
    }

    // The document, when it exists and its cash desk is one the user may see.
    std::optional<KasaBelgesi> oku(qint64 hareketNo);
    // The checks of a save in order; throws KasaRed. Fills the line names and defaults.
    void kontrol(KasaBelgesi& b);
    // Checks, then writes in one transaction: a new document (`yeni`) gets its number and
    // GUID; a change claims the stored one with its loaded change number and rewrites it.
    // Returns the document number.
    qint64 kaydet(KasaBelgesi& b, bool yeni);
    // Claims the document with its loaded change number, marks it deleted and takes back its
    // postings in one transaction; returns the lines whose ledger row is still found afterwards.
    QList<int> sil(qint64 hareketNo, qint64 degisiklikNo);
    // The member's card condition on a desk or bank column.
    QString kartFiltresi(const QString& kolon) const;
    // The desk or bank by the user's card right, and the message of a refusal.
    bool kasaYetkili(const QString& kasa);
    QString kasaYetkiMesaji(const QString& kasa) const;
    // A line or transfer account typed by hand: customers and suppliers within the account
    // rights, other accounts within the chart rights, active service cards always.
    // `varOlduguBilinir`: the caller has found the account already.
    bool hesapYetkili(const QString& hesap, bool varOlduguBilinir = false);
    // Navigation: the live documents the user may see, by number; only those of one sale
    // when `satisNo` is given (members that belong to sales).
    QList<qint64> numaralar(const QString& satisNo = QString());
    // The lookups' queries.
    QString numaraAramaSql() const;
    QString kasaAramaSql() const;
    QString cariAramaSql() const;
    QString hesapAramaSql() const;

    // Another screen's document ("Değiştir"/"Sil" refuse it); a short text, empty when ours.
    QString yazanBaskaMesaji(const KasaBelgesi& b, const QString& islem) const;

    // a × r(X) ÷ r(Y) with the document's rates (finance/ParaCevrim); r("TL") = 1.
    static IslemKurlari kurlar(const KasaBelgesi& b) { return {b.kurUsd, b.kurEur, b.kurGbp}; }
    static double cevir(const KasaBelgesi& b, double a, const QString& x, const QString& y);
    static double kur(const KasaBelgesi& b, const QString& pb);
    // "Cari" → "0" ...; empty for a text outside the member's picker.
    QString turKodu(const QString& karsiliksiz) const;
    static bool cariSatiri(const QString& hesapNo)
    {
        return hesapNo.startsWith(u'M') || hesapNo.startsWith(u'S');
    }

private:
    void yaz(KasaBelgesi& b, bool yeni, const QStringList& onMhs, const QString& transferHesap);
    void transferYaz(const KasaBelgesi& b, const QString& hesap, double tutar);
    void eskiyiGeriAl(const KasaBelgesi& b);
    // The claim of a change or (with `silme` user, date, time) a delete; another screen's
    // document is refused before a stale copy.
    void sahiplen(qint64 hareketNo, qint64 degisiklikNo, const QString& islem, const QVariantMap& silme = {});
    QString cariYetkisi() const;
    QString kasaKolonu() const { return QString::fromLatin1(m_tur.kasaKolonu); }
    QString bas() const { return QString::fromLatin1(m_tur.basTablo); }
    QString det() const { return QString::fromLatin1(m_tur.detTablo); }

    TDm& m_dm;
    const KasaTuru& m_tur;
    int m_yazan;
    QHash<QString, QString> m_onMhs;   // the checked lines' cards -> pre-accounting account
};

} // namespace talvo
