#pragma once
// What every finance report screen shares besides its base class (reports/FinansRaporTaban.h):
// converting amounts into the output currency and counting the rows that have no rate, the
// GetDokumKur factor of a query, the drill-down to a source screen, the date group of the
// grid screens, the hidden columns of grid_visible, the output currency kept in Forms<user>.ini
// and the voucher reports run unshown with presets. reports/README.md tells how the screens use it.
#include "core/IleriBildirimler.h"
#include "core/KurEksigi.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace talvo {

class SqlQuery;
class TFBaseForm;

inline const QStringList kDortParaBirimi{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                         QStringLiteral("GBP")};

// An amount of a document in another currency by the document's own rates: amount × r(its
// currency) ÷ r(target), r("TL") 1, r("USD") kur1, r("EUR") kur2, r("GBP") kur3. Nothing when
// either currency is not one of the four or a rate it needs is missing or 0.
std::optional<double> kendiKuruyla(double tutar, const QString& pb, const QString& hedef, double kur1, double kur2,
                                   double kur3);

// The GetDokumKur factor for a report query: a one-row selection with its 14 arguments (rate
// kind, the row's currency, the output currency, the row's date, the row's nine rates, the
// reference date); the kind, the output currency and today are bound. The selection gives no
// row when a rate is missing, so the product is NULL: an empty cell, never 0. A row already in
// the output currency takes 1 without the call.
struct DokumKurSecimi {
    QString sql;
    QVariantMap params;
};
// `referans`: the reference date (today when not given), bound as well.
DokumKurSecimi dokumKurSecimi(const TDm& dm, const QString& pbKolonu, const QString& tarihKolonu,
                              const QString& kurOneki, const QString& dokumPB, const QDate& referans = {});
// Over a selection that names the factor of each row (dokumKurSecimi as column `kur`):
// Σ round(amount × factor, 2), and the count of the rows it left out for want of a factor,
// so that no total drops rows unseen. Both are 0, never NULL, over no row.
QString dokumToplami(const QString& tutar, const QString& kur = QStringLiteral("kur"));
QString dokumEksigi(const QString& kur = QStringLiteral("kur"));

// The user's cash (or bank) card-rights condition on a column, and the cash (or bank) posting
// accounts under the root account (TDm::Kasa or TDm::Banka) within those rights, active ones
// only, as the pickers and the navigation list them (hesapno, unvan).
QString kasaBankaYetkisi(const TDm& dm, bool banka, const QString& kolon);
QString kasaBankaHesaplari(const TDm& dm, bool banka);

// The selling rate stored for a day, asking nobody: 0 when there is none (past dates of a run).
double kayitliKur(TDm& dm, const QDate& gun, const QString& pb);
// The root account of an om_pr_rooter role as the data module loaded it at login ("KASA",
// "BANKA", "DEMIRBASLAR", "ORTAKLAR", "KK PORTFOY", "KREDILER"), trimmed; empty otherwise.
QString girisKoku(const TDm& dm, const char* rol);
// Today's selling rate needed as a whole: the stored one, else the rate lookup's question, once
// per call; 0 when the user declines. "TL" is 1.
double bugununKuru(TDm& dm, const QString& pb);

// A screen a result row opens (drill-down).
struct RaporHedefi {
    int formNo;
    const char* ad;       // "Kasa Tahsil": named in the refusal
    const char* sinif;    // registered screen class
    const char* baslik;   // the caption the user knows it by, for "not ready yet"
    bool oc = true;              // "opened from another screen"
    bool yonetimGoster = false;  // the document read-only, also when marked deleted
};
// Checks the right on the target's number ("<ad> Ekranına Yetkiniz Bulunmamaktadır."), opens
// it only while no instance of it is open, presets the document number (DefaultHareketNo), its
// Tag, oc and YonetimGoster as the target says, shows it modally and frees it. True when it
// was shown.
bool raporHedefiniAc(const RaporHedefi& h, const QString& hareketNo);
// The same; with `tekOrnek` false a new one opens beside an open one.
bool raporHedefiniAc(const RaporHedefi& h, const QString& hareketNo, bool tekOrnek);
QString yetkiYokMetni(const char* ad);
// A report screen's name, caption (UTF-8) and form number, as its member table gives them.
void ekranKimligi(TFBaseForm& ekran, const QString& ad, const char* baslik, int formNo);

// The date group of the grid screens and the position screens.
struct TarihAraligi {
    QDate ilk, son;
};
// "Son" N days: the position screens count today in (today − N + 1), the grid screens start
// N days back (today − N).
TarihAraligi sonGunler(const QDate& bugun, int gun, bool bugunDahil);
// "Son Ay": the first of the current month to today.
TarihAraligi sonAy(const QDate& bugun);

// The grid columns the user hid for a form (grid_visible rows with visible = 0).
QSet<QString> gizliSutunlar(TDm& dm, const QString& formAdi, const QString& kullanici);

// The output currency of a grid screen in Forms<user>.ini, key "DPB" of the screen's section;
// anything unreadable gives the default.
int dokumPbOku(const QString& bolum, int varsayilan, int adet);
void dokumPbYaz(const QString& bolum, int indeks);
// The remembered options of a screen in Forms<user>.ini (the profitability screens' "DPB"
// and "Secenek"), item indexes read in the keys' order up to the first missing or
// non-numeric value: what follows keeps its design default.
QList<int> formSecenekleriOku(const QString& bolum, const QStringList& anahtarlar);
// Writes them back, one key per value, as the screen closes (a file that cannot be written is
// passed over: the options are a convenience).
void formSecenekleriYaz(const QString& bolum, const QStringList& anahtarlar, const QList<int>& degerler);

// The voucher statement and trial balance run unshown for a position screen: the registered
// screen is created, its date range, account, states 1 and 2 (box ticked), output currency
// "Hepsi" and currency filter "Hepsi" are set through its named controls, its "YAZDIR" runs
// (a modal preview) and it is freed. A screen not built yet opens nothing and says so.
struct FisRaporuAyari {
    const char* sinif;      // "TFFisEkstre", "TFFisMizan"
    const char* baslik;     // "Fiş Ekstre", "Fiş Mizan"
    QString tarih1, tarih2, hesapNo;
    // The financial summary's trial balance also ticks level 3 alone, "Devir" and "Sıfır";
    // the bank screen's leaves them as the user saved them.
    bool ozetMizani = false;
};
// What the two voucher reports take from such a caller: the preset (the controls above, in
// the cash desk's order) and the print run (a modal preview).
class FisRaporuArayuz {
public:
    virtual ~FisRaporuArayuz() = default;
    virtual void onAyarla(const FisRaporuAyari& a) = 0;
    virtual void yazdir() = 0;
};
void fisRaporuCalistir(const FisRaporuAyari& a);

// A report's rows from its query into `mt` (emptied first) under one update: `satir` adds the
// row of each record, `devam` hears the records read every 500 and stops the run with false. A
// cancel or a failure leaves `mt` empty; false when cancelled.
bool sorguyuOku(DbConnection& db, const QString& sql, const QVariantMap& params, MemTable& mt,
                const std::function<bool(int)>& devam, const std::function<void(const SqlQuery&)>& satir);

} // namespace talvo
