// Draws the clip view's pictures into the resource folder given on the
// command line: bitmaps/134.bmp to 138.bmp (film bands, separator ends and
// bar, 24-bit), icons/154.ico (the number badge at 32, 24 and 16 pixels) and
// cursors/151.cur (the drag hand, hot spot (8, 8)).

#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include "film_art_painter.h"
#include "icon_file_writer.h"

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
    for (const char* folder : {"bitmaps", "icons", "cursors"}) {
        if (!res.mkpath(QString::fromLatin1(folder))) {
            std::fprintf(stderr, "Cannot make the folder %s in %s\n", folder, argv[1]);
            return 1;
        }
    }
    const QImage band = DrawFilmBand();
    const QImage separatorEnd = DrawSeparatorEnd();
    const bool bWritten =
        WriteBitmap(res.filePath(QStringLiteral("bitmaps/134.bmp")), band)
        && WriteBitmap(res.filePath(QStringLiteral("bitmaps/135.bmp")), band.mirrored(false, true))
        && WriteBitmap(res.filePath(QStringLiteral("bitmaps/136.bmp")), separatorEnd)
        && WriteBitmap(res.filePath(QStringLiteral("bitmaps/137.bmp")), separatorEnd.mirrored(false, true))
        && WriteBitmap(res.filePath(QStringLiteral("bitmaps/138.bmp")), DrawSeparatorBar())
        && WriteFile(res.filePath(QStringLiteral("icons/154.ico")),
                     WriteIconFile({DrawBadgeBall(32), DrawBadgeBall(24), DrawBadgeBall(16)}))
        && WriteFile(res.filePath(QStringLiteral("cursors/151.cur")), WriteCursorFile(DrawOpenHand(), QPoint(8, 8)));
    return bWritten ? 0 : 1;
}
