/*
 * Builds the lookup statements of the preferences and checks typed values by counting matches in
 * those same statements. List and check therefore share one card filter from TDm, and a change to
 * a statement changes both.
 */
#include "shell/TercihlerService.h"

#include "core/Dm.h"

namespace talvo {

QString TercihlerService::fiyatListesiSql() const
{
    // the rights compare texts (an empty card stands for "no list"): the number as text
    return QStringLiteral("select ListeNo,Tarih,Aciklama From (select listeno as ListeNo, tarih as Tarih, aciklama "
                          "as Aciklama, cast(listeno as varchar(20)) as listenometin from sss_pr_basfiyatliste) "
                          "where ") +
           m_dm.GetFiyatListesiKartFiltre(QStringLiteral("listenometin"));
}

QString TercihlerService::musteriSql() const
{
    // The prefix is added in the inner select, so the filter and the check both see it: card 15 is
    // offered, and has to be typed, as M15.
    return QStringLiteral("select KartNo, Unvan, MSTip from (select 'M' || kartno as KartNo, unvan as Unvan, "
                          "mstip as MSTip from OM_KR_MSKART where kebir = '120') where ") +
           m_dm.GetCariKartFiltre(QStringLiteral("kartno"));
}

QString TercihlerService::depoSql() const
{
    return QStringLiteral("Select depokod,Unvan From sss_KR_depo Where flgaktif=1 and ") +
           m_dm.GetDepoKartFiltre(QStringLiteral("depokod"));
}

QString TercihlerService::ulkeSql()
{
    return QStringLiteral("Select adi,Unvan From sss_kr_ulketanim");
}

// Wrapping the statement as a derived table lets its column aliases be tested from outside. Only
// the value is bound; sql and column are joined in as text, so they must be fixed by the code.
bool TercihlerService::offered(const QString& sql, const QString& column, const QVariant& value)
{
    return m_dm.DbBaglanti
               .scalar(QStringLiteral("select count(*) from (") + sql + QStringLiteral(") x where x.") + column +
                           QStringLiteral(" = :deger"),
                       {{QStringLiteral("deger"), value}})
               .toInt() > 0;
}

bool TercihlerService::fiyatListesiYetkili(const QString& listeNo)
{
    const QString t = listeNo.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    // " 12 " is looked up as the number 12, while "12a" is refused without a query.
    const int n = t.toInt(&ok);
    return ok && offered(fiyatListesiSql(), QStringLiteral("ListeNo"), n);
}

bool TercihlerService::musteriYetkili(const QString& kartNo)
{
    const QString t = kartNo.trimmed();
    return t.isEmpty() || offered(musteriSql(), QStringLiteral("KartNo"), t);
}

bool TercihlerService::depoYetkili(const QString& depoKod)
{
    const QString t = depoKod.trimmed();
    return t.isEmpty() || offered(depoSql(), QStringLiteral("depokod"), t);
}

} // namespace talvo
