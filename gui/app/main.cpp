#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QIcon>

#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "core/util/translations.h"
#include "gui/app/command_line.h"
#include "gui/app/tamsel_app.h"
#include "gui/view/tamsel_view.h"

namespace {

// Whether the arguments ask only for the version or the usage. Qt's own
// options are still among them here, so anything else waits for the full
// parse after Qt has taken those out.
bool AsksOnlyForText(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CCommandLineInfo::Shell shell = ParseCommandLine(arguments).nShellCommand;
    return shell == CCommandLineInfo::Shell::ShowVersion || shell == CCommandLineInfo::Shell::ShowHelp;
}

}  // namespace

int main(int argc, char* argv[])
{
    // --version and --help answer on a terminal that may have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && AsksOnlyForText(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Before anything speaks, --help included.
    InstallUserLanguage(application);
    QApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvane.vellix"));
    // Also for the Clip settings dialog, which comes before the main window.
    QApplication::setWindowIcon(QIcon(ResourcePath(QStringLiteral("ICON"), IDR_MAINFRAME)));

    CCommandLineInfo cmdInfo = ParseCommandLine(QApplication::arguments());
    switch (cmdInfo.nShellCommand) {
        case CCommandLineInfo::Shell::ShowVersion:
        case CCommandLineInfo::Shell::ShowHelp:
            std::fputs(qPrintable(cmdInfo.strMessage), stdout);
            return EXIT_SUCCESS;
        case CCommandLineInfo::Shell::Error:
            std::fprintf(stderr, "vellix: %s\n", qPrintable(cmdInfo.strMessage));
            return EXIT_FAILURE;
        default:
            break;
    }

    CTamselApp app(std::move(cmdInfo), CreateTamselView);
    return app.Run();
}
