/*
 * Compiles the schema resource on demand and shares the one result; the static pointer is set only
 * after FromBytes succeeds, so a failed compile leaves it null.
 */
#include "core/xml/slide_schema.h"

#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "core/xml/xml_engine.h"

std::shared_ptr<const XmlSchemaSet> GetSlideSchema()
{
    static std::shared_ptr<const XmlSchemaSet> s_schemaSet;
    if (!s_schemaSet) {
        try {
            s_schemaSet = XmlSchemaSet::FromBytes(LoadResourceBytes(QStringLiteral("XSD"), IDR_XSD_SLIDE));
        } catch (const XmlError&) {
            return nullptr;
        }
    }
    return s_schemaSet;
}
