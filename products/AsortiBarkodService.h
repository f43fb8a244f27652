#pragma once
// Assortment barcodes of a model: one per colour of the model's stock cards and template.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

class AsortiBarkodService {
public:
    explicit AsortiBarkodService(TDm& dm) : m_dm(dm) {}

    struct Sonuc {
        int renk = 0;      // colours of the model
        int yapilan = 0;   // rows made now
    };
    // In one transaction: a row with a new assortment barcode for each colour of the model
    // (in colour order) that has none for the template yet. Nothing to make leaves the
    // kind's counter as it was.
    Sonuc olustur(const QString& cinsKod, const QString& modelKod, const QString& kalipKod);

private:
    TDm& m_dm;
};

} // namespace talvo
