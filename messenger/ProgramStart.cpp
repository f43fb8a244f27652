/*
 * Starts the messenger, runs its event loop only if the main window admits the user, and clears
 * the global data module pointers on the way out; a refused start returns 0.
 */
#include "messenger/ProgramStart.h"

#include "messenger/AnaMenu.h"
#include "messenger/Dm.h"
#include "platform/Database.h"
#include "platform/Guard.h"
#include "platform/Settings.h"

#include <QApplication>

namespace mesaj {

int runMesaj(int argc, char** argv)
{
    talvo::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvo.mesaj"));
    QApplication::setApplicationDisplayName(QStringLiteral("talvo.mesaj"));
    // FIREBIRD and FIREBIRD_LOCK before any database call: the private root, SuperClassic
    talvo::initFirebirdEnvironment(talvo::Paths::exeFolder());
    TDm dm;
    Dm = &dm;
    talvo::Dm = &dm.core();
    int rc = 0;
    if (dm.DataModuleCreate()) {
        // Scoped to this block, so the window is destroyed while dm and both global pointers are
        // still valid.
        TFAnaMenu menu(dm);
        bool kabul = false;
        talvo::guarded([&] { kabul = menu.FormShow(); });
        if (kabul) {
            menu.show();
            rc = QApplication::exec();
        }
    }
    talvo::Dm = nullptr;
    Dm = nullptr;
    return rc;
}

} // namespace mesaj
