/*
 * Builds the slide document from the clip's fields, validates it and serialises it to a string.
 * The tree has a parameters element with the settings and the link, then an images element with
 * one img per clip image.
 */
#include "xml/slide_xml_writer.h"

#include "doc/tamsel_doc.h"
#include "xml/slide_schema.h"
#include "xml/xml_engine.h"

namespace {

const QString kXsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kBackgroundColour = QStringLiteral("EEEEEE");
const QString kLinkCaption = QStringLiteral("Click to see...");

void AppendNumber(XmlNode& parent, const QString& name, qint32 value)
{
    parent.AppendElement(name).SetText(QString::number(value));
}

XmlDocument BuildTree(const CTamselDoc& doc)
{
    XmlDocument xml;
    XmlNode slide = xml.CreateRootElement(QStringLiteral("slide"));
    slide.DeclareNamespace(QStringLiteral("xsi"), kXsiNamespace);
    XmlNode parameters = slide.AppendElement(QStringLiteral("parameters"));
    // Both containers are created before being filled, which fixes parameters ahead of images
    // under the root.
    XmlNode images = slide.AppendElement(QStringLiteral("images"));

    // The player finds these by position, so their order is binding.
    AppendNumber(parameters, QStringLiteral("movie_width"), doc.m_nImageWidth);
    AppendNumber(parameters, QStringLiteral("movie_height"), doc.m_nImageHeight);
    AppendNumber(parameters, QStringLiteral("fx_type"), doc.m_nFxType);
    AppendNumber(parameters, QStringLiteral("pause_time"), doc.m_nPauseTime);
    AppendNumber(parameters, QStringLiteral("speed"), doc.m_nSpeed);
    parameters.AppendElement(QStringLiteral("bgcolor")).SetText(kBackgroundColour);
    XmlNode link = parameters.AppendElement(QStringLiteral("global_link"));
    link.SetAttribute(QStringLiteral("url"), doc.m_strLinkUrl);
    link.SetAttribute(QStringLiteral("alt"), kLinkCaption);

    // The img elements follow the order of m_images, and a clip without images leaves the element
    // empty.
    for (const ClipImage& image : doc.m_images)
        images.AppendElement(QStringLiteral("img")).SetAttribute(QStringLiteral("src"), image.szFileName);
    return xml;
}

}  // namespace

QString WriteSlideXml(const CTamselDoc& doc)
{
    try {
        // Without a schema nothing is built, so no unvalidated text is returned.
        const auto schema = GetSlideSchema();
        if (!schema)
            return {};
        XmlDocument xml = BuildTree(doc);
        // No result is checked here; a rejected tree has to arrive as an XmlError, which the
        // handler below turns into the empty string. Validation comes before saving, so text is
        // produced only from a tree that passed.
        xml.Validate(*schema);
        return xml.SaveToString("UTF-16");
    } catch (const XmlError&) {
        return {};
    }
}
