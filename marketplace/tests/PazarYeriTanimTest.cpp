// The marketplace list and a model's marketplaces: the list stored as typed and as a whole,
// ticks by exact name, and a save that fails halfway leaving the model's earlier rows.
#include "marketplace/PazarYeriTanim.h"
#include "marketplace/PazarYerleri.h"
#include "marketplace/tests/PazarYeriOrtami.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Fixture with three marketplaces in the list and two of them, N11 and Trendyol, linked to model
// M7. The link in sss_kr_modelpy is the name itself, so renaming a list entry makes its tick
// disappear.
class PazarYeriTanimTest : public pazaryeritest::PazarYeriOrtami {
protected:
    void SetUp() override
    {
        PazarYeriOrtami::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here; otherwise the inserts would run against a fixture that is not ready.
        if (HasFatalFailure())
            return;
        for (const char* p : {"Trendyol", "N11", "Hepsiburada"})
            exec("insert into sss_kr_py (unvan) values (:u)", {{QStringLiteral("u"), QString::fromUtf8(p)}});
        for (const char* p : {"N11", "Trendyol"})
            exec("insert into sss_kr_modelpy (modelkod, pazaryeri) values ('M7', :p)", {{QStringLiteral("p"), QString::fromUtf8(p)}});
    }
    // Gives the ticked rows as "row:name" in table order, so one comparison checks the tick, the
    // name and the sort position: N11 ticked in the second row reads "1:N11".
    static QStringList isaretli(const MemTable& mt)
    {
        QStringList l;
        for (int r = 0; r < mt.rowCount(); ++r)
            if (mt.value(r, QStringLiteral("Onay")).toBool())
                l << QStringLiteral("%1:%2").arg(r).arg(mt.value(r, QStringLiteral("PazarYeri")).toString());
        return l;
    }
    // Opens a fresh form for the model, so the result comes from the stored rows and not from a
    // table already in memory. ModelKod is set before show(), after which the rows are read.
    QStringList modelde(const char* model)
    {
        TFPazarYerleri f;
        f.ModelKod = QString::fromUtf8(model);
        f.show();
        return isaretli(f.mt);
    }
};

} // namespace

TEST_F(PazarYeriTanimTest, TheListIsStoredAsTypedAndARenamedOneIsNoLongerTicked)
{
    EXPECT_EQ(modelde("M7"), (QStringList{QStringLiteral("1:N11"), QStringLiteral("2:Trendyol")}));

    TFPazarYeriTanim f;
    f.show();
    ASSERT_EQ(f.mt.rowCount(), 3);
    EXPECT_EQ(f.mt.value(0, 0).toString(), QStringLiteral("Hepsiburada")) << "by name";
    // Row 1 is N11 in the order by name, so this renames a marketplace M7 is linked to.
    f.mt.setValue(1, 0, QStringLiteral("n11 Market"));
    f.mt.appendRow({QStringLiteral("Trendyol")});   // a repeat is kept
    f.mt.appendRow({QString()});
    DialogScript script;
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    EXPECT_EQ(f.result(), QDialog::Accepted) << "closed after the save";
    // Three loaded rows and two appended ones make five. Capitals sort before small letters here,
    // so "n11 Market" comes last; a null and an empty QString compare equal, so the first entry
    // stands for the row without a name.
    EXPECT_EQ(tablo("select unvan from sss_kr_py order by unvan"),
              (QStringList{QString(), QStringLiteral("Hepsiburada"), QStringLiteral("Trendyol"), QStringLiteral("Trendyol"),
                           QStringLiteral("n11 Market")}));
    EXPECT_EQ(tablo("select pazaryeri from sss_kr_modelpy order by pazaryeri"),
              (QStringList{QStringLiteral("N11"), QStringLiteral("Trendyol")}))
        << "the link is by name: the model's rows stay";
    // the old name has no row any more; of two rows named alike only the first is ticked
    EXPECT_EQ(modelde("M7"), QStringList{QStringLiteral("2:Trendyol")});

    TFPazarYeriTanim bos;
    bos.show();
    bos.mt.clear();
    bos.BtnKaydet->click();
    EXPECT_EQ(script.lastShown(), QStringLiteral("Liste boş, hiçbir pazar yeri kaydedilmedi."));
    EXPECT_EQ(tablo("select count(*) from sss_kr_py"), QStringList{QStringLiteral("5")});
    EXPECT_TRUE(bos.isVisible()) << "stays open";
}

