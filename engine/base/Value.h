#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A property-list value: nothing, a bool, an integer, a float or double, a text, a list or a map.
// Typed reads convert from the stored type:
//   - text as a number: its leading number ("12abc" -> 12, "3.7" -> 3 as integer), 0 without one;
//   - text as bool: "true" / "false", otherwise whether its leading number is non-zero;
//   - numbers as bool: non-zero; bool as number: 1 or 0;
//   - numbers as text: decimal, the shortest form that reads back the same; bool as "true"/"false";
//   - a list or map read as a scalar, or a scalar read as a list or map, gives zero / empty.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value() = default;
    Value(bool v) : m_type(Type::BOOLEAN) { m_num.b = v; }
    template <class T, std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value, int> = 0>
    Value(T v) : m_type(Type::INTEGER) {
        m_num.i = clampToInt64(v);
    }
    Value(float v) : m_type(Type::FLOAT) { m_num.f = v; }
    Value(double v) : m_type(Type::DOUBLE) { m_num.d = v; }
    Value(const char* v) : m_type(Type::STRING), m_str(v ? v : "") {}
    Value(std::string v) : m_type(Type::STRING), m_str(std::move(v)) {}
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::NONE; }
    bool isNumber() const { return m_type == Type::INTEGER || m_type == Type::FLOAT || m_type == Type::DOUBLE; }

    bool asBool() const;
    int asInt() const;  // clamped to the int range
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // A list or map read as such; any other type gives an empty one. The mutable forms hand out
    // the stored container only when the value holds one; otherwise a scratch container that is
    // emptied on every such call, so writes through it never land anywhere.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // Leading-number rules used by the conversions (also by the stores).
    static int64_t leadingInteger(const std::string& text);
    static double leadingNumber(const std::string& text);
    static bool textAsBool(const std::string& text);
    // Shortest decimal text that reads back as the same number.
    static std::string formatDouble(double v);
    static std::string formatFloat(float v);

private:
    template <class T>
    static int64_t clampToInt64(T v) {
        if (std::is_unsigned<T>::value &&
            static_cast<unsigned long long>(v) > static_cast<unsigned long long>(INT64_MAX))
            return INT64_MAX;
        return static_cast<int64_t>(v);
    }
    void reset();
    void copyFrom(const Value& other);

    Type m_type = Type::NONE;
    union {
        bool b;
        int64_t i;
        float f;
        double d;
    } m_num{};
    std::string m_str;
    std::unique_ptr<ValueVector> m_vec;
    std::unique_ptr<ValueMap> m_map;
};

}  // namespace eng
