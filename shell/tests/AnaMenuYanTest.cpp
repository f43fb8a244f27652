// The main menu's side icons, its application-wide keys and the history calls.
#include "platform/IniFile.h"
#include "platform/Settings.h"
#include "shell/AnaMenu.h"
#include "shell/Arama.h"
#include "shell/DesktopPrograms.h"
#include "shell/Onizleme.h"
#include "shell/tests/MainMenuFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace talvo;
using namespace talvo::testing;

namespace {
// Adds nothing to MainMenuFixture; the separate type gives these tests a suite name of their own.
class AnaMenuYanTest : public MainMenuFixture {};
}

TEST_F(AnaMenuYanTest, F10MinimisesOnlyWhileNoDocumentFormIsOpen)
{
    TFrmAnaMenu w;
    w.showNormal();
    // While AcikForm is 1 the key leaves the window as it is; at 0 it minimises. The second press
    // goes to pnlSol, a child panel, so the key has to work from inside the menu too and not just
    // on the window itself.
    dm->AcikForm = 1;
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_FALSE(w.isMinimized());
    dm->AcikForm = 0;
    QTest::keyClick(w.pnlSol, Qt::Key_F10);
    EXPECT_TRUE(w.isMinimized());
}

TEST_F(AnaMenuYanTest, F9RunsTheChosenNumberAndNothingForAText)
{
    standInDialog(QStringLiteral("TFrmSatinAlma"));
    TFrmAnaMenu w;
    const auto choose = [&](const QString& typed) {
        // The step is registered before F9 is sent, so it is already waiting when the search form
        // appears. It copies the typed text because it runs later, from inside the key press.
        whenShown([typed](QWidget* d) {
            auto* search = qobject_cast<TFArama*>(d);
            ASSERT_NE(search, nullptr);
            search->EdtTagNo->setText(typed);
            search->EdtTagNoKeyPress();
        });
        QTest::keyClick(&w, Qt::Key_F9);
    };
    DialogScript script;
    // Nothing has been granted yet, so a right check would have left a notice in the script. The
    // empty list shows that 24100x is dropped as a non-number before the right is asked.
    choose(QStringLiteral("24100x"));
    EXPECT_TRUE(script.shown().isEmpty());
    choose(QStringLiteral("241000"));
    EXPECT_EQ(script.lastShown(), QStringLiteral("Yetkiniz Yoktur!")) << "the entry's own right";
    // The right is granted while the menu is already open and the next choice succeeds, so the
    // right has to be looked up at the choice, not kept from the constructor.
    grant(241000);
    choose(QStringLiteral("241000"));
    ASSERT_EQ(openedScreens().size(), size_t(1));
    EXPECT_EQ(openedScreens()[0].tag, 241000);
}

TEST_F(AnaMenuYanTest, HistoryCallsRunTheReportOfOneDocumentWithTheirRight)
{
    standInReport(QStringLiteral("TFCekTarihce"));
    TFrmAnaMenu w;
    {
        DialogScript script;
        w.CekTarihce(QStringLiteral("M000012"));
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Yetkiniz Yoktur!")});
    }
    EXPECT_TRUE(openedScreens().empty());
    grant(174220);
    // The document number travels as preset fields: cb_BelgeNo is on and EdtBelgeNo holds M000012,
    // while the other filters checked below stay off and cannot narrow the report.
    w.CekTarihce(QStringLiteral("M000012"));
    ASSERT_EQ(openedScreens().size(), size_t(1));
    const OpenedScreen& o = openedScreens()[0];
    EXPECT_EQ(o.tag, 174220);
    EXPECT_TRUE(o.props.value(QStringLiteral("cb_BelgeNo")).toBool());
    EXPECT_EQ(o.props.value(QStringLiteral("EdtBelgeNo")).toString(), QStringLiteral("M000012"));
    for (const char* off : {"cb_CekNo", "cb_CekHesapNo", "cb_Kesideci", "cb_Tarih", "cb_AlindigiCari"}) {
        EXPECT_FALSE(o.props.value(QLatin1String(off)).toBool()) << off;
    }
    // The report does not stay registered after the call, so a later history call cannot pick up
    // the fields preset for this document.
    EXPECT_EQ(Screens::instance(QStringLiteral("TFCekTarihce")), nullptr);

    grant(174320);
    DialogScript script;
    w.SenetTarihce(QStringLiteral("S1"));
    EXPECT_EQ(script.shown(), QStringList{Screens::notAvailableText(QStringLiteral("Senet Tarihçe"))});
}

