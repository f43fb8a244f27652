#pragma once
// The model's picture for a printed sheet: from the local picture folder by the card's picture
// name, or from the web folder by the model's first kiosk picture; the placeholder of the
// program folder whenever there is none or fetching it fails.
#include "core/IleriBildirimler.h"

#include <QImage>
#include <QString>

namespace talvo {

namespace uretim {

QImage modelResmi(TDm& dm, const QString& modelKod, const QString& klasor);

} // namespace uretim
} // namespace talvo
