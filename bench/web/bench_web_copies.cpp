// The web copies a save publishes, against what surrounds them in the same run:
//   - import: photos of 12 megapixels imported into a 320 x 240 clip, then
//     its first save; the web copies' share is that save's time less the
//     time of the same save with no web copies (a show too large for any),
//     against the import's time, both in processor time (goal: at most 15 %);
//   - weight: what one cycle of that clip's web page fetches, its copies of
//     the show's size (pixel ratio 1) or of twice that (2), against the
//     bytes of the full-size copies (goal: at most 4 % each);
//   - re-save: an unchanged clip of 300 pictures saved again with its web
//     copies up to date, against the same save of a clip with none, medians
//     of saves taken in turns, in wall time (goal: at most 1.2 times).
// Run: build/bench/web/bench_web_copies [--quick] (fewer and smaller photos).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "bench/common/photo_ppm.h"
#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "core/publish/web_copies.h"

namespace {

// No web copy is made for a show this wide: the "without" case of a save.
constexpr int kWidthWithoutCopies = 16384;

struct Settings {
    int photos = 10;
    QSize photoSize{4000, 3000};
    int resavePictures = 300;
    int resaveRounds = 15;
};

class QuietObserver : public IImportObserver
{
public:
    void ShowError(const QString&, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool FileDone(int, int) override { return true; }
};

QString Verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// Wall time and the processor time of every thread of this process. An
// import is work on every core, which processor time measures without the
// swings a shared machine's load gives wall time; a re-save mostly waits for
// the file system, which only wall time sees.
struct Clock {
    QElapsedTimer wall;
    double cpuStart = 0;

