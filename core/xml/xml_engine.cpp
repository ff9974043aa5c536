/*
 * Loads, builds, validates, queries and saves XML trees through libxml2, raising failures as
 * XmlError. An XmlDocument owns its tree, while an XmlNode is a bare pointer into it and must not
 * be used once the document is gone. During parsing and validation, errors reach C callbacks
 * first: ErrorCollector keeps the earliest, and the calling method throws it after libxml2 has
 * returned. A schema is itself loaded as a document and then compiled, and Validate checks another
 * tree against the result.
 */
#include "core/xml/xml_engine.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// The pointer refers to the array's own storage. A temporary such as name.toUtf8() lives until the
// end of the full expression, so the result may be passed straight to a call but not kept in a
// variable.
const xmlChar* Utf8(const QByteArray& bytes)
{
    return reinterpret_cast<const xmlChar*>(bytes.constData());
}

// QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; inside a
// document it is a character of the text (a name may begin with it).
QString FromUtf8(const xmlChar* text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(reinterpret_cast<const char*>(text)));
}

// Keeps the first error libxml2 reports through a structured error callback;
// nothing is printed.
struct ErrorCollector {
    // Zero means that no error has been kept yet; Collect and RefuseInternalSubset both test it so
    // that later errors do not overwrite the first.
    int nCode = 0;
    int nLine = 0;
    QString strMessage;

    static void Collect(void* userData, xmlErrorPtr error)
    {
        auto* self = static_cast<ErrorCollector*>(userData);
        // Warnings rank below XML_ERR_ERROR and are passed over, so they cannot take the place of
        // the real error.
        if (self->nCode != 0 || !error || error->level < XML_ERR_ERROR)
            return;
        self->nCode = error->code;
        self->nLine = error->line;
        self->strMessage = QString::fromUtf8(error->message ? error->message : "").trimmed();
    }

    XmlError ToError(const char* fallback) const
    {
        // The fallback is translated here, at run time; callers mark the literal with
        // QT_TRANSLATE_NOOP so that it gets into the catalogues.
        return XmlError(nCode != 0 ? nCode : -1,
                        strMessage.isEmpty() ? QCoreApplication::translate("XmlEngine", fallback) : strMessage, nLine);
    }
};

void IgnoreGenericError(void*, const char*, ...) {}

void SilenceLibxml()
{
    // libxml2 prints to stderr unless told otherwise; its handlers are per thread.
    thread_local bool bSilenced = false;
    if (bSilenced)
        return;
    xmlInitParser();
    xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
    xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
    bSilenced = true;
}

// A clip file never has a document type declaration; refusing it keeps DTDs,
// external entities and entity expansion out of reach.
void RefuseInternalSubset(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    // LoadUntrusted stores its collector in _private before parsing starts; this callback depends
    // on that.
    auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    if (collector->nCode == 0) {
        collector->nCode = XML_ERR_ENTITY_NOT_STARTED;
        collector->nLine = xmlSAX2GetLineNumber(ctx);
        collector->strMessage =
            QCoreApplication::translate("XmlEngine", "A clip file has no document type declaration (DOCTYPE).");
    }
    xmlStopParser(ctxt);
}

}  // namespace

// The base class gets a text with the code for what(), while the bare message is kept apart for
// GetReason.
XmlError::XmlError(int code, const QString& message, int line)
    : std::runtime_error(QStringLiteral("XML error %1: %2").arg(code).arg(message).toStdString()),
      m_nCode(code),
      m_nLine(line),
      m_strMessage(message)
{}

QString XmlError::GetReason() const
{
    // libxml2 writes its messages in lower case without a full stop.
    QString sentence = m_strMessage;
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    if (!sentence.isEmpty() && !sentence.endsWith(u'.'))
        sentence += u'.';
    return m_nLine > 0 ? QCoreApplication::translate("XmlEngine", "Line %1: %2").arg(m_nLine).arg(sentence) : sentence;
}

// ---- XmlNode

XmlNode XmlNode::AppendElement(const QString& name)
{
    // The new element is linked into the parent's tree at once, so the document frees it and the
    // returned XmlNode only refers to it.
    xmlNodePtr child = xmlNewChild(m_pNode, nullptr, Utf8(name.toUtf8()), nullptr);
    if (!child)
        throw XmlError(XML_ERR_NO_MEMORY,
                       QCoreApplication::translate("XmlEngine", "cannot create element %1").arg(name));
    return XmlNode(child);
}

void XmlNode::SetAttribute(const QString& name, const QString& value)
{
    // Setting a name that the element already has replaces its value. The value is taken as plain
    // text, and the saver escapes it.
    if (!xmlSetProp(m_pNode, Utf8(name.toUtf8()), Utf8(value.toUtf8())))
        throw XmlError(XML_ERR_NO_MEMORY,
                       QCoreApplication::translate("XmlEngine", "cannot set attribute %1").arg(name));
}

