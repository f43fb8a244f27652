#include "schema/SchemaUpdater.h"

#include "platform/ScriptTransaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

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

namespace {

QString failureMessage(const QString& script, int statementNo, const QString& cause)
{
    if (script.isEmpty())
        return QStringLiteral("Veritabanı güncellemesi başlatılamadı: %1").arg(cause);
    if (statementNo > 0)
        return QStringLiteral("%1 betiği, %2. komut: %3").arg(script).arg(statementNo).arg(cause);
    return QStringLiteral("%1 betiği onaylanamadı: %2").arg(script, cause);
}

} // namespace

SchemaUpdateError::SchemaUpdateError(const QString& script, int statementNo, const QString& statement,
                                     const DbError& cause)
    : DbError(failureMessage(script, statementNo, cause.message()), cause.sqlcode(), cause.kind()),
      m_script(script), m_statementNo(statementNo), m_statement(statement)
{
}

QList<SqlScript> SchemaUpdater::scripts(SchemaKind kind)
{
    initSchemaResources();
    const QString folder = kind == SchemaKind::Companies ? QStringLiteral(":/schema/companies")
                           : kind == SchemaKind::Demo    ? QStringLiteral(":/schema/demo")
                           : kind == SchemaKind::Agenda  ? QStringLiteral(":/schema/agenda")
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
// The committed parts of a script that failed later and could not be taken back.
const QString kProgressDdl = QStringLiteral(
    "CREATE TABLE sys_schema_adim ("
    " betik VARCHAR(100) NOT NULL,"
    " adim INTEGER NOT NULL,"
    " ozet VARCHAR(64) NOT NULL,"
    " CONSTRAINT pk_sys_schema_adim PRIMARY KEY (betik, adim))");
// One row; an updater holds it locked in an open transaction while it works.
const QString kLockDdl = QStringLiteral(
    "CREATE TABLE sys_schema_kilit ("
    " kilit INTEGER NOT NULL,"
    " zaman TIMESTAMP,"
    " CONSTRAINT pk_sys_schema_kilit PRIMARY KEY (kilit))");

bool tableExists(DbConnection& db, const QString& upperName)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM rdb$relations WHERE rdb$relation_name = :ad"),
                     {{QStringLiteral("ad"), upperName}})
               .toInt() > 0;
}

// Runs one statement on the driver; no row count is asked (the driver has none for DDL).
void run(DbConnection& db, const QString& sql, const QVariantMap& binds = {})
{
    SqlQuery q(db, sql);
    q.bindAll(binds).exec();
}

// Work of a script in one transaction of the client itself (see ScriptTransaction); its
// commit throws, after the rollback, when Firebird refuses.
void inScriptTransaction(DbConnection& db, const std::function<void(ScriptTransaction&)>& fn)
{
    ScriptTransaction tr(db);
    fn(tr);
    tr.commit();
}

// Script names go into the bookkeeping statements as literals (those statements run in the
// script's own transaction, which takes no parameters): file names only.
QString nameLiteral(const QString& script)
{
    static const QRegularExpression safe(QStringLiteral(R"(^[A-Za-z0-9_./-]{1,100}$)"));
    if (!safe.match(script).hasMatch())
        throw DbError(QStringLiteral("Geçersiz betik adı: %1").arg(script), 0, DbErrorKind::SqlFault);
    return QLatin1Char('\'') + script + QLatin1Char('\'');
}

// A bookkeeping table, made by whichever updater comes first: one racing to make the same
// table loses at commit and then finds it made.
void ensureTable(DbConnection& db, const QString& upperName, const QString& ddl)
{
    for (int attempt = 1;; ++attempt) {
        if (tableExists(db, upperName))
            return;
        try {
            inScriptTransaction(db, [&](ScriptTransaction& tr) { tr.exec(ddl); });
            return;
        } catch (const DbError&) {
            if (tableExists(db, upperName))
                return;
            if (attempt >= 5)
                throw;
            QThread::msleep(50UL * attempt);
        }
    }
}

// Holds the lock row in an open transaction of its own attachment for its lifetime. A
// second updater's UPDATE waits on the row; the holder ends with a rollback, so the waiter
// then goes on without an update conflict.
class UpdateLock {
public:
    explicit UpdateLock(const ConnectionParams& params) : m_conn(QStringLiteral("SchemaKilit"))
    {
        m_conn.open(params);
        try {
            inScriptTransaction(m_conn, [&](ScriptTransaction& tr) {
                tr.exec(QStringLiteral("INSERT INTO sys_schema_kilit (kilit, zaman) SELECT 1, CURRENT_TIMESTAMP "
                                       "FROM rdb$database WHERE NOT EXISTS "
                                       "(SELECT 1 FROM sys_schema_kilit WHERE kilit = 1)"));
            });
        } catch (const DbError& e) {
            // another updater added the row at the same moment
            if (e.kind() != DbErrorKind::DuplicateKey && e.kind() != DbErrorKind::UpdateConflict)
                throw;
        }
        for (int attempt = 1;; ++attempt) {
            m_conn.startTransaction();
            try {
                run(m_conn, QStringLiteral("UPDATE sys_schema_kilit SET zaman = CURRENT_TIMESTAMP WHERE kilit = 1"));
                return;
            } catch (const DbError& e) {
                m_conn.rollback();
                if (e.kind() != DbErrorKind::UpdateConflict || attempt >= 20)
                    throw;
            }
        }
    }
    ~UpdateLock()
    {
        m_conn.rollback();
        m_conn.close();
    }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

private:
    DbConnection m_conn;
};

