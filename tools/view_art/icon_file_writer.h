#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

// Icon and cursor files with 32-bit images (alpha kept) and the mask that
// older readers use: a pixel less than half opaque is transparent there.
QByteArray WriteIconFile(const QList<QImage>& images);
QByteArray WriteCursorFile(const QImage& image, QPoint hotSpot);
