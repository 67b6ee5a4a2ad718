/*
 * Implements the parts of the tagged host value that need more than a line: making object handles,
 * reading text, comparing and printing. The kind decides which field counts, and the others keep
 * their defaults.
 */
#include "HostValue.h"

namespace host {

namespace {
// textValue() returns a reference, so the empty result needs a string that outlives the call.
const std::string kEmpty;
}

HostValue HostValue::object(std::shared_ptr<void> handle) {
    if (!handle) return null();
    HostValue v(Kind::Object);
    v.m_object = std::move(handle);
    return v;
}

// The int only gives the handle a distinct address; objects compare by that address, so two new
// objects are never equal while both live.
HostValue HostValue::newObject() { return object(std::make_shared<int>(0)); }

const std::string& HostValue::textValue() const { return m_kind == Kind::Text ? m_text : kEmpty; }

bool HostValue::operator==(const HostValue& o) const {
    // Values of different kinds are unequal even when they look alike: int 1 is not bool true, and
    // an empty text is not null.
    if (m_kind != o.m_kind) return false;
    switch (m_kind) {
        case Kind::Void:
        case Kind::Null:
            return true;
        case Kind::Int:
            return m_int == o.m_int;
        case Kind::Bool:
            return m_bool == o.m_bool;
        case Kind::Text:
            return m_text == o.m_text;
        case Kind::Object:
            return m_object == o.m_object;
    }
    return false;
}

std::string describe(const HostValue& value) {
    switch (value.kind()) {
        case HostValue::Kind::Void:
            return "void";
        case HostValue::Kind::Null:
            return "null";
        case HostValue::Kind::Int:
            return "int " + std::to_string(value.intValue());
        case HostValue::Kind::Bool:
            return value.boolValue() ? "bool true" : "bool false";
        case HostValue::Kind::Text:
            // Counts UTF-8 bytes, not characters: a single "é" is printed as 2 bytes.
            return "text of " + std::to_string(value.textValue().size()) + " bytes";
        case HostValue::Kind::Object:
            return "object";
    }
    return "?";
}

void PrintTo(const HostValue& value, std::ostream* os) { *os << describe(value); }

}  // namespace host
