#pragma once
// What the form search and the mini menu read and run: the screens the user may search,
// the catalogue tree the user may open, and one chosen entry run on the open main window
// with its own right check at the click.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>

namespace talvo {

struct SearchRow {
    int formNo = 0;
    QString formUnvan;
};
// The searchable screens joined to the user's rights rows (the value of the right is
// checked when the entry runs), by name.
QList<SearchRow> formSearchRows(TDm& dm, const QString& user);

struct MiniMenuTreeRow {
    int menuId = 0, parentId = 0, formNo = 0, imageIndex = 0;
    QString text;
};
// The catalogue entries whose right reads "1" (all for the administrator), without the
// user's personal-menu entries, by menu id.
QList<MiniMenuTreeRow> miniMenuRows(TDm& dm, const QString& user);

// The open main window of the layout the session names; nullptr when none is open.
QWidget* openMainMenu();
// Runs one entry of the menu on the open main window (or on its own when none is open).
void runMenuEntryAt(int index);
// Runs the first entry (menu order) of a form number; false when no entry has it.
bool runMenuFormNo(int formNo);

} // namespace talvo
