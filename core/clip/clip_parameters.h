#pragma once

#include <QString>
#include <QtGlobal>

// What a clip plays with: the size of its show area, the effect, the timing
// and the link. One value that the document holds, the slide XML carries, the
// settings dialog edits and the command-line companion prints.
struct ClipParameters {
    qint32 width = 130;  // of the show area, in pixels
    qint32 height = 100;
    qint32 effect = 11;    // effect number: "fade"
    qint32 pauseTime = 2;  // seconds a picture stays
    qint32 speed = 2;      // seconds a transition takes
    QString linkUrl;

    friend bool operator==(const ClipParameters&, const ClipParameters&) = default;
};
