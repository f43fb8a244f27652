/*
 * Draws totals of amount and quantity as two lines, by month for sales or purchases and by day for
 * sales. aylikGrafik finds the definition for a source and currency, sums the rows with
 * aylikNoktalar and lets grafikCiz fill a new chart window. gunlukNoktalar delivers the same kind
 * of points, so grafikCiz can draw those as well. registerGrafikler makes the monthly chart
 * available as a named action that shows the window modally and then deletes it.
 */
#include "shell/AylikGrafik.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "shell/Cizgi2.h"
#include "shell/MenuService.h"
#include "shell/RaporDialog.h"
#include "shell/Screens.h"

#include <QCategoryAxis>
#include <QMap>
#include <QPointer>
#include <QScopeGuard>
#include <QValueAxis>
#include <cmath>

namespace talvo {

namespace {

// Each source in each of the four currencies; the currency of a row is filled in.
const AylikGrafikTanimi kKaynaklar[] = {
    {"Satis", nullptr, "sss_hr_bassevk", "sss_hr_detsevk", "Satış Raporları(Aylık) - "},
    {"Alis", nullptr, "sss_hr_basmalgiris", "sss_hr_detmalgiris", "Alış Raporları(Aylık) - "},
};
// These spellings must match the ones tutarKolonu compares with; a code it does not know would be
// summed from the TL column.
const char* const kParaBirimleri[] = {"TL", "USD", "EUR", "GBP"};

// The amount column of a currency: one of four names, never the caller's text.
QString tutarKolonu(const QString& pb)
{
    // Spaces and case do not matter here: " usd " gives usd_tutar. Empty or unknown text ends at
    // tl_tutar.
    const QString p = pb.trimmed().toUpper();
    if (p == QLatin1String("USD"))
        return QStringLiteral("usd_tutar");
    if (p == QLatin1String("EUR"))
        return QStringLiteral("eur_tutar");
    if (p == QLatin1String("GBP"))
        return QStringLiteral("gbp_tutar");
    return QStringLiteral("tl_tutar");
}

QLineSeries* cizgi(QChart* chart, const QColor& color)
{
    // The chart owns the series, so removeAllSeries in grafikCiz also deletes it.
    auto* s = new QLineSeries(chart);
    QPen pen(color);
    pen.setWidth(2);
    s->setPen(pen);
    s->setPointsVisible(true);
    s->setPointLabelsVisible(true);
    s->setPointLabelsFormat(QStringLiteral("@yPoint"));
    chart->addSeries(s);
    return s;
}

} // namespace

std::optional<AylikGrafikTanimi> aylikGrafikTanimi(const QString& kaynak, const QString& pb)
{
    // t is a copy, so filling in the currency leaves the shared table unchanged. "satis" with
    // "usd" returns the sales entry with pb set to "USD". Case is ignored but spaces are not, so "
    // USD" finds nothing.
    for (AylikGrafikTanimi t : kKaynaklar)
        for (const char* p : kParaBirimleri)
            if (kaynak.compare(QLatin1String(t.kaynak), Qt::CaseInsensitive) == 0
                && pb.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) {
                t.pb = p;
                return t;
            }
    return std::nullopt;
}

QList<GrafikNoktasi> aylikNoktalar(DbConnection& db, const AylikGrafikTanimi& t, const QDate& bugun)
{
    // Sums the detail lines of headers with silindi = 0 up to and including bugun. There is no
    // lower date limit, so every year with rows gives its own groups. The column and table names
    // come from fixed lists, and the date is bound as a parameter.
    SqlQuery q = db.query(QStringLiteral("select extract(year from b.tarih) as yil, extract(month from b.tarih) as ay, "
                                         "sum(d.%1), sum(d.miktar) from %2 b join %3 d on d.hareketno = b.hareketno "
                                         "where b.silindi = 0 and b.tarih <= :bugun group by 1, 2 order by 1, 2, 3")
                              .arg(tutarKolonu(QLatin1String(t.pb)), QLatin1String(t.bas), QLatin1String(t.det)));
    q.bind(QStringLiteral("bugun"), bugun).exec();
    QList<GrafikNoktasi> out;
    while (q.next()) {
        // The year separates and orders the groups but is not part of a point. March of two years
        // gives two points at x = 3, the earlier year first.
        const int ay = q.value(1).toInt();
        out.append({ay, TDm::AyIsim(ay), q.value(2).toDouble(), q.value(3).toDouble()});
    }
    return out;
}

QList<GrafikNoktasi> gunlukNoktalar(DbConnection& db, const QString& pb, const QDate& t1, const QDate& t2)
{
    // Both end dates are included. The day of the month is the x value, so in a range over two
    // months the 5th of each gives a point at x = 5.
    SqlQuery q = db.query(
        QStringLiteral("select extract(year from b.tarih), extract(month from b.tarih), extract(day from b.tarih), "
                       "sum(d.%1), sum(d.miktar) from sss_hr_bassevk b join sss_hr_detsevk d on d.hareketno = "
                       "b.hareketno where b.silindi = 0 and b.tarih between :tarih1 and :tarih2 group by 1, 2, 3 "
                       "order by 1, 2, 3, 4")
            .arg(tutarKolonu(pb)));
    q.bind(QStringLiteral("tarih1"), t1).bind(QStringLiteral("tarih2"), t2).exec();
    QList<GrafikNoktasi> out;
    while (q.next()) {
        const int gun = q.value(2).toInt();
        out.append({gun, QString::number(gun), q.value(3).toDouble(), q.value(4).toDouble()});
    }
    return out;
}

void grafikCiz(TFCizgi& c, const QList<GrafikNoktasi>& noktalar, const QString& baslik, int xEnFazla)
{
    QChart* chart = c.cht1->chart();
    chart->removeAllSeries();
    // removeAllSeries has deleted the series, so the window's pointers to them must not survive.
    c.Series1 = c.Series2 = c.Series3 = nullptr;
    for (QAbstractAxis* a : chart->axes()) {
        // removeAxis hands the axis back to the caller, so it has to be deleted here. Otherwise a
        // redraw would leave the old axes behind.
        chart->removeAxis(a);
        delete a;
    }
    QLineSeries* tutar = cizgi(chart, Qt::red);
    tutar->setObjectName(QStringLiteral("Series1"));
    QLineSeries* miktar = cizgi(chart, Qt::blue);
    miktar->setObjectName(QStringLiteral("Series2"));
    double toplamTutar = 0, toplamMiktar = 0;
    auto* eksen = new QCategoryAxis(chart);
    eksen->setObjectName(QStringLiteral("EksenAlt"));
    eksen->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // One free place on either side keeps the end points off the frame: with 12 months the axis
    // runs from 0 to 13.
    eksen->setRange(0, xEnFazla + 1);
    double enBuyuk = 0;
    QMap<int, QString> etiketler;   // several years fall on the same place: one label for it
    for (const GrafikNoktasi& n : noktalar) {
        // The lines show absolute values, while the totals in the legend keep the sign. Amounts of
        // 200 and -50 are drawn at 200 and 50, and the legend says 150.
        tutar->append(n.x, std::abs(n.tutar));
        miktar->append(n.x, std::abs(n.miktar));
        toplamTutar += n.tutar;
        toplamMiktar += n.miktar;
        enBuyuk = std::max({enBuyuk, std::abs(n.tutar), std::abs(n.miktar)});
        etiketler.insert(n.x, n.etiket);
    }
    // A category axis accepts labels only with rising end values. The map yields its keys in
    // ascending order, whatever the order of the points.
    for (auto it = etiketler.cbegin(); it != etiketler.cend(); ++it)
        eksen->append(it.value(), it.key());
    tutar->setName(QStringLiteral("Tutar(") + fmt::formatFloat(QStringLiteral("###,##0.00"), toplamTutar) + QLatin1Char(')'));
    miktar->setName(QStringLiteral("Miktar(") + fmt::formatFloat(QStringLiteral("###,##0"), toplamMiktar) + QLatin1Char(')'));
    chart->addAxis(eksen, Qt::AlignBottom);
    auto* dikey = new QValueAxis(chart);
    // Leaves a tenth of free space above the highest point, so 200 gives a range up to 220.
    // Without points, or with zeros alone, the range is 0 to 1 and not empty.
    dikey->setRange(0, enBuyuk > 0 ? enBuyuk * 1.1 : 1);
    chart->addAxis(dikey, Qt::AlignLeft);
    // An axis can be attached once both it and the series belong to the chart, so this follows the
    // two addAxis calls.
    for (QLineSeries* s : {tutar, miktar}) {
        s->attachAxis(eksen);
        s->attachAxis(dikey);
    }
    c.Series1 = tutar;
    c.Series2 = miktar;
    chart->setTitle(baslik);
}

TFCizgi* aylikGrafik(const QString& kaynak, const QString& pb, const QDate& bugun)
{
    const std::optional<AylikGrafikTanimi> t = aylikGrafikTanimi(kaynak, pb);
    // An unknown source or currency, or a missing Dm, is reported to the user and gives null,
    // which callers have to check. Otherwise the caller owns the returned window.
    if (!t || !Dm) {
        Dialogs::showMessage(QStringLiteral("Bilinmeyen grafik: %1 %2").arg(kaynak, pb));
        return nullptr;
    }
    // Read before the window is created, so a query that throws leaves no window behind.
    const QList<GrafikNoktasi> noktalar = aylikNoktalar(Dm->DbBaglanti, *t, bugun);
    auto* c = new TFCizgi(nullptr);
    grafikCiz(*c, noktalar, QString::fromUtf8(t->baslik) + QLatin1String(t->pb), 12);
    return c;
}

void registerGrafikler()
{
    Screens::addAction(QStringLiteral("TFrmAnaMenu.AylikGrafik"), [](const QVariantMap& args) {
        QPointer<TFCizgi> c = aylikGrafik(args.value(QStringLiteral("Kaynak")).toString(),
                                          args.value(QStringLiteral("ParaBirimi")).toString(), TDm::GetSqlDate());
        if (!c)
            return;
        // in front of the window whose menu asked for it
        if (auto* acan = qobject_cast<QWidget*>(args.value(kMenuAcan).value<QObject*>()))
            c->setParent(acan, c->windowFlags() | Qt::Window);
        // The window may now have a parent that can delete it while exec runs. The QPointer is
        // null in that case, and deleting null does nothing. The guard also covers an exception
        // from exec.
        const auto free = qScopeGuard([&c] { delete c.data(); });
        c->exec();
    });
    Screens::add<TFCizgi2>(QStringLiteral("TFCizgi2"));
}

} // namespace talvo
