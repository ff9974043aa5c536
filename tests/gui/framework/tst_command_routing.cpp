/*
 * Checks in what order command handlers get their turn and when a command counts as enabled. Most
 * cases build a route by hand as an array of targets, map a lambda that leaves a trace, then ask
 * QueryCommandState and RouteCommand about the same id. The last case goes through an application,
 * a main frame and a document template, so the route is the one the frame builds for its active
 * window. There the order of calls matters: the template and the main window must be in place
 * before a document is opened, and the action is refreshed with UpdateCommandUI before its state
 * is read.
 */
#include <QAction>
#include <QTest>

#include "core/framework/document.h"
#include "core/res/resource_ids.h"
#include "gui/framework/cmd_target.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/win_app.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/framework/test_view.h"

namespace {

// The targets in the hand-built routes map this same id, so only the position on the route and the
// update rule can decide the outcome.
constexpr int kCommand = 40001;

// The index of a name is also the index of its target in the route below, so the order here has to
// stay the order in which the route is tried.
const QStringList kRouteNames = {QStringLiteral("view"), QStringLiteral("document"), QStringLiteral("child frame"),
                                 QStringLiteral("main frame"), QStringLiteral("application")};

}  // namespace

class TestCommandRouting : public QObject
{
    Q_OBJECT

private slots:
    void firstHandlerOnTheRouteTakesTheCommand_data()
    {
        QTest::addColumn<QStringList>("handlers");
        QTest::addColumn<QString>("expectedWinner");

        QTest::newRow("view wins over document") << QStringList{"view", "document"} << "view";
        QTest::newRow("document wins over frames and application")
            << QStringList{"document", "child frame", "main frame", "application"} << "document";
        QTest::newRow("child frame wins over main frame") << QStringList{"child frame", "main frame"} << "child frame";
        QTest::newRow("main frame wins over application") << QStringList{"main frame", "application"} << "main frame";
        QTest::newRow("application last") << QStringList{"application"} << "application";
        // With no handler at all the expected winner is empty, which the test also reads as
        // "disabled" and "not handled".
        QTest::newRow("nobody") << QStringList{} << "";
    }

    void firstHandlerOnTheRouteTakesTheCommand()
    {
        QFETCH(QStringList, handlers);
        QFETCH(QString, expectedWinner);

        // All five targets stand on the route in each row. One that the row does not name has no
        // mapping and must be passed over.
        CCmdTarget targets[5];
        QString winner;
        for (int i = 0; i < 5; ++i) {
            // Appending instead of assigning exposes a second handler: if the document also ran
            // after the view, winner would read "viewdocument".
            if (handlers.contains(kRouteNames[i]))
                targets[i].MapCommand(kCommand, [&winner, i] { winner += kRouteNames[i]; });
        }
        CCmdTarget* route[] = {&targets[0], &targets[1], &targets[2], &targets[3], &targets[4]};

        // The state is asked before the command is routed. Were a handler run by the mere query,
        // its name would be appended twice, as in "viewview", and the last comparison would fail.
        QCOMPARE(QueryCommandState(route, kCommand).IsEnabled(), !expectedWinner.isEmpty());
        QCOMPARE(RouteCommand(route, kCommand), !expectedWinner.isEmpty());
        QCOMPARE(winner, expectedWinner);
    }

    void absentPartsOfTheRouteAreSkipped()
    {
        CCmdTarget application;
        bool bRan = false;
        application.MapCommand(kCommand, [&bRan] { bRan = true; });
        // The only target stands behind four null entries, so the routing has to step over each of
        // them to reach it.
        CCmdTarget* route[] = {nullptr, nullptr, nullptr, nullptr, &application};
        QVERIFY(RouteCommand(route, kCommand));
        QVERIFY(bRan);
    }

    void updateRuleDecidesStateAndBlocksDisabledCommand_data()
    {
        QTest::addColumn<bool>("bEnable");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }

