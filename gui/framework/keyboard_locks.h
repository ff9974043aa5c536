#pragma once

#include <optional>

enum class KeyboardLock { Caps, Num, Scroll };

// Whether the keyboard lock is on; empty where the platform cannot tell (only
// an X11 display answers, the offscreen and Wayland platforms do not).
std::optional<bool> IsKeyboardLockOn(KeyboardLock lock);
