#pragma once
// The menu catalogue in the database (tables menu and minimenu), made from the menu's own
// entry table so the mini menu, the personal menu and the form search never differ from
// the menu. Also the way back: a catalogue row or a form number to its entry.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>

namespace talvo {

struct MenuRow {
    int menuid = 0;
    int parentid = 0;   // 1 for the top groups
    int formno = 0;     // the entry's item number
    int imageindex = 0; // depth: 0 for the top groups
    QString text;
    int entry = -1;     // index in menuEntries(), -1 for a top group
};

struct MiniMenuRow {
    int formno = 0;
    QString formunvan;
};

// The shortcut catalogue: one row per number the menu runs, under the menu row of its
// first entry.
struct ShortcutCatalogueRow {
    int menuid = 0;
    int formno = 0;
    QString text;
};

inline constexpr int kMenuRoot = 1;

// Every group and entry of the menu in menu order, numbered from 2.
QList<MenuRow> menuCatalogue();
// One row per item number of the entries that open a screen, titled by the first of them.
QList<MiniMenuRow> miniMenuCatalogue();

// Every number the menu runs (screens, charts, programs), titled by its first entry.
QList<ShortcutCatalogueRow> shortcutCatalogue();

// Replaces both tables (and the shortcut catalogue kisayolmenu) in one transaction of db (which must not be in one). Personal-menu
// rows follow their entry to its new number; rows of entries that are gone are dropped.
void fillMenuCatalogue(DbConnection& db);

// The entry of a catalogue row, -1 for a group or an unknown id.
int menuEntryOfRow(int menuid);
// The first entry (menu order) of a form number that runs something, -1 when none.
int firstMenuEntryOf(int formNo);

} // namespace talvo
