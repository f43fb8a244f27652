#include "finance/OnMuhasebeFisi.h"

#include "core/Dm.h"

namespace talvo {

void onMuhasebeFisiSil(TDm& dm, qint64 no)
{
    if (no <= 0)
        return;
    const QVariantMap b{{QStringLiteral("HareketNo"), no}};
    dm.DbWrite.exec(QStringLiteral("Delete From om_hr_basfis Where HareketNo=:HareketNo"), b);
    dm.DbWrite.exec(QStringLiteral("Delete From om_hr_detfis Where HareketNo=:HareketNo"), b);
}

} // namespace talvo
