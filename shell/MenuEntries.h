#pragma once
// The entries of the default main menu as data: where each one sits, its caption, the
// number that decides whether it is shown, the right checked when it is chosen, how its
// screen is opened and what the screen is given.
#include <QList>
#include <QString>
#include <span>

namespace talvo {

enum class MenuWay {
    SubMenu,   // a level of the menu, runs nothing
    A,         // right checked; opened once (an open one gets the focus); Tag, presets, modal
    B,         // the item's right checked; modal, freed by the menu
    C,         // right checked, then as B
    CTag,      // as C, and the form's Tag set
    O,         // opened once, the item's right checked, no Tag
    Direct,    // runs a service of the data module by name
    Program,   // starts an outside program
    Chart,     // the monthly chart of one currency
    Nothing,   // the entry does nothing
};

namespace MenuFlag {
enum : unsigned {
    Silent = 1u << 0,               // a refused right shows nothing
    NoTag = 1u << 1,                // the form's Tag is left unset
    NothingWhenOpen = 1u << 2,      // an open instance is left alone, not focused
    PresetsBeforeCreate = 1u << 3,  // presets are set before the form is created
    HiddenAtDesign = 1u << 4,       // hidden until the rights pass shows it
    ReloadRates = 1u << 5,          // afterwards today's rates are read again
    PreviousMonth = 1u << 6,        // Tarih1/Tarih2: the calendar month before today
};
}

struct MenuEntry {
    const char* path;         // captions of the group and sub-menus above, joined by " › "
    const char* caption;      // as stored; translated when shown
    int item;                 // the item's Tag: decides visibility; 0 is never shown
    int check;                // right checked when chosen and written to the form's Tag; 0: the item's
    MenuWay way;
    const char* screen;       // form class opened, "" for none
    const char* command;      // Direct: service; Program: desktop program; Chart: action; else ""
    const char* presets;      // "Field=value;Dm.field=value", set in this order
    const char* formCaption;  // caption given to the opened form, "" keeps its own
    const char* refusal;      // refusal text, "" for the common one
    unsigned flags;           // MenuFlag bits

    bool isSubMenu() const { return way == MenuWay::SubMenu; }
};

struct MenuGroup {
    const char* caption;
    int item;
};

inline constexpr char kMenuPathSeparator[] = " › ";

// Both main-menu layouts are drawn from one table of rows; the second gives some rows other
// captions and leaves some out.
enum class MenuLayout { Default, Second };
std::span<const MenuGroup> menuGroupsOf(MenuLayout which);
std::span<const MenuEntry> menuEntriesOf(MenuLayout which);
// Index of the entry with this path and caption (exactly as stored), -1 when none.
int findMenuEntryIn(std::span<const MenuEntry> all, const QString& path, const QString& caption);

// The 14 top groups and the entries under them, in menu order (the default layout).
std::span<const MenuGroup> menuGroups();
std::span<const MenuEntry> menuEntries();

// Index of the entry with this path and caption (exactly as stored), -1 when none.
int findMenuEntry(const QString& path, const QString& caption);

// A sub-menu that holds no entries: the menu draws it as a plain entry (no arrow without a
// sub-menu), and choosing it says it is not ready.
bool isEmptySubMenu(const MenuEntry& e);
// The caption by which messages name the entry: its own caption, with the sub-menu above it
// when the caption alone is only a currency ("... › USD").
QString menuEntryCaption(const MenuEntry& e);

// The text shown when the right is refused.
QString menuRefusalText(const MenuEntry& e);
inline const QString kYetkinizYoktur = QStringLiteral("Yetkiniz Yoktur!");

// One preset of an entry: a field of the opened form, or (Dm.) a value the menu hands to
// every screen through the session.
struct MenuPreset {
    bool onSession = false;
    QString name;
    QString value;
};
QList<MenuPreset> menuPresets(const MenuEntry& e);

} // namespace talvo
