// Builds databases from the schema scripts:
//   talvo_dbtool template <file> [--test]   the company template (forced writes off with --test)
//   talvo_dbtool demo <folder> <template>   the demo company (and its agenda) in a db folder
//   talvo_dbtool update <file> companies|company
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/MesajDevri.h"
#include "platform/Settings.h"
#include "schema/DemoDenetimi.h"
#include "schema/SchemaUpdater.h"
#include "shell/MenuCatalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

// A lane id from the demo period's "ResourceId" counter, as the menu draws it.
int demoLaneId(DbConnection& period)
{
    period.startTransaction();
    try {
        SqlQuery q = period.query(QStringLiteral("UPDATE referanslar SET referans = COALESCE(referans, 0) + 1 "
                                                 "WHERE tabloadi = 'ResourceId' RETURNING referans"));
        q.exec();
        const int id = q.next() ? q.value(0).toInt() : 0;
        period.commit();
        if (id <= 0)
            throw Error(QStringLiteral("ResourceId sayacı yok."));
        return id;
    } catch (...) {
        period.rollback();
        throw;
    }
}

// The demo agenda (Shaduler.fdb beside the demo company): a few appointments of the
// administrator today and tomorrow, once.
void makeDemoAgenda(const QString& folder, DbConnection& period)
{
    const QString file = QDir(folder).filePath(QStringLiteral("Shaduler.fdb"));
    if (!QFileInfo::exists(file))
        createDatabase(local(file));
    DbConnection agenda(QStringLiteral("agenda"));
    agenda.open(local(file));
    SchemaUpdater::update(agenda, SchemaKind::Agenda);
    const QString admin = InstallSettings::instance().administrator();
    if (agenda.scalar(QStringLiteral("SELECT COUNT(*) FROM appointments WHERE sysuser = :u"), {{QStringLiteral("u"), admin}})
            .toInt() > 0)
        return;
    struct Row {
        int day;
        int hour, minute, minutes;
        const char* subject;
        const char* location;
        const char* description;
        int label;
    };
    const Row rows[] = {
        {0, 9, 30, 60, "Haftalık üretim toplantısı", "Ofis", "Kesim ve dikim planının gözden geçirilmesi", 1},
        {0, 11, 0, 45, "Kumaş tedarikçisi ile görüşme", "Ofis", "Yaz sezonu penye fiyatları", 3},
        {0, 14, 0, 90, "Depo sayım kontrolü", "Merkez Depo", "", 5},
        {1, 10, 0, 120, "Yeni sezon numune sunumu", "Showroom", "Mağaza sorumluları katılacak", 2},
    };
    const QDate today = QDate::currentDate();
    QHash<QString, int> lanes;
    agenda.startTransaction();
    try {
        for (const Row& r : rows) {
            const QDate day = today.addDays(r.day);
            const QString location = QString::fromUtf8(r.location);
            const QString key = day.toString(Qt::ISODate) + location;
            if (!lanes.contains(key)) {
                const int lane = demoLaneId(period);
                lanes.insert(key, lane);
                agenda.exec(QStringLiteral("INSERT INTO resources (uniqueid, resourceid, resourcename, sysuser, sysdate) "
                                           "VALUES (:id, :id2, :name, :u, :d)"),
                            {{QStringLiteral("id"), lane}, {QStringLiteral("id2"), lane}, {QStringLiteral("name"), location},
                             {QStringLiteral("u"), admin}, {QStringLiteral("d"), day}});
            }
            const QDateTime start(day, QTime(r.hour, r.minute));
            agenda.exec(QStringLiteral("INSERT INTO appointments (Subject, AllDay, StartDate, EndDate, Label, Location, "
                                       "Description, ResourceId, SysUser, sysdate) VALUES (:s, 0, :b, :e, :l, :loc, "
                                       ":desc, :r, :u, :d)"),
                        {{QStringLiteral("s"), QString::fromUtf8(r.subject)}, {QStringLiteral("b"), start},
                         {QStringLiteral("e"), start.addSecs(r.minutes * 60)}, {QStringLiteral("l"), r.label},
                         {QStringLiteral("loc"), location}, {QStringLiteral("desc"), QString::fromUtf8(r.description)},
                         {QStringLiteral("r"), lanes.value(key)}, {QStringLiteral("u"), admin}, {QStringLiteral("d"), day}});
        }
        agenda.commit();
    } catch (...) {
        agenda.rollback();
        throw;
    }
}

