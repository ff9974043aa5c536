// libFuzzer target for the slide XML reader: any bytes are either a clip's
// content or refused with XmlError and a reason; nothing else may happen.
#include <cstdint>
#include <cstdlib>

#include "core/xml/slide_xml_reader.h"
#include "core/xml/xml_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const SlideXmlContent content = ParseSlideXml(bytes);
        // What was read is held in full: touch every name.
        qsizetype total = content.parameters.linkUrl.size();
        for (const SlidePicture& picture : content.pictures)
            total += picture.src.size() + picture.caption.size() + picture.linkUrl.size();
        if (total < 0)
            std::abort();
    } catch (const XmlError& e) {
        if (e.GetReason().isEmpty())
            std::abort();
    }
    return 0;
}
