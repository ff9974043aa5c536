#include "gui/app/shell_opener.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

extern char** environ;

namespace {

// The opener runs under a small shell that writes its exit status to fd 3 and
// ends; the opener itself gets no fd 3, so the status arrives as soon as it is
// known, even while a program it started keeps running. The path is the
// shell's "$1", never part of the command text.
const char* const kOpenerScript = "xdg-open \"$1\" 3>&-; echo $? >&3";

// Reads the status line of one opener and reaps its shell.
class OpenerWatch : public QObject
{
public:
    OpenerWatch(int fd, pid_t pid, QObject* pReceiver, std::function<void(const QString&)> onFailure)
        : QObject(pReceiver),
          m_fd(fd),
          m_pid(pid),
          m_notifier(fd, QSocketNotifier::Read, this),
          m_onFailure(std::move(onFailure))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &OpenerWatch::OnReadable);
    }
    ~OpenerWatch() override
    {
        m_notifier.setEnabled(false);
        ::close(m_fd);
        // The shell ends right after it wrote; when it has not yet (VELLIX
        // ends first), the system adopts it.
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, WNOHANG);
    }

private:
    void OnReadable()
    {
        char buffer[32];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_status.append(buffer, n);
            if (!m_status.contains('\n'))
                return;
        } else if (n < 0 && errno == EINTR) {
            return;
        }
        m_notifier.setEnabled(false);
        int nShellStatus = 0;
        if (::waitpid(m_pid, &nShellStatus, 0) == m_pid)
            m_pid = 0;
        bool bNumber = false;
        int nExitStatus = m_status.trimmed().toInt(&bNumber);
        if (!bNumber)  // the shell itself failed before it could write
            nExitStatus = WIFEXITED(nShellStatus) ? WEXITSTATUS(nShellStatus) : 128;
        const auto onFailure = std::move(m_onFailure);
        deleteLater();
        if (nExitStatus != 0)
            onFailure(DescribeOpenerStatus(nExitStatus));
    }

    int m_fd;
    pid_t m_pid;
    QSocketNotifier m_notifier;
    QByteArray m_status;
    std::function<void(const QString&)> m_onFailure;
};

}  // namespace

QString DescribeOpenerStatus(int nExitStatus)
{
    switch (nExitStatus) {
        case 0:
            return {};
        case 2:
            return QCoreApplication::translate("ShellOpener", "The file was not found (xdg-open exit status 2).");
        case 3:
            return QCoreApplication::translate(
                "ShellOpener", "The desktop has no program for this kind of file (xdg-open exit status 3).");
        case 4:
            return QCoreApplication::translate("ShellOpener",
                                               "The program for this kind of file failed (xdg-open exit status 4).");
        case 126:
            return QCoreApplication::translate("ShellOpener", "The desktop's opener, xdg-open, cannot be run.");
        case 127:
            return QCoreApplication::translate("ShellOpener", "The desktop's opener, xdg-open, is not installed.");
        default:
            return QCoreApplication::translate("ShellOpener", "xdg-open ended with exit status %1.").arg(nExitStatus);
    }
}

void OpenWithDesktop(const QString& path, QObject* pReceiver, std::function<void(const QString& reason)> onFailure)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        onFailure(QCoreApplication::translate("ShellOpener", "The opener could not be started: %1.")
                      .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    const QByteArray file = path.toLocal8Bit();
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    char name[] = "vellix-open";
    char* argv[] = {shell, dashC, const_cast<char*>(kOpenerScript), name, const_cast<char*>(file.constData()), nullptr};
    pid_t pid = 0;
    const int nError = posix_spawn(&pid, shell, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (nError != 0) {
        ::close(fds[0]);
        onFailure(QCoreApplication::translate("ShellOpener", "The opener could not be started: %1.")
                      .arg(QString::fromLocal8Bit(std::strerror(nError))));
        return;
    }
    new OpenerWatch(fds[0], pid, pReceiver, std::move(onFailure));
}
