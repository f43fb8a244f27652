/*
 * Drives the special-code page of the attribute form, and the dialog that edits one code's values,
 * through their widgets and compares the outcome with the database. A test seeds rows by SQL,
 * shows the form, moves to the page at index 3 and picks a kind; picking the kind loads its stored
 * count and headings, and the save button writes them back. Messages are read from the fixture's
 * script, and a callback catches the dialog that a code's button opens.
 */
#include "core/Dm.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/NitelikTanimlamaYeni.h"
#include "products/OzelKodAyrinti.h"
#include "products/tests/NitelikFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class OzelKodTest : public NitelikTest {
protected:
    void SetUp() override
    {
        NitelikTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves just that function, so this check keeps
        // the inserts from running on a half-built fixture.
        if (HasFatalFailure())
            return;
        cins(QStringLiteral("ETEK"));
        cins(QStringLiteral("GOMLEK"));
    }
    QList<bool> gorunen(const TFrmNitelikTanimlamaYeni& f)
    {
        QList<bool> l;
        // isHidden() reports the field's own flag; isVisible() would also be false when a parent
        // is not shown.
        for (QLineEdit* e : f.EdtKod)
            l << !e->isHidden();
        return l;
    }
};

} // namespace

TEST_F(OzelKodTest, LoweringTheCountKeepsTheStaleHeadings)
{
    exec(QStringLiteral("insert into ozel_kod (cinskod, oksayisi, ok1, ok2, ok3) values ('GOMLEK', 3, 'KUMAS', 'YAKA', 'KOL')"));
    TFrmNitelikTanimlamaYeni f;
    f.show();
    f.Nitelikpage->setCurrentIndex(3);
    ASSERT_EQ(f.CbCins->currentText(), QStringLiteral("ETEK"));
    EXPECT_EQ(f.cxComboBox5->currentIndex(), 0) << "a kind without a row uses no special code";
    EXPECT_EQ(gorunen(f), (QList<bool>{false, false, false, false, false}));

    f.CbCins->setCurrentText(QStringLiteral("GOMLEK"));
    EXPECT_EQ(f.cxComboBox5->currentIndex(), 3);
    EXPECT_EQ(gorunen(f), (QList<bool>{true, true, true, false, false}));
    EXPECT_EQ(f.EdtKod[1]->text(), QStringLiteral("YAKA"));

    // a heading typed and not saved is replaced by the stored one when the count changes
    f.EdtKod[0]->setText(QStringLiteral("KUMAS TURU"));
    // Going from 3 to 1 hides the second and third fields and reloads the first from the row,
    // which drops the typed KUMAS TURU.
    f.cxComboBox5->setCurrentIndex(1);
    EXPECT_EQ(gorunen(f), (QList<bool>{true, false, false, false, false}));
    EXPECT_EQ(f.EdtKod[0]->text(), QStringLiteral("KUMAS"));
    f.OkButtonEkle->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt İşlemi Başarıyla Tamamlandı"));
    EXPECT_EQ(say(QStringLiteral("select oksayisi from ozel_kod where cinskod = 'GOMLEK'")), 1);
    // The save lowers oksayisi to 1 but leaves YAKA and KOL in ok2 and ok3, in the same single
    // row.
    EXPECT_EQ(deger(QStringLiteral("select ok2 || '/' || ok3 from ozel_kod where cinskod = 'GOMLEK'")).toString(),
              QStringLiteral("YAKA/KOL"));
    EXPECT_EQ(say(QStringLiteral("select count(*) from ozel_kod")), 1);
}

TEST_F(OzelKodTest, WithoutAnyKindThePageAsksForOne)
{
    exec(QStringLiteral("delete from sss_kr_cins"));
    TFrmNitelikTanimlamaYeni f;
    f.show();
    f.Nitelikpage->setCurrentIndex(3);
    EXPECT_EQ(script.lastShown(), u8("Cins Seçiniz!"));
    f.OkButtonEkle->click();
    EXPECT_EQ(say(QStringLiteral("select count(*) from ozel_kod")), 0);
}

TEST_F(OzelKodTest, TheValueDialogOfACodeIsOpenedForTheChosenKind)
{
    TFrmNitelikTanimlamaYeni f;
    f.show();
    f.Nitelikpage->setCurrentIndex(3);
    f.CbCins->setCurrentText(QStringLiteral("GOMLEK"));
    int okno = 0;
    QString kod;
    // A failed ASSERT in here leaves the lambda alone; okno then stays 0 and the check after the
    // click fails too.
    acilinca = [&](QDialog* d) {
        auto* a = qobject_cast<TFrmOzelKodAyrinti*>(d);
        ASSERT_NE(a, nullptr);
        okno = a->okno;
        kod = a->cinskod;
    };
    f.EdtKodButtonClick(4);
    EXPECT_EQ(okno, 4);
    EXPECT_EQ(kod, QStringLiteral("GOMLEK"));
}

TEST_F(OzelKodTest, TheValueDialogReplacesTheValuesOfOneCode)
{
    exec(QStringLiteral("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('GOMLEK', 2, 'ESKI')"));
    exec(QStringLiteral("insert into sss_pr_ozelkod (cinskod, okno, deger) values ('GOMLEK', 1, 'PAMUK')"));
    TFrmOzelKodAyrinti a;
    a.cinskod = QStringLiteral("GOMLEK");
    a.okno = 2;
    a.show();
    ASSERT_EQ(a.mt->rowCount(), 1);
    a.mt->setValue(0, QStringLiteral("Deger"), QStringLiteral("HAKIM"));
    // The rows end up as HAKIM, blank, KRUVAZE, HAKIM. The repeated value stops the save with the
    // dialog open; once row 3 is gone the blank is skipped and two values replace ESKI.
    a.mt->appendRow(QVariantList{QString()});
    a.mt->appendRow(QVariantList{QStringLiteral("KRUVAZE")});
    a.mt->appendRow(QVariantList{QStringLiteral("HAKIM")});
    a.cxButton1->click();
    EXPECT_EQ(script.lastShown(), u8("\"HAKIM\" değeri listede birden fazla!"));
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(deger(QStringLiteral("select deger from sss_pr_ozelkod where okno = 2")).toString(), QStringLiteral("ESKI"));

    a.mt->removeRow(3);
    a.cxButton1->click();
    EXPECT_EQ(script.lastShown(), u8("Kayıt İşlemi Tamamlandı"));
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_ozelkod where cinskod = 'GOMLEK' and okno = 2")), 2);
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_ozelkod where okno = 1")), 1) << "other codes stay";

    TFrmOzelKodAyrinti bos;
    bos.cinskod = QStringLiteral("GOMLEK");
    bos.okno = 2;
    bos.show();
    // Saving an emptied list removes the code's values: the two rows go and none come back.
    bos.mt->clear();
    bos.cxButton1->click();
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_ozelkod where okno = 2")), 0);
}
