/*
 * Gives each database test a file of its own: the template that the environment names is copied
 * into a temporary folder, and the fixture opens a connection on that copy.
 */
#include "platform/testing/TestDb.h"

#include <QDir>
#include <QFile>

namespace talvo::testing {

QString templatePath()
{
    return qEnvironmentVariable("TALVO_TEMPLATE_DB");
}

QStringList firstColumnSorted(DbConnection& db, const QString& sql)
{
    SqlQuery q = db.query(sql);
    q.exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString().trimmed();
    out.sort();
    return out;
}

ConnectionParams localParams(const QString& path)
{
    ConnectionParams p;
    p.database = path;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

TempCompanyDb::TempCompanyDb()
{
    m_folder = m_dir.path();
    m_path = QDir(m_folder).filePath(QStringLiteral("TEST.FDB"));
    const QString tmpl = templatePath();
    if (tmpl.isEmpty() || !QFile::copy(tmpl, m_path))
        throw Error(QStringLiteral("Şablon veritabanı kopyalanamadı: ") + tmpl);
    // QFile::copy hands the template's permissions to the copy, so a read-only template would
    // leave a database that cannot be written.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

void CompanyDbTest::SetUp()
{
    company = std::make_unique<TempCompanyDb>();
    db = std::make_unique<DbConnection>(QStringLiteral("test"));
    db->open(company->params());
}

void CompanyDbTest::TearDown()
{
    // The connection closes first, so the database file is not in use when its folder is deleted.
    db.reset();
    company.reset();
}

} // namespace talvo::testing
