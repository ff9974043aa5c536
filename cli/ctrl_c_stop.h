#pragma once

#include <csignal>

// While one lives, Ctrl-C (SIGINT) does not end the process but asks the work
// under way to stop at its next clean point; the handler it replaced comes
// back afterwards. A SIGINT ignored already stays ignored.
class CCtrlCStop
{
public:
    CCtrlCStop();
    ~CCtrlCStop();
    CCtrlCStop(const CCtrlCStop&) = delete;
    CCtrlCStop& operator=(const CCtrlCStop&) = delete;

    static bool IsRequested();

private:
    struct sigaction m_previous {};
    bool m_bInstalled = false;
};
