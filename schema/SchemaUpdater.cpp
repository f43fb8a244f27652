#include "schema/SchemaUpdater.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Resources of a static library must be registered by hand.
static void initSchemaResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(schema);
        return true;
    }();
    (void)done;
}

namespace talvo {

QList<SqlScript> SchemaUpdater::scripts(SchemaKind kind)
{
    initSchemaResources();
    const QString folder = kind == SchemaKind::Companies ? QStringLiteral(":/schema/companies")
                           : kind == SchemaKind::Demo    ? QStringLiteral(":/schema/demo")
                                                         : QStringLiteral(":/schema/company");
    // demo scripts share the version table with the company scripts, so they carry a prefix
    const QString prefix = kind == SchemaKind::Demo ? QStringLiteral("demo/") : QString();
    QList<SqlScript> list;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Betik okunamadı: ") + name);
        list.append({prefix + name, QString::fromUtf8(f.readAll())});
    }
    if (list.isEmpty() && kind != SchemaKind::Demo)
        throw Error(QStringLiteral("Veritabanı betikleri bulunamadı: ") + folder);
    return list;
}

QStringList SchemaUpdater::splitStatements(const QString& script)
{
    static const QRegularExpression setTerm(QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = int(script.size());
    int i = 0;
    auto flush = [&](QString stmt) {
        stmt = stmt.trimmed();
        if (stmt.isEmpty())
            return;
        const auto m = setTerm.match(stmt);
        if (m.hasMatch())
            term = m.captured(1);
        else
            out << stmt;
    };
    while (i < n) {
        const QChar c = script.at(i);
        if (c == u'\'' || c == u'"') {
            const int end = int(script.indexOf(c, i + 1));
            const int stop = end < 0 ? n : end + 1;
            cur += script.mid(i, stop - i);
            i = stop;
        } else if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const int end = int(script.indexOf(u'\n', i));
            i = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const int end = int(script.indexOf(QStringLiteral("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else if (script.mid(i, term.size()) == term) {
            flush(cur);
            cur.clear();
            i += int(term.size());
        } else {
            cur += c;
            ++i;
        }
    }
    flush(cur);
    return out;
}

namespace {

const QString kVersionDdl = QStringLiteral(
    "CREATE TABLE sys_schema_version ("
    " betik VARCHAR(100) NOT NULL,"
    " uygulama TIMESTAMP,"
    " CONSTRAINT pk_sys_schema_version PRIMARY KEY (betik))");

bool hasVersionTable(DbConnection& db)
{
    return db.scalar(QStringLiteral(
               "SELECT COUNT(*) FROM rdb$relations WHERE rdb$relation_name = 'SYS_SCHEMA_VERSION'"))
               .toInt() > 0;
}

} // namespace

QStringList SchemaUpdater::appliedScripts(DbConnection& db)
{
    QStringList names;
    if (!hasVersionTable(db))
        return names;
    SqlQuery q = db.query(QStringLiteral("SELECT betik FROM sys_schema_version ORDER BY betik"));
    q.exec();
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QStringList SchemaUpdater::update(DbConnection& db, SchemaKind kind)
{
    return update(db, scripts(kind));
}

QStringList SchemaUpdater::update(DbConnection& db, const QList<SqlScript>& list)
{
    if (!hasVersionTable(db))
        db.exec(kVersionDdl);
    const QStringList have = appliedScripts(db);
    QStringList ran;
    for (const SqlScript& s : list) {
        if (have.contains(s.name))
            continue;
        const QStringList stmts = splitStatements(s.text);
        for (const QString& stmt : stmts) {
            try {
                db.exec(stmt);
            } catch (const DbError& e) {
                throw DbError(QStringLiteral("%1: %2\n%3").arg(s.name, e.message(), stmt.left(400)), e.sqlcode(),
                              e.kind());
            }
        }
        db.exec(QStringLiteral("INSERT INTO sys_schema_version (betik, uygulama) VALUES (:betik, :uygulama)"),
                {{QStringLiteral("betik"), s.name}, {QStringLiteral("uygulama"), QDateTime::currentDateTime()}});
        ran << s.name;
    }
    return ran;
}

} // namespace talvo
