#pragma once

#include <QString>

class CTamselDoc;

// The clip as slide XML text (UTF-16, declaration first, no byte-order mark),
// validated against the slide schema. Empty when it cannot be built: the link
// URL breaks the schema, or the XML engine failed.
QString WriteSlideXml(const CTamselDoc& doc);
