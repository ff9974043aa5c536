// Draws the main frame's pictures into the resource folder given on the
// command line: the toolbar's button strips bitmaps/toolbar-normal.bmp
// (bitmap 158), toolbar-disabled.bmp (159) and toolbar-hot.bmp (160), 24-bit,
// each also at twice the size as toolbar-normal@2x.bmp and so on; the icons
// icons/application.ico (icon 128) and icons/clip-window.ico (icon 129),
// 32 x 32 and 16 x 16 in 16 colours; and the application icon for the
// desktop's icon theme at every size of its hicolor folders,
// icons/hicolor/<size>.png.

#include <QDir>
#include <QGuiApplication>

#include "button_painter.h"
#include "icon_painter.h"
#include "tools/art_files/art_files.h"
#include "tools/art_files/icon_files.h"

namespace {

// The sizes of the hicolor theme's application icons.
constexpr int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool SaveStrips(const QDir& res)
{
    const struct {
        const char* name;
        ButtonLook look;
    } strips[] = {{"toolbar-normal", ButtonLook::Normal},
                  {"toolbar-disabled", ButtonLook::Disabled},
                  {"toolbar-hot", ButtonLook::Hot}};
    for (const auto& strip : strips) {
        for (int nScale : {1, 2}) {
            const QString name =
                QStringLiteral("bitmaps/%1%2.bmp")
                    .arg(QLatin1String(strip.name), nScale == 1 ? QString() : QStringLiteral("@%1x").arg(nScale));
            if (!SaveBitmap(res.filePath(name), DrawButtonStrip(strip.look, nScale)))
                return false;
        }
    }
    return true;
}

bool SaveThemeIcons(const QDir& res)
{
    for (int nSize : kThemeIconSizes) {
        if (!SavePng(res.filePath(QStringLiteral("icons/hicolor/%1.png").arg(nSize)), DrawApplicationIcon(nSize)))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QDir res;
    if (const int status = PrepareResourceFolder(argc, argv, {"bitmaps", "icons/hicolor"}, res); status != 0)
        return status;
    const bool bWritten = SaveStrips(res)
                          && SaveBytes(res.filePath(QStringLiteral("icons/application.ico")),
                                       WriteSixteenColourIcon({DrawApplicationIcon(32), DrawApplicationIcon(16)}))
                          && SaveBytes(res.filePath(QStringLiteral("icons/clip-window.ico")),
                                       WriteSixteenColourIcon({DrawClipIcon(32), DrawClipIcon(16)}))
                          && SaveThemeIcons(res);
    return bWritten ? 0 : 1;
}
