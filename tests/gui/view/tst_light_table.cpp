/*
 * Drives the light table as a user would, with clicks, keys, wheel turns, drops and commands, and
 * checks what becomes of the clip, its undo history, the grid and the thumbnails. A LightTableClip
 * supplies the document and its files, a ShownLightTable puts a visible view on it, and the
 * helpers send input to the grid's viewport or commands to a view. Thumbnails and dropped files
 * are handled after the event that asks for them, so tests that depend on them call Settle before
 * they look. Several tests show two views on one document, which is the state those views share.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QUrl>

#include "core/res/resource_ids.h"
#include "gui/framework/cmd_target.h"
#include "gui/view/light_table_grid.h"
#include "gui/view/light_table_model.h"
#include "gui/view/light_table_view.h"
#include "gui/view/tamsel_view.h"
#include "gui/view/thumbnail_delegate.h"
#include "tests/gui/view/light_table_fixture.h"
#include "tests/gui/view/scripted_view_ui.h"

namespace {

// The tests lean on this size: it must hold more than one column, leave room below 12 pictures,
// and still be far too small for 120.
constexpr QSize kViewSize{800, 600};

// A light table shown on a clip, its thumbnails in the clip's own cache.
struct ShownLightTable {
    // Declared before the view, which is handed a reference to it, so that it is built first and
    // destroyed last. The clip passed to the constructor must outlive this struct for the same
    // reason.
    ScriptedViewUi ui;
    CLightTableView view;

    explicit ShownLightTable(LightTableClip& clip) : view(clip.doc, ui, CThumbnailCache(clip.CacheRoot()))
    {
        view.resize(kViewSize);
        view.show();
        // Cell positions, clicks and grabbed pixels need a window that is laid out and on screen.
        // A failing QVERIFY could merely leave the constructor and let the test run on, so this
        // aborts instead.
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&view));
    }
    CLightTableGrid& Grid() { return view.GetGrid(); }
    QWidget& Viewport() { return *view.GetGrid().viewport(); }
    // The rectangle is in viewport coordinates, so points taken from it belong in events sent to
    // Viewport(), not to the grid itself.
    QRect CellRect(int row) { return Grid().visualRect(view.GetModel().index(row)); }
};

void Run(CCmdTarget& target, int nID)
{
    // The route holds this one target, so a command is tried on the view under test and on no
    // other.
    const std::array<CCmdTarget*, 1> route{&target};
    RouteCommand(route, nID);
}

void Click(QWidget& viewport, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(&viewport, Qt::LeftButton, modifiers, point);
}

// Runs the event loop until nothing is left to do for a moment: answers of
// the thumbnail loader and drops handled after their event.
void Settle(CLightTableView& view)
{
    // A pass over the event loop delivers finished thumbnails and may run work that asks for new
    // ones, so waiting once is not enough. Passes and waits alternate until nothing is pending;
    // the limit of 200 keeps a loader that never empties from hanging the test.
    CThumbnailLoader& loader = view.GetModel().GetLoader();
    for (int i = 0; i < 200; ++i) {
        QCoreApplication::processEvents();
        if (loader.GetPendingCount() == 0)
            break;
        loader.WaitForDone();
    }
    // Work may have been queued by the last pass, and answers may still lie in the event queue, so
    // one more wait and one more pass follow.
    loader.WaitForDone();
    QCoreApplication::processEvents();
}

// A drag played by hand: the events are sent straight to the viewport, with no drag session of the
// window system. Fill data first, then call At.
struct Drop {
    QMimeData data;
    // All three actions are offered, so the action in the answer is the receiver's own choice.
    Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    // Enters, moves to point and drops there; whether the drop was taken.
    bool At(QWidget& viewport, QPoint point)
    {
        QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&viewport, &enter);
        QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&viewport, &move);
        // A place that refuses the move gets no drop, just as in a real drag.
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(point), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&viewport, &drop);
        return drop.isAccepted();
    }
};

}  // namespace

class TestLightTable : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before each test function and each data row, so pictures cut or copied by
    // one test cannot be pasted by the next.
    void init() { QGuiApplication::clipboard()->clear(); }

    // Both views show the same current picture: a click in the grid steps
    // the film, a step in the film moves the grid's current picture.
    void currentPictureStaysInStepBetweenViews()
    {
        LightTableClip clip(5);
        ScriptedViewUi filmUi;
        // The film and the table know nothing of each other here; what they have in common is
        // clip.doc, through which the current picture must travel.
        CTamselView film(clip.doc, filmUi);
        film.resize(400, 300);
        film.show();
        ShownLightTable table(clip);
        QCOMPARE(table.Grid().currentIndex().row(), 0);

        Click(table.Viewport(), table.CellRect(3).center());
        QCOMPARE(clip.doc.GetCurrentImage(), 3);
        QCOMPARE(table.Grid().SelectedRows(), QList<int>{3});

        // The step starts from picture 3, which the click in the other view made current, and so
        // ends on 4.
        film.Execute(ID_NEXT_IMAGE);
        QCOMPARE(table.Grid().currentIndex().row(), 4);
        QCOMPARE(table.Grid().SelectedRows(), QList<int>{4});
        film.Execute(ID_FIRST_IMAGE);
        QCOMPARE(table.Grid().currentIndex().row(), 0);

        // Keys in the grid move the clip's current picture too.
        table.Grid().setFocus();
        QTest::keyClick(&table.Grid(), Qt::Key_End);
        QCOMPARE(clip.doc.GetCurrentImage(), 4);
        // Left without a modifier also replaces the selection with picture 3; that is where the 3
        // in the list {1, 3} further down comes from.
        QTest::keyClick(&table.Grid(), Qt::Key_Left);
        QCOMPARE(clip.doc.GetCurrentImage(), 3);
        // Ctrl-click adds to the selection and still moves the current picture.
        Click(table.Viewport(), table.CellRect(1).center(), Qt::ControlModifier);
        QCOMPARE(table.Grid().SelectedRows(), (QList<int>{1, 3}));
        QCOMPARE(clip.doc.GetCurrentImage(), 1);
        QCOMPARE(clip.doc.GetHistory().count(), 0);  // stepping is no change of the clip
    }

    void selectionByClicksKeysAndRubberBand()
    {
        LightTableClip clip(8);
        ShownLightTable table(clip);
        Click(table.Viewport(), table.CellRect(1).center());
        Click(table.Viewport(), table.CellRect(4).center(), Qt::ShiftModifier);
        QCOMPARE(table.Grid().SelectedRows(), (QList<int>{1, 2, 3, 4}));
        // Picture 2 is already selected, so a Ctrl-click takes it out of the range 1 to 4.
        Click(table.Viewport(), table.CellRect(2).center(), Qt::ControlModifier);
        QCOMPARE(table.Grid().SelectedRows(), (QList<int>{1, 3, 4}));
        table.Grid().setFocus();
        // Selecting all eight first gives the band something to replace; a band that did nothing
        // would leave the count at 8.
        QTest::keyClick(&table.Grid(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(table.Grid().SelectedRows().size(), 8);
        // A band drawn from empty space over the first two cells.
        const QPoint from(table.CellRect(7).right() + 20, table.CellRect(7).bottom() - 2);
        const QRect end = table.CellRect(0);
        QTest::mousePress(&table.Viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&table.Viewport(), end.center());
        QTest::mouseRelease(&table.Viewport(), Qt::LeftButton, Qt::NoModifier, end.center());
        // How many cells the band touches depends on the number of columns, so the check asks for
        // some but not all.
        QVERIFY(!table.Grid().SelectedRows().isEmpty());
        QVERIFY(table.Grid().SelectedRows().size() < 8);
    }

    // Several pictures go as one step, and come back in their places.
    void deleteSeveralThenUndo()
    {
        LightTableClip clip(6);
        ShownLightTable table(clip);
        // Rows 1, 3 and 4 are b, d and e. The gap at c makes sure that removal and undo work by
        // place and not as one block.
        Click(table.Viewport(), table.CellRect(1).center());
        Click(table.Viewport(), table.CellRect(3).center(), Qt::ControlModifier);
        Click(table.Viewport(), table.CellRect(4).center(), Qt::ControlModifier);
        table.Grid().setFocus();
        QTest::keyClick(&table.Grid(), Qt::Key_Delete);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a c f"));
        QCOMPARE(clip.doc.GetHistory().count(), 1);
        QCOMPARE(clip.doc.GetHistory().undoText(), QStringLiteral("Remove 3 Pictures"));
        QVERIFY(clip.doc.IsModified());
        QCOMPARE(table.view.GetModel().rowCount(), 3);

        // The fixture left the history empty and the clip unmodified, so undoing the one step must
        // also clear the modified flag.
        Run(table.view, ID_EDIT_UNDO);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a b c d e f"));
        QVERIFY(!clip.doc.IsModified());
        QCOMPARE(table.view.GetModel().rowCount(), 6);
        Run(table.view, ID_EDIT_REDO);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a c f"));
    }

    // A file dropped between pictures is imported there; the bar shows
    // where while it hangs over the grid.
    void droppedFileLandsAtItsPosition_data()
    {
        QTest::addColumn<int>("nCell");
        QTest::addColumn<bool>("bRightHalf");
        QTest::addColumn<QString>("expected");
        // The left half of a cell inserts before it, the right half after it: for cell 2 that is
        // index 2 or 3, so the new picture lands before c or before d.
        QTest::newRow("left half of the third") << 2 << false << "a b new c d";
        QTest::newRow("right half of the third") << 2 << true << "a b c new d";
        QTest::newRow("left half of the first") << 0 << false << "new a b c d";
        QTest::newRow("right half of the last") << 3 << true << "a b c d new";
    }
    void droppedFileLandsAtItsPosition()
    {
        QFETCH(int, nCell);
        QFETCH(bool, bRightHalf);
        QFETCH(QString, expected);
        LightTableClip clip(4);
        const QString file = clip.dir.filePath("new.png");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        // The source is a PNG, yet XmlOrder lists names ending in .jpg alone, so finding "new" in
        // it also shows that the clip stores the picture as new.jpg.
        QVERIFY(picture.save(file));
        ShownLightTable table(clip);
        const QRect cell = table.CellRect(nCell);
        // Five pixels inside the cell's edge is well within the chosen half.
        const QPoint point(bRightHalf ? cell.right() - 5 : cell.left() + 5, cell.center().y());

        // The events are sent one by one here instead of through At, because the drop index has to
        // be read between the move and the drop.
        Drop drop;
        drop.data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(point, drop.actions, &drop.data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&table.Viewport(), &enter);
        QDragMoveEvent move(point, drop.actions, &drop.data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&table.Viewport(), &move);
        QVERIFY(move.isAccepted());
        // Move and Link were offered too. Files from outside must be copied, since a move would
        // tell the source that it may give up its originals.
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QCOMPARE(table.Grid().GetDropIndex(), nCell + (bRightHalf ? 1 : 0));
        QDropEvent dropEvent(QPointF(point), drop.actions, &drop.data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&table.Viewport(), &dropEvent);
        QVERIFY(dropEvent.isAccepted());
        // An index of -1 means that no bar is shown; it must be gone as soon as the drop is taken.
        QCOMPARE(table.Grid().GetDropIndex(), -1);
        // The import runs after the drop event has returned, so the order is not final before
        // this.
        Settle(table.view);
        QCOMPARE(clip.XmlOrder(), expected);
        QCOMPARE(clip.doc.GetHistory().count(), 1);
        QCOMPARE(clip.doc.GetHistory().undoText(), QStringLiteral("Drop Picture"));
        QVERIFY(table.ui.errors.empty());
    }

    // The selection dragged to a new place moves there as one step.
    void draggedSelectionMovesToTheBar()
    {
        LightTableClip clip(6);
        ShownLightTable table(clip);
        Click(table.Viewport(), table.CellRect(0).center());
        // The last click makes c the current picture while a stays selected; both facts are
        // checked after the move.
        Click(table.Viewport(), table.CellRect(2).center(), Qt::ControlModifier);
        Drop drop;
        // mimeData() makes a new object that belongs to the caller, hence the unique_ptr.
        std::unique_ptr<QMimeData> pData(
            table.view.GetModel().mimeData(table.Grid().selectionModel()->selectedIndexes()));
        // QMimeData cannot be copied, so its contents are carried over format by format.
        for (const QString& format : pData->formats())
            drop.data.setData(format, pData->data(format));
        const QRect target = table.CellRect(4);
        // The right edge of cell 4 is insertion index 5, counted with a and c still in place.
        // Taking those two out leaves b d e f and shifts the index to 5 - 2 = 3, so they land in
        // rows 3 and 4.
        QVERIFY(drop.At(table.Viewport(), QPoint(target.right() - 3, target.center().y())));
        QCOMPARE(clip.XmlOrder(), QStringLiteral("b d e a c f"));
        QCOMPARE(clip.doc.GetHistory().count(), 1);
        // The moved pictures stay selected, the current one current.
        QCOMPARE(table.Grid().SelectedRows(), (QList<int>{3, 4}));
        QCOMPARE(clip.doc.GetImageFileName(clip.doc.GetCurrentImage()), QStringLiteral("c.jpg"));
        Run(table.view, ID_EDIT_UNDO);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a b c d e f"));
    }

    void moveLeftAndRightMoveTheSelection()
    {
        LightTableClip clip(6);
        ShownLightTable table(clip);
        Click(table.Viewport(), table.CellRect(2).center());
        Click(table.Viewport(), table.CellRect(3).center(), Qt::ControlModifier);
        // The selected pair c d moves as a block, one place for each command: it starts at rows 2
        // and 3, then takes 1 and 2, then 0 and 1.
        Run(table.view, ID_MOVE_IMAGE_LEFT);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a c d b e f"));
        Run(table.view, ID_MOVE_IMAGE_LEFT);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("c d a b e f"));
        QCOMPARE(table.Grid().SelectedRows(), (QList<int>{0, 1}));
        // With the block at the very front there is no place further left, so the command must be
        // offered as disabled.
        CCmdUI left(ID_MOVE_IMAGE_LEFT);
        table.view.UpdateCmdUI(left);
        QVERIFY(!left.IsEnabled());
        Run(table.view, ID_MOVE_IMAGE_RIGHT);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a c d b e f"));
        // Two moves left and one right: each command is a step of its own, even where it takes
        // back the one before.
        QCOMPARE(clip.doc.GetHistory().count(), 3);
        QCOMPARE(clip.doc.GetHistory().undoText(), QStringLiteral("Move 2 Pictures Right"));
    }

    // Cut takes the selection out as one step; Paste brings the cut pictures
    // back before the current one.
    void cutAndPasteAtTheCurrentPicture()
    {
        LightTableClip clip(5);
        ShownLightTable table(clip);
        Click(table.Viewport(), table.CellRect(3).center());
        Click(table.Viewport(), table.CellRect(4).center(), Qt::ControlModifier);
        Run(table.view, ID_EDIT_CUT);
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a b c"));
        // The clipboard names the copies in the clip's work directory, in clip order, although the
        // pictures themselves have left the clip.
        QCOMPARE(
            QGuiApplication::clipboard()->mimeData()->urls(),
            (QList<QUrl>{QUrl::fromLocalFile(clip.CopyPath("d.jpg")), QUrl::fromLocalFile(clip.CopyPath("e.jpg"))}));
        // This makes b current, and pasting inserts before it, between a and b.
        Click(table.Viewport(), table.CellRect(1).center());
        Run(table.view, ID_EDIT_PASTE);
        // The copies are there already: the pasted ones get names of their own.
        QCOMPARE(clip.XmlOrder(), QStringLiteral("a d_0001 e_0001 b c"));
        // One step for the cut and one for the paste, however many pictures each of them takes.
        QCOMPARE(clip.doc.GetHistory().count(), 2);
        QCOMPARE(clip.doc.GetHistory().undoText(), QStringLiteral("Paste 2 Pictures"));
    }

    // A picture's caption and link go with it wherever it is cut, copied or
    // dragged to: in the same clip or into another one, in either view.
    void captionsAndLinksTravelWithThePictures_data()
    {
        // From: "film" copies its current picture b, "grid" takes b and c;
        // how: "cut", "copy" or "drag"; to: "same grid", "grid" or "film".
        QTest::addColumn<QStringList>("fromHowTo");
        // Here the pictures return to the clip they came from, where their old copies still lie,
        // so they come back under new names.
        QTest::newRow("cut and pasted in the same grid") << QStringList{"grid", "cut", "same grid"};
        QTest::newRow("copied in the grid, pasted in another clip's film") << QStringList{"grid", "copy", "film"};
        QTest::newRow("copied in the film, pasted in another clip's grid") << QStringList{"film", "copy", "grid"};
        QTest::newRow("copied in the film, pasted in another clip's film") << QStringList{"film", "copy", "film"};
        QTest::newRow("dragged onto another clip's grid") << QStringList{"grid", "drag", "grid"};
        QTest::newRow("dragged onto another clip's film") << QStringList{"grid", "drag", "film"};
    }

    void captionsAndLinksTravelWithThePictures()
    {
        QFETCH(QStringList, fromHowTo);
        const QString& from = fromHowTo[0];
        const QString& how = fromHowTo[1];
        const QString& to = fromHowTo[2];
        LightTableClip source(4);
        // The line break, the query and the fragment are there because a careless encoding on the
        // way would lose them.
        QVERIFY(!source.doc.SetImageCaptionAndLink(1, "Harbour\nat dawn", "https://example.org/b?x=1#top"));
        QVERIFY(!source.doc.SetImageCaptionAndLink(2, "Only a caption", QString()));
        // Picture a is not taken along. Its text must not turn up on a pasted picture, as it would
        // if captions were matched by the wrong index.
        QVERIFY(!source.doc.SetImageCaptionAndLink(0, "Not taken", "https://example.org/a"));
        ShownLightTable sourceTable(source);
        ScriptedViewUi filmUi;
        CTamselView sourceFilm(source.doc, filmUi);
        if (from == "grid") {
            Click(sourceTable.Viewport(), sourceTable.CellRect(1).center());
            Click(sourceTable.Viewport(), sourceTable.CellRect(2).center(), Qt::ControlModifier);
        } else {
            // The film has no selection to copy; it takes the current picture, so b is made
            // current first.
            QVERIFY(source.doc.SetCurrentImage(1));
        }
        // The two views are of different classes, so one branch is cast to the shared base to give
        // the conditional a common type.
        CCmdTarget& sourceView = from == "grid" ? static_cast<CCmdTarget&>(sourceTable.view) : sourceFilm;
        std::unique_ptr<QMimeData> pDragged;
        // For a drag, the data is taken from the model with the selected indexes, and it is kept
        // until the target exists.
        if (how == "drag")
            pDragged.reset(
                sourceTable.view.GetModel().mimeData(sourceTable.Grid().selectionModel()->selectedIndexes()));
        else
            Run(sourceView, how == "cut" ? ID_EDIT_CUT : ID_EDIT_COPY);

        // Declared before the views that may show it, so that it outlives them. Its single picture
        // is a.jpg, a name that neither b nor c can collide with.
        LightTableClip other(1);
        CTamselDoc& target = to == "same grid" ? source.doc : other.doc;
        std::unique_ptr<ShownLightTable> pTargetTable;
        std::unique_ptr<CTamselView> pTargetFilm;
        if (to == "film")
            pTargetFilm = std::make_unique<CTamselView>(target, filmUi);
        else if (to == "grid")
            pTargetTable = std::make_unique<ShownLightTable>(other);
        // No grid takes the pictures when the film view does.
        ShownLightTable* pGrid = to == "same grid" ? &sourceTable : pTargetTable.get();
        // Taken after the cut and before the paste, so a name that is not in this list belongs to
        // a picture that has just arrived.
        const QStringList namesBefore = target.GetImageFileNames();
        if (how == "drag") {
            Drop drop;
            for (const QString& format : pDragged->formats())
                drop.data.setData(format, pDragged->data(format));
            QWidget& at = to == "film" ? static_cast<QWidget&>(*pTargetFilm) : pGrid->Viewport();
            // The film takes a drop at its centre; in the grid, the corner of the first cell
            // stands for the place before the first picture.
            QVERIFY(drop.At(at, to == "film" ? at.rect().center() : pGrid->CellRect(0).topLeft()));
        } else if (to == "film") {
            Run(*pTargetFilm, ID_EDIT_PASTE);
        } else {
            Run(pGrid->view, ID_EDIT_PASTE);
        }
        // Settle needs a light table for its loader. When a film is the target the source's table
        // serves, since the event loop it runs is the same for all windows.
        Settle(to == "film" ? sourceTable.view : pGrid->view);
        // The count is polled because the import may finish later still. The film brings one
        // picture, the grid two.
        QTRY_COMPARE(target.GetImageCount(), namesBefore.size() + (from == "film" ? 1 : 2));

        int nFound = 0;
        for (int i = 0; i < target.GetImageCount(); ++i) {
            const QString name = target.GetImageFileName(i);
            if (namesBefore.contains(name))
                continue;  // not a pasted or dropped one
            ++nFound;
            // Only the start of the name is compared, since a picture pasted into its own clip
            // gets a number added, as in b_0001.jpg.
            if (name.startsWith(u'b')) {
                QCOMPARE(target.GetImageCaption(i), QStringLiteral("Harbour\nat dawn"));
                QCOMPARE(target.GetImageLinkUrl(i), QStringLiteral("https://example.org/b?x=1#top"));
            } else {
                QVERIFY2(name.startsWith(u'c'), qPrintable(name));
                QCOMPARE(target.GetImageCaption(i), QStringLiteral("Only a caption"));
                QCOMPARE(target.GetImageLinkUrl(i), QString());
            }
        }
        // Guards the loop above, which would pass without checking anything if no new name turned
        // up.
        QCOMPARE(nFound, from == "film" ? 1 : 2);
        QVERIFY(filmUi.errors.empty());
        QVERIFY(sourceTable.ui.errors.empty());
    }

    // A picture whose copy is gone shows a placeholder that says why.
    void missingCopyShowsPlaceholderWithReason()
    {
        LightTableClip clip(3);
        // The copy goes before the table is shown, so no thumbnail can have been made from it.
        QVERIFY(QFile::remove(clip.CopyPath("b.jpg")));
        ShownLightTable table(clip);
        Settle(table.view);
        const QModelIndex missing = table.view.GetModel().index(1);
        QCOMPARE(missing.data(CLightTableModel::ThumbnailStateRole).toInt(),
                 int(CLightTableModel::ThumbnailState::Failed));
        QVERIFY(missing.data(Qt::ToolTipRole).toString().contains(QStringLiteral("is missing")));
        // Drawn: no picture's colour in its square, the others' in theirs.
        const QImage shot = table.Grid().viewport()->grab().toImage();
        const auto colourIn = [&](int row) {
            return QColor(shot.pixel(table.CellRect(row).topLeft() + QPoint(8 + 30, 8 + 34)));
        };
        // JPEG coding and scaling shift colours a little, so the hue may be off by less than 8.
        // Neighbouring pictures differ by 47, so a mix-up would still show.
        QVERIFY(qAbs(colourIn(0).hue() - LightTableClip::Colour(0).hue()) < 8);
        QVERIFY(qAbs(colourIn(2).hue() - LightTableClip::Colour(2).hue()) < 8);
        // The pictures are painted with a saturation of 200; a value below 20 is close to grey and
        // cannot be picture b.
        QVERIFY(colourIn(1).saturation() < 20);
    }

    // Only the rows in sight and a little around them get thumbnails; the
    // others once the grid scrolls near them.
    void farThumbnailsWaitForScrolling()
    {
        // Far more pictures than the view can show at once, so that most of them start out of
        // sight.
        LightTableClip clip(120);
        ShownLightTable table(clip);
        Settle(table.view);
        // Looks for the thumbnail file on disk. A second cache object with the same root computes
        // the same path, so the view's own cache need not be asked.
        const auto made = [&clip](int row) {
            return QFileInfo::exists(
                CThumbnailCache(clip.CacheRoot())
                    .ThumbnailPath(clip.CopyPath(LightTableClip::Name(row)), ThumbnailSize::Normal));
        };
        const auto [first, last] = table.Grid().VisibleRows();
        QCOMPARE(first, 0);
        // Makes sure that there are rows far enough below to test; with most of the clip in sight
        // the checks on missing thumbnails would mean little.
        QVERIFY(last < 60);
        QVERIFY(made(0) && made(last));
        QVERIFY(!made(119));
        // Skips kPrepareRows lines and one more, at six cells a line, to reach a picture beyond
        // those prepared ahead.
        QVERIFY(!made(last + 1 + (CLightTableGrid::kPrepareRows + 1) * 6));
        table.Grid().scrollToBottom();
        Settle(table.view);
        QVERIFY(made(119));
        QCOMPARE(table.Grid().VisibleRows().second, 119);
    }

    // The grid's arithmetic agrees with where the list view puts the cells.
    void cellsAndInsertionPointsFollowTheLayout()
    {
        // No copies are written, because only the positions of the cells matter here.
        LightTableClip clip(12, false);
        ShownLightTable table(clip);
        const QRect first = table.CellRect(0);
        // Whole cells alone count; the division drops the strip left over at the right edge.
        const int nColumns = table.Grid().viewport()->width() / first.width();
        QVERIFY(nColumns > 1);
        QCOMPARE(first.topLeft(), QPoint(0, 0));
        QCOMPARE(table.CellRect(nColumns).topLeft(), QPoint(0, first.height()));
        QCOMPARE(table.CellRect(nColumns - 1).top(), 0);
        // The second cell of the second line: away from the corner at (0, 0), so that a mistake in
        // either direction shows in the index.
        const QRect cell = table.CellRect(nColumns + 1);
        QCOMPARE(table.Grid().InsertionIndexAt(cell.topLeft() + QPoint(3, 3)), nColumns + 1);
        QCOMPARE(table.Grid().InsertionIndexAt(cell.bottomRight() - QPoint(3, 3)), nColumns + 2);
        // Right of a full line: after its last picture; below all: the end.
        QCOMPARE(table.Grid().InsertionIndexAt(QPoint(table.Grid().viewport()->width() - 2, cell.center().y())),
                 qMin(12, 2 * nColumns));
        // The next check points at the space below the pictures, which must therefore exist.
        QVERIFY(table.CellRect(11).bottom() < table.Grid().viewport()->height() - 10);
        QCOMPARE(table.Grid().InsertionIndexAt(QPoint(5, table.Grid().viewport()->height() - 2)), 12);
    }

    void zoomWithCtrlWheelAndSlider()
    {
        LightTableClip clip(4);
        ShownLightTable table(clip);
        QCOMPARE(table.view.GetZoom(), 128);
        QCOMPARE(table.view.GetModel().GetThumbnailSize(), ThumbnailSize::Normal);
        const auto wheel = [&table](int delta) {
            // The empty QPoint is the pixel delta; the turn is given as an angle, of which 120
            // makes one notch of a common wheel.
            QWheelEvent event(QPointF(50, 50), table.Viewport().mapToGlobal(QPointF(50, 50)), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&table.Viewport(), &event);
        };
        // Two notches at 16 each take the zoom from 128 to 160.
        wheel(240);
        QCOMPARE(table.view.GetZoom(), 160);
        // A touchpad's small deltas add up to whole steps, either way.
        for (int i = 0; i < 3; ++i)
            wheel(-40);
        // Three times -40 is -120, one whole step down from 160.
        QCOMPARE(table.view.GetZoom(), 144);
        // These two and the 100 after them sum to -30 + 50 + 100 = 120. The first two alone fall
        // short of a step and leave the zoom at 144.
        wheel(-30);
        wheel(50);
        QCOMPARE(table.view.GetZoom(), 144);
        wheel(100);
        QCOMPARE(table.view.GetZoom(), 160);
        QCOMPARE(table.view.GetZoomSlider().value(), 160);
        // 160 is more than the 128 pixels a normal thumbnail covers, so the model must switch to
        // the large ones.
        QCOMPARE(table.view.GetModel().GetThumbnailSize(), ThumbnailSize::Large);
        QCOMPARE(table.CellRect(0).width(),
                 table.view.GetGrid().GetDelegate().CellSize(table.Grid().fontMetrics()).width());
        // The other direction: moving the slider sets the view's zoom, and at 64 the normal size
        // is enough again.
        table.view.GetZoomSlider().setValue(64);
        QCOMPARE(table.view.GetZoom(), 64);
        QCOMPARE(table.view.GetModel().GetThumbnailSize(), ThumbnailSize::Normal);
        // Too large a value is held at the limit of 256, and the slider follows the limited value,
        // not the one asked for.
        table.view.SetZoom(1000);
        QCOMPARE(table.view.GetZoom(), 256);
        QCOMPARE(table.view.GetZoomSlider().value(), 256);
        Settle(table.view);
        // At this zoom large thumbnails are wanted, but the copy is just 160 x 120 and must not be
        // blown up.
        QCOMPARE(table.view.GetModel().index(0).data(Qt::DecorationRole).value<QImage>().size(), QSize(160, 120));
    }

    void thumbnailSizeFollowsTheScreensPixels_data()
    {
        QTest::addColumn<int>("nZoom");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("bLarge");
        // What counts is the zoom times the screen's ratio, with 128 still normal: 64 * 2 = 128
        // stays normal, while 80 * 2 = 160 and 100 * 1.5 = 150 need the large size.
        QTest::newRow("128 at 1") << 128 << 1.0 << false;
        QTest::newRow("144 at 1") << 144 << 1.0 << true;
        QTest::newRow("64 at 2") << 64 << 2.0 << false;
        QTest::newRow("80 at 2") << 80 << 2.0 << true;
        QTest::newRow("100 at 1.5") << 100 << 1.5 << true;
    }
    void thumbnailSizeFollowsTheScreensPixels()
    {
        QFETCH(int, nZoom);
        QFETCH(qreal, ratio);
        QFETCH(bool, bLarge);
        QCOMPARE(ThumbnailSizeFor(nZoom, ratio), bLarge ? ThumbnailSize::Large : ThumbnailSize::Normal);
    }
};

// Widgets and the clipboard need an application object, which this macro creates before it runs
// the tests.
QTEST_MAIN(TestLightTable)
#include "tst_light_table.moc"
