#include "shell/ProgramStart.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/KapanisSinyali.h"
#include "platform/Settings.h"
#include "shell/AnaMenu.h"
#include "shell/AnaMenu1.h"
#include "shell/ArabulDev.h"
#include "shell/DmEylemleri.h"
#include "shell/FirmaBilgileriService.h"
#include "shell/Giris.h"
#include "shell/Screens.h"
#include "shell/Yedekleme.h"

#include <QApplication>
#include <QDir>

namespace talvo {

QString locateDbFolder(const QString& exeFolder)
{
    QString folder = MakerRegistry::value(QStringLiteral("DbPath"));
    if (folder.isEmpty())
        folder = IniFile(QDir(exeFolder).filePath(QStringLiteral("db/db.ini")))
                     .readString(QStringLiteral("Firma"), QStringLiteral("Yol"));
    if (folder.isEmpty())
        folder = QDir(exeFolder).filePath(QStringLiteral("db"));
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void registerStartScreens()
{
    // screens of a library register only when called
    registerLoginScreens();
    registerAnaMenu();
    registerAnaMenu1();
    registerLookupDialogs();
    registerDmActions();
    registerBackupCommand();
}

int runTalvo(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvo"));
    QApplication::setApplicationDisplayName(kProgramBasligi);
    QApplication::setApplicationVersion(QStringLiteral("4.0.0.0"));
    // the login form ends the program itself, after its close sequence
    QApplication::setQuitOnLastWindowClosed(false);
    const QString exeFolder = Paths::exeFolder();
    initFirebirdEnvironment(exeFolder);

    TDm dm;
    Dm = &dm;
    dm.Yol();
    registerStartScreens();
    int rc = 0;
    bool sinyalle = false;
    // SIGTERM, SIGINT: the program ends as its exit does, whatever box is open
    kapanisSinyaliKur([&] {
        sinyalle = true;
        Dialogs::closing();
        // a save never waits for a box, so nothing is open to keep: whatever is, goes back
        dm.DbWrite.rollback();
        dm.DbBaglanti.rollback();
        QCoreApplication::exit(0);
    });
    {
        TFGiris giris(dm);
        createSharedForms();
        QObject::connect(&giris, &TFGiris::kapandi, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        giris.show();
        // a box of the login's start may have taken the signal before the loop began
        if (!sinyalle)
            rc = app.exec();
        if (sinyalle) {
            // the windows' own close steps, as closing the main menu runs them
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    guarded([&] { w->close(); });
            rc = 0;
        }
        // also when the loop ended some other way: the user is marked inactive
        guarded([&] { giris.FormClose(); });
        destroySharedForms();
    }
    Dm = nullptr;
    return rc;
}

} // namespace talvo
