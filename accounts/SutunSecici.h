#pragma once
// The column chooser of the account list screens: the visible and the hidden grid columns
// in two lists, per user in grid_visible.
#include <QString>

class QComboBox;

namespace talvo {

class GridView;

// Fills both lists from the grid's columns and hides the columns the user hid on `form`.
void sutunSeciciDoldur(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form);
// ">>>" (goster false) or "<<<" (true): stores the chosen column's visibility, moves its name to
// the other list and hides or shows it. A failure shows "<hataMetni>\n<class> ... <message>"
// and changes nothing; an empty list does nothing.
void sutunTasi(GridView* grid, QComboBox* gorunen, QComboBox* gorunmeyen, const QString& form, bool goster,
               const QString& hataMetni);

} // namespace talvo
