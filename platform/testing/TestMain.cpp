// Test programs: one QApplication (offscreen), the private Firebird root, and a private
// data folder so no test writes beside the real program.
#include "platform/Database.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the build's Firebird root and test template, unless the caller chose others
    if (qEnvironmentVariableIsEmpty("TALVO_FIREBIRD_ROOT"))
        qputenv("TALVO_FIREBIRD_ROOT", TALVO_BUILD_FIREBIRD_ROOT);
    if (qEnvironmentVariableIsEmpty("TALVO_TEMPLATE_DB"))
        qputenv("TALVO_TEMPLATE_DB", TALVO_BUILD_TEST_TEMPLATE);
    QTemporaryDir dataDir;
    if (qEnvironmentVariableIsEmpty("TALVO_DATA_DIR"))
        qputenv("TALVO_DATA_DIR", dataDir.path().toLocal8Bit());
    // the user's own folder (the messenger's hand-over) never the real one either
    QTemporaryDir userDir;
    if (qEnvironmentVariableIsEmpty("TALVO_USER_DIR"))
        qputenv("TALVO_USER_DIR", userDir.path().toLocal8Bit());
    // minimal hashing work factors in test programs only (the program has no such switch)
    talvo::PasswordHash::setFastForTests(true);
    QApplication app(argc, argv);
    talvo::initFirebirdEnvironment(QString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
