/*
 * Serves decoded pictures by name from a map of shared futures, so that a finished bitmap, one
 * still decoding and one handed in ready-made are all read the same way. Get and IsReady look for
 * an entry that covers the display size and otherwise start a new decode, on the spot or on the
 * pool. New entries go in through Store, which retires the entry they replace and then trims the
 * map. A counter stamped on entries as they are used gives the order of eviction, and a flag
 * shared with the task tells a queued decode that its result is no longer wanted.
 */
#include "core/clip/display_bitmaps.h"

#include <algorithm>
#include <chrono>

#include "core/imaging/picture.h"

namespace {

// Two decodes at once keep both neighbours of a step coming without taking
// every core from the user-interface thread.
constexpr int kDecodeThreads = 2;

}  // namespace

// Runs on pool threads as well as on the caller's, so it must stay free of member state. A failed
// load gives a null bitmap and an empty size.
CDisplayBitmaps::Decoded CDisplayBitmaps::Decode(const QString& path, QSize atLeast)
{
    CPicture picture;
    picture.SetJpegDecodeSize(atLeast);
    if (!picture.Load(path, PictureFormat::Jpeg))
        return {};
    return {picture.MakeBitmap(), picture.GetFullSize()};
}

std::shared_future<CDisplayBitmaps::Decoded> CDisplayBitmaps::Ready(const Decoded& decoded)
{
    // The value is set before the future is shared, so waiting on this entry returns at once.
    std::promise<Decoded> promise;
    promise.set_value(decoded);
    return promise.get_future().share();
}

CDisplayBitmaps::CDisplayBitmaps()
{
    m_pool.setMaxThreadCount(kDecodeThreads);
}

CDisplayBitmaps::~CDisplayBitmaps()
{
    // The flags go up before the wait: queued tasks then return empty results immediately, and
    // only decodes already under way are waited for.
    for (auto& [name, entry] : m_entries)
        *entry.pDropped = true;
    m_pool.waitForDone();
}

void CDisplayBitmaps::SetDisplaySize(QSize size)
{
    m_displaySize = size;
}

bool CDisplayBitmaps::Covers(const Entry& entry) const
{
    if (entry.madeFor.isEmpty())
        return true;
    // Both sides must be large enough: a bitmap made for 800x600 covers 640x480 but not 1024x600.
    // Without a display size, only full-size entries count.
    return !m_displaySize.isEmpty() && entry.madeFor.width() >= m_displaySize.width()
           && entry.madeFor.height() >= m_displaySize.height();
}

void CDisplayBitmaps::Store(const QString& name, Entry entry)
{
    entry.nLastUse = ++m_nClock;
    if (!entry.pDropped)
        entry.pDropped = std::make_shared<std::atomic<bool>>(false);
    // The replaced entry's decode may still be queued; flagging it saves the pool the work.
    if (const auto it = m_entries.find(name); it != m_entries.end())
        *it->second.pDropped = true;
    m_entries[name] = std::move(entry);
    Trim();
}

void CDisplayBitmaps::Hold(const QString& name, const QImage& bitmap)
{
    if (!bitmap.isNull())
        Store(name, Entry{Ready({bitmap, bitmap.size()}), nullptr, QSize(), 0});
}

void CDisplayBitmaps::Forget(const QString& name)
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        return;
    *it->second.pDropped = true;
    m_entries.erase(it);
}

QImage CDisplayBitmaps::Get(const QString& name, const QString& path)
{
    const auto it = m_entries.find(name);
    if (it != m_entries.end() && Covers(it->second)) {
        it->second.nLastUse = ++m_nClock;
        // Blocks until a decode still queued or running is done. A skipped decode's empty result
        // does not turn up here, since flagged entries leave the map at the same moment.
        return it->second.bitmap.get().bitmap;
    }
    if (path.isEmpty())
        return QImage();
    const Decoded decoded = Decode(path, m_displaySize);
    // A failed decode is stored too, so an unreadable copy is not read again while its entry
    // lasts.
    if (!m_displaySize.isEmpty())
        Store(name, Entry{Ready(decoded), nullptr, m_displaySize, 0});
    return decoded.bitmap;
}

bool CDisplayBitmaps::IsReady(const QString& name, const QString& path)
{
    const auto it = m_entries.find(name);
    if (it != m_entries.end() && Covers(it->second))
        return it->second.bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // No background decode can be begun here, so the caller is sent on to Get instead of waiting
    // for a bitmap that would not come.
    if (m_displaySize.isEmpty() || path.isEmpty())
        return true;
    StartDecode(name, path);
    return false;
}

QImage CDisplayBitmaps::DecodeFullSize(const QString& name, const QString& path) const
{
    const auto it = m_entries.find(name);
    if (it != m_entries.end() && it->second.madeFor.isEmpty())
        return it->second.bitmap.get().bitmap;
    return path.isEmpty() ? QImage() : Decode(path, QSize()).bitmap;
}

QSize CDisplayBitmaps::GetKnownSize(const QString& name) const
{
    const auto it = m_entries.find(name);
    // The zero wait keeps this from blocking on a decode in progress.
    if (it == m_entries.end() || it->second.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return QSize();
    return it->second.bitmap.get().fullSize;
}

void CDisplayBitmaps::StartDecode(const QString& name, const QString& path)
{
    auto pDropped = std::make_shared<std::atomic<bool>>(false);
    // The pool takes a copyable function while a packaged_task can only be moved, hence the shared
    // pointer. Path and size are captured by value because the display size may change before the
    // task runs.
    auto pTask = std::make_shared<std::packaged_task<Decoded()>>(
        [path, size = m_displaySize, pDropped] { return *pDropped ? Decoded() : Decode(path, size); });
    Store(name, Entry{pTask->get_future().share(), pDropped, m_displaySize, 0});
    m_pool.start([pTask] { (*pTask)(); });
}

void CDisplayBitmaps::SetNear(const QStringList& near, const QStringList& ahead,
                              const std::function<QString(const QString&)>& pathOf)
{
    // Set before any decode starts, because each Store trims and Trim spares the names in this
    // set.
    m_near = std::set<QString>(near.begin(), near.end());
    if (m_displaySize.isEmpty())
        return;
    for (const QStringList* pNames : {&near, &ahead}) {
        for (const QString& name : *pNames) {
            const auto it = m_entries.find(name);
            if (it != m_entries.end() && Covers(it->second)) {
                it->second.nLastUse = ++m_nClock;
                continue;
            }
            if (const QString path = pathOf(name); !path.isEmpty())
                StartDecode(name, path);
        }
    }
}

void CDisplayBitmaps::Trim()
{
    // Names in m_near are passed over, so the map may stay above the limit when nothing else is
    // left to drop.
    while (int(m_entries.size()) > kMaxHeld) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (m_near.count(it->first) == 0
                && (oldest == m_entries.end() || it->second.nLastUse < oldest->second.nLastUse))
                oldest = it;
        }
        if (oldest == m_entries.end())
            return;
        *oldest->second.pDropped = true;
        m_entries.erase(oldest);
    }
}
