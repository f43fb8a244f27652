// One workstation of the concurrent-save bench and test: opens the company like the program
// and saves invoices with their vouchers (see SaveLoad.h).
#include "bench/SaveLoad.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("TALVO_FIREBIRD_ROOT"))
        qputenv("TALVO_FIREBIRD_ROOT", TALVO_BUILD_FIREBIRD_ROOT);
    talvo::initFirebirdEnvironment(QString());
    return talvo::saveload::workerMain(app.arguments().mid(1));
}
