// The negative-stock warning warehouses: the drop-down and the list trade entries, the list
// is saved as a whole, a failed save leaves the table as it was.
#include "stock/EksiStokUyariDepolari.h"
#include "stock/tests/StockFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {

// The helpers read the two widgets and the table as string lists, so one comparison checks both
// content and order.
class UyariDepolariTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        depo("D1");
        depo("D2", 0);   // inactive warehouses are offered too
        depo("D3");
    }
    static QStringList secenekler(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static QStringList liste(QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // Reads the table itself, not the form. Sorting by code makes the result independent of the
    // order in which the save wrote the rows.
    QStringList kayitlar()
    {
        QStringList out;
        SqlQuery q = dm->DbBaglanti.query(QStringLiteral("select depokod from sss_pr_uyaridepolari order by depokod"));
        q.exec();
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

} // namespace

// Follows one warehouse out of the drop-down and back again, then saves the list and compares the
// table.
TEST_F(UyariDepolariTest, AnAddedWarehouseLeavesTheDropDownAndARemovedOneReturnsAtItsEnd)
{
    // ESKI has no warehouse row. It is written before the form exists so that the form finds it on
    // loading.
    exec(QStringLiteral("insert into sss_pr_uyaridepolari (depokod) values ('ESKI')"));
    DialogScript script;
    TFEksiStokUyariDepolari f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("UYARI DEPOLARI"));
    EXPECT_EQ(secenekler(f.cbDepolar), (QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3")}));
    EXPECT_EQ(liste(f.lbUyariDepolari), QStringList{QStringLiteral("ESKI")}) << "a code no longer a warehouse stays";
    // Index 1 is D2, the inactive warehouse.
    f.cbDepolar->setCurrentIndex(1);
    f.BtnEkle->click();
    EXPECT_EQ(secenekler(f.cbDepolar), (QStringList{QStringLiteral("D1"), QStringLiteral("D3")}));
    EXPECT_EQ(f.cbDepolar->currentIndex(), 0);
    EXPECT_EQ(liste(f.lbUyariDepolari), (QStringList{QStringLiteral("ESKI"), QStringLiteral("D2")}));
    f.lbUyariDepolari->setCurrentRow(1);
    f.BtnCikar->click();
    // D2 comes back behind D3, so the drop-down is not sorted again after a removal.
    EXPECT_EQ(secenekler(f.cbDepolar), (QStringList{QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("D2")}));
    EXPECT_EQ(liste(f.lbUyariDepolari), QStringList{QStringLiteral("ESKI")});

    // nothing selected: add and remove change nothing
    f.lbUyariDepolari->clearSelection();
    // In Qt, clearing the selection leaves the current item in place, so that has to be unset as
    // well.
    f.lbUyariDepolari->setCurrentItem(nullptr);
    f.BtnCikar->click();
    f.cbDepolar->setCurrentIndex(-1);
    f.BtnEkle->click();
    EXPECT_EQ(secenekler(f.cbDepolar).size(), 3);
    EXPECT_EQ(liste(f.lbUyariDepolari), QStringList{QStringLiteral("ESKI")});

    f.cbDepolar->setCurrentIndex(0);
    f.BtnEkle->click();
    f.BtnYazdir->click();
    // A successful save shows no message and keeps the form open.
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_TRUE(f.isVisible());
    // ESKI is saved again along with D1, although it is not a warehouse.
    EXPECT_EQ(kayitlar(), (QStringList{QStringLiteral("D1"), QStringLiteral("ESKI")}));
}

TEST_F(UyariDepolariTest, SavingAnEmptyListEmptiesTheTable)
{
    exec(QStringLiteral("insert into sss_pr_uyaridepolari (depokod) values ('D1')"));
    exec(QStringLiteral("insert into sss_pr_uyaridepolari (depokod) values ('D3')"));
    DialogScript script;
    TFEksiStokUyariDepolari f;
    f.show();
    // D1 and D3 are already in the list, which leaves D2 as the only one on offer.
    EXPECT_EQ(secenekler(f.cbDepolar), QStringList{QStringLiteral("D2")});
    // Each pass must shorten the list; a remove button that did nothing would keep this loop
    // running forever.
    while (f.lbUyariDepolari->count() > 0) {
        f.lbUyariDepolari->setCurrentRow(0);
        f.BtnCikar->click();
    }
    f.BtnYazdir->click();
    EXPECT_TRUE(kayitlar().isEmpty());
}

TEST_F(UyariDepolariTest, AFailedSaveSaysSoAndLeavesTheTableUnchanged)
{
    exec(QStringLiteral("insert into sss_pr_uyaridepolari (depokod) values ('D1')"));
    // Has to follow the seeding above, because from here on an insert into this table fails.
    bozuk(QStringLiteral("sss_pr_uyaridepolari"), "INSERT");
    DialogScript script;
    TFEksiStokUyariDepolari f;
    f.show();
    // D1 is already listed, so index 0 is D2.
    f.cbDepolar->setCurrentIndex(0);
    f.BtnEkle->click();
    f.BtnYazdir->click();
    EXPECT_TRUE(script.lastShown().startsWith(u8("İşlem başarısız.\nEDatabaseError ... "))) << qPrintable(script.lastShown());
    // The old row is still there, so the failed save left no half-finished replacement behind.
    EXPECT_EQ(kayitlar(), QStringList{QStringLiteral("D1")});
    // The form keeps the unsaved D2 next to D1, so the user's change is not lost with the error.
    EXPECT_EQ(liste(f.lbUyariDepolari).size(), 2);
}
