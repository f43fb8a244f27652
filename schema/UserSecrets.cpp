// The update step that leaves no user secret in clear: old rows of kullanici may still hold
// the password and the security answer as typed; they become salted hashes at once, not
// only at that user's next login.
#include "platform/Settings.h"
#include "schema/SchemaUpdater.h"

namespace talvo {

namespace {

bool hasSecretColumns(DbConnection& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM rdb$relation_fields WHERE rdb$relation_name = 'KULLANICI' "
                                    "AND rdb$field_name IN ('PAROLA', 'GCEVAP')"))
               .toInt() == 2;
}

bool inClear(const QVariant& v)
{
    return !v.isNull() && !v.toString().isEmpty() && !PasswordHash::isHash(v.toString());
}

struct Replacement {
    QString user;
    QString column;
    QString old;
    QString hash;
};

} // namespace

int SchemaUpdater::hashClearSecrets(DbConnection& db)
{
    if (!hasSecretColumns(db))
        return 0;
    // hashing is slow by design: done before the write transaction, which stays short
    QList<Replacement> todo;
    {
        SqlQuery q = db.query(QStringLiteral(
            "SELECT kullaniciadi, parola, gcevap FROM kullanici WHERE "
            "(parola <> '' AND parola NOT STARTING WITH '$argon2') OR (gcevap <> '' AND gcevap NOT STARTING WITH '$argon2')"));
        q.exec();
        while (q.next()) {
            const QString user = q.value(0).toString();
            for (int c = 1; c <= 2; ++c) {
                const QVariant v = q.value(c);
                if (inClear(v))
                    todo.append({user, c == 1 ? QStringLiteral("parola") : QStringLiteral("gcevap"), v.toString(), {}});
            }
        }
    }
    if (todo.isEmpty())
        return 0;
    for (Replacement& r : todo)
        r.hash = PasswordHash::hash(r.old);
    int done = 0;
    db.startTransaction();
    try {
        for (const Replacement& r : todo) {
            // the column name is one of two fixed words; a value changed meanwhile stays
            done += db.exec(QStringLiteral("UPDATE kullanici SET %1 = :yeni WHERE kullaniciadi = :kullaniciadi "
                                           "AND %1 = :eski")
                                .arg(r.column),
                            {{QStringLiteral("yeni"), r.hash},
                             {QStringLiteral("kullaniciadi"), r.user},
                             {QStringLiteral("eski"), r.old}});
        }
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
    return done;
}

} // namespace talvo
