/*
 * Drives the performance settings grid against a company database and checks when an edited cell
 * reaches model_performans. The tests open the screen with ac, type into a VERI cell through the
 * grid's model and compare the stored number with the one on screen. An edit is stored when its
 * row is left or when BtnYazdir is clicked, and a newly opened TDm then reads it. Two further
 * tests cover the screen registry and the window position kept in the forms ini file.
 */
#include "administration/AdministrationScreens.h"
#include "administration/PerformansAyarlari.h"
#include "administration/tests/AdminFixture.h"
#include "platform/GridView.h"
#include "platform/MemTable.h"
#include "platform/IniFile.h"
#include "shell/LoginService.h"
#include "shell/Screens.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTreeView>

using namespace talvo;
using talvo::testing::AdminTest;

namespace {

class PerformansAyarlariTest : public AdminTest {
protected:
    // Heading and attribute must both match on the same row; the result is a table row, or -1 when
    // no row has the pair.
    int satir(const MemTable& mt, const char* baslik, const char* nitelik)
    {
        for (int r = 0; r < mt.rowCount(); ++r)
            if (mt.value(r, QStringLiteral("BASLIK")).toString() == QLatin1String(baslik) &&
                mt.value(r, QStringLiteral("NITELIK")).toString() == QLatin1String(nitelik))
                return r;
        return -1;
    }
    // Types into the VERI cell of a row as the grid's editor does.
    bool yaz(TFPerformansAyarlari& f, int row, const QString& text)
    {
        // The row has to be current first, because the model row for setData is read back from the
        // view's current index. False means the model refused the text.
        f.dbgTV->setCurrentRow(row);
        QAbstractItemModel* m = f.dbgTV->view()->model();
        const int col = f.dbgTV->columnByName(QStringLiteral("dbgTVVERI"))->index();
        return m->setData(m->index(f.dbgTV->view()->currentIndex().row(), col), text, Qt::EditRole);
    }
    // Asks the database and not the grid, so a pending edit still shows the old number here.
    int veriOf(const char* baslik, const char* nitelik)
    {
        return scalar(QStringLiteral("select veri from model_performans where baslik = :b and nitelik = :n"),
                      {{QStringLiteral("b"), QString::fromLatin1(baslik)}, {QStringLiteral("n"), QString::fromLatin1(nitelik)}})
            .toInt();
    }
};

} // namespace

TEST_F(PerformansAyarlariTest, ARowLeftIsStoredAtOnceAndReadAtTheNextOpening)
{
    TFPerformansAyarlari f;
    ASSERT_TRUE(ac(f));
    ASSERT_EQ(f.mt->rowCount(), 6);
    EXPECT_FALSE(f.dbgTV->columnByName(QStringLiteral("dbgTVSIRA"))->isVisible());
    EXPECT_FALSE(f.dbgTV->isInsertAllowed());
    EXPECT_FALSE(f.dbgTV->isDeleteAllowed());
    const int standart = satir(*f.mt, "STANDART", "KARLILIK LIMITI (ORAN)");
    ASSERT_GE(standart, 0);
    ASSERT_TRUE(yaz(f, standart, QStringLiteral("12")));
    EXPECT_EQ(veriOf("STANDART", "KARLILIK LIMITI (ORAN)"), 20) << "not before the row is left";
    // Going to row 0 is what leaves the edited row, so this step relies on STANDART not being the
    // first row.
    f.dbgTV->setCurrentRow(0);
    EXPECT_EQ(veriOf("STANDART", "KARLILIK LIMITI (ORAN)"), 12);
    f.BtnCikis->click();
    EXPECT_EQ(veriOf("STANDART", "KARLILIK LIMITI (ORAN)"), 12);
    // A second data module on the same company file has no memory of the screen, so 12 can only
    // come from the stored row.
    TDm d;
    d.DbYolu = company.path();
    d.Acilis();
    EXPECT_DOUBLE_EQ(d.StandartKarli, 12);
}

TEST_F(PerformansAyarlariTest, TamamWritesTheEditedRowAndTheFieldRefusesNonWholeNumbers)
{
    TFPerformansAyarlari f;
    ASSERT_TRUE(ac(f));
    const int row = satir(*f.mt, "BASARILI", "SATIS LIMITI (RPT)");
    {
        DialogScript script;
        // Each refusal shows one message and leaves 3 in the cell, hence two dialogs for two
        // texts.
        for (const char* bad : {"1,5", "abc"}) {
            EXPECT_FALSE(yaz(f, row, QString::fromLatin1(bad))) << bad;
            EXPECT_EQ(f.mt->value(row, QStringLiteral("VERI")).toInt(), 3) << bad;
        }
        EXPECT_EQ(script.shown().size(), 2);
    }
    ASSERT_TRUE(yaz(f, row, QStringLiteral("4")));
    // The edited row is still current, so the click itself has to write it before the window
    // closes.
    f.BtnYazdir->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(veriOf("BASARILI", "SATIS LIMITI (RPT)"), 4);
}

TEST_F(PerformansAyarlariTest, EveryAdministrationScreenIsRegistered)
{
    registerAdministrationScreens();
    for (const char* cls : {"TFSistemTercihleri", "TFSistemTercihleriStok", "TFReferansGuncelle", "TFPerformansAyarlari",
                            "TFGuncelleme"}) {
        std::unique_ptr<QWidget> w(Screens::create(QString::fromLatin1(cls)));
        EXPECT_NE(w, nullptr) << cls;
    }
}

TEST_F(PerformansAyarlariTest, TheWindowPlaceIsKeptInTheCounterScreensSectionOfFormsIni)
{
    const QString path = LoginService::formsIni();
    // Planted before the screen opens, so that reading the saved position meets a value that is
    // not a number.
    IniFile(path).writeString(QStringLiteral("ReferansGuncelle"), QStringLiteral("Top"), QStringLiteral("abc"));
    TFPerformansAyarlari f;
    ASSERT_TRUE(ac(f)) << "a bad entry is ignored";
    f.move(40, 30);
    f.BtnCikis->click();
    const IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("ReferansGuncelle"), QStringLiteral("Left")), QStringLiteral("40"));
    EXPECT_EQ(ini.readString(QStringLiteral("ReferansGuncelle"), QStringLiteral("Top")), QStringLiteral("30"));
}
