/*
 * Gathers a document's lines into one price row per model and spreads the edited rows back over
 * the lines by a rule that depends on the document kind. tfgAc sorts the lines by model code, has
 * tfgSatirlari build the rows and shows the dialog modally; tfgGeriYaz is the way back and writes
 * while the document's AutoEdit is raised. The grouping compares neighbouring lines only, so the
 * sort has to come first. SatisBelgesi presents a sales slip's line entry as such a document. The
 * old-price queries feed eskiFiyatSec, which gets the choice through fields of the shared
 * talvo::Dm.
 */
#include "store_terminal/SatisTFG.h"

#include "core/AlanAdi.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/NitelikOrtak.h"
#include "products/TFGService.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisHesap.h"
#include "store_terminal/SatisSatirGirisi.h"
#include "store_terminal/TFG.h"

#include <QHash>
#include <optional>

namespace kaspo {

namespace {

constexpr auto S = talvo::alanAdi;

double sayi(const talvo::MemTable& t, int row, const char* alan)
{
    return t.value(row, S(alan)).toDouble();
}

} // namespace

// Compares the whole trimmed word, so " satis2 " gives Satis2 and "Satis" is not taken for
// "SatisIade". Yok makes tfgAc return before it touches the document.
TFGTuru tfgTuru(const QString& tip)
{
    static const std::pair<const char*, TFGTuru> turler[] = {
        {"Satis", TFGTuru::Satis},         {"Satis2", TFGTuru::Satis2},
        {"SatisIade", TFGTuru::SatisIade}, {"SatinAlma", TFGTuru::SatinAlma},
        {"SatinAlmaIade", TFGTuru::SatinAlmaIade}, {"NakilFiyatli", TFGTuru::NakilFiyatli}};
    for (const auto& [ad, t] : turler)
        if (tip.trimmed().compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return t;
    return TFGTuru::Yok;
}

// One pass over sorted lines: the totals collect in `top`, and a row is written when the next
// coded model appears. Lines A 2, A 3, B 4 write A with 5 on reaching B, and B with 4 after the
// loop. Unsorted lines A, B, A would give two rows for A.
void tfgSatirlari(TDm& dm, TFGTuru t, const talvo::MemTable& lines, talvo::MemTable& mt)
{
    struct Toplam {
        double miktar = 0, liste = 0, birim = 0, bcode = 0;
    } top;
    QString onceki;
    const auto ekle = [&](const QString& kod) {
        mt.appendRow(QVariantMap{{S("ModelKod"), kod},
                                 {S("Unvan"), kod.isEmpty() ? QString() : dm.GetModelKodUnvanList(kod)},
                                 {S("Miktar"), top.miktar},
                                 {S("ListeFiyat"), top.liste},
                                 {S("BCode"), top.bcode},
                                 {S("BirimFiyat"), top.birim}});
        top = {};
    };
    // The highest values start at 0, so a negative price leaves the row at 0.
    const auto enBuyuk = [](double& deger, double v) {
        if (v > deger)
            deger = v;
    };
    for (int i = 0; i < lines.rowCount(); ++i) {
        const QString kod = lines.value(i, S("ModelKod")).toString();
        // lines without a model sort first and count into the first coded model's row
        if (!kod.isEmpty() && !onceki.isEmpty() && kod != onceki)
            ekle(onceki);
        if (!kod.isEmpty())
            onceki = kod;
        // Added only after the row of the previous model is written, so the line that opens a new
        // model counts into its own row.
        top.miktar += sayi(lines, i, "Miktar");
        // Prices 10, 12, 11 give ListeFiyat 11 and BCode 12; the row's BirimFiyat stays 0.
        if (t == TFGTuru::NakilFiyatli) {
            // LF the run's last price, BF its highest
            top.liste = sayi(lines, i, "BirimFiyat");
            enBuyuk(top.bcode, top.liste);
            continue;
        }
        enBuyuk(top.liste, sayi(lines, i, "ListeFiyat"));
        enBuyuk(top.birim, sayi(lines, i, "BirimFiyat"));
        enBuyuk(top.bcode, sayi(lines, i, "BCode"));
    }
    // The last model has no successor to trigger its row. Without lines this writes the single row
    // with an empty code and zeros.
    ekle(onceki);
}

void tfgGeriYaz(TDm& dm, TFGTuru t, talvo::DocumentLines& doc, const talvo::MemTable& mt)
{
    talvo::MemTable& ln = doc.lines();
    doc.setAutoEdit(true);
    // Lowers AutoEdit however the function is left, also when the rate query throws; left raised,
    // the slip's line entry would ignore later changes.
    struct Birak {
        talvo::DocumentLines& d;
        ~Birak() { d.setAutoEdit(false); }
    } birak{doc};
    // Holds the rate per model so the query runs once for each, and a model without a rate
    // (nullopt) is remembered too.
    QHash<QString, std::optional<double>> modelOranlari;
    QSet<QString> tanimsizGosterildi;
    bool yetkiGosterildi = false;
    // a line whose model has no row takes the row found last (at first the first row, which
    // is the first coded model's)
    int r = mt.rowCount() > 0 ? 0 : -1;
    for (int i = 0; i < ln.rowCount(); ++i) {
        const QString model = ln.value(i, S("ModelKod")).toString();
        if (const int bulunan = mt.locate(S("ModelKod"), model); bulunan >= 0)
            r = bulunan;
        if (r < 0)
            continue;
        const double rowLf = sayi(mt, r, "ListeFiyat"), rowBf = sayi(mt, r, "BCode"),
                     rowBirim = sayi(mt, r, "BirimFiyat");
        SatirTutari s = satirOku(ln, i);
        // A transfer takes only the price: 3 pieces at a row BCode of 12 give a Tutar of 36. The
        // discount rules below are skipped.
        if (t == TFGTuru::NakilFiyatli) {
            s.BirimFiyat = rowBf;
            s.Tutar = s.Miktar * s.BirimFiyat;
            satirYaz(ln, i, s);
            doc.linePosted(i);
            continue;
        }
        // Sets the discount from a rate and derives the price from it: 10 percent on a list price
        // of 200 gives IskTutar 20 and BCode 180.
        const auto indir = [&s](double yuzde) {
            s.Iskonto = yuzde;
            s.IskTutar = yuzde * s.ListeFiyat / 100;
            s.BCode = s.ListeFiyat - s.IskTutar;
        };
        // Caps the discount at the user's limit; a limit of 0 or less means no cap. With limit 15,
        // a line at list price 100 and discount 20 ends at BCode 85. The message appears for the
        // first capped line only, later ones are capped silently.
        const auto yetki = [&] {
            if (!(dm.KullaniciIskonto > 0 && s.Iskonto > dm.KullaniciIskonto))
                return;
            if (!std::exchange(yetkiGosterildi, true))
                talvo::Dialogs::showMessage(QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
            indir(dm.KullaniciIskonto);
        };
        if (satisTuru(t)) {
            // Without a list price the row's BCode takes its place, which makes the discount 0.
            s.ListeFiyat = rowLf > 0 ? rowLf : rowBf;
            s.BirimFiyat = rowBirim;
            s.BCode = rowBf;
            // below a list price of 1 the line keeps its discount
            if (s.ListeFiyat >= 1) {
                // The discount follows from the two prices: list 200 and BCode 150 give IskTutar
                // 50 and Iskonto 25. The bound of 1 also keeps the division away from 0.
                s.IskTutar = s.ListeFiyat - s.BCode;
                s.Iskonto = s.IskTutar * 100 / s.ListeFiyat;
                if (t == TFGTuru::Satis2) {
                    yetki();
                } else {
                    if (!modelOranlari.contains(model))
                        modelOranlari.insert(model, talvo::TFGService::modelIskontoOrani(dm.DbBaglanti, model));
                    // Three outcomes: no rate leaves only the user's limit, a negative rate means
                    // no discount at all with one message per model, and any other rate is a
                    // ceiling. With rate 10 a discount of 12 becomes 10, while 8 stays.
                    const std::optional<double> oran = modelOranlari.value(model);
                    if (!oran) {
                        yetki();
                    } else if (*oran < 0) {
                        if (!tanimsizGosterildi.contains(model)) {
                            tanimsizGosterildi.insert(model);
                            talvo::Dialogs::showMessage(QStringLiteral("Model İskontosu Tanımlı Değil!") + model);
                        }
                        indir(0);
                    } else if (s.Iskonto > *oran) {
                        // the list's rate is a ceiling: a smaller discount stays as typed
                        indir(*oran);
                    }
                }
            }
            satirHesapla(s, doc.tamKdv(), true);
        } else {
            // the plain rule is the older screen's line rule
            s.ListeFiyat = rowLf;
            s.BirimFiyat = rowBirim;
            s.BCode = rowBf;
            satirHesaplaListeli(s, doc.tamKdv());
        }
        satirYaz(ln, i, s);
        doc.linePosted(i);
    }
}

// Works from the list price and not from the current BCode, so repeated discounts do not pile up:
// list 200 at 25 gives 150, and then at 10 gives 180.
void tfgIskonto(talvo::MemTable& mt, int row, double r)
{
    double taban = sayi(mt, row, "ListeFiyat");
    // The price is stored as the list price before it is lowered, so a second discount on this row
    // still starts from the undiscounted price.
    if (!(taban > 0)) {
        taban = sayi(mt, row, "BCode");
        mt.setValue(row, S("ListeFiyat"), taban);
    }
    const double d = taban - taban * r / 100;
    const double birim = sayi(mt, row, "BirimFiyat");
    // BirimFiyat is only ever lowered: an empty one stays 0, and one already at or below the new
    // price is kept.
    if (birim > 0 && d < birim)
        mt.setValue(row, S("BirimFiyat"), d);
    mt.setValue(row, S("BCode"), d);
}

// The table names are put in as text because a bind parameter cannot stand for a table; they come
// from the fixed pairs here, while the caller's values are bound. The averages go by line and not
// by quantity: 1 piece at 10 and 9 pieces at 20 on one date give 15.
QList<EskiFiyat> modelEskiFiyatlari(TDm& dm, TFGTuru t, const QString& modelKod, const QString& cariNo,
                                    const QString& paraBirimi)
{
    QString bas, det;
    switch (t) {
    case TFGTuru::Satis:
    case TFGTuru::Satis2:
    case TFGTuru::SatisIade:
        bas = S("sss_hr_bassevk");
        det = S("sss_hr_detsevk");
        break;
    case TFGTuru::SatinAlma:
    case TFGTuru::SatinAlmaIade:
        bas = S("sss_hr_basmalgiris");
        det = S("sss_hr_detmalgiris");
        break;
    default:
        return {};
    }
    talvo::SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select b.tarih, avg(d.birimfiyat), avg(d.bcode), b.parabirimi, sum(d.miktar) from %1 b "
                       "join %2 d on d.hareketno = b.hareketno where d.modelkod = :modelkod "
                       "and b.carino = :carino and b.parabirimi = :parabirimi and coalesce(b.silindi, 0) = 0 "
                       "group by b.tarih, b.parabirimi order by b.tarih")
            .arg(bas, det));
    q.bind(S("modelkod"), modelKod).bind(S("carino"), cariNo).bind(S("parabirimi"), paraBirimi).exec();
    return talvo::TFGService::sonOnFiyat(q);
}

// `distinct` folds equal lines together, so two slips of one date with the same prices and
// quantity show once. Unlike the model's query nothing is averaged or summed.
QList<EskiFiyat> stokEskiFiyatlari(TDm& dm, const QString& stokKod, const QString& cariNo,
                                   const QString& paraBirimi, bool alis)
{
    talvo::SqlQuery q = dm.DbBaglanti.query(
        QStringLiteral("select distinct b.tarih, d.birimfiyat, d.bcode, b.parabirimi, d.miktar from %1 b "
                       "join %2 d on d.hareketno = b.hareketno where d.stokkod = :stokkod "
                       "and b.carino = :carino and b.parabirimi = :parabirimi and coalesce(b.silindi, 0) = 0 "
                       "order by b.tarih, d.birimfiyat, d.bcode, d.miktar")
            .arg(alis ? S("sss_hr_basmalgiris") : S("sss_hr_bassevk"), alis ? S("sss_hr_detmalgiris") : S("sss_hr_detsevk")));
    q.bind(S("stokkod"), stokKod).bind(S("carino"), cariNo).bind(S("parabirimi"), paraBirimi).exec();
    return talvo::TFGService::sonOnFiyat(q);
}

std::optional<double> eskiFiyatSec(const QList<EskiFiyat>& fiyatlar, QWidget* parent)
{
    talvo::TDm& kor = *talvo::Dm;
    // The dialog's answer is read from these shared fields, so they are cleared first; a leftover
    // AraOk would pass an older choice off as this one.
    kor.TFGBF = 0;
    kor.AraOk = false;
    talvo::TFMessageBox kutu(parent);
    for (const EskiFiyat& f : fiyatlar)
        kutu.ekle(f.tarih, f.birimFiyat, f.paraBirimi, f.miktar);
    talvo::nitelik::modalGoster(&kutu);
    // AraOk decides and not the price, so a chosen price of 0 differs from no choice.
    if (!kor.AraOk)
        return std::nullopt;
    return kor.TFGBF;
}

void tfgAc(TDm& dm, talvo::DocumentLines& doc, const QString& tip, QWidget* parent)
{
    const QString durum = doc.glbDurum();
    if (durum != QLatin1String("1") && durum != QLatin1String("3"))
        return;
    const TFGTuru tur = tfgTuru(tip);
    if (tur == TFGTuru::Yok)
        return;
    // Posted before the row count and the sort, so that a line still under edit is part of the
    // rows.
    doc.postPendingLine();
    talvo::MemTable& ln = doc.lines();
    // The sales kinds and the transfer open without lines too, and then show the one empty row.
    if (!satisTuru(tur) && tur != TFGTuru::NakilFiyatli && ln.rowCount() == 0)
        return;
    TFTFG d(dm, doc, parent);
    d.Tip = tip;
    d.CariNo = doc.cariNo();
    d.ParaBirimi = doc.paraBirimi();
    // Set up before the sort, so the SiraNo order comes back after the dialog closes and also when
    // building the rows fails.
    struct SiraGeri {
        talvo::MemTable& t;
        bool geri;
        ~SiraGeri()
        {
            if (geri)
                t.sort(QStringLiteral("SiraNo"));
        }
    } sira{ln, tur != TFGTuru::Satis2};
    ln.sort(QStringLiteral("ModelKod"));
    tfgSatirlari(dm, tur, ln, *d.mt);
    talvo::nitelik::modalGoster(&d);
}

talvo::MemTable& SatisBelgesi::lines()
{
    return *m_giris.satirTablosu();
}

void SatisBelgesi::postPendingLine()
{
    m_giris.satirKaydet();
}

void SatisBelgesi::setAutoEdit(bool on)
{
    m_giris.AutoEdit = on;
}

bool SatisBelgesi::tamKdv() const
{
    return m_giris.TamKdv;
}

QString SatisBelgesi::cariNo() const
{
    return m_giris.CariNo;
}

QString SatisBelgesi::paraBirimi() const
{
    return m_giris.ParaBirimi;
}

// Only "1" and "2" occur here; "2" makes tfgAc return at once, so a slip that is not being edited
// cannot be repriced through it.
QString SatisBelgesi::glbDurum() const
{
    return m_giris.Duzenleniyor ? QStringLiteral("1") : QStringLiteral("2");
}

bool satirEskiFiyat(TDm& dm, SatisSatirGirisi& giris, int row, QWidget* parent)
{
    talvo::MemTable& mt = *giris.satirTablosu();
    if (row < 0 || row >= mt.rowCount())
        return false;
    const auto f = eskiFiyatSec(
        stokEskiFiyatlari(dm, mt.value(row, S("StokKod")).toString(), giris.CariNo, giris.ParaBirimi), parent);
    if (!f)
        return false;
    // BCode has to be in the table before satirDegisti, which works the line out from its stored
    // values.
    mt.setValue(row, S("BCode"), *f);
    giris.satirDegisti(row, true);
    return true;
}

} // namespace kaspo
