#pragma once

#include <QString>

// The pseudo-translation of a source text: every line of it (a command's
// prompt and tooltip are lines of one text) wrapped in ⟦ ⟧, a menu item's
// shortcut after its tab left outside, so the program still finds both.
// Placeholders and mnemonics stay inside, unchanged.
QString PseudoText(const QString& source);

inline constexpr char16_t kPseudoOpen = u'\u27E6';
inline constexpr char16_t kPseudoClose = u'\u27E7';
