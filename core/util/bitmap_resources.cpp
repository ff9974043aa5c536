#include "core/util/bitmap_resources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include "core/util/resource_loader.h"

namespace {

// In a cursor file the first directory entry holds the hot spot where an
// icon file holds planes and bit count.
constexpr int kHotSpotOffset = 6 + 4;
constexpr quint16 kCursorType = 2;

// The scale of the art that suits the ratio: 2 from 1.5 on, where the plain
// art would be enlarged by half or more.
int ArtScale(qreal devicePixelRatio)
{
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

// The path of the art at that scale when it is compiled in, else the plain one.
QString ScaledResourcePath(const QString& type, int id, int nScale)
{
    const QString path = ResourcePath(type, id);
    const QString scaled = path + QStringLiteral("@%1x").arg(nScale);
    return nScale > 1 && QFile::exists(scaled) ? scaled : path;
}

QImage ReadIconImage(int id, QSize size)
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

}  // namespace

QImage LoadBitmapResource(int id, qreal devicePixelRatio)
{
    const QString path = ScaledResourcePath(QStringLiteral("BITMAP"), id, ArtScale(devicePixelRatio));
    QImage image(path, "BMP");
    if (path.endsWith(QStringLiteral("@2x")))
        image.setDevicePixelRatio(2);
    return image;
}

QImage LoadIconResource(int id, QSize size, qreal devicePixelRatio)
{
    if (ArtScale(devicePixelRatio) == 2) {
        QImage image = ReadIconImage(id, size * 2);
        if (!image.isNull()) {
            image.setDevicePixelRatio(2);
            return image;
        }
    }
    return ReadIconImage(id, size);
}

QCursor LoadCursorResource(int id, qreal devicePixelRatio)
{
    const QString path = ScaledResourcePath(QStringLiteral("CURSOR"), id, ArtScale(devicePixelRatio));
    const int nScale = path.endsWith(QStringLiteral("@2x")) ? 2 : 1;
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.size() < kHotSpotOffset + 4 || qFromLittleEndian<quint16>(bytes.constData() + 2) != kCursorType)
        return QCursor(Qt::ArrowCursor);
    // The hot spot is given in the file's pixels, the cursor takes it in the
    // screen's device-independent ones.
    const int x = qFromLittleEndian<quint16>(bytes.constData() + kHotSpotOffset) / nScale;
    const int y = qFromLittleEndian<quint16>(bytes.constData() + kHotSpotOffset + 2) / nScale;
    QBuffer buffer(&bytes);
    // Qt's icon reader takes cursor files too.
    QImageReader reader(&buffer, "ICO");
    QImage image = reader.read();
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    image.setDevicePixelRatio(nScale);
    return QCursor(QPixmap::fromImage(image), x, y);
}
