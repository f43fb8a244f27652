#pragma once
// The answer of a save's checks: the first refusal's message and the field that takes the
// focus, no message when every check passed. `Alan` is the service's own list of fields,
// `Alan::Yok` for none.
#include <QString>

namespace talvo {

template <class Alan>
struct KayitKontrolu {
    QString mesaj;
    Alan alan = Alan::Yok;
    bool tamam() const { return mesaj.isEmpty(); }
};

} // namespace talvo
