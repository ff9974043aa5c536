// One picture operation in a process of its own, for the tests that watch
// what a whole process does: its peak memory and its standard error.
//
//   picture_probe load FILE          CPicture::Load by content
//   picture_probe import FILE COPY   what the import does with a picture:
//                                    load, 24 bits unless grey, the JPEG
//                                    copy, the display bitmap
//
// Prints "ok WIDTH HEIGHT PEAK_KB" or "refused PEAK_KB REASON" on standard
// output; PEAK_KB is the process's largest resident size.
#include <sys/resource.h>

#include <cstdio>

#include <QCoreApplication>
#include <QImage>

#include "core/imaging/picture.h"

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Report(const CPicture& picture, bool ok)
{
    if (ok)
        std::printf("ok %d %d %ld\n", picture.GetWidth(), picture.GetHeight(), PeakKilobytes());
    else
        std::printf("refused %ld %s\n", PeakKilobytes(), qPrintable(picture.GetLastError()));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    CPicture picture;
    if (arguments.size() == 3 && arguments[1] == QLatin1String("load"))
        return Report(picture, picture.Load(arguments[2], PictureFormat::Unknown));
    if (arguments.size() == 4 && arguments[1] == QLatin1String("import")) {
        if (!picture.Load(arguments[2], PictureFormat::Unknown))
            return Report(picture, false);
        if (!picture.IsGrayScale() && !picture.IncreaseBpp(24))
            return Report(picture, false);
        picture.SetJpegQuality(90);
        if (!picture.Save(arguments[3], PictureFormat::Jpeg))
            return Report(picture, false);
        const QImage bitmap = picture.MakeBitmap();
        const int result = Report(picture, !bitmap.isNull());
        picture.Release();
        return result;
    }
    std::fprintf(stderr, "usage: picture_probe load FILE | import FILE COPY\n");
    return 2;
}
