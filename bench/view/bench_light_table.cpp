// The light table on clips of many photos. Generated 12-megapixel photos (a
// dozen distinct ones) are imported as a user imports them; each copy of a
// clip is a link to one of the imported copies under a name of its own, so
// every copy has a thumbnail of its own.
// Measured in this run, each figure beside its reference and goal:
//   - opening the grid at 1920 x 1080 on 300 photos until every visible
//     thumbnail is shown: without a cache against djpeg decoding the same
//     visible copies in full one after another (goal: at most 0.15 of it),
//     and with the cache filled (goal: at most 0.2 s);
//   - a frame of scrolling the grid at 1920 x 1080 with 256-pixel
//     thumbnails, by the CPU time of the paint, against a plain blit of
//     1920 x 1080 (goal: at most 8 ms);
//   - peak memory of a clip of 1000 pictures shown in the film view alone
//     and with the light table scrolled through all of them, each in a
//     process of its own (goal: at most 60 MB more);
//   - dragging 50 selected pictures of a clip of 1000 to a new place and
//     undoing it, with both views there, by the CPU time of the program's
//     thread (which other programs on a busy machine do not inflate; the
//     wall time beside it), against the same moves made on the document
//     alone (goal: at most 50 ms).
// Run: build/bench/view/bench_light_table [--quick] [--only open|scroll|memory|drag]
// (--quick: fewer photos, for a look).
// Figures on a busy machine are noisy.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include "bench/common/blit_widget.h"
#include "core/clip/picture_block_move.h"
#include "core/clip/tamsel_doc.h"
#include "core/imaging/jpeg_encoder.h"
#include "core/import/image_import.h"
#include "core/res/resource_ids.h"
#include "gui/view/light_table_grid.h"
#include "gui/view/light_table_model.h"
#include "gui/view/light_table_view.h"
#include "gui/view/qt_view_ui.h"
#include "gui/view/tamsel_view.h"

