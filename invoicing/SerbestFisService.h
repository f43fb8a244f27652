#pragma once
// The journal vouchers: the free voucher and the voucher with quantities are one document on
// the same tables and counters; a kind (MahsupTuru) names what differs. The service reads,
// checks, saves, deletes and copies a voucher without widgets. A save writes the voucher,
// its pre-accounting voucher, its ledger rows with their matchings, the planned instalments
// it carries and every counter in one write transaction.
#include "core/IleriBildirimler.h"
#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace talvo {

// What a member of the journal-voucher family is.
struct MahsupTuru {
    int formNo;               // rights and the writer mark (kayit_form)
    const char* sinif;        // screen class in the registry
    const char* baslik;       // form caption
    const char* origin;       // OriginTablo / OriginTip of the postings
    bool miktarli;            // model code, quantity and unit price; amounts in cents
    const char* gridBolum;    // grid layout section
    const char* kurTipi;      // kind of the rate dialog
    const char* sablon;       // print template (base name)
    const char* evrakTipi;    // attachments kind and title
    const char* evrakBaslik;
    bool kopya;               // "Yeni Fişe Kopyala" and the planned-task prefill
};

const MahsupTuru& serbestFisTuru();
const MahsupTuru& serbestFisMiktarliTuru();
// The member that wrote a voucher (by its form number); nullptr when none.
const MahsupTuru* mahsupTuruFormNo(int formNo);

struct MahsupSatiri {
    int siraNo = 0;
    QString hesapNo, hesapUnvan, aciklama;
    QString modelKod;
    double miktar = 0, birimFiyat = 0;
    double borc = 0, alacak = 0;
    QString karsiliksiz = QStringLiteral("Cari");   // "Cari", "Karsiliksiz", "Teminat"
    QString cariPb;
    QString link = QStringLiteral("0");             // the line's ledger row, "0" for none
    qint64 planGorevId = 0;                          // the planned instalment it carries
};

struct MahsupFisi {
    qint64 hareketNo = 0;
    QString id;   // braced GUID
    QDate tarih;
    QTime saat;
    QString paraBirimi, drm, aciklama;
    double kurUsd = 0, kurEur = 0, kurGbp = 0;
    QList<MahsupSatiri> satirlar;
    // as stored
    QString linkOnMhsFisNo;
    int kayitForm = 0;
    bool silindi = false;
    qint64 degisiklikNo = 0;   // the change number as loaded (core/DegisiklikDenetimi.h)
};

// A due planned instalment offered as a line.
struct PlanTaksit {
    qint64 id = 0;
    QString hesapNo, tip, paraBirimi;
    double tutar = 0;
};

// A save refused before anything is written: the message and the control that gets the focus.
class MahsupRed : public Error {
public:
    MahsupRed(QString message, QString alan)
        : Error(std::move(message), QStringLiteral("EMahsupRed")), m_alan(std::move(alan))
    {
    }
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

// Debits and credits differ: the screen shows the message, then the failure text.
class MahsupDengesiz : public Error {
public:
    MahsupDengesiz() : Error(QStringLiteral("Borc ve Alacak Tutarları Birbirine Eşit Olmalıdır!"), QStringLiteral("EMahsupDengesiz")) {}
};

class SerbestFisService {
public:
    SerbestFisService(TDm& dm, const MahsupTuru& tur) : m_dm(dm), m_tur(tur) {}

    // The voucher as stored (also a deleted one: silindi says so); none when no header.
    std::optional<MahsupFisi> oku(qint64 hareketNo);
    // Non-deleted voucher numbers with a line on an account the user may use, ascending.
    QList<qint64> liste();
    bool listede(qint64 hareketNo);
    // SQL of the voucher-number lookup and of the account lookup (empty: no lookup opens).
    QString numaraAramaSql() const;
    QString hesapAramaSql() const;
    QString modelAramaSql() const;
    // The account's title when the user may use it; empty otherwise.
    QString hesapUnvani(const QString& hesapNo);

    // The checks of a save in order; throws MahsupRed, then MahsupDengesiz. Card lines
    // without a pre-accounting account are refused by name.
    void kontrol(const MahsupFisi& f);
    // Checks, then writes in one transaction: a new voucher (`yeni`) gets its number and GUID;
    // a change claims the stored voucher with its loaded change number, keeps its number and
    // gets new posting numbers. Fills the stored numbers.
    qint64 kaydet(MahsupFisi& f, bool yeni);
    // Claims the voucher as loaded, marks it deleted and takes back its postings in one transaction.
    void sil(qint64 hareketNo, qint64 degisiklikNo);
    // "Değiştir"/"Sil" of another kind's voucher: the refusal text, empty when it is ours.
    QString yazanBaskaMesaji(const MahsupFisi& f) const;

    // The lines of a stored voucher for a copy (a "Teminat" line becomes "Cari") and its
    // date, currency and state.
    QList<MahsupSatiri> kopyaSatirlari(qint64 hareketNo, QDate& tarih, QString& paraBirimi, QString& drm);
    // Instalments due on the day and not carried by a voucher yet, in database order.
    QList<PlanTaksit> vadesiGelenler(const QDate& gun);

    // One row per line for the print: header, line and account title columns.
    void yazdirmaVerisi(qint64 hareketNo, MemTable& out);
    // The debit total in words by currency (the voucher with quantities always in lira).
    QString yaziyla(const QString& paraBirimi, double tutar) const;

    // Cents, an exact half to the even neighbour.
    static double kurus(double x);
    // r(pb) with the voucher's rates; TL 1; another code 0.
    static double kur(const MahsupFisi& f, const QString& pb);
    // An amount in the document currency D expressed in X, by the pre-accounting table.
    static double onMuhasebeCevir(const MahsupFisi& f, double a, const QString& x);
    static QString karsiliksizKodu(const QString& metin);
    static QString karsiliksizMetni(const QString& kod);
    static bool kartSatiri(const QString& hesapNo)
    {
        return hesapNo.startsWith(u'M') || hesapNo.startsWith(u'S');
    }
    // The ledger text of a line of the voucher with quantities.
    static QString miktarliAciklama(const MahsupSatiri& s);

private:
    void yaz(MahsupFisi& f, bool yeni, const QStringList& onMhsHesaplari);
    void eskiyiGeriAl(qint64 hareketNo);
    // The claim of a change or (with `silme`) a delete; the writer's refusal before the stale one.
    void sahiplen(qint64 hareketNo, qint64 degisiklikNo, bool silme);
    QString yetkiKosulu(const QString& kolon) const;

    TDm& m_dm;
    const MahsupTuru& m_tur;
};

} // namespace talvo
