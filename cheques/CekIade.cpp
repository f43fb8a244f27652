/*
 * Sets up the kind 3 bordro and narrows its account lookup: for an account field, a condition that
 * kartno begins with M is added to the shared form's query.
 */
#include "cheques/CekIade.h"

namespace talvo {

TFrmCekIade::TFrmCekIade(QWidget* parent) : TFrmCekIade(*cekTuru(3), parent) {}

TFrmCekIade::TFrmCekIade(const BordroTuru& tur, QWidget* parent) : TFBordroForm(tur, parent)
{
    EdtCariNo = alan(QStringLiteral("EdtCariNo"));
    EdtPortfoyNo = alan(QStringLiteral("EdtPortfoyNo"));
}

QString TFrmCekIade::aramaSql(const BaslikAlani& a) const
{
    QString sql = TFBordroForm::aramaSql(a);
    if (a.yetki == KartYetkisi::Cari)
        sql += QStringLiteral(" and kartno like 'M%'");
    return sql;
}

} // namespace talvo
