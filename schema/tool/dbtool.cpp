// Builds databases from the schema scripts:
//   talvo_dbtool template <file> [--test]   the company template (forced writes off with --test)
//   talvo_dbtool demo <folder> <template>   the demo company in a db folder
//   talvo_dbtool update <file> companies|company
#include "platform/Database.h"
#include "platform/Settings.h"
#include "schema/SchemaUpdater.h"
#include "shell/MenuCatalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace talvo;

namespace {

ConnectionParams local(const QString& path)
{
    ConnectionParams p;
    p.database = QFileInfo(path).absoluteFilePath();
    p.user = InstallSettings::instance().dbUser();
    p.password = InstallSettings::instance().dbPassword();
    return p;
}

void seedAdministrator(DbConnection& db)
{
    const InstallSettings& s = InstallSettings::instance();
    db.exec(QStringLiteral("UPDATE OR INSERT INTO kullanici (kullaniciadi, parola, unvan, deporoot, kasaroot, "
                           "bankaroot, cekroot, kebirroot, musteriroot, saticiroot, fiyatlistesiroot, "
                           "poscihaziroot, mesajroot, iskontooran) VALUES (:ad, :parola, :unvan, 1, 1, 1, 1, 1, "
                           "1, 1, 1, 1, 1, 100) MATCHING (kullaniciadi)"),
            {{QStringLiteral("ad"), s.administrator()},
             {QStringLiteral("parola"), PasswordHash::hash(s.demoPassword())},
             {QStringLiteral("unvan"), QStringLiteral("Sistem Yöneticisi")}});
}

int makeTemplate(const QString& file, bool forTests)
{
    const QString tmp = file + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::remove(tmp);
    CreateOptions opts;
    opts.forcedWrites = !forTests;
    createDatabase(local(tmp), opts);
    {
        DbConnection db(QStringLiteral("template"));
        db.open(local(tmp));
        SchemaUpdater::update(db, SchemaKind::Company);
        fillMenuCatalogue(db);
        seedAdministrator(db);
    }
    QFile::remove(file);
    if (!QFile::rename(tmp, file))
        throw Error(QStringLiteral("Şablon yerine konamadı: ") + file);
    return 0;
}

// The demo company: FIRMALAR.FDB listing DEMO for the current year and its period
// database copied from the template, as a new company is made. Kept when it exists.
int makeDemo(const QString& folder, const QString& templateFile)
{
    QDir().mkpath(folder);
    const QString year = QString::number(QDate::currentDate().year());
    const QString periodFile = QStringLiteral("DEMO_%1.FDB").arg(year);
    const QString companies = QDir(folder).filePath(QStringLiteral("FIRMALAR.FDB"));
    if (!QFileInfo::exists(companies))
        createDatabase(local(companies));
    DbConnection db(QStringLiteral("companies"));
    db.open(local(companies));
    SchemaUpdater::update(db, SchemaKind::Companies);
    db.exec(QStringLiteral("UPDATE OR INSERT INTO firmalar (firma, donem, veritabani) VALUES ('DEMO', :donem, :vt) "
                           "MATCHING (firma, donem)"),
            {{QStringLiteral("donem"), year}, {QStringLiteral("vt"), periodFile}});
    const QString localTemplate = QDir(folder).filePath(QStringLiteral("TALVO0.FDB"));
    QFile::remove(localTemplate);
    QFile::copy(templateFile, localTemplate);
    const QString period = QDir(folder).filePath(periodFile);
    if (!QFileInfo::exists(period)) {
        if (!QFile::copy(templateFile, period))
            throw Error(QStringLiteral("Dönem veritabanı oluşturulamadı: ") + period);
        QFile::setPermissions(period, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
    {
        DbConnection pdb(QStringLiteral("period"));
        pdb.open(local(period));
        SchemaUpdater::update(pdb, SchemaKind::Company);
        fillMenuCatalogue(pdb);
        // sample rows of the screens, each script once, also into a demo made earlier
        SchemaUpdater::update(pdb, SchemaKind::Demo);
    }
    std::printf("%s\n", qPrintable(period));
    return 0;
}

int update(const QString& file, const QString& kind)
{
    DbConnection db(QStringLiteral("update"));
    db.open(local(file));
    const QStringList ran =
        SchemaUpdater::update(db, kind == QLatin1String("companies") ? SchemaKind::Companies : SchemaKind::Company);
    if (kind != QLatin1String("companies"))
        fillMenuCatalogue(db);
    for (const QString& s : ran)
        std::printf("%s\n", qPrintable(s));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initFirebirdEnvironment(QCoreApplication::applicationDirPath());
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() >= 2 && args[0] == QLatin1String("template"))
            return makeTemplate(args[1], args.contains(QStringLiteral("--test")));
        if (args.size() == 3 && args[0] == QLatin1String("demo"))
            return makeDemo(args[1], args[2]);
        if (args.size() == 3 && args[0] == QLatin1String("update"))
            return update(args[1], args[2]);
    } catch (const SchemaUpdateError& e) {
        // the developer mending a script wants the statement too
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(e.className()), qPrintable(e.message()),
                     qPrintable(e.statement().left(400)));
        return 1;
    } catch (const Error& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.className()), qPrintable(e.message()));
        return 1;
    }
    std::fprintf(stderr, "usage: talvo_dbtool template <file> [--test] | demo <folder> <template> | update <file> companies|company\n");
    return 2;
}
