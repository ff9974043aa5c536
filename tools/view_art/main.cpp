// Draws the clip view's pictures into the resource folder given on the
// command line: bitmaps/134.bmp to 138.bmp (film bands, separator ends and
// bar, 24-bit), icons/154.ico (the number badge at 32, 24 and 16 pixels) and
// cursors/151.cur (the drag hand, hot spot (8, 8)).

#include <QDir>
#include <QGuiApplication>

#include "film_art_painter.h"
#include "tools/art_files/art_files.h"
#include "tools/art_files/icon_files.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QDir res;
    if (const int status = PrepareResourceFolder(argc, argv, {"bitmaps", "icons", "cursors"}, res); status != 0)
        return status;
    const QImage band = DrawFilmBand();
    const QImage separatorEnd = DrawSeparatorEnd();
    const bool bWritten =
        SaveBitmap(res.filePath(QStringLiteral("bitmaps/134.bmp")), band)
        && SaveBitmap(res.filePath(QStringLiteral("bitmaps/135.bmp")), band.mirrored(false, true))
        && SaveBitmap(res.filePath(QStringLiteral("bitmaps/136.bmp")), separatorEnd)
        && SaveBitmap(res.filePath(QStringLiteral("bitmaps/137.bmp")), separatorEnd.mirrored(false, true))
        && SaveBitmap(res.filePath(QStringLiteral("bitmaps/138.bmp")), DrawSeparatorBar())
        && SaveBytes(res.filePath(QStringLiteral("icons/154.ico")),
                     WriteIconFile({DrawBadgeBall(32), DrawBadgeBall(24), DrawBadgeBall(16)}))
        && SaveBytes(res.filePath(QStringLiteral("cursors/151.cur")), WriteCursorFile(DrawOpenHand(), QPoint(8, 8)));
    return bWritten ? 0 : 1;
}
