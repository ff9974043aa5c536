/*
 * Counts, per path, how many holds the process has on a picture copy. All three functions lock the
 * same mutex, so they may be called from different threads.
 */
#include "core/publish/copies_in_use.h"

#include <map>
#include <mutex>

namespace {

struct HeldCopies {
    std::mutex mutex;
    std::map<QString, int> counts;
};

// Process-wide: every open clip of the program counts, whichever window has it.
HeldCopies& TheHeldCopies()
{
    // Built on first use, which the language makes thread-safe.
    static HeldCopies held;
    return held;
}

}  // namespace

namespace CopiesInUse {

void Hold(const QString& path)
{
    HeldCopies& held = TheHeldCopies();
    const std::lock_guard lock(held.mutex);
    ++held.counts[path];
}

void Release(const QString& path)
{
    HeldCopies& held = TheHeldCopies();
    const std::lock_guard lock(held.mutex);
    const auto found = held.counts.find(path);
    // IsHeld looks only for the entry, so it must go when the count reaches 0. Releasing a path
    // that is not held does nothing.
    if (found != held.counts.end() && --found->second <= 0)
        held.counts.erase(found);
}

bool IsHeld(const QString& path)
{
    HeldCopies& held = TheHeldCopies();
    const std::lock_guard lock(held.mutex);
    return held.counts.contains(path);
}

}  // namespace CopiesInUse
