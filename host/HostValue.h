#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace host {

// One argument or result of a host call. Arguments are texts (UTF-8), integers and bools; a result
// may also be nothing (void), a null object or an object handle (the voice-chat object).
// A text stands for a host string object, so a call returning an object may return a text.
class HostValue {
public:
    enum class Kind { Void, Null, Int, Bool, Text, Object };

    HostValue() = default;
    HostValue(int32_t v) : m_kind(Kind::Int), m_int(v) {}
    HostValue(bool v) : m_kind(Kind::Bool), m_bool(v) {}
    // A null pointer is a null object (a null host string), not a text.
    HostValue(const char* text) : m_kind(text ? Kind::Text : Kind::Null), m_text(text ? text : "") {}
    HostValue(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}

    static HostValue null() { return HostValue(Kind::Null); }
    // An object handle; an empty handle is the null object.
    static HostValue object(std::shared_ptr<void> handle);
    // A fresh object nobody else holds (fakes and the desktop voice object).
    static HostValue newObject();

    Kind kind() const { return m_kind; }
    bool isVoid() const { return m_kind == Kind::Void; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isInt() const { return m_kind == Kind::Int; }
    bool isBool() const { return m_kind == Kind::Bool; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isObject() const { return m_kind == Kind::Object; }

    // Typed reads with the calling rule's defaults: -1, false, "" (also a null object gives "").
    int32_t intValue() const { return m_kind == Kind::Int ? m_int : -1; }
    bool boolValue() const { return m_kind == Kind::Bool && m_bool; }
    const std::string& textValue() const;
    // The object handle: null unless this is an object.
    const void* objectHandle() const { return m_kind == Kind::Object ? m_object.get() : nullptr; }

    bool operator==(const HostValue& o) const;
    bool operator!=(const HostValue& o) const { return !(*this == o); }

private:
    explicit HostValue(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::Void;
    int32_t m_int = 0;
    bool m_bool = false;
    std::string m_text;
    std::shared_ptr<void> m_object;
};

using HostArgs = std::vector<HostValue>;

// Printing (test failure messages, recordings) shows a text only by its length: tokens, passwords
// and order texts pass through host calls.
std::string describe(const HostValue& value);
void PrintTo(const HostValue& value, std::ostream* os);

}  // namespace host
