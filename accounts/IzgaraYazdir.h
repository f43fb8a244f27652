#pragma once
// The printout of a grid as it shows (visible columns in their order and widths, the rows
// in display order, the footer sums) through the report layer, A4 portrait, in the print
// preview.
#include <QString>
#include <functional>

class QWidget;

namespace talvo {

class GridView;
class TFOnizleme;

// The template text and rows are built here; tests read them from the preview's report.
void izgaraYazdir(GridView& grid, const QString& baslik, QWidget* parent);
// How the preview is shown; tests install their own.
extern std::function<void(TFOnizleme&)> izgaraOnizlemeGoster;

} // namespace talvo
