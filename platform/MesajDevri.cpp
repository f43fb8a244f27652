/*
 * Passes the login's four values from one program to another through a single ini section. Writer
 * and reader take the path from messengerIniPath and share the section name, so both must keep the
 * same key names. The writer prepares folder, file and permissions first, and only then writes
 * values.
 */
#include "platform/MesajDevri.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo {

namespace {
const QString kBolum = QStringLiteral("Mesaj");
}

QString messengerIniPath()
{
    return Paths::userFolder() + QStringLiteral("db/db.ini");
}

void writeMessengerHandOver(const QString& user, const QString& dbYolu, const QString& firma, const QString& donem)
{
    const QString path = messengerIniPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Error(QStringLiteral("Mesaj klasörü hazırlanamadı: %1").arg(folder));
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // The permissions given to open count only for a file it creates; setPermissions below narrows
    // one that already exists.
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly, ownerOnly))
        throw Error(QStringLiteral("Mesaj dosyası yazılamadı: %1 (%2)").arg(path, file.errorString()));
    file.close();
    if (!QFile::setPermissions(path, ownerOnly))
        throw Error(QStringLiteral("Mesaj dosyasının izinleri ayarlanamadı: %1").arg(path));
    IniFile ini(path);
    ini.writeString(kBolum, QStringLiteral("Kullanici"), user);
    ini.writeString(kBolum, QStringLiteral("DbYolu"), dbYolu);
    ini.writeString(kBolum, QStringLiteral("Firma"), firma);
    ini.writeString(kBolum, QStringLiteral("Donem"), donem);
}

MesajDevri readMessengerHandOver()
{
    // Nothing here throws for a section not yet written: bolumVar tells that case apart from a
    // section whose values are empty.
    const IniFile ini(messengerIniPath());
    MesajDevri d;
    d.bolumVar = ini.sectionExists(kBolum);
    d.Kullanici = ini.readString(kBolum, QStringLiteral("Kullanici"), {});
    d.DbYolu = ini.readString(kBolum, QStringLiteral("DbYolu"), {});
    d.Firma = ini.readString(kBolum, QStringLiteral("Firma"), {});
    d.Donem = ini.readString(kBolum, QStringLiteral("Donem"), {});
    return d;
}

} // namespace talvo
