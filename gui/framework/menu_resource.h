#pragma once

#include <vector>

#include <QString>

// A menu as the resource describes it: popups with their items in order. An
// item with command id 0 is a separator, unless it has items of its own: then
// it is a submenu of that title.
struct CMenuItem {
    int nID = 0;
    QString strText;
    std::vector<CMenuItem> subItems = {};
};

struct CMenuPopup {
    QString strTitle;
    std::vector<CMenuItem> items;
};

using CMenuResource = std::vector<CMenuPopup>;
