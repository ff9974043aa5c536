#include <QApplication>
#include <QTest>

#include "core/res/resource_ids.h"
#include "core/util/bitmap_resources.h"
#include "gui/view/film_strip_geometry.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/view/scripted_view_ui.h"
#include "tests/gui/view/view_fixture.h"

// The clip view on a screen of a device pixel ratio of 2: the film art drawn
// at twice the size shows pixel for pixel, where the plain art would be an
// enlargement.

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
