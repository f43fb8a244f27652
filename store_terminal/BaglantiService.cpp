/*
 * Works out where the companies database lies, opens it and reads companies, periods and database
 * names from it. bul() sets the paths, ac() opens DbBaglanti with them, and the reading methods
 * need that open connection. donemYolu() then uses the folders bul() found to build the path of
 * the chosen period's database.
 */
#include "store_terminal/BaglantiService.h"

#include "core/GirisBellegi.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

#include <QDir>
#include <QSettings>

namespace kaspo {

namespace {

// Gives a folder in a form to which a file name can simply be appended: "D:/Veri" becomes
// "D:/Veri/". Empty stays empty, since callers take that as "not set" and a lone "/" would mean
// the root.
QString klasor(QString yol)
{
    yol = QDir::fromNativeSeparators(yol.trimmed());
    if (!yol.isEmpty() && !yol.endsWith(QLatin1Char('/')))
        yol += QLatin1Char('/');
    return yol;
}

} // namespace

BaglantiService::BaglantiService(QString exeYolu)
    : DbBaglanti(QStringLiteral("TerminalFirmalar")), m_exeYolu(klasor(std::move(exeYolu)))
{
}

QString BaglantiService::kayitDefteriDbPath()
{
    const auto oku = [](QSettings::Scope kapsam) {
        return QSettings(QSettings::NativeFormat, kapsam, QStringLiteral("Orn"), QStringLiteral("Talvo.v2"))
            .value(QStringLiteral("DbPath"))
            .toString();
    };
    // A value for the whole machine wins over the user's; an empty one counts as missing and falls
    // through.
    QString v = oku(QSettings::SystemScope);
    if (v.isEmpty())
        v = oku(QSettings::UserScope);
    return v;
}

void BaglantiService::bul()
{
    glbDbPath = klasor(kayitDefteriDbPath());
    // Cleared on each call, because the branch for the key returns without reading the ini file
    // and would otherwise keep values of an earlier call.
    Files.clear();
    Sunucu.clear();
    if (!glbDbPath.isEmpty()) {
        DbYolu = glbDbPath + QStringLiteral("FIRMALAR.FDB");
        return;
    }
    const talvo::IniFile ini(m_exeYolu + QStringLiteral("db/db.ini"));
    Files = klasor(ini.readString(QStringLiteral("Firma"), QStringLiteral("Files")));
    // the companies database itself, or (as the main program's login takes it) its folder
    DbYolu = talvo::GirisBellegi::firmalarVeritabani(ini.readString(QStringLiteral("Firma"), QStringLiteral("Yol")));
    Sunucu = ini.readString(QStringLiteral("Firma"), QStringLiteral("Sunucu")).trimmed();
}

void BaglantiService::ac()
{
    // Closing first lets ac() be called again after another bul().
    DbBaglanti.close();
    // Raised as a DbError so that a missing path reaches the same handler as a failed connection.
    if (DbYolu.isEmpty())
        throw talvo::DbError(QStringLiteral("Firmalar veritabanı bulunamadı."), 0, talvo::DbErrorKind::ConnectFailed);
    talvo::ConnectionParams p;
    p.database = DbYolu;
    p.server = Sunucu;
    p.user = talvo::InstallSettings::instance().dbUser();
    p.password = talvo::InstallSettings::instance().dbPassword();
    DbBaglanti.open(p);
}

QList<QPair<QString, QString>> BaglantiService::firmaDonemleri()
{
    QList<QPair<QString, QString>> out;
    talvo::SqlQuery q = DbBaglanti.query(QStringLiteral("Select Firma,Donem From Firmalar "));
    q.exec();
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

QStringList BaglantiService::donemler(const QString& firma)
{
    QStringList out;
    talvo::SqlQuery q = DbBaglanti.query(QStringLiteral(" select donem from firmalar where firma=:firma "));
    q.bind(QStringLiteral("firma"), firma).exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString BaglantiService::veritabani(const QString& firma, const QString& donem)
{
    talvo::SqlQuery q =
        DbBaglanti.query(QStringLiteral("select veritabani from firmalar where firma=:firma and donem=:donem"));
    q.bind(QStringLiteral("firma"), firma).bind(QStringLiteral("donem"), donem).exec();
    // Without a row the name is empty, which donemYolu() turns into an empty path.
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

// Accepts only a name that stays directly inside the folder it is appended to: "A2024.FDB" passes,
// "../A2024.FDB" and "C:A2024.FDB" do not. Two dots in a row are refused anywhere in the name, and
// so are control characters.
bool BaglantiService::duzDosyaAdi(const QString& ad)
{
    if (ad.isEmpty() || ad.contains(QLatin1Char('/')) || ad.contains(QLatin1Char('\\')) ||
        ad.contains(QLatin1Char(':')) || ad.contains(QLatin1String("..")))
        return false;
    for (QChar c : ad)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Needs bul() to have run. The folders already end in a slash through klasor(), so with Files
// "D:/Veri/" the name "A2024.FDB" gives "D:/Veri/A2024.FDB".
QString BaglantiService::donemYolu(const QString& veritabani) const
{
    if (!duzDosyaAdi(veritabani))
        return {};
    if (!glbDbPath.isEmpty())
        return glbDbPath + veritabani;
    if (!Files.isEmpty())
        return Files + veritabani;
    return m_exeYolu + QStringLiteral("db/") + veritabani;
}

} // namespace kaspo
