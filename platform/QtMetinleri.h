#pragma once
// Qt's own texts (standard buttons, dialogs) in Turkish, once per run; every program calls it
// when its first window opens.

namespace talvo {

void qtMetinleriniTurkceYap();

} // namespace talvo
