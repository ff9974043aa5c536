#pragma once

#include "gui/framework/menu_resource.h"

// Menu IDR_POP_MENU: the one popup "_pop_menu" of the clip view's context menu.
const CMenuResource& ViewPopupMenu();
