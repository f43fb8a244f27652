/*
 * Sets up the return bordro of kind 8, or of a kind passed in, and limits its account lookup to
 * numbers starting with S by adding a condition to the base query.
 */
#include "cheques/CekCaridenIade.h"

namespace talvo {

TFrmCekCaridenIade::TFrmCekCaridenIade(QWidget* parent) : TFrmCekCaridenIade(*cekTuru(8), parent) {}

TFrmCekCaridenIade::TFrmCekCaridenIade(const BordroTuru& tur, QWidget* parent) : TFBordroForm(tur, parent)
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
