#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QString>

// A thin layer over libxml2 for the slide XML: load from memory, build a tree,
// validate it against a schema set, serialise it, select nodes by XPath.
// Every failure of the engine is raised as XmlError carrying libxml2's code;
// callers turn it into their own failure value.

struct _xmlDoc;
struct _xmlNode;
struct _xmlSchema;

class XmlError : public std::runtime_error
{
public:
    XmlError(int code, const QString& message, int line = 0);
    // libxml2's error code (xmlParserErrors); -1 when libxml2 gave none.
    int GetCode() const { return m_nCode; }
    // The line of the text where the problem lies; 0 when not known.
    int GetLine() const { return m_nLine; }
    // What is wrong, one sentence for the user, with the line when known.
    QString GetReason() const;

private:
    int m_nCode;
    int m_nLine;
    QString m_strMessage;
};

class XmlNode
{
public:
    explicit XmlNode(_xmlNode* node) : m_pNode(node) {}

    // Appends a new child element and returns it.
    XmlNode AppendElement(const QString& name);
    void SetAttribute(const QString& name, const QString& value);
    // Declares a namespace prefix on this element (xmlns:prefix="uri").
    void DeclareNamespace(const QString& prefix, const QString& uri);
    void SetText(const QString& text);

    QString GetName() const;
    // The attribute's value, or nothing when the node has no such attribute.
    std::optional<QString> GetAttribute(const QString& name) const;
    // The text of the node and its descendants.
    QString GetText() const;

private:
    _xmlNode* m_pNode;
};

class XmlSchemaSet;

class XmlDocument
{
public:
    // An empty document whose declaration will say standalone="yes".
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Loads text from anywhere: the encoding is taken from the byte-order mark or
    // the declaration; no network, no DTD, no entity expansion, and libxml2's
    // limits on depth and size hold. Throws XmlError when the text is not loaded.
    static XmlDocument LoadUntrusted(const QByteArray& bytes);

    XmlNode CreateRootElement(const QString& name);

    // Throws XmlError with the first problem when the tree breaks the schema.
    void Validate(const XmlSchemaSet& schemas) const;

    // The document as indented text with the declaration naming the given
    // encoding (UTF-16 here), returned as a string without a byte-order mark.
    QString SaveToString(const char* encodingName) const;

    // First node at an absolute XPath location path, or nothing.
    std::optional<XmlNode> SelectSingleNode(const QString& path) const;
    // All nodes at the path in document order.
    std::vector<XmlNode> SelectNodes(const QString& path) const;

private:
    friend class XmlSchemaSet;
    explicit XmlDocument(_xmlDoc* doc) : m_pDoc(doc) {}
    _xmlDoc* m_pDoc;
};

// A compiled schema without target namespace.
class XmlSchemaSet
{
public:
    // Compiles the schema from its bytes (any encoding the engine recognises).
    // Throws XmlError when the bytes are not a loadable schema.
    static std::shared_ptr<XmlSchemaSet> FromBytes(const QByteArray& bytes);
    ~XmlSchemaSet();

    _xmlSchema* Get() const { return m_pSchema; }

private:
    explicit XmlSchemaSet(_xmlSchema* schema) : m_pSchema(schema) {}
    _xmlSchema* m_pSchema;
};
