#pragma once
#include <string>

namespace tinyxml2 {
class XMLAttribute;
}

// A handle on one attribute of an element, copied by value, owning nothing. A null handle answers
// every read with its default.
class ZQXMLAttribute {
public:
    ZQXMLAttribute() = default;
    explicit ZQXMLAttribute(const tinyxml2::XMLAttribute* attribute) : m_attribute(attribute) {}
    virtual ~ZQXMLAttribute() = default;

    // The following attribute of the element, or a null handle.
    ZQXMLAttribute next() const;
    std::string getName() const;
    std::string value() const;
    // -1 for a null handle; 0 when the value is not a number.
    int intValue() const;
    // false for a null handle or an unreadable value.
    bool boolValue() const;
    // -1.0 for a null handle; 0 when the value is not a number.
    float floatValue() const;
    double doubleValue() const;
    bool isNULL() const { return m_attribute == nullptr; }

private:
    const tinyxml2::XMLAttribute* m_attribute = nullptr;
};