TEST_F(PazarYeriTanimTest, AFailedSaveOfTheTicksLeavesTheModelsEarlierRows)
{
    exec("create exception e_zorla 'ikinci satır reddedildi'");
    // The trigger lets an insert through while the model has no row and refuses the next one. A
    // save that first deletes M7's rows therefore stores Hepsiburada and breaks at Trendyol, after
    // part of its work is done.
    exec("create trigger t_zorla for sss_kr_modelpy before insert as begin "
         "if (exists (select 1 from sss_kr_modelpy where modelkod = new.modelkod)) then exception e_zorla; end");
    TFPazarYerleri f;
    f.ModelKod = QStringLiteral("M7");
    f.show();
    ASSERT_EQ(f.mt.rowCount(), 3);
    // Hepsiburada, N11, Trendyol: the first and the last ticked
    f.mt.setValue(0, QStringLiteral("Onay"), true);
    f.mt.setValue(1, QStringLiteral("Onay"), false);
    DialogScript script;
    f.BtnKaydet->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Kayıt Tamamlanamadı!\nEDatabaseError ... ")))
        << qPrintable(script.lastShown());
    // N11 present and Hepsiburada absent means that nothing of the half-done save stayed.
    EXPECT_EQ(tablo("select pazaryeri from sss_kr_modelpy where modelkod = 'M7' order by pazaryeri"),
              (QStringList{QStringLiteral("N11"), QStringLiteral("Trendyol")}));

    exec("drop trigger t_zorla");
    // The messages of the failed save are dropped, so the check after the next click sees that
    // click alone. The ticks are not set again: the same form must still hold them.
    script.clearShown();
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(tablo("select pazaryeri from sss_kr_modelpy where modelkod = 'M7' order by pazaryeri"),
              (QStringList{QStringLiteral("Hepsiburada"), QStringLiteral("Trendyol")}));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(PazarYeriTanimTest, TheTicksAreCheckBoxesThatSpaceToggles)
{
    TFPazarYerleri f;
    f.ModelKod = QStringLiteral("M7");
    f.show();
    ASSERT_EQ(f.mt.rowCount(), 3);
    GridColumn* onay = f.dbgTV->columnByName(QStringLiteral("dbgTVOnay"));
    ASSERT_TRUE(onay->isCheckBox());
    const QModelIndex hucre = f.dbgTV->view()->model()->index(0, onay->index());
    EXPECT_EQ(hucre.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(hucre.data(Qt::DisplayRole).toString(), QString()) << "a box, no \"Hayır\" beside it";

    // Hepsiburada ticked, N11 unticked, from the keyboard
    f.dbgTV->setCurrentCell(0, onay);
    QTest::keyClick(f.dbgTV->view(), Qt::Key_Space);
    f.dbgTV->setCurrentCell(1, onay);
    QTest::keyClick(f.dbgTV->view(), Qt::Key_Space);
    // Read from mt before the save: a key press has to reach the table behind the grid, not just
    // the drawn box.
    EXPECT_EQ(isaretli(f.mt), (QStringList{QStringLiteral("0:Hepsiburada"), QStringLiteral("2:Trendyol")}));
    DialogScript script;
    f.BtnKaydet->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.shown().join(QLatin1Char('|')));
    EXPECT_EQ(tablo("select pazaryeri from sss_kr_modelpy where modelkod = 'M7' order by pazaryeri"),
              (QStringList{QStringLiteral("Hepsiburada"), QStringLiteral("Trendyol")}));
}
