#pragma once

#include <QString>
#include <QStringList>

#include "core/clip/clip_parameters.h"

// A clip as slide XML text (UTF-16, declaration first, no byte-order mark),
// validated against the slide schema: its parameters and the file names of
// its pictures' JPEG copies, in playing order. Empty when it cannot be built:
// the link URL breaks the schema, the link or a name holds a character XML
// forbids (see xml_characters.h), or the XML engine failed.
QString WriteSlideXml(const ClipParameters& parameters, const QStringList& imageNames);
