// Clips of hundreds of photos. One generated 12-megapixel photo, stored as a
// quality-90 copy, stands for every picture of a clip under 120 and 300 names.
// Measured in this run, each in a process of its own (peak RSS from wait4):
//   - opening the clip in vellix-cli (show) and as the program does (the
//     document opened, its view of 1920 x 1080 showing the current picture):
//     peak RSS (goals 400 MB for 120 and 600 MB for 300 pictures, at most
//     2 MB more per picture) and wall time against djpeg decoding the same
//     copies one after another at full size (goal: at most a quarter);
//   - stepping through the 300 pictures in the 1920 x 1080 view at a viewer's
//     pace, each step timed from the command to the repainted window (goals:
//     median 16 ms, worst 50 ms), and jumps to pictures not held;
//   - importing 100 such photos: wall time on every core against one worker
//     (goal 0.6) and against djpeg | cjpeg -quality 90 over the same files one
//     after another (goal 0.6), and peak RSS for 25 and 100 photos.
// Run: build/bench/bench_large_clip [--open N] [--import N] (smaller counts
// for a quick look). Figures on a busy machine are noisy.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "bench/common/photo_ppm.h"
#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "core/res/resource_ids.h"
#include "core/util/ordered_work.h"
#include "gui/view/qt_view_ui.h"
#include "gui/view/tamsel_view.h"

namespace {

constexpr QSize kViewSize{1920, 1080};
constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;

struct Measured {
    double wallS = -1;
    double maxRssMb = -1;
    bool ok = false;
    double cpuS = -1;  // user + system, the process and the children it waited for
};

// Runs the program with its arguments in a child process, its output to
// outputPath (or nowhere), and measures its wall time and peak RSS.
Measured Run(const QStringList& argv, const QString& outputPath = QString())
{
    std::vector<QByteArray> bytes;
    for (const QString& arg : argv)
        bytes.push_back(arg.toLocal8Bit());
    std::vector<char*> args;
    for (QByteArray& arg : bytes)
        args.push_back(arg.data());
    args.push_back(nullptr);
    const QByteArray output = outputPath.isEmpty() ? QByteArray("/dev/null") : outputPath.toLocal8Bit();
    // What this process printed must not be written again by the child.
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(output.constData(), "w", stdout))
            _exit(127);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return {};
    const double cpuS = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return {double(timer.nsecsElapsed()) / 1e9, double(usage.ru_maxrss) / 1024.0,
            WIFEXITED(status) && WEXITSTATUS(status) == 0, cpuS};
}

Measured Shell(const QString& script, const QStringList& files)
{
    return Run(QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")} + files);
}

QString Verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// A folder with the photo's copy under count names and the clip file naming them.
QString MakeClip(const QString& folder, const QString& photo, int count)
{
    QDir().mkpath(folder);
    CTamselDoc doc;
    doc.SetWorkDir(folder + u'/');
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        const QString path = folder + u'/' + name;
        // Links cost no disk; the program reads each name as its own file.
        if (link(qPrintable(photo), qPrintable(path)) != 0 && !QFile::copy(photo, path))
            return QString();
        doc.AddImage(ClipImage{QImage(), name});
    }
    const QString clip = folder + QStringLiteral("/clip.xml");
    return doc.DoSave(clip) ? clip : QString();
}

QStringList CopiesOf(const QString& folder)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        files << folder + u'/' + name;
    return files;
}

// A clip opened as the program opens it, in a view of 1920 x 1080 showing
// its current picture.
struct ShownClip {
    CTamselDoc doc;
    std::unique_ptr<CTamselView> pView;

    bool Open(const QString& clip)
    {
        if (!doc.OnOpenDocument(clip))
            return false;
        pView = std::make_unique<CTamselView>(doc, QtViewUi());
        pView->resize(kViewSize);
        pView->show();
        pView->repaint();
        return !doc.GetImageBitmap(doc.GetCurrentImage()).isNull();
    }
};

