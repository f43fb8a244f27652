/*
 * Serves the second menu layout by handing its layout value to the shared row table; indexes
 * returned here count in that layout's rows and do not fit the default list.
 */
#include "shell/MenuEntries1.h"

namespace talvo {

std::span<const MenuGroup> menuGroups1()
{
    return menuGroupsOf(MenuLayout::Second);
}

std::span<const MenuEntry> menuEntries1()
{
    return menuEntriesOf(MenuLayout::Second);
}

int findMenuEntry1(const QString& path, const QString& caption)
{
    return findMenuEntryIn(menuEntries1(), path, caption);
}

int firstMenuEntry1Of(int formNo)
{
    const auto all = menuEntries1();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].item == formNo && !all[i].isSubMenu())
            return static_cast<int>(i);
    return -1;
}

} // namespace talvo
