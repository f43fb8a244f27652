// A priced purchase receipt entered from the keyboard only: account and warehouse typed, "Kdv
// Ekle" ticked with Space, a line taken with F4 from its stock-code cell in the real lookup
// dialog, its currency from the pick list, its price typed, saved with F5.
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/testing/GridKeys.h"
#include "purchasing/SatinAlma.h"
#include "shell/tests/KlavyeArama.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace talvo;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::tabUntil;
using talvo::testing::typeText;

namespace {

// Keys go to whatever has the focus, as they would for a user, so a wrong tab order makes the test
// fail. The result is null when no widget of the application has the focus.
QWidget* odak()
{
    return QApplication::focusWidget();
}


class SatinAlmaKlavyeTest : public stoktest::StokOrtami {
protected:
    void SetUp() override
    {
        StokOrtami::SetUp();
        QFile::remove(formsIniPath());
        sayac("MalGirisHareketNo", 100);
        // Matching on date and currency overwrites a rate already stored for today instead of
        // adding a second row.
        for (const auto& [pb, k] : {std::pair{"USD", 32.0}, std::pair{"EUR", 35.0}, std::pair{"GBP", 40.0}})
            exec("update or insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (current_date, :p, :k, :k) "
                 "matching (tarih, parabirimi)",
                 {{"p", pb}, {"k", k}});
    }
};

} // namespace

// Each step leaves the focus where the next one needs it, so the order of the calls is part of
// what is tested.
TEST_F(SatinAlmaKlavyeTest, AReceiptWithVatAddedAndALineTakenWithF4IsSavedWithKeysOnly)
{
    KlavyeArama ara;
    DialogScript ds;
    TFrmSatinAlma f;
    f.show();
    f.activateWindow();
    // Keyboard focus needs an active window, so the test waits for it before sending the first
    // key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.dbgTV->view()->setFocus();
    QTest::keyClick(odak(), Qt::Key_F2);
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Ekle);
    ASSERT_TRUE(tabUntil(f.EdtCariNo));
    typeText(odak(), QStringLiteral("S0001"));
    // Tab leaves the field, and the name that then appears shows that the account was looked up.
    QTest::keyClick(odak(), Qt::Key_Tab);
    EXPECT_EQ(f.EdtcariUnvan->text(), QStringLiteral("Ege Örme"));
    ASSERT_TRUE(tabUntil(f.EdtDepoNo));
    typeText(odak(), QStringLiteral("D1"));
    ASSERT_TRUE(tabUntil(f.chkEkKdv));
    QTest::keyClick(odak(), Qt::Key_Space);
    EXPECT_TRUE(f.chkEkKdv->isChecked());
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    // The new document may already have a line under the cursor; Insert is pressed only when there
    // is none.
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("StokKod")));
    keys.type(QStringLiteral("X"));
    // The choice is queued before F4, because the lookup dialog is modal and the key press returns
    // only after it has closed.
    ara.sec();
    keys.press(Qt::Key_F4);
    // Nothing pending means that the lookup opened and used up the queued choice; the filter shows
    // that the typed X reached it.
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.filtre, QStringLiteral("X"));
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("StokKod")).toString(), QStringLiteral("X"));

    ASSERT_TRUE(keys.tabTo(QStringLiteral("ParaBirimi")));
    EXPECT_EQ(keys.pick(1), QStringLiteral("USD"));
    // Return commits the picked entry, so the table is read only after it.
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("ParaBirimi")).toString(), QStringLiteral("USD"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("BCode")));
    keys.enter(QStringLiteral("10"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("KdvOran")));
    keys.enter(QStringLiteral("20"));

    QTest::keyClick(odak(), Qt::Key_F5);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    ASSERT_EQ(f.TFBaseHareket::glbDurum, TFBaseHareket::Gozat);
    const qint64 no = f.Edthareketno->text().toLongLong();
    // The counter was set to 100, so this is the next number. The quantity of 1 checked next was
    // not typed by the test.
    EXPECT_EQ(no, 101);
    // (the stored line takes the document's currency)
    EXPECT_EQ(scalar("select stokkod || '|' || parabirimi || '|' || cast(miktar as integer) || '|' || "
                     "cast(kdvoran as integer) from sss_hr_detmalgiris where hareketno=:n",
                     {{"n", no}})
                  .toString(),
              QStringLiteral("X|TL|1|20"));
    // "Kdv Ekle": the VAT comes on top of the typed net price
    EXPECT_DOUBLE_EQ(scalar("select tutar from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toDouble(), 10);
    // 20 % of 10 is 2, so the total is 12 while the amount stays at the typed price.
    EXPECT_DOUBLE_EQ(scalar("select toptutar from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toDouble(), 12);
}
