// The monthly sales and purchase charts and the daily sales chart.
#include "shell/AylikGrafik.h"
#include "shell/Cizgi2.h"
#include "shell/RaporDialog.h"
#include "shell/tests/MainMenuFixture.h"

#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QLineSeries>
#include <QPointer>

using namespace talvo;
using namespace talvo::testing;

namespace {

// Writes documents straight into the tables, so each expected chart point can be worked out from
// the amounts in the test.
class GrafikTest : public MainMenuFixture {
protected:
    // A despatch (or goods receipt) with one line per amount; quantity 1 each.
    void document(const char* bas, const char* det, int no, const QDate& tarih, QList<double> tl, int silindi = 0,
                  double usd = 0)
    {
        // Table names cannot be bound as parameters, so they are put into the text; the values are
        // bound.
        write(QStringLiteral("insert into %1 (hareketno, tarih, silindi, carino) values (:n, :t, :s, 'M001')")
                  .arg(QLatin1String(bas)),
              {{QStringLiteral("n"), no}, {QStringLiteral("t"), tarih}, {QStringLiteral("s"), silindi}});
        // Lines are numbered from 1, and each one gets the same usd amount whatever its tl amount
        // is.
        for (int i = 0; i < tl.size(); ++i)
            write(QStringLiteral("insert into %1 (hareketno, sirano, miktar, tl_tutar, usd_tutar) values (:n, :s, 1, "
                                 ":tl, :usd)")
                      .arg(QLatin1String(det)),
                  {{QStringLiteral("n"), no}, {QStringLiteral("s"), i + 1}, {QStringLiteral("tl"), tl[i]},
                   {QStringLiteral("usd"), usd}});
    }
    // A missing series gives an empty list, so the comparison fails instead of the test crashing.
    static QList<QPointF> points(QLineSeries* s) { return s ? s->points() : QList<QPointF>{}; }
};

} // namespace

TEST_F(GrafikTest, TheMonthlyChartDrawsAbsoluteMonthSumsAndTitlesTheSignedTotal)
{
    // March sums to 100 - 250 = -150 and is drawn as 150; April is 40. The name of the line
    // carries the signed total, -150 + 40 = -110. Quantities count one per line: 2 in March, 1 in
    // April, 3 in all.
    document("sss_hr_bassevk", "sss_hr_detsevk", 1, QDate(2025, 3, 4), {100.00, -250.00});
    document("sss_hr_bassevk", "sss_hr_detsevk", 2, QDate(2025, 4, 9), {40.00});
    document("sss_hr_bassevk", "sss_hr_detsevk", 3, QDate(2025, 3, 9), {999.00}, 1);   // deleted
    document("sss_hr_bassevk", "sss_hr_detsevk", 4, QDate(2025, 6, 1), {500.00});      // after today
    // A goods receipt lies in other tables and must show in the purchase chart alone.
    document("sss_hr_basmalgiris", "sss_hr_detmalgiris", 5, QDate(2025, 2, 1), {70.00});
    std::unique_ptr<TFCizgi> c(aylikGrafik(QStringLiteral("Satis"), QStringLiteral("TL"), QDate(2025, 5, 20)));
    ASSERT_TRUE(c);
    EXPECT_EQ(points(c->Series1), (QList<QPointF>{{3, 150}, {4, 40}}));
    EXPECT_EQ(c->Series1->name(), QStringLiteral("Tutar(-110,00)"));
    EXPECT_EQ(points(c->Series2), (QList<QPointF>{{3, 2}, {4, 1}}));
    EXPECT_EQ(c->Series2->name(), QStringLiteral("Miktar(3)"));
    EXPECT_EQ(c->Series1->pen().color(), QColor(Qt::red));
    EXPECT_EQ(c->cht1->chart()->title(), QStringLiteral("Satış Raporları(Aylık) - TL"));

    std::unique_ptr<TFCizgi> alis(aylikGrafik(QStringLiteral("Alis"), QStringLiteral("USD"), QDate(2025, 5, 20)));
    ASSERT_TRUE(alis);
    // The receipt has 70 in tl but 0 in usd, so February still gets a point, at height 0.
    EXPECT_EQ(points(alis->Series1), (QList<QPointF>{{2, 0}}));
    EXPECT_EQ(alis->cht1->chart()->title(), QStringLiteral("Alış Raporları(Aylık) - USD"));

    // an unknown pair draws nothing and says so
    DialogScript script;
    // The currency is text that could end up as part of a column name. A value outside the known
    // pairs has to give no chart and one message.
    EXPECT_EQ(aylikGrafik(QStringLiteral("Satis"), QStringLiteral("tl_tutar--"), QDate(2025, 5, 20)), nullptr);
    EXPECT_EQ(script.shown().size(), 1);
}

