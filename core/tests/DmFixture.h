#pragma once
// The data-module tests' common start: a private copy of the company template, opened by a
// TDm the way the program opens a company, with a logged-in user.
#include "core/Dm.h"
#include "platform/testing/TestDb.h"

#include <gtest/gtest.h>

namespace talvo::testing {

class DmTest : public ::testing::Test {
protected:
    // Tests that add to the start call this first and stop when it failed.
    void SetUp() override
    {
        dm.DbYolu = company.path();
        dm.Acilis();
        ASSERT_TRUE(dm.Acik());
        dm.glbKullaniciAdi = QStringLiteral("ayse");
    }
    // Writes outside any save (test data), on the write connection.
    void exec(const QString& sql, const QVariantMap& binds = {}) { dm.DbWrite.exec(sql, binds); }
    // First column of the first row on the read connection.
    QVariant deger(const QString& sql, const QVariantMap& binds = {}) { return dm.DbBaglanti.scalar(sql, binds); }

    TempCompanyDb company;   // outlives dm: declared first
    TDm dm;
};

} // namespace talvo::testing
