// The menu catalogue, the form search, the mini menu and the themes dialog on a real
// company database, driven through their widgets.
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "platform/testing/TestDb.h"
#include "shell/tests/SessionFixture.h"
#include "shell/Arama.h"
#include "shell/BaseForm.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuEntries.h"
#include "shell/MenuLauncher.h"
#include "shell/MenuServicePrefs.h"
#include "shell/MiniMenu.h"
#include "shell/Screens.h"
#include "shell/Temalar.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Filled by StandIn::exec as class name and Tag, in order of opening. It outlives a single test,
// so SetUp empties it and the tests can compare exact counts.
std::vector<std::pair<QString, int>> g_opened;

// A modal stand-in screen that records its class and Tag.
class StandIn : public QDialog {
public:
    explicit StandIn(QString cls) : m_cls(std::move(cls)) {}
    // Returns at once without showing a window, so a launched screen cannot block the test in a
    // modal loop. The Tag is read here and not in the constructor, because the launcher can set it
    // only after the object exists.
    int exec() override
    {
        g_opened.emplace_back(m_cls, tagOf(this));
        return QDialog::Rejected;
    }

private:
    QString m_cls;
};

class MenuToolsTest : public talvo::testing::SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        g_opened.clear();
    }
    void TearDown() override
    {
        // The registrations live in Screens and not in the fixture, so they would still be there
        // for the next test if they were not removed.
        for (const QString& cls : std::as_const(m_fakes))
            Screens::remove(cls);
        SessionTest::TearDown();
    }
    // Sets one user's right for a form number. MATCHING on user and form makes a second call
    // overwrite the first row, so a test can withdraw a right midway without creating a duplicate.
    void right(int formNo, const char* value, const QString& user = QStringLiteral("ayse"))
    {
        write(QStringLiteral("UPDATE OR INSERT INTO yetkiler (kullaniciadi, formno, yetki) VALUES (:u, :f, :y) "
                             "MATCHING (kullaniciadi, formno)"),
              {{QStringLiteral("u"), user}, {QStringLiteral("f"), formNo}, {QStringLiteral("y"), QLatin1String(value)}});
    }
    void standIn(const QString& cls)
    {
        m_fakes << cls;
        // The factory captures the name by value because it is called long after this function has
        // returned.
        Screens::add(cls, [cls](QWidget*) { return new StandIn(cls); });
    }
    // Looks the id up by caption and form number together, so the tests hold no menu ids that
    // would change when the catalogue is renumbered.
    static int menuIdOf(const char* caption, int formNo)
    {
        for (const MenuRow& r : menuCatalogue())
            if (r.formno == formNo && r.text == QString::fromUtf8(caption))
                return r.menuid;
        // Non-fatal, since the ASSERT macros cannot be used in a function that returns a value.
        // The 0 lets the test run on with the failure recorded.
        ADD_FAILURE() << caption;
        return 0;
    }
    // Runs `step` on the modal window once it is shown.
    static void whenModal(std::function<void(QWidget*)> step)
    {
        // The zero timer fires only when an event loop runs. So whenModal must be called before
        // the call that opens the dialog; the step then runs inside the dialog's own loop.
        QTimer::singleShot(0, [step] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            step(w);
        });
    }

    // Every class name given to standIn, kept so that TearDown can unregister it.
    QStringList m_fakes;
};

} // namespace

