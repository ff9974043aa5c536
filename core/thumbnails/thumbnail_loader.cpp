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

struct CThumbnailLoader::Queue {
    mutable std::mutex mutex;
    std::deque<Job> waiting;
    QSet<QString> pending;  // keys waiting or running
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
    // Written once the grid has it: the files are for the next time.
    m_cache.Keep(job.path, made);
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
