// The main window at rest: CPU time and title sets while nothing happens, with
// no clip, one clip and two, side by side and maximised, against a bare Qt
// main window with an MDI area at rest in the same process. The goal is under
// 1 % of a core and no title set at all. Run it where titles come back as
// events, on a real X server with a window manager:
//   sh tests/gui/app/under_window_manager.sh build/bench/bench_idle_frame
// (the script sets VELLIX_TEST_PLATFORM=xcb; without it the offscreen platform
// is used, which echoes nothing).

#include <cstdio>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "core/clip/clip_settings.h"
#include "core/res/resource_ids.h"
#include "gui/app/clip_template.h"
#include "gui/app/main_frame.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/win_app.h"
#include "gui/view/tamsel_view.h"
#include "tests/common/recording_clip_ui.h"

namespace {

constexpr int kSettleMs = 500;
constexpr int kMeasureMs = 3000;
constexpr double kGoalPercent = 1.0;

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct TitleSets : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange)
            ++count;
        return false;
    }
};

struct AtRest {
    double percent;
    int titleSets;
};

// Lets the window settle, then measures it at rest.
AtRest Measure(QWidget& window)
{
    RunLoop(kSettleMs);
    TitleSets sets;
    window.installEventFilter(&sets);
    const double before = ProcessCpuSeconds();
    RunLoop(kMeasureMs);
    const double used = ProcessCpuSeconds() - before;
    window.removeEventFilter(&sets);
    return {100.0 * used / (kMeasureMs / 1000.0), sets.count};
}

}  // namespace

int main(int argc, char** argv)
{
    if (const QByteArray platform = qgetenv("VELLIX_TEST_PLATFORM"); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication application(argc, argv);
    std::printf("platform %s, %d ms at rest per state\n", qPrintable(QGuiApplication::platformName()), kMeasureMs);

    QMainWindow bare;
    bare.setCentralWidget(new QMdiArea);
    bare.resize(1000, 700);
    bare.show();
    const AtRest reference = Measure(bare);
    bare.hide();
    std::printf("%-34s %6.2f %% of a core\n", "bare Qt main window", reference.percent);

    QTemporaryDir workDir;
    RecordingClipUi ui;
    ui.settingsDialog = [&workDir](ClipSettings& values) {
        values.workDir = workDir.path();
        return true;
    };
    CWinApp app;
    app.AddDocTemplate(CreateClipTemplate(ui, CreateTamselView));
    app.SetMainWnd(std::make_unique<CMainFrame>(app));
    auto& frame = static_cast<CMainFrame&>(*app.GetMainWnd());
    frame.resize(1000, 700);
    frame.show();

    struct State {
        const char* name;
        int clips;
        bool maximised;
    };
    const State states[] = {{"no clip", 0, false},
                            {"one clip, side by side", 1, false},
                            {"two clips, side by side", 2, false},
                            {"one clip, maximised", 1, true},
                            {"two clips, maximised", 2, true}};
    bool bMet = true;
    for (const State& state : states) {
        while (frame.MDIGetActive())
            frame.ExecuteCommand(ID_FILE_CLOSE);
        for (int i = 0; i < state.clips; ++i) {
            frame.ExecuteCommand(ID_FILE_NEW);
            if (!state.maximised)
                frame.MDIGetActive()->showNormal();
        }
        const AtRest rest = Measure(frame);
        bMet = bMet && rest.percent < kGoalPercent && rest.titleSets == 0;
        std::printf("%-34s %6.2f %% of a core (%.2fx the bare window), %d title sets\n", state.name, rest.percent,
                    reference.percent > 0 ? rest.percent / reference.percent : 0.0, rest.titleSets);
    }
    std::printf("goal: under %.0f %% of a core and no title set at rest: %s\n", kGoalPercent, bMet ? "met" : "MISSED");
    return bMet ? 0 : 1;
}
