/*
 * Checks a clip view from outside: what it paints, which commands it allows and carries out, and
 * how it answers wheel, right click, activation and print. A document filled with plainly coloured
 * pictures is put behind a view, the view is rendered to an image, and that is held against a film
 * rebuilt here pixel by pixel from the resource bitmaps. Questions and messages go to two
 * recording objects that give scripted answers and keep what they were told. The tests share these
 * two, and init() resets them, so answers must be set before the command runs.
 */
#include <array>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "core/res/resource_ids.h"
#include "gui/framework/cmd_target.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/view/scripted_view_ui.h"
#include "tests/gui/view/view_fixture.h"

namespace {

// The rectangles below are worked out for this client size, so a view has to be resized to it
// before its shot is compared with them.
constexpr QSize kClient{640, 480};
constexpr int W = 640;
constexpr int H = 480;
// A QRect made from two points includes the second, hence the - 1 after each exclusive edge: the
// frame takes columns 101 to 566 and rows 57 to 426, which is 466 x 370 pixels.
const QRect kFrame(QPoint(101, 57), QPoint(W - 73 - 1, H - 53 - 1));
// Starts on row 427, the first below the frame, and reaches row 458, so it lies over the foot of
// the left separator and part of the bottom band.
const QRect kBadge(QPoint(86, H - 53), QSize(32, 32));
const QRect kPrevStrip(QPoint(0, 57), QPoint(74, H - 53 - 1));
// Starts 28 pixels right of the frame's exclusive edge, 567 + 28 = 595, which leaves 45 columns up
// to the window's border; the strip on the left has the full 75.
const QRect kNextStrip(QPoint(W - 45, 57), QPoint(W - 1, H - 53 - 1));
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// EnabledCommands() returns its ids in the order of this table, which matters where a test
// compares the result unsorted.
const int kViewCommands[] = {ID_PLAY_CLIP,  ID_NEXT_IMAGE, ID_FIRST_IMAGE,  ID_PREV_IMAGE,
                             ID_LAST_IMAGE, ID_ADD_IMAGE,  ID_REMOVE_IMAGE, ID_INSERT_IMAGE,
                             ID_FILE_SAVE,  ID_FILE_PRINT, ID_PREV_PANE};

QImage Bitmap(int id)
{
    // In RGB32 pixel() gives values with full alpha, which is how kWhite and kBlack are written
    // too.
    return QImage(QStringLiteral(":/BITMAP/%1").arg(id), "BMP").convertToFormat(QImage::Format_RGB32);
}

// An icon file may hold several sizes, so its images are stepped through until the 32 x 32 one
// turns up; without it the result is a null image. ARGB32 keeps the alpha that BadgeMismatch()
// uses as its mask.
QImage BadgeIcon()
{
    QImageReader reader(QStringLiteral(":/ICON/154"), "ICO");
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.size() == QSize(32, 32))
            return image.convertToFormat(QImage::Format_ARGB32);
    }
    return {};
}

// Right and bottom are exclusive, so x = 567 is already outside a frame that runs from 101 to W -
// 73.
bool Inside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x < right && y >= top && y < bottom;
}

// The film as its layout states it for the client W x H, with F in the given
// colour: bands, separator ends, bars, frame, white elsewhere.
QRgb ExpectedFilm(int x, int y, QRgb frameColour)
{
    // Loaded on the first call and kept, since this function runs again for every pixel compared.
    static const QImage top = Bitmap(IDB_FILM_TOP);
    static const QImage bottom = Bitmap(IDB_FILM_BOTTOM);
    static const QImage sepTop = Bitmap(IDB_SEPARATOR_TOP);
    static const QImage sepBottom = Bitmap(IDB_SEPARATOR_BOTTOM);
    // The checks run from what lies on top downwards. The frame comes first because the left
    // separator ends, 28 wide from column 75, reach into its columns 101 and 102, and the right
    // ones into 565 and 566.
    if (Inside(x, y, 101, 57, W - 73, H - 53))
        return frameColour;
    // The bars start at row 62, the last row of the upper separator ends, and win there: (90, 62)
    // is black, while (90, 61) comes from the separator bitmap.
    if (Inside(x, y, 82, 62, 96, H - 48) || Inside(x, y, W - 68, 62, W - 54, H - 48))
        return kBlack;
    for (const int left : {75, W - 75}) {
        if (Inside(x, y, left, 47, left + 28, 47 + 16))
            return sepTop.pixel(x - left, y - 47);
        if (Inside(x, y, left, H - 63, left + 28, H - 47))
            return sepBottom.pixel(x - left, y - (H - 63));
    }
    // Both bands repeat their bitmap every 274 pixels from the left edge, so column 300 shows
    // bitmap column 26. The bottom band begins at row 433, which is row 0 of its bitmap.
    if (y < 47)
        return top.pixel(x % 274, y);
    if (y >= H - 47)
        return bottom.pixel(x % 274, y - (H - 47));
    return kWhite;
}

