/*
 * Reads and rewrites the users assigned to one warehouse or store code. The list kind given at
 * construction picks the table and its code column, and the queries on assignments are built from
 * these two names. A caller reads with tumKullanicilar and atananlar, then hands the complete new
 * list to kaydet.
 */
#include "stock/KullaniciListesiService.h"

#include "core/Dm.h"

namespace talvo {

// The name comes from fixed text chosen by the enum, so it can be put straight into the SQL; codes
// and user names are bound as parameters.
QString KullaniciListesiService::tablo() const
{
    switch (m_liste) {
    case KullaniciListesi::DepoKritik:
        return QStringLiteral("sss_pr_depokritik");
    case KullaniciListesi::DepoNakil:
        return QStringLiteral("sss_pr_deponakil");
    case KullaniciListesi::Magaza:
        break;
    }
    return QStringLiteral("sss_pr_magazakritik");
}

QString KullaniciListesiService::kodAlani() const
{
    return m_liste == KullaniciListesi::Magaza ? QStringLiteral("magazakod") : QStringLiteral("depokod");
}

QList<Kullanici> KullaniciListesiService::tumKullanicilar()
{
    QList<Kullanici> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select kullaniciadi, unvan from kullanici"));
    q.exec();
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

QList<Kullanici> KullaniciListesiService::atananlar(const QString& kod)
{
    QList<Kullanici> out;
    // The join drops assigned names that have no row in kullanici. Such a name also disappears
    // from the table when the returned list is saved again.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select d.kullaniciadi, k.unvan from %1 d, kullanici k"
                                                      " where d.kullaniciadi = k.kullaniciadi and d.%2 = :kod")
                                           .arg(tablo(), kodAlani()));
    q.bind(QStringLiteral("kod"), kod).exec();
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

void KullaniciListesiService::kaydet(const QString& kod, const QStringList& kullanicilar)
{
    // Delete and inserts belong to one transaction because the old rows go first. An empty user
    // list leaves the code with no rows.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from %1 where %2 = :kod").arg(tablo(), kodAlani()),
                          {{QStringLiteral("kod"), kod}});
        const QString ekle =
            QStringLiteral("insert into %1 (%2, kullaniciadi) values (:kod, :kullaniciadi)").arg(tablo(), kodAlani());
        for (const QString& k : kullanicilar)
            m_dm.DbWrite.exec(ekle, {{QStringLiteral("kod"), kod}, {QStringLiteral("kullaniciadi"), k}});
    });
}

} // namespace talvo
