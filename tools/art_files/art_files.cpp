/*
 * Shared output helpers for command-line tools that write files into a resource folder. A tool
 * first calls PrepareResourceFolder, then the Save functions with paths of its own; the three
 * image savers differ only in the format and quality they hand to SaveImage.
 */
#include "tools/art_files/art_files.h"

#include <cstdio>

#include <QImageWriter>
#include <QSaveFile>

namespace {

bool SaveImage(const QString& path, const QImage& image, const char* format, int quality)
{
    // Declared before the writer, which holds a pointer to it, so that it is destroyed after it.
    QSaveFile file(path);
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);  // baseline JPEG; other formats ignore it
    // The order matters: commit puts the new file in place and is reached only after a complete
    // write. Leaving without it discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
        std::fprintf(stderr, "Cannot write %s: %s %s\n", qPrintable(path), qPrintable(file.errorString()),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int PrepareResourceFolder(int argc, char* argv[], std::initializer_list<const char*> subfolders, QDir& res)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    res = QDir(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : subfolders) {
        // mkpath also succeeds when the folder exists, so repeated runs work.
        if (!res.mkpath(QString::fromLatin1(folder))) {
            std::fprintf(stderr, "Cannot make the folder %s in %s\n", folder, argv[1]);
            return 1;
        }
    }
    return 0;
}

bool SaveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // A short write counts as a failure, like the -1 of an error.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool SaveBitmap(const QString& path, const QImage& image)
{
    return SaveImage(path, image, "bmp", -1);  // -1: the writer's default
}

bool SavePng(const QString& path, const QImage& image)
{
    return SaveImage(path, image, "png", -1);
}

bool SaveJpeg(const QString& path, const QImage& image, int quality)
{
    return SaveImage(path, image, "jpeg", quality);
}
