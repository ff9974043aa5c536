#pragma once

#include <QString>

#include "core/clip/clip_parameters.h"

// Everything the Clip settings dialog edits: where the clip lives and what it
// plays with.
struct ClipSettings {
    QString workDir;
    QString clipName;
    ClipParameters parameters;
};
