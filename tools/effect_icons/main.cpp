// Draws the effect pictures and writes them into the folder given on the
// command line, each named for its effect ("left slide + alpha" as
// left-slide-alpha.jpg): baseline JPEG, three components, 124 x 123. The
// program knows them by their resource number, which the build gives them.

#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

#include "core/clip/effect_catalogue.h"
#include "effect_icon_painter.h"
#include "tools/art_files/art_files.h"

namespace {

// The effect's name in small letters, each run of other characters a hyphen.
QString EffectFileName(int effect)
{
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    return GetEffectName(effect).toLower().replace(others, QStringLiteral("-")) + QStringLiteral(".jpg");
}

}  // namespace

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
        const QString path = folder.filePath(EffectFileName(effect));
        // The picture is drawn in colour, so Qt writes three components.
        if (!SaveJpeg(path, DrawEffectIcon(effect), 90))
            return 1;
    }
    return 0;
}