// ---- the parts of a script ----------------------------------------------------------

bool isDdl(const QString& stmt)
{
    static const QRegularExpression ddl(
        QStringLiteral(R"(^\s*(CREATE|ALTER|DROP|RECREATE|COMMENT|GRANT|REVOKE|DECLARE|SET\s+(GENERATOR|STATISTICS))\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(stmt).hasMatch();
}

// Consecutive statements of one kind; a data statement never shares a transaction with the
// DDL before it (it could not see what that made).
struct Part {
    int first = 0;   // index of its first statement in the script
    QStringList statements;
    QString digest;
};

QList<Part> partsOf(const QStringList& stmts)
{
    QList<Part> parts;
    bool lastDdl = false;
    for (int i = 0; i < stmts.size(); ++i) {
        const bool ddl = isDdl(stmts[i]);
        if (parts.isEmpty() || ddl != lastDdl) {
            parts.append(Part{});
            parts.last().first = i;
        }
        parts.last().statements << stmts[i];
        lastDdl = ddl;
    }
    for (Part& p : parts)
        p.digest = QString::fromLatin1(
            QCryptographicHash::hash(p.statements.join(QStringLiteral("\n;\n")).toUtf8(), QCryptographicHash::Sha256)
                .toHex());
    return parts;
}

const QString kIdent = QStringLiteral(R"(("[^"]+"|[A-Za-z_][A-Za-z0-9_$]*))");

QString normalName(const QString& ident)
{
    return ident.startsWith(QLatin1Char('"')) ? ident : ident.toUpper();
}

// What takes back a committed statement: the drop of what it created, nothing for rows
// written into a table the script created (the drop of the table takes them), and unknown
// (std::nullopt) for anything else.
std::optional<QString> inverseOf(const QString& stmt, QSet<QString>& createdTables)
{
    static const auto ci = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression create(
        QStringLiteral(R"(^\s*CREATE\s+(?:UNIQUE\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\s+)?)"
                       R"((TABLE|INDEX|SEQUENCE|GENERATOR|VIEW|TRIGGER|PROCEDURE|FUNCTION|EXCEPTION|DOMAIN)\s+)") +
            kIdent,
        ci);
    static const QRegularExpression addConstraint(
        QStringLiteral(R"(^\s*ALTER\s+TABLE\s+)") + kIdent + QStringLiteral(R"(\s+ADD\s+CONSTRAINT\s+)") + kIdent, ci);
    static const QRegularExpression addColumn(
        QStringLiteral(R"(^\s*ALTER\s+TABLE\s+)") + kIdent + QStringLiteral(R"(\s+ADD\s+)") + kIdent + QStringLiteral(R"(\s)"),
        ci);
    static const QRegularExpression severalActions(QStringLiteral(R"(,\s*(ADD|DROP|ALTER)\b)"), ci);
    static const QRegularExpression write(
        QStringLiteral(R"(^\s*(?:INSERT\s+INTO|UPDATE\s+OR\s+INSERT\s+INTO|MERGE\s+INTO|DELETE\s+FROM|UPDATE)\s+)") + kIdent,
        ci);
    static const QStringList notColumns{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                        QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"), QStringLiteral("CHECK")};

    if (const auto m = create.match(stmt); m.hasMatch()) {
        QString kind = m.captured(1).toUpper();
        if (kind == QLatin1String("GENERATOR"))
            kind = QStringLiteral("SEQUENCE");
        const QString name = normalName(m.captured(2));
        if (kind == QLatin1String("TABLE"))
            createdTables.insert(name);
        return QStringLiteral("DROP %1 %2").arg(kind, m.captured(2));
    }
    if (severalActions.match(stmt).hasMatch())
        return std::nullopt;
    if (const auto m = addConstraint.match(stmt); m.hasMatch())
        return QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(m.captured(1), m.captured(2));
    if (const auto m = addColumn.match(stmt); m.hasMatch() && !notColumns.contains(m.captured(2).toUpper()))
        return QStringLiteral("ALTER TABLE %1 DROP %2").arg(m.captured(1), m.captured(2));
    if (const auto m = write.match(stmt); m.hasMatch() && createdTables.contains(normalName(m.captured(1))))
        return QString();
    return std::nullopt;
}

// Takes back the committed parts [0, upto) of a script when every statement of them has a
// known inverse, in one transaction together with forgetting them. Returns whether it did.
bool takeBack(DbConnection& db, const QString& script, const QList<Part>& parts, int upto)
{
    QStringList inverses;
    QSet<QString> createdTables;
    for (int i = 0; i < upto; ++i) {
        for (const QString& stmt : parts[i].statements) {
            const std::optional<QString> inverse = inverseOf(stmt, createdTables);
            if (!inverse)
                return false;
            if (!inverse->isEmpty())
                inverses.prepend(*inverse);
        }
    }
    try {
        inScriptTransaction(db, [&](ScriptTransaction& tr) {
            for (const QString& sql : inverses)
                tr.exec(sql);
            tr.exec(QStringLiteral("DELETE FROM sys_schema_adim WHERE betik = %1").arg(nameLiteral(script)));
        });
        return true;
    } catch (const DbError&) {
        return false;
    }
}

QMap<int, QString> committedParts(DbConnection& db, const QString& script)
{
    QMap<int, QString> done;
    SqlQuery q = db.query(QStringLiteral("SELECT adim, ozet FROM sys_schema_adim WHERE betik = :betik"));
    q.bind(QStringLiteral("betik"), script).exec();
    while (q.next())
        done.insert(q.value(0).toInt(), q.value(1).toString());
    return done;
}

void applyScript(DbConnection& db, const SqlScript& s)
{
    const QList<Part> parts = partsOf(SchemaUpdater::splitStatements(s.text));
    const QMap<int, QString> done = committedParts(db, s.name);
    int next = 0;
    // an earlier run committed these parts and then failed: go on after them, unchanged
    while (next < parts.size() && done.contains(next)) {
        if (done.value(next) != parts[next].digest)
            throw SchemaUpdateError(
                s.name, parts[next].first + 1, parts[next].statements.first(),
                DbError(QStringLiteral("betiğin yarıda kalan bir önceki uygulamasında işlenen bölümü sonradan "
                                       "değişmiş; o bölüm geri alınamıyor, veritabanı elle düzeltilmeli."),
                        0, DbErrorKind::Other));
        ++next;
    }
    const QString name = nameLiteral(s.name);
    const auto finish = [&](ScriptTransaction& tr) {
        tr.exec(QStringLiteral("DELETE FROM sys_schema_adim WHERE betik = %1").arg(name));
        tr.exec(QStringLiteral("INSERT INTO sys_schema_version (betik, uygulama) VALUES (%1, LOCALTIMESTAMP)").arg(name));
    };
    if (parts.isEmpty()) {
        inScriptTransaction(db, finish);
        return;
    }
    for (; next < parts.size(); ++next) {
        const Part& part = parts[next];
        int statementNo = 0;
        QString statement;
        try {
            inScriptTransaction(db, [&](ScriptTransaction& tr) {
                for (int k = 0; k < part.statements.size(); ++k) {
                    statementNo = part.first + k + 1;
                    statement = part.statements[k];
                    tr.exec(statement);
                }
                statementNo = 0;
                statement.clear();
                if (next + 1 == parts.size())
                    finish(tr);
                else
                    tr.exec(QStringLiteral("INSERT INTO sys_schema_adim (betik, adim, ozet) VALUES (%1, %2, '%3')")
                                .arg(name)
                                .arg(next)
                                .arg(part.digest));
            });
        } catch (const DbError& e) {
            if (next > 0)
                takeBack(db, s.name, parts, next);
            throw SchemaUpdateError(s.name, statementNo, statement, e);
        }
    }
}

} // namespace

QStringList SchemaUpdater::appliedScripts(DbConnection& db)
{
    QStringList names;
    if (!tableExists(db, QStringLiteral("SYS_SCHEMA_VERSION")))
        return names;
    SqlQuery q = db.query(QStringLiteral("SELECT betik FROM sys_schema_version ORDER BY betik"));
    q.exec();
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QStringList SchemaUpdater::update(DbConnection& db, SchemaKind kind)
{
    const QStringList ran = update(db, scripts(kind));
    if (kind == SchemaKind::Company || kind == SchemaKind::Demo)
        hashClearSecrets(db);
    return ran;
}

QStringList SchemaUpdater::update(DbConnection& db, const QList<SqlScript>& list)
{
    const auto missing = [&] {
        const QStringList have = appliedScripts(db);
        QList<SqlScript> out;
        for (const SqlScript& s : list)
            if (!have.contains(s.name))
                out << s;
        return out;
    };
    if (missing().isEmpty())
        return {};
    std::unique_ptr<UpdateLock> lock;
    try {
        ensureTable(db, QStringLiteral("SYS_SCHEMA_VERSION"), kVersionDdl);
        ensureTable(db, QStringLiteral("SYS_SCHEMA_ADIM"), kProgressDdl);
        ensureTable(db, QStringLiteral("SYS_SCHEMA_KILIT"), kLockDdl);
        lock = std::make_unique<UpdateLock>(db.params());
    } catch (const DbError& e) {
        throw SchemaUpdateError(QString(), 0, QString(), e);
    }
    // what an updater that held the lock before us applied is not run again
    QStringList ran;
    for (const SqlScript& s : missing()) {
        applyScript(db, s);
        ran << s.name;
    }
    return ran;
}

} // namespace talvo
