#include "cli/ctrl_c_stop.h"

namespace {

volatile std::sig_atomic_t g_bRequested = 0;

void OnInterrupt(int)
{
    g_bRequested = 1;
}

}  // namespace

CCtrlCStop::CCtrlCStop()
{
    g_bRequested = 0;
    sigaction(SIGINT, nullptr, &m_previous);
    // Started with SIGINT ignored (in the background of a shell, by nohup),
    // the process was asked not to stop at Ctrl-C: it keeps on.
    if (m_previous.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    m_bInstalled = true;
}

CCtrlCStop::~CCtrlCStop()
{
    if (m_bInstalled)
        sigaction(SIGINT, &m_previous, nullptr);
}

bool CCtrlCStop::IsRequested()
{
    return g_bRequested != 0;
}
