#include "util/bitmap_resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include "util/resource_loader.h"

namespace {

// In a cursor file the first directory entry holds the hot spot where an
// icon file holds planes and bit count.
constexpr int kHotSpotOffset = 6 + 4;
constexpr quint16 kCursorType = 2;

}  // namespace

QImage LoadBitmapResource(int id)
{
    return QImage(ResourcePath(QStringLiteral("BITMAP"), id), "BMP");
}

QImage LoadIconResource(int id, QSize size)
{
    QImageReader reader(ResourcePath(QStringLiteral("ICON"), id), "ICO");
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.size() == size)
            return image;
    }
    return {};
}

QCursor LoadCursorResource(int id)
{
    QByteArray bytes = LoadResourceBytes(QStringLiteral("CURSOR"), id);
    if (bytes.size() < kHotSpotOffset + 4 || qFromLittleEndian<quint16>(bytes.constData() + 2) != kCursorType)
        return QCursor(Qt::ArrowCursor);
    const int x = qFromLittleEndian<quint16>(bytes.constData() + kHotSpotOffset);
    const int y = qFromLittleEndian<quint16>(bytes.constData() + kHotSpotOffset + 2);
    QBuffer buffer(&bytes);
    // Qt's icon reader takes cursor files too.
    QImageReader reader(&buffer, "ICO");
    const QImage image = reader.read();
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(image), x, y);
}
