#pragma once
// Test databases: each test gets its own copy of the company template, made the way the
// system makes a new company (a file copy), opened on the embedded engine.
#include "platform/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace talvo::testing {

// Path of the template the build made (TALVO_TEMPLATE_DB).
QString templatePath();
// Parameters for a local database file with the installation's account.
ConnectionParams localParams(const QString& path);

// The first column of every row a query gives, trimmed and sorted: the codes a list shows.
QStringList firstColumnSorted(DbConnection& db, const QString& sql);

// A private copy of the template in a temporary folder, removed with the object.
class TempCompanyDb {
public:
    TempCompanyDb();
    const QString& path() const { return m_path; }
    const QString& folder() const { return m_folder; }
    ConnectionParams params() const { return localParams(m_path); }

private:
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_path;
};

// Fixture: a fresh company database and an open connection `db` on it.
class CompanyDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TempCompanyDb> company;
    std::unique_ptr<DbConnection> db;
};

} // namespace talvo::testing
