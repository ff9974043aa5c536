#pragma once

#include "gui/framework/mdi_child_wnd.h"

// A clip window: opens maximised and cannot be made smaller than 300 x 200.
class CChildFrame : public CMDIChildWnd
{
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{300, 200};

    explicit CChildFrame(QWidget* parent = nullptr);

protected:
    void OnCreate() override;
};
