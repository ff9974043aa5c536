/*
 * Checks a list model of a clip's pictures against the clip it stands for. Pictures are moved
 * through drag data, through the model directly, or through the document and its undo history, and
 * the outcome is read back from both the model and the clip's XML, which have to agree. The plan
 * behind a block move is tested by itself for its number of steps. In the tests that use a model,
 * the LightTableClip comes first and outlives it, because the model works on the clip's document.
 */
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "core/clip/picture_block_move.h"
#include "gui/view/light_table_model.h"
#include "tests/gui/view/light_table_fixture.h"

namespace {

// Each row's text is a file name such as "a.jpg"; chopping four characters leaves "a", so the
// result compares directly with the clip's XmlOrder().
QString ModelOrder(const CLightTableModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row).data().toString().chopped(4);
    return names.join(u' ');
}

// Keeps the rows in the order given, so a test can pass an unsorted selection such as 4, 0, 2.
QModelIndexList Indexes(const CLightTableModel& model, const QList<int>& rows)
{
    QModelIndexList indexes;
    for (int row : rows)
        indexes << model.index(row);
    return indexes;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake.
class TestLightTableModel : public QObject
{
    Q_OBJECT

private slots:
    // Pictures dragged in the grid go through the model's drag data and drop;
    // each move is one step, matches the saved clip's order, and undoes and
    // redoes whole. Six pictures a..f; the current picture is c.
    void reorderThroughTheModel_data()
    {
        QTest::addColumn<QList<int>>("rows");
        // Counted in the order before the move. Row 0 with insertBefore 3 goes in front of d, and
        // as a has left the front by then, it ends at row 2.
        QTest::addColumn<int>("insertBefore");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one, forward, before a picture") << QList<int>{0} << 3 << "b c a d e f";
        QTest::newRow("one, forward, after the last") << QList<int>{1} << 6 << "a c d e f b";
        QTest::newRow("one, backward, to the front") << QList<int>{4} << 0 << "e a b c d f";
        QTest::newRow("one, to just after its neighbour") << QList<int>{2} << 4 << "a b d c e f";
        // A picture at row 2 has two drop places that change nothing: before itself (2) and just
        // after itself (3).
        QTest::newRow("one, onto its own place") << QList<int>{2} << 2 << "a b c d e f";
        QTest::newRow("one, just after itself") << QList<int>{2} << 3 << "a b c d e f";
        QTest::newRow("the last, to the end") << QList<int>{5} << 6 << "a b c d e f";
        QTest::newRow("a run, forward") << QList<int>{1, 2} << 5 << "a d e b c f";
        QTest::newRow("a run, backward") << QList<int>{3, 4} << 1 << "a d e b c f";
        QTest::newRow("scattered, to the front") << QList<int>{1, 3, 5} << 0 << "b d f a c e";
        // The rows come unsorted, yet the pictures land as a c e: the block keeps the clip's
        // order, not the order of selection.
        QTest::newRow("scattered, to the end") << QList<int>{4, 0, 2} << 6 << "b d f a c e";
        QTest::newRow("scattered, around the drop") << QList<int>{1, 4} << 3 << "a c b e d f";
        // a moves forward and f backward, and they meet in front of d.
        QTest::newRow("scattered, into their middle") << QList<int>{0, 5} << 3 << "b c a f d e";
        QTest::newRow("a run onto itself") << QList<int>{2, 3} << 3 << "a b c d e f";
        QTest::newRow("a run, just after itself") << QList<int>{2, 3} << 4 << "a b c d e f";
        QTest::newRow("everything") << QList<int>{0, 1, 2, 3, 4, 5} << 0 << "a b c d e f";
        // Qt passes row -1 when a drop hits no particular row; here it has to mean append.
        QTest::newRow("row -1: the end") << QList<int>{0, 1} << -1 << "c d e f a b";
    }
    void reorderThroughTheModel()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, insertBefore);
        QFETCH(QString, expected);
        LightTableClip clip(6);
        clip.doc.SetCurrentImage(2);
        // Cleared after the setup, so that IsModified() further down reports the move alone.
        clip.doc.SetModifiedFlag(false);
        CLightTableModel model(clip.doc, CThumbnailCache(clip.CacheRoot()));
        const QString original = "a b c d e f";
        QCOMPARE(clip.XmlOrder(), original);
        const bool bMoves = expected != original;

        // mimeData() hands its result over to the caller, so the test has to delete it.
        std::unique_ptr<QMimeData> pData(model.mimeData(Indexes(model, rows)));
        QVERIFY(pData);
        // The drop is allowed even where it would change nothing; only dropMimeData() then answers
        // false, with no history step made.
        QVERIFY(model.canDropMimeData(pData.get(), Qt::MoveAction, insertBefore, 0, QModelIndex()));
        QCOMPARE(model.dropMimeData(pData.get(), Qt::MoveAction, insertBefore, 0, QModelIndex()), bMoves);

        QCOMPARE(clip.XmlOrder(), expected);
        QCOMPARE(ModelOrder(model), expected);
        QCOMPARE(clip.doc.GetHistory().count(), bMoves ? 1 : 0);
        QCOMPARE(clip.doc.IsModified(), bMoves);
        // The current picture stays the same picture.
        QCOMPARE(clip.doc.GetImageFileName(clip.doc.GetCurrentImage()), QStringLiteral("c.jpg"));
        if (!bMoves)
            return;

        clip.doc.GetHistory().undo();
        QCOMPARE(clip.XmlOrder(), original);
        QCOMPARE(ModelOrder(model), original);
        // Undoing the single step brings back the unmodified state as well as the order.
        QVERIFY(!clip.doc.IsModified());
        QCOMPARE(clip.doc.GetCurrentImage(), 2);
        clip.doc.GetHistory().redo();
        QCOMPARE(clip.XmlOrder(), expected);
        QCOMPARE(ModelOrder(model), expected);
        QVERIFY(clip.doc.IsModified());
    }

    // The plan behind a move takes one step per picture at most.
    void blockMoveTakesOneStepPerPictureAtMost()
    {
        // Picks fifty rows: 0, 20, 40 and so on up to 980.
        std::vector<int> rows;
        for (int i = 0; i < 1000; i += 20)
            rows.push_back(i);
        QCOMPARE(PlanBlockMove(rows, 1000).size(), size_t(50));
        // 510 falls between the picked rows 500 and 520, so 26 pictures move forward and 24
        // backward, which again makes 50.
        QCOMPARE(PlanBlockMove(rows, 510).size(), size_t(50));
        QCOMPARE(PlanBlockMove(rows, 500).size(), size_t(49));  // 500 stays where it is
        // A run dropped in front of its own first row needs an empty plan, not three moves to the
        // same place.
        QCOMPARE(PlanBlockMove({7, 8, 9}, 7), std::vector<PictureMove>{});
    }

    // Drags of another clip and anything else are no rows of this one.
    void foreignDragsNameNoRows()
    {
        LightTableClip clip(3);
        // Both clips have three pictures with the same names, so neither a name nor a row number
        // can tell the two drags apart.
        LightTableClip other(3);
        CLightTableModel model(clip.doc, CThumbnailCache(clip.CacheRoot()));
        CLightTableModel otherModel(other.doc, CThumbnailCache(other.CacheRoot()));
        std::unique_ptr<QMimeData> pOwn(model.mimeData(Indexes(model, {1})));
        std::unique_ptr<QMimeData> pForeign(otherModel.mimeData(Indexes(otherModel, {1})));
        QCOMPARE(model.PictureRows(*pOwn), QList<int>{1});
        QVERIFY(model.PictureRows(*pForeign).isEmpty());
        QVERIFY(!model.dropMimeData(pForeign.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        // The copies go along for file managers and other clips.
        QCOMPARE(pForeign->urls(), QList<QUrl>{QUrl::fromLocalFile(other.CopyPath("b.jpg"))});
        // The clip has rows 0 to 2, so an added 7 names no picture. The whole list is then
        // refused; row 1 is not kept on its own.
        QMimeData forged;
        forged.setData(CLightTableModel::kPictureRowsMimeType,
                       pOwn->data(CLightTableModel::kPictureRowsMimeType) + " 7");
        QVERIFY(model.PictureRows(forged).isEmpty());
        QCOMPARE(clip.XmlOrder(), "a b c");
    }

    // The model tells its views what changed, never a reset for an edit: a
    // move of fifty pictures in a clip of three hundred, its undo, a removal
    // and an insertion.
    void editsAreToldRowByRow()
    {
        LightTableClip clip(300, false);
        CLightTableModel model(clip.doc, CThumbnailCache(clip.CacheRoot()));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
        // Rows 1, 7, 13 and so on up to 295. The drop before 150 lies between 145 and 151, so 25
        // of them move forward and 25 backward.
        QList<int> rows;
        for (int i = 1; i < 300; i += 6)
            rows << i;
        QCOMPARE(rows.size(), 50);
        QVERIFY(model.MovePictures(rows, 150));
        QVERIFY(moves.size() <= 50);
        clip.doc.GetHistory().undo();
        // The spy goes on counting from the move, so the limit is fifty signals for the move plus
        // fifty for its undo.
        QVERIFY(moves.size() <= 100);
        QCOMPARE(model.rowCount(), 300);
        QCOMPARE(model.index(1).data().toString(), LightTableClip::Name(1));

        clip.doc.RemoveImage(10);
        QCOMPARE(removals.size(), 1);
        // Argument 1 of rowsRemoved and rowsInserted is the first row concerned; argument 0 is the
        // parent index.
        QCOMPARE(removals.first().at(1).toInt(), 10);
        clip.doc.GetHistory().undo();
        QCOMPARE(insertions.size(), 1);
        QCOMPARE(insertions.first().at(1).toInt(), 10);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(model.rowCount(), 300);
    }

    void rowsShowNumberNameAndState()
    {
        LightTableClip clip(3);
        // Deleted before the model exists, so the thumbnail of row 1 finds no file to load.
        QVERIFY(QFile::remove(clip.CopyPath("b.jpg")));
        CLightTableModel model(clip.doc, CThumbnailCache(clip.CacheRoot()));
        // The number shown counts from 1, the row from 0.
        QCOMPARE(model.index(1).data(CLightTableModel::NumberRole).toInt(), 2);
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("b.jpg"));
        QCOMPARE(model.index(1).data(CLightTableModel::CopyPathRole).toString(), clip.CopyPath("b.jpg"));
        model.PrepareThumbnails(0, 2);
        const auto state = [&model](int row) {
            return CLightTableModel::ThumbnailState(
                model.index(row).data(CLightTableModel::ThumbnailStateRole).toInt());
        };
        // Thumbnails may arrive later, so this keeps processing events until all three rows have
        // settled or the time runs out. A plain QVERIFY could look too early.
        QTRY_VERIFY(state(0) == CLightTableModel::ThumbnailState::Ready
                    && state(2) == CLightTableModel::ThumbnailState::Ready
                    && state(1) == CLightTableModel::ThumbnailState::Failed);
        QCOMPARE(model.index(0).data(Qt::DecorationRole).value<QImage>().size(), QSize(128, 96));
        QVERIFY(model.index(1).data(Qt::DecorationRole).value<QImage>().isNull());
        const QString tip = model.index(1).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains("missing") && tip.contains("b.jpg"), qPrintable(tip));
        QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), QStringLiteral("1. a.jpg"));
    }
};

QTEST_MAIN(TestLightTableModel)
#include "tst_light_table_model.moc"
