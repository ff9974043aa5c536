#include "core/res/string_table.h"

#include <QHash>

#include "core/res/resource_ids.h"

namespace {

// A command's string is its status-bar prompt, then "\n" and its tooltip.
const QHash<int, QString>& StringTable()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> strings = {
            // Application
            {IDR_MAINFRAME, QStringLiteral("VELLIX")},
            {IDR_TAMSETYPE, QStringLiteral("\nTamse\nTamse\n\n\nTamsel.Document\nTamse Document")},
            {IDS_APP_TITLE, QStringLiteral("VELLIX")},
            {AFX_IDS_IDLEMESSAGE, QStringLiteral("Ready")},

            // Clip commands
            {ID_PLAY_CLIP, QStringLiteral("Play clip\nPlay clip")},
            {ID_NEXT_IMAGE, QStringLiteral("Next image (Right arrow, Page Down)\nNext image")},
            {ID_FIRST_IMAGE, QStringLiteral("First image (Home)\nFirst image")},
            {ID_PREV_IMAGE, QStringLiteral("Prev image (Left arrow, Page Up)\nPrev image")},
            {ID_LAST_IMAGE, QStringLiteral("Last image (End)\nLast image")},
            {ID_ADD_IMAGE, QStringLiteral("Add new image to end list\nAdd image")},
            {ID_REMOVE_IMAGE, QStringLiteral("Remove image (Delete)\nRemove image")},
            {ID_INSERT_IMAGE, QStringLiteral("Insert between images (Insert)\nInsert image")},
            {ID_MOVE_IMAGE_LEFT,
             QStringLiteral("Move the current picture one place to the left (Ctrl+Shift+Left)\nMove Left")},
            {ID_MOVE_IMAGE_RIGHT,
             QStringLiteral("Move the current picture one place to the right (Ctrl+Shift+Right)\nMove Right")},
            {ID_CLIP_SETTINGS, QStringLiteral("Clip settings\nClip settings")},
            {ID_PICTURE_PROPERTIES,
             QStringLiteral("Edit the caption and the link of the current picture (Alt+Enter)\nPicture Properties")},
            {ID_SORT_BY_DATE_TAKEN,
             QStringLiteral("Sort the pictures by the date they were taken; pictures without one go last\n"
                            "Sort by Date Taken")},
            {ID_SORT_BY_NAME, QStringLiteral("Sort the pictures by name, numbers by their value\nSort by Name")},
            {ID_SORT_BY_FILE_DATE, QStringLiteral("Sort the pictures by the date of their files\nSort by File Date")},
            {ID_VIEW_LIGHT_TABLE,
             QStringLiteral("Show every picture of the clip at a glance, to put them in order (Ctrl+L)\nLight Table")},
            {ID_APP_HELP, QStringLiteral("Display help on Vellix")},

            // File
            {ID_FILE_NEW, QStringLiteral("Create a new document\nNew")},
            {ID_FILE_OPEN, QStringLiteral("Open an existing document\nOpen")},
            {ID_FILE_CLOSE, QStringLiteral("Close the active document\nClose")},
            {ID_FILE_SAVE, QStringLiteral("Save the active document\nSave")},
            {ID_FILE_PRINT_SETUP, QStringLiteral("Change the printer and printing options\nPrint Setup")},
            {ID_FILE_PRINT, QStringLiteral("Print the active document\nPrint")},

            // Edit
            {ID_EDIT_COPY, QStringLiteral("Copy the current picture and put it on the Clipboard (Ctrl+C)\nCopy")},
            {ID_EDIT_CUT, QStringLiteral("Cut the current picture and put it on the Clipboard (Ctrl+X)\nCut")},
            {ID_EDIT_PASTE,
             QStringLiteral("Insert the picture on the Clipboard before the current one (Ctrl+V)\nPaste")},
            {ID_EDIT_UNDO, QStringLiteral("Undo the last action (Ctrl+Z)\nUndo")},
            {ID_EDIT_REDO, QStringLiteral("Redo the previously undone action (Ctrl+Y)\nRedo")},

            // Window and view
            {ID_WINDOW_NEW, QStringLiteral("Open another window for the active document\nNew Window")},
            {ID_WINDOW_ARRANGE, QStringLiteral("Arrange icons at the bottom of the window\nArrange Icons")},
            {ID_WINDOW_CASCADE, QStringLiteral("Arrange windows so they overlap\nCascade Windows")},
            {ID_WINDOW_TILE_HORZ, QStringLiteral("Arrange windows as non-overlapping tiles\nTile Windows")},
            {ID_APP_ABOUT, QStringLiteral("Display program information, version number and copyright\nAbout")},
            {ID_APP_EXIT, QStringLiteral("Quit the application; prompts to save documents\nExit")},
            {ID_NEXT_PANE, QStringLiteral("Switch to the next window pane\nNext Pane")},
            {ID_PREV_PANE, QStringLiteral("Switch back to the previous window pane\nPrevious Pane")},
            {ID_VIEW_TOOLBAR, QStringLiteral("Show or hide the toolbar\nToggle ToolBar")},
            {ID_VIEW_STATUS_BAR, QStringLiteral("Show or hide the status bar\nToggle StatusBar")},

            // Status bar indicators
            {ID_INDICATOR_CAPS, QStringLiteral("CAP")},
            {ID_INDICATOR_NUM, QStringLiteral("NUM")},
            {ID_INDICATOR_SCRL, QStringLiteral("SCRL")},

            // The Window menu's entries for the open clip windows
            {AFX_IDS_MDICHILD, QStringLiteral("Activate this window")},
        };
        for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id)
            strings.insert(id, QStringLiteral("Open this document"));
        return strings;
    }();
    return table;
}

}  // namespace

QString LoadString(int id)
{
    return StringTable().value(id);
}
