/*
 * Turns the result table of a stock trial balance run into a workbook, an XML document, and line
 * and pie charts. Each output walks the records by row number and reads its fields by name, so
 * those names must stay in step with whoever fills the table. The workbook, the XML and the pie
 * take the records in the order they stand, while the line chart sorts the table itself. Charts
 * come in two steps: the series are first worked out as plain data without a window, and
 * cizgiyiCiz then puts the lines into a chart window.
 */
#include "reports/stock/StokMizanCikti.h"

#include "core/Dm.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "shell/RaporDialog.h"
#include "shell/RaporKitabi.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QLineSeries>
#include <QMap>
#include <QValueAxis>

#include <cmath>
#include <memory>
#include <vector>

namespace talvo {

namespace {

// The text a grouping box shows for no level. Levels are told apart by comparing with exactly this
// text, so it has to stay the same as the boxes' entry.
const QString kHicbirsey = QStringLiteral("Hiçbirşey");

QString metin(const MemTable& mt, int r, const char* alan)
{
    return mt.value(r, QLatin1String(alan)).toString();
}

// A null field or one that is no number reads as 0, so sums and cells need no check of their own.
double sayi(const MemTable& mt, int r, const char* alan)
{
    return mt.value(r, QLatin1String(alan)).toDouble();
}

// Line series by their counter from 1; the total series takes grey where white would stand.
QColor cizgiRengi(int sayac, bool toplam)
{
    // Picked by position: counter 1 takes the first entry and counter 9 the last, which is white.
    static constexpr quint32 kRenkler[] = {0x0000FF, 0xFF0000, 0x000000, 0x000080, 0xFFFF00,
                                           0xFF00FF, 0x008000, 0x00FFFF, 0xFFFFFF};
    // The table ends at nine, so from the tenth series on the colour comes from rastgeleRenk.
    if (sayac < 1 || sayac > 9)
        return rastgeleRenk();
    if (sayac == 9 && toplam)
        return bgrRengi(0x808080);
    return bgrRengi(kRenkler[sayac - 1]);
}

// The columns of one row kind of the sheet, from C on.
struct SatirAlanlari {
    // The constants below fill these by position, so a member added or moved here has to be moved
    // in all three of them, or a column shows another field's values.
    const char *giren, *cikan, *girenBF, *cikanBF, *girenTutar, *cikanTutar, *model, *cari;
};
constexpr SatirAlanlari kSeviye1{"GrupGirenMiktar1", "GrupCikanMiktar1", "GrupGirenBF1", "GrupCikanBF1",
                                 "GrupGirenTutar1",  "GrupCikanTutar1",  "GrupModelSayisi1", "GrupCariSayisi1"};
constexpr SatirAlanlari kSeviye2{"GrupGirenMiktar2", "GrupCikanMiktar2", "GrupGirenBF2", "GrupCikanBF2",
                                 "GrupGirenTutar2",  "GrupCikanTutar2",  "GrupModelSayisi2", "GrupCariSayisi2"};
constexpr SatirAlanlari kDetay{"DetGirenMiktar", "DetCikanMiktar", "DetGirenBF", "DetCikanBF",
                               "DetGirenTutar",  "DetCikanTutar",  "ModelSayisi", "CariSayisi"};

} // namespace

// ---- the workbook ---------------------------------------------------------------------

report::XlsxKitap stokMizanKitabi(const MemTable& mt, const MizanKitabiSecenekleri& s,
                                  const std::function<QString(const QString&)>& barkod,
                                  const std::function<QImage(const QString&)>& resim)
{
    report::XlsxKitap k;
    // the title stands in the merged first cell: a value inside a merge does not show
    kitapCercevesi(k, QStringLiteral("STOK MİZAN"), 0, 12, 11, 30);
    k.ortala(0, 0);
    k.yaziBoyu(0, 0, 0, 11, 20);
    const double genislikler[12] = {15, 40, 15, 15, 15, 15, 15, 15, 15, 25, 25, 25};
    for (int c = 0; c < 12; ++c)
        k.sutunGenisligi(c, genislikler[c]);
    k.kalin(2, 0, 2, 11);
    const char* basliklar[] = {"Giren Miktar", "Çıkan Miktar", "Sonuç Miktar", "BarkodNo", "Giren Bf",
                               "Cikan Bf",     "Giren Tutar",  "Cikan Tutar",  "Model Sayisi", "Cari Sayisi"};
    for (int c = 0; c < 10; ++c)
        k.metin(2, c + 2, QString::fromUtf8(basliklar[c]));

    QHash<QString, QString> barkodlar;   // one lookup per level-1 code
    // Calls barkod the first time a code is seen and keeps the answer, an empty one too. Without a
    // function the barcode is empty text.
    const auto barkodu = [&](const QString& g1) {
        auto it = barkodlar.find(g1);
        if (it == barkodlar.end())
            it = barkodlar.insert(g1, barkod ? barkod(g1) : QString());
        return *it;
    };
    // One writer for all three row kinds: the caller picks the record, the texts and the set of
    // fields, and the columns stay the same. The result column is worked out here, so 120 in and
    // 45 out give 75.
    const auto satirYaz = [&](int satir, int r, const QString& kod, const QString& unvan, const SatirAlanlari& a) {
        k.metin(satir, 0, kod);
        k.metin(satir, 1, unvan);
        const double giren = sayi(mt, r, a.giren), cikan = sayi(mt, r, a.cikan);
        k.sayi(satir, 2, giren);
        k.sayi(satir, 3, cikan);
        k.sayi(satir, 4, giren - cikan);
        // The barcode follows the first level on every row kind, so level-2 and detail rows repeat
        // that of the code above them.
        k.metin(satir, 5, barkodu(metin(mt, r, "GrupNo1")));
        if (s.fiyatli) {
            k.sayi(satir, 6, sayi(mt, r, a.girenBF));
            k.sayi(satir, 7, sayi(mt, r, a.cikanBF));
            k.sayi(satir, 8, sayi(mt, r, a.girenTutar));
            k.sayi(satir, 9, sayi(mt, r, a.cikanTutar));
        }
        k.sayi(satir, 10, sayi(mt, r, a.model));
        k.sayi(satir, 11, sayi(mt, r, a.cari));
    };

    // The second level and the third are judged separately; together they decide the row kinds,
    // the font size and whether pictures are possible.
    const bool ikinci = s.grup2 != kHicbirsey, ucuncu = s.grup3 != kHicbirsey;
    int satir = 3;   // row 4
    double toplamGiren = 0, toplamCikan = 0;
    QString onceki1, onceki2;
    // Needed for a first record with an empty code: it would equal the still empty onceki1 and get
    // no level-1 row.
    bool ilk = true;
    // A third level without a second writes no rows at all, and the totals then stay 0.
    if (ikinci || !ucuncu) {
        for (int r = 0; r < mt.rowCount(); ++r) {
            const QString g1 = metin(mt, r, "GrupNo1"), g2 = metin(mt, r, "GrupNo2");
            // A group is a run of neighbouring records with the same code. The table must come
            // grouped by GrupNo1, since a code that returns later gets a second row and is added
            // to the totals again.
            const bool yeni1 = ilk || g1 != onceki1;
            if (yeni1) {
                satirYaz(satir, r, g1, metin(mt, r, "GrupUnvan1"), kSeviye1);
                // Added at the group's first record only, as the field holds the sum of the whole
                // group: a group of five records counts once, not five times.
                toplamGiren += sayi(mt, r, "GrupGirenMiktar1");
                toplamCikan += sayi(mt, r, "GrupCikanMiktar1");
                k.kalin(satir, 0, satir, 11);
                k.yaziBoyu(satir, 0, satir, 11, ucuncu ? 12 : 11);
                // Pictures belong to the one-level sheet. The row is made 100 high even when no
                // picture is found, and the picture takes 96 of it.
                if (!ikinci && s.resimli) {
                    k.satirYuksekligi(satir, 100);
                    const QImage img = resim ? resim(metin(mt, r, "GrupResim1")) : QImage();
                    if (!img.isNull())
                        k.resim(satir, 10, img, 2, 2, 100 - 4);
                }
                ++satir;
                onceki2.clear();
            }
            if (ikinci) {
                // The change of the first level has to count as well: with A/X followed by B/X the
                // second code is the same, yet X needs a new row under B.
                if (yeni1 || g2 != onceki2) {
                    satirYaz(satir, r, QStringLiteral("   ") + g2, metin(mt, r, "GrupUnvan2"), kSeviye2);
                    if (ucuncu) {
                        k.kalin(satir, 0, satir, 11);
                        ++satir;
                    }
                }
                if (ucuncu) {
                    satirYaz(satir, r, QStringLiteral("      ") + metin(mt, r, "DetNo"), metin(mt, r, "DetUnvan"), kDetay);
                    ++satir;
                } else {
                    ++satir;   // once for every record, a level-2 row or not
                }
            }
            onceki1 = g1;
            onceki2 = g2;
            ilk = false;
        }
    }
    // the totals one row below the first free row
    const int toplam = satir + 1;
    k.metin(toplam, 1, QStringLiteral("Toplam"));
    k.sagaYasla(toplam, 1);
    const QString genel = QStringLiteral("General");
    // The range ends at the free row above the totals. With three rows written at 3 to 5, satir is
    // 6 and the totals stand at 7, outside this format and with their own General.
    k.sayiBicimi(3, 2, satir, 4, QStringLiteral("#,##0.00"));
    k.sayiBicimi(3, 6, satir, 11, QStringLiteral("#,##0.00"));
    k.sayi(toplam, 2, toplamGiren, genel);
    k.sayi(toplam, 3, toplamCikan, genel);
    k.sayi(toplam, 4, toplamGiren - toplamCikan, genel);
    k.kalin(toplam, 2, toplam, 4);
    k.kalin(toplam, 6, toplam, 11);
    return k;
}

// ---- the XML file -----------------------------------------------------------------------

void stokMizanXml(const MemTable& mt, TDm& dm, pugi::xml_document& belge)
{
    // Drops whatever the caller's document held, so the root appended next is the only one.
    belge.reset();
    pugi::xml_node kok = belge.append_child("ModelStok");
    struct Kart {
        QString tema, sezon, kategori, n[5], ok[5], barkod;
    };
    QHash<QString, Kart> kartlar;   // a code repeats over periods and units: read once
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString kod = metin(mt, r, "GrupNo1");
        auto it = kartlar.find(kod);
        // The four card lookups run only for a code not met before; later records of the same code
        // take the kept card.
        if (it == kartlar.end()) {
            Kart k;
            dm.FillStokTema(kod, k.tema, k.sezon, k.kategori);
            dm.FillStokNitelik(kod, k.n[0], k.n[1], k.n[2], k.n[3], k.n[4]);
            dm.FillStokOK(kod, k.ok[0], k.ok[1], k.ok[2], k.ok[3], k.ok[4]);
            k.barkod = dm.StokBarkod(kod);
            it = kartlar.insert(kod, k);
        }
        const Kart& k = *it;
        pugi::xml_node urun = kok.append_child("Ürün");
        urun.append_attribute("StokKod") = kod.toUtf8().constData();
        // The UTF-8 bytes are a temporary that lives to the end of the statement, which is enough
        // because pugixml copies the text into the document.
        const auto cocuk = [&urun](const char* ad, const QString& deger) {
            urun.append_child(ad).text() = deger.toUtf8().constData();
        };
        cocuk("Unvan", metin(mt, r, "GrupUnvan1"));
        cocuk("Tema", k.tema);
        cocuk("Sezon", k.sezon);
        cocuk("Kategori", k.kategori);
        cocuk("Renk", k.n[0]);
        cocuk("Beden", k.n[1]);
        for (int i = 0; i < 5; ++i)
            cocuk(QStringLiteral("Ok%1").arg(i + 1).toLatin1().constData(), k.ok[i]);
        // Written as text in whole units with a thousands separator, so a reader of the file
        // cannot take it for a plain number.
        cocuk("StokAdet", fmt::formatFloat(QStringLiteral("###,##0"), sayi(mt, r, "GrupSonucMiktar1")));
        cocuk("Barkod", k.barkod);
    }
}

