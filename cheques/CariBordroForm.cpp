/*
 * Sets up a bordro form tied to one kind of account and narrows its account lookup to numbers
 * starting with that kind's letter.
 */
#include "cheques/CariBordroForm.h"

namespace talvo {

TFCariBordroForm::TFCariBordroForm(const BordroTuru& tur, QChar hesapHarfi, QWidget* parent)
    : TFBordroForm(tur, parent), m_hesapHarfi(hesapHarfi)
{
    EdtCariNo = alan(QStringLiteral("EdtCariNo"));
    EdtPortfoyNo = alan(QStringLiteral("EdtPortfoyNo"));
}

QString TFCariBordroForm::aramaSql(const BaslikAlani& a) const
{
    QString sql = TFBordroForm::aramaSql(a);
    // Only %1 is replaced, and the last percent sign stays as the SQL wildcard: S gives like 'S%'.
    // The base query must end inside its where clause.
    if (a.yetki == KartYetkisi::Cari)
        sql += QStringLiteral(" and kartno like '%1%'").arg(m_hesapHarfi);
    return sql;
}

} // namespace talvo
