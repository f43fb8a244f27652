// Sales results: the "Diğer" boundary, the whole with the country correction in the same
// refresh, a country without continent outside the continents only, the continent and the
// country drill with the country's own continent as denominator, and a failing correction
// that leaves the lists as they were.
#include "platform/GridView.h"
#include "reports/sales/SatisSonuclari.h"
#include "reports/sales/tests/ModelAnalizFixture.h"

#include <QPushButton>

#include <cmath>

using namespace talvo;
using namespace talvo::testing;

namespace {

// "<name> <quantity> <share>" of every row in storage order.
QStringList satirlar(const MemTable& mt)
{
    QStringList l;
    // The name column has a different heading in different tables, so it is found as the one just
    // before Miktar, and the share as the one just after. Further columns such as UlkeId do not
    // disturb this.
    const int ad = mt.fieldIndex(QStringLiteral("Miktar")) - 1;
    for (int r = 0; r < mt.rowCount(); ++r)
        l << QStringLiteral("%1 %2 %3")
                 .arg(mt.value(r, ad).toString(), QString::number(mt.value(r, ad + 1).toDouble(), 'f', 2),
                      QString::number(mt.value(r, ad + 2).toDouble(), 'f', 2));
    return l;
}

// Runs siraliListe on a fresh table per case and compares the rows as text. In the first case C
// has 19.9 / 1000 = 1.99 percent and D 0.01, so both fall below 2 and merge into 20.00. The
// quantities go in rising and must come out falling, which covers the sorting too. With a
// denominator of 0 both shares are 0, and 5 - 5 leaves a single Diğer row of 0.00.
TEST(SatisSonuclariDigerTest, SharesBelowTwoGoIntoOneDigerRowAfterTheOthers)
{
    const struct {
        const char* ad;
        SatisSonuclariService::Toplamlar satirlar;
        double payda;
        QStringList beklenen;
    } durumlar[] = {
        {"the boundary",
         {{"D", 0.1}, {"C", 19.9}, {"B", 380}, {"A", 600}},
         1000,
         {"A 600.00 60.00", "B 380.00 38.00", "Diğer 20.00 2.00"}},
        {"exactly two keeps its row", {{"E", 20}, {"F", 980}}, 1000, {"F 980.00 98.00", "E 20.00 2.00"}},
        {"no small row, no Diğer", {{"A", 50}, {"B", 50}}, 100, {"A 50.00 50.00", "B 50.00 50.00"}},
        {"a denominator of 0 shares 0", {{"A", 5}, {"B", -5}}, 0, {"Diğer 0.00 0.00"}},
        {"a name cut to 50", {{QString(60, u'x'), 10}}, 10, {QString(50, u'x') + QStringLiteral(" 10.00 100.00")}},
    };
    for (const auto& d : durumlar) {
        MemTable mt;
        mt.addField(QStringLiteral("CariUnvan"));
        mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double));
        mt.addField(QStringLiteral("Oran"), QMetaType(QMetaType::Double));
        // A leftover row that no expected list contains: a case passes only if siraliListe empties
        // the table before filling it.
        mt.appendRow(QVariantList{QStringLiteral("eski"), 1, 1});
        SatisSonuclariService::siraliListe(mt, d.satirlar, d.payda);
        EXPECT_EQ(satirlar(mt), d.beklenen) << d.ad;
    }
}

