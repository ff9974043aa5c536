/*
 * Asks the X server for the state of a keyboard indicator and gives an empty result wherever that
 * question cannot be put.
 */
#include "gui/framework/keyboard_locks.h"

#include <QGuiApplication>

#ifdef VELLIX_HAVE_XKB
#include <X11/XKBlib.h>
#endif

std::optional<bool> IsKeyboardLockOn(KeyboardLock lock)
{
#ifdef VELLIX_HAVE_XKB
    const auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = pX11 ? pX11->display() : nullptr;
    if (!pDisplay)
        return std::nullopt;
    const char* name = lock == KeyboardLock::Caps  ? "Caps Lock"
                       : lock == KeyboardLock::Num ? "Num Lock"
                                                   : "Scroll Lock";
    Bool bOn = False;
    // The call fails when the keyboard has no indicator of that name, which is reported as unknown
    // rather than off.
    if (!XkbGetNamedIndicator(pDisplay, XInternAtom(pDisplay, name, False), nullptr, &bOn, nullptr, nullptr))
        return std::nullopt;
    return bOn == True;
#else
    Q_UNUSED(lock);
    return std::nullopt;
#endif
}
