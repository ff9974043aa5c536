#include "gui/view/view_menu.h"

#include "core/res/resource_ids.h"

const CMenuResource& ViewPopupMenu()
{
    static const CMenuResource menu = {
        {QStringLiteral("_pop_menu"),
         {{ID_NEXT_IMAGE, QStringLiteral("Next image")},
          {},
          {ID_ADD_IMAGE, QStringLiteral("Add image")},
          {ID_INSERT_IMAGE, QStringLiteral("Insert image")},
          {ID_REMOVE_IMAGE, QStringLiteral("Remove image")},
          {ID_MOVE_IMAGE_LEFT, QStringLiteral("Move Left")},
          {ID_MOVE_IMAGE_RIGHT, QStringLiteral("Move Right")},
          {},
          {ID_PREV_IMAGE, QStringLiteral("Prev image")},
          {},
          {ID_PICTURE_PROPERTIES, QStringLiteral("Properties...")}}},
    };
    return menu;
}