// The badge of the number k as the view is to draw it: the icon at 32 x 32,
// k in red centred on it, in the painter's default font.
QImage ExpectedBadge(int k)
{
    QImage badge(32, 32, QImage::Format_RGB32);
    // The white ground shows where the icon is not fully opaque, and BadgeMismatch() leaves those
    // pixels out.
    badge.fill(Qt::white);
    QPainter painter(&badge);
    painter.drawImage(0, 0, BadgeIcon());
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(badge.rect(), Qt::AlignCenter, QString::number(k));
    return badge;
}

// Empty when the badge of k stands in the badge square: every pixel the icon
// covers fully matches; else where not.
QString BadgeMismatch(const QImage& shot, int k)
{
    const QImage icon = BadgeIcon();
    const QImage expected = ExpectedBadge(k);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixels the icon covers in part are passed over, as their colour depends on the film
            // under the badge. The first difference ends the search and is named in the result.
            if (qAlpha(icon.pixel(x, y)) == 255 && shot.pixel(kBadge.x() + x, kBadge.y() + y) != expected.pixel(x, y))
                return QStringLiteral("badge pixel (%1, %2) differs").arg(x).arg(y);
        }
    }
    return {};
}

bool HasBlue(const QImage& shot, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            // Blue has to lead both red and green by more than 60. White, black and greys cannot
            // do that, as their three parts are equal; (0, 0, 255) does.
            if (qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > qGreen(pixel) + 60)
                return true;
        }
    }
    return false;
}

// What a view shows with no picture to show: everything but the badge square
// (bands, separators, bars, the black frame and blank strips at the sides)
// as the film, and no badge.
QString BlackFilmMismatch(const QImage& shot)
{
    const QString mismatch =
        Mismatch(shot, QRect(QPoint(), kClient), [](int x, int y) { return ExpectedFilm(x, y, kBlack); });
    if (!mismatch.isEmpty())
        return mismatch;
    return HasBlue(shot, kBadge) ? QStringLiteral("a badge is drawn") : QString();
}

QList<int> EnabledCommands(const CTamselView& view)
{
    QList<int> enabled;
    for (const int nID : kViewCommands) {
        if (IsEnabled(view, nID))
            enabled << nID;
    }
    return enabled;
}

void SendWheel(QWidget& view, int delta, bool* pAccepted)
{
    const QPoint point(200, 200);
    // The delta goes in as the vertical angle delta, where 120 is one notch of a common wheel; the
    // pixel delta stays null.
    QWheelEvent event(point, view.mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A wheel event starts out accepted, so the flag is cleared first; when it is set afterwards,
    // the handling of the event has set it.
    event.ignore();
    QCoreApplication::sendEvent(&view, &event);
    *pAccepted = event.isAccepted();
}

}  // namespace

// Each test builds its own document and view on the two recording objects, which are members and
// so outlive both. The document is made before the view that is given a reference to it and, as a
// local, is destroyed after it.
class TestTamselView : public QObject
{
    Q_OBJECT

private:
    RecordingClipUi m_clipUi;
    ScriptedViewUi m_viewUi;

    // n is the number of pictures and c the index of the current one, -1 for none. The tests rely
    // on picture 1 being named p1.jpg and filled with kPictureColours[1], and so on for the
    // others.
    std::unique_ptr<CTamselDoc> MakeDoc(int n, int c)
    {
        auto pDoc = std::make_unique<CTamselDoc>(&m_clipUi);
        FillClip(*pDoc, n, c);
        m_clipUi.statusTexts.clear();  // filling the clip is no step of the test's
        return pDoc;
    }

private slots:
    // QtTest calls this before each test and each data row. Assigning fresh objects drops the
    // answers scripted by the last one, among them print actions that hold references to its
    // locals.
    void init()
    {
        m_clipUi = RecordingClipUi();
        m_viewUi = ScriptedViewUi();
    }

    // Drawing

