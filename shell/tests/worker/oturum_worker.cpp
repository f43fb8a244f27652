// A logged-in program in a process of its own, for the test of a session killed with SIGKILL:
// "<period> <user> <workstation>" opens the period and marks the user active as the login
// does, prints "giris" ("red" when refused) and then works on until it is killed.
#include "core/Dm.h"
#include "platform/Database.h"
#include "shell/LoginService.h"

#include <QApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    talvo::initFirebirdEnvironment(QCoreApplication::applicationDirPath());
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return 2;
    try {
        talvo::TDm dm;
        talvo::Dm = &dm;
        dm.DbYolu = args[0];
        dm.Acilis();
        talvo::LoginService login(dm);
        login.workstation = [&] { return args[2]; };
        if (!login.claimActive(args[1])) {
            std::printf("red\n");
            return 1;
        }
        std::printf("giris\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } catch (const talvo::Error& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.className()), qPrintable(e.message()));
        return 1;
    }
}
