#pragma once

#include <span>

#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/menu_resource.h"

// The main frame's resources with their exact texts and command ids.

// Menu IDR_MAINFRAME, shown while no clip window is open.
const CMenuResource& MainFrameMenu();
// Menu IDR_TAMSETYPE, the clip template's, shown while a clip window is active.
const CMenuResource& ClipWindowMenu();
// Accelerators IDR_MAINFRAME.
std::span<const CAccelerator> MainFrameAccelerators();
// Toolbar IDR_MAINFRAME: command ids in button order, 0 for a separator. The buttons
// take the images of the strips in this order.
std::span<const int> MainFrameToolbar();
