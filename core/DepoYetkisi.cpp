#include "core/DepoYetkisi.h"

#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

namespace talvo {

bool genelHesapMi(const QString& kullanici)
{
    const QString genel =
        IniFile(InstallSettings::instance().fileName()).readString(QStringLiteral("Sistem"), QStringLiteral("GenelHesap"));
    return !genel.isEmpty() && kullanici == genel;
}

QString depoYetkisiOku(TDm& dm, const QString& kolon)
{
    const QString k = sqlIdentifier(kolon);
    const QString hepsi = QStringLiteral(" (1=1) ");
    if (dm.IsAdmin(dm.glbKullaniciAdi) || genelHesapMi(dm.glbKullaniciAdi))
        return hepsi;
    const QVariantMap kim{{QStringLiteral("kullaniciadi"), dm.glbKullaniciAdi}};
    if (dm.DepoRoot == 1 ||
        dm.DbBaglanti.scalar(QStringLiteral("select deporoot from kullanici where kullaniciadi = :kullaniciadi"), kim).toInt() ==
            1)
        return hepsi;
    QStringList kosul;
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral("select kartno from kartyetkileri where kullaniciadi = :kullaniciadi "
                                                    "and tip = 'DEPO' and yetki = 1 order by kartno"));
    q.bindAll(kim).exec();
    while (q.next())
        kosul << k + QLatin1Char('=') + sqlQuote(q.value(0).toString());
    return kosul.isEmpty() ? QStringLiteral(" (1=0) ") : QLatin1Char('(') + kosul.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

} // namespace talvo