    static double CpuNow()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    void Start()
    {
        wall.start();
        cpuStart = CpuNow();
    }
    double WallS() const { return double(wall.nsecsElapsed()) / 1e9; }
    double CpuS() const { return CpuNow() - cpuStart; }
};

struct Timed {
    double wallS = 0;
    double cpuS = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void SetSize(CTamselDoc& doc, int width, int height)
{
    ClipParameters parameters = doc.GetParameters();
    parameters.width = width;
    parameters.height = height;
    doc.SetParameters(parameters);
}

qint64 BytesOf(const QStringList& paths)
{
    qint64 total = 0;
    for (const QString& path : paths)
        total += QFileInfo(path).size();
    return total;
}

// Photos as a camera leaves them: JPEG files of photo-like pictures.
QStringList MakePhotos(const QString& folder, const Settings& settings)
{
    const QString ppm = folder + QStringLiteral("/photo.ppm");
    if (!WritePhotoPpm(ppm, settings.photoSize.width(), settings.photoSize.height()))
        return {};
    const QImage photo(ppm);
    QStringList paths;
    for (int i = 0; i < settings.photos; ++i) {
        paths << folder + QStringLiteral("/IMG_%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0'));
        // Each photo a little different, so that no encoder meets the same bytes twice.
        if (!photo.mirrored(i % 2 == 1, i % 4 >= 2).save(paths.back(), "JPG", 92))
            return {};
    }
    QFile::remove(ppm);
    return paths;
}

bool ImportAndWeigh(const QString& root, const Settings& settings)
{
    QDir().mkpath(root);
    const QStringList photos = MakePhotos(root, settings);
    if (photos.isEmpty())
        return false;
    const QString work = root + QStringLiteral("/clip/");
    QDir().mkpath(work);
    CTamselDoc doc;
    doc.SetWorkDir(work);
    SetSize(doc, 320, 240);
    QuietObserver observer;
    Clock clock;
    const auto timed = [&clock](const std::function<bool()>& step, Timed& result) {
        clock.Start();
        const bool bDone = step();
        result = {clock.WallS(), clock.CpuS()};
        return bDone;
    };
    Timed import;
    Timed with;
    Timed without;
    if (!timed([&] { return ImportImages(doc, photos, -1, observer, 0) == photos.size(); }, import)
        || !timed([&] { return doc.DoSave(work + QStringLiteral("show.xml")); }, with))
        return false;
    // The same save, once more, of a clip with no web copies at all.
    SetSize(doc, kWidthWithoutCopies, 240);
    if (!timed([&] { return doc.DoSave(work + QStringLiteral("without.xml")); }, without))
        return false;
    const double share = (with.cpuS - without.cpuS) / import.cpuS;
    std::printf(
        "import of %d photos of %dx%d: %.2f s (processor %.2f s); first save %.2f s (%.2f s), "
        "without web copies %.2f s (%.2f s)\n",
        int(photos.size()), settings.photoSize.width(), settings.photoSize.height(), import.wallS, import.cpuS,
        with.wallS, with.cpuS, without.wallS, without.cpuS);
    std::printf(
        "import  web copies' share %.1f %% of the import's processor time (wall: %.1f %%)   goal <= 15 %%   %s\n",
        100 * share, 100 * (with.wallS - without.wallS) / import.wallS, qPrintable(Verdict(share <= 0.15)));

    QStringList full;
    QStringList one;
    QStringList two;
    for (const QString& name : doc.GetImageFileNames()) {
        full << work + name;
        one << work + QStringLiteral("show.xml.web/") + WebCopyName(name, QSize(320, 240));
        two << work + QStringLiteral("show.xml.web/") + WebCopyName(name, QSize(640, 480));
    }
    const double fullBytes = double(BytesOf(full));
    const double oneShare = double(BytesOf(one)) / fullBytes;
    const double twoShare = double(BytesOf(two)) / fullBytes;
    std::printf("full-size copies %.1f MB; one cycle fetches %.0f kB at ratio 1, %.0f kB at ratio 2\n", fullBytes / 1e6,
                double(BytesOf(one)) / 1e3, double(BytesOf(two)) / 1e3);
    // A visitor's page fetches the copies of one size: those that cover its screen.
    std::printf(
        "weight  ratio 1: %.2f %%  ratio 2: %.2f %% of the full-size bytes   goal <= 4 %%   %s"
        "   (both sizes together %.2f %%)\n",
        100 * oneShare, 100 * twoShare, qPrintable(Verdict(std::max(oneShare, twoShare) <= 0.04)),
        100 * (oneShare + twoShare));
    return true;
}

// A folder with one photo's copy under count names, in a clip of that size.
bool MakeClip(CTamselDoc& doc, const QString& folder, const QString& photo, int count, int width)
{
    QDir().mkpath(folder);
    doc.SetWorkDir(folder + u'/');
    SetSize(doc, width, 240);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        // Links cost no disk; every name is a picture of its own to the clip.
        if (::link(qPrintable(photo), qPrintable(folder + u'/' + name)) != 0)
            return false;
        doc.AddImage(ClipImage{QImage(), name});
    }
    return doc.DoSave(folder + QStringLiteral("/clip.xml"));
}

bool Resave(const QString& root, const Settings& settings)
{
    QDir().mkpath(root);
    const QString photo = root + QStringLiteral("/photo.jpg");
    const QString ppm = root + QStringLiteral("/photo.ppm");
    if (!WritePhotoPpm(ppm, 1024, 768) || !QImage(ppm).save(photo, "JPG", 90))
        return false;
    CTamselDoc with;
    CTamselDoc without;
    if (!MakeClip(with, root + QStringLiteral("/with"), photo, settings.resavePictures, 320)
        || !MakeClip(without, root + QStringLiteral("/without"), photo, settings.resavePictures, kWidthWithoutCopies))
        return false;
    // Taken in turns, so that a busy moment of the machine falls on both.
    std::vector<double> withS;
    std::vector<double> withoutS;
    std::vector<double> withCpuS;
    std::vector<double> withoutCpuS;
    for (int round = 0; round < settings.resaveRounds; ++round) {
        for (auto [doc, times, cpuTimes] :
             {std::tuple{&with, &withS, &withCpuS}, std::tuple{&without, &withoutS, &withoutCpuS}}) {
            Clock clock;
            clock.Start();
            if (!doc->DoFileSave())
                return false;
            times->push_back(clock.WallS());
            cpuTimes->push_back(clock.CpuS());
        }
    }
    const double ratio = Median(withS) / Median(withoutS);
    std::printf(
        "re-save of %d unchanged pictures: %.1f ms with web copies, %.1f ms without (medians of %d; "
        "processor %.1f ms and %.1f ms)\n",
        settings.resavePictures, 1e3 * Median(withS), 1e3 * Median(withoutS), settings.resaveRounds,
        1e3 * Median(withCpuS), 1e3 * Median(withoutCpuS));
    std::printf("re-save %.2f x a save without web copies (processor time: %.2f x)   goal <= 1.2 x   %s\n", ratio,
                Median(withCpuS) / Median(withoutCpuS), qPrintable(Verdict(ratio <= 1.2)));
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Settings settings;
    if (argc > 1 && std::strcmp(argv[1], "--quick") == 0)
        settings = Settings{3, QSize(2560, 1600), 40, 7};
    QTemporaryDir root;
    if (!root.isValid() || !ImportAndWeigh(root.filePath(QStringLiteral("import")), settings)) {
        std::fprintf(stderr, "bench_web_copies: the import or its save failed\n");
        return 1;
    }
    if (!Resave(root.filePath(QStringLiteral("resave")), settings)) {
        std::fprintf(stderr, "bench_web_copies: the clips to save again could not be made\n");
        return 1;
    }
    return 0;
}
