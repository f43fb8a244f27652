#pragma once
// The opening of a session's data module, shared by both programs' modules.
#include "core/DmBaglantilari.h"

#include <utility>

namespace talvo {

// Runs the opening steps on the two connections; when one fails, both are closed again, so
// a half-opened session is never used, and the failure goes on up. `acik` is set only when
// every step ran through.
template <class Adimlar>
void acilisAdimlari(TDm& dm, bool& acik, Adimlar&& adimlar)
{
    try {
        std::forward<Adimlar>(adimlar)();
    } catch (...) {
        baglantilariKapat(dm);
        throw;
    }
    acik = true;
}

} // namespace talvo
