/*
 * Tests the agenda of the main menu window: the panel that the icon shows and hides, and the modal
 * window behind the menu entry. The fixture points the session at a temporary folder, so showing a
 * window with the agenda right creates the agenda database there. Each test writes rights and
 * stored layout first, then makes the window, and installs a DialogScript before show(), because
 * opening the agenda may already produce a message. The panel and the modal window work on the
 * same database, so an appointment saved through the panel is looked for in a second window and in
 * the modal one.
 */
#include "shell/tests/SessionFixture.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "shell/Ajanda.h"
#include "shell/AjandaGorunumu.h"
#include "shell/AjandaService.h"
#include "shell/AnaMenu.h"
#include "shell/BaseForm.h"
#include "shell/MenuEntries1.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "shell/ShellScreens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

class AnaMenuAjandaTest : public talvo::testing::SessionTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp() returns only from that function, so it has to be
        // asked for here before the session is used further.
        SessionTest::SetUp();
        if (HasFatalFailure())
            return;
        dm.glbFirmaadi = QStringLiteral("DEMO");
        dm.cbDil = QStringLiteral("TR");
        dm.DbAjandaYol = folder.path() + QLatin1Char('/');
        // A layout left by an earlier run could show the agenda at once, so the tests start with
        // no stored panels.
        QFile::remove(panelsIniPath(dm.glbKullaniciAdi));
    }
    // Right 206000 governs the panel. It must be written before show(), which decides then whether
    // the agenda is opened.
    void grantAgenda()
    {
        write(QStringLiteral("insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', 206000, '1')"));
    }
    QString agendaFile() const { return QDir(folder.path()).filePath(QStringLiteral("Shaduler.fdb")); }

    // Each test gets its own fixture object and so a new empty folder; that is why the first test
    // can expect no agenda file yet.
    QTemporaryDir folder;
};

TEST_F(AnaMenuAjandaTest, FirstOpeningCreatesTheAgendaAndTheButtonTogglesItAtHalfTheScreen)
{
    grantAgenda();
    ASSERT_FALSE(QFileInfo::exists(agendaFile()));
    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
    EXPECT_TRUE(QFileInfo::exists(agendaFile()));
    ASSERT_NE(w.ajandaService(), nullptr);
    EXPECT_TRUE(w.BtnAjanda->isEnabled());
    EXPECT_TRUE(w.schListe->isHidden());
    // The panel and the agenda widget are one object, so the checks on schListe below are about
    // the agenda itself.
    EXPECT_EQ(w.schListe, static_cast<QWidget*>(w.ajanda()));

    const int ekran = w.screen()->geometry().width();
    const int kenarlar = w.gbAjanda->width() + w.pnlSol->width();
    w.BtnAjanda->click();
    EXPECT_FALSE(w.schListe->isHidden());
    // Half the screen is rounded up before the two side widths come off: with 1367 pixels and
    // sides of 300 the minimum is 684 - 300 = 384.
    EXPECT_EQ(w.schListe->minimumWidth(), (ekran + 1) / 2 - kenarlar);
    w.BtnAjanda->click();
    EXPECT_TRUE(w.schListe->isHidden());

    // the agenda shows this user's day; a save through it lands in the file
    w.ajanda()->duzenleyici = [](Randevu& r) {
        r.subject = QStringLiteral("Numune");
        r.location = QStringLiteral("Ofis");
        // 600 seconds before the 10:00 start is 9:50, the time expected again after reopening.
        r.reminderDate = r.start.addSecs(-600);
        return true;
    };
    w.ajanda()->yeniRandevu(QDateTime(w.ajanda()->tarih(), QTime(10, 0)), QString());
    ASSERT_EQ(w.ajanda()->gun().randevular.size(), 1);
    // The id is kept so that another window can read this very row back through its own service.
    const int id = w.ajanda()->gun().randevular[0].uniqueId;
    // showing again opens the agenda afresh and lets go of the one before
    w.FormShow();
    ASSERT_NE(w.ajandaService(), nullptr);
    // FormShow() replaces the service, so the widget must have been handed the new one; a pointer
    // to the old one would dangle.
    EXPECT_EQ(w.ajanda()->service(), w.ajandaService());
    EXPECT_EQ(w.ajanda()->gun().randevular.size(), 1);

    // a reminder set is there after reopening
    TFrmAnaMenu again;
    again.show();
    ASSERT_NE(again.ajandaService(), nullptr);
    const Randevu r = again.ajandaService()->oku(id);
    EXPECT_EQ(r.reminderDate, QDateTime(w.ajanda()->tarih(), QTime(9, 50)));
    EXPECT_EQ(again.ajanda()->gun().randevular.size(), 1);
}

