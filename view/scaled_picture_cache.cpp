/*
 * Keeps scaled pictures between calls to Trim, looked up linearly by picture key, part and size.
 */
#include "view/scaled_picture_cache.h"

#include <algorithm>

#include "view/nearest_scale.h"

QImage CScaledPictureCache::Get(const QImage& image, QRect source, QSize size)
{
    // The cache key changes whenever the picture's pixels do.
    const qint64 nKey = image.cacheKey();
    for (Entry& entry : m_entries) {
        if (entry.nKey == nKey && entry.source == source && entry.size == size) {
            entry.bUsed = true;
            return entry.scaled;
        }
    }
    QImage scaled = ScaleNearest(image, source, size);
    // Stored as used, so the entry survives the next Trim.
    m_entries.push_back({nKey, source, size, scaled, true});
    return scaled;
}

void CScaledPictureCache::Trim()
{
    // Clearing the survivors' marks makes each entry earn its place again before the following
    // Trim.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.bUsed; });
    for (Entry& entry : m_entries)
        entry.bUsed = false;
}
