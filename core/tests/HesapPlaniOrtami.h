#pragma once
// The chart of accounts of a test company. A posting goes only to an account the chart holds
// as a posting account, so a fixture opens the accounts its cards, stock cards, VAT keys and
// card-payment devices name, and any others it lists.
#include "platform/Database.h"

#include <QStringList>

namespace talvo::testing {

inline void hesaplariAc(DbConnection& db, const QStringList& ek = {})
{
    db.exec(QStringLiteral(
        "insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) "
        "select distinct h, h, 3, 1, 1 from (select onmhshesapno as h from om_kr_mskart union "
        "select veri from om_pr_kdvrooter union select satishesapno from sss_kr_stokkart union "
        "select alishesapno from sss_kr_stokkart union select satisiskontohesapno from sss_kr_stokkart union "
        "select alisiskontohesapno from sss_kr_stokkart union select satishesapno from sss_kr_modelkart union "
        "select alishesapno from sss_kr_modelkart union select portfoyno from om_kr_kkcihaztanim union select tahsilhesapno from om_kr_kkcihaztanim) a "
        "where h is not null and trim(replace(replace(h, '.', ''), '_', '')) <> '' "
        "and not exists (select 1 from om_kr_hesapplani p where p.hesapno = a.h)"));
    for (const QString& h : ek)
        db.exec(QStringLiteral("insert into om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) select :h, :h, 3, "
                               "1, 1 from rdb$database where not exists (select 1 from om_kr_hesapplani where hesapno "
                               "= :h)"),
                {{QStringLiteral("h"), h}});
}

} // namespace talvo::testing