// ---- the charts -------------------------------------------------------------------------

std::optional<CizgiGrafigi> stokMizanCizgisi(MemTable& mt, int secim, bool fiyatli, const QStringList& filtre)
{
    // The priced mode charts amounts, the plain mode quantities.
    const char* deger = fiyatli ? "DetSonucTutar" : "DetSonucMiktar";
    CizgiGrafigi g;
    g.baslik = {QStringLiteral("Stok Mizanı"), filtre.join(QStringLiteral(" - "))};
    // Brings the records of one code together; otherwise a code that comes back would open a
    // second series and use up another counter.
    mt.sort(QStringLiteral("GrupNo1"));
    int sayac = 0;
    if (secim == 1 || secim == 2) {
        QString onceki;
        for (int r = 0; r < mt.rowCount(); ++r) {
            const QString g1 = metin(mt, r, "GrupNo1");
            if (r == 0 || g1 != onceki) {
                // The limit is tested before the series is added: exactly 100 groups pass, and the
                // 101st gives up the whole chart rather than cutting it short.
                if (++sayac > kEnFazlaSeri)
                    return std::nullopt;
                g.seriler.append({g1, cizgiRengi(sayac, false), 3, QStringLiteral("###,###"), {}});
            }
            // Every record gives a point of its own, shown by its size without the sign.
            g.seriler.last().noktalar.append(
                {mt.value(r, QStringLiteral("PeriyotTarih")).toDateTime(), std::abs(sayi(mt, r, deger)), metin(mt, r, "PeriyotString")});
            onceki = g1;
        }
    }
    if (secim == 0 || secim == 2) {
        // The counter goes on from the groups, so the total series counts towards the limit too:
        // 100 groups pass with choice 1 but not with choice 2. After eight groups it is the ninth
        // and takes the grey.
        if (++sayac > kEnFazlaSeri)
            return std::nullopt;
        CizgiSerisi t{QStringLiteral("Toplam"), cizgiRengi(sayac, true), 5, QStringLiteral("###,##0.00"), {}};
        // The table stays in this order afterwards, so a caller must not count on the order it
        // passed in.
        mt.sort(QStringLiteral("PeriyotTarih"));
        QMap<QDateTime, double> gunler;   // signed sums per period day
        for (int r = 0; r < mt.rowCount(); ++r)
            gunler[mt.value(r, QStringLiteral("PeriyotTarih")).toDateTime()] += sayi(mt, r, deger);
        // The sign is dropped after the day's sum, not before: 5 and -8 on one day give 3, not 13.
        // The map hands the days out in ascending order.
        for (auto it = gunler.cbegin(); it != gunler.cend(); ++it)
            t.noktalar.append({it.key(), std::abs(it.value()), fmt::dateToStr(it.key().date())});
        g.seriler.append(t);
    }
    return g;
}

