#pragma once
// Checks of a code typed into a document header that both programs' forms make alike.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

// The subcontractor typed into `kod`: its name into `unvanAlani` when it is bound to the
// station `istasyon` of the kind `cins`, else "Fasoncu Bu İstasyona Bağlı Değil!", both
// fields cleared and the code focused. True when bound.
bool fasoncuAdiniYaz(TDm& dm, QLineEdit* kod, QLineEdit* unvanAlani, const QString& cins, const QString& istasyon);

} // namespace talvo
