#pragma once
// The report layouts the accounts screens carry (":/accounts/Rapor/<ad>.trp"): a template
// file of the same name in the program's Rapor folder replaces them.
#include "platform/report/Report.h"

namespace talvo {

// The layout the program carries.
QString yerlesikSablon(const QString& ad);
// The user's template when it can be read, else the program's own layout.
void sablonYukle(report::Report& r, const QString& ad);
// Opens the template in the editor; its first design starts from the program's layout.
void sablonDuzenle(const QString& ad, QWidget* parent);

} // namespace talvo
