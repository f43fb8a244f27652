// One workstation of the production race bench and test: opens the company like the program
// and, round by round, takes the 20 open pieces of one order line (see UretimYaris.h).
#include "bench/UretimYaris.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("TALVO_FIREBIRD_ROOT"))
        qputenv("TALVO_FIREBIRD_ROOT", TALVO_BUILD_FIREBIRD_ROOT);
    talvo::initFirebirdEnvironment(QString());
    return talvo::uretimyaris::isciMain(app.arguments().mid(1));
}
