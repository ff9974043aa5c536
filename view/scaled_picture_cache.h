#pragma once

#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>

// The stretched pictures of the last paint, so that a repaint without a
// change of picture or size does not stretch a large picture again.
class CScaledPictureCache
{
public:
    // ScaleNearest of the request, from the cache when the same picture, part
    // and size were asked for since the last Trim.
    QImage Get(const QImage& image, QRect source, QSize size);
    // Forgets what was not asked for since the last call.
    void Trim();

private:
    struct Entry {
        qint64 nKey;
        QRect source;
        QSize size;
        QImage scaled;
        bool bUsed;
    };
    std::vector<Entry> m_entries;
};
