/*
 * Cuts a horizontal strip of button images into square pixmaps, after painting the key colour over
 * with the button face.
 */
#include "gui/app/toolbar_images.h"

#include "core/util/bitmap_resources.h"

QImage ReplaceToolbarKeyColour(const QImage& image, const QColor& crButtonFace)
{
    // This format has no alpha, so pixels read back opaque and can equal the opaque key colour.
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

QList<QPixmap> LoadToolbarImageList(int nBitmapId, const QColor& crButtonFace, qreal devicePixelRatio)
{
    const QImage strip = LoadBitmapResource(nBitmapId, devicePixelRatio);
    const qreal scale = strip.devicePixelRatio();
    const int size = qRound(kToolbarImageSize * scale);
    if (strip.isNull() || strip.height() < size)
        return {};
    const QImage keyed = ReplaceToolbarKeyColour(strip, crButtonFace);
    QList<QPixmap> images;
    // Only whole images are cut: a strip 100 pixels wide at size 24 gives four, and the last 4
    // pixels are left out.
    for (int x = 0; x + size <= keyed.width(); x += size) {
        QPixmap image = QPixmap::fromImage(keyed.copy(x, 0, size, size));
        image.setDevicePixelRatio(scale);
        images << image;
    }
    return images;
}
