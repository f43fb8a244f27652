/*
 * Swaps the whole sys_kr_language table for the given rows in one write transaction, and reloads
 * the translations after the transaction call has returned.
 */
#include "shell/DilAktarimService.h"

#include "core/Dm.h"

namespace talvo {

int DilAktarimService::replace(const QList<QStringList>& rows)
{
    int n = 0;
    m_dm.writeTransaction([&] {
        n = 0;
        m_dm.DbWrite.exec(QStringLiteral(" delete from sys_kr_language "));
        SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
            "insert into sys_kr_language (kelime, tr, eng, fra) values (:kelime, :tr, :eng, :fra)"));
        for (const QStringList& r : rows) {
            // QStringList::value gives an empty string past the end, so a row with missing columns
            // is still written.
            ins.bind(QStringLiteral("kelime"), r.value(0))
                .bind(QStringLiteral("tr"), r.value(1))
                .bind(QStringLiteral("eng"), r.value(2))
                .bind(QStringLiteral("fra"), r.value(3))
                .exec();
            ++n;
        }
    });
    // the running program translates with the new table at once
    m_dm.CeviriYukle();
    return n;
}

} // namespace talvo
