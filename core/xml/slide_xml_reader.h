#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/clip/clip_parameters.h"
#include "core/xml/slide_picture.h"

// What a clip file holds, read in full before any of it is applied.
struct SlideXmlContent {
    ClipParameters parameters;
    std::vector<SlidePicture> pictures;  // every img, in document order

    // The src of every img, in document order.
    QStringList ImageSources() const
    {
        QStringList sources;
        for (const SlidePicture& picture : pictures)
            sources << picture.src;
        return sources;
    }
};

// Larger is no clip file: even a hundred thousand pictures take a few megabytes.
inline constexpr qsizetype kMaxClipFileBytes = 64 * 1024 * 1024;

// Parses the bytes of a clip file (UTF-8, or UTF-16 with a byte-order mark).
// Lenient about order and extra content, strict about what it needs: an img's
// caption and url are taken as they stand when present, as the clip's link
// is, and are empty when missing. Throws
// XmlError when the text is not loadable, a required element or attribute is
// missing, a number is not a 32-bit decimal integer, or the text is larger
// than kMaxClipFileBytes.
SlideXmlContent ParseSlideXml(const QByteArray& bytes);
