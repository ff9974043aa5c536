#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>

// The light grey RGB(192, 192, 192) of the button strips stands in for
// transparency: the image lists have no mask.
inline constexpr QRgb kToolbarKeyColour = 0xFFC0C0C0;
inline constexpr int kToolbarImageSize = 24;

// Every pixel of exactly the key colour becomes the button-face colour; the
// image is 24-bit afterwards.
QImage ReplaceToolbarKeyColour(const QImage& image, const QColor& crButtonFace);

// The strip of bitmap resource nBitmapId cut into 24 x 24 images, key colour
// replaced; empty when there is no such bitmap. For a device pixel ratio of
// 1.5 or more, the strip drawn at twice the size where there is one: images
// of 48 x 48 pixels that cover 24 x 24 (their device pixel ratio is 2).
QList<QPixmap> LoadToolbarImageList(int nBitmapId, const QColor& crButtonFace, qreal devicePixelRatio = 1);
