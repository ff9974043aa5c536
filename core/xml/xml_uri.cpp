/*
 * Asks libxml2's built-in xs:anyURI type whether a text is a link, and turns a refusal into a
 * translated message. The validator's result alone decides; the scan of the text runs only after a
 * refusal and only picks the wording, so changing it cannot alter which links pass.
 */
#include "core/xml/xml_uri.h"

#include <QCoreApplication>

#include <libxml/xmlschemastypes.h>

namespace {

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The most likely cause, for the message; the validator decides.
QString LikelyCause(const QString& text)
{
    // The first bad % wins, before the count of # is looked at. In "100%" the % is at i = 3 and 3
    // + 2 < 4 fails, so this cause is given without reading past the end.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && !(i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])))
            return QCoreApplication::translate("XmlUri",
                                               "a % must begin an escape of two hexadecimal digits (write %25 for a "
                                               "percent sign)");
    }
    if (text.count(u'#') > 1)
        return QCoreApplication::translate("XmlUri", "a link holds at most one # (write %23 for the others)");
    return QCoreApplication::translate("XmlUri",
                                       "it holds a character a link cannot carry as it stands, such as [ ] or a "
                                       "blank in the wrong place");
}

}  // namespace

QString AnyUriRefusalReason(const QString& text)
{
    xmlSchemaTypePtr type = xmlSchemaGetBuiltInType(XML_SCHEMAS_ANYURI);
    const QByteArray utf8 = text.toUtf8();
    xmlSchemaValPtr value = nullptr;
    const int result =
        xmlSchemaValPredefTypeNode(type, reinterpret_cast<const xmlChar*>(utf8.constData()), &value, nullptr);
    // The validator may hand over a value it allocated, which is the caller's to free, so this
    // comes before either return.
    if (value)
        xmlSchemaFreeValue(value);
    if (result == 0)
        return QString();
    // One pass of arg: a % of the link or the cause is never read as a marker.
    return QCoreApplication::translate("XmlUri", "\"%1\" is not a valid link: %2.").arg(text, LikelyCause(text));
}
