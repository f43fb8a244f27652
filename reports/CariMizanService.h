#pragma once
// The account trial balance without widgets: debit, credit and balance per account in each
// movement currency ("Hepsi"), in one currency over the ledger's columns of that currency, or
// in each account's default currency ("Default"), and the row figures: last invoice, last
// payment in the row's currency, days since it, the average due dates of both sides. Every
// figure comes from a few grouped reads per run, never from queries per row.
#include "accounts/CariYeriFiltresi.h"
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"
#include "shell/RaporKitabi.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvo {

struct CariMizanFiltresi : CariYeriFiltresi {
    bool tarihVar = false;
    QDate ilk, son;
    bool cariVar = false;
    QString cari;                     // "A,B" or "A arasında B"
    bool drmVar = false;
    QList<TDm::CheckItem> drm;        // the status list's items, "Hepsi" first
    bool boyutVar = false;
    bool boyutCari = false, boyutKarsiliksiz = false;
    bool msVar = false;
    bool musteri = false, satici = false;
    bool kartTipiVar = false;
    QString kartTipi;
    bool bakiyeVar = false;
    double bakiye1 = 0, bakiye2 = 0;  // the band left out, limits included
    QStringList filtrePB;             // the ticked movement currencies ("Hepsi" counts for none)
    QString dokumPB = QStringLiteral("Hepsi");   // "Hepsi", "TL" ... "GBP", "Default"
    QString siralama = QStringLiteral("KodNo");
};

class CariMizanService {
public:
    explicit CariMizanService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // The grouped read of the rows (with the sums of the average due dates); `kartyetkim`
    // the account-rights condition on vc.kartno.
    QString sorgu(const CariMizanFiltresi& f, const QString& kartyetkim, QVariantMap& params) const;
    // Fills mt (emptied first) with the rows and their figures; a last payment without the
    // rate of its day is an empty cell, counted in `eksik`. False once `devam` answered false:
    // mt is then left as it was.
    bool topla(const CariMizanFiltresi& f, const QString& kartyetkim, MemTable& mt, KurEksigi& eksik,
               const std::function<bool(int)>& devam = {}) const;

    // Average due date over rows of one side: day 0 the first of the month of the earliest
    // due date, offsets weighted by the amounts, rounded to whole days; none with fewer than
    // two rows or amounts summing to 0. `gunToplami` is Σ amount × days from kVadeBazi.
    static std::optional<QDate> ortalamaVade(int adet, const QDate& ilkVade, double toplam, double gunToplami);
    static QDate vadeBazi() { return QDate(2000, 1, 1); }

    // "KARTNO" ... "İL" in A–H; C–E numbers; the totals rows one per currency (a single one
    // when only one currency is listed).
    static RaporKitabi kitap(const MemTable& mt);
    // The report's "GENEL TOPLAM" figures per currency: DBorc, DAlacak, DBakiye, sonfaturatutar,
    // sonodemetutar.
    static QMap<QString, QMap<QString, double>> toplamlar(const MemTable& mt);

private:
    TDm& m_dm;
};

// The collections ("TAHSİL") or payments ("TEDİYE") of the accounts by cash, transfer and
// cheque: one row per day, account, document currency and account currency, with the
// account's balance at the end of that day and before the movement.
class CariMizanOzelService {
public:
    explicit CariMizanOzelService(TDm& dm) : m_dm(dm) {}

    static void alanlar(MemTable& mt);
    // mt emptied first; `Id` counts on across the three sources. A document in another
    // currency than the account goes into the previous balance at its own rates; without
    // them that cell is empty and counted in `eksik`.
    void topla(bool tahsil, const QDate& ilk, const QDate& son, MemTable& mt, KurEksigi& eksik) const;
    // "TARİH" ... "KALAN BAKIYE" in A–G, no totals.
    static RaporKitabi kitap(const MemTable& mt);

private:
    TDm& m_dm;
};

} // namespace talvo
