#pragma once
#include <string>
#include "BaseCore/ZQBTools/ZQXMLAttribute.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// A handle on one element of a document, copied by value, owning neither. Handles obtained from a
// manager carry the document, which navigation and editing need. Every operation is harmless on a
// null handle, answering with a null handle, an empty text or nothing.
class ZQXMLNode {
public:
    ZQXMLNode() = default;
    ZQXMLNode(tinyxml2::XMLDocument* document, tinyxml2::XMLElement* element)
        : m_document(document), m_element(element) {}
    virtual ~ZQXMLNode() = default;

    ZQXMLNode findChildNode(const char* name) const;
    ZQXMLNode findSlibingNode(const char* name) const;
    ZQXMLNode preSlibingNode(const char* name) const;
    ZQXMLNode addChildNode(const char* name);

    // "" for a null name or an absent attribute.
    std::string getAttributeValue(const char* name) const;
    void setAttributeValue(const char* name, const char* value);
    void deleteAttribute(const char* name);

    std::string getNodeName() const;
    void setNodeName(const char* name);
    // The content when the element's first child is text, else "".
    std::string getNodeValue() const;
    // Appends a text child.
    void setNodeValue(const char* text);

    // The first attribute, or with a name the first of that name.
    ZQXMLAttribute firstAttribute(const char* name = nullptr) const;

    void removeSelf();
    void removeAllChildNode();
    bool isNULL() const { return m_element == nullptr; }

    tinyxml2::XMLElement* element() const { return m_element; }
    tinyxml2::XMLDocument* document() const { return m_document; }

private:
    tinyxml2::XMLDocument* m_document = nullptr;
    tinyxml2::XMLElement* m_element = nullptr;
};
