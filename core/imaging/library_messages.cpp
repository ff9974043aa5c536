#include "core/imaging/library_messages.h"

#include <cstdarg>
#include <mutex>

#include <tiffio.h>

#include <QtGlobal>

namespace {

thread_local int t_quietDepth = 0;

std::mutex g_mutex;
int g_activeScopes = 0;
QtMessageHandler g_previousQtHandler = nullptr;

TIFFErrorHandler g_tiffError = nullptr;
TIFFErrorHandler g_tiffWarning = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (t_quietDepth > 0)
        return;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(g_mutex);
        previous = g_previousQtHandler;
    }
    if (previous != nullptr)
        previous(type, context, message);
}

void OnTiffError(const char* module, const char* format, va_list arguments)
{
    if (t_quietDepth == 0 && g_tiffError != nullptr)
        g_tiffError(module, format, arguments);
}

void OnTiffWarning(const char* module, const char* format, va_list arguments)
{
    if (t_quietDepth == 0 && g_tiffWarning != nullptr)
        g_tiffWarning(module, format, arguments);
}

// libtiff's handlers are set once, keeping its own for the other threads.
void RouteTiffMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_tiffError = TIFFSetErrorHandler(OnTiffError);
        g_tiffWarning = TIFFSetWarningHandler(OnTiffWarning);
    });
}

}  // namespace

// Qt's handler is the program's to choose: ours stands in only while a
// scope is open, and hands everything else to the one it replaced.
QuietImageLibraries::QuietImageLibraries()
{
    RouteTiffMessages();
    ++t_quietDepth;
    const std::lock_guard lock(g_mutex);
    if (g_activeScopes++ == 0)
        g_previousQtHandler = qInstallMessageHandler(OnQtMessage);
}

QuietImageLibraries::~QuietImageLibraries()
{
    --t_quietDepth;
    const std::lock_guard lock(g_mutex);
    if (--g_activeScopes == 0)
        qInstallMessageHandler(g_previousQtHandler);
}
