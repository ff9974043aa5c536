// Every command the main frame and the clip view offer has the status-bar
// prompt it shows while the mouse is over it, and every toolbar button also
// the tooltip shown beside it. The string table holds both, as "prompt\ntip".

#include <QSet>
#include <QTest>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "gui/app/frame_resources.h"
#include "gui/view/view_menu.h"

namespace {

// The one menu command the string table gives no prompt; the status bar says
// "Ready" over it.
const QSet<int> kWithoutPrompt = {ID_SHOW_HTML_CODE};

QStringList Parts(int nID)
{
    return LoadString(nID).split(u'\n');
}

void AddItemRows(const char* menuName, const std::vector<CMenuItem>& items)
{
    for (const CMenuItem& item : items) {
        if (item.nID != 0)
            QTest::addRow("%s %d", menuName, item.nID) << item.nID;
        AddItemRows(menuName, item.subItems);
    }
}

void AddMenuRows(const char* menuName, const CMenuResource& menu)
{
    for (const CMenuPopup& popup : menu)
        AddItemRows(menuName, popup.items);
}

}  // namespace

class TestCommandPrompts : public QObject
{
    Q_OBJECT

private slots:
    void offeredCommandHasAPrompt_data()
    {
        QTest::addColumn<int>("nID");
        AddMenuRows("main frame menu", MainFrameMenu());
        AddMenuRows("clip window menu", ClipWindowMenu());
        AddMenuRows("context menu", ViewPopupMenu());
        for (const CAccelerator& accelerator : MainFrameAccelerators())
            QTest::addRow("accelerator %s %d", qPrintable(accelerator.keys.toString()), accelerator.nID)
                << accelerator.nID;
        // The menus show one placeholder for the whole recent-file list.
        for (int nID = ID_FILE_MRU_FIRST; nID <= ID_FILE_MRU_LAST; ++nID)
            QTest::addRow("recent file %d", nID) << nID;
    }

    void offeredCommandHasAPrompt()
    {
        QFETCH(int, nID);
        QCOMPARE(!Parts(nID).first().isEmpty(), !kWithoutPrompt.contains(nID));
    }

    void toolbarButtonHasPromptAndTooltip_data()
    {
        QTest::addColumn<int>("nID");
        for (int nID : MainFrameToolbar()) {
            if (nID != 0)
                QTest::addRow("%d", nID) << nID;
        }
    }

    void toolbarButtonHasPromptAndTooltip()
    {
        QFETCH(int, nID);
        const QStringList parts = Parts(nID);
        QCOMPARE(parts.size(), 2);
        QVERIFY(!parts[0].isEmpty());
        QVERIFY(!parts[1].isEmpty());
    }

    void unknownIdIsEmpty() { QCOMPARE(LoadString(40000), QString()); }
};

QTEST_MAIN(TestCommandPrompts)
#include "tst_command_prompts.moc"
