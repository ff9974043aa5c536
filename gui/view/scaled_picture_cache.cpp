#include "gui/view/scaled_picture_cache.h"

#include "gui/view/nearest_scale.h"

namespace {

// Spare buffers kept for reuse; fresh memory costs a page fault per page.
constexpr size_t kMaxSpares = 2;

}  // namespace

QImage CScaledPictureCache::Get(const QImage& image, QRect source, QSize size)
{
    // The cache key changes whenever the picture's pixels do.
    const qint64 nKey = image.cacheKey();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->nKey == nKey && it->source == source && it->size == size) {
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().scaled;
        }
    }
    const Entry* pCover = FindCover(nKey, source, size);
    const QImage& from = pCover ? pCover->scaled : image;
    const QRect whole = pCover ? pCover->source : image.rect();
    const QImage::Format format = ScaledFormat(from.format());
    if (size.isEmpty() || from.isNull())
        return {};

    // The cover must outlive the eviction: hold it.
    const QImage hold = from;
    Evict(qsizetype(size.width()) * size.height() * QImage::toPixelFormat(format).bitsPerPixel() / 8);
    QImage scaled = TakeSpare(size, format);
    if (scaled.isNull())
        scaled = QImage(size, format);
    if (scaled.isNull() || !ScaleNearestInto(scaled, hold, whole, source))
        return {};
    m_nCachedBytes += scaled.sizeInBytes();
    m_entries.push_front({nKey, source, size, scaled});
    return scaled;
}

const CScaledPictureCache::Entry* CScaledPictureCache::FindCover(qint64 nKey, QRect source, QSize size) const
{
    for (const Entry& entry : m_entries) {
        // At least as many copy pixels per picture pixel as the request needs.
        const bool bFineEnough =
            qint64(entry.size.width()) * source.width() >= qint64(size.width()) * entry.source.width()
            && qint64(entry.size.height()) * source.height() >= qint64(size.height()) * entry.source.height();
        if (entry.nKey == nKey && entry.source.contains(source) && bFineEnough)
            return &entry;
    }
    return nullptr;
}

void CScaledPictureCache::Evict(qsizetype nBytes)
{
    while (!m_entries.empty() && m_nCachedBytes + nBytes > m_nBudgetBytes) {
        m_nCachedBytes -= m_entries.back().scaled.sizeInBytes();
        m_spares.push_front(std::move(m_entries.back().scaled));
        m_entries.pop_back();
    }
    while (m_spares.size() > kMaxSpares)
        m_spares.pop_back();
}

QImage CScaledPictureCache::TakeSpare(QSize size, QImage::Format format)
{
    for (auto it = m_spares.begin(); it != m_spares.end(); ++it) {
        // Only memory nobody else still shows can be drawn over.
        if (it->size() == size && it->format() == format && it->isDetached()) {
            QImage spare = std::move(*it);
            m_spares.erase(it);
            return spare;
        }
    }
    return {};
}
