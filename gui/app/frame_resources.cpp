#include "gui/app/frame_resources.h"

#include "core/res/resource_ids.h"

namespace {

const CMenuItem kSeparator{};

}  // namespace

const CMenuResource& MainFrameMenu()
{
    static const CMenuResource menu = {
        {QStringLiteral("&File"),
         {{ID_FILE_NEW, QStringLiteral("&New\tCtrl+N")},
          {ID_FILE_OPEN, QStringLiteral("&Open...\tCtrl+O")},
          kSeparator,
          {ID_FILE_PRINT_SETUP, QStringLiteral("P&rint Setup...")},
          kSeparator,
          {ID_FILE_MRU_FIRST, QStringLiteral("Recent File")},
          kSeparator,
          {ID_APP_EXIT, QStringLiteral("E&xit")}}},
        {QStringLiteral("&View"),
         {{ID_VIEW_TOOLBAR, QStringLiteral("&Toolbar")}, {ID_VIEW_STATUS_BAR, QStringLiteral("&Status Bar")}}},
        {QStringLiteral("&Help"),
         {{ID_APP_HELP, QStringLiteral("Help")}, kSeparator, {ID_APP_ABOUT, QStringLiteral("&About Tamsel...")}}},
    };
    return menu;
}

const CMenuResource& ClipWindowMenu()
{
    static const CMenuResource menu = {
        {QStringLiteral("&File"),
         {{ID_FILE_NEW, QStringLiteral("&New\tCtrl+N")},
          {ID_FILE_OPEN, QStringLiteral("&Open...\tCtrl+O")},
          {ID_FILE_CLOSE, QStringLiteral("&Close")},
          {ID_FILE_SAVE, QStringLiteral("&Save\tCtrl+S")},
          kSeparator,
          {ID_FILE_MRU_FIRST, QStringLiteral("Recent File")},
          kSeparator,
          {ID_APP_EXIT, QStringLiteral("E&xit")}}},
        {QStringLiteral("&Edit"),
         {{ID_EDIT_UNDO, QStringLiteral("&Undo\tCtrl+Z")},
          {ID_EDIT_REDO, QStringLiteral("&Redo\tCtrl+Y")},
          kSeparator,
          {ID_EDIT_CUT, QStringLiteral("Cu&t\tCtrl+X")},
          {ID_EDIT_COPY, QStringLiteral("&Copy\tCtrl+C")},
          {ID_EDIT_PASTE, QStringLiteral("&Paste\tCtrl+V")},
          kSeparator,
          {ID_MOVE_IMAGE_LEFT, QStringLiteral("Move &Left\tCtrl+Shift+Left")},
          {ID_MOVE_IMAGE_RIGHT, QStringLiteral("Move &Right\tCtrl+Shift+Right")},
          kSeparator,
          {0,
           QStringLiteral("S&ort Pictures"),
           {{ID_SORT_BY_DATE_TAKEN, QStringLiteral("By &Date Taken")},
            {ID_SORT_BY_NAME, QStringLiteral("By &Name")},
            {ID_SORT_BY_FILE_DATE, QStringLiteral("By &File Date")}}}}},
        // The toolbar's clip commands, for the keyboard; the film view
        // itself takes the keys shown beside the pictures' commands.
        {QStringLiteral("&Clip"),
         {{ID_PLAY_CLIP, QStringLiteral("&Play Clip\tF5")},
          {ID_CLIP_SETTINGS, QStringLiteral("Clip &Settings...\tCtrl+Shift+S")},
          kSeparator,
          {ID_ADD_IMAGE, QStringLiteral("&Add Image...")},
          {ID_INSERT_IMAGE, QStringLiteral("&Insert Image...\tIns")},
          {ID_REMOVE_IMAGE, QStringLiteral("&Remove Image\tDel")},
          kSeparator,
          {ID_FIRST_IMAGE, QStringLiteral("&First Image\tHome")},
          {ID_PREV_IMAGE, QStringLiteral("Pre&vious Image\tLeft")},
          {ID_NEXT_IMAGE, QStringLiteral("&Next Image\tRight")},
          {ID_LAST_IMAGE, QStringLiteral("&Last Image\tEnd")}}},
        {QStringLiteral("&Picture"), {{ID_PICTURE_PROPERTIES, QStringLiteral("P&roperties...\tAlt+Enter")}}},
        {QStringLiteral("&View"),
         {{ID_VIEW_TOOLBAR, QStringLiteral("&Toolbar")},
          {ID_VIEW_STATUS_BAR, QStringLiteral("&Status Bar")},
          {ID_SHOW_HTML_CODE, QStringLiteral("Show HTML code")},
          kSeparator,
          {ID_VIEW_LIGHT_TABLE, QStringLiteral("&Light Table\tCtrl+L")}}},
        {QStringLiteral("&Window"),
         {{ID_WINDOW_NEW, QStringLiteral("&New Window")},
          {ID_WINDOW_CASCADE, QStringLiteral("&Cascade")},
          {ID_WINDOW_TILE_HORZ, QStringLiteral("&Tile")},
          {ID_WINDOW_ARRANGE, QStringLiteral("&Arrange Icons")}}},
        {QStringLiteral("&Help"),
         {{ID_APP_HELP, QStringLiteral("Help")}, kSeparator, {ID_APP_ABOUT, QStringLiteral("&About VELLIX...")}}},
    };
    return menu;
}

std::span<const CAccelerator> MainFrameAccelerators()
{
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
    return accelerators;
}

std::span<const int> MainFrameToolbar()
{
    static const int buttons[] = {
        ID_FILE_NEW,  ID_FILE_OPEN,    ID_FILE_SAVE,    0, ID_CLIP_SETTINGS,    0,
        ID_ADD_IMAGE, ID_INSERT_IMAGE, ID_REMOVE_IMAGE, 0, ID_FIRST_IMAGE,      ID_PREV_IMAGE,
        ID_PLAY_CLIP, ID_NEXT_IMAGE,   ID_LAST_IMAGE,   0, ID_VIEW_LIGHT_TABLE,
    };
    return buttons;
}
