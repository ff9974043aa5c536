#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// How the scans of a JPEG are laid out.
enum class JpegLayout {
    // One sequential scan with the standard's Huffman tables.
    Baseline,
    // Progressive scans (a browser shows the whole picture coarse first) with
    // Huffman tables made for the picture: smaller, for the web.
    ProgressiveOptimised,
};

// Writes a JPEG at the given quality with libjpeg-turbo's defaults otherwise
// (JFIF, 4:2:0 chroma), baseline unless told. An 8-bit grey picture becomes a
// one-component file, a 24-bit RGB picture a three-component one; other forms
// are refused. Empty on success, else why not.
QString EncodeJpeg(const QImage& image, int quality, QIODevice* device, JpegLayout layout = JpegLayout::Baseline);
