/*
 * Lists the company periods kept in the firmalar table and adds new ones, each backed by its own
 * Firebird file. Reads go through the login's DbBaglanti connection, while the insert runs in a
 * transaction on DbWrite. Adding checks the input, then builds the database from the template
 * under a temporary name, renames it and inserts the row last, so a row never points to a file
 * that is not yet there. The file steps cannot be part of the transaction, so ekle() undoes them
 * by hand when something fails.
 */
#include "shell/PeriodService.h"

#include "core/Dm.h"
#include "platform/Settings.h"
#include "schema/SchemaUpdater.h"
#include "shell/MenuCatalogue.h"
#include "shell/LoginService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace talvo {

namespace {

ConnectionParams yerel(const QString& path)
{
    ConnectionParams p;
    p.database = path;
    p.user = InstallSettings::instance().dbUser();
    p.password = InstallSettings::instance().dbPassword();
    return p;
}

// firmalar.firma is VARCHAR(100)
constexpr int kFirmaAdiUzunluk = 100;

// The query selects a constant, so a valid result means that at least one row matched and an
// invalid one that none did.
bool satirVar(DbConnection& db, const QString& firma, const QString& donem)
{
    return db
        .scalar(QStringLiteral("select 1 from firmalar where firma=:firma and donem=:donem"),
                {{QStringLiteral("firma"), firma}, {QStringLiteral("donem"), donem}})
        .isValid();
}

} // namespace

// Only the reference is kept, so the login must outlive this service.
PeriodService::PeriodService(LoginService& login) : m_login(login) {}

QList<PeriodService::Donem> PeriodService::liste()
{
    QList<Donem> out;
    SqlQuery q = m_login.DbBaglanti.query(QStringLiteral("select firma,donem,veritabani from firmalar order by firma,donem"));
    q.exec();
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

QStringList PeriodService::firmalar()
{
    QStringList out;
    SqlQuery q =
        m_login.DbBaglanti.query(QStringLiteral("select distinct(firma) as firma from firmalar order by firma"));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString PeriodService::dosyaAdi(const QString& firma, int donem)
{
    return Paths::safeFileName(firma) + QLatin1Char('_') +
           TDm::SifirliYasla(QString::number(donem), 4, u'R') + QStringLiteral(".FDB");
}

QString PeriodService::klasor() const
{
    return m_login.periodFolder();
}

PeriodService::Sonuc PeriodService::ekle(const QString& firmaGirilen, int donem)
{
    // The trimmed name is used for the lookup, the file name and the row alike, so " ABC " and
    // "ABC" are the same company.
    const QString firma = firmaGirilen.trimmed();
    if (firma.isEmpty())
        throw Error(QStringLiteral("Firma adı boş olamaz."));
    if (firma.size() > kFirmaAdiUzunluk)
        throw Error(QStringLiteral("Firma adı en çok %1 karakter olabilir.").arg(kFirmaAdiUzunluk));
    if (donem < 1 || donem > 9999)
        throw Error(QStringLiteral("Dönem 1 ile 9999 arasında bir yıl olmalıdır."));
    const QString donemText = QString::number(donem);
    if (satirVar(m_login.DbBaglanti, firma, donemText))
        return Sonuc::Mevcut;

    // File names are appended to the folder without a separator, so klasor() has to end with one.
    const QString folder = klasor();
    const QString sablon = folder + QStringLiteral("TALVO0.FDB");
    const QString dosya = dosyaAdi(firma, donem);
    const QString hedef = folder + dosya;
    // Checked before the template, so an unreachable folder is not reported as a missing template.
    if (!QFileInfo(folder).isDir())
        throw Error(QStringLiteral("Dönem veritabanlarının klasörüne bu bilgisayardan ulaşılamıyor: ") + folder);
    if (!QFileInfo::exists(sablon))
        throw Error(QStringLiteral("Şablon veritabanı bulunamadı: ") + sablon);
    // a file without its row belongs to someone else (or to a failed attempt): never overwritten
    if (QFileInfo::exists(hedef))
        throw Error(QStringLiteral("%1 dosyası zaten var; dönem eklenmedi.").arg(hedef));

    // made under a temporary name so a half-made file never carries the period's name
    const QString gecici = hedef + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) +
                           QStringLiteral(".part");
    // Tells the outer handler whether the file at hedef came from this call; until the rename
    // succeeds, a file there belongs to someone else and must stay.
    bool yeniDosya = false;
    try {
        if (!QFile::copy(sablon, gecici))
            throw Error(QStringLiteral("Şablon veritabanı kopyalanamadı: ") + gecici);
        // QFile::copy carries over the template's permissions, so a read-only template would
        // otherwise give a copy that cannot be updated.
        QFile::setPermissions(gecici,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        {
            DbConnection db(QStringLiteral("yenidonem"));
            db.open(yerel(gecici));
            SchemaUpdater::update(db, SchemaKind::Company);
            fillMenuCatalogue(db);
        }
        // QFile::rename does not overwrite: if the target appeared since the check above, this
        // fails and only the temporary file is removed.
        if (!QFile::rename(gecici, hedef))
            throw Error(QStringLiteral("Dönem veritabanı yerine konamadı: ") + hedef);
        yeniDosya = true;

        DbConnection& w = m_login.DbWrite;
        w.startTransaction();
        try {
            w.exec(QStringLiteral("insert into firmalar (firma,donem,veritabani) values (:firma,:donem,:veritabani)"),
                   {{QStringLiteral("firma"), firma},
                    {QStringLiteral("donem"), donemText},
                    {QStringLiteral("veritabani"), dosya}});
            w.commit();
        } catch (const DbError& e) {
            w.rollback();
            // Other database errors go on to the outer handler, which also deletes the renamed
            // file; the duplicate case returns normally and has to delete it here.
            if (e.kind() != DbErrorKind::DuplicateKey)
                throw;
            // another workstation added it meanwhile
            QFile::remove(hedef);
            return Sonuc::Mevcut;
        } catch (...) {
            w.rollback();
            throw;
        }
    } catch (...) {
        // After a successful rename nothing is left under this name, and the call does nothing.
        QFile::remove(gecici);
        if (yeniDosya)
            QFile::remove(hedef);
        throw;
    }
    return Sonuc::Eklendi;
}

} // namespace talvo
