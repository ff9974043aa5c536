/*
 * Cuts a toolbar strip into square pixmaps once its key colour has become the button face; a strip
 * that is missing or too low gives an empty list.
 */
#include "app/toolbar_images.h"

#include "util/bitmap_resources.h"

QImage ReplaceToolbarKeyColour(const QImage& image, const QColor& crButtonFace)
{
    // In a palette image setPixel would take an index, not a colour.
    QImage result = image.convertToFormat(QImage::Format_RGB888);
    const QRgb face = crButtonFace.rgb();
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (result.pixel(x, y) == kToolbarKeyColour)
                result.setPixel(x, y, face);
        }
    }
    return result;
}

QList<QPixmap> LoadToolbarImageList(int nBitmapId, const QColor& crButtonFace)
{
    const QImage strip = LoadBitmapResource(nBitmapId);
    if (strip.isNull() || strip.height() < kToolbarImageSize)
        return {};
    const QImage keyed = ReplaceToolbarKeyColour(strip, crButtonFace);
    QList<QPixmap> images;
    // A narrower remainder is dropped: at size 16, width 40 gives two images.
    for (int x = 0; x + kToolbarImageSize <= keyed.width(); x += kToolbarImageSize)
        images << QPixmap::fromImage(keyed.copy(x, 0, kToolbarImageSize, kToolbarImageSize));
    return images;
}
