#pragma once
// The menu bar of the second main-menu layout as data: fourteen modules, each row with its
// caption, the number that shows it, the right checked when chosen and how its screen is
// opened. The rows use the default menu's entry row, so its runner opens them.
#include "shell/MenuEntries.h"

namespace talvo {

// The 14 modules and the rows under them, in menu order.
std::span<const MenuGroup> menuGroups1();
std::span<const MenuEntry> menuEntries1();

// Index of the row with this path and caption, -1 when none.
int findMenuEntry1(const QString& path, const QString& caption);
// The first row (menu order) that runs something and carries this number as its Tag; -1
// when none.
int firstMenuEntry1Of(int formNo);

} // namespace talvo
