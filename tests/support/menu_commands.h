// The command numbers a menu template carries.
#pragma once

#include "rc_parser.h"

#include <vector>

// Every item of the menu and of its popups, in the menu's order; separators
// and popups carry none.
inline void collect_menu_commands(const std::vector<MenuItemTemplate>& items, std::vector<int>& ids)
{
    for (const MenuItemTemplate& item : items) {
        if (item.popup)
            collect_menu_commands(item.items, ids);
        else if (!item.separator)
            ids.push_back(item.id);
    }
}

inline std::vector<int> menu_commands(const std::vector<MenuItemTemplate>& items)
{
    std::vector<int> ids;
    collect_menu_commands(items, ids);
    return ids;
}
