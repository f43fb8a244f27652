// A goods receipt entered from the keyboard only: account and warehouse typed, a line taken
// with F4 from its stock-code cell in the real lookup dialog, its currency from the pick list,
// saved with F5. (The stock documents have no yes/no column.)
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"
#include "stock/movements/MalGiris.h"
#include "stock/movements/tests/StokTestOrtami.h"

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

// Asked again for every key, because Tab and the dialogs move the focus. Qt reports a focus widget
// only while one of the application's windows is active.
QWidget* odak()
{
    return QApplication::focusWidget();
}


// Adds nothing of its own; the account, warehouse and stock card typed below have to come from
// StokOrtami.
class StokBelgesiKlavyeTest : public stoktest::StokOrtami {};

} // namespace

TEST_F(StokBelgesiKlavyeTest, AReceiptLineTakenWithF4AndAPickedCurrencyIsSavedWithKeysOnly)
{
    KlavyeArama ara;
    DialogScript ds;
    TFrmMalGiris f;
    f.show();
    f.activateWindow();
    // Without an active window odak() would have no widget to return and the keys would not reach
    // the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.dbgTV->view()->setFocus();
    QTest::keyClick(odak(), Qt::Key_F2);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    ASSERT_TRUE(tabUntil(f.EdtCariNo));
    typeText(odak(), QStringLiteral("S0001"));
    QTest::keyClick(odak(), Qt::Key_Tab);
    EXPECT_EQ(f.EdtcariUnvan->text(), QStringLiteral("Ege Örme"));
    ASSERT_TRUE(tabUntil(f.EdtDepoNo));
    typeText(odak(), QStringLiteral("D1"));
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    // Starts a line only if the grid has none yet, so the test holds whether or not the form opens
    // one by itself.
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("StokKod")));
    keys.type(QStringLiteral("Y"));
    // The choice is queued before F4, because the lookup is already over when press returns.
    // bekleyen at 0 then proves that the queued choice was used up.
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.filtre, QStringLiteral("Y"));
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("StokKod")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Unvan")).toString(), QStringLiteral("Kazak Ekru M"));

    ASSERT_TRUE(keys.tabTo(QStringLiteral("ParaBirimi")));
    keys.press(Qt::Key_Down, Qt::AltModifier);
    // The cast gives null if no line editor is open in the cell, so it is checked before the list
    // is looked up through it.
    auto* pb = qobject_cast<QLineEdit*>(f.dbgTV->activeEditor());
    ASSERT_NE(pb, nullptr);
    QAbstractItemView* liste = pb->findChild<QCompleter*>(QStringLiteral("pickListPopup"))->popup();
    ASSERT_TRUE(liste->isVisible());
    // The list is a widget of its own, so these keys go to it and not to the grid. The first
    // Return picks the entry, the second goes through the grid and closes the cell.
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("USD"));

    QTest::keyClick(odak(), Qt::Key_F5);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.Edthareketno->text().toLongLong();
    EXPECT_EQ(scalar("select carino || '|' || depokod from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("S0001|D1"));
    // Barcode and quantity were never typed, so they show what the lookup and the new line filled
    // in. A null in any column would make the whole joined text null.
    EXPECT_EQ(scalar("select stokkod || '|' || barkodno || '|' || parabirimi || '|' || cast(miktar as integer) from "
                     "sss_hr_detmalgiris where hareketno=:n",
                     {{"n", no}})
                  .toString(),
              QStringLiteral("Y|8690000000028|USD|1"));
}
