// The drag reference point is shared by every view of the process and starts
// at (0, 0), so the very first drag is the first test function here and the
// drags run in a process of their own.

#include <QTest>

#include "core/res/resource_ids.h"
#include "gui/view/drag_step.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/view/scripted_view_ui.h"
#include "tests/gui/view/view_fixture.h"

Q_DECLARE_METATYPE(DragStep)

class TestViewDrag : public QObject
{
    Q_OBJECT

private:
    RecordingClipUi m_clipUi;
    ScriptedViewUi m_viewUi;

    // Puts the reference at (x, 100): one step far away from wherever it is,
    // then one back to x.
    static void SetReference(QWidget& view, int x)
    {
        const int far = CTamselView::GetDragReference().x() > x ? x - 10000 : x + 10000;
        MoveWithLeft(view, QPoint(far, 100));
        MoveWithLeft(view, QPoint(x, 100));
    }

private slots:
    void veryFirstDragMeasuresFromTheOrigin()
    {
        QCOMPARE(CTamselView::GetDragReference(), QPoint(0, 0));
        CTamselDoc doc(&m_clipUi);
        FillClip(doc, 3, 2);
        CountingView view(doc, m_viewUi);
        view.resize(640, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int nPaints = view.nPaints;
        PressLeft(view, QPoint(200, 100));
        QCOMPARE(doc.GetCurrentImage(), 2);  // pressing alone steps nothing
        MoveWithLeft(view, QPoint(201, 100));
        // 201 is more than 50 pixels right of (0, 0): the previous picture at once.
        QCOMPARE(doc.GetCurrentImage(), 1);
        QCOMPARE(CTamselView::GetDragReference(), QPoint(201, 100));
        QTRY_VERIFY(view.nPaints > nPaints);
    }

    void stepRuleCountsMoreThanFiftyPixels_data()
    {
        QTest::addColumn<int>("refX");
        QTest::addColumn<int>("x");
        QTest::addColumn<DragStep>("step");
        QTest::newRow("51 left") << 300 << 249 << DragStep::Next;
        QTest::newRow("50 left") << 300 << 250 << DragStep::None;
        QTest::newRow("51 right") << 300 << 351 << DragStep::Prev;
        QTest::newRow("50 right") << 300 << 350 << DragStep::None;
        QTest::newRow("no move") << 300 << 300 << DragStep::None;
        QTest::newRow("from the origin") << 0 << 51 << DragStep::Prev;
        QTest::newRow("left of the window") << 10 << -41 << DragStep::Next;
    }
    void stepRuleCountsMoreThanFiftyPixels()
    {
        QFETCH(int, refX);
        QFETCH(int, x);
        QFETCH(DragStep, step);
        QCOMPARE(DragStepAt(refX, x), step);
    }

    void dragFiftyOnePixelsLeftStepsToTheNext_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("after");
        QTest::newRow("51 left: next") << -51 << 2;
        QTest::newRow("50 left: nothing") << -50 << 1;
        QTest::newRow("51 right: prev") << 51 << 0;
        QTest::newRow("50 right: nothing") << 50 << 1;
    }
    void dragFiftyOnePixelsLeftStepsToTheNext()
    {
        QFETCH(int, distance);
        QFETCH(int, after);
        CTamselDoc doc(&m_clipUi);
        FillClip(doc, 3, 1);
        CTamselView view(doc, m_viewUi);
        PressLeft(view, QPoint(300, 100));
        SetReference(view, 300);
        QVERIFY(doc.SetCurrentImage(1));
        MoveWithLeft(view, QPoint(300 + distance, 120));
        QCOMPARE(doc.GetCurrentImage(), after);
        // Only a step moves the reference, to the point of the step.
        QCOMPARE(CTamselView::GetDragReference(), after == 1 ? QPoint(300, 100) : QPoint(300 + distance, 120));
    }

    void stepsGoOnFromTheLastStep()
    {
        CTamselDoc doc(&m_clipUi);
        FillClip(doc, 5, 0);
        CTamselView view(doc, m_viewUi);
        PressLeft(view, QPoint(600, 100));
        SetReference(view, 600);
        QVERIFY(doc.SetCurrentImage(0));
        // Leftwards in moves of 30 pixels: a step after every second move.
        const int expected[] = {0, 1, 1, 2, 2, 3};
        for (int i = 0; i < 6; ++i) {
            MoveWithLeft(view, QPoint(570 - 30 * i, 100));
            QCOMPARE(doc.GetCurrentImage(), expected[i]);
        }
    }

    void stepAtTheEndOfTheClipStillTakesTheReference()
    {
        CTamselDoc doc(&m_clipUi);
        FillClip(doc, 2, 1);
        CountingView view(doc, m_viewUi);
        view.resize(640, 480);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PressLeft(view, QPoint(400, 100));
        SetReference(view, 400);
        QVERIFY(doc.SetCurrentImage(1));
        QCoreApplication::processEvents();
        const int nPaints = view.nPaints;
        MoveWithLeft(view, QPoint(300, 90));
        QCOMPARE(doc.GetCurrentImage(), 1);
        QCOMPARE(CTamselView::GetDragReference(), QPoint(300, 90));
        QTRY_VERIFY(view.nPaints > nPaints);
    }

    void referenceIsSharedByAllViews()
    {
        CTamselDoc first(&m_clipUi);
        CTamselDoc second(&m_clipUi);
        FillClip(first, 3, 1);
        FillClip(second, 3, 1);
        CTamselView firstView(first, m_viewUi);
        CTamselView secondView(second, m_viewUi);
        SetReference(firstView, 500);
        QVERIFY(first.SetCurrentImage(1));
        // The other view's drag is measured from the first view's last step.
        MoveWithLeft(secondView, QPoint(449, 100));
        QCOMPARE(second.GetCurrentImage(), 2);
        QCOMPARE(first.GetCurrentImage(), 1);
    }

    void movesWithoutTheLeftButtonNeverStep()
    {
        CTamselDoc doc(&m_clipUi);
        FillClip(doc, 3, 1);
        CTamselView view(doc, m_viewUi);
        const QPoint reference = CTamselView::GetDragReference();
        MoveFreely(view, QPoint(reference.x() + 500, 100));
        SendMouse(view, QEvent::MouseMove, QPoint(reference.x() - 500, 100), Qt::NoButton, Qt::RightButton);
        QCOMPARE(doc.GetCurrentImage(), 1);
        QCOMPARE(CTamselView::GetDragReference(), reference);
    }

    void dragShowsTheHandUntilAMoveWithoutTheButton()
    {
        CTamselDoc doc(&m_clipUi);
        FillClip(doc, 3, 1);
        QWidget frame;  // as in a clip window: a top-level window keeps a cursor of its own
        auto* pView = new CTamselView(doc, m_viewUi, &frame);
        CTamselView& view = *pView;
        QVERIFY(!view.testAttribute(Qt::WA_SetCursor));
        PressLeft(view, QPoint(100, 100));
        // At once on the press, the drag cursor 151 with its hot spot.
        QVERIFY(view.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(view.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(view.cursor().hotSpot(), QPoint(8, 8));
        QCOMPARE(view.cursor().pixmap().size(), QSize(32, 32));
        MoveWithLeft(view, QPoint(110, 100));
        QCOMPARE(view.cursor().shape(), Qt::BitmapCursor);
        MoveFreely(view, QPoint(120, 100));
        QVERIFY(!view.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestViewDrag)
#include "tst_view_drag.moc"
