#pragma once

#include <functional>

#include <QString>

class QObject;

// Hands a file to the desktop's opener, xdg-open, without waiting for it, and
// calls onFailure with the reason when no opener could be started or the
// opener says it failed (no program for the file, the program failed). The
// opener may keep running, in the program it started, after VELLIX has ended.
// The report comes from the event loop of the receiver's thread.
void OpenWithDesktop(const QString& path, QObject* pReceiver, std::function<void(const QString& reason)> onFailure);

// Why the opener failed, from its exit status (127: the shell found no opener).
QString DescribeOpenerStatus(int nExitStatus);
