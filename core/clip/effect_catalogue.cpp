/*
 * Maps an effect number to its translated name and its picture number through two constant tables.
 * Both lookups check the number with IsEffectNumber before indexing, so a number from a clip file
 * that is out of range yields an empty name or 0.
 */
#include "core/clip/effect_catalogue.h"

#include <array>

#include <QCoreApplication>

namespace {

// Two parallel tables indexed by effect number; the names in English, the
// source of their translations. The picture numbers are not in
// effect order, so they are looked up, never computed.
constexpr std::array<const char*, kEffectCount> kEffectNames = {
    QT_TRANSLATE_NOOP("Effect", "left slide"),
    QT_TRANSLATE_NOOP("Effect", "right slide"),
    QT_TRANSLATE_NOOP("Effect", "top slide"),
    QT_TRANSLATE_NOOP("Effect", "bottom slide"),
    QT_TRANSLATE_NOOP("Effect", "wipe left"),
    QT_TRANSLATE_NOOP("Effect", "wipe right"),
    QT_TRANSLATE_NOOP("Effect", "wipe top"),
    QT_TRANSLATE_NOOP("Effect", "wipe bottom"),
    QT_TRANSLATE_NOOP("Effect", "horizontal"),
    QT_TRANSLATE_NOOP("Effect", "vertical"),
    QT_TRANSLATE_NOOP("Effect", "simple"),
    QT_TRANSLATE_NOOP("Effect", "fade"),
    QT_TRANSLATE_NOOP("Effect", "rotation"),
    QT_TRANSLATE_NOOP("Effect", "zoom in"),
    QT_TRANSLATE_NOOP("Effect", "zoom out"),
    QT_TRANSLATE_NOOP("Effect", "wipe left next"),
    QT_TRANSLATE_NOOP("Effect", "wipe right next"),
    QT_TRANSLATE_NOOP("Effect", "wipe top next"),
    QT_TRANSLATE_NOOP("Effect", "wipe bottom next"),
    QT_TRANSLATE_NOOP("Effect", "left slide + alpha"),
    QT_TRANSLATE_NOOP("Effect", "right slide + alpha"),
    QT_TRANSLATE_NOOP("Effect", "top slide + alpha"),
    QT_TRANSLATE_NOOP("Effect", "bottom slide + alpha"),
    QT_TRANSLATE_NOOP("Effect", "double-side wipe bottom right conner"),
    QT_TRANSLATE_NOOP("Effect", "double-side wipe bottom left conner"),
    QT_TRANSLATE_NOOP("Effect", "double-side wipe top right conner"),
    QT_TRANSLATE_NOOP("Effect", "double-side wipe top left conner"),
    QT_TRANSLATE_NOOP("Effect", "double-side wipe center"),
};

// Entry n belongs to name n above: effect 0, "left slide", has picture 174 and effect 11, "fade",
// has 166. Insert or reorder in both tables together. The compiler rejects too many entries, but
// too few would silently leave zeros here and null pointers among the names.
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
    // The table holds the English source text, and translation happens at each call, so the result
    // follows the translators installed at that time. The context "Effect" must match the one in
    // the table's markers.
    return IsEffectNumber(effect) ? QCoreApplication::translate("Effect", kEffectNames[effect]) : QString();
}

int GetEffectIconId(int effect)
{
    return IsEffectNumber(effect) ? kEffectIconIds[effect] : 0;
}
