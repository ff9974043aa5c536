// Draws the clip view's pictures into the resource folder given on the
// command line, 24-bit: bitmaps/film-band-top.bmp and film-band-bottom.bmp
// (bitmaps 134 and 135), separator-end-top.bmp and separator-end-bottom.bmp
// (136 and 137) and separator-bar.bmp (138); icons/number-badge.ico (icon 154:
// the ball behind the picture number at 32, 24 and 16 pixels, and at 64 and
// 48 for screens of twice the pixel ratio); and cursors/open-hand.cur (cursor
// 151, the drag hand, hot spot (8, 8)). The bitmaps and the cursor are drawn
// at twice the size too, as film-band-top@2x.bmp and so on and
// open-hand@2x.cur.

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
        const auto path = [&res, &suffix](const char* name, const char* extension) {
            return res.filePath(QStringLiteral("%1%2.%3").arg(QLatin1String(name), suffix, QLatin1String(extension)));
        };
        const QImage band = DrawFilmBand(nScale);
        const QImage separatorEnd = DrawSeparatorEnd(nScale);
        bWritten = bWritten && SaveBitmap(path("bitmaps/film-band-top", "bmp"), band)
                   && SaveBitmap(path("bitmaps/film-band-bottom", "bmp"), band.mirrored(false, true))
                   && SaveBitmap(path("bitmaps/separator-end-top", "bmp"), separatorEnd)
                   && SaveBitmap(path("bitmaps/separator-end-bottom", "bmp"), separatorEnd.mirrored(false, true))
                   && SaveBitmap(path("bitmaps/separator-bar", "bmp"), DrawSeparatorBar(nScale))
                   && SaveBytes(path("cursors/open-hand", "cur"),
                                WriteCursorFile(DrawOpenHand(nScale), QPoint(8, 8) * nScale));
    }
    bWritten = bWritten
               && SaveBytes(res.filePath(QStringLiteral("icons/number-badge.ico")),
                            WriteIconFile({DrawBadgeBall(32), DrawBadgeBall(24), DrawBadgeBall(16), DrawBadgeBall(64),
                                           DrawBadgeBall(48)}));
    return bWritten ? 0 : 1;
}
