#pragma once
// The column chooser's controls as the screens name them: the visible and the hidden columns'
// lists and the ">>>" (hide the visible pick) and "<<<" (show the hidden pick) buttons. A
// screen with a chooser derives from it.
#include "core/IleriBildirimler.h"

namespace talvo {

struct SutunSecimKutulari {
    QComboBox* cbGorunen = nullptr;
    QComboBox* cbGorunmeyen = nullptr;
    QPushButton* cxButton1 = nullptr;   // ">>>"
    QPushButton* cxButton2 = nullptr;   // "<<<"
};

} // namespace talvo
