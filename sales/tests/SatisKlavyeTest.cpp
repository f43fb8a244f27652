// A despatch entered from the keyboard only: the account and warehouse typed, a line taken
// with F4 from its stock-code cell in the real lookup dialog, its currency from the pick list,
// its set flag ticked with Space, saved with F5.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/GridKeys.h"
#include "sales/tests/SatisOrtami.h"
#include "shell/BaseHareket.h"
#include "shell/tests/KlavyeArama.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::tabUntil;
using talvo::testing::typeText;

namespace {

QWidget* odak()
{
    return QApplication::focusWidget();
}

void bas(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(odak(), k, m);
}

class SatisKlavyeTest : public satistest::SatisFormOrtami {
protected:
    void SetUp() override
    {
        SatisFormOrtami::SetUp();
        exec("insert into sss_kr_cins (cinskod, unvan, flg_satilabilir) values ('TRIKO', 'Triko', 1)");
        exec("update sss_kr_stokkart set cinskod='TRIKO', satishesapno='600.01.00001'");
        exec("insert into sss_pr_magazakritik (kullaniciadi, magazakod) values ('Talvo', '001')");
        sayac("SevkHareketNo", 40);
        hesaplariAc();
        dm->FillCinsList();
        dm->FillStokKodList();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    GridView* grid() const { return form->dbgTVSatis; }
    QVariant hucre(const char* alan) const
    {
        const int row = grid()->currentRow();
        return row >= 0 ? form->mtSatis->value(row, QLatin1String(alan)) : QVariant();
    }
};

} // namespace

TEST_F(SatisKlavyeTest, ALineTakenWithF4APickedCurrencyAndATickedSetAreSavedWithKeysOnly)
{
    KlavyeArama ara;
    DialogScript ds;
    form->dbgTVSatis->view()->setFocus();
    bas(Qt::Key_F2);
    ASSERT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    EXPECT_EQ(odak(), form->EdtBarkod) << "a new despatch waits for the scanner";
    ASSERT_TRUE(tabUntil(form->EdtcariNo, true));
    typeText(odak(), QStringLiteral("M0007"));
    bas(Qt::Key_Tab);
    EXPECT_EQ(form->EdtcariUnvan->text(), QStringLiteral("Moda Butik"));
    ASSERT_TRUE(tabUntil(form->EdtDepoNo));
    typeText(odak(), QStringLiteral("D01"));
    ASSERT_TRUE(tabUntil(grid()->view()));

    // the stock-code cell: what was typed filters the real lookup, Enter takes the card
    GridKeys keys(grid());
    if (grid()->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("StokKod")));
    keys.type(QStringLiteral("S2"));
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.filtre, QStringLiteral("S2"));
    EXPECT_EQ(ara.satir, 1);
    EXPECT_EQ(hucre("StokKod").toString(), QStringLiteral("S2"));
    EXPECT_EQ(hucre("BarkodNo").toString(), QStringLiteral("8690000000028"));
    EXPECT_EQ(hucre("Unvan").toString(), QStringLiteral("Kazak M"));
    EXPECT_DOUBLE_EQ(hucre("Miktar").toDouble(), 1);

    // the line's currency from its list, the set flag with Space
    ASSERT_TRUE(keys.tabTo(QStringLiteral("ParaBirimi")));
    EXPECT_EQ(keys.pick(1), QStringLiteral("USD")) << "the list opens at the cell's TL";
    keys.press(Qt::Key_Return);
    EXPECT_EQ(hucre("ParaBirimi").toString(), QStringLiteral("USD"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Tkm")));
    keys.press(Qt::Key_Space);
    EXPECT_EQ(hucre("Tkm"), QVariant(true));

    bas(Qt::Key_F5);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(form->TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(scalar("select carino || '|' || depokod from sss_hr_bassevk where hareketno=41").toString(),
              QStringLiteral("M0007|D01"));
    // (the stored line takes the despatch's currency, whatever its cell showed)
    EXPECT_EQ(scalar("select stokkod || '|' || barkodno || '|' || parabirimi || '|' || tkm || '|' || tkmkod || '|' || "
                     "cast(miktar as integer) from sss_hr_detsevk where hareketno=41")
                  .toString(),
              QStringLiteral("S2|8690000000028|TL|1|Takım1|1"));
}
