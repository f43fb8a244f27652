// The movement summary on the demo company as the manager opens it: yesterday and today, then
// the last week with the invoices behind the sales line.
#include "platform/Format.h"
#include "program/tests/DemoProgrami.h"
#include "reports/OzelIcmalHareket.h"
#include "reports/OzelIcmalListeleri.h"
#include "reports/OzelSatisOdeme.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace talvo;

namespace {

// Opens the movement summary and the sales payment screen on the demo company and checks what
// their grids hold. Both tests drive the screens through their own fields and buttons, then read
// the in-memory tables behind the grids. The detail list opens as a modal dialog, so a static hook
// takes its place and reads it.
class IcmalHareketDemoTest : public talvo::testing::DemoProgramTest {
protected:
    void TearDown() override
    {
        // The hook is static and its lambda refers to a local of the test body, so it must not
        // outlive the test.
        TFOzelIcmalListe::modalGoster() = nullptr;
        DemoProgramTest::TearDown();
    }
    // Keeps row order, so a heading's index here is also its row number in the table.
    static QStringList basliklar(const MemTable& t)
    {
        QStringList l;
        for (int r = 0; r < t.rowCount(); ++r)
            l << t.value(r, QStringLiteral("Baslik")).toString();
        return l;
    }
};

TEST_F(IcmalHareketDemoTest, TheDemosMovementsFillTheGridsAndTheSalesLineListsItsAccounts)
{
    TFOzelIcmalHareket f;
    f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("HEPSI"));
    f.show();
    EXPECT_TRUE(basliklar(f.mt[0]).contains(QStringLiteral("Satış TL")));
    EXPECT_TRUE(basliklar(f.mt[2]).contains(QStringLiteral("Gelen Nakit TL")));
    EXPECT_TRUE(basliklar(f.mt[3]).contains(QStringLiteral("Giden Nakit TL")));

    f.Ed_Tarih1->setText(fmt::dateToStr(TDm::GetSqlDate().addDays(-7)));
    f.cb_DokumParaBirimi->setCurrentText(QStringLiteral("TL"));
    f.BtnTazele->click();
    EXPECT_EQ(basliklar(f.mt[1]), QStringList{QStringLiteral("Alış")});
    int hesaplar = 0;
    TFOzelIcmalListe::modalGoster() = [&](QDialog& d) {
        d.show();
        // The reference cast throws if another kind of dialog arrives. The count is taken before
        // the close.
        hesaplar = dynamic_cast<TFOzelIcmalHareketDetay&>(d).mt.rowCount();
        d.close();
    };
    // A missing heading would give -1 as the row.
    f.dbgTVSatisCellDblClick(int(basliklar(f.mt[0]).indexOf(QStringLiteral("Satış"))));
    EXPECT_GT(hesaplar, 0);
    f.close();
}

// The sales payments of the last month: the demo's despatches with the payments taken for them.
TEST_F(IcmalHareketDemoTest, TheLastMonthsDespatchesShowTheirPayments)
{
    TFOzelSatisOdemeEkrani f;
    f.show();
    f.donem.ed_gun->setValue(30);
    f.donem.rb_gun->click();
    f.BtnGoster->click();
    ASSERT_GT(f.mt.rowCount(), 1);
    bool odemeli = false;
    // One row with a payment type is enough.
    for (int r = 0; r < f.mt.rowCount(); ++r)
        odemeli = odemeli || !f.mt.value(r, QStringLiteral("OdemeTuru")).toString().isEmpty();
    EXPECT_TRUE(odemeli);
    f.close();
}

} // namespace