    void updateRuleDecidesStateAndBlocksDisabledCommand()
    {
        QFETCH(bool, bEnable);
        CCmdTarget view;
        CCmdTarget document;
        bool bViewRan = false;
        bool bDocumentRan = false;
        // The third argument is the update rule, which sets the state through CCmdUI. The
        // document's mapping has none, so it would be enabled if the route ever got that far.
        view.MapCommand(
            kCommand, [&bViewRan] { bViewRan = true; }, [bEnable](CCmdUI& cmdUI) { cmdUI.Enable(bEnable); });
        document.MapCommand(kCommand, [&bDocumentRan] { bDocumentRan = true; });
        CCmdTarget* route[] = {&view, &document};

        QCOMPARE(QueryCommandState(route, kCommand).IsEnabled(), bEnable);
        // A shortcut of a greyed command runs nothing, not even a later handler.
        QCOMPARE(RouteCommand(route, kCommand), bEnable);
        // The view runs exactly when its rule enables the command. The document stays idle in both
        // rows, because the view's mapping ends the search even while disabled.
        QCOMPARE(bViewRan, bEnable);
        QVERIFY(!bDocumentRan);
    }

    void rangeHandlerReceivesTheId()
    {
        CCmdTarget target;
        QList<int> received;
        // The range covers four ids from the first one on: the id at +2 is taken and handed to the
        // lambda, the one at +4 lies outside and finds no handler.
        target.MapCommandRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_FIRST + 3, [&received](int nID) { received << nID; });
        CCmdTarget* route[] = {&target};
        QVERIFY(RouteCommand(route, ID_FILE_MRU_FIRST + 2));
        QVERIFY(!RouteCommand(route, ID_FILE_MRU_FIRST + 4));
        QCOMPARE(received, QList<int>{ID_FILE_MRU_FIRST + 2});
    }

    // Through the real frames: the action of a command runs the active view's
    // handler before the one the document class added; with no clip window
    // the command is greyed.
    void actionRunsTheActiveViewsHandlerFirst()
    {
        // Declared before the application so that it is destroyed after it: the documents are
        // given a pointer to this object.
        RecordingClipUi ui;
        CWinApp app;
        QStringList ran;
        bool bViewTakesIt = true;

        CMultiDocTemplate::Classes classes;
        classes.createDocument = [&ui] { return std::make_unique<CDocument>(&ui); };
        classes.mapDocumentCommands = [&ran](CDocument&, CCmdTarget& commands) {
            commands.MapCommand(ID_CLIP_SETTINGS, [&ran] { ran << QStringLiteral("document"); });
        };
        classes.createFrame = [] { return new CMDIChildWnd; };
        // The flag is captured by reference and read when a view is created, so a later change
        // affects only windows opened from then on.
        classes.createView = [&ran, &bViewTakesIt](CDocument& document) {
            auto* pView = new CTestView(document);
            if (bViewTakesIt)
                pView->MapCommand(ID_CLIP_SETTINGS, [&ran] { ran << QStringLiteral("view"); });
            return pView;
        };
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_TAMSETYPE, classes, CMenuResource{}));
        app.SetMainWnd(std::make_unique<CMDIFrameWnd>(app));
        CMDIFrameWnd& frame = *app.GetMainWnd();
        frame.show();
        QAction* pAction = frame.GetCommandAction(ID_CLIP_SETTINGS);

        frame.UpdateCommandUI();
        QVERIFY(!pAction->isEnabled());

        QVERIFY(app.OpenDocumentFile(QString()));
        frame.UpdateCommandUI();
        QVERIFY(pAction->isEnabled());
        pAction->trigger();
        QCOMPARE(ran, QStringList{QStringLiteral("view")});

        // A view that does not take the command lets the document have it.
        bViewTakesIt = false;
        // The new document's window becomes the active one, and its view has no mapping. The list
        // keeps the entry of the first trigger, so one more entry from the document is expected.
        QVERIFY(app.OpenDocumentFile(QString()));
        pAction->trigger();
        QCOMPARE(ran, (QStringList{QStringLiteral("view"), QStringLiteral("document")}));
    }
};

QTEST_MAIN(TestCommandRouting)
#include "tst_command_routing.moc"
