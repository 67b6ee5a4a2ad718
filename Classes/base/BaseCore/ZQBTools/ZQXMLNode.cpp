/*
 * Wraps single tinyxml2 elements in small handles that navigate, read and edit a document.
 * Navigation returns a new handle carrying the same document pointer, so calls can be chained, and
 * a failed search yields a handle whose element is null. New elements and texts are allocated by
 * the document and then linked into the tree, so both pointers must be set to add anything.
 */
#include "BaseCore/ZQBTools/ZQXMLNode.h"
#include <tinyxml2.h>

ZQXMLNode ZQXMLNode::findChildNode(const char* name) const {
    if (!m_element) return ZQXMLNode();
    return ZQXMLNode(m_document, m_element->FirstChildElement(name));
}

ZQXMLNode ZQXMLNode::findSlibingNode(const char* name) const {
    if (!m_element) return ZQXMLNode();
    // A null name matches the next sibling element of whatever name.
    return ZQXMLNode(m_document, m_element->NextSiblingElement(name));
}

ZQXMLNode ZQXMLNode::preSlibingNode(const char* name) const {
    if (!m_element) return ZQXMLNode();
    return ZQXMLNode(m_document, m_element->PreviousSiblingElement(name));
}

ZQXMLNode ZQXMLNode::addChildNode(const char* name) {
    if (!m_element || !m_document || !name) return ZQXMLNode();
    tinyxml2::XMLElement* child = m_document->NewElement(name);
    m_element->InsertEndChild(child);
    return ZQXMLNode(m_document, child);
}

std::string ZQXMLNode::getAttributeValue(const char* name) const {
    if (!m_element || !name) return "";
    const char* v = m_element->Attribute(name);
    return v ? v : "";
}

void ZQXMLNode::setAttributeValue(const char* name, const char* value) {
    if (!m_element || !name) return;
    m_element->SetAttribute(name, value ? value : "");
}

void ZQXMLNode::deleteAttribute(const char* name) {
    if (!m_element || !name) return;
    m_element->DeleteAttribute(name);
}

std::string ZQXMLNode::getNodeName() const {
    if (!m_element || !m_element->Name()) return "";
    return m_element->Name();
}

void ZQXMLNode::setNodeName(const char* name) {
    if (!m_element || !name) return;
    m_element->SetName(name);
}

std::string ZQXMLNode::getNodeValue() const {
    if (!m_element) return "";
    const tinyxml2::XMLNode* first = m_element->FirstChild();
    // ToText gives null for a node that is not text, so a leading comment or child element reads
    // as "".
    const tinyxml2::XMLText* text = first ? first->ToText() : nullptr;
    return text && text->Value() ? text->Value() : "";
}

void ZQXMLNode::setNodeValue(const char* text) {
    if (!m_element || !m_document || !text) return;
    // Earlier text stays in front, and getNodeValue reads just the first child; to replace a
    // value, call removeAllChildNode first, which also drops child elements.
    m_element->InsertEndChild(m_document->NewText(text));
}

ZQXMLAttribute ZQXMLNode::firstAttribute(const char* name) const {
    if (!m_element) return ZQXMLAttribute();
    if (!name) return ZQXMLAttribute(m_element->FirstAttribute());
    for (const tinyxml2::XMLAttribute* a = m_element->FirstAttribute(); a; a = a->Next())
        if (a->Name() && std::string(a->Name()) == name) return ZQXMLAttribute(a);
    return ZQXMLAttribute();
}

void ZQXMLNode::removeSelf() {
    if (!m_element) return;
    tinyxml2::XMLNode* parent = m_element->Parent();
    // This frees the element and its subtree; only this handle is cleared, so other copies must
    // not be used afterwards.
    if (parent) parent->DeleteChild(m_element);
    m_element = nullptr;
}

void ZQXMLNode::removeAllChildNode() {
    if (m_element) m_element->DeleteChildren();
}
