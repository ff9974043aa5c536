/*
 * Works out where the film strip's pieces go, in client pixels, without painting. The sizes build
 * on each other: bands and separators place the bars, the bars place the frame, and the frame
 * places badge, caption and side strips, so a change early on shifts what follows.
 */
#include "gui/view/film_strip_geometry.h"

#include <algorithm>

namespace {

constexpr int kSideWidth = 75;    // the side strips; the separators stand next to them
constexpr int kFrameMargin = 5;   // between the bars and F
constexpr int kBadgeOffset = 15;  // the badge sticks out this far left of F
constexpr int kBadgeSize = 32;
constexpr int kCaptionGap = 2;  // between F and the caption, and the badge and the caption
constexpr int kCaptionHeight = 18;

// Left, top, right, bottom with right and bottom exclusive.
QRect Ltrb(int left, int top, int right, int bottom)
{
    // QRect takes a width and a height. A left of 30 with a right of 10 gives width 0, not -20.
    return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

std::vector<QPoint> BandRow(int width, int bandWidth, int y)
{
    std::vector<QPoint> row;
    // A width of 0 would leave x where it is and the loop below would not end.
    if (bandWidth <= 0)
        return row;
    // The last band may run over the edge: a width of 250 with bands of 100 gives x = 0, 100 and
    // 200.
    for (int x = 0; x < width; x += bandWidth)
        row.emplace_back(x, y);
    return row;
}

}  // namespace

FilmStripLayout LayoutFilmStrip(QSize client, const FilmMetrics& metrics)
{
    const int w = client.width();
    const int h = client.height();
    const int bandHeight = metrics.sizeBand.height();
    const int sepWidth = metrics.sizeSep.width();
    const int sepHeight = metrics.sizeSep.height();
    // A separator 20 wide with a bar of 8 gives an inset of 6.
    const int barInset = (sepWidth - metrics.nBarWidth) / 2;  // the bar stands in the middle of the ends

    FilmStripLayout layout;
    layout.topBands = BandRow(w, metrics.sizeBand.width(), 0);
    layout.bottomBands = BandRow(w, metrics.sizeBand.width(), h - bandHeight);

    const int leftSep = kSideWidth;
    const int rightSep = w - kSideWidth;
    const int sepTop = bandHeight;
    const int sepBottom = h - bandHeight - sepHeight;
    layout.leftSepTop = {leftSep, sepTop};
    layout.leftSepBottom = {leftSep, sepBottom};
    layout.rightSepTop = {rightSep, sepTop};
    layout.rightSepBottom = {rightSep, sepBottom};

    // The bar starts on the last pixel row of the upper end, so no gap shows between them.
    const int barTop = bandHeight + sepHeight - 1;
    const int barBottom = h - bandHeight - 1;
    layout.leftBar = Ltrb(leftSep + barInset, barTop, leftSep + barInset + metrics.nBarWidth, barBottom);
    layout.rightBar = Ltrb(rightSep + barInset, barTop, rightSep + barInset + metrics.nBarWidth, barBottom);

    // With the same sizes: 75 + 6 + 8 + 5 = 94.
    const int frameLeft = leftSep + barInset + metrics.nBarWidth + kFrameMargin;
    const int frameTop = barTop - kFrameMargin;
    const int frameRight = rightSep + barInset - kFrameMargin;
    const int frameBottom = barBottom - kFrameMargin;
    layout.frame = Ltrb(frameLeft, frameTop, frameRight, frameBottom);
    layout.badge = QRect(frameLeft - kBadgeOffset, frameBottom, kBadgeSize, kBadgeSize);
    const int captionLeft = layout.badge.left() + kBadgeSize + kCaptionGap;
    const int captionTop = frameBottom + kCaptionGap;
    // Cut off at the bottom of the client area; it is empty if it would start below that.
    layout.caption = Ltrb(captionLeft, captionTop, frameRight, std::min(captionTop + kCaptionHeight, h));
    layout.prevStrip = Ltrb(0, frameTop, kSideWidth, frameBottom);
    layout.nextStrip = Ltrb(frameRight + sepWidth, frameTop, frameRight + sepWidth + kSideWidth, frameBottom);
    return layout;
}

QRect PrevStripSource(QSize picture, int nImageWidth)
{
    // A clip width of 220 starts the strip at 145.
    const int left = nImageWidth > kSideWidth ? nImageWidth - kSideWidth : 0;
    return QRect(QPoint(left, 0), picture);
}
