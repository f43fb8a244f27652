#pragma once
// The net weight of one piece of a raw-material element: width × length × weight per area ÷
// pieces, kept per model and element with the four inputs it came from.
#include "core/IleriBildirimler.h"

#include <QString>
#include <optional>

namespace talvo {

struct GramajGirdisi {
    QString en, boy, gr, isAdedi;   // as typed
};

struct GramajDegerleri {
    double en = 0, boy = 0, gr = 0, isAdedi = 0;
};

class GramajHesapService {
public:
    explicit GramajHesapService(TDm& dm) : m_dm(dm) {}

    // The four fields read in the session's number format; a field that is empty or not a
    // number throws ConvertError, "İş Adedi" 0 a division error.
    static GramajDegerleri oku(const GramajGirdisi& g);
    static double hesapla(const GramajDegerleri& d);
    // The stored inputs of the model's element, formatted for the fields.
    std::optional<GramajGirdisi> kayitli(const QString& modelKod, const QString& unsur);
    // One transaction: the row of (model, element) replaced; returns the net weight stored.
    double kaydet(const QString& modelKod, const QString& unsur, const GramajGirdisi& g);

private:
    TDm& m_dm;
};

} // namespace talvo
