#pragma once

#include <QString>
#include <QtGlobal>

// The rules a picture's caption and link follow wherever they are entered:
// the Picture Properties dialog, vellix-cli and the metadata read at import.
// A link follows the clip link's rule, LinkRefusalReason in
// clip_settings_rules.h; an empty one means the clip's link.

// The longest caption, in characters (a character outside the Basic
// Multilingual Plane counts once).
inline constexpr qsizetype kMaxCaptionLength = 1000;

// The caption's length as kMaxCaptionLength counts it.
qsizetype CaptionLength(const QString& caption);

// The caption as a clip keeps it: every line break (CR LF, CR) as LF.
QString NormalizedCaption(const QString& caption);

// Why the caption cannot be kept in a clip (too long, or a character the clip
// file cannot store); empty when it can.
QString CaptionRefusalReason(const QString& caption);

// A description found in a picture file made a caption the clip can keep:
// normalised, characters the clip file cannot store as blanks, cut to
// kMaxCaptionLength characters, trimmed.
QString StorableCaption(const QString& description);
