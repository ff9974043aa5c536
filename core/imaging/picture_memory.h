#pragma once

#include <QImage>

// A new picture whose pixel memory is asked of the kernel in huge pages
// where it offers them: a 12-megapixel picture otherwise costs some ten
// thousand page faults, as much CPU time as a third of its decoding. Null
// when the memory cannot be had.
QImage AllocatePicture(int width, int height, QImage::Format format);
