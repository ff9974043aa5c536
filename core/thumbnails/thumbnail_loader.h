#pragma once

#include <memory>

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include "core/thumbnails/thumbnail_cache.h"

// Gets thumbnails from the cache, or has them made, on a pool of threads (one
// per core), and hands each to the thread that asked, through ready(). The
// requests wait in the order they came; those no longer wanted can be dropped
// before they begin, so a grid scrolled on quickly does not wait for the
// pictures it left behind. Thumbnails made are written to the cache once no
// request waits.
class CThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    explicit CThumbnailLoader(CThumbnailCache cache, QObject* parent = nullptr);
    // Drops what waits and lets what runs finish; its answers go nowhere,
    // what was made goes into the cache.
    ~CThumbnailLoader() override;

    // Asks for the thumbnail of the file at path; one that waits or runs
    // already is not asked for twice.
    void Request(const QString& path, ThumbnailSize size);
    // Drops the waiting requests for files not in wanted.
    void DropWaitingExcept(const QSet<QString>& wanted);
    // Requests waiting or running.
    int GetPendingCount() const;
    // Waits until nothing is pending any more (the answers still come
    // through the event loop) and every thumbnail made is in the cache.
    void WaitForDone();

    const CThumbnailCache& GetCache() const { return m_cache; }

signals:
    // The thumbnail (RGB32, ready to paint), or a null image and why there is none.
    void ready(const QString& path, ThumbnailSize size, const QImage& image, const QString& error);

private:
    struct Queue;

    void RunNext();
    void Deliver(const QString& path, ThumbnailSize size, const QImage& image, const QString& error);

    CThumbnailCache m_cache;
    std::shared_ptr<Queue> m_pQueue;
    QThreadPool m_pool;
};
