#pragma once

#include <vector>

#include <QString>

#include "core/clip/clip_parameters.h"
#include "core/xml/slide_picture.h"

// A clip as slide XML text (UTF-16, declaration first, no byte-order mark),
// validated against the slide schema: its parameters and its pictures in
// playing order, each an img with the file name of its JPEG copy as src, and
// caption and url only when it has them, so a clip without either is written
// as it always was. Empty when it cannot be built: a link breaks the schema,
// a text holds a character XML forbids (see xml_characters.h), or the XML
// engine failed.
QString WriteSlideXml(const ClipParameters& parameters, const std::vector<SlidePicture>& pictures);