    void emptyClipShowsTheFilmWithABlackFrame()
    {
        const auto pDoc = MakeDoc(0, -1);
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        const QString mismatch = BlackFilmMismatch(Shot(view));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void onePictureFillsTheFrameWithBadgeOne()
    {
        const auto pDoc = MakeDoc(1, 0);
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        const QImage shot = Shot(view);
        QString mismatch = Mismatch(shot, kFrame, kPictureColours[0]);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // Pictures are indexed from 0 but numbered from 1 on the badge, so index 0 shows 1.
        mismatch = BadgeMismatch(shot, 1);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // No neighbours: the strips stay blank.
        mismatch = Mismatch(shot, kPrevStrip, kWhite);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        mismatch = Mismatch(shot, kNextStrip, kWhite);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void neighboursShowAtTheSides_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("previous");  // -1: blank strip
        QTest::addColumn<int>("next");
        QTest::newRow("first current") << 0 << -1 << 1;
        QTest::newRow("middle current") << 1 << 0 << 2;
        QTest::newRow("last current") << 2 << 1 << -1;
    }
    void neighboursShowAtTheSides()
    {
        QFETCH(int, current);
        QFETCH(int, previous);
        QFETCH(int, next);
        const auto pDoc = MakeDoc(3, current);
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        const QImage shot = Shot(view);

        QString mismatch = Mismatch(shot, kFrame, kPictureColours[current]);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        mismatch = BadgeMismatch(shot, current + 1);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The next picture whole in 75 pixels from F.right + 28; the window cuts it.
        mismatch = Mismatch(shot, kNextStrip, next < 0 ? kWhite : kPictureColours[next]);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The previous 200 x 100 picture from x 130 - 75 = 55 on, 200 wide:
        // its 145 pixels take 54 of the 75, the film's black the rest.
        const QRect picturePart(QPoint(0, 57), QPoint(53, H - 54));
        // 145 * 75 / 200 gives 54.4, so the picture ends with column 53 and the black begins at
        // 54. With no previous picture there is no black either, and both parts stay white.
        const QRect beyond(QPoint(54, 57), QPoint(74, H - 54));
        mismatch = Mismatch(shot, picturePart, previous < 0 ? kWhite : kPictureColours[previous]);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        mismatch = Mismatch(shot, beyond, previous < 0 ? kWhite : kBlack);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void previousStripFollowsTheClipWidth()
    {
        // Width 75 or less: the strip starts at the picture's left edge, so the
        // whole picture fills it.
        const auto pDoc = MakeDoc(2, 1);
        ClipParameters parameters = pDoc->GetParameters();
        // With a width of 60 the usual start, width - 75, would fall at -15, left of the picture.
        // The other parameters keep the values just read.
        parameters.width = 60;
        pDoc->SetParameters(parameters);
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        const QString mismatch = Mismatch(Shot(view), kPrevStrip, kPictureColours[0]);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void pictureIsStretchedWithoutKeepingItsProportions()
    {
        // Quarters of a 400 x 100 picture in a 300 x 300 frame meet in its middle.
        QImage picture(400, 100, QImage::Format_RGB888);
        // The row picks the upper or lower half, the column the left or right. Source pixel (250,
        // 60) is quarters[1][1], yellow; stretched it lands near (288, 237), where (237 - 57) /
        // 150 and (288 - 101) / 150 again give 1 and 1. Kept in proportion the picture would be
        // only 75 high and miss most of the frame.
        const QRgb quarters[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 0)}};
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, quarters[y / 50][x / 200]);
        }
        CTamselDoc doc(&m_clipUi);
        doc.AddImage({picture, QStringLiteral("wide.jpg")});
        QVERIFY(doc.SetCurrentImage(0));
        CTamselView view(doc, m_viewUi);
        view.resize(474, 410);  // F = (101, 57, 401, 357)
        const QImage shot = Shot(view);
        const QRect frame(101, 57, 300, 300);
        const QString mismatch =
            Mismatch(shot, frame, [&](int x, int y) { return quarters[(y - 57) / 150][(x - 101) / 150]; });
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // Nothing of it outside F.
        QCOMPARE(shot.pixel(100, 200), kWhite);
        // Column 401 is the first right of the frame and row 56 the last above it. Both points are
        // clear of bands, separators and bars, so a picture drawn one pixel too wide or too high
        // would show.
        QCOMPARE(shot.pixel(401, 200), kWhite);
        QCOMPARE(shot.pixel(200, 56), kWhite);
    }

    void pictureWithoutBitmapIsAnEmptyFrame()
    {
        // Three pictures as FillClip names them, none with a bitmap.
        const auto pDoc = MakeDoc(0, -1);
        for (int i = 0; i < 3; ++i)
            pDoc->AddImage(ClipImage{QImage(), QStringLiteral("p%1.jpg").arg(i)});
        // The middle picture is made current so that both side strips are tested too: a neighbour
        // without a bitmap has to leave its strip white.
        QVERIFY(pDoc->SetCurrentImage(1));
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        const QString mismatch = BlackFilmMismatch(Shot(view));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void largeNumbersFitTheBadge()
    {
        const auto pDoc = MakeDoc(1, 0);
        const ClipImage first{pDoc->GetImageBitmap(0), pDoc->GetImageFileName(0)};
        // Eleven more entries of the same picture make the last index 11, and so the badge a
        // two-digit 12.
        for (int i = 1; i < 12; ++i)
            pDoc->AddImage(first);
        QVERIFY(pDoc->SetCurrentImage(11));
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        const QString mismatch = BadgeMismatch(Shot(view), 12);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void tinyClientAreaDrawsWithoutTurningRectanglesInsideOut()
    {
        const auto pDoc = MakeDoc(3, 1);
        CTamselView view(*pDoc, m_viewUi);
        // The frame's edges pass each other at this size: its right edge, 120 - 73 = 47, lies left
        // of 101, and its bottom, 90 - 53 = 37, above 57, so width and height come out negative.
        view.resize(120, 90);
        const QImage shot = Shot(view);
        // No frame fits: no mirrored picture may appear anywhere.
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                QVERIFY(shot.pixel(x, y) != kPictureColours[1]);
        }
    }

    // Commands

    void everyCommandOfTheViewIsTakenByIt()
    {
        // The clip is empty, so several of these commands are greyed, yet the view still has to
        // claim every one of them.
        const auto pDoc = MakeDoc(0, -1);
        CTamselView view(*pDoc, m_viewUi);
        for (const int nID : kViewCommands)
            QVERIFY2(view.HasHandler(nID), qPrintable(QString::number(nID)));
        // Clip settings and the HTML code belong to the document.
        QVERIFY(!view.HasHandler(ID_CLIP_SETTINGS));
        QVERIFY(!view.HasHandler(ID_SHOW_HTML_CODE));
    }

    void updateRulesFollowTheCurrentPicture_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<QList<int>>("enabled");
        // These hold for an empty clip too. Of the rest, playing and removing need a picture, next
        // and last need one after the current picture, and first, prev and insert need one before
        // it.
        const QList<int> always{ID_ADD_IMAGE, ID_FILE_SAVE, ID_FILE_PRINT, ID_PREV_PANE};
        QTest::newRow("empty clip") << 0 << -1 << always;
        QTest::newRow("one picture") << 1 << 0 << (QList<int>{ID_PLAY_CLIP, ID_REMOVE_IMAGE} + always);
        QTest::newRow("first of three") << 3 << 0
                                        << (QList<int>{ID_PLAY_CLIP, ID_NEXT_IMAGE, ID_LAST_IMAGE, ID_REMOVE_IMAGE}
                                            + always);
        QTest::newRow("middle of three") << 3 << 1
                                         << (QList<int>{ID_PLAY_CLIP, ID_NEXT_IMAGE, ID_FIRST_IMAGE, ID_PREV_IMAGE,
                                                        ID_LAST_IMAGE, ID_REMOVE_IMAGE, ID_INSERT_IMAGE}
                                             + always);
        QTest::newRow("last of three")
            << 3 << 2
            << (QList<int>{ID_PLAY_CLIP, ID_FIRST_IMAGE, ID_PREV_IMAGE, ID_REMOVE_IMAGE, ID_INSERT_IMAGE} + always);
    }
    void updateRulesFollowTheCurrentPicture()
    {
        QFETCH(int, n);
        QFETCH(int, c);
        QFETCH(QList<int>, enabled);
        const auto pDoc = MakeDoc(n, c);
        CTamselView view(*pDoc, m_viewUi);
        QList<int> actual = EnabledCommands(view);
        // The rows list their commands in another order than kViewCommands, so both sides are
        // sorted before they are compared.
        std::sort(actual.begin(), actual.end());
        std::sort(enabled.begin(), enabled.end());
        QCOMPARE(actual, enabled);
        // On the route the view comes first, so a greyed command stays greyed.
        const std::array<CCmdTarget*, 1> route{&view};
        for (const int nID : kViewCommands)
            QCOMPARE(QueryCommandState(route, nID).IsEnabled(), enabled.contains(nID));
    }

    void steppingCommandsMoveAndRepaint_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("after");
        QTest::newRow("next") << ID_NEXT_IMAGE << 3 << 1 << 2;
        QTest::newRow("next at the end") << ID_NEXT_IMAGE << 3 << 2 << 2;
        QTest::newRow("prev") << ID_PREV_IMAGE << 3 << 1 << 0;
        QTest::newRow("prev at the start") << ID_PREV_IMAGE << 3 << 0 << 0;
        QTest::newRow("first") << ID_FIRST_IMAGE << 4 << 3 << 0;
        QTest::newRow("last") << ID_LAST_IMAGE << 4 << 1 << 3;
        QTest::newRow("first on an empty clip") << ID_FIRST_IMAGE << 0 << -1 << -1;
        QTest::newRow("last on an empty clip") << ID_LAST_IMAGE << 0 << -1 << -1;
    }
    void steppingCommandsMoveAndRepaint()
    {
        QFETCH(int, command);
        QFETCH(int, n);
        QFETCH(int, c);
        QFETCH(int, after);
        const auto pDoc = MakeDoc(n, c);
        CountingView view(*pDoc, m_viewUi);
        view.resize(kClient);
        view.show();
        // A hidden window gets no paint events. Waiting for the exposure before the count is read
        // keeps the opening paint from passing for the one the command causes.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int nPaints = view.nPaints;
        view.Execute(command);
        QCOMPARE(pDoc->GetCurrentImage(), after);
        // Also a step that goes nowhere repaints.
        QTRY_VERIFY(view.nPaints > nPaints);
        QVERIFY(!pDoc->IsModified());
        // The middle of the frame, (333, 241), has the plain colour of the current picture, or
        // black when the clip is empty.
        QCOMPARE(Shot(view).pixel(kFrame.center()), after < 0 ? kBlack : kPictureColours[after]);
    }

    void removeAtTheLastIndexShowsTheNewLastPicture()
    {
        const auto pDoc = MakeDoc(3, 2);
        CountingView view(*pDoc, m_viewUi);
        view.resize(kClient);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int nPaints = view.nPaints;
        // Index 2 is gone after the removal, so the current index has to fall back to 1. That is
        // picture 2 of 2, on the badge as in the status text.
        view.Execute(ID_REMOVE_IMAGE);
        QCOMPARE(pDoc->GetImageCount(), 2);
        QCOMPARE(pDoc->GetImageFileName(pDoc->GetImageCount() - 1), QStringLiteral("p1.jpg"));
        QCOMPARE(pDoc->GetCurrentImage(), 1);
        QVERIFY(pDoc->IsModified());
        QTRY_VERIFY(view.nPaints > nPaints);
        const QImage shot = Shot(view);
        QCOMPARE(shot.pixel(kFrame.center()), kPictureColours[1]);
        const QString mismatch = BadgeMismatch(shot, 2);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(m_clipUi.statusTexts.last(), QStringLiteral("Current image in clip - 2 from 2."));
    }

    void removingTheLastPictureLeavesAnEmptyClip()
    {
        const auto pDoc = MakeDoc(1, 0);
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        // With nothing left the current index is -1 rather than 0, and the view looks and greys
        // its commands like one made on an empty clip.
        view.Execute(ID_REMOVE_IMAGE);
        QCOMPARE(pDoc->GetImageCount(), 0);
        QCOMPARE(pDoc->GetCurrentImage(), -1);
        QCOMPARE(Shot(view).pixel(kFrame.center()), kBlack);
        QCOMPARE(EnabledCommands(view), (QList<int>{ID_ADD_IMAGE, ID_FILE_SAVE, ID_FILE_PRINT, ID_PREV_PANE}));
    }

    void playClipOpensAPreviewWithoutSaving()
    {
        QTemporaryDir dir;
        const auto pDoc = MakeDoc(2, 0);
        pDoc->SetPathName(dir.filePath(QStringLiteral("show.xml")), false);
        // The clip has a path and an unsaved change, so a save would have both a reason and a
        // place to write. The checks at the end show that neither file appeared and that the
        // change is still pending.
        pDoc->SetModifiedFlag();
        CTamselView view(*pDoc, m_viewUi);
        view.Execute(ID_PLAY_CLIP);
        QCOMPARE(m_clipUi.openedWithShell, QStringList{pDoc->GetPreviewPath()});
        QVERIFY(QFile::exists(pDoc->GetPreviewPath()));
        QVERIFY(pDoc->IsModified());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("show.xml"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("show.xml.html"))));
    }

    void previousPaneDoesNothing()
    {
        const auto pDoc = MakeDoc(3, 1);
        CTamselView view(*pDoc, m_viewUi);
        // The command is enabled and taken by the view, yet index, count, modified flag and status
        // text all stay as they were.
        view.Execute(ID_PREV_PANE);
        QCOMPARE(pDoc->GetCurrentImage(), 1);
        QCOMPARE(pDoc->GetImageCount(), 3);
        QVERIFY(!pDoc->IsModified());
        QVERIFY(m_clipUi.statusTexts.isEmpty());
    }

    // Save

    void saveOfAnUnchangedClipAsksNothing()
    {
        QTemporaryDir dir;
        const auto pDoc = MakeDoc(1, 0);
        pDoc->SetPathName(dir.filePath(QStringLiteral("clip.xml")), false);
        CTamselView view(*pDoc, m_viewUi);
        // The clip has a path but no change, so the command neither asks nor writes: the folder
        // stays empty.
        view.Execute(ID_FILE_SAVE);
        QVERIFY(m_clipUi.askedToSave.isEmpty());
        QVERIFY(m_clipUi.errors.empty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void saveOfAChangedClipAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        // The answer travels through the data table as an int, which needs no registered type, and
        // is cast back to the enum before use.
        QTest::newRow("yes") << int(IDocumentUi::SaveAnswer::Yes) << true;
        QTest::newRow("no") << int(IDocumentUi::SaveAnswer::No) << false;
        QTest::newRow("cancel") << int(IDocumentUi::SaveAnswer::Cancel) << false;
    }
    void saveOfAChangedClipAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const auto pDoc = MakeDoc(0, -1);
        // The work folder is passed with its closing slash, here and in the import tests. It is
        // set apart from the clip's own path, though both lead to the same folder in this test.
        pDoc->SetWorkDir(dir.path() + u'/');
        pDoc->SetPathName(dir.filePath(QStringLiteral("clip.xml")), false);
        pDoc->SetModifiedFlag();
        m_clipUi.saveAnswer = IDocumentUi::SaveAnswer(answer);
        CTamselView view(*pDoc, m_viewUi);
        view.Execute(ID_FILE_SAVE);
        QCOMPARE(m_clipUi.askedToSave, QStringList{QStringLiteral("clip.xml")});
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("clip.xml"))), saved);
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("clip.xml.html"))), saved);
        // Yes brings all three files and clears the modified flag; after No or Cancel none of them
        // exists and the clip still counts as changed.
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("xml.swf"))), saved);
        QCOMPARE(pDoc->IsModified(), !saved);
    }

    // Import

    void addAndInsertImportTheChosenFiles_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        QTest::newRow("add appends and steps on")
            << ID_ADD_IMAGE << QStringList{"p0.jpg", "p1.jpg", "A.jpg", "B.jpg"} << 3;
        // The outcome is that of files going in one by one at index 1, each becoming current:
        // A.jpg gives p0, A, p1, then B.jpg gives p0, B, A, p1, with B.jpg current at 1. Inserted
        // files thus stand in reverse order, appended ones in the order chosen.
        QTest::newRow("insert goes before the current picture")
            << ID_INSERT_IMAGE << QStringList{"p0.jpg", "B.jpg", "A.jpg", "p1.jpg"} << 1;
    }
    void addAndInsertImportTheChosenFiles()
    {
        QFETCH(int, command);
        QFETCH(QStringList, names);
        QFETCH(int, current);
        QTemporaryDir sources;
        QTemporaryDir work;
        // What the scripted file dialog returns. The sources have a folder of their own, so an
        // A.jpg in the work folder can come from the import alone.
        m_viewUi.filesToOpen = {sources.filePath(QStringLiteral("A.png")), sources.filePath(QStringLiteral("B.png"))};
        for (const QString& path : m_viewUi.filesToOpen)
            QVERIFY(WriteJpeg(path, 8, 6, Qt::cyan));
        const auto pDoc = MakeDoc(2, 1);
        pDoc->SetWorkDir(work.path() + u'/');
        CountingView view(*pDoc, m_viewUi);
        view.resize(kClient);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int nPaints = view.nPaints;
        view.Execute(command);
        QCOMPARE(m_viewUi.nFileDialogs, 1);
        QCOMPARE(pDoc->GetImageFileNames(), names);
        QCOMPARE(pDoc->GetCurrentImage(), current);
        QVERIFY(QFile::exists(work.filePath(QStringLiteral("A.jpg"))));
        QTRY_VERIFY(view.nPaints > nPaints);
        // The import works under a wait cursor, and none may be left once the command has
        // returned.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void cancelledImportChangesNothing()
    {
        const auto pDoc = MakeDoc(2, 1);
        CountingView view(*pDoc, m_viewUi);
        view.resize(kClient);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Paints still pending are worked off before the count is read, and again after the
        // command. The test is for no paint at all, so it cannot poll for a change as the others
        // do.
        QCoreApplication::processEvents();
        const int nPaints = view.nPaints;
        // filesToOpen is empty after init(), so the dialog is shown and gives back no file, as
        // when it is cancelled.
        view.Execute(ID_ADD_IMAGE);
        QCOMPARE(m_viewUi.nFileDialogs, 1);
        QCOMPARE(pDoc->GetImageCount(), 2);
        QVERIFY(!pDoc->IsModified());
        QCoreApplication::processEvents();
        QCOMPARE(view.nPaints, nPaints);
        QVERIFY(m_viewUi.errors.empty());
    }

    // Several refused files of one selection: one message lists each with
    // its reason, in the form an open uses, after the others were added.
    void refusedFilesOfASelectionComeInOneMessage()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.png"));
        const QString notes = dir.filePath(QStringLiteral("notes.png"));
        const QString gone = dir.filePath(QStringLiteral("gone.jpg"));
        QVERIFY(WriteJpeg(good, 4, 4, Qt::red));
        QVERIFY(WriteBytes(notes, "this is no picture"));
        // gone.jpg is not written anywhere. The message keeps the order of the selection and
        // leaves out the good file, so notes.png comes first and gone.jpg second.
        m_viewUi.filesToOpen = {notes, good, gone};
        const auto pDoc = MakeDoc(0, -1);
        pDoc->SetWorkDir(dir.path() + u'/');
        CTamselView view(*pDoc, m_viewUi);
        view.Execute(ID_ADD_IMAGE);
        QCOMPARE(pDoc->GetImageFileNames(), QStringList{"good.jpg"});
        QCOMPARE(m_viewUi.errors.size(), size_t(1));
        QCOMPARE(m_viewUi.errors.front().strCaption, QStringLiteral("Adding image"));
        const QStringList lines = m_viewUi.errors.front().strText.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("2 of the 3 selected files could not be added:"));
        // Only the start of the reason is fixed here; on a failure the whole line is printed.
        QVERIFY2(lines[1].startsWith(notes + QStringLiteral(": not a picture")), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith(gone + QStringLiteral(": missing")), qPrintable(lines[2]));
    }

    void fileThatIsNoPictureIsReportedAndSkipped()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.png"));
        const QString bad = dir.filePath(QStringLiteral("notes.png"));
        QVERIFY(WriteJpeg(good, 4, 4, Qt::red));
        QVERIFY(WriteBytes(bad, "this is no picture"));
        // The bad file comes first, so good.jpg can only arrive if the import goes on after a
        // refusal.
        m_viewUi.filesToOpen = {bad, good};
        const auto pDoc = MakeDoc(0, -1);
        pDoc->SetWorkDir(dir.path() + u'/');
        CTamselView view(*pDoc, m_viewUi);
        view.Execute(ID_ADD_IMAGE);
        QCOMPARE(pDoc->GetImageCount(), 1);
        QCOMPARE(pDoc->GetImageFileName(0), QStringLiteral("good.jpg"));
        QCOMPARE(m_viewUi.errors.size(), size_t(1));
        QCOMPARE(m_viewUi.errors.front().strCaption, QStringLiteral("Adding image"));
        // A single refused file gets this wording, with its path on the second line and the reason
        // on the third, instead of the list used for several.
        QCOMPARE(m_viewUi.errors.front().strText,
                 QStringLiteral("Incorrect or unknown file format of file: \n") + bad
                     + QStringLiteral("\nThe file is not a picture of a known format."));
        // The message comes once the import is over and its wait cursor gone.
        QVERIFY(!m_viewUi.errors.front().bWaitCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Wheel

    void wheelStepsOncePerMessage_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("after");
        // The sign of the delta decides, not its size: a positive value steps on once, a negative
        // one back once. A delta of 0 is accepted as well, but without a step or a status text.
        QTest::newRow("+120 next") << 120 << 2;
        QTest::newRow("+240 next, once") << 240 << 2;
        QTest::newRow("+1 next") << 1 << 2;
        QTest::newRow("-120 prev") << -120 << 0;
        QTest::newRow("-480 prev, once") << -480 << 0;
        QTest::newRow("0 nothing") << 0 << 1;
    }
    void wheelStepsOncePerMessage()
    {
        QFETCH(int, delta);
        QFETCH(int, after);
        const auto pDoc = MakeDoc(4, 1);
        CTamselView view(*pDoc, m_viewUi);
        bool bAccepted = false;
        SendWheel(view, delta, &bAccepted);
        QCOMPARE(pDoc->GetCurrentImage(), after);
        QVERIFY(bAccepted);
        QCOMPARE(m_clipUi.statusTexts.size(), delta == 0 ? 0 : 1);
    }

    void wheelAtTheEndsStaysPut()
    {
        const auto pDoc = MakeDoc(2, 1);
        CTamselView view(*pDoc, m_viewUi);
        bool bAccepted = false;
        SendWheel(view, 120, &bAccepted);
        QCOMPARE(pDoc->GetCurrentImage(), 1);
        // After the try to go past the last picture comes the one before the first. The index is
        // held at 1 and at 0 and does not wrap round.
        QVERIFY(pDoc->SetCurrentImage(0));
        SendWheel(view, -120, &bAccepted);
        QCOMPARE(pDoc->GetCurrentImage(), 0);
    }

    // Context menu

    void contextMenuGreysWhatCannotBeDone_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<QList<int>>("enabled");
        // Besides the rules for next, prev, insert and remove, Move Left needs a picture before
        // the current one, Move Right one after it, and Properties a current picture. Adding is
        // possible even in an empty clip.
        QTest::newRow("empty clip") << 0 << -1 << QList<int>{ID_ADD_IMAGE};
        QTest::newRow("one picture") << 1 << 0 << QList<int>{ID_ADD_IMAGE, ID_REMOVE_IMAGE, ID_PICTURE_PROPERTIES};
        QTest::newRow("first of three") << 3 << 0
                                        << QList<int>{ID_NEXT_IMAGE, ID_ADD_IMAGE, ID_REMOVE_IMAGE, ID_MOVE_IMAGE_RIGHT,
                                                      ID_PICTURE_PROPERTIES};
        QTest::newRow("middle of three") << 3 << 1
                                         << QList<int>{ID_NEXT_IMAGE,   ID_ADD_IMAGE,         ID_INSERT_IMAGE,
                                                       ID_REMOVE_IMAGE, ID_MOVE_IMAGE_LEFT,   ID_MOVE_IMAGE_RIGHT,
                                                       ID_PREV_IMAGE,   ID_PICTURE_PROPERTIES};
        QTest::newRow("last of three") << 3 << 2
                                       << QList<int>{ID_ADD_IMAGE,       ID_INSERT_IMAGE, ID_REMOVE_IMAGE,
                                                     ID_MOVE_IMAGE_LEFT, ID_PREV_IMAGE,   ID_PICTURE_PROPERTIES};
    }
    void contextMenuGreysWhatCannotBeDone()
    {
        QFETCH(int, n);
        QFETCH(int, c);
        QFETCH(QList<int>, enabled);
        const auto pDoc = MakeDoc(n, c);
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        const QPoint click(300, 200);
        // The press alone brings up the menu, no release is needed. The click is in the view's
        // coordinates, while the menu's point has to be the same spot on the screen.
        SendMouse(view, QEvent::MouseButtonPress, click, Qt::RightButton, Qt::RightButton);

        QCOMPARE(m_viewUi.menuTitle, QStringLiteral("_pop_menu"));
        QCOMPARE(m_viewUi.menuPoint, view.mapToGlobal(click));
        // An id of 0 marks a separator line; its place in the menu is checked, but not its text or
        // state.
        const std::vector<std::pair<int, QString>> items = {{ID_NEXT_IMAGE, QStringLiteral("Next image")},
                                                            {0, QString()},
                                                            {ID_ADD_IMAGE, QStringLiteral("Add image")},
                                                            {ID_INSERT_IMAGE, QStringLiteral("Insert image")},
                                                            {ID_REMOVE_IMAGE, QStringLiteral("Remove image")},
                                                            {ID_MOVE_IMAGE_LEFT, QStringLiteral("Move Left")},
                                                            {ID_MOVE_IMAGE_RIGHT, QStringLiteral("Move Right")},
                                                            {0, QString()},
                                                            {ID_PREV_IMAGE, QStringLiteral("Prev image")},
                                                            {0, QString()},
                                                            {ID_PICTURE_PROPERTIES, QStringLiteral("Properties...")}};
        QCOMPARE(m_viewUi.menuItems.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const ScriptedViewUi::MenuItem& item = m_viewUi.menuItems[i];
            QCOMPARE(item.nID, items[i].first);
            if (item.nID == 0)
                continue;
            QCOMPARE(item.strText, items[i].second);
            QCOMPARE(item.bEnabled, enabled.contains(item.nID));
        }
    }

    void chosenMenuItemRunsInTheView_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::newRow("next image") << ID_NEXT_IMAGE << 3 << 2;
        QTest::newRow("prev image") << ID_PREV_IMAGE << 3 << 0;
        // Removing index 1 of three leaves the index at 1, where the former last picture now
        // stands.
        QTest::newRow("remove image") << ID_REMOVE_IMAGE << 2 << 1;
        QTest::newRow("nothing chosen") << 0 << 3 << 1;
    }
    void chosenMenuItemRunsInTheView()
    {
        QFETCH(int, choice);
        QFETCH(int, count);
        QFETCH(int, current);
        const auto pDoc = MakeDoc(3, 1);
        CTamselView view(*pDoc, m_viewUi);
        // The scripted menu answers with this id, 0 for nothing chosen, and the view then has to
        // carry out the command itself.
        m_viewUi.nChooseFromMenu = choice;
        SendMouse(view, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
        QCOMPARE(pDoc->GetImageCount(), count);
        QCOMPARE(pDoc->GetCurrentImage(), current);
    }

    void greyedMenuItemDoesNotRun()
    {
        const auto pDoc = MakeDoc(3, 2);
        CTamselView view(*pDoc, m_viewUi);
        // The script picks the item although it is greyed at the last picture. The index would
        // stay at 2 even if the command ran, so the empty list of status texts is looked at as
        // well.
        m_viewUi.nChooseFromMenu = ID_NEXT_IMAGE;
        SendMouse(view, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
        QCOMPARE(pDoc->GetCurrentImage(), 2);
        QVERIFY(m_clipUi.statusTexts.isEmpty());
    }

    // Activation

    void activationAndDeactivationRefreshTheStatusText()
    {
        const auto pDoc = MakeDoc(3, 1);
        CTamselView view(*pDoc, m_viewUi);
        // Losing the activation reports just as gaining it does, so the same text is recorded
        // twice.
        view.OnActivateView(true, &view, nullptr);
        view.OnActivateView(false, nullptr, &view);
        const QString text = QStringLiteral("Current image in clip - 2 from 3.");
        QCOMPARE(m_clipUi.statusTexts, (QStringList{text, text}));
    }

    // Printing

    void printDrawsTheFilmOnThePrintersPage()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        // Plays the print dialog: it sets the printer up to write a PDF and returns true, as if
        // accepted. The path is captured by reference and so has to live until the command has
        // run.
        m_viewUi.printDialog = [&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        const auto pDoc = MakeDoc(3, 1);
        CTamselView view(*pDoc, m_viewUi);
        view.resize(kClient);
        view.Execute(ID_FILE_PRINT);
        QCOMPARE(m_viewUi.nPrintDialogs, 1);
        QVERIFY(m_viewUi.errors.empty());
        const QByteArray bytes = ReadBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        // One page holding the off-screen picture of the client area in one block.
        QCOMPARE(bytes.count("/Type /Page\n"), 1);
        // The line break after /Page in the count above keeps out /Type /Pages, the page tree.
        // Width and height below are the client's pixels, whatever size the picture takes on the
        // page.
        QCOMPARE(bytes.count("/Subtype /Image"), 1);
        QVERIFY(bytes.contains("/Width 640"));
        QVERIFY(bytes.contains("/Height 480"));
    }

    void cancelledPrintDialogPrintsNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        m_viewUi.printDialog = [&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // The output is set up just as for an accepted dialog, so that the missing file is due
            // to the false returned next.
            printer.setOutputFileName(pdf);
            return false;
        };
        const auto pDoc = MakeDoc(1, 0);
        CTamselView view(*pDoc, m_viewUi);
        view.Execute(ID_FILE_PRINT);
        QCOMPARE(m_viewUi.nPrintDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(m_viewUi.errors.empty());
    }

    void printThatCannotStartIsReported()
    {
        QTemporaryDir dir;
        m_viewUi.printDialog = [&dir](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // The folder does not exist, so the PDF file cannot be opened and QPainter::begin()
            // fails.
            printer.setOutputFileName(dir.filePath(QStringLiteral("no-such-folder/page.pdf")));
            return true;
        };
        const auto pDoc = MakeDoc(1, 0);
        CTamselView view(*pDoc, m_viewUi);
        // QtTest fails a test whose expected message does not come, so this also shows that
        // painting was tried and refused.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        view.Execute(ID_FILE_PRINT);
        QCOMPARE(m_viewUi.errors.size(), size_t(1));
        QCOMPARE(m_viewUi.errors.front().strText, QStringLiteral("Could not start print job."));
    }
};

// Makes the QApplication that widgets need and runs the tests. The .moc file included below holds
// the meta-object code of the class, which is needed here because the class is declared in a
// source file and not in a header.
QTEST_MAIN(TestTamselView)
#include "tst_tamsel_view.moc"
