// The note status report: today's rates of all three currencies, a declined rate counted, the
// order by current account, date and document, and group totals that never add currencies.
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "reports/SenetDurum.h"
#include "reports/tests/RaporFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace talvo;
using namespace talvo::testing;

namespace {

class SenetDurumTest : public RaporFixture {
protected:
    // The base SetUp must come first because it creates dm. The rates are chosen to give easy
    // dollar amounts: 40/32 is 1.25 and 320/32 is 10.
    void SetUp() override
    {
        RaporFixture::SetUp();
        dm->KurSatisUsd = 32;
        dm->KurSatisEur = 35;
        dm->KurSatisGbp = 40;
    }
    // Writes a bordro with a single note on it, tied by no. belge serves as both document and note
    // number, and the due date is 30 days after tarih.
    void senet(qint64 no, const char* belge, const char* pb, double tutar, const char* hesap, const QDate& tarih,
               const char* yer = "PORTFOY", int silindi = 0)
    {
        exec("insert into om_hr_bassenet (bordrono, tarih, senettip, silindi, drm, parabirimi, karsiliksiz, geldigikartno) "
             "values (:n, :t, 0, :s, '1', :pb, '0', '101.02.001')",
             {{"n", no}, {"t", tarih}, {"s", silindi}, {"pb", QLatin1String(pb)}});
        exec("insert into om_hr_detsenetgiris (bordrono, sirano, belgeno, senetno, tutar, vade, sondurum, sonyerno, "
             "sonyerhesapno, sonbordrono) values (:n, 1, :b, :b, :t, :v, 1, :y, :h, :n)",
             {{"n", no}, {"b", QLatin1String(belge)}, {"t", tutar}, {"v", tarih.addDays(30)}, {"y", QLatin1String(yer)},
              {"h", QLatin1String(hesap)}});
    }
    // Packs a row into one string, so a single comparison checks order, converted amount, currency
    // and group total.
    static QStringList satirlar(const TFSenetDurum& e)
    {
        QStringList l;
        for (int r = 0; r < e.mt.rowCount(); ++r)
            l << QStringLiteral("%1|%2|%3|%4")
                     .arg(e.mt.value(r, QStringLiteral("BelgeNo")).toString(), e.mt.value(r, QStringLiteral("DTutar")).toString(),
                          e.mt.value(r, QStringLiteral("DParaBirimi")).toString(), e.mt.value(r, QStringLiteral("GrupTutar")).toString());
        return l;
    }
};

TEST_F(SenetDurumTest, TodaysRatesOfEveryCurrencyAndTotalsPerCurrency)
{
    senet(1, "S3", "TL", 320, "101.02.002", QDate(2025, 6, 1));
    senet(2, "S1", "EUR", 100, "101.02.001", QDate(2025, 6, 2));
    senet(3, "S2", "GBP", 100, "101.02.001", QDate(2025, 6, 1));
    senet(4, "S4", "GBP", 100, "101.02.001", QDate(2025, 6, 1), "PORTFOY", 1);   // deleted bordro
    DialogScript script;
    TFSenetDurum e;
    // In dollars, 100 GBP is 100*40/32 = 125, 100 EUR is 100*35/32 = 109.375, kept as 109.38, and
    // 320 TL is 10.
    e.cb_DokumPB->setCurrentText(QStringLiteral("USD"));
    e.BtnYazdirClick();
    // S2 precedes S1 by date within 101.02.001, and S3 follows under the next account although it
    // was entered first. The deleted S4 adds no row and nothing to the GBP total.
    EXPECT_EQ(satirlar(e), (QStringList{"S2|125|USD|100,00 EUR  100,00 GBP", "S1|109.38|USD|100,00 EUR  100,00 GBP",
                                        "S3|10|USD|320,00"}));
    // 125 + 109.38 for the first group; the grand total below adds the 10 of S3. The converted
    // amounts share one currency and can be summed.
    EXPECT_EQ(e.mt.value(0, QStringLiteral("GrupDTutar")).toString(), QStringLiteral("234,38"));
    EXPECT_EQ(e.genel.dTutar, QStringLiteral("244,38"));
    EXPECT_EQ(onizleme, 1);
    EXPECT_TRUE(sayfa.contains(QStringLiteral("SENET DURUM")));

    // a declined rate: empty, out of the sums, counted
    dm->KurSatisGbp = 0;
    // The answer is queued before the click because the question is asked during it.
    script.answer(DlgButton::No);
    e.BtnYazdirClick();
    EXPECT_EQ(e.mt.value(0, QStringLiteral("DTutar")), QVariant());
    EXPECT_EQ(e.kurEksigi.sayi(), 1);
    // Without the 125 of S2, 109.38 + 10 remain.
    EXPECT_EQ(e.genel.dTutar, QStringLiteral("119,38"));

    // a bad amount in a ticked filter: a message, no query
    script.clearShown();
    e.cb_Tutar->setChecked(true);
    e.EdtTutar1->setText(QStringLiteral("1x"));
    // The preview count before the click; an unchanged count shows that the report stopped early.
    const int once = onizleme;
    e.BtnYazdirClick();
    EXPECT_EQ(onizleme, once);
    EXPECT_FALSE(script.lastShown().isEmpty());
}

} // namespace
