/*
 * Builds the SQL behind the matching dialog: the candidate codes for one row, and the wider list
 * from which the user picks a model or an account. Any tip other than "Stok" is handled as an
 * account.
 */
#include "marketplace/PazarYeriEslestirService.h"

#include "core/Dm.h"

namespace talvo::PazarYeriEslestirService {

QStringList adaylar(TDm& dm, const QString& tip, const QString& kod, bool tam)
{
    QStringList out;
    if (kod.isEmpty())
        return out;
    const bool stok = tip == QLatin1String("Stok");
    const QString kosul = tam ? QStringLiteral(" = cast(:kod as varchar(400))") : QStringLiteral(" like :kod");
    SqlQuery q = dm.DbBaglanti.query(
        stok ? QStringLiteral("select stokkod from sss_kr_stokkart where modelkod") + kosul +
                   QStringLiteral(" and aktif = 1 order by stokkod")
             : QStringLiteral("select hesapno from om_kr_hesapplani where hesapno") + kosul +
                   QStringLiteral(" and aktif = 1 order by hesapno"));
    // Without tam, "AB1" is bound as "%AB1%", and a % or _ inside the code also works as a
    // wildcard. With tam it is bound unchanged.
    q.bind(QStringLiteral("kod"), tam ? kod : QLatin1Char('%') + kod + QLatin1Char('%')).exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString satisAlisKosulu(const TDm& dm)
{
    // The outer brackets keep the two alternatives together when a caller adds further conditions
    // with "and".
    return QStringLiteral(" (") + TDm::GetLikeHazirlama(QStringLiteral("kartno"), dm.Satis) + QStringLiteral(" or ") +
           TDm::GetLikeHazirlama(QStringLiteral("kartno"), dm.Alis) + QStringLiteral(") ");
}

QString secimSql(const TDm& dm, const QString& tip)
{
    if (tip == QLatin1String("Stok"))
        return QStringLiteral("select distinct modelkod as ModelKod, unvan from sss_kr_modelkart where aktif = 1");
    return QStringLiteral("select kartno as ModelKod, unvan from v_tumhesaplar where") + satisAlisKosulu(dm);
}

} // namespace talvo::PazarYeriEslestirService
