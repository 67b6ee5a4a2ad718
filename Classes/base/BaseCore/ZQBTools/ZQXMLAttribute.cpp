#include "BaseCore/ZQBTools/ZQXMLAttribute.h"
#include <tinyxml2.h>

ZQXMLAttribute ZQXMLAttribute::next() const { return ZQXMLAttribute(m_attribute ? m_attribute->Next() : nullptr); }

std::string ZQXMLAttribute::getName() const { return m_attribute && m_attribute->Name() ? m_attribute->Name() : ""; }

std::string ZQXMLAttribute::value() const { return m_attribute && m_attribute->Value() ? m_attribute->Value() : ""; }

int ZQXMLAttribute::intValue() const {
    if (!m_attribute) return -1;
    int v = 0;
    return m_attribute->QueryIntValue(&v) == tinyxml2::XML_SUCCESS ? v : 0;
}

bool ZQXMLAttribute::boolValue() const {
    if (!m_attribute) return false;
    bool v = false;
    return m_attribute->QueryBoolValue(&v) == tinyxml2::XML_SUCCESS && v;
}

float ZQXMLAttribute::floatValue() const {
    if (!m_attribute) return -1.0f;
    float v = 0;
    return m_attribute->QueryFloatValue(&v) == tinyxml2::XML_SUCCESS ? v : 0.0f;
}

double ZQXMLAttribute::doubleValue() const {
    if (!m_attribute) return -1.0;
    double v = 0;
    return m_attribute->QueryDoubleValue(&v) == tinyxml2::XML_SUCCESS ? v : 0.0;
}
