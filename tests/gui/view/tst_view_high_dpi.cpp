#include <QApplication>
#include <QTest>

#include "core/res/resource_ids.h"
#include "core/util/bitmap_resources.h"
#include "gui/view/film_strip_geometry.h"
#include "gui/view/light_table_grid.h"
#include "gui/view/light_table_model.h"
#include "gui/view/light_table_view.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/view/light_table_fixture.h"
#include "tests/gui/view/scripted_view_ui.h"
#include "tests/gui/view/view_fixture.h"

// The clip view on a screen of a device pixel ratio of 2: the film art drawn
// at twice the size shows pixel for pixel, where the plain art would be an
// enlargement; the light table shows thumbnails of the screen's pixels.

namespace {

// Empty when the shot shows the art at that place pixel for pixel.
QString ShowsArt(const QImage& shot, QPoint at, const QImage& art)
{
    return Mismatch(shot, QRect(at, art.size()), [&](int x, int y) { return art.pixel(x - at.x(), y - at.y()); });
}

}  // namespace

class TestViewHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void filmArtIsDrawnAtTheScreensRatio()
    {
        RecordingClipUi clipUi;
        CTamselDoc doc(&clipUi);
        FillClip(doc, 3, 1);
        ScriptedViewUi viewUi;
        CTamselView view(doc, viewUi);
        const QSize client(640, 300);
        view.resize(client);
        QCOMPARE(view.devicePixelRatioF(), 2.0);
        const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), client * 2);

        const QImage band = LoadBitmapResource(IDB_FILM_TOP, 2).convertToFormat(QImage::Format_RGB32);
        const QImage bottomBand = LoadBitmapResource(IDB_FILM_BOTTOM, 2).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(band.size(), QSize(548, 94));
        const FilmStripLayout layout = LayoutFilmStrip(client, {QSize(274, 47), QSize(28, 16), 14});
        const QPoint bandAt = layout.topBands.front() * 2;
        QVERIFY(QRect(QPoint(), shot.size()).contains(QRect(bandAt, band.size())));
        QString mismatch = ShowsArt(shot, bandAt, band);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The next band along, and the bottom one clear of the number badge.
        mismatch = ShowsArt(shot, layout.topBands.at(1) * 2, band);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        mismatch = ShowsArt(shot, layout.bottomBands.at(1) * 2, bottomBand);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // What the plain band enlarged would have shown is not what shows.
        const QImage enlarged =
            LoadBitmapResource(IDB_FILM_TOP).scaled(band.size()).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!ShowsArt(shot, bandAt, enlarged).isEmpty());
    }

    // The light table's thumbnails of 128 pixels take 256 of the screen's:
    // the cache's large ones are asked for and shown, the normal ones again
    // at 64. (The copies are 160 x 120: their large thumbnail is that size,
    // their normal one 128 x 96.)
    void lightTableTakesLargeThumbnailsAtTheScreensRatio_data()
    {
        QTest::addColumn<int>("nZoom");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("128: large") << 128 << QSize(160, 120);
        QTest::newRow("64: normal") << 64 << QSize(128, 96);
    }
    void lightTableTakesLargeThumbnailsAtTheScreensRatio()
    {
        QFETCH(int, nZoom);
        QFETCH(QSize, thumbnail);
        LightTableClip clip(3);
        ScriptedViewUi viewUi;
        CLightTableView view(clip.doc, viewUi, CThumbnailCache(clip.CacheRoot()));
        view.resize(640, 480);
        view.SetZoom(nZoom);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.GetGrid().devicePixelRatioF(), 2.0);
        QCOMPARE(view.GetModel().GetThumbnailSize(), nZoom == 128 ? ThumbnailSize::Large : ThumbnailSize::Normal);
        CThumbnailLoader& loader = view.GetModel().GetLoader();
        QTRY_VERIFY((loader.WaitForDone(), loader.GetPendingCount() == 0));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(view.GetModel().index(row).data(Qt::DecorationRole).value<QImage>().size(), thumbnail);
    }
};

int main(int argc, char* argv[])
{
    // The whole program at twice the pixels, as on a screen of that ratio.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestViewHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view_high_dpi.moc"
