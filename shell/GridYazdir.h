#pragma once
// The printout of a grid as it stands: its visible columns in their order, widths in the
// same proportions on the page, the rows in display order as the grid shows them, and the
// footer texts under their columns. A4, 12.7 mm margins, 6.35 mm header and footer space,
// grey column heads. Lists and the account hub print through it.
#include "core/IleriBildirimler.h"

#include <QString>

namespace talvo {

namespace report {
class Report;
}

// Fills `r` with the grid's printout; `baslik` heads every page.
void gridRaporu(const GridView& grid, const QString& baslik, report::Report& r);
// Shows the grid's printout in the print preview.
void gridYazdir(const GridView& grid, const QString& baslik, QWidget* parent = nullptr);

} // namespace talvo
