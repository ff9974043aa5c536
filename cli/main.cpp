#include <cstdio>

#include <QGuiApplication>
#include <QUtf8StringView>

#include "cli/cli_commands.h"

namespace {

QtMessageHandler g_qtHandler = nullptr;

// The companion prints its own messages itself. What Qt says on the way (a
// missing runtime folder, a font database) is noise on a console and in
// scripts; only a critical or fatal error keeps its reason.
// A user who sets QT_LOGGING_RULES asked for Qt's messages and gets them all.
void DropQtChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        g_qtHandler(type, context, message);
}

// A name in bytes that are no UTF-8 text reaches Qt with those bytes
// replaced, and would then name a file that does not exist.
int RefuseNamesThatAreNoText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (!QUtf8StringView(argv[i]).isValidUtf8()) {
            const QByteArray shown = QString::fromUtf8(argv[i]).toUtf8();
            std::fprintf(stderr,
                         "vellix-cli: the name \"%s\" is not valid UTF-8 text, which VELLIX cannot use; rename the "
                         "file and try again\n",
                         shown.constData());
            return kExitFailure;
        }
    }
    return kExitSuccess;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        g_qtHandler = qInstallMessageHandler(DropQtChatter);
    // Pictures are decoded and metafiles rendered without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const int status = RefuseNamesThatAreNoText(argc, argv); status != kExitSuccess)
        return status;
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vellix-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    return RunCliCommand(arguments);
}
