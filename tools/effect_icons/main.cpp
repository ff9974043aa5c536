// Draws the effect pictures and writes them as <icon id>.jpg into the folder
// given on the command line: baseline JPEG, three components, 124 x 123.

#include <cstdio>

#include <QDir>
#include <QGuiApplication>

#include "core/clip/effect_catalogue.h"
#include "effect_icon_painter.h"
#include "tools/art_files/art_files.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "No such folder: %s\n", argv[1]);
        return 1;
    }
    for (int effect = 0; effect < GetEffectCount(); ++effect) {
        const QString path = folder.filePath(QStringLiteral("%1.jpg").arg(GetEffectIconId(effect)));
        // The picture is drawn in colour, so Qt writes three components.
        if (!SaveJpeg(path, DrawEffectIcon(effect), 90))
            return 1;
    }
    return 0;
}
