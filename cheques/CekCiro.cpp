#include "cheques/CekCiro.h"

#include "core/Dm.h"

namespace talvo {

bool TFrmCekCiro::sadeceSatici() const
{
    return Dm->FLGCEKSADECESATICIYAVERILSIN == 1;
}

QString TFrmCekCiro::aramaSql(const BaslikAlani& a) const
{
    if (a.yetki != KartYetkisi::Cari)
        return TFBordroForm::aramaSql(a);
    // the receiving accounts: suppliers (customers too unless the company says so) and the
    // endorsement leaves of the chart
    QString sql = TFBordroForm::aramaSql(a);
    sql += sadeceSatici() ? QStringLiteral(" and kartno like 'S%'")
                                                 : QStringLiteral(" and (kartno like 'M%' or kartno like 'S%')");
    if (!Dm->CekCiro.trimmed().isEmpty())
        sql += QStringLiteral(" union select hesapno, unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 and ") +
               TDm::GetLikeHazirlama(QStringLiteral("hesapno"), Dm->CekCiro);
    return sql;
}

} // namespace talvo
