// One repaint of the clip view while stepping through a clip of 24-megapixel
// pictures (JPEG copies, read as the clip reads them) in a 1920 x 1080 view, against a plain blit of a 1920 x 1080
// image onto a window of the same size, both timed in this run. The goal is a median repaint of at most 16 ms. The
// first walk through the clip meets every picture for the first time; the walks back and forth after it find the
// stretched copies the view keeps. Each repaint is timed by the CPU time of this thread, which other programs on a busy
// machine do not inflate; the wall-clock medians are printed beside it.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/common/blit_widget.h"
#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/view/qt_view_ui.h"
#include "gui/view/tamsel_view.h"

namespace {

constexpr QSize kViewSize{1920, 1080};
constexpr QSize kPictureSize{6000, 4000};
constexpr int kPictures = 12;
constexpr int kRounds = 60;
constexpr double kGoalMs = 16.0;

// A photograph-sized picture with detail everywhere, each one different.
QImage MakePicture(int seed)
{
    QImage picture(kPictureSize, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            line[3 * x] = uchar(x * 7 + seed * 50);
            line[3 * x + 1] = uchar(y * 5 + x);
            line[3 * x + 2] = uchar((x ^ y) + seed * 90);
        }
    }
    return picture;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Timing {
    double cpuMs;
    double wallMs;
};

template <typename Step>
Timing MedianRepaint(QWidget& widget, int rounds, Step step)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int i = 0; i < rounds; ++i) {
        step(i);
        QElapsedTimer timer;
        timer.start();
        const double start = ThreadCpuMs();
        widget.repaint();
        cpu.push_back(ThreadCpuMs() - start);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {Median(cpu), Median(wall)};
}

void Report(const char* what, Timing timing, Timing blit)
{
    std::printf("%-38s %7.2f ms CPU (%5.1f x a plain blit), %7.2f ms wall\n", what, timing.cpuMs,
                timing.cpuMs / blit.cpuMs, timing.wallMs);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir work;
    CTamselDoc doc;
    doc.SetWorkDir(work.path() + u'/');
    for (int i = 0; i < kPictures; ++i) {
        const QString name = QStringLiteral("p%1.jpg").arg(i);
        if (!MakePicture(i).save(work.filePath(name), "JPG", 90))
            return 1;
        doc.AddImage(ClipImage{QImage(), name});
    }
    doc.FirstImage();

    CTamselView view(doc, QtViewUi());
    view.resize(kViewSize);
    view.show();
    BlitWidget blit(kViewSize);
    blit.show();
    QCoreApplication::processEvents();

    // The first walk: every step brings a picture not seen before.
    const Timing firstWalk = MedianRepaint(view, kPictures - 1, [&](int) { view.Execute(ID_NEXT_IMAGE); });
    // Then back and forth through the clip.
    bool bForward = false;
    const Timing backAndForth = MedianRepaint(view, kRounds, [&](int) {
        const int c = doc.GetCurrentImage();
        if (c == doc.GetImageCount() - 1 || c == 0)
            bForward = c == 0;
        view.Execute(bForward ? ID_NEXT_IMAGE : ID_PREV_IMAGE);
    });
    const Timing samePicture = MedianRepaint(view, kRounds, [](int) {});
    const Timing blitTiming = MedianRepaint(blit, kRounds, [](int) {});

    std::printf("view %dx%d, %d pictures of %dx%d, median repaint times\n", kViewSize.width(), kViewSize.height(),
                kPictures, kPictureSize.width(), kPictureSize.height());
    Report("first walk, a new picture each step:", firstWalk, blitTiming);
    Report("stepping back and forth:", backAndForth, blitTiming);
    Report("repaint of the same picture:", samePicture, blitTiming);
    std::printf("%-38s %7.2f ms CPU, %7.2f ms wall\n", "plain blit of 1920x1080:", blitTiming.cpuMs, blitTiming.wallMs);
    const double worstMs = std::max(firstWalk.cpuMs, backAndForth.cpuMs);
    std::printf("goal: a repaint after a step in at most %.0f ms: %s\n", kGoalMs,
                worstMs <= kGoalMs ? "met" : "NOT met");
    return 0;
}
