/*
 * Refills the filter lists of a report screen from the database. One query feeds the five code
 * lists at once, and each of the other three lists has its own query. Lists are emptied before
 * they are filled, so a repeated call does not double the entries.
 */
#include "shell/OzellikListeleri.h"

#include "core/Dm.h"
#include "platform/Database.h"

namespace talvo {

void ozellikListeleriniDoldur(TDm& dm, CheckCombo* const ok[5], CheckCombo* tema, CheckCombo* sezon,
                              CheckCombo* kategori)
{
    for (int i = 0; i < 5; ++i)
        if (ok[i])
            ok[i]->clearEntries();
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral("Select distinct(deger),okno from SSS_PR_OZELKOD order by okno, deger"));
    q.exec();
    while (q.next()) {
        // okno counts from 1 and the array from 0, so okno 3 lands in ok[2]. Rows with 0, 6 or a
        // null okno (toInt gives 0) are passed over.
        const int no = q.value(1).toInt();
        const QString deger = q.value(0).toString().trimmed();
        if (no >= 1 && no <= 5 && ok[no - 1])
            ok[no - 1]->addEntry(deger, deger);
    }
    const QList<QPair<CheckCombo*, const char*>> listeler{{tema, "Select unvan from SSS_PR_tema order by unvan"},
                                                          {sezon, "Select unvan from SSS_PR_sezon order by unvan"},
                                                          {kategori, "Select unvan from SSS_PR_kategori order by unvan"}};
    for (const auto& [c, sql] : listeler) {
        if (!c)
            continue;   // a screen without that list
        c->clearEntries();
        SqlQuery l = dm.DbBaglanti.query(QLatin1String(sql));
        l.exec();
        while (l.next())
            c->addEntry(l.value(0).toString().trimmed(), l.value(0).toString().trimmed());
    }
}

} // namespace talvo
