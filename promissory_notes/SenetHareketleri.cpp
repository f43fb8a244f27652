/*
 * Binds the movement forms to their rows in the kind table and adds the few places where notes
 * differ.
 */
#include "promissory_notes/SenetHareketleri.h"

#include "core/Dm.h"
#include "promissory_notes/SenetTurleri.h"

#include <QLineEdit>

namespace talvo {

TFSenetHareketFormu::TFSenetHareketFormu(int tip, QWidget* parent) : TFBordroForm(*senetTuru(tip), parent) {}

TFrmSenetCiro::TFrmSenetCiro(QWidget* parent) : TFrmCekCiro(*senetTuru(1), parent) {}

bool TFrmSenetCiro::sadeceSatici() const
{
    return Dm->FLGSENETSADECESATICIYAVERILSIN == 1;
}

void TFrmSenetCiro::alanKabul(const QString& edit)
{
    // The base runs first, as the name field tested next has to be up to date.
    TFrmCekCiro::alanKabul(edit);
    if (edit == QLatin1String("EdtPortfoyNo") && !unvanAlani(edit)->text().isEmpty())
        alan(QStringLiteral("EdtCariNo"))->setFocus();
}

QString TFSenetOdeme::aramaSql(const BaslikAlani& a) const
{
    QString sql = TFSenetHareketFormu::aramaSql(a);
    // Appended as text, so the base query must already end inside a where clause.
    if (a.yetki == KartYetkisi::Cari)
        sql += QStringLiteral(" and kartno like 'S%'");
    return sql;
}

} // namespace talvo
