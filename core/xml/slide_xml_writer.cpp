/*
 * Turns a clip's parameters and pictures into XML text in steps that depend on their order: check
 * the characters of the texts, get the compiled schema, build the tree, validate it, and only then
 * serialise it. BuildTree takes parameter names and order from kElementNames, and FillParameter
 * chooses the content by the same index. Failures, XmlError included, end as an empty string, so
 * the caller learns that it failed but not why.
 */
#include "core/xml/slide_xml_writer.h"

#include <algorithm>

#include "core/xml/slide_parameter_order.h"
#include "core/xml/slide_schema.h"
#include "core/xml/xml_characters.h"
#include "core/xml/xml_engine.h"

namespace {

const QString kXsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kBackgroundRgb = QStringLiteral("EEEEEE");
const QString kLinkCaption = QStringLiteral("Click to see...");

// One parameter element with its content.
void FillParameter(XmlNode& element, slide_parameters::Position position, const ClipParameters& clip)
{
    using namespace slide_parameters;
    // There is no default branch, so compilers that check enum switches can point out a new
    // position without content here. kCount is the number of entries, not an element, and
    // BuildTree's loop stops before it.
    switch (position) {
        case kMovieWidth:
            element.SetText(QString::number(clip.width));
            break;
        case kMovieHeight:
            element.SetText(QString::number(clip.height));
            break;
        case kFxType:
            element.SetText(QString::number(clip.effect));
            break;
        case kPauseTime:
            element.SetText(QString::number(clip.pauseTime));
            break;
        case kSpeed:
            element.SetText(QString::number(clip.speed));
            break;
        case kBackgroundColour:
            // The background colour and the link's alt text are fixed and do not come from the
            // clip; ParseSlideXml does not read them back.
            element.SetText(kBackgroundRgb);
            break;
        case kGlobalLink:
            element.SetAttribute(QStringLiteral("url"), clip.linkUrl);
            element.SetAttribute(QStringLiteral("alt"), kLinkCaption);
            break;
        case kCount:
            break;
    }
}

XmlDocument BuildTree(const ClipParameters& clip, const std::vector<SlidePicture>& pictures)
{
    XmlDocument xml;
    XmlNode slide = xml.CreateRootElement(QStringLiteral("slide"));
    slide.DeclareNamespace(QStringLiteral("xsi"), kXsiNamespace);
    XmlNode parameters = slide.AppendElement(QStringLiteral("parameters"));
    // Both containers are appended before they are filled, which fixes parameters ahead of images,
    // and images is present even when there are no pictures.
    XmlNode images = slide.AppendElement(QStringLiteral("images"));

    // The player finds the parameters by position: they go in the table's order.
    for (int i = 0; i < slide_parameters::kCount; ++i) {
        // The index serves as both table index and enum value: 0 gives movie_width and 6 gives
        // global_link. The enum and kElementNames must therefore change together.
        const auto position = static_cast<slide_parameters::Position>(i);
        const std::string_view name = slide_parameters::kElementNames[position];
        XmlNode element =
            parameters.AppendElement(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        FillParameter(element, position, clip);
    }
    for (const SlidePicture& picture : pictures) {
        XmlNode image = images.AppendElement(QStringLiteral("img"));
        image.SetAttribute(QStringLiteral("src"), picture.src);
        // An empty caption or link leaves the attribute out; ParseSlideXml reads a missing one
        // back as empty, so the round trip keeps the value.
        if (!picture.caption.isEmpty())
            image.SetAttribute(QStringLiteral("caption"), picture.caption);
        if (!picture.linkUrl.isEmpty())
            image.SetAttribute(QStringLiteral("url"), picture.linkUrl);
    }
    return xml;
}

}  // namespace

QString WriteSlideXml(const ClipParameters& parameters, const std::vector<SlidePicture>& pictures)
{
    // The saver would write such a character as it is or as a reference, and
    // the clip file could then never be opened again.
    const auto storable = [](const QString& text) { return ForbiddenXmlCharacterReason(text).isEmpty(); };
    const auto pictureStorable = [&storable](const SlidePicture& picture) {
        return storable(picture.src) && storable(picture.caption) && storable(picture.linkUrl);
    };
    if (!storable(parameters.linkUrl) || !std::all_of(pictures.begin(), pictures.end(), pictureStorable))
        return {};
    try {
        const auto schema = GetSlideSchema();
        if (!schema)
            return {};
        XmlDocument xml = BuildTree(parameters, pictures);
        xml.Validate(*schema);
        return xml.SaveToString("UTF-16");
    } catch (const XmlError&) {
        return {};
    }
}
