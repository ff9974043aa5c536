#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program: New without a file, Open with
// one, or an answer on the terminal instead of a window.
struct CCommandLineInfo {
    enum class Shell { FileNew, FileOpen, ShowVersion, ShowHelp, Error };

    Shell nShellCommand = Shell::FileNew;
    QString strFileName;
    // The version line, the usage text or the error for the terminal.
    QString strMessage;
};

// Parses the program's arguments (the first is the program itself) after Qt
// has taken its own options out of them.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);
