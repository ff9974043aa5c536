#include <QGuiApplication>

#include "cli/cli_commands.h"

int main(int argc, char* argv[])
{
    // Pictures are decoded and metafiles rendered without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vellix-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    return RunCliCommand(arguments);
}
