#pragma once

#include <QString>

// The fixed list of transition effects a clip can use. The effect number is
// the position in the list; it is all the slide XML and the player movie know.

inline constexpr int kEffectCount = 28;
inline constexpr int kDefaultEffect = 11;  // "fade"

// The resource type the effect pictures are compiled in under.
inline constexpr const char* kEffectIconType = "ICONEFFECTS";

// A clip file may carry any number; only these have an entry.
constexpr bool IsEffectNumber(int effect)
{
    return effect >= 0 && effect < kEffectCount;
}

int GetEffectCount();
// The name shown in the effect list, in the user's language; empty for a number without an entry.
QString GetEffectName(int effect);
// The number of the effect's picture resource; 0 for a number without an entry.
int GetEffectIconId(int effect);
