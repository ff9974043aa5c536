/*
 * Turns a numeric id from resource_ids.h into display text in the current language. A hash, filled
 * on the first lookup and unchanged afterwards, maps each id to an English literal; LoadString
 * finds the literal and passes it through Qt's translation. Translated text is not kept here, so a
 * translator installed later takes effect from the next call, while strings already handed out
 * stay as they were. To add a text, define its id in the header and enter it here under the same
 * "StringTable" context.
 */
#include "core/res/string_table.h"

#include <QCoreApplication>
#include <QHash>

#include "core/res/resource_ids.h"

namespace {

// A command's string is its status-bar prompt, then "\n" and its tooltip.
// The table holds the English source texts; each is translated when asked for.
const QHash<int, const char*>& StringTable()
{
    // A function-local static is built by the first call, and the language makes other threads
    // wait until it is complete; later calls only read it. The lambda, called on the spot, lets
    // the table be filled in steps and still be const.
    static const QHash<int, const char*> table = [] {
        // The values are bare pointers, which is sound because string literals live as long as the
        // program; text built at run time must not be put here. QT_TRANSLATE_NOOP translates
        // nothing: it marks the literal for Qt's extraction tool and yields it unchanged. When an
        // id is entered twice, the later entry replaces the earlier one.
        QHash<int, const char*> strings = {
            // Application
            {IDR_MAINFRAME, QT_TRANSLATE_NOOP("StringTable", "VELLIX")},
            {IDR_TAMSETYPE, QT_TRANSLATE_NOOP("StringTable", "\nTamse\nTamse\n\n\nTamsel.Document\nTamse Document")},
            {IDS_APP_TITLE, QT_TRANSLATE_NOOP("StringTable", "VELLIX")},
            {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "Ready")},

            // Clip commands
            {ID_PLAY_CLIP, QT_TRANSLATE_NOOP("StringTable", "Play clip\nPlay clip")},
            {ID_NEXT_IMAGE, QT_TRANSLATE_NOOP("StringTable", "Next image (Right arrow, Page Down)\nNext image")},
            {ID_FIRST_IMAGE, QT_TRANSLATE_NOOP("StringTable", "First image (Home)\nFirst image")},
            {ID_PREV_IMAGE, QT_TRANSLATE_NOOP("StringTable", "Prev image (Left arrow, Page Up)\nPrev image")},
            {ID_LAST_IMAGE, QT_TRANSLATE_NOOP("StringTable", "Last image (End)\nLast image")},
            {ID_ADD_IMAGE, QT_TRANSLATE_NOOP("StringTable", "Add new image to end list\nAdd image")},
            {ID_REMOVE_IMAGE, QT_TRANSLATE_NOOP("StringTable", "Remove image (Delete)\nRemove image")},
            {ID_INSERT_IMAGE, QT_TRANSLATE_NOOP("StringTable", "Insert between images (Insert)\nInsert image")},
            {ID_MOVE_IMAGE_LEFT,
             QT_TRANSLATE_NOOP("StringTable",
                               "Move the current picture one place to the left (Ctrl+Shift+Left)\nMove Left")},
            {ID_MOVE_IMAGE_RIGHT,
             QT_TRANSLATE_NOOP("StringTable",
                               "Move the current picture one place to the right (Ctrl+Shift+Right)\nMove Right")},
            {ID_CLIP_SETTINGS, QT_TRANSLATE_NOOP("StringTable", "Clip settings\nClip settings")},
            {ID_PICTURE_PROPERTIES,
             QT_TRANSLATE_NOOP("StringTable",
                               "Edit the caption and the link of the current picture (Alt+Enter)\nPicture Properties")},
            {ID_SORT_BY_DATE_TAKEN,
             QT_TRANSLATE_NOOP("StringTable",
                               "Sort the pictures by the date they were taken; pictures without one go last\n"
                               "Sort by Date Taken")},
            {ID_SORT_BY_NAME,
             QT_TRANSLATE_NOOP("StringTable", "Sort the pictures by name, numbers by their value\nSort by Name")},
            {ID_SORT_BY_FILE_DATE,
             QT_TRANSLATE_NOOP("StringTable", "Sort the pictures by the date of their files\nSort by File Date")},
            {ID_VIEW_LIGHT_TABLE,
             QT_TRANSLATE_NOOP(
                 "StringTable",
                 "Show every picture of the clip at a glance, to put them in order (Ctrl+L)\nLight Table")},
            {ID_APP_HELP, QT_TRANSLATE_NOOP("StringTable", "Display help on Vellix")},

            // File
            {ID_FILE_NEW, QT_TRANSLATE_NOOP("StringTable", "Create a new document\nNew")},
            {ID_FILE_OPEN, QT_TRANSLATE_NOOP("StringTable", "Open an existing document\nOpen")},
            {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("StringTable", "Close the active document\nClose")},
            {ID_FILE_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save the active document\nSave")},
            {ID_FILE_PRINT_SETUP,
             QT_TRANSLATE_NOOP("StringTable", "Change the printer and printing options\nPrint Setup")},
            {ID_FILE_PRINT, QT_TRANSLATE_NOOP("StringTable", "Print the active document\nPrint")},

            // Edit
            {ID_EDIT_COPY,
             QT_TRANSLATE_NOOP("StringTable", "Copy the current picture and put it on the Clipboard (Ctrl+C)\nCopy")},
            {ID_EDIT_CUT,
             QT_TRANSLATE_NOOP("StringTable", "Cut the current picture and put it on the Clipboard (Ctrl+X)\nCut")},
            {ID_EDIT_PASTE,
             QT_TRANSLATE_NOOP("StringTable",
                               "Insert the picture on the Clipboard before the current one (Ctrl+V)\nPaste")},
            {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("StringTable", "Undo the last action (Ctrl+Z)\nUndo")},
            {ID_EDIT_REDO, QT_TRANSLATE_NOOP("StringTable", "Redo the previously undone action (Ctrl+Y)\nRedo")},

            // Window and view
            {ID_WINDOW_NEW,
             QT_TRANSLATE_NOOP("StringTable", "Open another window for the active document\nNew Window")},
            {ID_WINDOW_ARRANGE,
             QT_TRANSLATE_NOOP("StringTable", "Arrange icons at the bottom of the window\nArrange Icons")},
            {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("StringTable", "Arrange windows so they overlap\nCascade Windows")},
            {ID_WINDOW_TILE_HORZ,
             QT_TRANSLATE_NOOP("StringTable", "Arrange windows as non-overlapping tiles\nTile Windows")},
            {ID_APP_ABOUT,
             QT_TRANSLATE_NOOP("StringTable", "Display program information, version number and copyright\nAbout")},
            {ID_APP_EXIT, QT_TRANSLATE_NOOP("StringTable", "Quit the application; prompts to save documents\nExit")},
            {ID_NEXT_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch to the next window pane\nNext Pane")},
            {ID_PREV_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch back to the previous window pane\nPrevious Pane")},
            {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the toolbar\nToggle ToolBar")},
            {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the status bar\nToggle StatusBar")},

            // Status bar indicators
            {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("StringTable", "CAP")},
            {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("StringTable", "NUM")},
            {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("StringTable", "SCRL")},

            // The Window menu's entries for the open clip windows
            {AFX_IDS_MDICHILD, QT_TRANSLATE_NOOP("StringTable", "Activate this window")},
        };
        // The recent-file commands share one prompt, without a tooltip part. Both ends of the
        // range belong to it, so 57616 to 57631 gives 16 entries, and widening the range in the
        // header is enough to cover more. An entry above with an id in this range would be
        // overwritten.
        for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id)
            strings.insert(id, QT_TRANSLATE_NOOP("StringTable", "Open this document"));
        return strings;
    }();
    // The reference stays good after the call because the table is static, so no lookup copies it.
    return table;
}

}  // namespace

// The English text itself is the translation key: changing a literal, even its "\n", orphans its
// existing translations until they are updated.
QString LoadString(int id)
{
    // For an id that is not in the table, value() gives a default-constructed pointer, which is
    // null, and adds no entry.
    const char* text = StringTable().value(id);
    // The context must match the one in the table's macros, or no translation is found. Without a
    // translation Qt returns the source text: 57603 then gives "Save the active document\nSave",
    // while 1015, a dialog control with no entry, gives an empty string.
    return text ? QCoreApplication::translate("StringTable", text) : QString();
}
