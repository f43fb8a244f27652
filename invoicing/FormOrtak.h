#pragma once
// What the invoice forms share beside their own rules.
#include "core/IleriBildirimler.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

namespace talvo {

class SqlQuery;

// Opens another folder's screen through the screen registry: one instance of its class, the
// form number as its Tag, one preset, modal, freed afterwards. A screen not built yet says so
// under `ad`; an open one is left as it is.
void ekranAc(const QString& sinif, int formNo, const char* ozellik, const QVariant& deger, const QString& ad,
             QWidget* parent, const QString& baslik = {});

// A save refused before anything was written: its message, then the control named `odak`
// (when there is one) takes the focus.
void reddiGoster(QWidget* form, const QString& mesaj, const QString& odak);

// The exemption codes' tick list "chcIhracat" of an export invoice, hidden until export is ticked.
CheckCombo* istisnaKutusu(QWidget* parent);

// Every label of the form but `haric` gets two blanks before its caption and a plain style.
void etiketleriDuzle(QWidget* form, const QLabel* haric = nullptr);

// The day's selling rate of pb; 0 when the day has none and the user does not define it, so
// the save stops on it (never 1).
double kurVeyaSifir(TDm& dm, const QDate& tarih, const QString& pb);
// The rows of a run list query into `mt`, each as `satir` makes it from the current row, the
// table refilled in one update. `adim` is a busy indicator (the size is not known before the
// end); false when it cancelled, the table left as it was.
bool listeyeOku(SqlQuery& q, MemTable& mt, const std::function<bool(int konum, int toplam)>& adim,
                const std::function<QVariantList()>& satir);
// A cell's number, 0 for an empty one.
double sayi(const QVariant& v);
// What a grid line's amounts are worked out from: "Miktar", "BirimFiyat", "BCode", "KdvOran".
struct SatirGirdisi {
    double miktar, birimFiyat, bcode, kdvOran;
};
SatirGirdisi satirGirdisi(const MemTable& mt, int row);
// The amounts of grid line `r` ("Miktar" … "TopTutar", as both invoice forms' grids name
// them) into a save's line; `d` reads a cell's number.
template <class Satir, class Sayi>
void satirTutarlari(Satir& s, int r, const Sayi& d)
{
    const std::pair<double Satir::*, const char*> alanlar[] = {
        {&Satir::miktar, "Miktar"}, {&Satir::birimFiyat, "BirimFiyat"}, {&Satir::bcode, "BCode"},
        {&Satir::tutar, "Tutar"},   {&Satir::tcode, "TCode"},           {&Satir::kdvOran, "KdvOran"},
        {&Satir::kdvTutar, "KdvTutar"}, {&Satir::topTutar, "TopTutar"}};
    for (const auto& [uye, alan] : alanlar)
        s.*uye = d(r, alan);
}
// Two decimals, halves to the even neighbour.
double ikiHane(double v);
// The card kind of an account number by its letter: "M" customers "120", "S" suppliers "320",
// any other "".
QString cariKebiri(const QString& cariNo);
// The card of an account on the party cards (om_kr_mskart) with `kolonlar` ("adres, il"):
// the query on its row; nullopt for a number of no card kind or without a card.
std::optional<SqlQuery> cariKarti(DbConnection& db, const QString& cariNo, const QString& kolonlar);
// A typed "dd.mm.yyyy" date; an invalid text (or the empty mask) gives an invalid date.
QDate tarihVeyaBos(const QString& metin);
// A typed filter date; an invalid text throws Error naming it.
QDate filtreTarihi(const QString& metin);
// An amount in words in "TL", "USD", "EUR" or "GBP"; empty in any other currency.
QString paraYaziyla(const QString& pb, double tutar);
// An amount in words in the currency of a print: "USD", "EUR", "GBP" their own, any other TL.
QString yaziylaPb(const QString& pb, double tutar);

} // namespace talvo
