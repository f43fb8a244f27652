#pragma once
// Exchange differences of cheques: a cheque in one currency posted to an account kept in
// another is worth another sum in the account's currency when it falls due. The service
// fills the wizard's list (old and new amount, the difference, the invoice type), checks
// a settlement and writes it: one difference invoice with its ledger row and voucher, or the
// new rates onto the cheque lines (their documents are then posted again one by one).
#include "core/IleriBildirimler.h"
#include "finance/ParaCevrim.h"
#include "platform/Errors.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvo {

inline constexpr int kKurFarkiFormNo = 172271;

// A settlement refused before anything is written: the message and the control to focus.
class KurFarkiRed : public Error {
public:
    KurFarkiRed(QString message, QString alan = {})
        : Error(std::move(message), QStringLiteral("EKurFarkiRed")), m_alan(std::move(alan))
    {
    }
    const QString& alan() const { return m_alan; }

private:
    QString m_alan;
};

// What the wizard's top group holds.
struct KurFarkiSecim {
    QString cariNo;
    QString hesapNo;                 // chart account of the invoice lines, as masked
    QString drm = QStringLiteral("1");
    bool vadesiGelmemis = false;     // the not-yet-due list
    IslemKurlari kurlar;             // the wizard's transaction rates
};

// A cheque document whose lines got new rates and that is to be posted again.
struct KurFarkiBordro {
    qint64 bordroNo = 0;
    int cekTip = 0;
};

class KurFarkiService {
public:
    explicit KurFarkiService(TDm& dm) : m_dm(dm) {}

    // The list's fields: Onay, BelgeNo, BordroNo, CekNo, Tutar, OrjPb, EskiTarih, EskiKur,
    // EskiTutar, TakipPB, YeniTarih, YeniKur, YeniTutar, KurFarki, FaturaTip, GC, Cari_Kur1..9.
    static void listeAlanlari(MemTable& mt);
    // The print table `mt_kff`.
    static void yazdirmaAlanlari(MemTable& mt);
    // Every row of the list, ticked or not, into the print table.
    static void yazdirmaDoldur(const MemTable& liste, MemTable& kff, const KurFarkiSecim& s, const QString& cariUnvan,
                               const QString& hesapUnvan);
    // "500,00 EUR  1.000,00 TL": one sum of `alan` per value of `perAlan`, never added across.
    static QString paraBirimiToplami(const MemTable& mt, const QString& alan, const QString& perAlan);

    // The open lines of the account (given cheques "C" first, then received "G"); the due
    // list at the rates of each due date (the missing-rate question of the rate lookup), the
    // not-yet-due list at the transaction rates. Lines with a difference of exactly 0 get no row.
    void doldur(MemTable& mt, const KurFarkiSecim& s, const QDate& bugun);
    // Amounts, difference and invoice type of a row from its amount and two rates; a rate
    // of 0 leaves the amounts empty and the row unsettleable.
    static void satirHesapla(MemTable& mt, int row);
    // "AF" / "SF" by the direction and the difference old − new.
    static QString faturaTipi(const QString& gc, double fark);
    // Copies the row's new rate into every row and recomputes them.
    static void kuruHepsineAta(MemTable& mt, int kaynak);

    // The account lookup: accounts with due, open foreign-currency lines whose account rate
    // differs from the day's rate (column named by TDm::DefaultKur) at the due date.
    QString cariAramaSql(const QDate& bugun) const;
    // The chart lookup over the sales and purchase roots.
    QString hesapAramaSql() const;

    // The checks of "TAMAM" after the account's, in order; throws KurFarkiRed.
    static void kontrol(const MemTable& mt, const KurFarkiSecim& s, bool fatura);
    // One transaction: invoice, lines, ledger row, settled marks, counters and voucher.
    // Returns the invoice's system number. A line settled elsewhere meanwhile throws and
    // nothing is written.
    qint64 faturaKaydet(const MemTable& mt, const KurFarkiSecim& s, const QDate& bugun, const QTime& saat);
    // One transaction: the ticked lines get their new rates (flag 0 on the not-yet-due list,
    // −1 on the due list). Returns the documents of those lines, each once, in list order.
    QList<KurFarkiBordro> hareketleriGuncelle(const MemTable& mt, bool vadesiGelmemis);

private:
    TDm& m_dm;
};

} // namespace talvo
