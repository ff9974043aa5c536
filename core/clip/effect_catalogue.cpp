#include "core/clip/effect_catalogue.h"

#include <array>

namespace {

// Two parallel tables indexed by effect number. The picture numbers are not in
// effect order, so they are looked up, never computed.
constexpr std::array<const char*, kEffectCount> kEffectNames = {
    "left slide",
    "right slide",
    "top slide",
    "bottom slide",
    "wipe left",
    "wipe right",
    "wipe top",
    "wipe bottom",
    "horizontal",
    "vertical",
    "simple",
    "fade",
    "rotation",
    "zoom in",
    "zoom out",
    "wipe left next",
    "wipe right next",
    "wipe top next",
    "wipe bottom next",
    "left slide + alpha",
    "right slide + alpha",
    "top slide + alpha",
    "bottom slide + alpha",
    "double-side wipe bottom right conner",
    "double-side wipe bottom left conner",
    "double-side wipe top right conner",
    "double-side wipe top left conner",
    "double-side wipe center",
};

constexpr std::array<int, kEffectCount> kEffectIconIds = {
    174, 175, 176, 173, 180, 182, 184, 177, 179, 186, 168, 166, 167, 187,
    188, 181, 183, 185, 178, 170, 171, 172, 169, 190, 189, 193, 192, 191,
};

}  // namespace

int GetEffectCount()
{
    return kEffectCount;
}

QString GetEffectName(int effect)
{
    return IsEffectNumber(effect) ? QString::fromLatin1(kEffectNames[effect]) : QString();
}

int GetEffectIconId(int effect)
{
    return IsEffectNumber(effect) ? kEffectIconIds[effect] : 0;
}
