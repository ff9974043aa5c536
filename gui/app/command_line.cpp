/*
 * Turns the argument list into one decision for the program and, where needed, a text for the
 * terminal. Nothing is printed and the program is not ended here; the caller acts on the result.
 * The checks run in a fixed order: parse error, help, version, then the clip files.
 */
#include "gui/app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"

CCommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Designs picture slide shows for the web."));
    // Not addHelpOption: its --help-all would list Qt's options, which the
    // parsing here never sees.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QCoreApplication::translate("CommandLine", "Displays this help."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("clip"),
        QCoreApplication::translate("CommandLine", "The clip file to open; without it a new clip is made."),
        QCoreApplication::translate("CommandLine", "[clip.xml]"));

    CCommandLineInfo info;
    // parse, unlike process, reports a bad option by returning false instead of ending the
    // program. An unknown option beside --help therefore gives Error, not the help.
    if (!parser.parse(arguments)) {
        info.nShellCommand = CCommandLineInfo::Shell::Error;
        info.strMessage = parser.errorText();
        return info;
    }
    // Help is tested before version, so it wins when both are given, and either one makes any file
    // names irrelevant.
    if (parser.isSet(helpOption)) {
        info.nShellCommand = CCommandLineInfo::Shell::ShowHelp;
        info.strMessage = parser.helpText();
        return info;
    }
    if (parser.isSet(versionOption)) {
        info.nShellCommand = CCommandLineInfo::Shell::ShowVersion;
        info.strMessage =
            QStringLiteral("%1 %2\n").arg(LoadString(IDS_APP_TITLE), QCoreApplication::applicationVersion());
        return info;
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // Opening only one of them would drop the others without a word.
        info.nShellCommand = CCommandLineInfo::Shell::Error;
        // For "a.xml b.xml" the message ends in "not 2."
        info.strMessage =
            QCoreApplication::translate("CommandLine", "Only one clip file can be named, not %1.").arg(files.size());
        return info;
    }
    if (files.size() == 1) {
        info.nShellCommand = CCommandLineInfo::Shell::FileOpen;
        info.strFileName = files.first();
    }
    // With no file named, nShellCommand still has its initial FileNew.
    return info;
}
