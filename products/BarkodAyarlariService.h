#pragma once
// The barcode settings of the company (type, country code, company code in sispar2): read,
// checked and written, and then used at once by this session's barcode numbering.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

struct BarkodAyarlari {
    QString tip, ulkeKodu, firmaKodu;
};

class BarkodAyarlariService {
public:
    explicit BarkodAyarlariService(TDm& dm) : m_dm(dm) {}

    BarkodAyarlari oku();
    // The first broken rule's message, or empty. Each code must be digits only: a sign would
    // leave no digit for the check digit of an EAN-13 barcode.
    static QString kontrol(const BarkodAyarlari& a);
    // Writes the three keys in one transaction (a missing key is added), then the session's
    // copies. Throws BarkodHatasi when a rule is broken.
    void kaydet(const BarkodAyarlari& a);

private:
    TDm& m_dm;
};

} // namespace talvo
