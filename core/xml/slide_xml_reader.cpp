/*
 * Turns the bytes of a clip file into a SlideXmlContent, or throws XmlError and returns nothing
 * partial. ParseSlideXml checks the size, loads the tree, and then looks up each value by its
 * absolute path, so the order of elements in the file does not matter. ReadNumber and
 * ReadAttribute fetch the required values and name the full path in their errors.
 */
#include "core/xml/slide_xml_reader.h"

#include <libxml/xmlerror.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include "core/xml/xml_engine.h"

namespace {

XmlError Missing(const QString& what)
{
    return XmlError(XML_ERR_DOCUMENT_EMPTY, QCoreApplication::translate("SlideXmlReader", "%1 is missing").arg(what));
}

// Optional blanks around an optionally signed run of decimal digits, inside
// the 32-bit range; nothing else.
qint32 ToInt32(const QString& text, const QString& path)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Text that fails the pattern never reaches toLongLong, so ok stays false. " +12 " gives 12,
    // "1.5" fails the pattern, and 2147483648 parses as 64 bits but fails the range check below.
    const qlonglong value = decimal.match(trimmed).hasMatch() ? trimmed.toLongLong(&ok, 10) : 0;
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw XmlError(
            XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1,
            QCoreApplication::translate("SlideXmlReader", "%1 is not a 32-bit integer: %2").arg(path, text.left(40)));
    return static_cast<qint32>(value);
}

qint32 ReadNumber(const XmlDocument& xml, const QString& name)
{
    const QString path = QStringLiteral("/slide/parameters/") + name;
    const std::optional<XmlNode> node = xml.SelectSingleNode(path);
    if (!node)
        throw Missing(path);
    return ToInt32(node->GetText(), path);
}

QString ReadAttribute(const XmlNode& node, const QString& name, const QString& path)
{
    // An attribute that is present but empty passes; only an absent one is an error.
    std::optional<QString> value = node.GetAttribute(name);
    if (!value)
        throw Missing(QStringLiteral("%1/@%2").arg(path, name));
    return *value;
}

}  // namespace

SlideXmlContent ParseSlideXml(const QByteArray& bytes)
{
    // Checked before parsing, which also keeps the length within the int that LoadUntrusted passes
    // to libxml2.
    if (bytes.size() > kMaxClipFileBytes)
        throw XmlError(
            XML_ERR_NO_MEMORY,
            QCoreApplication::translate("SlideXmlReader", "The text is larger than the %1 bytes a clip file may have")
                .arg(kMaxClipFileBytes));
    const XmlDocument xml = XmlDocument::LoadUntrusted(bytes);

    SlideXmlContent content;
    content.parameters.width = ReadNumber(xml, QStringLiteral("movie_width"));
    content.parameters.height = ReadNumber(xml, QStringLiteral("movie_height"));
    content.parameters.effect = ReadNumber(xml, QStringLiteral("fx_type"));
    content.parameters.pauseTime = ReadNumber(xml, QStringLiteral("pause_time"));
    content.parameters.speed = ReadNumber(xml, QStringLiteral("speed"));

    const QString linkPath = QStringLiteral("/slide/parameters/global_link");
    const std::optional<XmlNode> link = xml.SelectSingleNode(linkPath);
    if (!link)
        throw Missing(linkPath);
    content.parameters.linkUrl = ReadAttribute(*link, QStringLiteral("url"), linkPath);

    const QString imagePath = QStringLiteral("/slide/images/img");
    // Only src is required. No img at all leaves the list empty and is not an error here.
    for (const XmlNode& image : xml.SelectNodes(imagePath))
        content.pictures.push_back({ReadAttribute(image, QStringLiteral("src"), imagePath),
                                    image.GetAttribute(QStringLiteral("caption")).value_or(QString()),
                                    image.GetAttribute(QStringLiteral("url")).value_or(QString())});
    return content;
}
