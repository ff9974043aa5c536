#include "core/imaging/camera_boilerplate.h"

#include <algorithm>
#include <array>

namespace {

// Texts cameras, phones and scanning or editing software put into the
// description of every picture they make, simplified and in upper case.
constexpr std::array<const char*, 22> kBoilerplate = {
    "OLYMPUS DIGITAL CAMERA",
    "SONY DSC",
    "DIGITAL CAMERA",
    "DIGITAL STILL CAMERA",
    "KODAK DIGITAL STILL CAMERA",
    "MINOLTA DIGITAL CAMERA",
    "KONICA MINOLTA DIGITAL CAMERA",
    "SAMSUNG DIGITAL CAMERA",
    "SAMSUNG CAMERA PICTURES",
    "SANYO DIGITAL CAMERA",
    "PENTAX DIGITAL CAMERA",
    "CASIO DIGITAL CAMERA",
    "CANON DIGITAL CAMERA",
    "EXIF_JPEG_PICTURE",
    "EXIF JPEG",
    "JPEG",
    "DCIM",
    "IMAGE",
    "PICTURE",
    "DEFAULT",
    "UNTITLED",
    "LEAD TECHNOLOGIES INC. V1.01",
};

}  // namespace

bool IsCameraBoilerplate(const QString& description)
{
    const QString simplified = description.simplified().toUpper();
    if (simplified.isEmpty())
        return true;
    return std::any_of(kBoilerplate.begin(), kBoilerplate.end(),
                       [&simplified](const char* text) { return simplified == QLatin1String(text); });
}