// Child: opens the clip and shows its current picture.
int ChildOpenInView(const QString& clip)
{
    ShownClip shown;
    return shown.Open(clip) ? 0 : 1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Child: steps through the clip in the view and prints the step times.
int ChildStep(const QString& clip)
{
    ShownClip shown;
    if (!shown.Open(clip))
        return 1;
    CTamselDoc& doc = shown.doc;
    CTamselView& view = *shown.pView;
    doc.FirstImage();
    view.repaint();
    const auto settle = [] {
        // A viewer looks at a picture a moment before the next step.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 150) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    const auto timedStep = [&](int command) {
        QElapsedTimer timer;
        timer.start();
        view.Execute(command);
        view.repaint();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    std::vector<double> steps;
    for (int i = 1; i < doc.GetImageCount(); ++i) {
        settle();
        steps.push_back(timedStep(ID_NEXT_IMAGE));
    }
    for (int i = 0; i < 20; ++i) {
        settle();
        steps.push_back(timedStep(ID_PREV_IMAGE));
    }
    std::vector<double> jumps;
    const int n = doc.GetImageCount();
    for (int target : {n / 2, n / 4, n - 1, 3 * n / 4, 0}) {
        settle();
        QElapsedTimer timer;
        timer.start();
        doc.SetCurrentImage(target);
        view.repaint();
        jumps.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%.2f %.2f %.2f %.2f %d\n", Median(steps), *std::max_element(steps.begin(), steps.end()), Median(jumps),
                *std::max_element(jumps.begin(), jumps.end()), doc.GetHeldBitmapCount());
    return 0;
}

class QuietObserver : public IImportObserver
{
public:
    void ShowError(const QString&, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool FileDone(int, int) override { return true; }
};

// Child: imports the files into a new clip in folder on the given workers.
int ChildImport(const QString& folder, int nWorkers, const QStringList& files)
{
    CTamselDoc doc;
    doc.SetWorkDir(folder + u'/');
    QuietObserver observer;
    return ImportImages(doc, files, -1, observer, nWorkers) == files.size() ? 0 : 1;
}

void ReportOpen(const char* what, int count, const Measured& run, const Measured& djpeg, double rss120)
{
    std::printf("  %-18s %3d pictures: %6.2f s = %.2f x djpeg (goal 0.25: %s; CPU time %.2f x), peak RSS %6.1f MB",
                what, count, run.wallS, run.wallS / djpeg.wallS, qPrintable(Verdict(run.wallS <= 0.25 * djpeg.wallS)),
                run.cpuS / djpeg.cpuS, run.maxRssMb);
    if (rss120 > 0)
        std::printf(" (goal 600: %s), %.2f MB more per picture than 120 (goal 2: %s)\n",
                    qPrintable(Verdict(run.maxRssMb <= 600)), (run.maxRssMb - rss120) / (count - 120),
                    qPrintable(Verdict((run.maxRssMb - rss120) / (count - 120) <= 2)));
    else
        std::printf(" (goal 400: %s)\n", qPrintable(Verdict(run.maxRssMb <= 400)));
    if (!run.ok)
        std::printf("  (the run FAILED)\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--child-view"))
        return ChildOpenInView(args.value(1));
    if (args.value(0) == QLatin1String("--child-step"))
        return ChildStep(args.value(1));
    if (args.value(0) == QLatin1String("--child-import"))
        return ChildImport(args.value(1), args.value(2).toInt(), args.mid(3));
    const int openCount =
        args.contains(QStringLiteral("--open")) ? args.value(args.indexOf(QStringLiteral("--open")) + 1).toInt() : 300;
    const int importCount = args.contains(QStringLiteral("--import"))
                                ? args.value(args.indexOf(QStringLiteral("--import")) + 1).toInt()
                                : 100;
    const QString self = QCoreApplication::applicationFilePath();
    const QString cli = QStringLiteral(VELLIX_CLI_PATH);

    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    if (!WritePhotoPpm(dir.filePath(QStringLiteral("photo.ppm")), kPhotoWidth, kPhotoHeight)
        || !Shell(QStringLiteral("cjpeg -quality 90 -outfile \"$1\" \"$2\""),
                  {photo, dir.filePath(QStringLiteral("photo.ppm"))})
                .ok) {
        std::fprintf(stderr, "cannot make the photo (libjpeg-turbo-progs is needed)\n");
        return 1;
    }
    std::printf("one %d x %d photo, quality 90 (%lld bytes); %d cores\n", kPhotoWidth, kPhotoHeight,
                QFile(photo).size(), WorkerCount(0));

    // Opening.
    const int smallCount = std::min(120, openCount);
    const QString clipSmall = MakeClip(dir.filePath(QStringLiteral("small")), photo, smallCount);
    const QString clipLarge = MakeClip(dir.filePath(QStringLiteral("large")), photo, openCount);
    if (clipSmall.isEmpty() || clipLarge.isEmpty()) {
        std::fprintf(stderr, "cannot write the clips\n");
        return 1;
    }
    const Measured djpeg = Shell(QStringLiteral("for f; do djpeg -outfile /dev/null \"$f\" || exit 1; done"),
                                 CopiesOf(dir.filePath(QStringLiteral("large"))));
    std::printf("open (djpeg over the %d copies at full size: %.2f s)\n", openCount, djpeg.wallS);
    const Measured cliSmall = Run({cli, QStringLiteral("show"), clipSmall});
    const Measured cliLarge = Run({cli, QStringLiteral("show"), clipLarge});
    const Measured viewSmall = Run({self, QStringLiteral("--child-view"), clipSmall});
    const Measured viewLarge = Run({self, QStringLiteral("--child-view"), clipLarge});
    Measured djpegSmall = djpeg;
    djpegSmall.wallS = djpeg.wallS * smallCount / openCount;
    djpegSmall.cpuS = djpeg.cpuS * smallCount / openCount;
    ReportOpen("vellix-cli show", smallCount, cliSmall, djpegSmall, -1);
    ReportOpen("vellix-cli show", openCount, cliLarge, djpeg, openCount > smallCount ? cliSmall.maxRssMb : -1);
    ReportOpen("view of the clip", smallCount, viewSmall, djpegSmall, -1);
    ReportOpen("view of the clip", openCount, viewLarge, djpeg, openCount > smallCount ? viewSmall.maxRssMb : -1);

    // Stepping.
    const QString stepsFile = dir.filePath(QStringLiteral("steps.txt"));
    const Measured stepping = Run({self, QStringLiteral("--child-step"), clipLarge}, stepsFile);
    QFile steps(stepsFile);
    steps.open(QIODevice::ReadOnly);
    const QList<QByteArray> figures = steps.readAll().simplified().split(' ');
    if (stepping.ok && figures.size() == 5) {
        const double median = figures[0].toDouble();
        const double worst = figures[1].toDouble();
        std::printf(
            "stepping at %dx%d (wall time from the command to the repainted window, %d pictures):\n"
            "  median step %.1f ms (goal 16: %s), worst %.1f ms (goal 50: %s); jumps to pictures not "
            "held: median %.1f ms, worst %.1f ms (goal 50: %s); %s bitmaps held at the end\n",
            kViewSize.width(), kViewSize.height(), openCount, median, qPrintable(Verdict(median <= 16)), worst,
            qPrintable(Verdict(worst <= 50)), figures[2].toDouble(), figures[3].toDouble(),
            qPrintable(Verdict(figures[3].toDouble() <= 50)), figures[4].constData());
    } else {
        std::printf("stepping: the run FAILED\n");
    }

    // Import.
    QStringList sources;
    QDir().mkpath(dir.filePath(QStringLiteral("sources")));
    for (int i = 0; i < importCount; ++i) {
        const QString path = dir.filePath(QStringLiteral("sources/s%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        if (link(qPrintable(photo), qPrintable(path)) != 0 && !QFile::copy(photo, path))
            return 1;
        sources << path;
    }
    const auto importInto = [&](const QString& name, int nWorkers, const QStringList& files) {
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        const Measured run =
            Run(QStringList{self, QStringLiteral("--child-import"), folder, QString::number(nWorkers)} + files);
        QDir(folder).removeRecursively();
        return run;
    };
    const Measured all = importInto(QStringLiteral("all"), 0, sources);
    const Measured one = importInto(QStringLiteral("one"), 1, sources);
    const Measured quarter = importInto(QStringLiteral("quarter"), 0, sources.mid(0, std::max(1, importCount / 4)));
    QDir().mkpath(dir.filePath(QStringLiteral("tools")));
    const Measured tools = Shell(QStringLiteral("out=\"$1\"; shift; for f; do djpeg \"$f\" | cjpeg -quality 90 > "
                                                "\"$out/$(basename \"$f\")\" || exit 1; done"),
                                 QStringList{dir.filePath(QStringLiteral("tools"))} + sources);
    std::printf("import of %d photos:\n", importCount);
    std::printf("  every core %.2f s, one worker %.2f s: %.2f (goal 0.6: %s); CPU time %.2f s and %.2f s\n", all.wallS,
                one.wallS, all.wallS / one.wallS, qPrintable(Verdict(all.wallS <= 0.6 * one.wallS)), all.cpuS,
                one.cpuS);
    std::printf("  every core %.2f s, djpeg | cjpeg -quality 90 one after another %.2f s: %.2f (goal 0.6: %s)\n",
                all.wallS, tools.wallS, all.wallS / tools.wallS, qPrintable(Verdict(all.wallS <= 0.6 * tools.wallS)));
    std::printf("  peak RSS: %.1f MB for %d photos, %.1f MB for %d (one worker %.1f MB)\n", quarter.maxRssMb,
                int(std::max(1, importCount / 4)), all.maxRssMb, importCount, one.maxRssMb);
    if (!all.ok || !one.ok || !quarter.ok || !tools.ok)
        std::printf("  (a run FAILED)\n");
    return 0;
}
