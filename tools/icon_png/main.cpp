// Writes the image of one size out of an icon file as PNG, so the desktop's
// icon theme, which reads no icon files, can show the program's icon.
// Usage: icon_png INPUT.ico SIZE OUTPUT.png

#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    bool bSizeOk = false;
    const int size = args.size() == 4 ? args.at(2).toInt(&bSizeOk) : 0;
    if (!bSizeOk || size <= 0) {
        std::fprintf(stderr, "usage: icon_png INPUT.ico SIZE OUTPUT.png\n");
        return 2;
    }

    QImageReader reader(args.at(1), "ico");
    QImage found;
    for (int i = 0; i < reader.imageCount() && found.isNull(); ++i) {
        QImage image;
        if (reader.jumpToImage(i) && reader.read(&image) && image.size() == QSize(size, size))
            found = image;
    }
    if (found.isNull()) {
        std::fprintf(stderr, "icon_png: %s holds no %dx%d image\n", qPrintable(args.at(1)), size, size);
        return 1;
    }

    QSaveFile output(args.at(3));
    if (!output.open(QIODevice::WriteOnly) || !found.save(&output, "PNG") || !output.commit()) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}
