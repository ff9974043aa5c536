#include "gui/app/child_frame.h"

CChildFrame::CChildFrame(QWidget* parent) : CMDIChildWnd(parent)
{
    setMinimumSize(kMinimumSize);
}

void CChildFrame::OnCreate()
{
    // Every clip window opens maximised, also one made with New Window; it
    // shows so once the template shows it.
    setWindowState(windowState() | Qt::WindowMaximized);
}