class SatisSonuclariTest : public ModelAnalizEkraniTest {
protected:
    void SetUp() override
    {
        ModelAnalizEkraniTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the inserts
        // below must be held back here.
        if (HasFatalFailure())
            return;
        // Despatch lines already there would add to the totals; from here on the expected numbers
        // rest on the lines inserted below.
        exec(QStringLiteral("delete from sss_hr_detsevk"));
        // continents 1 Avrupa and 2 Asya come with the company
        ekle("sss_kr_ulketanim", {{"id", 10}, {"adi", "Türkiye"}, {"unvan", "Turkiye"}, {"kitaid", 2}});
        ekle("sss_kr_ulketanim", {{"id", 11}, {"adi", "Almanya"}, {"unvan", "ALMANYA"}, {"kitaid", 1}});
        ekle("sss_kr_ulketanim", {{"id", 12}, {"adi", "Atlantis"}, {"unvan", "ATLANTIS"}});
        ekle("sss_kr_iltanim", {{"id", 100}, {"adi", "İzmir"}, {"unvan", "IZMIR"}, {"kitaid", 2}, {"ulkeid", 10}});
        ekle("sss_kr_iltanim", {{"id", 101}, {"adi", "Berlin"}, {"unvan", "BERLIN"}, {"kitaid", 1}, {"ulkeid", 11}});
        // Country 99 is not among those inserted here. C therefore counts for Avrupa through the
        // despatch's own country, ALMANYA, yet drops out once the drill asks for the provinces of
        // Almanya.
        ekle("sss_kr_iltanim", {{"id", 102}, {"adi", "Paris"}, {"unvan", "PARIS"}, {"kitaid", 1}, {"ulkeid", 99}});
        const struct {
            const char *no, *unvan, *il;
        } cariler[] = {{"0011", "A", "IZMIR"}, {"0012", "B", "BERLIN"}, {"0013", "C", "PARIS"}, {"0014", "D", ""}};
        // The card number has no letter, while the despatches below name the same account with an
        // M in front: 0011 is M0011.
        for (const auto& c : cariler)
            ekle("om_kr_mskart", {{"kebir", "120"}, {"kartno", c.no}, {"unvan", c.unvan}, {"il", c.il}});
        // The four live despatches add up to 600 + 380 + 19.9 + 0.1 = 1000, so a share of the
        // whole is a tenth of the quantity.
        sevk(11, "", "M0011", "X", 600, "Ali");   // an empty country: corrected to Turkiye
        sevk(12, "ALMANYA", "M0012", "Y", 380, "Ali");
        sevk(13, "ALMANYA", "M0013", "Y", 19.9, "Veli");   // its province is not under Almanya
        sevk(14, "ATLANTIS", "M0014", "Z", 0.1, "");       // a country without continent
        // If this one were counted, X would rise to 1100 and the whole to 1500.
        sevk(15, "ALMANYA", "M0011", "X", 500, "Ali", 1);  // deleted
    }
    void sevk(qint64 no, const char* ulke, const char* cari, const char* model, double miktar, const char* mt,
              int silindi = 0)
    {
        belge(QStringLiteral("sss_hr_bassevk"), QStringLiteral("sss_hr_detsevk"), no,
              {{QStringLiteral("depokod"), QStringLiteral("W1")}, {QStringLiteral("ulke"), QLatin1String(ulke)},
               {QStringLiteral("carino"), QLatin1String(cari)}, {QStringLiteral("musteritemsilci"), QLatin1String(mt)},
               {QStringLiteral("silindi"), silindi}},
              {{{QStringLiteral("stokkod"), QStringLiteral("M1-S")}, {QStringLiteral("modelkod"), QLatin1String(model)},
                {QStringLiteral("miktar"), miktar}}});
    }
};