TEST_F(MenuToolsTest, TheCatalogueIsTheMenuAndPersonalEntriesFollowTheirEntry)
{
    const QList<MenuRow> rows = menuCatalogue();
    // Each group and each entry makes exactly one row, and the database table must hold the same
    // number.
    ASSERT_EQ(rows.size(), qsizetype(menuGroups().size() + menuEntries().size()));
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from menu")).toInt(), rows.size());
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select count(*) from minimenu")).toInt(), miniMenuCatalogue().size());
    // the model card: under "1 - Kartlar" under "2 - Meta", two levels deep
    const int model = menuIdOf("4 - Model Kart", 151400);
    const QVariant parent = dm.DbBaglanti.scalar(QStringLiteral("select parentid from menu where menuid=:m"),
                                                 {{QStringLiteral("m"), model}});
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select text from menu where menuid=:m"), {{QStringLiteral("m"), parent}})
                  .toString(),
              QStringLiteral("1 - Kartlar"));
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select imageindex from menu where menuid=:m"),
                                   {{QStringLiteral("m"), model}}).toInt(), 2);
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select formunvan from minimenu where formno=151400")).toString(),
              QStringLiteral("Model Kart"));
    // A menu row and its form number must lead to the same index in menuEntries(), or the tree and
    // the search would start different entries.
    EXPECT_EQ(menuEntryOfRow(model), firstMenuEntryOf(151400));
    // what the search offers is what it runs: the first entry of the number, a screen
    for (const MiniMenuRow& r : miniMenuCatalogue()) {
        const int first = firstMenuEntryOf(r.formno);
        // Guards the cast below: a negative index would turn into a huge size_t and read outside
        // the list.
        ASSERT_GE(first, 0) << r.formno;
        EXPECT_NE(*menuEntries()[size_t(first)].screen, '\0') << r.formno;
    }

    // an older catalogue numbered otherwise: the personal menu follows, a gone entry drops
    write(QStringLiteral("update menu set menuid = menuid + 500, parentid = case when parentid = 1 then 1 else "
                         "parentid + 500 end"));
    // After the shift the model card's row is model + 500, so this personal entry is valid in the
    // old numbering. The 99999 below matches no menu row.
    write(QStringLiteral("insert into kisisel_menu (kullaniciadi, menuid) values ('ayse', :m)"),
          {{QStringLiteral("m"), model + 500}});
    write(QStringLiteral("insert into kisisel_menu (kullaniciadi, menuid) values ('ayse', 99999)"));
    fillMenuCatalogue(dm.DbWrite);
    // list() joins the ids with commas, so equality with one number proves two things: the entry
    // moved from model + 500 back to model, and 99999 was dropped.
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select list(menuid) from kisisel_menu")).toString(),
              QString::number(model));
    // No shifted id may survive the refill, so the highest one is again that of the last catalogue
    // row.
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select max(menuid) from menu")).toInt(), rows.last().menuid);
    // filled again unchanged: nothing moves
    fillMenuCatalogue(dm.DbWrite);
    EXPECT_EQ(dm.DbBaglanti.scalar(QStringLiteral("select list(menuid) from kisisel_menu")).toString(),
              QString::number(model));
}

