#pragma once

#include "framework/menu_resource.h"

// Menu 149: the one popup "_pop_menu" of the clip view's context menu.
const CMenuResource& ViewPopupMenu();
