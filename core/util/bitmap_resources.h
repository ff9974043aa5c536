#pragma once

#include <QCursor>
#include <QImage>
#include <QSize>

// The program's art, compiled in under ":/BITMAP/<id>", ":/ICON/<id>" and
// ":/CURSOR/<id>". Null images when the resource is missing.
//
// A screen of a device pixel ratio of 1.5 or more gets the art drawn at twice
// the size, by Qt's "@2x" convention: a bitmap or cursor compiled in under the
// same path followed by "@2x", an icon's image of twice the size. Such art
// carries a device pixel ratio of 2, so it covers the same area as the plain
// one; without it the plain art is given.

QImage LoadBitmapResource(int id, qreal devicePixelRatio = 1);
// The icon's image of exactly that size (in device-independent pixels).
QImage LoadIconResource(int id, QSize size, qreal devicePixelRatio = 1);
// The cursor with the hot spot its file gives; the arrow when the file is
// missing or damaged.
QCursor LoadCursorResource(int id, qreal devicePixelRatio = 1);