TEST_F(GrafikTest, WithoutDocumentsBothLinesAreEmptyWithZeroTotals)
{
    std::unique_ptr<TFCizgi> c(aylikGrafik(QStringLiteral("Satis"), QStringLiteral("EUR"), QDate(2025, 5, 20)));
    ASSERT_TRUE(c);
    EXPECT_TRUE(points(c->Series1).isEmpty());
    EXPECT_TRUE(points(c->Series2).isEmpty());
    EXPECT_EQ(c->Series1->name(), QStringLiteral("Tutar(0,00)"));
    EXPECT_EQ(c->Series2->name(), QStringLiteral("Miktar(0)"));
    // Both series belong to the chart even when they have no points.
    EXPECT_EQ(c->cht1->chart()->series().size(), 2);
}

TEST_F(GrafikTest, TheMenuActionShowsTheChartAndTheDailyChartDrawsTheChosenCurrency)
{
    registerGrafikler();
    // The amount in usd applies per line: 30 January has one line, 3; 2 February has two, 2 x 4 =
    // 8. The total in the name is therefore 11, and 5 February lies after the chosen end.
    document("sss_hr_bassevk", "sss_hr_detsevk", 1, QDate(2025, 1, 30), {10.00}, 0, 3.0);
    document("sss_hr_bassevk", "sss_hr_detsevk", 2, QDate(2025, 2, 2), {20.00, 5.00}, 0, 4.0);
    document("sss_hr_bassevk", "sss_hr_detsevk", 3, QDate(2025, 2, 5), {99.00});   // outside the range

    QString title;
    // Set up before runAction(), because the chart is shown modally and the call returns after
    // this step closes it. The close stands outside the check so that an unexpected dialog is
    // closed too.
    whenShown([&](QWidget* w) {
        if (auto* c = qobject_cast<TFCizgi*>(w))
            title = c->cht1->chart()->title();
        w->close();
    });
    EXPECT_TRUE(Screens::runAction(QStringLiteral("TFrmAnaMenu.AylikGrafik"),
                                   {{QStringLiteral("Kaynak"), QStringLiteral("Satis")},
                                    {QStringLiteral("ParaBirimi"), QStringLiteral("GBP")}}));
    EXPECT_EQ(title, QStringLiteral("Satış Raporları(Aylık) - GBP"));

    // The QPointer turns null if the widget is destroyed earlier, which makes the delete at the
    // end harmless in that case.
    QPointer<QWidget> w = Screens::create(QStringLiteral("TFCizgi2"));
    auto* c = qobject_cast<TFCizgi2*>(w.data());
    ASSERT_NE(c, nullptr);
    c->show();
    EXPECT_EQ(c->EdtTarih1->date(), QDate::currentDate());
    EXPECT_EQ(c->cbPB->currentText(), QStringLiteral("TL"));
    c->EdtTarih1->setDate(QDate(2025, 1, 29));
    c->EdtTarih2->setDate(QDate(2025, 2, 3));
    c->cbPB->setCurrentText(QStringLiteral("USD"));
    c->BtnDuzenle->click();
    // The points follow the dates, not the day numbers, so 30 January comes before 2 February.
    EXPECT_EQ(points(c->Series1), (QList<QPointF>{{30, 3}, {2, 8}})) << "days of both months by day number";
    EXPECT_EQ(c->Series1->name(), QStringLiteral("Tutar(11,00)"));
    EXPECT_EQ(points(c->Series2), (QList<QPointF>{{30, 1}, {2, 2}}));
    EXPECT_EQ(c->cht1->chart()->title(), QStringLiteral("Satış Raporları(Günlük) - USD"));
    delete w.data();
}
