// A general invoice entered from the keyboard only: the account typed, "Ön Muhasebe Hesaplarını
// Etkilemesin" ticked with Space, a line's account taken with F4 from its cell in the real
// lookup dialog, its unit from the pick list, quantity and price typed, saved with F5.
#include "invoicing/tests/SSSFaturaFixture.h"

#include "invoicing/SerbestFatura.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/testing/GridKeys.h"
#include "shell/tests/KlavyeArama.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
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


// Enters and saves one sales invoice by key presses alone, then reads the header and line back
// from the database. The fixture prepares what the path needs: an account for the lookup to find,
// today's rates, the counters and the user's rights for form 161200. Focus is the thread that
// holds the test together, since each key goes to whichever widget has it, and a step that leaves
// it elsewhere misdirects the keys that follow.
class SerbestFaturaKlavyeTest : public talvo::testing::SSSFaturaFixture {
protected:
    void SetUp() override
    {
        SSSFaturaFixture::SetUp();
        dm->MusteriRoot = 1;
        dm->DefaultKdvOran = 20;
        // The account lookup of a sales invoice is limited by this setting, and 600.01 inserted
        // below lies within it.
        dm->Satis = QStringLiteral("600");   // the sales lines' accounts
        exec(QStringLiteral("update or insert into om_kr_hesapplani (hesapno, unvan, flgalt, aktif) values ('600.01', "
                            "'SATIŞ', 1, 1) matching (hesapno)"));
        // The last number used, which is why the saved invoice is expected as 301.
        sayacYaz("FaturaSistemNo", 300);
        sayacYaz("CariHareket", 200);
        sayacYaz("SatisFaturasi", 41);
        for (const auto& [pb, k] : {std::pair{"USD", 40.0}, {"EUR", 45.0}, {"GBP", 50.0}})
            kur(TDm::GetSqlDate(), pb, k);
        exec(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki, ekleme, silme, duzeltme) values "
                            "('ayse', 161200, '1', '1', '1', '1')"));
        dm->FillYetki();
    }
};

} // namespace

TEST_F(SerbestFaturaKlavyeTest, ALineWhoseAccountIsTakenWithF4IsSavedWithKeysOnly)
{
    KlavyeArama ara;
    DialogScript ds;
    TFrmSerbestFatura f;
    f.Fatura_Tip = QStringLiteral("Sevk");
    f.Tag = 161200;
    f.show();
    f.activateWindow();
    // Activation is asynchronous, so the test waits for it; before that, focusWidget() can be null
    // and the first key would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.dbgTV->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    // An assert, since the remaining keys make sense only in add mode.
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    ASSERT_TRUE(tabUntil(f.EdtCariNo, true) || tabUntil(f.EdtCariNo));
    typeText(QApplication::focusWidget(), QStringLiteral("M001"));
    // Leaving the field is what looks up the account name, so the name is checked only after Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.EdtCariUnvan->text(), QStringLiteral("MODA BUTİK"));
    ASSERT_TRUE(tabUntil(f.chb_drm3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(f.chb_drm3->isChecked());
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));

    GridKeys keys(f.dbgTV);
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    keys.type(QStringLiteral("600"));
    // The pick must be arranged before F4 opens the lookup.
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.bekleyen, 0);
    // The text typed in the cell arrives as the lookup's filter, so the search starts from what
    // the user wrote.
    EXPECT_EQ(ara.filtre, QStringLiteral("600"));
    // Read after the lookup, so the checks below follow the line that is current by then.
    const int row = f.dbgTV->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("HesapNo")).toString(), QStringLiteral("600.01"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Miktar")));
    keys.enter(QStringLiteral("4"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Birim")));
    EXPECT_EQ(keys.pick(3), QStringLiteral("Koli")) << "an empty cell's list starts at its first item";
    // Return takes the picked unit into the line; only then is the table's value compared.
    keys.press(Qt::Key_Return);
    EXPECT_EQ(f.mt->value(row, QStringLiteral("Birim")).toString(), QStringLiteral("Koli"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("BirimFiyat")));
    keys.enter(QStringLiteral("12,5"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    // An empty list means that the save raised no check message, no error and no question.
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(f.EdtSistemNo->text(), QStringLiteral("301"));
    const QVariantMap s{{QStringLiteral("s"), 301}};
    EXPECT_EQ(deger(QStringLiteral("select carino || '|' || flgonmhsetkilemesin from om_hr_basfatura where sistemno = :s"), s)
                  .toString(),
              QStringLiteral("M001|1"));
    // Reads the stored line, not the form: 4 x 12,5 = 50 is the net amount without VAT.
    EXPECT_EQ(deger(QStringLiteral("select hesapno || '|' || birim || '|' || cast(miktar as integer) || '|' || "
                                   "cast(tutar as integer) from om_hr_detfatura where sistemno = :s"),
                    s)
                  .toString(),
              QStringLiteral("600.01|Koli|4|50"));
}
