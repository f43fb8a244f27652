#pragma once
// The whole program on a fresh company: the test's own installation settings, the data
// module opened on the company, and every folder's screens registered as the program does.
#include "core/tests/DmFixture.h"
#include "platform/Settings.h"
#include "program/ProgramScreens.h"

#include <QTemporaryDir>

namespace talvo::testing {

class ProgramTest : public DmTest {
protected:
    // Tests that add to the start call this first and stop when it failed.
    void SetUp() override
    {
        ASSERT_TRUE(ayar.isValid());
        InstallSettings::setFileForTests(ayar.filePath(QStringLiteral("Kurulum.ini")));
        DmTest::SetUp();
        if (HasFatalFailure())
            return;
        Dm = &dm;
        registerProgramScreens();
    }
    void TearDown() override
    {
        Dm = nullptr;
        InstallSettings::setFileForTests({});
    }

    QTemporaryDir ayar;
};

} // namespace talvo::testing
