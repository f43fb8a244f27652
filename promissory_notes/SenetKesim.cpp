/*
 * Runs the own-note issue on note kind 9 and narrows its account lookup to card numbers starting
 * with S.
 */
#include "promissory_notes/SenetKesim.h"

#include "promissory_notes/SenetTurleri.h"

namespace talvo {

TFSenetKesim::TFSenetKesim(QWidget* parent) : TFBordroForm(*senetTuru(9), parent)
{
    EdtCariNo = alan(QStringLiteral("EdtCariNo"));
    EdtPortfoyNo = alan(QStringLiteral("EdtPortfoyNo"));
}

QString TFSenetKesim::aramaSql(const BaslikAlani& a) const
{
    QString sql = TFBordroForm::aramaSql(a);
    if (a.yetki == KartYetkisi::Cari)
        sql += QStringLiteral(" and kartno like 'S%'");
    return sql;
}

} // namespace talvo