PastaGrafigi stokMizanPastasi(const MemTable& mt, const QString& grup1, bool fiyatli, const QStringList& filtre)
{
    // These groupings are labelled by their code; for the others the slice shows the title field.
    // Compared with the box text exactly.
    static const QStringList kKodla{QStringLiteral("Model Kod"), QStringLiteral("Cins"), QStringLiteral("Ulke"),
                                    QStringLiteral("Bolge"), QStringLiteral("IL"), QStringLiteral("MT")};
    const char* deger = fiyatli ? "DetSonucTutar" : "DetSonucMiktar";
    const char* etiket = kKodla.contains(grup1) ? "GrupNo1" : "GrupUnvan1";
    PastaGrafigi p;
    double toplam = 0;
    int sayac = 0;
    for (int r = mt.rowCount() - 1; r >= 0; --r) {
        const double v = sayi(mt, r, deger);
        // A slice cannot be negative, so it takes the size of the value. Labels are cut to ten
        // characters.
        p.dilimler.append({std::abs(v), metin(mt, r, etiket).left(10), pastaRengi(++sayac)});
        // Summed with the sign, so the title can show less than the slices add up to: 10 and -4
        // draw as 10 and 4 under a total of 6.
        toplam += v;
    }
    p.baslik = {QStringLiteral("Stok Mizanı"), filtre.join(QStringLiteral(" - ")),
                QStringLiteral("Toplam : ") + fmt::formatFloat(QStringLiteral("###,###"), toplam)};
    return p;
}