void XmlNode::DeclareNamespace(const QString& prefix, const QString& uri)
{
    // This only declares the prefix; the element itself is not moved into the namespace.
    if (!xmlNewNs(m_pNode, Utf8(uri.toUtf8()), Utf8(prefix.toUtf8())))
        throw XmlError(XML_NS_ERR_UNDEFINED_NAMESPACE,
                       QCoreApplication::translate("XmlEngine", "cannot declare namespace %1").arg(prefix));
}

void XmlNode::SetText(const QString& text)
{
    // xmlNodeSetContent would read entity references; a text node takes the
    // characters as they are and the saver escapes them.
    xmlNodePtr textNode = xmlNewText(Utf8(text.toUtf8()));
    // Once added, the text node belongs to the tree; until then it has to be freed here.
    // xmlAddChild appends, so a second call on the same element would add to its text.
    if (!textNode || !xmlAddChild(m_pNode, textNode)) {
        xmlFreeNode(textNode);
        throw XmlError(XML_ERR_NO_MEMORY, QCoreApplication::translate("XmlEngine", "cannot set text"));
    }
}

QString XmlNode::GetName() const
{
    return FromUtf8(m_pNode->name);
}

std::optional<QString> XmlNode::GetAttribute(const QString& name) const
{
    // Looks only at attributes without a namespace. The value is a copy that must be released with
    // xmlFree, and an empty attribute gives an empty string, not nullopt.
    xmlChar* value = xmlGetNoNsProp(m_pNode, Utf8(name.toUtf8()));
    if (!value)
        return std::nullopt;
    QString result = FromUtf8(value);
    xmlFree(value);
    return result;
}

QString XmlNode::GetText() const
{
    xmlChar* text = xmlNodeGetContent(m_pNode);
    QString result = text ? FromUtf8(text) : QString();
    xmlFree(text);
    return result;
}

// ---- XmlDocument

XmlDocument::XmlDocument() : m_pDoc(nullptr)
{
    // Must come before the first libxml2 call of the thread, since it also initialises the parser.
    SilenceLibxml();
    m_pDoc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (!m_pDoc)
        throw XmlError(XML_ERR_NO_MEMORY, QCoreApplication::translate("XmlEngine", "cannot create a document"));
    m_pDoc->standalone = 1;
}

XmlDocument::~XmlDocument()
{
    if (m_pDoc)
        xmlFreeDoc(m_pDoc);
}

// The source is left with a null pointer, which its destructor skips. The tree stays where it is
// in memory, so XmlNodes taken before the move still point into it.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept : m_pDoc(std::exchange(other.m_pDoc, nullptr)) {}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept
{
    // Without this test, assigning a document to itself would free the tree it is meant to keep.
    if (this != &other) {
        if (m_pDoc)
            xmlFreeDoc(m_pDoc);
        m_pDoc = std::exchange(other.m_pDoc, nullptr);
    }
    return *this;
}

XmlDocument XmlDocument::LoadUntrusted(const QByteArray& bytes)
{
    SilenceLibxml();
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!ctxt)
        throw XmlError(XML_ERR_NO_MEMORY, QCoreApplication::translate("XmlEngine", "cannot create a parser"));
    ErrorCollector refusal;
    // The refusal collector and the callback have to be in place before xmlCtxtReadMemory, which
    // runs the whole parse in one call.
    ctxt->_private = &refusal;
    ctxt->sax->internalSubset = RefuseInternalSubset;

    // Leaving out XML_PARSE_HUGE keeps libxml2's built-in limits, and leaving out XML_PARSE_NOENT
    // keeps entity references from being substituted.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc =
        xmlCtxtReadMemory(ctxt.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
    // A returned tree is not enough: a refused DOCTYPE stops the parser from inside a callback,
    // and that must count as a failure whatever the parser hands back.
    if (doc && ctxt->wellFormed && refusal.nCode == 0)
        return XmlDocument(doc);

    if (doc)
        xmlFreeDoc(doc);
    // The refusal goes first because it names the actual reason, where the parser's last error may
    // only reflect the stop.
    if (refusal.nCode != 0)
        throw refusal.ToError("");
    ErrorCollector collector;
    // Collect is called directly to copy the parser's last error. If there is none, the code stays
    // 0 and ToError supplies -1 and the fallback text.
    ErrorCollector::Collect(&collector, xmlCtxtGetLastError(ctxt.get()));
    throw collector.ToError(QT_TRANSLATE_NOOP("XmlEngine", "the text is not well-formed XML"));
}

XmlNode XmlDocument::CreateRootElement(const QString& name)
{
    xmlNodePtr root = xmlNewDocNode(m_pDoc, nullptr, Utf8(name.toUtf8()), nullptr);
    if (!root)
        throw XmlError(XML_ERR_NO_MEMORY,
                       QCoreApplication::translate("XmlEngine", "cannot create element %1").arg(name));
    // The root passes to the document here; before this call the new node belongs to no tree.
    xmlDocSetRootElement(m_pDoc, root);
    return XmlNode(root);
}

