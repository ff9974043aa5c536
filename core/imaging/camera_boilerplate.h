#pragma once

#include <QString>

// Whether a description found in a picture file is no caption at all: blanks,
// or a text that cameras and their software write into every picture
// ("OLYMPUS DIGITAL CAMERA"). Letter case and runs of blanks do not count.
bool IsCameraBoilerplate(const QString& description);
