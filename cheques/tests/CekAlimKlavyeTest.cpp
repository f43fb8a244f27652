// A cheque receipt entered from the keyboard only: portfolio and account typed, "Devir Çeki"
// ticked with Space, a cheque line whose bank and branch are taken with F4 in the real lookup
// dialog and whose currency comes from the pick list, saved with F5.
#include "CekFixture.h"
#include "cheques/CekAlimi.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace talvo;
using talvo::testing::CekFixture;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::tabUntil;
using talvo::testing::typeText;

namespace {

// Asked again for each key, since the key before may have moved the focus to another widget.
QWidget* odak()
{
    return QApplication::focusWidget();
}


// Fixture with one customer card and its account, and the counters from which the receipt gets its
// numbers.
class CekAlimKlavyeTest : public CekFixture {
protected:
    void SetUp() override
    {
        CekFixture::SetUp();
        exec("insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('120.01.00007', 'ÖZGÜR GİYİM', 1, 1)");
        kart("120", "0007", "120.01.00007", "TL", "ÖZGÜR GİYİM");
        // The save takes the next numbers, so the receipt is expected as bordro 78 and its cheque
        // as M121.
        sayac("BordroNo", 77);
        sayac("M_BelgeNo", 120);
        sayac("OnMhsFis", 60);
        sayac("CariHareket", 250);
    }
};

} // namespace

// Values go in through key events; the form's members are read only to find the fields and check
// the outcome.
TEST_F(CekAlimKlavyeTest, AChequeWhoseBankAndBranchAreTakenWithF4IsSavedWithKeysOnly)
{
    KlavyeArama ara;
    DialogScript ds;
    TFrmCekAlimi f;
    f.show();
    f.activateWindow();
    // Keyboard focus needs an active window; without waiting, the first keys could find no focused
    // widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // F2 is sent from the grid and must open a new receipt from there.
    f.dbgTV->view()->setFocus();
    QTest::keyClick(odak(), Qt::Key_F2);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    QLineEdit* portfoy = f.alan(QStringLiteral("EdtPortfoyNo"));
    QLineEdit* cari = f.alan(QStringLiteral("EdtCariNo"));
    ASSERT_TRUE(tabUntil(portfoy, true) || tabUntil(portfoy));
    QTest::keyClick(odak(), Qt::Key_Home);
    // Ten digits without dots become 101.01.00002 in the field.
    typeText(odak(), QStringLiteral("1010100002"));
    EXPECT_EQ(portfoy->text(), QStringLiteral("101.01.00002"));
    ASSERT_TRUE(tabUntil(cari, true));
    typeText(odak(), QStringLiteral("M0007"));
    // Leaving the field is what brings up the account's title.
    QTest::keyClick(odak(), Qt::Key_Tab);
    EXPECT_EQ(f.unvanAlani(QStringLiteral("EdtCariNo"))->text(), QStringLiteral("ÖZGÜR GİYİM"));
    auto* devir = f.findChild<QCheckBox*>(QStringLiteral("ChkDevirCeki"));
    ASSERT_NE(devir, nullptr);
    ASSERT_TRUE(tabUntil(devir));
    QTest::keyClick(odak(), Qt::Key_Space);
    EXPECT_TRUE(devir->isChecked());
    ASSERT_TRUE(tabUntil(f.cb_Drm));
    QTest::keyClick(odak(), Qt::Key_1);
    EXPECT_EQ(f.cb_Drm->currentText(), QStringLiteral("1"));
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    // Insert is pressed only when the grid has no current line, so that the receipt keeps a single
    // one.
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("CekNo")));
    keys.enter(QStringLiteral("C1"));
    // the bank: both banks listed for "B", the second one taken
    ASSERT_TRUE(keys.tabTo(QStringLiteral("BK")));
    // Typed without Enter: the letter stays in the open editor as the search text for F4.
    keys.type(QStringLiteral("B"));
    // Must stand before the key press, since the dialog runs inside it. Index 1 is the second of
    // the two banks listed.
    ara.sec(1);
    keys.press(Qt::Key_F4);
    // Shows that the prepared choice was used, so the lookup really opened.
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.satir, 2);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("BK")).toString(), QStringLiteral("B02"));
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Banka")).toString(), QStringLiteral("GARANTİ"));
    // the branch: the bank's own only
    ASSERT_TRUE(keys.tabTo(QStringLiteral("SK")));
    // The bank was taken first because it narrows the branches: with B02 chosen only S9 remains.
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.satir, 1);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("SK")).toString(), QStringLiteral("S9"));
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Sube")).toString(), QStringLiteral("KADIKÖY"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Vade")));
    keys.enter(TDm::GetSqlDate().addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Tutar")));
    keys.enter(QStringLiteral("500"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    keys.enter(QStringLiteral("TR11"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("CariPB")));
    EXPECT_EQ(keys.pick(0), QStringLiteral("TL"));
    // Return confirms the picked currency; the table is checked only after that.
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("CariPB")).toString(), QStringLiteral("TL"));

    // Sent to whatever has the focus, which shows that F5 saves without going back to the header.
    QTest::keyClick(odak(), Qt::Key_F5);
    // The save has to pass without a message; any shown is printed as the reason.
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(satirlar("select geldigikartno, gittigikartno, flg_devir, drm from om_hr_bascek where bordrono = 78"),
              QStringList{"M0007 101.01.00002 1 1"});
    // Ties the keys to the stored row: the codes taken in the two lookups, the picked currency and
    // the typed amount, cast to an integer to compare without decimals.
    EXPECT_EQ(satirlar("select belgeno, cekno, bk, sk, cari_pb, cast(tutar as integer) from om_hr_detcekgiris where "
                       "bordrono = 78"),
              QStringList{"M121 C1 B02 S9 TL 500"});
}
