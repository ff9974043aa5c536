#pragma once

#include <QString>

// One picture as the slide XML and the web page name it: its source (the
// copy's file name in the clip file, a URL in a web page), its caption and
// its own link, both empty when it has none.
struct SlidePicture {
    QString src;
    QString caption{};
    QString linkUrl{};

    friend bool operator==(const SlidePicture&, const SlidePicture&) = default;
};
