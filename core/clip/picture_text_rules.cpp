/*
 * Measures, normalises and checks captions, counting characters rather than UTF-16 units so that
 * the limit does not depend on surrogate pairs.
 */
#include "core/clip/picture_text_rules.h"

#include <QCoreApplication>

#include "core/xml/xml_characters.h"

qsizetype CaptionLength(const QString& caption)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The second half of a surrogate pair is not counted; a lone surrogate is.
        if (!(caption.at(i).isLowSurrogate() && i > 0 && caption.at(i - 1).isHighSurrogate()))
            ++length;
    }
    return length;
}

QString NormalizedCaption(const QString& caption)
{
    QString normalized = caption;
    // CR LF goes first; otherwise its CR would become a second LF.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    return normalized;
}

QString CaptionRefusalReason(const QString& caption)
{
    if (const qsizetype length = CaptionLength(caption); length > kMaxCaptionLength)
        return QCoreApplication::translate("PictureTextRules",
                                           "A caption holds at most %1 characters; this one has %2.")
            .arg(kMaxCaptionLength)
            .arg(length);
    return ForbiddenXmlCharacterReason(caption);
}

QString StorableCaption(const QString& description)
{
    QString caption = ReplaceForbiddenXmlCharacters(NormalizedCaption(description), u' ');
    qsizetype end = 0;
    // Steps over a surrogate pair as a whole, so the cut cannot split one: 1000 such characters
    // keep 2000 units.
    for (qsizetype kept = 0; end < caption.size() && kept < kMaxCaptionLength; ++kept)
        end += caption.at(end).isHighSurrogate() && end + 1 < caption.size() ? 2 : 1;
    return caption.left(end).trimmed();
}
