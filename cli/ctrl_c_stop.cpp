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
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_previous);
}

CCtrlCStop::~CCtrlCStop()
{
    sigaction(SIGINT, &m_previous, nullptr);
}

bool CCtrlCStop::IsRequested()
{
    return g_bRequested != 0;
}
