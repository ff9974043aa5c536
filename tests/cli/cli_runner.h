/*
 * Gives the tests the exit code and both output streams of a program run as text. RunCli starts
 * the program and Finished waits and collects; ShowJson and Images build on them to read a clip
 * back through the show command.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

// Runs vellix-cli as a real process, as a user or a script does.

struct CliResult {
    int nExitCode = -1;  // -1 when it crashed or did not end within a minute
    QString strOut;
    QString strErr;
};

// Takes a process already started, so a test can signal it or start several before it waits.
inline CliResult Finished(QProcess& process)
{
    CliResult result;
    if (!process.waitForFinished(60000))
        return result;
    result.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.strOut = QString::fromUtf8(process.readAllStandardOutput());
    result.strErr = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline CliResult RunCli(const QStringList& arguments,
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELLIX_CLI_PATH), arguments);
    return Finished(process);
}

// Gives an empty object when the output is no JSON object; the exit code is not looked at.
inline QJsonObject ShowJson(const QString& clip)
{
    const CliResult shown = RunCli({QStringLiteral("show"), clip, QStringLiteral("--json")});
    return QJsonDocument::fromJson(shown.strOut.toUtf8()).object();
}

inline QStringList Images(const QJsonObject& clip)
{
    QStringList names;
    for (const QJsonValue& name : clip.value(QStringLiteral("images")).toArray())
        names << name.toString();
    return names;
}