void cizgiyiCiz(TFCizgi& f, const CizgiGrafigi& g)
{
    QChart* c = f.cht1->chart();
    c->removeAllSeries();
    // removeAllSeries deletes the series objects, so pointers to them must not outlive the call.
    f.Series1 = f.Series2 = f.Series3 = nullptr;
    for (QAbstractAxis* a : c->axes()) {
        // Removing an axis hands its ownership to the caller, hence the delete. The loop runs over
        // a list returned by value, so removal does not disturb it.
        c->removeAxis(a);
        delete a;
    }
    // one place per period day, named by the first label given for it
    QMap<QDateTime, QString> gunler;
    double enBuyuk = 0;
    for (const CizgiSerisi& s : g.seriler)
        for (const CizgiNoktasi& n : s.noktalar) {
            // The first label wins. Group series stand before the total, so with both shown the
            // period's own text is used and not the plain date.
            if (!gunler.contains(n.x))
                gunler.insert(n.x, n.etiket);
            enBuyuk = std::max(enBuyuk, n.y);
        }
    const QList<QDateTime> sira = gunler.keys();
    auto* alt = new QCategoryAxis(c);
    alt->setObjectName(QStringLiteral("EksenAlt"));
    alt->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Half a place is left free on either side: four days give -0.5 to 3.5. Without any day the
    // upper end is held at 0.5 so that the range does not collapse.
    alt->setRange(-0.5, std::max<double>(0.5, double(sira.size()) - 0.5));
    for (int i = 0; i < sira.size(); ++i)
        alt->append(gunler.value(sira.at(i)), i);
    c->addAxis(alt, Qt::AlignBottom);
    auto* sol = new QValueAxis(c);
    // The points carry no negative values, so the axis starts at 0. The 15 percent on top leaves
    // room for the number over the highest point: 200 gives 230. With nothing above 0 the top is
    // 1.
    sol->setRange(0, enBuyuk > 0 ? enBuyuk * 1.15 : 1);
    c->addAxis(sol, Qt::AlignLeft);
    // the marks in the house number format, kept over their points as the plot moves
    struct Isaret {
        QGraphicsSimpleTextItem* yazi;
        QLineSeries* seri;
        QPointF nokta;
    };
    auto isaretler = std::make_shared<std::vector<Isaret>>();
    for (const CizgiSerisi& s : g.seriler) {
        auto* l = new QLineSeries(c);
        l->setName(s.baslik);
        QPen kalem(s.renk);
        kalem.setWidth(s.kalinlik);
        l->setPen(kalem);
        l->setPointsVisible(true);
        // The series must be in the chart before an axis can be attached to it.
        c->addSeries(l);
        l->attachAxis(alt);
        l->attachAxis(sol);
        for (const CizgiNoktasi& n : s.noktalar) {
            // The horizontal value is the day's place in the sorted list, not its time, so periods
            // stand at equal distances however far apart they are.
            const QPointF p(double(sira.indexOf(n.x)), n.y);
            l->append(p);
            auto* yazi = new QGraphicsSimpleTextItem(fmt::formatFloat(s.degerBicimi, n.y), c);
            // White numbers would vanish on a white ground, so they are written in grey.
            yazi->setBrush(s.renk == Qt::white ? QColor(Qt::gray) : s.renk);
            isaretler->push_back({yazi, l, p});
        }
    }
    const auto yerlestir = [c, isaretler] {
        for (const Isaret& i : *isaretler) {
            const QPointF at = c->mapToPosition(i.nokta, i.seri);
            const QRectF r = i.yazi->boundingRect();
            // Centred over the point, with the text's lower edge 4 above it.
            i.yazi->setPos(at.x() - r.width() / 2, at.y() - r.height() - 4);
        }
    };
    QObject::connect(c, &QChart::plotAreaChanged, c, yerlestir);
    // The signal comes only when the plot area changes, so the first placing is done by hand.
    yerlestir();
    c->setTitle(grafikBasligi(g.baslik));
}

} // namespace talvo
