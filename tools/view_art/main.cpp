// Draws the clip view's pictures into the resource folder given on the
// command line: bitmaps/134.bmp to 138.bmp (film bands, separator ends and
// bar, 24-bit), icons/154.ico (the number badge at 32, 24 and 16 pixels, and
// at 64 and 48 for screens of twice the pixel ratio) and cursors/151.cur (the
// drag hand, hot spot (8, 8)). The bitmaps and the cursor are drawn at twice
// the size too, as 134@2x.bmp and so on and 151@2x.cur.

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
    bool bWritten = true;
    for (int nScale : {1, 2}) {
        const QString suffix = nScale == 1 ? QString() : QStringLiteral("@%1x").arg(nScale);
        const auto path = [&res, &suffix](const char* folder, int id, const char* extension) {
            return res.filePath(QStringLiteral("%1/%2%3.%4").arg(QLatin1String(folder)).arg(id).arg(suffix, QLatin1String(extension)));
        };
        const QImage band = DrawFilmBand(nScale);
        const QImage separatorEnd = DrawSeparatorEnd(nScale);
        bWritten = bWritten && SaveBitmap(path("bitmaps", 134, "bmp"), band)
                   && SaveBitmap(path("bitmaps", 135, "bmp"), band.mirrored(false, true))
                   && SaveBitmap(path("bitmaps", 136, "bmp"), separatorEnd)
                   && SaveBitmap(path("bitmaps", 137, "bmp"), separatorEnd.mirrored(false, true))
                   && SaveBitmap(path("bitmaps", 138, "bmp"), DrawSeparatorBar(nScale))
                   && SaveBytes(path("cursors", 151, "cur"), WriteCursorFile(DrawOpenHand(nScale), QPoint(8, 8) * nScale));
    }
    bWritten = bWritten
               && SaveBytes(res.filePath(QStringLiteral("icons/154.ico")),
                            WriteIconFile({DrawBadgeBall(32), DrawBadgeBall(24), DrawBadgeBall(16), DrawBadgeBall(64),
                                           DrawBadgeBall(48)}));
    return bWritten ? 0 : 1;
}
