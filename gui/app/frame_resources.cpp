/*
 * Holds the menus, shortcut keys and toolbar order of the main window as constant tables tied
 * together by command ids. Each function builds its table on the first call and then returns a
 * reference or span to that same table, so callers must not expect a fresh copy. The tables only
 * describe the commands; whether a command can run, and what it does, is decided elsewhere. A
 * command offered in several places, such as ID_PLAY_CLIP, needs the same id in each of them.
 */
#include "gui/app/frame_resources.h"

#include <QCoreApplication>

#include "core/res/resource_ids.h"

namespace {

// An item with nothing filled in stands for a dividing line; the menus below use it by name so
// that the gaps are easy to see.
const CMenuItem kSeparator{};

}  // namespace

// The menu without a clip: it leaves out Close, Save and the Edit, Clip, Picture and Window menus,
// which need a clip window to act on.
const CMenuResource& MainFrameMenu()
{
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves it in the source language
    // here. The user of the table has to look it up under the same context, "Menu". Translating
    // inside this static table would instead fix the language at the first call.
    static const CMenuResource menu = {
        {QT_TRANSLATE_NOOP("Menu", "&File"),
         {{ID_FILE_NEW, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")},
          {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")},
          kSeparator,
          {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Menu", "P&rint Setup...")},
          kSeparator,
          {ID_FILE_MRU_FIRST, QT_TRANSLATE_NOOP("Menu", "Recent File")},
          kSeparator,
          {ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "E&xit")}}},
        {QT_TRANSLATE_NOOP("Menu", "&View"),
         {{ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menu", "&Toolbar")},
          {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "&Status Bar")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Help"),
         {{ID_APP_HELP, QT_TRANSLATE_NOOP("Menu", "Help")},
          kSeparator,
          {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "&About Tamsel...")}}},
    };
    return menu;
}

// Repeats the File, View and Help entries it shares with MainFrameMenu instead of building on
// them, so a change to a shared entry must be made in both tables.
const CMenuResource& ClipWindowMenu()
{
    // The text after \t is only a label beside the entry and binds no key. A shortcut that should
    // work throughout the window also needs a line in MainFrameAccelerators: F5 for Play Clip has
    // one, while Ins for Insert Image does not. The Sort Pictures entry has id 0 because it runs
    // no command itself; its nested list holds the three that do.
    static const CMenuResource menu = {
        {QT_TRANSLATE_NOOP("Menu", "&File"),
         {{ID_FILE_NEW, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")},
          {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")},
          {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("Menu", "&Close")},
          {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S")},
          kSeparator,
          {ID_FILE_MRU_FIRST, QT_TRANSLATE_NOOP("Menu", "Recent File")},
          kSeparator,
          {ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "E&xit")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Edit"),
         {{ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z")},
          {ID_EDIT_REDO, QT_TRANSLATE_NOOP("Menu", "&Redo\tCtrl+Y")},
          kSeparator,
          {ID_EDIT_CUT, QT_TRANSLATE_NOOP("Menu", "Cu&t\tCtrl+X")},
          {ID_EDIT_COPY, QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C")},
          {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Menu", "&Paste\tCtrl+V")},
          kSeparator,
          {ID_MOVE_IMAGE_LEFT, QT_TRANSLATE_NOOP("Menu", "Move &Left\tCtrl+Shift+Left")},
          {ID_MOVE_IMAGE_RIGHT, QT_TRANSLATE_NOOP("Menu", "Move &Right\tCtrl+Shift+Right")},
          kSeparator,
          {0,
           QT_TRANSLATE_NOOP("Menu", "S&ort Pictures"),
           {{ID_SORT_BY_DATE_TAKEN, QT_TRANSLATE_NOOP("Menu", "By &Date Taken")},
            {ID_SORT_BY_NAME, QT_TRANSLATE_NOOP("Menu", "By &Name")},
            {ID_SORT_BY_FILE_DATE, QT_TRANSLATE_NOOP("Menu", "By &File Date")}}}}},
        // The toolbar's clip commands, for the keyboard; the film view
        // itself takes the keys shown beside the pictures' commands.
        {QT_TRANSLATE_NOOP("Menu", "&Clip"),
         {{ID_PLAY_CLIP, QT_TRANSLATE_NOOP("Menu", "&Play Clip\tF5")},
          {ID_CLIP_SETTINGS, QT_TRANSLATE_NOOP("Menu", "Clip &Settings...\tCtrl+Shift+S")},
          kSeparator,
          {ID_ADD_IMAGE, QT_TRANSLATE_NOOP("Menu", "&Add Image...")},
          {ID_INSERT_IMAGE, QT_TRANSLATE_NOOP("Menu", "&Insert Image...\tIns")},
          {ID_REMOVE_IMAGE, QT_TRANSLATE_NOOP("Menu", "&Remove Image\tDel")},
          kSeparator,
          {ID_FIRST_IMAGE, QT_TRANSLATE_NOOP("Menu", "&First Image\tHome")},
          {ID_PREV_IMAGE, QT_TRANSLATE_NOOP("Menu", "Pre&vious Image\tLeft")},
          {ID_NEXT_IMAGE, QT_TRANSLATE_NOOP("Menu", "&Next Image\tRight")},
          {ID_LAST_IMAGE, QT_TRANSLATE_NOOP("Menu", "&Last Image\tEnd")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Picture"),
         {{ID_PICTURE_PROPERTIES, QT_TRANSLATE_NOOP("Menu", "P&roperties...\tAlt+Enter")}}},
        {QT_TRANSLATE_NOOP("Menu", "&View"),
         {{ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menu", "&Toolbar")},
          {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "&Status Bar")},
          {ID_SHOW_HTML_CODE, QT_TRANSLATE_NOOP("Menu", "Show HTML code")},
          kSeparator,
          {ID_VIEW_LIGHT_TABLE, QT_TRANSLATE_NOOP("Menu", "&Light Table\tCtrl+L")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Window"),
         {{ID_WINDOW_NEW, QT_TRANSLATE_NOOP("Menu", "&New Window")},
          {ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("Menu", "&Cascade")},
          {ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("Menu", "&Tile")},
          {ID_WINDOW_ARRANGE, QT_TRANSLATE_NOOP("Menu", "&Arrange Icons")}}},
        {QT_TRANSLATE_NOOP("Menu", "&Help"),
         {{ID_APP_HELP, QT_TRANSLATE_NOOP("Menu", "Help")},
          kSeparator,
          {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "&About VELLIX...")}}},
    };
    return menu;
}

// One table serves both menus, so it also has keys for commands that only the clip menu shows,
// such as Save. Some ids, such as ID_FILE_PRINT and ID_NEXT_PANE, appear in neither menu and are
// reached from here by key alone.
std::span<const CAccelerator> MainFrameAccelerators()
{
    // An id may occur more than once, with one key sequence per line: Undo answers to Ctrl+Z and
    // to Alt+Backspace, while its menu label names only the first. Picture properties needs two
    // lines because Qt tells the main Return key from the keypad's Enter. The same sequence must
    // not be given to two commands, as Qt treats a shared shortcut as ambiguous.
    static const CAccelerator accelerators[] = {
        {ID_FILE_NEW, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ID_FILE_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ID_FILE_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ID_FILE_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {ID_EDIT_UNDO, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {ID_EDIT_UNDO, QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        {ID_EDIT_REDO, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {ID_EDIT_REDO, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {ID_EDIT_CUT, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {ID_EDIT_CUT, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {ID_EDIT_COPY, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {ID_EDIT_COPY, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {ID_EDIT_PASTE, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {ID_EDIT_PASTE, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {ID_MOVE_IMAGE_LEFT, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)},
        {ID_MOVE_IMAGE_RIGHT, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
        {ID_PICTURE_PROPERTIES, QKeySequence(Qt::ALT | Qt::Key_Return)},
        {ID_PICTURE_PROPERTIES, QKeySequence(Qt::ALT | Qt::Key_Enter)},
        {ID_PLAY_CLIP, QKeySequence(Qt::Key_F5)},
        {ID_VIEW_LIGHT_TABLE, QKeySequence(Qt::CTRL | Qt::Key_L)},
        // The settings are where a clip gets a new name and folder, the
        // nearest this program has to Save As, whose key this is elsewhere.
        {ID_CLIP_SETTINGS, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {ID_NEXT_PANE, QKeySequence(Qt::Key_F6)},
        {ID_PREV_PANE, QKeySequence(Qt::SHIFT | Qt::Key_F6)},
    };
    // The span does not own the entries; it stays valid because the array is static.
    return accelerators;
}

// Position matters here as well as the id, because the buttons take their pictures by order. An id
// added or removed in the middle shifts the picture of each button after it, so the image strips
// have to change along with this list.
std::span<const int> MainFrameToolbar()
{
    static const int buttons[] = {
        ID_FILE_NEW,  ID_FILE_OPEN,    ID_FILE_SAVE,    0, ID_CLIP_SETTINGS,    0,
        ID_ADD_IMAGE, ID_INSERT_IMAGE, ID_REMOVE_IMAGE, 0, ID_FIRST_IMAGE,      ID_PREV_IMAGE,
        ID_PLAY_CLIP, ID_NEXT_IMAGE,   ID_LAST_IMAGE,   0, ID_VIEW_LIGHT_TABLE,
    };
    // The span's length counts the separators too: 17 entries make 13 buttons in five groups.
    return buttons;
}
