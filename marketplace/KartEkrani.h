#pragma once
// What the card transfer, import and picture screens share: their buttons, and the one way a
// run's failure reaches the user.
#include "core/IleriBildirimler.h"

#include <QString>
#include <functional>

namespace talvo {

// A push button with its name that Enter on another control does not press.
QPushButton* kartDugmesi(QWidget* parent, QBoxLayout* layout, const char* ad, const QString& yazi);

// Runs `is`. A refusal made before anything was written (KartReddi, BarkodHatasi) is shown as
// its text, any other error as "<islem>\n<class> ... <message>", each after `once` (the
// progress window closed); Abort goes on to the guard. True when `is` ran through.
bool kartIslemi(const QString& islem, const std::function<void()>& is, const std::function<void()>& once = {});

} // namespace talvo