TEST_F(AnaMenuAjandaTest, AUserWithoutTheRightNeverOpensTheAgenda)
{
    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    // Opening creates the file when there is none, so its absence shows that no opening was
    // attempted.
    EXPECT_FALSE(QFileInfo::exists(agendaFile()));
    EXPECT_EQ(w.ajandaService(), nullptr);
    EXPECT_FALSE(w.BtnAjanda->isEnabled());
    EXPECT_TRUE(w.schListe->isHidden());
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(AnaMenuAjandaTest, AnUnreachableFolderIsSaidAndTheMenuOpensWithAnEmptyAgenda)
{
    grantAgenda();
    // The user has the right here; only the missing subfolder stands in the way.
    dm.DbAjandaYol = folder.path() + QStringLiteral("/yok/");
    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(script.shown().size(), 1);
    // Only the start is compared, since what follows the colon is not fixed.
    EXPECT_TRUE(script.lastShown().startsWith(QStringLiteral("Ajanda açılamadı.\nException ... Ajanda klasörüne ulaşılamıyor: ")))
        << script.lastShown().toStdString();
    EXPECT_EQ(w.ajandaService(), nullptr);
    // The button works without a service: the panel appears with no appointments and a single
    // column.
    w.BtnAjanda->click();
    EXPECT_FALSE(w.schListe->isHidden());
    EXPECT_TRUE(w.ajanda()->gun().randevular.isEmpty());
    EXPECT_EQ(w.ajanda()->tablo()->columnCount(), 1);
}

TEST_F(AnaMenuAjandaTest, TheStoredLayoutShowsTheAgendaAgain)
{
    grantAgenda();
    {
        // The layout is stored before the window exists. Its width of 420 is then used in place of
        // the half screen that a click on the icon gives.
        IniFile ini(panelsIniPath(QStringLiteral("ayse")));
        ini.writeString(QStringLiteral("Menu"), QStringLiteral("Ajanda"), QStringLiteral("1"));
        ini.writeInteger(QStringLiteral("Menu"), QStringLiteral("AjandaSchWidth"), 420);
    }
    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    EXPECT_FALSE(w.schListe->isHidden());
    EXPECT_EQ(w.schListe->minimumWidth(), 420);
}

} // namespace

// The entry opens a separate modal TFAjanda under right 201500, while the icon's panel depends on
// 206000. Holding one right therefore does not open the other way in.
TEST_F(AnaMenuAjandaTest, TheMenuEntryOpensTheAgendaTheIconShowsInBothLayouts)
{
    grantAgenda();
    TFrmAnaMenu w;
    DialogScript script;
    w.show();
    w.BtnAjanda->click();
    ASSERT_FALSE(w.schListe->isHidden()) << "the icon shows the agenda";
    w.ajanda()->duzenleyici = [](Randevu& r) {
        r.subject = QStringLiteral("Numune");
        r.location = QStringLiteral("Ofis");
        return true;
    };
    w.ajanda()->yeniRandevu(QDateTime(w.ajanda()->tarih(), QTime(10, 0)), QString());
    ASSERT_EQ(w.ajanda()->gun().randevular.size(), 1);
    registerShellScreens();

    // Each layout has its own entry table and its own find function; an index is valid only in the
    // table it was found in.
    const struct {
        const char* name;
        std::span<const MenuEntry> entries;
        int index;
    } layouts[] = {
        {"default layout", menuEntries(), findMenuEntry(QStringLiteral("13 - Sistem"), QStringLiteral("6 - Ajanda"))},
        {"second layout", menuEntries1(), findMenuEntry1(QStringLiteral("13 - Sistem"), QStringLiteral("6 - Ajanda"))},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        ASSERT_GE(l.index, 0);
        const MenuEntry& e = l.entries[size_t(l.index)];
        // the right of "5 - Not" opens it
        script.clearShown();
        MenuRunner().run(e);
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
        write(QStringLiteral("update or insert into yetkiler (kullaniciadi, formno, yetki) values ('ayse', 201500, '1') "
                             "matching (kullaniciadi, formno)"));

        QString baslik;
        int etiket = 0;
        QStringList konular;
        QTimer bak;
        bak.setSingleShot(true);
        // run() blocks while the modal window is open, so the timer fires inside that window's
        // event loop. It reads the window and closes it with Esc; without that key run() would not
        // return.
        QObject::connect(&bak, &QTimer::timeout, [&] {
            auto* f = qobject_cast<TFAjanda*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "no agenda window";
                return;
            }
            // The values are copied out because the window is freed by the time run() returns.
            baslik = f->windowTitle();
            etiket = f->Tag;
            for (const Randevu& r : f->cal1->gun().randevular)
                konular << r.subject;
            QTest::keyClick(f, Qt::Key_Escape);
        });
        bak.start(0);
        script.clearShown();
        MenuRunner().run(e);
        // If no event loop ran, the timer is still pending and must not fire later.
        bak.stop();
        EXPECT_TRUE(script.shown().isEmpty()) << script.shown().join(u'|').toStdString();
        EXPECT_EQ(baslik, QStringLiteral("Ajanda"));
        EXPECT_EQ(etiket, 201500);
        EXPECT_EQ(konular, QStringList{QStringLiteral("Numune")}) << "the user's appointments of the day";
        EXPECT_EQ(Screens::instance(QStringLiteral("TFAjanda")), nullptr) << "freed, so the entry opens it again";
        // The right is taken away again so that the second layout also starts with the refusal.
        write(QStringLiteral("delete from yetkiler where kullaniciadi = 'ayse' and formno = 201500"));
    }
}
