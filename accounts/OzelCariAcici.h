#pragma once
// Opening the account hub from other screens, and its registration.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// The one way other screens open the hub: the right (184100, or 184200 where the caller
// allows it), the single instance, the presets, shown modally and freed. Registered as the
// command "OzelCariEkraniAc" (args: CariNo, Tag, oc, Yetki184200) for other folders.
void ozelCariEkraniAc(QWidget* parent, const QString& cariNo, int tag = 184100, bool oc = false,
                      bool yetki184200 = false);

void registerOzelCariScreens();

} // namespace talvo
