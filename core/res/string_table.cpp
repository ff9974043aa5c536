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
            {ID_MOVE_IMAGE_LEFT, QStringLiteral("Move the current picture one place to the left (Ctrl+Shift+Left)\nMove Left")},
            {ID_MOVE_IMAGE_RIGHT,
             QStringLiteral("Move the current picture one place to the right (Ctrl+Shift+Right)\nMove Right")},
            {ID_CLIP_SETTINGS, QStringLiteral("Clip settings\nClip settings")},
            {ID_APP_HELP, QStringLiteral("Display help on Vellix")},

            // File
            {ID_FILE_NEW, QStringLiteral("Create a new document\nNew")},
            {ID_FILE_OPEN, QStringLiteral("Open an existing document\nOpen")},
            {ID_FILE_CLOSE, QStringLiteral("Close the active document\nClose")},
            {ID_FILE_SAVE, QStringLiteral("Save the active document\nSave")},
            {ID_FILE_SAVE_AS, QStringLiteral("Save the active document with a new name\nSave As")},
            {ID_FILE_PAGE_SETUP, QStringLiteral("Change the printing options\nPage Setup")},
            {ID_FILE_PRINT_SETUP, QStringLiteral("Change the printer and printing options\nPrint Setup")},
            {ID_FILE_PRINT, QStringLiteral("Print the active document\nPrint")},
            {ID_FILE_PRINT_PREVIEW, QStringLiteral("Display full pages\nPrint Preview")},

            // Edit
            {ID_EDIT_CLEAR, QStringLiteral("Erase the selection\nErase")},
            {ID_EDIT_CLEAR_ALL, QStringLiteral("Erase everything\nErase All")},
            {ID_EDIT_COPY, QStringLiteral("Copy the current picture and put it on the Clipboard (Ctrl+C)\nCopy")},
            {ID_EDIT_CUT, QStringLiteral("Cut the current picture and put it on the Clipboard (Ctrl+X)\nCut")},
            {ID_EDIT_FIND, QStringLiteral("Find the specified text\nFind")},
            {ID_EDIT_PASTE, QStringLiteral("Insert the picture on the Clipboard before the current one (Ctrl+V)\nPaste")},
            {ID_EDIT_REPEAT, QStringLiteral("Repeat the last action\nRepeat")},
            {ID_EDIT_REPLACE, QStringLiteral("Replace specific text with different text\nReplace")},
            {ID_EDIT_SELECT_ALL, QStringLiteral("Select the entire document\nSelect All")},
            {ID_EDIT_UNDO, QStringLiteral("Undo the last action (Ctrl+Z)\nUndo")},
            {ID_EDIT_REDO, QStringLiteral("Redo the previously undone action (Ctrl+Y)\nRedo")},

            // Window and view
            {ID_WINDOW_NEW, QStringLiteral("Open another window for the active document\nNew Window")},
            {ID_WINDOW_ARRANGE, QStringLiteral("Arrange icons at the bottom of the window\nArrange Icons")},
            {ID_WINDOW_CASCADE, QStringLiteral("Arrange windows so they overlap\nCascade Windows")},
            {ID_WINDOW_TILE_HORZ, QStringLiteral("Arrange windows as non-overlapping tiles\nTile Windows")},
            {ID_WINDOW_TILE_VERT, QStringLiteral("Arrange windows as non-overlapping tiles\nTile Windows")},
            {ID_WINDOW_SPLIT, QStringLiteral("Split the active window into panes\nSplit")},
            {ID_APP_ABOUT,
             QStringLiteral("Display program information, version number and copyright\nAbout")},
            {ID_APP_EXIT, QStringLiteral("Quit the application; prompts to save documents\nExit")},
            {ID_NEXT_PANE, QStringLiteral("Switch to the next window pane\nNext Pane")},
            {ID_PREV_PANE, QStringLiteral("Switch back to the previous window pane\nPrevious Pane")},
            {ID_VIEW_TOOLBAR, QStringLiteral("Show or hide the toolbar\nToggle ToolBar")},
            {ID_VIEW_STATUS_BAR, QStringLiteral("Show or hide the status bar\nToggle StatusBar")},

            // Status bar indicators
            {ID_INDICATOR_EXT, QStringLiteral("EXT")},
            {ID_INDICATOR_CAPS, QStringLiteral("CAP")},
            {ID_INDICATOR_NUM, QStringLiteral("NUM")},
            {ID_INDICATOR_SCRL, QStringLiteral("SCRL")},
            {ID_INDICATOR_OVR, QStringLiteral("OVR")},
            {ID_INDICATOR_REC, QStringLiteral("REC")},
            {ID_INDICATOR_STATUS_INFO, QStringLiteral("Status Info")},

            // Window-system commands
            {AFX_IDS_SCSIZE, QStringLiteral("Change the window size")},
            {AFX_IDS_SCMOVE, QStringLiteral("Change the window position")},
            {AFX_IDS_SCMINIMIZE, QStringLiteral("Reduce the window to an icon")},
            {AFX_IDS_SCMAXIMIZE, QStringLiteral("Enlarge the window to full size")},
            {AFX_IDS_SCNEXTWINDOW, QStringLiteral("Switch to the next document window")},
            {AFX_IDS_SCPREVWINDOW, QStringLiteral("Switch to the previous document window")},
            {AFX_IDS_SCCLOSE, QStringLiteral("Close the active window and prompts to save the documents")},
            {AFX_IDS_SCRESTORE, QStringLiteral("Restore the window to normal size")},
            {AFX_IDS_SCTASKLIST, QStringLiteral("Activate Task List")},
            {AFX_IDS_MDICHILD, QStringLiteral("Activate this window")},
            {AFX_IDS_PREVIEW_CLOSE, QStringLiteral("Close print preview mode\nCancel Preview")},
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