TEST_F(AnaMenuYanTest, SideIconsCheckSilentlyAndProgramsThatAreNotSetSaySo)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Kurulum.ini"));
    InstallSettings::setFileForTests(settings);
    // Runs even when an ASSERT leaves the test early, and before the temporary folder is removed,
    // so later tests do not keep a settings path into a deleted folder.
    const auto restore = qScopeGuard([] { InstallSettings::setFileForTests(QString()); });
    QStringList started;
    const auto oldStart = DesktopPrograms::startDetached;
    // startDetached is shared by the whole process. The replacement writes to the local list by
    // reference, so the guard below, declared after that list, has to put the old function back
    // before the list is destroyed.
    DesktopPrograms::startDetached = [&](const QString& p, const QStringList&) {
        started << p;
        return true;
    };
    const auto back = qScopeGuard([&] { DesktopPrograms::startDetached = oldStart; });

    TFrmAnaMenu w;
    for (const char* name : {"cxImage2", "cxImage3", "cxImage4", "cxImage7", "cxImage97", "cxImage1", "cxImage93",
                             "cxImage94", "cxImage5"}) {
        ASSERT_NE(w.sideIcon(QLatin1String(name)), nullptr) << name;
        EXPECT_EQ(tagOf(w.sideIcon(QLatin1String(name))), 1) << name;
    }
    standInWindow(QStringLiteral("TFIstek"));
    {
        DialogScript script;
        w.sideIcon(QStringLiteral("cxImage3"))->click();   // no right 58: nothing
        w.sideIcon(QStringLiteral("cxImage1"))->click();
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Uzak yardım programı ayarlanmamış.")});
    }
    EXPECT_TRUE(openedScreens().empty());
    grant(58);
    w.sideIcon(QStringLiteral("cxImage3"))->click();
    // The second click finds the screen already open, so the count stays at 1.
    w.sideIcon(QStringLiteral("cxImage3"))->click();
    EXPECT_EQ(openedScreens().size(), size_t(1)) << "opened once";
    EXPECT_EQ(openedScreens()[0].tag, 0) << "no Tag";

    // An empty file marked executable is enough, because the replaced startDetached records the
    // path and runs nothing. The setting is written while the menu is open and still takes effect
    // at the next click.
    const QString program = dir.filePath(QStringLiteral("uzak"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    IniFile(settings).writeString(QStringLiteral("Programlar"), QStringLiteral("UzakYardim"), program);
    {
        DialogScript script;
        w.sideIcon(QStringLiteral("cxImage1"))->click();
        EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
        EXPECT_EQ(started, QStringList{program});
    }

    // help: the configured viewer, else the user guide, which says when it is not there
    if (DesktopPrograms::guideFile().isEmpty()) {
        DialogScript script;
        QTest::keyClick(&w, Qt::Key_F1);
        EXPECT_EQ(script.shown(), QStringList{kKilavuzYok});
    }
    IniFile(settings).writeString(QStringLiteral("Programlar"), QStringLiteral("Yardim"), program);
    DialogScript script;
    // F1 from a child panel and the help icon each start the configured viewer. With the remote
    // help start from before, the list holds the same path three times.
    QTest::keyClick(w.pnlSol, Qt::Key_F1);
    w.sideIcon(QStringLiteral("cxImage94"))->click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.lastShown().toStdString();
    EXPECT_EQ(started, (QStringList{program, program, program}));
}

TEST_F(AnaMenuYanTest, TheSidePictureLoadsOnlyAFileThatIsThere)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Picture"));
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("Picture/Yaz.png"))));
    dm->ExeYolu = dir.path() + QLatin1Char('/');
    TFrmAnaMenu w;
    auto* picture = w.findChild<QLabel*>(QStringLiteral("cxImage6"));
    ASSERT_NE(picture, nullptr);
    // Kis.png does not exist, so the label stays empty; Yaz.png does and is loaded. The last name
    // leads to a file that is not there either, and the picture already shown must survive it.
    w.PanelIsimYukle(QStringLiteral("Kis"));
    EXPECT_TRUE(picture->pixmap().isNull());
    w.PanelIsimYukle(QStringLiteral("Yaz"));
    EXPECT_FALSE(picture->pixmap().isNull());
    w.PanelIsimYukle(QStringLiteral("../Picture/Yok"));
    EXPECT_FALSE(picture->pixmap().isNull()) << "unchanged";
}

// The guide shipped with the program (Help/index.html) is what F1 and the help icon open when
// no other help viewer is set.
TEST_F(AnaMenuYanTest, F1AndTheHelpIconOpenTheShippedGuide)
{
    QTemporaryDir dir;
    // The ini file is named but not written, so no help viewer is configured and both ways in fall
    // through to the guide.
    InstallSettings::setFileForTests(dir.filePath(QStringLiteral("Kurulum.ini")));
    const auto restore = qScopeGuard([] { InstallSettings::setFileForTests(QString()); });
    QStringList opened;
    const auto oldOpen = DesktopPrograms::openFile;
    DesktopPrograms::openFile = [&](const QString& file) {
        opened << file;
        return true;
    };
    const auto back = qScopeGuard([&] { DesktopPrograms::openFile = oldOpen; });
    // Made absolute because the paths are compared as text with what openFile receives.
    const QString guide = QFileInfo(Paths::exeFolder() + QStringLiteral("Help/index.html")).absoluteFilePath();
    ASSERT_TRUE(QFileInfo::exists(guide)) << "the build puts the guide beside the program";

    DialogScript script;
    TFrmAnaMenu w;
    QTest::keyClick(&w, Qt::Key_F1);
    w.sideIcon(QStringLiteral("cxImage94"))->click();
    EXPECT_TRUE(script.shown().isEmpty()) << qPrintable(script.lastShown());
    EXPECT_EQ(opened, (QStringList{guide, guide}));
}

// An export says where it went and offers its folder.
TEST_F(AnaMenuYanTest, AWrittenFileIsOpenedNamedAndItsFolderOffered)
{
    QStringList opened;
    const auto oldOpen = DesktopPrograms::openFile;
    DesktopPrograms::openFile = [&](const QString& file) {
        opened << file;
        return false;   // no program for the type: the notice still says where the file is
    };
    const auto back = qScopeGuard([&] { DesktopPrograms::openFile = oldOpen; });
    DialogScript script;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("FaturaListe.xlsx"));
    TFOnizleme::dosyaAcici()(file);
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("Dosya kaydedildi: ") + QDir::toNativeSeparators(file)});
    EXPECT_EQ(opened, QStringList{file});

    // The first call had no answer queued and opened just the file. With KlasoruAc queued, the
    // second call opens the file and then its folder, although openFile reported failure. A
    // pending count of 0 proves the answer was used.
    script.answer(DlgButton::KlasoruAc);
    TFOnizleme::dosyaAcici()(file);
    EXPECT_EQ(opened, (QStringList{file, file, dir.path()}));
    EXPECT_EQ(script.pending(), 0);
}
