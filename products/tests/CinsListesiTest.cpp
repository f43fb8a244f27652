/*
 * Tests two grid forms that load a whole table, let rows be changed and write the whole grid back
 * on BtnTamam: the sizes and the measurement points of the kinds. Each test edits the form's
 * memory table directly and then reads the database, so a save is judged by the stored rows. A
 * refused save must leave both the table and the open form as they were.
 */
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "products/CinsListesiTanim.h"
#include "products/tests/NitelikFixture.h"

using namespace talvo;
using namespace talvo::testing;

namespace {

class CinsListesiTest : public NitelikTest {
protected:
};

TEST_F(CinsListesiTest, SizesAreSavedWholeAndShownByNoAndARowWithoutNoChangesNothing)
{
    DialogScript script;
    {
        TFBedenOlculeri f;
        f.show();
        // Entered out of order, with numbers repeated across the kinds, so the order seen later
        // cannot come from the order of entry.
        for (auto [no, cins, ad] : {std::tuple{3, "K", "L"}, std::tuple{1, "K", "S"}, std::tuple{2, "K", "M"},
                                    std::tuple{1, "T", "38"}, std::tuple{2, "T", "40"}})
            f.mt->appendRow(QVariantList{no, QString::fromLatin1(cins), QString::fromLatin1(ad)});
        f.BtnTamam->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // The three columns are joined so that one string checks a whole row: 1, K and S give 1KS.
    EXPECT_EQ(sutun(QStringLiteral("select sirano || cinskod || unvan from sss_pr_bedenolculeri order by cinskod, sirano")),
              (QStringList{QStringLiteral("1KS"), QStringLiteral("2KM"), QStringLiteral("3KL"), QStringLiteral("1T38"),
                           QStringLiteral("2T40")}));
    {
        TFBedenOlculeri f;
        f.show();
        ASSERT_EQ(f.mt->rowCount(), 5);
        // The numbers run across both kinds: 1 and 1, then 2 and 2, then 3. Sorting by kind first
        // would give 1, 2, 3, 1, 2.
        QList<int> sira;
        for (int r = 0; r < 5; ++r)
            sira << f.mt->value(r, QStringLiteral("SiraNo")).toInt();
        EXPECT_EQ(sira, (QList<int>{1, 1, 2, 2, 3})) << "shown by No";
        // a row without a No: refused with its row named, the table unchanged
        f.mt->appendRow(QVariantList{QVariant(), QStringLiteral("K"), QStringLiteral("XL")});
        // Five rows were loaded, so the appended one is the sixth, and that is the number the
        // message has to name.
        f.BtnTamam->click();
        EXPECT_TRUE(script.lastShown().contains(QStringLiteral("6. satır"))) << script.lastShown().toStdString();
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_bedenolculeri")), 5);
        // Takes the faulty row away too, so the same form can save again after the refusal.
        f.mt->clear();
        f.BtnTamam->click();
    }
    EXPECT_EQ(say(QStringLiteral("select count(*) from sss_pr_bedenolculeri")), 0) << "an empty grid empties the table";
}

TEST_F(CinsListesiTest, MeasurementPointsHaveNoNumberAndTheKindColumnOffersTheKinds)
{
    exec(QStringLiteral("insert into sss_kr_cins (cinskod, unvan) values ('GOMLEK', 'Gömlek')"));
    // ESKI is not among the kinds stored above, so the pick list has no such entry; the save still
    // has to keep the row.
    exec(QStringLiteral("insert into sss_pr_olcubirimleri (cinskod, unvan) values ('ESKI', 'Omuz')"));
    TFOlcuBirimleri f;
    f.show();
    EXPECT_EQ(f.dbgTV->columnByName(QStringLiteral("dbgTVSiraNo")), nullptr);
    EXPECT_TRUE(f.dbgTV->columnByName(QStringLiteral("dbgTVCinsKod"))->pickList().contains(QStringLiteral("GOMLEK")));
    ASSERT_EQ(f.mt->rowCount(), 1);
    // Two values are enough for a row here, kind and name, as this grid has no number column.
    f.mt->appendRow(QVariantList{QStringLiteral("GOMLEK"), QStringLiteral("Yaka")});
    f.BtnTamam->click();
    EXPECT_EQ(sutun(QStringLiteral("select cinskod || ':' || unvan from sss_pr_olcubirimleri order by unvan")),
              (QStringList{QStringLiteral("ESKI:Omuz"), QStringLiteral("GOMLEK:Yaka")}))
        << "a stored unknown kind is written back unchanged";
}

} // namespace
