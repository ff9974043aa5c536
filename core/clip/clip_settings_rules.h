#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

#include "core/clip/clip_parameters.h"

struct ClipSettings;

// The rules a clip's settings follow wherever they are entered. The settings
// dialog and vellix-cli read their fields with these and word a refusal their
// own way; CTamselDoc::ApplySettings checks the whole value with
// ValidateClipSettings.

// The largest number a whole-number field holds.
inline constexpr quint32 kMaxWholeNumber = 4294967295u;

// The smallest width and height of a show: a show of no pixels plays nothing.
inline constexpr quint32 kMinShowSide = 1;

// "<field> must be a whole number from <minimum> to 4294967295.", the
// refusal of a whole-number field.
QString WholeNumberRangeText(const QString& fieldName, quint32 minimum = 0);

// The number a whole-number field (width, height, delay, speed) holds: only
// the digits 0 to 9, at most kMaxWholeNumber. Nothing for anything else: an
// empty text, a sign, a blank, another script's digits. The clip keeps the
// number bit for bit in its signed parameter, so 4294967295 is -1.
std::optional<quint32> ParseWholeNumber(const QString& text);

// Why the link cannot be kept in a clip file (it holds a character that XML
// cannot carry, or it is not a URI the clip file's schema takes); empty when
// it can.
QString LinkRefusalReason(const QString& link);

// The clip file's name for the name entered: ".xml" appended unless the name
// ends in exactly that, case and all.
QString ClipFileName(const QString& enteredName);

// Why entered settings cannot go into a clip, for the user.
struct SettingsRefusal {
    QString reason;
};

// Checks settings entered for a clip whose parameters are now `current`;
// nothing when they can be applied. An effect number without an entry in the
// catalogue is refused unless the clip has it already: a clip file may carry
// any number, and the dialog gives it back unchanged when the user picks none.
std::optional<SettingsRefusal> ValidateClipSettings(const ClipSettings& entered, const ClipParameters& current);
