#pragma once
// The filters on a card's place that the card list and the trial balance share: province,
// customer representative and country. Each works only while ticked; its text is "A,B" or
// "A arasında B".
#include <QString>

namespace talvo {

struct CariYeriFiltresi {
    bool ilVar = false;
    QString il;
    bool mtVar = false;
    QString mt;
    bool ulkeVar = false;
    QString ulke;
};

} // namespace talvo
