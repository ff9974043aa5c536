#include "core/thumbnails/thumbnail_loader.h"

#include <deque>
#include <mutex>

#include <QHash>

namespace {

struct Job {
    QString path;
    ThumbnailSize size = ThumbnailSize::Normal;
};

QString JobKey(const QString& path, ThumbnailSize size)
{
    return QString::number(ThumbnailPixels(size)) + u':' + path;
}

}  // namespace

// Thumbnails made wait here to be written to the cache until no request
// waits, so that writing never delays one that is wanted now; but never more
// than this many.
constexpr size_t kMaxUnwritten = 8;

struct Unwritten {
    QString path;
    ThumbnailPair pair;
};

struct CThumbnailLoader::Queue {
    mutable std::mutex mutex;
    std::deque<Job> waiting;
    QSet<QString> pending;  // keys waiting or running
    std::vector<Unwritten> unwritten;
};

CThumbnailLoader::CThumbnailLoader(CThumbnailCache cache, QObject* parent)
    : QObject(parent),
      m_cache(std::move(cache)),
      m_pQueue(std::make_shared<Queue>())
{
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

CThumbnailLoader::~CThumbnailLoader()
{
    {
        std::lock_guard lock(m_pQueue->mutex);
        m_pQueue->waiting.clear();
    }
    m_pool.waitForDone();
    for (const Unwritten& made : m_pQueue->unwritten)
        m_cache.Keep(made.path, made.pair);
}

void CThumbnailLoader::Request(const QString& path, ThumbnailSize size)
{
    {
        std::lock_guard lock(m_pQueue->mutex);
        const QString key = JobKey(path, size);
        if (m_pQueue->pending.contains(key))
            return;
        m_pQueue->pending.insert(key);
        m_pQueue->waiting.push_back(Job{path, size});
    }
    // Each start takes whichever request is first when a thread is free.
    m_pool.start([this] { RunNext(); });
}

void CThumbnailLoader::DropWaitingExcept(const QSet<QString>& wanted)
{
    std::lock_guard lock(m_pQueue->mutex);
    std::erase_if(m_pQueue->waiting, [this, &wanted](const Job& job) {
        if (wanted.contains(job.path))
            return false;
        m_pQueue->pending.remove(JobKey(job.path, job.size));
        return true;
    });
}

int CThumbnailLoader::GetPendingCount() const
{
    std::lock_guard lock(m_pQueue->mutex);
    return int(m_pQueue->pending.size());
}

void CThumbnailLoader::WaitForDone()
{
    m_pool.waitForDone();
    std::vector<Unwritten> toWrite;
    {
        std::lock_guard lock(m_pQueue->mutex);
        toWrite.swap(m_pQueue->unwritten);
    }
    for (const Unwritten& unwritten : toWrite)
        m_cache.Keep(unwritten.path, unwritten.pair);
}

void CThumbnailLoader::RunNext()
{
    Job job;
    {
        std::lock_guard lock(m_pQueue->mutex);
        if (m_pQueue->waiting.empty())
            return;  // dropped
        job = std::move(m_pQueue->waiting.front());
        m_pQueue->waiting.pop_front();
    }
    QImage image = m_cache.Read(job.path, job.size);
    ThumbnailPair made;
    if (image.isNull()) {
        made = CThumbnailCache::Make(job.path);
        image = made.Of(job.size).image;
    }
    Deliver(job.path, job.size, image.convertToFormat(QImage::Format_RGB32), made.error);
    // The files are for the next time: written once nothing waits.
    std::vector<Unwritten> toWrite;
    {
        std::lock_guard lock(m_pQueue->mutex);
        if (!made.normal.isNull())
            m_pQueue->unwritten.push_back({job.path, made});
        if (m_pQueue->waiting.empty() || m_pQueue->unwritten.size() >= kMaxUnwritten)
            toWrite.swap(m_pQueue->unwritten);
    }
    for (const Unwritten& unwritten : toWrite)
        m_cache.Keep(unwritten.path, unwritten.pair);
}

void CThumbnailLoader::Deliver(const QString& path, ThumbnailSize size, const QImage& image, const QString& error)
{
    // Delivered on the loader's thread, and pending until then, so that it is
    // not asked for again meanwhile; a loader gone by then takes its queued
    // answers with it.
    QMetaObject::invokeMethod(
        this,
        [this, path, size, image, error] {
            {
                std::lock_guard lock(m_pQueue->mutex);
                m_pQueue->pending.remove(JobKey(path, size));
            }
            emit ready(path, size, image, error);
        },
        Qt::QueuedConnection);
}
