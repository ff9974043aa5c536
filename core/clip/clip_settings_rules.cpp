#include "core/clip/clip_settings_rules.h"

#include "core/clip/clip_settings.h"
#include "core/clip/effect_catalogue.h"
#include "core/xml/xml_characters.h"

std::optional<quint32> ParseWholeNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > kMaxWholeNumber)
            return std::nullopt;
    }
    return quint32(value);
}

QString LinkRefusalReason(const QString& link)
{
    return ForbiddenXmlCharacterReason(link);
}

QString ClipFileName(const QString& enteredName)
{
    const QString extension = QStringLiteral(".xml");
    return enteredName.endsWith(extension) ? enteredName : enteredName + extension;
}

std::optional<SettingsRefusal> ValidateClipSettings(const ClipSettings& entered, const ClipParameters& current)
{
    const qint32 effect = entered.parameters.effect;
    if (!IsEffectNumber(effect) && effect != current.effect)
        return SettingsRefusal{QStringLiteral("No effect has the number %1: the effects are numbered 0 to %2.")
                                   .arg(effect)
                                   .arg(kEffectCount - 1)};
    if (const QString reason = LinkRefusalReason(entered.parameters.linkUrl); !reason.isEmpty())
        return SettingsRefusal{QStringLiteral("The link cannot be saved in the clip file. ") + reason};
    return std::nullopt;
}
