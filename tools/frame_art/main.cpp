// Draws the main frame's pictures into the resource folder given on the
// command line: the toolbar's button strips bitmaps/158.bmp (normal),
// 159.bmp (disabled) and 160.bmp (hot), 24-bit, and the icons icons/128.ico
// (application) and icons/129.ico (clip window), 32 x 32 and 16 x 16 in 16
// colours.

#include <QDir>
#include <QGuiApplication>

#include "button_painter.h"
#include "icon_painter.h"
#include "tools/art_files/art_files.h"
#include "tools/art_files/icon_files.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QDir res;
    if (const int status = PrepareResourceFolder(argc, argv, {"bitmaps", "icons"}, res); status != 0)
        return status;
    const bool bWritten =
        SaveBitmap(res.filePath(QStringLiteral("bitmaps/158.bmp")), DrawButtonStrip(ButtonLook::Normal))
        && SaveBitmap(res.filePath(QStringLiteral("bitmaps/159.bmp")), DrawButtonStrip(ButtonLook::Disabled))
        && SaveBitmap(res.filePath(QStringLiteral("bitmaps/160.bmp")), DrawButtonStrip(ButtonLook::Hot))
        && SaveBytes(res.filePath(QStringLiteral("icons/128.ico")),
                     WriteSixteenColourIcon({DrawApplicationIcon(32), DrawApplicationIcon(16)}))
        && SaveBytes(res.filePath(QStringLiteral("icons/129.ico")),
                     WriteSixteenColourIcon({DrawClipIcon(32), DrawClipIcon(16)}));
    return bWritten ? 0 : 1;
}
