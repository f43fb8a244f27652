#pragma once
// The built-in print sheet of a stock document, used while its template file is not in the
// program's Rapor/ folder ("Rpr Dzn" saves an edited copy there).
#include <QString>

namespace talvo {

struct StokBelgeTuru;

// A template with the query named after the member's section (parameter `hareketno`): header,
// lines, stock, warehouse and account titles; the lines and the sum of `miktar`.
QString stokBelgeSablonu(const StokBelgeTuru& tur);

} // namespace talvo
