/*
 * Turns ticked special-code values into query conditions and fills the tick lists from
 * sss_pr_ozelkod.
 */
#include "stock/OzelKodlar.h"

#include "core/Dm.h"
#include "core/RaporKosulu.h"
#include "platform/CheckCombo.h"

namespace talvo {

void ozelKodKosulu(RaporKosulu& k, const QString& onek, const QList<QStringList>& okler)
{
    // okler[0] filters column ok1; lists past the fifth are ignored.
    for (int i = 0; i < okler.size() && i < 5; ++i)
        k.listede(onek + QStringLiteral("ok%1").arg(i + 1), okler[i]);
}

void ozelKodListeleri(TDm& dm, const QList<CheckCombo*>& listeler)
{
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral("Select Distinct deger, okno From sss_pr_ozelkod Order By okno, deger"));
    q.exec();
    while (q.next()) {
        const int no = q.value(1).toInt();
        // okno 1 fills listeler[0]; a NULL okno reads as 0 and is skipped.
        if (no >= 1 && no <= listeler.size())
            listeler[no - 1]->addEntry(q.value(0).toString(), q.value(0).toString());
    }
}

} // namespace talvo
