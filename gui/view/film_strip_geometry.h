#pragma once

#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>

// The sizes the film strip takes from the view's bitmaps.
struct FilmMetrics {
    QSize sizeBand;     // IDB_FILM_TOP: the bands along the top and bottom edges
    QSize sizeSep;      // IDB_SEPARATOR_BOTTOM: the ends of a frame separator
    int nBarWidth = 0;  // IDB_SEPARATOR_BAR: the separator bar
};

// Where every piece of the film strip goes in a client area of the given size.
// A rectangle that the area is too small for is empty, never turned inside out.
struct FilmStripLayout {
    std::vector<QPoint> topBands;  // copies of IDB_FILM_TOP, each of the band's size
    std::vector<QPoint> bottomBands;
    QPoint leftSepTop;     // IDB_SEPARATOR_TOP
    QPoint leftSepBottom;  // IDB_SEPARATOR_BOTTOM
    QPoint rightSepTop;
    QPoint rightSepBottom;
    QRect leftBar;
    QRect rightBar;
    QRect frame;      // F: the current picture
    QRect badge;      // the 32 x 32 square of the number badge
    QRect caption;    // the current picture's caption, under F right of the badge
    QRect prevStrip;  // the previous picture's strip at the left edge
    QRect nextStrip;  // the next picture's strip; it runs past the right edge
};

FilmStripLayout LayoutFilmStrip(QSize client, const FilmMetrics& metrics);

// The part of the previous picture that its strip shows: from nImageWidth - 75
// pixels in (0 when the clip width is at most 75), as wide and as high as the
// picture, so it may run past the picture's right edge.
QRect PrevStripSource(QSize picture, int nImageWidth);
