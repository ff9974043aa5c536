#pragma once

#include <QCursor>
#include <QImage>
#include <QSize>

// The program's art, compiled in under ":/BITMAP/<id>", ":/ICON/<id>" and
// ":/CURSOR/<id>". Null images when the resource is missing.

QImage LoadBitmapResource(int id);
// The icon's image of exactly that size.
QImage LoadIconResource(int id, QSize size);
// The cursor with the hot spot its file gives; the arrow when the file is
// missing or damaged.
QCursor LoadCursorResource(int id);
