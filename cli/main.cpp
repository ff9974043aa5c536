#include <cstdio>

#include <QGuiApplication>
#include <QUtf8StringView>

#include "cli/cli_commands.h"
#include "core/util/translations.h"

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
            const QString message =
                QCoreApplication::translate("Cli",
                                            "vellix-cli: the name \"%1\" is not valid UTF-8 text, which VELLIX cannot "
                                            "use; rename the file and try again\n")
                    .arg(QString::fromUtf8(argv[i]));
            std::fputs(message.toUtf8().constData(), stderr);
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
    QGuiApplication app(argc, argv);
    // Before anything speaks, the refusal of a name below included.
    InstallUserLanguage(app);
    if (const int status = RefuseNamesThatAreNoText(argc, argv); status != kExitSuccess)
        return status;
    QGuiApplication::setApplicationName(QStringLiteral("vellix-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));
    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    return RunCliCommand(arguments);
}
