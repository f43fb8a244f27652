// The model analysis: the verdict and its mean date as pure figures, the totals block and its
// what-if price, and the screen on a company with model M1 (one receipt, one despatch): labels,
// grids, price-list hint, verdict, money right, depot rights, drill-downs and the card cost.
#include "core/ResimServisi.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "reports/sales/ModelAnalizDetay.h"
#include "reports/sales/ModelAnalizEkrani.h"
#include "reports/sales/ModelPerformans.h"
#include "reports/sales/ModelToplamBlogu.h"
#include "reports/sales/tests/ModelAnalizFixture.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace talvo {
namespace {

using testing::Satir;

// ---- the verdict ------------------------------------------------------------------------

TEST(ModelPerformansTest, MeanDateWeighsQuantitiesFromTheFirstMonthsFirstDay)
{
    const QDate bugun(2024, 6, 1);
    // Offsets count from the first day of the earliest month. Two receipts of 10 on 1 and 11 March
    // have offsets 0 and 10, mean 5, so 6 March. In the 2021 case the offsets are 9 and 1104, mean
    // 556,5, rounded up to 557 days after 1 January 2021.
    struct Durum {
        QList<TarihliMiktar> satirlar;
        QDate beklenen;
    } durumlar[] = {
        {{}, bugun},
        {{{QDate(2024, 3, 15), 3}}, QDate(2024, 3, 15)},
        {{{QDate(2024, 3, 1), 10}, {QDate(2024, 3, 11), 10}}, QDate(2024, 3, 6)},
        // offsets 0 and 1 weighted equally: 0,5 rounds away from zero
        {{{QDate(2024, 3, 1), 1}, {QDate(2024, 3, 2), 1}}, QDate(2024, 3, 2)},
        {{{QDate(2021, 1, 10), 1}, {QDate(2024, 1, 10), 1}}, QDate(2021, 1, 1).addDays(qint64(std::round((9 + 1104) / 2.0)))},
        // a set netting to 0 has no mean: today
        {{{QDate(2024, 3, 1), 0}}, bugun},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(ortalamaTarih(d.satirlar, bugun), d.beklenen) << d.beklenen.toString().toStdString();
}

// The limits are tried in a fixed order and the first one met gives the text, so several cases
// below would meet a later limit too. Each case pins down one step of that order or one edge of a
// limit.
TEST(ModelPerformansTest, TestsRunInOrderWithTheirTextsAndColours)
{
    // In order: margin, speed in days and repeat count for success, margin for standard, then
    // margin and remaining share for failure.
    const PerformansEsikleri e{50, 10, 5, 20, 5, 60};
    const QDate bugun(2024, 6, 1);
    const QList<TarihliMiktar> m1Giris{{QDate(2024, 3, 1), 100}}, m1Satis{{QDate(2024, 3, 21), 40}};
    // The mean receipt date is 6 March and the sales are on 20 March, so this model sells in 14
    // days.
    const QList<TarihliMiktar> m2Giris{{QDate(2024, 3, 1), 10}, {QDate(2024, 3, 11), 10}},
        m2Satis{{QDate(2024, 3, 20), 8}};
    const QColor lacivert(0, 0, 128), kirmizi(255, 0, 0), yesil(0, 128, 0), beyaz(255, 255, 255);
    struct Durum {
        // The margin is profit over the cost of what was sold: (520 - 40 x 10) / 400 = 30, and
        // with 380 it is -5. The last figure is the repeat count; 5 of them make a success even of
        // the -5 margin, because that check comes before the failure one.
        PerformansGirdisi g;
        // Limits per case: with 14 days allowed a model that sells in 14 is fast, with 13 it is
        // not and falls through to its margin of 30. The limit itself therefore still counts as
        // reached.
        PerformansEsikleri e;
        const char* metin;
        QColor arka;
        // Empty means the verdict sets no text colour of its own. The last case meets no limit:
        // margin (550 - 500) / 500 = 10, and 50 of 100 left is under the 60 needed for failure, so
        // text and background are empty too.
        std::optional<QColor> yazi;
    } durumlar[] = {
        {{100, 10, 40, 520, m1Giris, m1Satis, 2}, e, "STANDART -> KARLILIK ORANI : 30", yesil, kirmizi},
        {{100, 10, 40, 380, m1Giris, m1Satis, 2}, e, "BAŞARISIZ -> KARLILIK ORANI : -5", kirmizi, beyaz},
        {{20, 10, 8, 104, m2Giris, m2Satis, 0}, {50, 14, 5, 20, 5, 60}, "BAŞARILI -> SATIŞ HIZI : 14 GÜN", lacivert, kirmizi},
        {{20, 10, 8, 104, m2Giris, m2Satis, 0}, {50, 13, 5, 20, 5, 60}, "STANDART -> KARLILIK ORANI : 30", yesil, kirmizi},
        {{100, 10, 40, 380, m1Giris, m1Satis, 5}, e, "BAŞARILI -> RPT ADEDİ : 5", lacivert, kirmizi},
        // never sold: R = 100
        {{100, 10, 0, 0, m1Giris, {}, 0}, e, "BAŞARILI -> KARLILIK ORANI : 100", lacivert, kirmizi},
        // R 1.234,6 with the thousands separator
        {{100, 1, 10, 133.46, m1Giris, m1Satis, 0}, e, "BAŞARILI -> KARLILIK ORANI : 1.235", lacivert, kirmizi},
        // a loss above the failure line, most still unsold: the label keeps its text colour
        {{100, 10, 10, 110, m1Giris, m1Satis, 0}, e, "BAŞARISIZ -> KALAN ORANI : 90", beyaz, std::nullopt},
        {{100, 10, 50, 550, m1Giris, m1Satis, 0}, e, "", QColor(), std::nullopt},
    };
    for (const Durum& d : durumlar) {
        // The date is passed in, not read from the clock, so the result does not depend on the day
        // the test runs.
        const PerformansSonucu r = modelPerformans(d.g, d.e, bugun);
        EXPECT_EQ(r.metin, QString::fromUtf8(d.metin));
        EXPECT_EQ(r.arkaPlan, d.arka) << d.metin;
        EXPECT_EQ(r.yazi, d.yazi) << d.metin;
    }
}

// ---- the totals block -------------------------------------------------------------------

ModelToplamBlogu::Kaynak kaynak(double giren, std::optional<double> maliyet, double satilan,
                                std::optional<double> fiyat, double kalan)
{
    // The block takes its figures through callbacks. These return fixed values captured by copy,
    // so the arithmetic is tested without a database; an empty optional stands for a price that
    // could not be worked out.
    return {[=] { return giren; }, [=] { return maliyet; }, [=] { return satilan; }, [=] { return fiyat; },
            [=] { return kalan; }};
}

TEST(ModelToplamBloguTest, FormatsShowZeroAsCommaZeroZero)
{
    // No digit is written before the comma for values below one, there is no thousands separator,
    // and half a cent rounds up: 0.005 gives ,01.
    const std::pair<double, const char*> durumlar[] = {{0, ",00"}, {1300, "1300,00"}, {-12.5, "-12,50"},
                                                       {1234567.891, "1234567,89"}, {0.005, ",01"}};
    for (const auto& [v, metin] : durumlar)
        EXPECT_EQ(ModelToplamBlogu::bicim(v), QString::fromLatin1(metin));
    // The way back must accept what the block itself writes, including the missing leading zero
    // and the padding in front.
    EXPECT_EQ(ModelToplamBlogu::oku(QStringLiteral(",00")), 0);
    EXPECT_EQ(ModelToplamBlogu::oku(QStringLiteral("        600,00")), 600);
}

// The block is computed once from the sources and then changed by the what-if price alone.
// neOlurdu() gets no source, so it can only work from the figures already in the labels.
TEST(ModelToplamBloguTest, BlockAndWhatIfPriceWorkOnTheShownFigures)
{
    ModelToplamBlogu b = ModelToplamBlogu::sifir();
    // Cost 100 x 10 = 1000, sales 40 x 13 = 520, profit 40 x 3 = 120. The 60 left are valued at
    // the sales price, 780, and the result is 520 + 780 = 1300, or 13 a piece.
    ASSERT_TRUE(b.hesapla(kaynak(100, 10.0, 40, 13.0, 60)));
    const QStringList beklenen{"100,00", "10,00", "1000,00", "40,00", "13,00", "520,00", "40,00", "3,00", "120,00",
                               "60,00",  "13,00", "780,00",  "100,00", "13,00", "1300,00"};
    const QStringList olan{b.lb_MaliyetMiktar, b.lb_MaliyetBF, b.lb_MaliyetTutar, b.lb_SatisMiktar, b.lb_SatisBF,
                           b.lb_SatisTutar, b.lb_OlusanKarMiktar, b.lb_OlusanKarBF, b.lb_OlusanKarTutar,
                           b.lb_KalanMiktar, b.ed_KalanBF, b.lb_KalanTutar, b.lb_SonucMiktar, b.lb_SonucBF,
                           b.lb_SonucTutar};
    EXPECT_EQ(olan, beklenen);

    // The 60 left at 10 give 600, the result is 520 + 600 = 1120, over 100 pieces 11,20, and less
    // the cost of 10 that is 1,20 a piece.
    b.neOlurdu(QStringLiteral("10"));
    // The what-if writes padded figures: amounts 14 characters wide, unit prices 8. The first
    // calculation leaves them unpadded.
    EXPECT_EQ(b.lb_KalanTutar, QStringLiteral("        600,00"));
    EXPECT_EQ(b.lb_SonucTutar, QStringLiteral("       1120,00"));
    EXPECT_EQ(b.lb_SonucBF, QStringLiteral("   11,20"));
    EXPECT_EQ(b.lb_OlusanKarBF, QStringLiteral("    1,20"));
    // The profit now covers all the pieces received: 1120 - 1000 = 120, which is 1,20 x 100 and
    // not x 40. That it equals the earlier 120 is a coincidence of these numbers.
    EXPECT_EQ(b.lb_OlusanKarTutar, QStringLiteral("        120,00"));
    // The quantities are not rewritten, so they keep the unpadded form from the first calculation.
    EXPECT_EQ(b.lb_KalanMiktar, QStringLiteral("60,00"));
    EXPECT_EQ(b.lb_OlusanKarMiktar, QStringLiteral("40,00"));

    // not a number: the conversion error before any label changes
    const ModelToplamBlogu once = b;
    // The text is converted before a label is written, so a bad entry leaves the block as it was;
    // the two checks below compare it with the copy.
    EXPECT_THROW(b.neOlurdu(QStringLiteral("abc")), ConvertError);
    EXPECT_EQ(b.lb_SonucTutar, once.lb_SonucTutar);
    EXPECT_EQ(b.ed_KalanBF, once.ed_KalanBF);
}

// In these cases "0" is the start text from sifir() and ",00" a zero that was computed. The
// difference shows how far hesapla() got before it stopped.
TEST(ModelToplamBloguTest, EndsOnDivisionsWithoutValueAndLeavesCostFiguresEmptyWithoutRate)
{
    // no sale and no stock: the result division fails, "Sonuç" price and amount stay "0"
    ModelToplamBlogu b = ModelToplamBlogu::sifir();
    // 0.0 is a known price, unlike an empty one, so the block goes on past the sales and gives 0 -
    // 12,50 as profit per piece. It stops at the result, which would be 0 divided by 0.
    EXPECT_FALSE(b.hesapla(kaynak(0, 12.5, 0, 0.0, 0)));
    EXPECT_EQ(b.lb_SatisMiktar, QStringLiteral(",00"));
    EXPECT_EQ(b.lb_OlusanKarBF, QStringLiteral("-12,50"));
    EXPECT_EQ(b.ed_KalanBF, QStringLiteral(",00"));
    EXPECT_EQ(b.lb_SonucMiktar, QStringLiteral(",00"));
    EXPECT_EQ(b.lb_SonucBF, QStringLiteral("0"));
    EXPECT_EQ(b.lb_SonucTutar, QStringLiteral("0"));

    // sales netting to 0 (all returned): the block ends at the sales price
    b = ModelToplamBlogu::sifir();
    // No sales price at all stops the block earlier: the remaining quantity still shows the start
    // text although 100 pieces are left.
    EXPECT_FALSE(b.hesapla(kaynak(100, 10.0, 0, std::nullopt, 100)));
    EXPECT_EQ(b.lb_SatisMiktar, QStringLiteral(",00"));
    EXPECT_EQ(b.lb_SatisBF, QStringLiteral(",00"));
    EXPECT_EQ(b.lb_KalanMiktar, QStringLiteral("0"));

    // no rate for the unit cost: the figures built on it are empty, the rest filled
    b = ModelToplamBlogu::sifir();
    // A missing cost does not stop the block. The remaining stock is valued at the sales price, so
    // the result 520 + 780 = 1300 needs no cost.
    EXPECT_TRUE(b.hesapla(kaynak(100, std::nullopt, 40, 13.0, 60)));
    for (const QString& t : {b.lb_MaliyetBF, b.lb_MaliyetTutar, b.lb_OlusanKarBF, b.lb_OlusanKarTutar})
        EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(b.lb_MaliyetMiktar, QStringLiteral("100,00"));
    EXPECT_EQ(b.lb_SonucTutar, QStringLiteral("1300,00"));
}

// ---- the screen on a company ----------------------------------------------------------------

TEST_F(ModelAnalizEkraniTest, M1ShowsItsTotalsMovementsAndVerdict)
{
    // Two orders of 10, to be added up to the 20 checked in the station row below.
    uretimEmri(7001);
    uretimEmri(7002);
    auto f = ac();
    // The same fifteen figures as in the pure block test, this time read from documents in the
    // database.
    const QStringList olan{yazi(f->lb_MaliyetMiktar), yazi(f->lb_MaliyetBF), yazi(f->lb_MaliyetTutar),
                           yazi(f->lb_SatisMiktar), yazi(f->lb_SatisBF), yazi(f->lb_SatisTutar),
                           yazi(f->lb_OlusanKarMiktar), yazi(f->lb_OlusanKarBF), yazi(f->lb_OlusanKarTutar),
                           yazi(f->lb_KalanMiktar), f->ed_KalanBF->text(), yazi(f->lb_KalanTutar),
                           yazi(f->lb_SonucMiktar), yazi(f->lb_SonucBF), yazi(f->lb_SonucTutar)};
    EXPECT_EQ(olan, (QStringList{"100,00", "10,00", "1000,00", "40,00", "13,00", "520,00", "40,00", "3,00", "120,00",
                                 "60,00", "13,00", "780,00", "100,00", "13,00", "1300,00"}));
    MemTable* h = f->dbgTVHareketler->table();
    ASSERT_EQ(h->rowCount(), 2);
    // Date, document kind, signed quantity and running stock: 100 in, then 40 out leaves 60.
    const QVariantList r1{QDate(2024, 3, 1), QStringLiteral("MG"), 100.0, 100.0};
    const QVariantList r2{QDate(2024, 3, 21), QStringLiteral("SV"), -40.0, 60.0};
    EXPECT_EQ(h->rowValues(0).mid(0, 4), r1);
    EXPECT_EQ(h->rowValues(1).mid(0, 4), r2);
    EXPECT_EQ(f->LbPerformans->text(), QStringLiteral("STANDART -> KARLILIK ORANI : 30"));
    EXPECT_EQ(f->LbPerformans->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(f->LbPerformans->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(f->dbgTVIstasyon->table()->value(0, QStringLiteral("Istasyon")).toString(), QStringLiteral("Üretim Emri"));
    EXPECT_EQ(f->dbgTVIstasyon->table()->value(0, QStringLiteral("Miktar")).toDouble(), 20);

    // what-if price
    f->ed_KalanBF->setText(QStringLiteral("10"));
    // Called directly in place of a key event; the handler reads the text set just before.
    f->ed_KalanBFKeyPress();
    EXPECT_EQ(f->lb_KalanTutar->text(), QStringLiteral("        600,00"));
    EXPECT_EQ(f->lb_SonucTutar->text(), QStringLiteral("       1120,00"));
    EXPECT_EQ(f->lb_SonucBF->text(), QStringLiteral("   11,20"));
    // The verdict rests on real sales, so the what-if price must not change it.
    EXPECT_EQ(f->LbPerformans->text(), QStringLiteral("STANDART -> KARLILIK ORANI : 30"));

    // a sales return priced 13 is no purchase: the unit cost stays 10
    iade(3, "W1", QDate(2024, 3, 25), "M0001", 5, 13);
    f->BtnYenileClick();
    EXPECT_EQ(yazi(f->lb_MaliyetBF), QStringLiteral("10,00"));
    EXPECT_EQ(yazi(f->lb_SatisMiktar), QStringLiteral("35,00"));
}

TEST_F(ModelAnalizEkraniTest, AFailingDespatchPriceGivesTheFailureVerdict)
{
    // 40 x 9.5 = 380 against a cost of 400 is a margin of -5.
    exec(QStringLiteral("update sss_hr_detsevk set birimfiyat = 9.5 where hareketno = 2"));
    auto f = ac();
    EXPECT_EQ(yazi(f->lb_SatisTutar), QStringLiteral("380,00"));
    EXPECT_EQ(f->LbPerformans->text(), QStringLiteral("BAŞARISIZ -> KARLILIK ORANI : -5"));
    EXPECT_EQ(f->LbPerformans->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(f->LbPerformans->palette().color(QPalette::WindowText), QColor(255, 255, 255));

    // the remaining-share verdict after it: white background, the label's normal text colour
    const QColor normal = TFModelAnalizEkrani().LbPerformans->palette().color(QPalette::WindowText);
    exec(QStringLiteral("update sss_hr_detsevk set birimfiyat = 11, miktar = 10 where hareketno = 2"));
    // The same screen is refreshed on purpose: the verdict now sets no text colour, so the white
    // of the one before has to be taken back. 10 sold at 11 is a margin of 10, and 90 of 100 are
    // left.
    f->BtnYenileClick();
    EXPECT_EQ(f->LbPerformans->text(), QStringLiteral("BAŞARISIZ -> KALAN ORANI : 90"));
    EXPECT_EQ(f->LbPerformans->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(f->LbPerformans->palette().color(QPalette::WindowText), normal);
}

TEST_F(ModelAnalizEkraniTest, PriceListHintHasOneLinePerList)
{
    for (int liste : {7, 12, 30}) {
        // List 7 comes first in the hint, so the lists are in order of number; sorted as text, 12
        // and 30 would come before 7.
        ekle("sss_pr_basfiyatliste", {{"listeno", liste}, {"aciklama", "Liste"}});
        // The hint shows the two TL columns added up: 60 + 2,25 = 62,25 for list 7 and 40 + 5,50 =
        // 45,50 for the others.
        ekle("sss_pr_detfiyatliste", {{"listeno", liste}, {"kod", "M1-S"}, {"tl1", liste == 7 ? 60 : 40},
                                      {"tl2", liste == 7 ? 2.25 : 5.5}, {"usd", 0}, {"eur", 0}});
    }
    auto f = ac();
    const QStringList satirlar = f->lb_SatisBF->toolTip().split(QChar(13));
    ASSERT_EQ(satirlar.size(), 4);   // three lines, each ending in a CR
    // The list number is filled up with dashes to a fixed width, so one and two digit numbers line
    // up.
    EXPECT_EQ(satirlar.at(0), QStringLiteral("FY7--- - 62,25 TL -  0,00 USD -  0,00 EUR"));
    EXPECT_EQ(satirlar.at(1), QStringLiteral("FY12-- - 45,50 TL -  0,00 USD -  0,00 EUR"));
    EXPECT_TRUE(satirlar.at(3).isEmpty());
}

TEST_F(ModelAnalizEkraniTest, MoneyRightKindsAndDepotRightsLimitWhatIsShown)
{
    exec(QStringLiteral("delete from yetkiler where formno = 240317"));
    // Rights are held in memory, so deleting the row has no effect on the screen until they are
    // filled again.
    dm.FillYetki();
    auto f = ac();
    // isHidden() reports the widget's own flag. isVisible() would also be false for a shown label
    // inside a hidden parent.
    for (QLabel* l : {f->lb_MaliyetMiktar, f->lb_SatisMiktar, f->lb_KalanMiktar})
        EXPECT_FALSE(l->isHidden()) << l->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f->lb_MaliyetBF, f->lb_MaliyetTutar, f->lb_SatisBF, f->lb_SatisTutar,
                                                      f->lb_OlusanKarMiktar, f->lb_OlusanKarBF, f->lb_OlusanKarTutar,
                                                      f->lb_KalanTutar, f->lb_SonucMiktar, f->lb_SonucBF, f->lb_SonucTutar,
                                                      f->ed_KalanBF, f->lb_Kar2})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    // a kind M1 lacks: next and previous find no M1 and do nothing
    ekle("sss_kr_modelkart", {{"modelkod", "M2"}, {"unvan", "Model iki"}, {"cinskod", "DENIM"}});
    f->ccb_Cins->setChecked(QStringLiteral("DENIM"), true);
    f->btnBarLargeButton3Click();
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("M1"));
    f->btnBarLargeButton4Click();
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("M1"));
    // This button does not start from the current model, so it reaches M2, the only model of the
    // ticked kind.
    f->btnBarLargeButton1Click();
    EXPECT_EQ(f->edtModelKod->text(), QStringLiteral("M2"));
    f->ccb_Cins->uncheckAll();

    // a typed depot outside the user's rights counts nothing
    dm.DepoRoot = 0;
    dm.DepoYetkim = QStringLiteral(" (depokod = 'W2') ");
    f->edtModelKod->setText(QStringLiteral("M1"));
    f->chb_DepoKod->setEditText(QStringLiteral("W1"));
    f->BtnYenileClick();
    EXPECT_EQ(f->dbgTVHareketler->table()->rowCount(), 0);
    EXPECT_EQ(yazi(f->lb_MaliyetMiktar), QStringLiteral(",00"));
    f->chb_DepoKod->setEditText(QString());
    f->BtnYenileClick();
    EXPECT_EQ(f->dbgTVHareketler->table()->rowCount(), 2);
}

TEST_F(ModelAnalizEkraniTest, DrillDownsListAccountsDepotsAndTheNettedDetail)
{
    // Adds a second currency for the same account and day, an account without a card, and a return
    // on the day of the first despatch. Each one feeds a different check below.
    sevk(4, "W2", QDate(2024, 3, 21), "M0001", 2, 20, "USD");
    sevk(5, "W1", QDate(2024, 3, 22), "K123", 1, 13);
    iade(6, "W1", QDate(2024, 3, 21), "M0001", 3, 13);
    auto f = ac();
    MemTable* h = f->dbgTVHareketler->table();
    const int satir = h->locate(QStringLiteral("TabloAdi"), QStringLiteral("SV"));
    ASSERT_GE(satir, 0);
    f->dbgTVHareketler->setCurrentRow(satir);
    f->dbgTVHareketlerCellClick();
    // The table object is filled again on each click, so this pointer stays good for the second
    // account further down.
    MemTable* c = f->dbgTVHareketlerDetail->table();
    ASSERT_EQ(c->rowCount(), 2);   // one account, two currencies
    QStringList pb;
    for (int i = 0; i < c->rowCount(); ++i) {
        EXPECT_EQ(c->value(i, QStringLiteral("Unvan")).toString(), QStringLiteral("Moda Butik"));
        pb << c->value(i, QStringLiteral("PB")).toString();
    }
    // Sorted first, so the test does not depend on the order in which the currencies are listed.
    pb.sort();
    EXPECT_EQ(pb, (QStringList{"TL", "USD"}));
    f->dbgTVHareketlerDetail->setCurrentRow(0);
    f->dbgTVHareketlerDetailCellClick();
    EXPECT_GE(f->dbgTVHareketlerSub->table()->rowCount(), 1);

    const int k = h->locate(QStringLiteral("CariNo"), QStringLiteral("K123"));
    ASSERT_GE(k, 0);
    f->dbgTVHareketler->setCurrentRow(k);
    f->dbgTVHareketlerCellClick();
    ASSERT_EQ(c->rowCount(), 1);
    // K123 has no account card, so its number stands in for the title.
    EXPECT_EQ(c->value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("K123"));

    // the production row opens the station colour window with the model's kind and the row
    QVariantMap acilan;
    // Registered in place of the real window so that the arguments can be read.
    Screens::addAction(QStringLiteral("OzelStokIstasyonRenkAc"), [&](const QVariantMap& a) { acilan = a; });
    // The action keeps a reference to the local acilan, so it must be removed before the test
    // ends, also when an ASSERT returns early.
    const auto birak = qScopeGuard([] { Screens::removeAction(QStringLiteral("OzelStokIstasyonRenkAc")); });
    f->dbgTVIstasyon->setCurrentRow(0);
    // The station row is there although this test adds no production order.
    f->dbgTVIstasyonCellDblClick();
    EXPECT_EQ(acilan.value(QStringLiteral("CinsKod")).toString(), QStringLiteral("TRIKO"));
    EXPECT_EQ(acilan.value(QStringLiteral("ModelKod")).toString(), QStringLiteral("M1"));
    EXPECT_EQ(acilan.value(QStringLiteral("IstasyonKod")).toString(), QStringLiteral("Üretim Emri"));
    EXPECT_EQ(acilan.value(QStringLiteral("FasoncuKod")).toString(), QStringLiteral("Yönetim"));

    // the detail nets despatch and return of one depot, day, account, stock code and currency
    {
        // In a block of its own: the layout is stored when this window closes, and d2 has to open
        // after that to find it.
        TFModelAnalizEkraniDetay d;
        d.ModelKod = QStringLiteral("M1");
        d.show();
        MemTable& mt = d.mt();
        int netlenen = -1;
        // Looks the row up by depot and day because the other despatches add rows of their own.
        for (int i = 0; i < mt.rowCount(); ++i)
            if (mt.value(i, QStringLiteral("DepoKod")) == QStringLiteral("W1") &&
                mt.value(i, QStringLiteral("Tarih")).toDate() == QDate(2024, 3, 21))
                netlenen = i;
        ASSERT_GE(netlenen, 0);
        // 40 despatched less 3 returned; both are priced 13, so the net price stays 13.
        EXPECT_EQ(mt.value(netlenen, QStringLiteral("Miktar")).toDouble(), 37);
        EXPECT_EQ(mt.value(netlenen, QStringLiteral("Tutar")).toDouble(), 37 * 13);
        EXPECT_EQ(mt.value(netlenen, QStringLiteral("Bf")).toDouble(), 13);
        EXPECT_FALSE(d.dbgTV->footerText(d.dbgTV->columnByField(QStringLiteral("Miktar"))).isEmpty());
        // A grouping and a column move, the two parts of the layout that d2 must show again.
        d.dbgTV->setGroupColumns({d.dbgTV->columnByField(QStringLiteral("DepoKod"))});
        d.dbgTV->moveColumn(d.dbgTV->columnByField(QStringLiteral("Tutar")), 0);
        d.reject();
    }
    TFModelAnalizEkraniDetay d2;
    d2.ModelKod = QStringLiteral("M1");
    d2.show();
    ASSERT_EQ(d2.dbgTV->groupColumns().size(), 1);
    EXPECT_EQ(d2.dbgTV->groupColumns().first()->fieldName(), QStringLiteral("DepoKod"));
    EXPECT_EQ(d2.dbgTV->columnAt(0)->fieldName(), QStringLiteral("Tutar"));
    d2.reject();
}

// The first half has a cost wholly in TL and no rate at all, the second adds a USD part. Only then
// may a rate be asked for.
TEST_F(ModelAnalizEkraniTest, CardCostNeedsARateOnlyForItsForeignParts)
{
    // Switches the unit cost to the model card, so 100 shows instead of the receipt price of 10.
    dm.FLGOZELICMAL = 1;
    exec(QStringLiteral("delete from kurlar"));
    // dm holds the selling rates as well, so emptying the table alone would leave them usable.
    dm.KurSatisUsd = dm.KurSatisEur = 0;
    exec(QStringLiteral("update sss_kr_modelkart set mal_toptutar_0 = 100, mal_toptutar_1 = 0, mal_toptutar_2 = 0"));
    auto f = ac();
    EXPECT_EQ(yazi(f->lb_MaliyetBF), QStringLiteral("100,00"));
    EXPECT_TRUE(f->kurEksigi().metin().isEmpty());

    exec(QStringLiteral("update sss_kr_modelkart set mal_toptutar_1 = 2"));
    // Must be queued before the refresh, which is where the question comes up.
    script.answer(DlgButton::No);   // the USD rate is not entered
    f->BtnYenileClick();
    // The verdict is empty too, since its margin needs the cost. Sales and movements need no USD
    // and stay.
    for (QLabel* l : {f->lb_MaliyetBF, f->lb_MaliyetTutar, f->lb_OlusanKarBF, f->lb_OlusanKarTutar, f->LbPerformans})
        EXPECT_TRUE(yazi(l).isEmpty()) << l->objectName().toStdString();
    EXPECT_EQ(yazi(f->lb_SatisTutar), QStringLiteral("520,00"));
    EXPECT_EQ(f->dbgTVHareketler->table()->rowCount(), 2);
    EXPECT_EQ(f->kurEksigi().sayi(), 1);
    EXPECT_EQ(f->lbKurEksik->text().trimmed(), QStringLiteral("Kuru olmayan 1 satır toplama katılmadı."));
}

TEST_F(ModelAnalizEkraniTest, OddModelCodesAndAnEmptyFieldOnlyReset)
{
    {
        // "abc" and Enter in the what-if price: the conversion message, no label changes
        auto f = ac();
        const QString sonuc = f->lb_SonucTutar->text();
        f->ed_KalanBF->setText(QStringLiteral("abc"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent as a real key event, so the error passes through the screen's own handling and ends
        // as a message. A direct call to the handler would not show that.
        QCoreApplication::sendEvent(f->ed_KalanBF, &enter);
        EXPECT_TRUE(script.lastShown().contains(QStringLiteral("abc"))) << script.lastShown().toStdString();
        EXPECT_EQ(f->lb_SonucTutar->text(), sonuc);
        // Cleared so that the last check of the test sees only messages from the part below.
        script.clearShown();
    }
    // The quote would break a statement that had the code pasted into its text. The code must
    // simply match no model.
    auto f = ac(QStringLiteral("M1'%"));
    EXPECT_EQ(f->dbgTVHareketler->table()->rowCount(), 0);
    EXPECT_EQ(yazi(f->lb_MaliyetMiktar), QStringLiteral(",00"));
    f->edtModelKod->clear();
    f->BtnYenileClick();
    // "0" is the reset text, where an unknown model gives ,00: with an empty field nothing is
    // calculated at all.
    EXPECT_EQ(yazi(f->lb_MaliyetMiktar), QStringLiteral("0"));
    EXPECT_TRUE(f->LbPerformans->text().isEmpty());
    f->BtnDetayClick();   // nothing opens
    f->BtnModelKartClick();
    EXPECT_TRUE(script.shown().isEmpty());
}

} // namespace
} // namespace talvo

namespace talvo {
namespace {

TEST_F(ModelAnalizEkraniTest, CostSheetStationsAndPicturesKeepCurrenciesApart)
{
    ekle("sss_kr_cinsmaliyet", {{"cinskod", "TRIKO"}, {"unsur", "IPLIK"}, {"unsurtip", "H"}});
    ekle("sss_kr_modelmaliyet", {{"modelkod", "M1"}, {"kod", "IP1"}, {"unsur", "IPLIK"}, {"miktar", 2}, {"bf", 5}, {"pb", "TL"}});
    // There is no GBP rate, so this line cannot be converted into the total.
    ekle("sss_kr_modelmaliyet", {{"modelkod", "M1"}, {"kod", "IP2"}, {"unsur", "IPLIK"}, {"miktar", 1}, {"bf", 3}, {"pb", "GBP"}});
    // Written with the later sequence number first, so the grid must order by sirano and not by
    // insertion.
    ekle("sss_kr_modelistasyon", {{"modelkod", "M1"}, {"sirano", 2}, {"istasyonkod", "DIKIM"}, {"pb", "USD"}, {"tutar", 1.5}});
    ekle("sss_kr_modelistasyon", {{"modelkod", "M1"}, {"sirano", 1}, {"istasyonkod", "KESIM"}, {"pb", ""}, {"tutar", 35}});
    auto f = ac();
    MemTable* h = f->dbgHamMaddeDBTV->table();
    ASSERT_EQ(h->rowCount(), 2);
    const int tl = h->locate(QStringLiteral("PB"), QStringLiteral("TL")), gbp = h->locate(QStringLiteral("PB"), QStringLiteral("GBP"));
    // 2 x 5 = 10. The GBP line gets an empty amount and not 0, is counted as missing a rate, and
    // stays out of the footer.
    EXPECT_EQ(h->value(tl, QStringLiteral("DTutar")).toDouble(), 10);
    EXPECT_TRUE(h->value(gbp, QStringLiteral("DTutar")).isNull());
    EXPECT_EQ(f->kurEksigi().sayi(), 1);
    EXPECT_EQ(f->dbgHamMaddeDBTV->footerText(f->dbgHamMaddeDBTV->columnByField(QStringLiteral("DTutar"))),
              QStringLiteral("10,00"));
    MemTable* ist = f->dbgIstTV->table();
    ASSERT_EQ(ist->rowCount(), 2);
    EXPECT_EQ(ist->value(0, QStringLiteral("Istasyon")).toString(), QStringLiteral("KESIM"));
    // An empty currency on a station is shown as TL and added up with it.
    EXPECT_EQ(ist->value(0, QStringLiteral("PB")).toString(), QStringLiteral("TL"));
    // Amounts in different currencies are not added together; the footer gives one sum for each.
    EXPECT_EQ(f->dbgIstTV->footerText(f->dbgIstTV->columnByField(QStringLiteral("Tutar"))),
              QStringLiteral("35,00 TL  1,50 USD"));
}

TEST_F(ModelAnalizEkraniTest, OnlyAPictureOfTheFolderByContentOpens)
{
    QDir(klasor.path()).mkdir(QStringLiteral("resimler"));
    const QString resimler = klasor.path() + QStringLiteral("/resimler");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The format is passed explicitly, otherwise Qt would choose JPEG from the file name.
    ASSERT_TRUE(img.save(resimler + QStringLiteral("/png.jpg"), "PNG"));
    // A real picture, so only its place outside the folder can be the reason for refusing it.
    ASSERT_TRUE(img.save(klasor.path() + QStringLiteral("/dis.jpg"), "JPEG"));
    QFile metin(resimler + QStringLiteral("/metin.jpg"));
    ASSERT_TRUE(metin.open(QIODevice::WriteOnly));
    metin.write("not a picture");
    // Closed here so that the text is on disk before the check reads the file.
    metin.close();
    const std::pair<QString, bool> durumlar[] = {
        {resimler + QStringLiteral("/png.jpg"), true},    // a PNG under a JPEG name: by content
        {resimler + QStringLiteral("/metin.jpg"), false},
        {klasor.path() + QStringLiteral("/dis.jpg"), false},   // outside the folder
        {resimler + QStringLiteral("/yok.jpg"), false},
        {QString(), false},
    };
    for (const auto& [dosya, acilir] : durumlar)
        EXPECT_EQ(resimAcilabilir(dosya, resimler), acilir) << dosya.toStdString();
    // The picture itself passes with the local folder above; a web address as the folder makes the
    // answer no.
    EXPECT_FALSE(resimAcilabilir(resimler + QStringLiteral("/png.jpg"), QStringLiteral("http://ornek.com/resim")));

    // the refresh names the first stock-card picture inside the folder, only its file part;
    // a folder beginning "hTTp" is a local one
    const QString hTTp = klasor.path() + QStringLiteral("/hTTpResimler");
    // Begins like a web address but in odd case, to show that a local path with such a name is
    // still taken as a folder.
    QDir().mkpath(hTTp);
    for (const QString& k : {resimler, hTTp})
        ASSERT_TRUE(img.save(k + QStringLiteral("/kazak.jpg"), "JPEG"));
    // Only kazak.jpg may be used from this value; with the dots followed, the path would leave the
    // folder.
    exec(QStringLiteral("update sss_kr_stokkart set resim = '../../kazak.jpg' where stokkod = 'M1-S'"));
    const QString eski = userPrefs().glbResimYolu;
    // The preferences outlive the test, so the old folder is put back even when a check returns
    // early.
    const auto geri = qScopeGuard([&] { userPrefs().glbResimYolu = eski; });
    for (const QString& k : {resimler, hTTp}) {
        userPrefs().glbResimYolu = k;
        auto f = ac();
        EXPECT_EQ(f->modelresim_path, k + QStringLiteral("/kazak.jpg"));
        EXPECT_TRUE(resimAcilabilir(f->modelresim_path, k));
        // The picture was really loaded, not just named.
        EXPECT_FALSE(f->Image1->pixmap().isNull());
    }
    // no priced receipt: the program's placeholder, which the viewer does not open
    exec(QStringLiteral("update sss_hr_detmalgiris set birimfiyat = 0"));
    userPrefs().glbResimYolu = resimler;
    auto f = ac();
    // With no price left on the receipt the stock card's picture is not taken, although the file
    // is still in the folder.
    EXPECT_EQ(f->modelresim_path, ResimServisi::bosResim(dm.ExeYolu));
    EXPECT_FALSE(resimAcilabilir(f->modelresim_path, resimler));
}

// Each block opens a screen, checks what the one before left behind, changes it and closes. The
// blocks depend on their order, and each screen must be gone before the next one opens.
TEST_F(ModelAnalizEkraniTest, KindAndTotalsChoiceAreKeptAndTheOpenerRaisesTheOpenScreen)
{
    {
        auto f = ac();
        f->ccb_Cins->setChecked(QStringLiteral("TRIKO"), true);
        f->chbKarlilik->setChecked(true);
        // Closing through reject() is what stores the choices.
        f->reject();
    }
    {
        auto f = ac();
        EXPECT_TRUE(f->ccb_Cins->isChecked(QStringLiteral("TRIKO")));
        EXPECT_TRUE(f->chbKarlilik->isChecked());
        EXPECT_FALSE(f->gbKarlilik->isHidden());
        // TRIKO came back ticked, so this makes two kinds ticked at closing.
        f->ccb_Cins->setChecked(QStringLiteral("DENIM"), true);
        f->chbKarlilik->setChecked(false);
        f->reject();
    }
    {
        // two kinds ticked at closing: neither comes back
        auto f = ac();
        EXPECT_TRUE(f->ccb_Cins->checkedCodes().isEmpty());
        EXPECT_TRUE(f->gbKarlilik->isHidden());
        f->reject();
    }

    // The opener finds the screen by this registration; it is removed again at the end because the
    // registry is shared with other tests.
    Screens::add<TFModelAnalizEkrani>(kModelAnalizEkrani);
    modelAnaliziAc(QStringLiteral("M1"));
    // A QPointer turns null when the window is deleted, which is what the check after closing
    // relies on.
    QPointer<QWidget> acik = Screens::instance(kModelAnalizEkrani);
    ASSERT_TRUE(acik);
    EXPECT_FALSE(acik->isModal());
    EXPECT_EQ(acik->windowTitle(), QStringLiteral("MODEL ANALIZ EKRANI"));
    EXPECT_EQ(static_cast<TFModelAnalizEkrani*>(acik.data())->edtModelKod->text(), QStringLiteral("M1"));
    modelAnaliziAc(QStringLiteral("M2"));
    // The second call has to raise the open window and not build another one.
    EXPECT_EQ(Screens::instance(kModelAnalizEkrani), acik.data());
    acik->close();
    // The window is deleted by a posted event. No event loop runs in the test, so the event has to
    // be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(acik);
    EXPECT_EQ(Screens::instance(kModelAnalizEkrani), nullptr);

    // Unlike after the change of the money right, FillYetki() is not called here, and the opener
    // must refuse all the same.
    exec(QStringLiteral("delete from yetkiler where formno = 192000"));
    modelAnaliziAc(QStringLiteral("M1"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!"));
    EXPECT_EQ(Screens::instance(kModelAnalizEkrani), nullptr);
    Screens::remove(kModelAnalizEkrani);
}

} // namespace
} // namespace talvo
