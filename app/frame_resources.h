#pragma once

#include <span>

#include "framework/mdi_frame_wnd.h"
#include "framework/menu_resource.h"

// The main frame's resources with their exact texts and command ids.

// Menu 128, shown while no clip window is open.
const CMenuResource& MainFrameMenu();
// Menu 129, the clip template's, shown while a clip window is active.
const CMenuResource& ClipWindowMenu();
// Accelerators 128.
std::span<const CAccelerator> MainFrameAccelerators();
// Toolbar 128: command ids in button order, 0 for a separator. The buttons
// take the images of the strips in this order.
std::span<const int> MainFrameToolbar();