TEST_F(SatisSonuclariTest, TheWholeThenAContinentThenACountryOfIt)
{
    TFSatisSonuclari f;
    f.show();   // the refresh of the whole
    EXPECT_EQ(deger(QStringLiteral("select ulke from sss_hr_bassevk where hareketno = 11")).toString(),
              QStringLiteral("Turkiye"));
    // The shares add up to 99.99: the 0.1 of Atlantis stays in the denominator of 1000 but has no
    // continent row.
    EXPECT_EQ(satirlar(f.mtKitalar), (QStringList{"Asya 600.00 60.00", "Avrupa 399.90 39.99"}));
    EXPECT_EQ(satirlar(f.mtCariler), (QStringList{"A 600.00 60.00", "B 380.00 38.00", "Diğer 20.00 2.00"}));
    EXPECT_EQ(satirlar(f.mtModeller), (QStringList{"X 600.00 60.00", "Y 399.90 39.99", "Diğer 0.10 0.01"}));
    // Veli's 19.9 and the 0.1 without a representative are both below 2 percent and meet in Diğer.
    EXPECT_EQ(satirlar(f.mtMT), (QStringList{"Ali 980.00 98.00", "Diğer 20.00 2.00"}));
    EXPECT_EQ(f.mtUlkeler.rowCount(), 0);
    EXPECT_EQ(f.dbgTVCariler->footerText(f.dbgTVCariler->columnByName(QStringLiteral("dbgTVCarilerMiktar"))),
              QStringLiteral("1.000,00"));
    EXPECT_FALSE(f.dbgTVKitalar->columnByName(QStringLiteral("dbgTVKitalarId"))->isVisible());

    const int avrupa = f.mtKitalar.locate(QStringLiteral("Unvan"), QStringLiteral("Avrupa"));
    f.dbgTVKitalarCellDblClick(avrupa);
    EXPECT_EQ(satirlar(f.mtUlkeler), (QStringList{"Almanya 399.90 100.00"}));
    // The denominator is now Avrupa's 399.9, so C rises from 1.99 to 19.9 / 399.9 = 4.98 percent
    // and gets its own row instead of going into Diğer.
    EXPECT_EQ(satirlar(f.mtCariler), (QStringList{"B 380.00 95.02", "C 19.90 4.98"}));
    EXPECT_EQ(satirlar(f.mtModeller), (QStringList{"Y 399.90 100.00"}));
    EXPECT_EQ(f.mtKitalar.rowCount(), 2) << "the continents stay";

    // a single click on another continent does not change the country's denominator
    f.dbgTVKitalar->setCurrentRow(f.mtKitalar.locate(QStringLiteral("Unvan"), QStringLiteral("Asya")));
    f.dbgTVUlkelerCellDblClick(0);
    // Measured against Asya's 600, the 380 would show as 63.33; 95.02 proves that 399.9 is still
    // the denominator.
    EXPECT_EQ(satirlar(f.mtIller), (QStringList{"Berlin 380.00 95.02"}));
    EXPECT_EQ(f.mtIller.value(0, QStringLiteral("UlkeId")).toInt(), 11);
    EXPECT_EQ(satirlar(f.mtCariler), (QStringList{"B 380.00 95.02"})) << "C's province lies under no Almanya";
    EXPECT_EQ(satirlar(f.mtMT), (QStringList{"Ali 380.00 95.02"}));
    EXPECT_EQ(f.mtUlkeler.rowCount(), 1);

    // The button goes back to the whole: the drilled lists empty, and the customers are A, B and
    // Diğer again.
    f.BtnGiris->click();
    EXPECT_EQ(f.mtUlkeler.rowCount(), 0);
    EXPECT_EQ(f.mtIller.rowCount(), 0);
    EXPECT_EQ(f.mtCariler.rowCount(), 3);
    f.close();
}

TEST_F(SatisSonuclariTest, AFailingCorrectionSaysSoAndKeepsTheLists)
{
    TFSatisSonuclari f;
    f.show();
    ASSERT_EQ(f.mtCariler.rowCount(), 3);
    // The blank country gives the correction something to write. If the lists were refreshed all
    // the same, B would show 1380 of 2000.
    sevk(16, " ", "M0012", "Y", 1000, "Ali");
    // Closed only after the insert, so that the correction is the step that fails.
    dm.DbWrite.close();
    f.BtnGiris->click();
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("İşlem başarısız.\n"))) << script.lastShown().toStdString();
    EXPECT_TRUE(script.lastShown().contains(QStringLiteral(" ... ")));
    EXPECT_EQ(satirlar(f.mtCariler), (QStringList{"A 600.00 60.00", "B 380.00 38.00", "Diğer 20.00 2.00"}));
    EXPECT_EQ(deger(QStringLiteral("select ulke from sss_hr_bassevk where hareketno = 16")).toString(), QStringLiteral(" "));
    f.close();
}

} // namespace
