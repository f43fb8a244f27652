#pragma once
// The menu bar of the second main-menu layout: fourteen modules over the same rows as the
// default menu (the layouts differ only where the row table says), opened by its runner.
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
