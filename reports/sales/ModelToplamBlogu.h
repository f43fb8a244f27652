#pragma once
// The totals block of the model analyses (received, sold, profit, remaining, result) as the
// texts of its labels. Every figure is written "######.00", and a figure computed from others
// reads them back from their texts, so it works on the two-decimal values shown. A division
// without a value or a figure that does not parse ends the block; what was written stays.
// A unit cost left without a rate is an empty text, and so is every figure built on it.
#include <QString>

#include <functional>
#include <optional>

namespace talvo {

struct ModelToplamBlogu {
    QString lb_MaliyetMiktar, lb_MaliyetBF, lb_MaliyetTutar;
    QString lb_SatisMiktar, lb_SatisBF, lb_SatisTutar;
    QString lb_OlusanKarMiktar, lb_OlusanKarBF, lb_OlusanKarTutar;
    QString lb_KalanMiktar, ed_KalanBF, lb_KalanTutar;
    QString lb_SonucMiktar, lb_SonucBF, lb_SonucTutar;

    // The refresh's reset: "0", the sales price and the profit row empty.
    static ModelToplamBlogu sifir();

    // Figures the block asks for in its order (queries of the screen); a sales price without
    // a value (sales netting to 0) gives nothing and ends the block.
    struct Kaynak {
        std::function<double()> girenMiktar;
        std::function<std::optional<double>()> maliyetBF;   // nothing: no rate, left empty
        std::function<double()> satisMiktar;
        std::function<std::optional<double>()> satisFiyati;
        std::function<double()> kalanMiktar;
    };
    // Fills the block; false when it ended early. Database errors reach the caller.
    bool hesapla(const Kaynak& k);

    // The what-if price typed into ed_KalanBF: the remaining, result and profit figures
    // right-aligned to 14 and 8 characters. A text that is no number throws ConvertError
    // before anything changes.
    void neOlurdu(const QString& yazilan);

    static QString bicim(double v);   // "######.00"
    // A label's text as a number; throws ConvertError.
    static double oku(const QString& metin);
};

} // namespace talvo
