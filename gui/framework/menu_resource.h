#pragma once

#include <vector>

#include <QCoreApplication>
#include <QString>

// A menu as the resource describes it, in the English source texts that
// TranslatedMenuText turns into the user's language when the menu is built: popups with their items in order. An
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

inline QString TranslatedMenuText(const QString& source)
{
    return QCoreApplication::translate("Menu", source.toUtf8().constData());
}