namespace {

constexpr QSize kViewSize{1920, 1080};
constexpr QSize kPhotoSize{4000, 3000};

struct Options {
    int nDistinct = 12;
    int nOpen = 300;
    int nLarge = 1000;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

const char* Verdict(bool bMet)
{
    return bMet ? "met" : "MISSED";
}

// A hash of a lattice point, 0 to 1.
double LatticeValue(int x, int y, int seed)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

// Value noise: random values on a lattice of the spacing, smoothly blended.
double ValueNoise(int x, int y, int spacing, int seed)
{
    const int ix = x / spacing;
    const int iy = y / spacing;
    const double fx = double(x % spacing) / spacing;
    const double fy = double(y % spacing) / spacing;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = LatticeValue(ix, iy, seed) * (1 - sx) + LatticeValue(ix + 1, iy, seed) * sx;
    const double bottom = LatticeValue(ix, iy + 1, seed) * (1 - sx) + LatticeValue(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// A photograph-like picture, a different one for every seed: broad areas of
// colour with detail at every scale, finer detail weaker (as in photos of
// landscapes and people), and a little sensor noise; as a quality-90 JPEG,
// about as many bytes as a camera's JPEG of the same size, and so is its copy.
bool WritePhoto(const QString& path, int seed)
{
    QImage photo(kPhotoSize, QImage::Format_RGB888);
    quint32 noise = 12345u + quint32(seed) * 7919u;
    for (int y = 0; y < photo.height(); ++y) {
        uchar* line = photo.scanLine(y);
        for (int x = 0; x < photo.width(); ++x) {
            const double detail = 70 * ValueNoise(x, y, 400, seed) + 40 * ValueNoise(x, y, 60, seed + 1)
                                  + 22 * ValueNoise(x, y, 9, seed + 2) + 10 * ValueNoise(x, y, 2, seed + 3);
            noise = noise * 1664525u + 1013904223u;
            const double grain = double(int(noise >> 29) - 4) * 0.6;
            const double hue = ValueNoise(x, y, 900, seed + 4);
            line[3 * x] = uchar(std::clamp(int(detail * (0.6 + 0.8 * hue) + grain), 0, 255));
            line[3 * x + 1] = uchar(std::clamp(int(detail * 0.9 + 20 + grain), 0, 255));
            line[3 * x + 2] = uchar(std::clamp(int(detail * (1.4 - 0.8 * hue) + grain), 0, 255));
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && EncodeJpeg(photo, 90, &file).isEmpty();
}

class PrintingObserver : public IImportObserver
{
public:
    void ShowError(const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    }
    bool FileDone(int, int) override { return true; }
};

// The photos imported into folder as the program imports them; the copies'
// paths, or none when any failed.
QStringList ImportPhotos(const QString& folder, const QStringList& photos)
{
    QDir().mkpath(folder);
    CTamselDoc doc;
    doc.SetWorkDir(folder + u'/');
    PrintingObserver observer;
    QElapsedTimer timer;
    timer.start();
    if (ImportImages(doc, photos, -1, observer) != photos.size())
        return {};
    std::printf("importing them took %.1f s\n", double(timer.nsecsElapsed()) / 1e9);
    QStringList copies;
    for (int i = 0; i < doc.GetImageCount(); ++i)
        copies << doc.GetImageCopyPath(i);
    return copies;
}

// The copies p0000.jpg ... of a clip in folder, links to the distinct copies.
QStringList MakeCopies(const QString& folder, const QStringList& copies, int count)
{
    QDir().mkpath(folder);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        const QString path = folder + u'/' + name;
        const QString& copy = copies[i % copies.size()];
        if (link(qPrintable(copy), qPrintable(path)) != 0 && !QFile::copy(copy, path))
            return {};
        names << name;
    }
    return names;
}

void FillClip(CTamselDoc& doc, const QString& folder, const QStringList& names)
{
    doc.SetWorkDir(folder + u'/');
    for (const QString& name : names)
        doc.AddImage(ClipImage{QImage(), name, kPhotoSize});
    doc.FirstImage();
    doc.GetHistory().clear();
}

// Runs the events until every row the grid shows has its thumbnail (or
// cannot have one).
void WaitForVisibleThumbnails(CLightTableView& view)
{
    CLightTableGrid& grid = view.GetGrid();
    for (;;) {
        // Waits for the answers rather than polls, which would take a core
        // from the threads that make the thumbnails.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto [first, last] = grid.VisibleRows();
        bool bAll = true;
        for (int row = first; row <= last && bAll; ++row) {
            const auto state = CLightTableModel::ThumbnailState(
                view.GetModel().index(row).data(CLightTableModel::ThumbnailStateRole).toInt());
            bAll = state != CLightTableModel::ThumbnailState::Loading;
        }
        if (bAll)
            break;
    }
    grid.viewport()->repaint();
}

struct Opening {
    double seconds = 0;
    double cpuSeconds = 0;  // of all the process's threads, which a busy machine does not inflate
    int nVisible = 0;
    QStringList visibleCopies;
};

// A light table made and shown on the clip, until its visible thumbnails show.
Opening OpenGrid(CTamselDoc& doc, const QString& cacheRoot)
{
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = ProcessCpuSeconds();
    CLightTableView view(doc, QtViewUi(), CThumbnailCache(cacheRoot));
    view.resize(kViewSize);
    view.show();
    WaitForVisibleThumbnails(view);
    Opening opening;
    opening.seconds = double(timer.nsecsElapsed()) / 1e9;
    opening.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    const auto [first, last] = view.GetGrid().VisibleRows();
    opening.nVisible = last - first + 1;
    for (int row = first; row <= last; ++row)
        opening.visibleCopies << doc.GetImageCopyPath(row);
    return opening;
}

double DjpegSeconds(const QStringList& files)
{
    QStringList args{QStringLiteral("-c"), QStringLiteral("for f; do djpeg \"$f\" > /dev/null || exit 1; done"),
                     QStringLiteral("sh")};
    args += files;
    QElapsedTimer timer;
    timer.start();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<QByteArray> bytes;
        for (const QString& arg : args)
            bytes.push_back(arg.toLocal8Bit());
        std::vector<char*> argv{const_cast<char*>("sh")};
        for (QByteArray& arg : bytes)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp("sh", argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

// One thread's cost of thumbnails made from the files, in ms each.
double MakeThumbnailsMs(const QStringList& files)
{
    const double cpuStart = ThreadCpuMs();
    for (const QString& file : files)
        CThumbnailCache::Make(file);
    return (ThreadCpuMs() - cpuStart) / double(files.size());
}

// One thread's cost of a thumbnail made from an imported copy, which carries
// its own, and from a file without one (a copy of an older clip), against
// djpeg's full decode of the same copies.
void BenchOneThumbnail(const QStringList& photos, const QStringList& copies)
{
    const double madeMs = MakeThumbnailsMs(copies);
    const double decodedMs = MakeThumbnailsMs(photos);
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    DjpegSeconds(copies);
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    const double djpegMs =
        (ms(after.ru_utime) + ms(after.ru_stime) - ms(before.ru_utime) - ms(before.ru_stime)) / double(photos.size());
    qint64 nBytes = 0;
    for (const QString& copy : copies)
        nBytes += QFileInfo(copy).size();
    std::printf("copies of %.1f MB on average; djpeg's full decode %6.1f ms CPU; a thumbnail made in one thread:\n",
                double(nBytes) / double(copies.size()) / 1e6, djpegMs);
    std::printf("  from the copy's EXIF thumbnail %6.2f ms CPU, ratio %5.3f\n", madeMs, madeMs / djpegMs);
    std::printf("  from a file without one        %6.2f ms CPU, ratio %5.3f\n", decodedMs, decodedMs / djpegMs);
}

void BenchOpening(const QString& folder, const QStringList& names)
{
    CTamselDoc doc;
    FillClip(doc, folder, names);
    const QString cache = folder + QStringLiteral("-thumbnails");
    const Opening cold = OpenGrid(doc, cache);
    const Opening warm = OpenGrid(doc, cache);
    const double djpeg = DjpegSeconds(cold.visibleCopies);
    std::printf("opening the grid on %d photos of %dx%d at %dx%d, %d thumbnails visible:\n", int(names.size()),
                kPhotoSize.width(), kPhotoSize.height(), kViewSize.width(), kViewSize.height(), cold.nVisible);
    std::printf("  without a cache  %7.3f s   djpeg on the visible copies %7.3f s   ratio %5.3f (goal 0.15: %s)\n",
                cold.seconds, djpeg, cold.seconds / djpeg, Verdict(cold.seconds <= 0.15 * djpeg));
    std::printf("  with the cache   %7.3f s   ratio to djpeg %5.3f                 (goal 0.2 s: %s)\n", warm.seconds,
                warm.seconds / djpeg, Verdict(warm.seconds <= 0.2));
    std::printf("  CPU time of all threads: without a cache %.3f s, with it %.3f s\n", cold.cpuSeconds,
                warm.cpuSeconds);
}

void BenchScrolling(const QString& folder, const QStringList& names)
{
    CTamselDoc doc;
    FillClip(doc, folder, names);
    CLightTableView view(doc, QtViewUi(), CThumbnailCache(folder + QStringLiteral("-thumbnails")));
    view.resize(kViewSize);
    view.SetZoom(256);
    view.show();
    WaitForVisibleThumbnails(view);
    QScrollBar* pBar = view.GetGrid().verticalScrollBar();
    // A wheel's step at a time, as a reader scrolls, each frame painted.
    constexpr int kStep = 40;
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int value = 0; value <= pBar->maximum(); value += kStep) {
        pBar->setValue(value);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const double start = ThreadCpuMs();
        view.GetGrid().viewport()->repaint();
        cpu.push_back(ThreadCpuMs() - start);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    BlitWidget blit(kViewSize);
    blit.show();
    QCoreApplication::processEvents();
    std::vector<double> blitCpu;
    for (int i = 0; i < 40; ++i) {
        const double start = ThreadCpuMs();
        blit.repaint();
        blitCpu.push_back(ThreadCpuMs() - start);
    }
    std::sort(cpu.begin(), cpu.end());
    const double median = Median(cpu);
    const double worst95 = cpu[size_t(double(cpu.size() - 1) * 0.95)];
    std::printf("scrolling the grid at %dx%d with 256-px thumbnails, %d frames:\n", kViewSize.width(),
                kViewSize.height(), int(cpu.size()));
    std::printf(
        "  a frame: median %6.2f ms CPU (%5.1f x a plain blit of %.2f ms), 95th percentile %6.2f ms, "
        "median wall %6.2f ms (goal 8 ms: %s)\n",
        median, median / Median(blitCpu), Median(blitCpu), worst95, Median(wall), Verdict(worst95 <= 8.0));
}

// Child: a clip of the pictures in the film view, and with the light table
// scrolled through all of them when asked; its peak memory is the parent's figure.
int ChildMemory(const QString& folder, const QStringList& names, bool bLightTable)
{
    CTamselDoc doc;
    FillClip(doc, folder, names);
    // One window holds both views, as the main window holds its clip
    // windows: the light table in front of the film.
    QWidget window;
    window.resize(kViewSize);
    CTamselView film(doc, QtViewUi(), &window);
    film.resize(kViewSize);
    window.show();
    film.repaint();
    if (!bLightTable)
        return doc.GetImageBitmap(doc.GetCurrentImage()).isNull() ? 1 : 0;
    CLightTableView view(doc, QtViewUi(), CThumbnailCache(folder + QStringLiteral("-thumbnails")), &window);
    view.resize(kViewSize);
    view.show();
    // The film stays as it was, under the light table, with its pictures.
    view.raise();
    QScrollBar* pBar = view.GetGrid().verticalScrollBar();
    for (int value = 0;; value += view.GetGrid().viewport()->height() / 2) {
        pBar->setValue(qMin(value, pBar->maximum()));
        WaitForVisibleThumbnails(view);
        if (value >= pBar->maximum())
            break;
    }
    return 0;
}

// Runs this program again in a child process, as a child of the memory
// figure (a process that has threads cannot go on safely after a bare fork);
// its peak memory in MB, or -1.
double PeakMegabytes(const QStringList& childArgs)
{
    std::vector<QByteArray> bytes{QCoreApplication::applicationFilePath().toLocal8Bit()};
    for (const QString& arg : childArgs)
        bytes.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

void BenchMemory(const QString& folder, int nCount)
{
    const auto child = [&](const char* what) {
        return PeakMegabytes(
            {QStringLiteral("--memory-child"), QString::fromLatin1(what), folder, QString::number(nCount)});
    };
    const double film = child("film");
    const double cold = child("table");
    const double warm = child("table");
    std::printf("peak memory with %d pictures: film view alone %6.1f MB\n", nCount, film);
    std::printf("  with the light table, thumbnails made  %6.1f MB, %+6.1f MB (ratio %4.2f; goal +60 MB: %s)\n", cold,
                cold - film, cold / film, Verdict(film > 0 && cold > 0 && cold - film <= 60));
    std::printf("  with the light table, from the cache   %6.1f MB, %+6.1f MB (ratio %4.2f; goal +60 MB: %s)\n", warm,
                warm - film, warm / film, Verdict(film > 0 && warm > 0 && warm - film <= 60));
}

void BenchDragging(const QString& folder, const QStringList& names)
{
    std::vector<int> rows;
    for (int row = 3; row < int(names.size()) && rows.size() < 50; row += int(names.size()) / 50)
        rows.push_back(row);
    const int nTarget = int(names.size()) / 2 + 7;
    constexpr int kRounds = 9;

    // The reference: the same moves and their undo on the document alone.
    std::vector<double> bare;
    {
        CTamselDoc doc;
        FillClip(doc, folder, names);
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            MovePictures(doc, rows, nTarget, QStringLiteral("Move"));
            doc.GetHistory().undo();
            bare.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }

    CTamselDoc doc;
    FillClip(doc, folder, names);
    // The film's window is there, hidden behind the light table as in the
    // program, keeping the pictures near its current one.
    CTamselView film(doc, QtViewUi());
    film.resize(kViewSize);
    film.show();
    film.repaint();
    film.hide();
    CLightTableView view(doc, QtViewUi(), CThumbnailCache(folder + QStringLiteral("-thumbnails")));
    view.resize(kViewSize);
    view.show();
    QCoreApplication::processEvents();
    CLightTableGrid& grid = view.GetGrid();
    std::vector<double> shown;
    std::vector<double> shownCpu;
    for (int i = 0; i < kRounds; ++i) {
        QItemSelection selection;
        for (int row : rows)
            selection.select(view.GetModel().index(row), view.GetModel().index(row));
        grid.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        grid.scrollTo(view.GetModel().index(nTarget));
        QCoreApplication::processEvents();
        std::unique_ptr<QMimeData> pData(view.GetModel().mimeData(grid.selectionModel()->selectedIndexes()));
        const QPoint point = grid.visualRect(view.GetModel().index(nTarget)).topLeft() + QPoint(3, 3);
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ThreadCpuMs();
        QDragEnterEvent enter(point, actions, pData.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &enter);
        QDragMoveEvent move(point, actions, pData.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &move);
        QDropEvent drop(QPointF(point), actions, pData.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &drop);
        QCoreApplication::processEvents();
        grid.viewport()->repaint();
        doc.GetHistory().undo();
        QCoreApplication::processEvents();
        grid.viewport()->repaint();
        shownCpu.push_back(ThreadCpuMs() - cpuStart);
        shown.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (doc.GetHistory().count() != 1)
            std::printf("  (the drop made %d steps, not one)\n", doc.GetHistory().count());
        doc.GetHistory().clear();
    }
    const double median = Median(shownCpu);
    std::printf("dragging %d selected pictures of %d to a new place and undoing it, both views there:\n",
                int(rows.size()), int(names.size()));
    std::printf(
        "  median %6.2f ms CPU of the program's thread (wall %6.2f ms), the document alone %6.2f ms wall "
        "(ratio %5.1f) (goal 50 ms: %s)\n",
        median, Median(shown), Median(bare), median / Median(bare), Verdict(median <= 50));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (app.arguments().contains(QStringLiteral("--quick")))
        options = Options{4, 100, 300};

    // A child of the memory figure: --memory-child film|table <folder> <count>.
    if (const QStringList args = app.arguments(); args.size() == 5 && args[1] == QStringLiteral("--memory-child")) {
        QStringList names;
        for (int i = 0; i < args[4].toInt(); ++i)
            names << QStringLiteral("p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        return ChildMemory(args[3], names, args[2] == QStringLiteral("table"));
    }

    QTemporaryDir work;
    QStringList photos;
    std::printf("writing %d photos of %dx%d...\n", options.nDistinct, kPhotoSize.width(), kPhotoSize.height());
    for (int i = 0; i < options.nDistinct; ++i) {
        photos << work.filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!WritePhoto(photos.last(), i))
            return 1;
    }
    const QStringList imported = ImportPhotos(work.filePath(QStringLiteral("imported")), photos);
    if (imported.isEmpty())
        return 1;
    const QString openFolder = work.filePath(QStringLiteral("open"));
    const QString largeFolder = work.filePath(QStringLiteral("large"));
    const QStringList openNames = MakeCopies(openFolder, imported, options.nOpen);
    const QStringList largeNames = MakeCopies(largeFolder, imported, options.nLarge);
    if (openNames.isEmpty() || largeNames.isEmpty())
        return 1;

    // --only open|scroll|memory|drag runs one of them.
    const qsizetype nOnly = app.arguments().indexOf(QStringLiteral("--only"));
    const QString only = nOnly > 0 ? app.arguments().value(nOnly + 1) : QString();
    const auto wanted = [&only](const char* name) { return only.isEmpty() || only == QLatin1String(name); };
    if (wanted("open")) {
        BenchOneThumbnail(photos, imported);
        BenchOpening(openFolder, openNames);
    }
    if (wanted("scroll"))
        BenchScrolling(openFolder, openNames);
    if (wanted("memory"))
        BenchMemory(largeFolder, int(largeNames.size()));
    if (wanted("drag"))
        BenchDragging(largeFolder, largeNames);
    return 0;
}
