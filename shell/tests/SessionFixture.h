#pragma once
// The shell tools' tests: a data module on a fresh company, logged in as "ayse" and set as
// the program's session, with no per-user form file left from another test.
#include "core/tests/DmFixture.h"
#include "shell/BaseForm.h"

#include <QFile>

namespace talvo::testing {

class SessionTest : public DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        if (HasFatalFailure())
            return;
        Dm = &dm;
        QFile::remove(formsIniPath());
    }
    void TearDown() override { Dm = nullptr; }
    // Test rows, committed.
    void write(const QString& sql, const QVariantMap& binds = {})
    {
        dm.writeTransaction([&] { dm.DbWrite.exec(sql, binds); });
    }
};

} // namespace talvo::testing
