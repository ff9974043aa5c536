/*
 * Pins the texts of the string table. One test compares whole strings, character for character,
 * including the line break between prompt and tooltip. The other checks only the form of further
 * standard prompts: a text that is not empty, with or without a second part. Both take their ids
 * from data rows and fetch the text through LoadString, and a last test covers an id that has no
 * entry.
 */
#include <QTest>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"

class TestFrameStrings : public QObject
{
    Q_OBJECT

private slots:
    void exactTexts_data()
    {
        QTest::addColumn<int>("nID");
        QTest::addColumn<QString>("expected");

        // Most entries are a prompt, a line break and a tooltip. Entries without a break, such as
        // the indicators and the idle message, have no tooltip. The clip type's string is a list
        // of seven fields in which empty ones keep their place, so a dropped line break would
        // shift every field behind it.
        const QList<QPair<int, QString>> strings = {
            {IDR_MAINFRAME, "VELLIX"},
            {IDR_TAMSETYPE, "\nTamse\nTamse\n\n\nTamsel.Document\nTamse Document"},
            {IDS_APP_TITLE, "VELLIX"},
            {ID_PLAY_CLIP, "Play clip\nPlay clip"},
            {ID_NEXT_IMAGE, "Next image (Right arrow, Page Down)\nNext image"},
            {ID_FIRST_IMAGE, "First image (Home)\nFirst image"},
            {ID_PREV_IMAGE, "Prev image (Left arrow, Page Up)\nPrev image"},
            {ID_LAST_IMAGE, "Last image (End)\nLast image"},
            {ID_ADD_IMAGE, "Add new image to end list\nAdd image"},
            {ID_REMOVE_IMAGE, "Remove image (Delete)\nRemove image"},
            {ID_INSERT_IMAGE, "Insert between images (Insert)\nInsert image"},
            {ID_MOVE_IMAGE_LEFT, "Move the current picture one place to the left (Ctrl+Shift+Left)\nMove Left"},
            {ID_MOVE_IMAGE_RIGHT, "Move the current picture one place to the right (Ctrl+Shift+Right)\nMove Right"},
            {ID_EDIT_UNDO, "Undo the last action (Ctrl+Z)\nUndo"},
            {ID_EDIT_REDO, "Redo the previously undone action (Ctrl+Y)\nRedo"},
            {ID_EDIT_COPY, "Copy the current picture and put it on the Clipboard (Ctrl+C)\nCopy"},
            {ID_EDIT_CUT, "Cut the current picture and put it on the Clipboard (Ctrl+X)\nCut"},
            {ID_EDIT_PASTE, "Insert the picture on the Clipboard before the current one (Ctrl+V)\nPaste"},
            {ID_CLIP_SETTINGS, "Clip settings\nClip settings"},
            {ID_APP_HELP, "Display help on Vellix"},
            {AFX_IDS_IDLEMESSAGE, "Ready"},
            {ID_FILE_NEW, "Create a new document\nNew"},
            {ID_FILE_OPEN, "Open an existing document\nOpen"},
            {ID_FILE_CLOSE, "Close the active document\nClose"},
            {ID_FILE_SAVE, "Save the active document\nSave"},
            {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
            {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
            {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
            {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
            {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
            {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
            {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
            {ID_INDICATOR_EXT, "EXT"},
            {ID_INDICATOR_CAPS, "CAP"},
            {ID_INDICATOR_NUM, "NUM"},
            {ID_INDICATOR_SCRL, "SCRL"},
            {ID_INDICATOR_OVR, "OVR"},
            {ID_INDICATOR_REC, "REC"},
            {ID_INDICATOR_STATUS_INFO, "Status Info"},
            {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
            {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        };
        // Rows are named by the number of the id, so a failure points at the entry in the table.
        for (const auto& [nID, text] : strings)
            QTest::addRow("%d", nID) << nID << text;
        // Both ends of the range are included, and each slot of the recent-file list must carry
        // the same prompt.
        for (int nID = ID_FILE_MRU_FIRST; nID <= ID_FILE_MRU_LAST; ++nID)
            QTest::addRow("%d", nID) << nID << QStringLiteral("Open this document");
    }

    void exactTexts()
    {
        QFETCH(int, nID);
        QFETCH(QString, expected);
        // Compares the full string, so a stray blank or a missing tooltip fails as well as a wrong
        // word.
        QCOMPARE(LoadString(nID), expected);
    }

    // The standard prompts of commands the menus do not offer: present, and a
    // prompt with a tooltip where the command can sit on a button.
    void standardPromptsPresent_data()
    {
        QTest::addColumn<int>("nID");
        QTest::addColumn<bool>("bHasTooltip");

        // A few of these ids, such as Copy and Undo, have their exact text checked above; here
        // only the two-part form matters, so rewording one of the others does not break this test.
        const QList<int> commands = {ID_FILE_SAVE_AS,   ID_FILE_PAGE_SETUP, ID_FILE_PRINT,    ID_FILE_PRINT_PREVIEW,
                                     ID_EDIT_CLEAR,     ID_EDIT_CLEAR_ALL,  ID_EDIT_COPY,     ID_EDIT_CUT,
                                     ID_EDIT_FIND,      ID_EDIT_PASTE,      ID_EDIT_REPEAT,   ID_EDIT_REPLACE,
                                     ID_EDIT_SELECT_ALL, ID_EDIT_UNDO,      ID_EDIT_REDO,     ID_WINDOW_TILE_VERT,
                                     ID_WINDOW_SPLIT,   ID_NEXT_PANE,       ID_PREV_PANE,     AFX_IDS_PREVIEW_CLOSE};
        for (int nID : commands)
            QTest::addRow("%d", nID) << nID << true;
        // These prompts describe window actions and not buttons, so a second part would be an
        // error: the row expects exactly one.
        const QList<int> windowSystem = {AFX_IDS_SCSIZE,       AFX_IDS_SCMOVE,       AFX_IDS_SCMINIMIZE,
                                         AFX_IDS_SCMAXIMIZE,   AFX_IDS_SCNEXTWINDOW, AFX_IDS_SCPREVWINDOW,
                                         AFX_IDS_SCCLOSE,      AFX_IDS_SCRESTORE,    AFX_IDS_SCTASKLIST,
                                         AFX_IDS_MDICHILD};
        for (int nID : windowSystem)
            QTest::addRow("%d", nID) << nID << false;
    }

    void standardPromptsPresent()
    {
        QFETCH(int, nID);
        QFETCH(bool, bHasTooltip);
        // split() gives at least one part even for an empty string, so parts[0] always exists. A
        // missing entry therefore fails on the emptiness check and not on the index.
        const QStringList parts = LoadString(nID).split(u'\n');
        QVERIFY(!parts[0].isEmpty());
        // Must come before parts[1] is read: a wrong count returns from the test here, so the
        // index below is valid.
        QCOMPARE(parts.size(), bHasTooltip ? 2 : 1);
        if (bHasTooltip)
            QVERIFY(!parts[1].isEmpty());
    }

    // No entry has this id. The lookup must answer with an empty string, which lets callers split
    // or show the result without a special case.
    void unknownIdIsEmpty() { QCOMPARE(LoadString(40000), QString()); }
};

QTEST_MAIN(TestFrameStrings)
#include "tst_frame_strings.moc"
