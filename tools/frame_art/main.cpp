// Draws the main frame's pictures into the resource folder given on the
// command line: the toolbar's button strips bitmaps/158.bmp (normal),
// 159.bmp (disabled) and 160.bmp (hot), 24-bit, and the icons icons/128.ico
// (application) and icons/129.ico (clip window), 32 x 32 and 16 x 16 in 16
// colours.

#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include "button_painter.h"
#include "icon_painter.h"
#include "ico_writer.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool WriteBitmap(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    QImageWriter writer(&file, "bmp");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
        std::fprintf(stderr, "Cannot write %s: %s %s\n", qPrintable(path), qPrintable(file.errorString()),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    if (!res.mkpath(QStringLiteral("bitmaps")) || !res.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "Cannot make the folders in %s\n", argv[1]);
        return 1;
    }
    const bool bWritten =
        WriteBitmap(res.filePath(QStringLiteral("bitmaps/158.bmp")), DrawButtonStrip(ButtonLook::Normal))
        && WriteBitmap(res.filePath(QStringLiteral("bitmaps/159.bmp")), DrawButtonStrip(ButtonLook::Disabled))
        && WriteBitmap(res.filePath(QStringLiteral("bitmaps/160.bmp")), DrawButtonStrip(ButtonLook::Hot))
        && WriteFile(res.filePath(QStringLiteral("icons/128.ico")),
                     WriteSixteenColourIcon({DrawApplicationIcon(32), DrawApplicationIcon(16)}))
        && WriteFile(res.filePath(QStringLiteral("icons/129.ico")),
                     WriteSixteenColourIcon({DrawClipIcon(32), DrawClipIcon(16)}));
    return bWritten ? 0 : 1;
}