// The demo's rates reach today: a currency whose last rate is older carries it over the days
// since, as a weekend carries Friday's, so that a demo made days ago still opens in the
// store terminal, which needs today's rates. Sample rows of the demo only.
void demoKurlariniBugunTasi(DbConnection& period)
{
    struct Son {
        QString pb;
        QDate gun;
    };
    QList<Son> sonlar;
    {
        SqlQuery q = period.query(QStringLiteral("select parabirimi, max(tarih) from kurlar group by parabirimi"));
        q.exec();
        while (q.next())
            sonlar.append({q.value(0).toString(), q.value(1).toDate()});
    }
    const QDate bugun = QDate::currentDate();
    period.startTransaction();
    try {
        for (const Son& s : sonlar) {
            const QVariantMap anahtar{{QStringLiteral("pb"), s.pb}, {QStringLiteral("gun"), s.gun}};
            SqlQuery kur = period.query(
                QStringLiteral("select aliskur, satiskur from kurlar where parabirimi = :pb and tarih = :gun"));
            kur.bindAll(anahtar).exec();
            if (!kur.next())
                continue;
            const QVariant alis = kur.value(0), satis = kur.value(1);
            for (QDate gun = s.gun.addDays(1); gun <= bugun; gun = gun.addDays(1))
                period.exec(QStringLiteral("insert into kurlar (tarih, parabirimi, aliskur, satiskur) "
                                           "values (:gun, :pb, :alis, :satis)"),
                            {{QStringLiteral("gun"), gun}, {QStringLiteral("pb"), s.pb},
                             {QStringLiteral("alis"), alis}, {QStringLiteral("satis"), satis}});
        }
        period.commit();
    } catch (...) {
        period.rollback();
        throw;
    }
}

// db/db.ini of the demo's program folder names the demo's companies database and period
// folder, as an installation does (the store terminal reads nothing else without the
// maker's key). Kept when it names a companies database that is there.
void demoDbIni(const QString& folder, const QString& companies)
{
    IniFile ini(QDir(folder).filePath(QStringLiteral("db.ini")));
    if (QFileInfo::exists(ini.readString(QStringLiteral("Firma"), QStringLiteral("Yol"))))
        return;
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("Yol"), QFileInfo(companies).absoluteFilePath());
    ini.writeString(QStringLiteral("Firma"), QStringLiteral("Files"), QFileInfo(folder).absoluteFilePath() + QLatin1Char('/'));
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
        // a demo that names an account its chart lacks fails the build, not its first user
        const QStringList eksik = demoEksikleri(pdb);
        if (!eksik.isEmpty())
            throw Error(QStringLiteral("Demo şirketi eksik:\n") + eksik.join(u'\n'));
        demoKurlariniBugunTasi(pdb);
        makeDemoAgenda(folder, pdb);
    }
    demoDbIni(folder, companies);
    std::printf("%s\n", qPrintable(period));
    return 0;
}

// The messenger's hand-over for a user who has none yet: the administrator on the given
// period, as the main program's login on the demo company would write it.
int handOver(const QString& period)
{
    const MesajDevri d = readMessengerHandOver();
    if (d.bolumVar && !d.DbYolu.isEmpty()) {
        std::printf("%s\n", qPrintable(messengerIniPath()));
        return 0;
    }
    writeMessengerHandOver(InstallSettings::instance().administrator(), QFileInfo(period).absoluteFilePath(),
                           QStringLiteral("DEMO"), QString::number(QDate::currentDate().year()));
    std::printf("%s\n", qPrintable(messengerIniPath()));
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
        if (args.size() == 2 && args[0] == QLatin1String("handover"))
            return handOver(args[1]);
    } catch (const SchemaUpdateError& e) {
        // the developer mending a script wants the statement too
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(e.className()), qPrintable(e.message()),
                     qPrintable(e.statement().left(400)));
        return 1;
    } catch (const Error& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.className()), qPrintable(e.message()));
        return 1;
    }
    std::fprintf(stderr, "usage: talvo_dbtool template <file> [--test] | demo <folder> <template> | update <file> companies|company | handover <period>\n");
    return 2;
}
