#pragma once

#include <QStringList>

// Exit statuses of vellix-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Runs one command line (without the program name); prints results to stdout
// and errors to stderr; returns the exit status.
int RunCliCommand(const QStringList& arguments);

// The text of --help.
QString CliUsage();
