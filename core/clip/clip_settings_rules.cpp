/*
 * Checks what is entered for a clip: number fields, link, file name and the settings as a whole.
 * ValidateClipSettings tests the effect, then width and height, then the link, and returns the
 * first refusal it meets. It shares the range sentence and the link check with callers that test a
 * single field. Nothing here changes the settings or keeps state between calls.
 */
#include "core/clip/clip_settings_rules.h"

#include <utility>

#include <QCoreApplication>

#include "core/clip/clip_settings.h"
#include "core/clip/effect_catalogue.h"
#include "core/xml/xml_characters.h"
#include "core/xml/xml_uri.h"

std::optional<quint32> ParseWholeNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Cannot wrap in 64 bits: value is at most 4294967295 before this step, so at most
        // 42949672959 after it. The text "4294967296" is refused at its last digit.
        value = value * 10 + (c.unicode() - u'0');
        if (value > kMaxWholeNumber)
            return std::nullopt;
    }
    return quint32(value);
}

QString WholeNumberRangeText(const QString& fieldName, quint32 minimum)
{
    return QCoreApplication::translate("ClipSettingsRules", "%1 must be a whole number from %2 to %3.")
        .arg(fieldName, QString::number(minimum), QString::number(kMaxWholeNumber));
}

QString LinkRefusalReason(const QString& link)
{
    // The character check goes first, so its reason is the one given when both checks would
    // refuse.
    if (QString reason = ForbiddenXmlCharacterReason(link); !reason.isEmpty())
        return reason;
    return AnyUriRefusalReason(link);
}

QString ClipFileName(const QString& enteredName)
{
    const QString extension = QStringLiteral(".xml");
    // "show" becomes "show.xml", and "show.XML" becomes "show.XML.xml".
    return enteredName.endsWith(extension) ? enteredName : enteredName + extension;
}

std::optional<SettingsRefusal> ValidateClipSettings(const ClipSettings& entered, const ClipParameters& current)
{
    const qint32 effect = entered.parameters.effect;
    if (!IsEffectNumber(effect) && effect != current.effect)
        return SettingsRefusal{
            QCoreApplication::translate("ClipSettingsRules",
                                        "No effect has the number %1: the effects are numbered 0 to %2.")
                .arg(effect)
                .arg(kEffectCount - 1)};
    // A clip that has a side of 0 already keeps it until it is changed.
    const std::pair<qint32, qint32> sides[] = {{entered.parameters.width, current.width},
                                               {entered.parameters.height, current.height}};
    const QString sideNames[] = {QCoreApplication::translate("ClipSettingsRules", "Width"),
                                 QCoreApplication::translate("ClipSettingsRules", "Height")};
    for (int i = 0; i < 2; ++i) {
        const auto [side, sideBefore] = sides[i];
        // Compared unsigned, a stored -1 counts as 4294967295 and passes, which leaves 0 as the
        // one value below the minimum.
        if (quint32(side) < kMinShowSide && side != sideBefore)
            return SettingsRefusal{WholeNumberRangeText(sideNames[i], kMinShowSide)};
    }
    if (const QString reason = LinkRefusalReason(entered.parameters.linkUrl); !reason.isEmpty())
        return SettingsRefusal{
            QCoreApplication::translate("ClipSettingsRules", "The link cannot be saved in the clip file. ") + reason};
    return std::nullopt;
}
