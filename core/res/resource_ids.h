#pragma once

// Numbers of the program's resources, commands and strings. Resources are
// compiled in under ":/<type>/<number>" (see util/resource_loader.h).

// Strings
inline constexpr int IDR_MAINFRAME = 128;  // main window title, menu, toolbar, icon
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;

// Custom resources
inline constexpr int IDR_SWF_PLAYER = 199;  // type "SWF": the player movie xml.swf
inline constexpr int IDR_XSD_SLIDE = 202;   // type "XSD": the slide schema, UTF-16LE with BOM

// Main frame and clip windows
inline constexpr int IDR_TAMSETYPE = 129;         // clip template: document string, menu, icon
inline constexpr int IDB_TOOLBAR_NORMAL = 158;    // 312 x 24 button strip, enabled buttons
inline constexpr int IDB_TOOLBAR_DISABLED = 159;  // the same, disabled buttons
inline constexpr int IDB_TOOLBAR_HOT = 160;       // the same, button under the mouse

// Clip view: the film's pictures, the badge, the drag cursor and the context menu
inline constexpr int IDB_FILM_TOP = 134;          // 274 x 47 band along the top edge
inline constexpr int IDB_FILM_BOTTOM = 135;       // the same band mirrored, along the bottom edge
inline constexpr int IDB_SEPARATOR_TOP = 136;     // 28 x 16 upper end of a frame separator
inline constexpr int IDB_SEPARATOR_BOTTOM = 137;  // its lower end
inline constexpr int IDB_SEPARATOR_BAR = 138;     // 14 x 23; its width is the bar's
inline constexpr int IDR_POP_MENU = 149;          // the view's context menu "_pop_menu"
inline constexpr int IDC_DRAG_CURSOR = 151;       // cursor: open hand, hot spot (8, 8)
inline constexpr int IDI_NUMBER_BADGE = 154;      // icon: the ball behind the picture number

// Commands of the clip
inline constexpr int ID_PLAY_CLIP = 32773;
inline constexpr int ID_NEXT_IMAGE = 32774;
inline constexpr int ID_FIRST_IMAGE = 32776;
inline constexpr int ID_PREV_IMAGE = 32777;
inline constexpr int ID_LAST_IMAGE = 32778;
inline constexpr int ID_ADD_IMAGE = 32779;
inline constexpr int ID_REMOVE_IMAGE = 32780;
inline constexpr int ID_INSERT_IMAGE = 32781;
inline constexpr int ID_CLIP_SETTINGS = 32783;
inline constexpr int ID_SHOW_HTML_CODE = 32787;
inline constexpr int ID_APP_HELP = 32791;
inline constexpr int ID_MOVE_IMAGE_LEFT = 32792;
inline constexpr int ID_MOVE_IMAGE_RIGHT = 32793;
// A picture's caption and link, and the order of the pictures: 32820 to 32829
inline constexpr int ID_PICTURE_PROPERTIES = 32820;
inline constexpr int ID_SORT_BY_DATE_TAKEN = 32821;
inline constexpr int ID_SORT_BY_NAME = 32822;
inline constexpr int ID_SORT_BY_FILE_DATE = 32823;

// The light table: every picture of the clip as a thumbnail
inline constexpr int ID_VIEW_LIGHT_TABLE = 32830;

// Standard commands
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_MRU_FIRST = 57616;  // recent files: 57616 to 57631
inline constexpr int ID_FILE_MRU_LAST = 57631;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_WINDOW_NEW = 57648;
inline constexpr int ID_WINDOW_ARRANGE = 57649;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE_HORZ = 57651;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_TOOLBAR = 59392;     // also the toolbar's window id
inline constexpr int ID_VIEW_STATUS_BAR = 59393;  // also the status bar's window id

// Status bar indicators
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;

// Prompt of the Window menu's entries for the open clip windows
inline constexpr int AFX_IDS_MDICHILD = 61215;

// Standard dialog buttons
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Clip settings dialog (template 140) and its controls
inline constexpr int IDD_CLIP_SETTINGS = 140;
inline constexpr int IDC_IMAGE_WIDTH = 1000;
inline constexpr int IDC_IMAGE_HEIGHT = 1001;
inline constexpr int IDC_CLIP_NAME = 1008;
inline constexpr int IDC_EFFECT_LIST = 1009;
inline constexpr int IDC_PAUSE_TIME = 1010;
inline constexpr int IDC_LINK_URL = 1013;
inline constexpr int IDC_SPEED = 1015;
inline constexpr int IDC_WORK_DIR = 1017;
inline constexpr int IDC_EFFECT_PICTURE = 1020;
inline constexpr int IDC_BROWSE_WORK_DIR = 1027;

// About box and the Html code view with its edit controls and Copy buttons
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_HTML_CODE = 165;
inline constexpr int IDC_HTML_CODE = 1026;
inline constexpr int IDC_WEB_EMBED_CODE = 1028;  // the code that embeds the web page
inline constexpr int IDC_COPY_HTML_CODE = 1029;
inline constexpr int IDC_COPY_WEB_EMBED_CODE = 1030;

// Picture Properties dialog (template 170) and its controls: 1040 to 1049
inline constexpr int IDD_PICTURE_PROPERTIES = 170;
inline constexpr int IDC_PICTURE_CAPTION = 1040;
inline constexpr int IDC_PICTURE_LINK = 1041;
inline constexpr int IDC_PICTURE_CAPTION_LENGTH = 1042;  // "n of 1000 characters"
inline constexpr int IDC_PICTURE_REFUSAL = 1043;         // why OK keeps the dialog open

// Effect pictures, type "ICONEFFECTS": 166 to 193, looked up through the effect catalogue
inline constexpr int IDR_EFFECT_ICON_FIRST = 166;
inline constexpr int IDR_EFFECT_ICON_LAST = 193;
