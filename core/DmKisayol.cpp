// The menu group of a screen for the shortcuts and the planned payment tasks due today.
#include "core/Dm.h"

#include <QHash>

namespace talvo {

int TDm::KisayolMenuId(int pId)
{
    struct Row {
        int parentid = 0, formno = 0, depth = 0;
    };
    // the whole catalogue in one read: a chain of up to four parents, no query per step
    QHash<int, Row> rows;
    int start = 0;
    bool found = false;
    {
        SqlQuery q = DbBaglanti.query(QStringLiteral("select menuid, parentid, formno, imageindex from menu order by menuid"));
        q.exec();
        while (q.next()) {
            const int id = q.value(0).toInt();
            const Row r{q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            rows.insert(id, r);
            if (r.formno == pId) {
                start = id;
                found = true;
            }
        }
    }
    if (!found)
        return 0;
    Row r = rows.value(start);
    if (r.depth < 0 || r.depth > 4)
        return 0;
    while (r.depth > 0) {
        const auto parent = rows.constFind(r.parentid);
        if (parent == rows.constEnd() || parent->depth != r.depth - 1)
            return 0;
        r = *parent;
    }
    return r.formno;
}

bool TDm::PlanGorev(int /*pVarMi*/)
{
    return DbBaglanti
        .scalar(QStringLiteral("select first 1 1 from om_hr_detplangorev where vade = :bugun"),
                {{QStringLiteral("bugun"), GetSqlDate()}})
        .isValid();
}

} // namespace talvo
