/*
 * Condenses document lines into one price row per model and spreads the edited rows back over the
 * lines. satirlariDoldur does the first half; geriYaz does the second, looking rows up by model
 * code and recomputing the amounts that depend on the prices. The document kind, which turOf reads
 * from its text, decides which fields take part and which tables hold earlier prices. For sales,
 * geriYaz also caps the discount by the price list's rate or the user's own limit.
 */
#include "products/TFGService.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "products/DocumentLines.h"

#include <QHash>
#include <algorithm>

namespace talvo {

using namespace belgeSatiri;

namespace {

double sayi(const MemTable& t, int row, const QString& field)
{
    return t.value(row, field).toDouble();
}

} // namespace

// Letter case does not matter; text that is not listed gives Yok, for which eskiFiyatlar returns
// an empty list.
TFGService::Tur TFGService::turOf(const QString& tip)
{
    static const std::pair<const char*, Tur> turler[] = {
        {"Satis", Tur::Satis},         {"SatisIade", Tur::SatisIade}, {"SatinAlma", Tur::SatinAlma},
        {"SatinAlmaIade", Tur::SatinAlmaIade}, {"PD", Tur::PD},       {"NakilFiyatli", Tur::NakilFiyatli}};
    for (const auto& [ad, t] : turler)
        if (tip.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return t;
    return Tur::Yok;
}

void TFGService::satirlariDoldur(TDm& dm, Tur t, const MemTable& lines, MemTable& mt)
{
    int satir = -1;
    QString model;
    for (int i = 0; i < lines.rowCount(); ++i) {
        const QString kod = lines.value(i, kModelKod).toString();
        // A row starts whenever the code changes, so the lines must be sorted by model or a model
        // gets several rows. The satir < 0 test serves a first line with an empty code, which
        // equals the still empty model and would otherwise be added to row -1.
        if (satir < 0 || kod != model) {
            model = kod;
            satir = mt.appendRow(QVariantMap{{kModelKod, kod},
                                             {QStringLiteral("Unvan"), dm.GetModelKodUnvanList(kod)},
                                             {kMiktar, 0.0},
                                             {kListeFiyat, 0.0},
                                             {kBCode, 0.0},
                                             {kBirimFiyat, 0.0}});
        }
        mt.setValue(satir, kMiktar, sayi(mt, satir, kMiktar) + sayi(lines, i, kMiktar));
        // Keeps the largest value among the model's lines: BCodes 10 and 12 with quantities 2 and
        // 3 become one row with 12 and quantity 5.
        const auto enBuyuk = [&](const QString& hedef, double v) {
            mt.setValue(satir, hedef, std::max(sayi(mt, satir, hedef), v));
        };
        if (t == Tur::NakilFiyatli) {
            // the last line's unit price is the list price; the largest one the net price
            mt.setValue(satir, kListeFiyat, sayi(lines, i, kBirimFiyat));
            enBuyuk(kBCode, sayi(lines, i, kBirimFiyat));
            continue;
        }
        enBuyuk(kListeFiyat, sayi(lines, i, kListeFiyat));
        enBuyuk(kBCode, sayi(lines, i, kBCode));
        if (t != Tur::PD)
            enBuyuk(kBirimFiyat, sayi(lines, i, kBirimFiyat));
    }
}

// Rates arrive in ascending order and the loop keeps the last, so 5 and 10 give 10. The query
// drops zero and null rates; with none left the result is empty. A negative result means the model
// has no positive rate.
std::optional<double> TFGService::modelIskontoOrani(DbConnection& db, const QString& modelKod)
{
    SqlQuery q = db.query(QStringLiteral(
        "select distinct d.iskontooran from sss_pr_detfiyatliste d where d.iskontooran <> 0 and d.kod in "
        "(select s.stokkod from sss_kr_stokkart s where s.modelkod = :modelkod) order by 1"));
    q.bind(QStringLiteral("modelkod"), modelKod).exec();
    std::optional<double> r;
    while (q.next())
        r = q.value(0).toDouble();
    return r;
}

void TFGService::geriYaz(TDm& dm, Tur t, DocumentLines& doc, const MemTable& mt)
{
    MemTable& ln = doc.lines();
    QHash<QString, std::optional<double>> oranlar;
    doc.setAutoEdit(true);
    // Switches auto edit off on every way out, including an exception halfway through the lines.
    struct AutoEditKapat {
        DocumentLines& d;
        ~AutoEditKapat() { d.setAutoEdit(false); }
    } kapat{doc};
    for (int i = 0; i < ln.rowCount(); ++i) {
        const QString model = ln.value(i, kModelKod).toString();
        const int r = mt.locate(kModelKod, model);
        if (r < 0)
            continue;
        const auto set = [&](const QString& f, double v) { ln.setValue(i, f, v); };
        const auto get = [&](const QString& f) { return sayi(ln, i, f); };
        if (t == Tur::NakilFiyatli) {
            set(kBirimFiyat, sayi(mt, r, kBCode));
            set(kTutar, get(kMiktar) * get(kBirimFiyat));
            doc.linePosted(i);
            continue;
        }
        set(kListeFiyat, sayi(mt, r, kListeFiyat));
        if (t != Tur::PD)
            set(kBirimFiyat, sayi(mt, r, kBirimFiyat));
        set(kBCode, sayi(mt, r, kBCode));
        // Falling back to BCode makes the discount 0 for a model without a list price.
        if (get(kListeFiyat) == 0)
            set(kListeFiyat, get(kBCode));
        // List price 200 and BCode 150 give a discount amount of 50 and a rate of 25. The check
        // also keeps the division away from zero.
        if (get(kListeFiyat) > 0) {
            set(kIskTutar, get(kListeFiyat) - get(kBCode));
            set(kIskonto, get(kIskTutar) * 100 / get(kListeFiyat));
            if (t == Tur::Satis) {
                // Asks the database once per model. contains is needed because value returns an
                // empty optional both for a model not asked yet and for one without a rate.
                if (!oranlar.contains(model))
                    oranlar.insert(model, modelIskontoOrani(dm.DbBaglanti, model));
                const std::optional<double> oran = oranlar.value(model);
                // The order matters, as each step reads the one before: list price 200 at 20
                // percent gives a discount amount of 40, then BCode 160.
                const auto indir = [&](double yuzde) {
                    set(kIskonto, yuzde);
                    set(kIskTutar, get(kListeFiyat) * yuzde / 100);
                    set(kBCode, get(kListeFiyat) - get(kIskTutar));
                };
                // The user's limit counts only for models without a listed rate, and a limit of 0
                // or less is no limit.
                if (!oran) {
                    if (dm.KullaniciIskonto > 0 && get(kIskonto) > dm.KullaniciIskonto) {
                        Dialogs::showMessage(QStringLiteral("Yetkinizden Fazla İskonto Yaptınız!"));
                        indir(dm.KullaniciIskonto);
                    }
                } else if (*oran < 0) {
                    // With a negative rate the line goes back to the full list price, whatever
                    // discount was typed.
                    Dialogs::showMessage(QStringLiteral("Model İskontosu Tanımlı Değil!") + model);
                    indir(0);
                } else if (get(kIskonto) > *oran) {
                    // the list's rate is a ceiling: a smaller discount stays as typed
                    indir(*oran);
                }
            }
        }
        set(kTutar, get(kBCode) * get(kMiktar));
        // Quantity 3 at BCode 160 has the amount 480 by now; with unit price 160 and KDV rate 10
        // the tax is 48 and the total 528.
        if (t != Tur::PD) {
            if (doc.tamKdv())
                set(kBirimFiyat, get(kBCode));
            set(kKdvTutar, get(kBirimFiyat) * get(kMiktar) * get(kKdvOran) / 100);
            set(kTopTutar, get(kTutar) + get(kKdvTutar));
        }
        doc.linePosted(i);
    }
}

QList<TFGService::EskiFiyat> TFGService::eskiFiyatlar(DbConnection& db, Tur t, const QString& modelKod,
                                                      const QString& cariNo, const QString& paraBirimi)
{
    QString bas, det;
    switch (t) {
    case Tur::Satis: bas = QStringLiteral("sss_hr_bassevk"); det = QStringLiteral("sss_hr_detsevk"); break;
    case Tur::SatisIade: bas = QStringLiteral("sss_hr_bassevkiade"); det = QStringLiteral("sss_hr_detsevkiade"); break;
    case Tur::SatinAlma: bas = QStringLiteral("sss_hr_basmalgiris"); det = QStringLiteral("sss_hr_detmalgiris"); break;
    case Tur::SatinAlmaIade: bas = QStringLiteral("sss_hr_basalisiade"); det = QStringLiteral("sss_hr_detalisiade"); break;
    default: return {};
    }
    // Table names cannot be bound, so they come from the literals above. Grouping merges identical
    // lines of a date, and a null silindi counts as not deleted.
    SqlQuery q = db.query(QStringLiteral("select b.tarih, d.birimfiyat, d.bcode, b.parabirimi, d.miktar from %1 b "
                                         "join %2 d on d.hareketno = b.hareketno where d.modelkod = :modelkod "
                                         "and coalesce(b.silindi, 0) = 0 and b.carino = :carino "
                                         "and b.parabirimi = :parabirimi "
                                         "group by b.tarih, d.birimfiyat, d.bcode, b.parabirimi, d.miktar "
                                         "order by b.tarih, d.birimfiyat, d.bcode, d.miktar")
                              .arg(bas, det));
    q.bind(QStringLiteral("modelkod"), modelKod)
        .bind(QStringLiteral("carino"), cariNo)
        .bind(QStringLiteral("parabirimi"), paraBirimi)
        .exec();
    return sonOnFiyat(q);
}

// Columns are read by position, so the select order must match. Rows must come oldest first: of
// 14, the first 4 are dropped and the newest ten stay.
QList<TFGService::EskiFiyat> TFGService::sonOnFiyat(SqlQuery& q)
{
    QList<EskiFiyat> r;
    while (q.next())
        r.append(EskiFiyat{q.value(0), q.value(1).toDouble() + q.value(2).toDouble(), q.value(3).toString(),
                           q.value(4).toDouble()});
    if (r.size() > 10)
        r.erase(r.begin(), r.end() - 10);
    return r;
}

} // namespace talvo
