#pragma once

#include <list>

#include <QImage>
#include <QRect>
#include <QSize>

// Stretched copies of the clip's pictures, so that a picture is stretched
// from its full size once per frame size, not on every paint. A request that
// a cached copy of the same picture covers at least as finely is cut from that
// copy, which is far cheaper than going back to a large picture. When the
// copies would pass the budget, those used longest ago go, and their memory
// serves the next copy of the same size.
class CScaledPictureCache
{
public:
    explicit CScaledPictureCache(qsizetype nBudgetBytes) : m_nBudgetBytes(nBudgetBytes) {}

    void SetBudget(qsizetype nBudgetBytes) { m_nBudgetBytes = nBudgetBytes; }

    // The part source of the image stretched to size (as ScaleNearest).
    QImage Get(const QImage& image, QRect source, QSize size);

    qsizetype GetCachedBytes() const { return m_nCachedBytes; }

private:
    struct Entry {
        qint64 nKey;
        QRect source;
        QSize size;
        QImage scaled;
    };
    const Entry* FindCover(qint64 nKey, QRect source, QSize size) const;
    // Makes room for nBytes more; what goes is kept as spare memory.
    void Evict(qsizetype nBytes);
    QImage TakeSpare(QSize size, QImage::Format format);

    qsizetype m_nBudgetBytes;
    qsizetype m_nCachedBytes = 0;
    std::list<Entry> m_entries;  // the most recently used first
    std::list<QImage> m_spares;
};
