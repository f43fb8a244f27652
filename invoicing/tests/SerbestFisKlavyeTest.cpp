// A journal voucher entered from the keyboard only: the cash account taken with F4 from its
// account cell in the real lookup dialog, the supplier typed, the line kind and currency from
// their pick lists, saved with F5. (The voucher has no yes/no column or box.)
#include "invoicing/tests/MahsupFixture.h"

#include "invoicing/SerbestFis.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/testing/EnvVar.h"
#include "platform/testing/GridKeys.h"
#include "shell/BaseForm.h"
#include "shell/tests/KlavyeArama.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace talvo;
using talvo::testing::EnvVar;
using talvo::testing::GridKeys;
using talvo::testing::KlavyeArama;
using talvo::testing::MahsupFixture;
using talvo::testing::tabUntil;

namespace {



// Runs on the company that MahsupFixture sets up, adding what the form needs before it can be
// opened and saved: currency rates for today, a state and the right to add.
class SerbestFisKlavyeTest : public MahsupFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the company folder and the database used by exec below
        // belong to it.
        MahsupFixture::SetUp();
        veri = std::make_unique<EnvVar>("TALVO_DATA_DIR", company.folder().toLocal8Bit().constData());
        // Only the first entry is spelled std::pair: the list takes its type from that one and the
        // other two braces convert to it. Each rate is bound once and fills both the buying and
        // the selling column.
        for (const auto& [pb, kur] : {std::pair{"USD", 32.0}, {"EUR", 35.0}, {"GBP", 40.0}})
            exec("insert into kurlar (tarih, parabirimi, aliskur, satiskur) values (:t, :p, :k, :k)",
                 {{QStringLiteral("t"), TDm::GetSqlDate()}, {QStringLiteral("p"), QString::fromLatin1(pb)},
                  {QStringLiteral("k"), kur}});
        // The test types no Drm, and a voucher with an empty one is refused, so the form is given
        // 3 through its ini section.
        IniFile(formsIniPath()).writeString(QStringLiteral("SerbestFis"), QStringLiteral("Drm"), QStringLiteral("3"));
        // F2 checks the right to add, as the button does
        exec("insert into yetkiler (kullaniciadi, formno, yetki, ekleme) values ('ayse', 172800, '1', '1')");
    }
    void TearDown() override
    {
        // The variable holds the path of the company folder, so it goes before the base fixture
        // does.
        veri.reset();
        MahsupFixture::TearDown();
    }
    std::unique_ptr<EnvVar> veri;
};

} // namespace

TEST_F(SerbestFisKlavyeTest, ALineTakenWithF4AndPickedKindAndCurrencyAreSavedWithKeysOnly)
{
    KlavyeArama ara;
    // Given no answers: the check after F5 expects that no message was shown on the way.
    DialogScript ds;
    TFrmSerbestFis f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.dbgTV->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_EQ(f.glbDurum, TFBaseHareket::Ekle);
    ASSERT_TRUE(tabUntil(f.dbgTV->view()));
    GridKeys keys(f.dbgTV);
    if (f.dbgTV->currentRow() < 0)
        keys.press(Qt::Key_Insert);

    // the cash account from the lookup, on the credit side
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    keys.type(QStringLiteral("100.01"));
    // Called before F4, because the lookup opens and closes within that key press: the lines after
    // it already read the result.
    ara.sec();
    keys.press(Qt::Key_F4);
    EXPECT_EQ(ara.bekleyen, 0);
    EXPECT_EQ(ara.filtre, QStringLiteral("100.01"));
    EXPECT_EQ(ara.satir, 1);
    const int r1 = f.dbgTV->currentRow();
    ASSERT_GE(r1, 0);
    EXPECT_EQ(f.mt->value(r1, QStringLiteral("HesapNo")).toString(), QStringLiteral("100.01.001"));
    EXPECT_EQ(f.mt->value(r1, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("MERKEZ KASA"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Alacak")));
    keys.enter(QStringLiteral("70"));

    // the supplier typed, on the debit side, its kind and currency from the lists
    ASSERT_TRUE(keys.tabTo(QStringLiteral("HesapNo")));
    // Taken from the grid rather than assumed, so the checks follow the row the keys really
    // reached.
    const int r2 = f.dbgTV->currentRow();
    ASSERT_NE(r2, r1) << "Enter at the row's end started the next line";
    keys.enter(QStringLiteral("S00007"));
    EXPECT_EQ(f.mt->value(r2, QStringLiteral("HesapUnvan")).toString(), QStringLiteral("KUMAŞÇI LTD"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Borc")));
    keys.enter(QStringLiteral("70"));
    ASSERT_TRUE(keys.tabTo(QStringLiteral("Karsiliksiz")));
    // The list shows the text, but the row stores its index: picking entry 2 shows "Teminat" here
    // and is read back as 2 from om_hr_detmahsup at the end.
    EXPECT_EQ(keys.pick(2), QStringLiteral("Teminat"));
    keys.press(Qt::Key_Return);
    ASSERT_TRUE(keys.tabTo(QStringLiteral("CariPB")));
    EXPECT_EQ(keys.pick(0), QStringLiteral("TL"));
    keys.press(Qt::Key_Return);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(ds.shown().isEmpty()) << ds.shown().join(u'|').toStdString();
    EXPECT_EQ(f.glbDurum, TFBaseHareket::Gozat);
    EXPECT_EQ(deger("select count(*) from om_hr_detmahsup where hareketno=41").toInt(), 2);
    // The cast drops the decimals, so 70 compares as the plain text "70".
    EXPECT_EQ(deger("select hesapno || '|' || cast(alacaktutar as integer) from om_hr_detmahsup where hareketno=41 "
                    "and sirano=1")
                  .toString(),
              QStringLiteral("100.01.001|70"));
    EXPECT_EQ(deger("select hesapno || '|' || cast(borctutar as integer) || '|' || karsiliksiz || '|' || cari_pb from "
                    "om_hr_detmahsup where hareketno=41 and sirano=2")
                  .toString(),
              QStringLiteral("S00007|70|2|TL"));
}
