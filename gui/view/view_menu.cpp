/*
 * Supplies the clip view's context menu as a constant table that pairs command ids with labels,
 * which are marked for translation but stored untranslated.
 */
#include "gui/view/view_menu.h"

#include <QCoreApplication>

#include "core/res/resource_ids.h"

const CMenuResource& ViewPopupMenu()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const CMenuResource menu = {
        {QStringLiteral("_pop_menu"),
         {{ID_NEXT_IMAGE, QT_TRANSLATE_NOOP("Menu", "Next image")},
          {},
          {ID_ADD_IMAGE, QT_TRANSLATE_NOOP("Menu", "Add image")},
          {ID_INSERT_IMAGE, QT_TRANSLATE_NOOP("Menu", "Insert image")},
          {ID_REMOVE_IMAGE, QT_TRANSLATE_NOOP("Menu", "Remove image")},
          {ID_MOVE_IMAGE_LEFT, QT_TRANSLATE_NOOP("Menu", "Move Left")},
          {ID_MOVE_IMAGE_RIGHT, QT_TRANSLATE_NOOP("Menu", "Move Right")},
          {},
          {ID_PREV_IMAGE, QT_TRANSLATE_NOOP("Menu", "Prev image")},
          {},
          {ID_PICTURE_PROPERTIES, QT_TRANSLATE_NOOP("Menu", "Properties...")}}},
    };
    return menu;
}
