// The cost of importing a photo: decode a 12-megapixel JPEG or PNG and write
// its quality-90 JPEG copy, in process, as CPU time (user + system) against
// libjpeg-turbo's own tools (djpeg | cjpeg, pngtopam | cjpeg) and
// GraphicsMagick's gm convert on the same file, measured in the same run.
// Goals: at most 1.3 times the libjpeg-turbo pipeline, less than gm. Beside
// them, what the copy's EXIF thumbnail adds to the copy's own cost.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bench/common/photo_ppm.h"
#include "core/imaging/photo_metadata.h"
#include "core/imaging/picture.h"
#include "core/thumbnails/exif_thumbnail.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr int kRounds = 3;
constexpr double kToolGoal = 1.3;

double CpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool Shell(const QString& script)
{
    return std::system(qPrintable(script)) == 0;
}

// The least CPU time of a few rounds of a shell pipeline, children included.
double ToolSeconds(const QString& script)
{
    double best = 1e9;
    for (int i = 0; i < kRounds; ++i) {
        const double before = CpuSeconds(RUSAGE_CHILDREN);
        if (!Shell(script))
            return -1;
        best = std::min(best, CpuSeconds(RUSAGE_CHILDREN) - before);
    }
    return best;
}

// Loads the picture by its content, at 24 bits unless grey, to be written at
// quality 90, as the import does.
bool LoadForCopy(CPicture& picture, const QString& input)
{
    if (!picture.Load(input, PictureFormat::Unknown))
        return false;
    if (!picture.IsGrayScale())
        picture.IncreaseBpp(24);
    picture.SetJpegQuality(90);
    return true;
}

// The least CPU time of a few rounds of the import path: load by content,
// 24 bits unless grey, quality 90, save as JPEG.
double OwnSeconds(const QString& input, const QString& output)
{
    double best = 1e9;
    for (int i = 0; i < kRounds; ++i) {
        const double before = CpuSeconds(RUSAGE_SELF);
        CPicture picture;
        if (!LoadForCopy(picture, input) || !picture.Save(output, PictureFormat::Jpeg))
            return -1;
        best = std::min(best, CpuSeconds(RUSAGE_SELF) - before);
    }
    return best;
}

// The least CPU time of a few rounds of what a copy's EXIF thumbnail adds
// to the import: the picture, already decoded, scaled to a thumbnail, that
// encoded, and put into the copy's bytes.
double ThumbnailSeconds(const QString& input)
{
    CPicture picture;
    QByteArray copy;
    if (!LoadForCopy(picture, input) || !picture.EncodeJpeg(copy))
        return -1;
    double best = 1e9;
    for (int i = 0; i < kRounds; ++i) {
        QByteArray withThumbnail = copy;
        const double before = CpuSeconds(RUSAGE_SELF);
        if (!EmbedExifThumbnail(withThumbnail, MakeExifThumbnailJpeg(picture.MakeBitmap())))
            return -1;
        best = std::min(best, CpuSeconds(RUSAGE_SELF) - before);
    }
    return best;
}

void Report(const char* what, double ours, const char* reference, double theirs, double goal)
{
    if (theirs <= 0) {
        std::printf("  %-28s skipped: %s is missing or failed\n", reference, reference);
        return;
    }
    const double ratio = ours / theirs;
    std::printf("  %s vs %-22s %.2f s / %.2f s = %.2f (goal %s %.2f): %s\n", what, reference, ours, theirs, ratio,
                goal == 1.0 ? "below" : "at most", goal,
                (goal == 1.0 ? ratio < goal : ratio <= goal) ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    if (!dir.isValid() || !WritePhotoPpm(at("photo.ppm"), kWidth, kHeight)
        || !Shell(QStringLiteral("cjpeg -quality 95 -outfile '%1' '%2'").arg(at("photo.jpg"), at("photo.ppm")))
        || !Shell(QStringLiteral("pnmtopng '%1' > '%2'").arg(at("photo.ppm"), at("photo.png")))) {
        std::fprintf(stderr, "cannot make the test pictures (netpbm and libjpeg-turbo-progs are needed)\n");
        return 1;
    }
    const bool haveGm = !QStandardPaths::findExecutable("gm").isEmpty();
    if (!haveGm)
        std::printf("GraphicsMagick is not installed (Debian package graphicsmagick): its ratio is skipped\n");

    struct Case {
        const char* name;
        const char* input;
        QString toolScript;
        const char* toolName;
    };
    const Case cases[] = {
        {"JPEG", "photo.jpg", QStringLiteral("djpeg '%1' | cjpeg -quality 90 > '%2'"), "djpeg | cjpeg"},
        {"PNG ", "photo.png", QStringLiteral("pngtopam '%1' | cjpeg -quality 90 > '%2'"), "pngtopam | cjpeg"},
    };
    std::printf("%d x %d pixels, best of %d rounds, CPU time (user + system)\n", kWidth, kHeight, kRounds);
    for (const Case& c : cases) {
        const double ours = OwnSeconds(at(c.input), at("ours.jpg"));
        if (ours < 0) {
            std::fprintf(stderr, "the kit could not copy %s\n", c.input);
            return 1;
        }
        const double tool = ToolSeconds(c.toolScript.arg(at(c.input), at("tool.jpg")));
        Report(c.name, ours, c.toolName, tool, kToolGoal);
        const double gm =
            haveGm ? ToolSeconds(QStringLiteral("gm convert '%1' -quality 90 '%2'").arg(at(c.input), at("gm.jpg")))
                   : -1;
        Report(c.name, ours, "gm convert", gm, 1.0);
        // The thumbnail pays for itself each time a light table or a file
        // manager shows the copy without decoding it.
        const double thumbnail = ThumbnailSeconds(at(c.input));
        if (thumbnail < 0) {
            std::fprintf(stderr, "the EXIF thumbnail of %s could not be made\n", c.input);
            return 1;
        }
        std::printf("  %s its EXIF thumbnail adds %.3f s to the copy's %.2f s (%.1f %%)\n", c.name, thumbnail, ours,
                    100 * thumbnail / ours);
        Report((QByteArray(c.name) + " and its thumbnail").constData(), ours + thumbnail, c.toolName, tool, kToolGoal);
    }
    return 0;
}
