#include "cheques/CekCaridenIade.h"

namespace talvo {

TFrmCekCaridenIade::TFrmCekCaridenIade(QWidget* parent) : TFBordroForm(*cekTuru(8), parent)
{
    EdtCariNo = alan(QStringLiteral("EdtCariNo"));
    EdtPortfoyNo = alan(QStringLiteral("EdtPortfoyNo"));
}

QString TFrmCekCaridenIade::aramaSql(const BaslikAlani& a) const
{
    QString sql = TFBordroForm::aramaSql(a);
    if (a.yetki == KartYetkisi::Cari)
        sql += QStringLiteral(" and kartno like 'S%'");
    return sql;
}

} // namespace talvo