void XmlDocument::Validate(const XmlSchemaSet& schemas) const
{
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> vctxt(xmlSchemaNewValidCtxt(schemas.Get()),
                                                                                 xmlSchemaFreeValidCtxt);
    if (!vctxt)
        throw XmlError(XML_ERR_NO_MEMORY,
                       QCoreApplication::translate("XmlEngine", "cannot create a validation context"));
    ErrorCollector collector;
    xmlSchemaSetValidStructuredErrors(vctxt.get(), ErrorCollector::Collect, &collector);
    // The result is 0 for a valid tree, a positive error code for an invalid one and -1 for an
    // internal failure. It stands in as the code when the callback reported nothing.
    const int result = xmlSchemaValidateDoc(vctxt.get(), m_pDoc);
    if (result != 0) {
        if (collector.nCode == 0)
            collector.nCode = result;
        throw collector.ToError(QT_TRANSLATE_NOOP("XmlEngine", "the document breaks the schema"));
    }
}

QString XmlDocument::SaveToString(const char* encodingName) const
{
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    if (!buffer)
        throw XmlError(XML_ERR_NO_MEMORY, QCoreApplication::translate("XmlEngine", "cannot create a buffer"));
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer.get(), encodingName, XML_SAVE_FORMAT);
    if (!save)
        throw XmlError(XML_ERR_UNSUPPORTED_ENCODING,
                       QCoreApplication::translate("XmlEngine", "cannot save as %1").arg(encodingName));
    const long written = xmlSaveDoc(save, m_pDoc);
    // Closing flushes the remaining output, so the buffer may be read only after it. It is the
    // left operand so that the save context is released even when xmlSaveDoc failed.
    if (xmlSaveClose(save) < 0 || written < 0)
        throw XmlError(XML_ERR_INTERNAL_ERROR,
                       QCoreApplication::translate("XmlEngine", "cannot serialise the document"));

    const auto* data = reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
    const QByteArray bytes(data, xmlBufferLength(buffer.get()));
    // The buffer length counts bytes and fromUtf16 wants code units, so 100 bytes make 50 units.
    QString text = QByteArray(encodingName).startsWith("UTF-16")
                       ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                       : QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::optional<XmlNode> XmlDocument::SelectSingleNode(const QString& path) const
{
    // Collects all matches and keeps the first, so further matches are silently ignored and a bad
    // path throws as in SelectNodes.
    std::vector<XmlNode> nodes = SelectNodes(path);
    if (nodes.empty())
        return std::nullopt;
    return nodes.front();
}

std::vector<XmlNode> XmlDocument::SelectNodes(const QString& path) const
{
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(m_pDoc),
                                                                             xmlXPathFreeContext);
    if (!context)
        throw XmlError(XML_ERR_NO_MEMORY, QCoreApplication::translate("XmlEngine", "cannot create an XPath context"));
    // No namespace prefixes are registered, so plain names in a path match only elements without a
    // namespace. A file with a default xmlns on its root would have no matches for the reader's
    // paths.
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(Utf8(path.toUtf8()), context.get()), xmlXPathFreeObject);
    if (!result || result->type != XPATH_NODESET)
        throw XmlError(XML_XPATH_EXPR_ERROR, QCoreApplication::translate("XmlEngine", "cannot select %1").arg(path));
    std::vector<XmlNode> nodes;
    // The node set may be null when nothing matches, which gives an empty vector. The nodes belong
    // to the document, so they outlast the XPath result freed on return.
    if (xmlNodeSetPtr set = result->nodesetval) {
        nodes.reserve(static_cast<size_t>(set->nodeNr));
        for (int i = 0; i < set->nodeNr; ++i)
            nodes.emplace_back(set->nodeTab[i]);
    }
    return nodes;
}

// ---- XmlSchemaSet

std::shared_ptr<XmlSchemaSet> XmlSchemaSet::FromBytes(const QByteArray& bytes)
{
    // Declared before the parser context, which borrows this tree, so that it is destroyed after
    // it.
    XmlDocument scratch = XmlDocument::LoadUntrusted(bytes);
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewDocParserCtxt(scratch.m_pDoc), xmlSchemaFreeParserCtxt);
    if (!parser)
        throw XmlError(XML_ERR_NO_MEMORY, QCoreApplication::translate("XmlEngine", "cannot create a schema parser"));
    ErrorCollector collector;
    xmlSchemaSetParserStructuredErrors(parser.get(), ErrorCollector::Collect, &collector);
    xmlSchemaPtr schema = xmlSchemaParse(parser.get());
    if (!schema)
        throw collector.ToError(QT_TRANSLATE_NOOP("XmlEngine", "the schema cannot be compiled"));
    // The constructor is private, which rules out std::make_shared. From here the XmlSchemaSet
    // owns the compiled schema and frees it in its destructor.
    return std::shared_ptr<XmlSchemaSet>(new XmlSchemaSet(schema));
}

XmlSchemaSet::~XmlSchemaSet()
{
    // Pointers obtained from Get end here, so a caller must hold its shared_ptr for as long as it
    // validates.
    xmlSchemaFree(m_pSchema);
}
