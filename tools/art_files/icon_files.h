#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

// Icon and cursor files. Each image carries the mask that older readers use:
// a pixel less than half opaque is transparent there.

// The images in 16 colours: the standard palette, nearest colour.
QByteArray WriteSixteenColourIcon(const QList<QImage>& images);
// The images in 32 bits, alpha kept.
QByteArray WriteIconFile(const QList<QImage>& images);
QByteArray WriteCursorFile(const QImage& image, QPoint hotSpot);
