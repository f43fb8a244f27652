/*
 * Derives the file paths of the login settings from the data folder, protects a remembered
 * password with a key file, and checks a typed password against the database. The key file and the
 * workstation ini both carry the name from TDm::GetPcName(), so encrypting and decrypting must run
 * under the same name to meet the same key.
 */
#include "core/GirisBellegi.h"

#include "core/Dm.h"
#include "platform/Settings.h"

#include <QDir>

namespace talvo {

namespace GirisBellegi {

QString formsIni()
{
    return Paths::dataFolder() + QStringLiteral("Forms.ini");
}

QString workstationIni()
{
    return userIni(TDm::GetPcName());
}

QString userIni(const QString& user)
{
    return Paths::dataFolder() + QStringLiteral("Forms") + Paths::safeFileName(user) + QStringLiteral(".ini");
}

QString firmalarVeritabani(const QString& yol)
{
    // "D:/veri" and "D:/veri/" both become "D:/veri/FIRMALAR.FDB"; a path ending in ".fdb" in any
    // letter case is kept, and an empty one stays empty.
    const QString y = QDir::fromNativeSeparators(yol.trimmed());
    if (y.isEmpty() || y.endsWith(QStringLiteral(".fdb"), Qt::CaseInsensitive))
        return y;
    return y.endsWith(QLatin1Char('/')) ? y + QStringLiteral("FIRMALAR.FDB") : y + QStringLiteral("/FIRMALAR.FDB");
}

QString rememberKeyFile()
{
    return Paths::dataFolder() + QStringLiteral("Giris") + Paths::safeFileName(TDm::GetPcName()) +
           QStringLiteral(".key");
}

QString sifrele(const QString& plain)
{
    return plain.isEmpty() ? QString() : SecretBox::encrypt(plain, rememberKeyFile());
}

QString coz(const QString& stored)
{
    // a value in clear is no remembered password: only what this key protected opens
    if (stored.isEmpty() || !SecretBox::isEncrypted(stored))
        return {};
    try {
        return SecretBox::decrypt(stored, rememberKeyFile());
    } catch (const Error&) {
        // A value that fails to decrypt counts as nothing remembered, so the caller receives an
        // empty password instead of an error.
        return {};
    }
}

} // namespace GirisBellegi

bool kimlikDogru(DbConnection& db, const QString& user, const QString& password)
{
    const QVariant stored = TDm::kodDegeri(db, QStringLiteral("select parola from kullanici where kullaniciadi=:kullaniciadi"),
                                           {{QStringLiteral("kullaniciadi"), user}});
    // A missing value or a NULL credential is refused here, before its empty text could reach the
    // hash check.
    if (!stored.isValid() || stored.isNull())
        return false;
    return PasswordHash::verify(stored.toString(), password);
}

} // namespace talvo