TEST_F(MenuToolsTest, TheSearchFiltersInAnyCaseAndRunsTheChosenEntryWithItsOwnRight)
{
    for (int n : {151400, 161500, 162600, 168300, 202700})
        right(n, "1");
    // Together with the five rights above this makes six rows for the user, the count expected
    // below. The list needs a right row to exist, whatever its value.
    right(151500, "0");   // listed: the right is asked when it runs
    standIn(QStringLiteral("TFModelKart"));

    auto* f = new TFArama;
    f->show();
    MemTable* t = f->dbgTV->table();
    const int all = dm.DbBaglanti.scalar(QStringLiteral(
        "select count(*) from minimenu m join yetkiler y on y.formno = m.formno where y.kullaniciadi = 'ayse'")).toInt();
    EXPECT_EQ(t->visibleCount(), all);
    EXPECT_EQ(all, 6);
    // The expected count comes from the database, so the test does not depend on how many captions
    // contain the text.
    const int withFat = dm.DbBaglanti.scalar(QStringLiteral(
        "select count(*) from minimenu m join yetkiler y on y.formno = m.formno where y.kullaniciadi = 'ayse' and "
        "upper(m.formunvan) like '%FAT%'")).toInt();
    ASSERT_GT(withFat, 0);
    for (const char* typed : {"fat", "FAT", "fAt"}) {
        f->EdtFiltre->setText(QLatin1String(typed));
        EXPECT_EQ(t->visibleCount(), withFat) << typed;
        // The count alone could match with the wrong rows visible, so each visible caption is
        // checked too.
        for (int i = 0; i < t->visibleCount(); ++i)
            EXPECT_TRUE(t->value(t->visibleRow(i), QStringLiteral("FormUnvan")).toString().contains(
                QStringLiteral("fat"), Qt::CaseInsensitive));
    }
    f->EdtFiltre->clear();
    EXPECT_EQ(t->visibleCount(), all);
    // Enter in the empty number box closes nothing
    QTest::keyClick(f->EdtTagNo, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(dm.pArama.isEmpty());
    f->close();
    QCoreApplication::processEvents();

    // F9's routine: the chosen row runs the model card once, Tag and right included
    whenModal([](QWidget* w) {
        auto* search = qobject_cast<TFArama*>(w);
        ASSERT_NE(search, nullptr);
        MemTable* rows = search->dbgTV->table();
        const int row = rows->locate(QStringLiteral("FormNo"), 151400);
        ASSERT_GE(row, 0);
        // Emitting the signal stands in for the user's double click and runs the connected handler
        // before returning.
        emit search->dbgTV->rowDoubleClicked(row);
    });
    // Blocks until the search closes, which is why the step was queued first. The chosen number is
    // then left in pArama as text.
    openFormSearch();
    EXPECT_EQ(dm.pArama, QStringLiteral("151400"));
    ASSERT_EQ(g_opened.size(), size_t(1));
    EXPECT_EQ(g_opened[0], std::make_pair(QStringLiteral("TFModelKart"), 151400));

    // the right taken away after login: refused at the click
    right(151400, "0");
    DialogScript script;
    // The result is true although the right is refused. The refusal shows only in the message and
    // in the unchanged count of opened screens.
    EXPECT_TRUE(runMenuFormNo(151400));
    EXPECT_EQ(g_opened.size(), size_t(1));
    EXPECT_EQ(script.lastShown(), kYetkinizYoktur);
}

TEST_F(MenuToolsTest, AnEntryWithoutARightNumberChecksItsItemAtTheClick)
{
    standIn(QStringLiteral("TFMonitorAyarlari"));
    right(202700, "1");
    const int index = firstMenuEntryOf(202700);
    // Zero means the entry carries no right number of its own. The right is then looked up for its
    // form number at every click, so the change between the two runs below takes effect at once.
    ASSERT_EQ(menuEntries()[size_t(index)].check, 0) << "a way-B entry";
    DialogScript script;
    runMenuEntryAt(index);
    ASSERT_EQ(g_opened.size(), size_t(1));
    right(202700, "0");
    runMenuEntryAt(index);
    EXPECT_EQ(g_opened.size(), size_t(1));
    // Exactly one message for two runs: the first, with the right granted, must not have shown
    // any.
    EXPECT_EQ(script.shown(), QStringList{kYetkinizYoktur});
}

TEST_F(MenuToolsTest, TheMiniMenuListsGrantedEntriesWithoutThePersonalOnesAndRunsOrReturnsOne)
{
    right(150000, "1");
    right(151000, "1");
    right(151400, "1");
    right(151500, "0");
    right(202700, "1");
    // This entry has the right "1" as well, so only its place in the personal menu can keep it out
    // of the tree.
    const int monitorRow = menuIdOf("7 - Monitör Ayarları", 202700);
    write(QStringLiteral("insert into kisisel_menu (kullaniciadi, menuid) values ('ayse', :m)"),
          {{QStringLiteral("m"), monitorRow}});
    standIn(QStringLiteral("TFModelKart"));

    const int model = menuIdOf("4 - Model Kart", 151400);
    {
        TFMiniMenu m;
        m.show();
        EXPECT_NE(m.nodeOf(model), nullptr);
        EXPECT_EQ(m.nodeOf(menuIdOf("5 - Stok Kart", 151500)), nullptr) << "right not \"1\"";
        EXPECT_EQ(m.nodeOf(monitorRow), nullptr) << "in the personal menu";
        // A top-level tree item has no parent, so a non-null one proves that the entry is nested.
        ASSERT_NE(m.nodeOf(model)->parent(), nullptr) << "under its group";
        // launcher: the entry runs with its own right, then the mini menu closes
        emit m.DbTrMenu->itemDoubleClicked(m.nodeOf(model), 0);
        EXPECT_EQ(g_opened.size(), size_t(1));
        EXPECT_FALSE(m.isVisible());
    }
    {
        TFMiniMenu picker;
        // "Kisisel" turns the mini menu into a picker: a double click fills menu_id, formid and
        // formadi and starts nothing. Closing it without a choice leaves all three empty.
        picker.tip = QStringLiteral("Kisisel");
        picker.show();
        picker.close();
        EXPECT_TRUE(picker.menu_id.isEmpty() && picker.formid.isEmpty() && picker.formadi.isEmpty());
    }
    {
        TFMiniMenu picker;
        picker.tip = QStringLiteral("Kisisel");
        picker.show();
        emit picker.DbTrMenu->itemDoubleClicked(picker.nodeOf(model), 0);
        EXPECT_EQ(picker.menu_id, QString::number(model));
        EXPECT_EQ(picker.formid, QStringLiteral("151400"));
        EXPECT_EQ(picker.formadi, QStringLiteral("4 - Model Kart"));
        // Still the one opening from the launcher block above, since g_opened is not cleared
        // between the blocks.
        EXPECT_EQ(g_opened.size(), size_t(1)) << "the picker runs nothing";
    }
    // the administrator (the configured name, exactly) sees all but his personal entries
    dm.glbKullaniciAdi = InstallSettings::instance().administrator();
    // The administrator has been given no rights here, so seeing the stock card below comes from
    // the name alone. His own personal entry must still hide the model card.
    write(QStringLiteral("insert into kisisel_menu (kullaniciadi, menuid) values (:u, :m)"),
          {{QStringLiteral("u"), dm.glbKullaniciAdi}, {QStringLiteral("m"), model}});
    TFMiniMenu admin;
    admin.show();
    EXPECT_NE(admin.nodeOf(menuIdOf("5 - Stok Kart", 151500)), nullptr);
    EXPECT_EQ(admin.nodeOf(model), nullptr);
    // The same name in lower case counts as an ordinary user without rights. This works only if
    // the configured name contains a capital letter.
    dm.glbKullaniciAdi = InstallSettings::instance().administrator().toLower();
    TFMiniMenu notAdmin;
    notAdmin.show();
    EXPECT_EQ(notAdmin.nodeOf(menuIdOf("5 - Stok Kart", 151500)), nullptr) << "matched exactly";
}

TEST_F(MenuToolsTest, ThemesStoreSkinAndPanelAtOnceAndTheLayoutAtClose)
{
    dm.cbTema = QStringLiteral("Office2010Blue");
    dm.AnaMenuVersion = QStringLiteral("v4");
    userPrefs().cbPanel = QStringLiteral("Klasik");
    {
        TFTemalar t;
        t.show();
        EXPECT_EQ(t.cbTema->currentText(), QStringLiteral("Office2010Blue"));
        EXPECT_EQ(t.cbTema->count(), 42);
        EXPECT_FALSE(QFile::exists(formsIniPath())) << "showing changes nothing";
        const int black = t.cbTema->findText(QStringLiteral("Office2010Black"));
        t.cbTema->setCurrentIndex(black);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit t.cbTema->activated(black);
        const IniFile ini(formsIniPath());
        EXPECT_EQ(ini.readString(QStringLiteral("AnaMenu"), QStringLiteral("Tema")), QStringLiteral("Office2010Black"));
        // Only the skin was chosen, yet the current panel is written along with it.
        EXPECT_EQ(ini.readString(QStringLiteral("AnaMenu"), QStringLiteral("Panel")), QStringLiteral("Klasik"));
        EXPECT_TRUE(ini.valueExists(QStringLiteral("AnaMenu"), QStringLiteral("AnaSayfa")));
        EXPECT_EQ(dm.cbTema, QStringLiteral("Office2010Black"));
        t.cbPanel->setCurrentIndex(1);
        emit t.cbPanel->activated(1);
        EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("AnaMenu"), QStringLiteral("Panel")),
                  QStringLiteral("Crm"));
        // No signal follows this selection: the layout is stored when the dialog closes, here
        // through the exit button.
        t.EdtVersiyon->setCurrentIndex(t.EdtVersiyon->findText(QStringLiteral("v2")));
        t.BtnCikis->click();
    }
    // A new IniFile reads the file as it stands after the dialog has closed, and the session's own
    // copy must have changed with it.
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("AnaMenu"), QStringLiteral("Version")),
              QStringLiteral("v2"));
    EXPECT_EQ(dm.AnaMenuVersion, QStringLiteral("v2"));

    // a skin name not in the list: no selection, and the layout is still written
    dm.cbTema = QStringLiteral("Yok");
    TFTemalar t;
    t.show();
    EXPECT_EQ(t.cbTema->currentIndex(), -1);
    // The file holds v2 from the first dialog, so v4 below proves a new write, this time through
    // close() instead of the button.
    t.EdtVersiyon->setCurrentIndex(t.EdtVersiyon->findText(QStringLiteral("v4")));
    t.close();
    EXPECT_EQ(IniFile(formsIniPath()).readString(QStringLiteral("AnaMenu"), QStringLiteral("Version")),
              QStringLiteral("v4"));
}
