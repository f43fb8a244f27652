#pragma once
// The voucher statement and trial balance over the pre-accounting vouchers: their filters as
// one value, the line and opening conditions (the user's ledger rights always among them),
// the rows the templates read and the two workbooks. No widgets: the screens in
// reports/FisRaporlari.h collect the filters and show what comes back.
#include "core/Dm.h"
#include "core/IleriBildirimler.h"
#include "core/RaporKosulu.h"
#include "shell/RaporKitabi.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace talvo {

struct FisRaporFiltresi {
    bool tarihli = false;
    QDate ilk, son;
    bool hesapVar = false;
    QString hesap;                   // "A,B" or "A arasında B"
    bool drmVar = false;
    QList<TDm::CheckItem> drm;       // "Hepsi", "1", "2", "3"
    QStringList filtrePB;            // the ticked line currencies ("Hepsi" is no value)
    QString dokumPB = QStringLiteral("Hepsi");
    bool devir = false;              // statement: an opening row per group
    // trial balance
    bool duzeyVar = false;
    QList<int> duzeyler;             // the ticked levels 1..5
    bool devirBakiyede = false;      // the opening balance counts in the closing balance
    bool sifirDokulmesin = false;    // rows closing at 0 are left out
    QString siralama = QStringLiteral("HesapNo");
};

// Sums of each account's own lines per currency, sorted by account: the sums of every account
// that begins with P are one run from P on (plain text: no character is a wildcard).
class OnekToplamlari {
public:
    struct Toplam {
        double borc = 0, alacak = 0;
    };
    void ekle(const QString& hesap, const QString& pb, double b, double a) { m_satirlar.push_back({hesap, pb, {b, a}}); }
    void sirala();
    // Per currency, the sums of the accounts whose number begins with `onek`.
    QMap<QString, Toplam> topla(const QString& onek) const;

private:
    struct Satir {
        QString hesap, pb;
        Toplam t;
    };
    std::vector<Satir> m_satirlar;
};

class FisRaporService {
public:
    explicit FisRaporService(TDm& dm) : m_dm(dm) {}

    static void ekstreAlanlari(MemTable& mt);
    static void mizanAlanlari(MemTable& mt);

    // The movements' condition (account, dates, states, line currencies, the exchange-
    // difference rule, ledger rights) and the opening balances' (states, rights; the trial
    // balance adds the line currencies).
    RaporKosulu satirKosulu(const FisRaporFiltresi& f) const;
    RaporKosulu devirKosulu(const FisRaporFiltresi& f, bool mizan) const;
    // "tl", "usd", "eur", "gbp" of an output currency; empty for "Hepsi" or anything else.
    static QString kolonEki(const QString& dokumPB);
    // The chart accounts listed: the picked numbers, the ticked levels (om_kr_hesapplani).
    static void hesapKosulu(RaporKosulu& k, bool hesapVar, const QString& hesap, bool duzeyVar, const QList<int>& duzeyler);
    // The top level's account length (3, 6, 12) by the smallest ticked level; 0 for none.
    static int ustDuzeyUzunlugu(const QList<int>& duzeyler);

    // One read transaction each; `devam` takes the rows so far and answers false on cancel.
    bool ekstre(const FisRaporFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam = {});
    bool mizan(const FisRaporFiltresi& f, MemTable& mt, const std::function<bool(int)>& devam = {});

    // "FisEkstre.xlsx": one totals row per line currency (opening rows counted with their
    // group's currency; the running balances not added).
    static RaporKitabi ekstreKitabi(const MemTable& mt);
    // "FisMizan.xlsx": one totals row per currency over the top-most listed accounts.
    static RaporKitabi mizanKitabi(const MemTable& mt);
    // The same totals for the template (ParaBirimi, DDevir, DBorcTutar, DAlacakTutar,
    // DBorcBakiye, DAlacakBakiye).
    static void mizanToplamlari(const MemTable& mt, MemTable& toplam);

private:
    TDm& m_dm;
};

} // namespace talvo
