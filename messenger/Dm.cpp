#include "messenger/Dm.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MesajDevri.h"

namespace mesaj {

TDm* Dm = nullptr;

namespace {

// "host:path" or "host/port:path" as the main program writes a server period; a local path
// (also "C:\..." with its drive letter) has no server part.
void sunucuVeYol(const QString& dbYolu, QString& sunucu, QString& yol)
{
    const qsizetype colon = dbYolu.indexOf(QLatin1Char(':'));
    if (colon > 1 && !dbYolu.left(colon).contains(QLatin1Char('\\'))
        && !dbYolu.left(colon).startsWith(QLatin1Char('/'))) {
        sunucu = dbYolu.left(colon);
        yol = dbYolu.mid(colon + 1);
    } else {
        sunucu.clear();
        yol = dbYolu;
    }
}

} // namespace

TDm::TDm() = default;

bool TDm::DataModuleCreate()
{
    m_kor.Yol();
    const talvo::MesajDevri devri = talvo::readMessengerHandOver();
    glbKullaniciAdi = devri.Kullanici;
    DbYolu = devri.DbYolu;
    Firma = devri.Firma;
    Donem = devri.Donem;
    try {
        Acilis();
    } catch (const talvo::Abort&) {
        return false;
    }
    return m_acik;
}

void TDm::Acilis()
{
    m_acik = false;
    DbBaglanti.close();
    DbWrite.close();
    // nothing to work on is no reason for an error at every refresh: said once, then the end
    if (DbYolu.trimmed().isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
        throw talvo::Abort();
    }
    QString sunucu, yol;
    sunucuVeYol(DbYolu, sunucu, yol);
    talvo::ConnectionParams p = m_kor.connectionParams();
    p.database = yol;
    p.server = sunucu;
    try {
        m_kor.openConnections(p);
    } catch (const talvo::DbError&) {
        DbBaglanti.close();
        DbWrite.close();
        talvo::Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
        throw talvo::Abort();
    }
    m_acik = true;
}

} // namespace mesaj
