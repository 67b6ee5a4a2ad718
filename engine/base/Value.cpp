/*
 * Holds one tagged value and converts it between types: m_type says which of the number union, the
 * text, the list or the map counts, and the reads switch on it. asInt narrows the result of
 * asInt64, and asFloat that of asDouble unless a float is stored. Text goes through
 * leadingInteger, leadingNumber or textAsBool. Lists and maps are owned through pointers, so a
 * copy duplicates the whole tree, while a move hands the pointer over and leaves the source of
 * type NONE.
 */
#include "base/Value.h"
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

const Value Value::Null;

namespace {

// Casting a double outside the int64_t range is undefined, so the limits are tested first. The
// bound is 2^63, because INT64_MAX itself has no exact double; hence >= and not >. Fractions are
// cut towards zero: -3.7 gives -3.
int64_t doubleToInt64(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return INT64_MAX;
    if (d <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<int64_t>(d);
}

}  // namespace

Value::Value(const ValueVector& v) : m_type(Type::VECTOR), m_vec(new ValueVector(v)) {}
Value::Value(ValueVector&& v) : m_type(Type::VECTOR), m_vec(new ValueVector(std::move(v))) {}
Value::Value(const ValueMap& v) : m_type(Type::MAP), m_map(new ValueMap(v)) {}
Value::Value(ValueMap&& v) : m_type(Type::MAP), m_map(new ValueMap(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : m_type(other.m_type),
      m_num(other.m_num),
      m_str(std::move(other.m_str)),
      m_vec(std::move(other.m_vec)),
      m_map(std::move(other.m_map)) {
    // Without this the source would keep type VECTOR or MAP with a null pointer behind it.
    other.reset();
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is complete before anything here changes. If it throws, this value keeps its
        // content, and in v = v.asValueVector()[0] the element is copied before the list that owns
        // it is destroyed.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        m_type = other.m_type;
        m_num = other.m_num;
        m_str = std::move(other.m_str);
        m_vec = std::move(other.m_vec);
        m_map = std::move(other.m_map);
        other.reset();
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    m_type = Type::NONE;
    m_num.i = 0;
    m_str.clear();
    m_vec.reset();
    m_map.reset();
}

// Expects a freshly constructed target: a list or map already held is not dropped when the source
// has none. The copy constructor is its one caller.
void Value::copyFrom(const Value& other) {
    m_type = other.m_type;
    m_num = other.m_num;
    m_str = other.m_str;
    if (other.m_vec) m_vec.reset(new ValueVector(*other.m_vec));
    if (other.m_map) m_map.reset(new ValueMap(*other.m_map));
}

// Base 10 and digits only, so it can differ from leadingNumber on the same text: "1e3" gives 1
// here and 1000 there.
int64_t Value::leadingInteger(const std::string& text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int64_t>(v);  // strtoll saturates on overflow
}

double Value::leadingNumber(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return 0;
    return v;
}

// The two words must match exactly. "True" has no leading number and so reads as false, while
// "0.5" reads as true.
bool Value::textAsBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return leadingNumber(text) != 0;
}

// Raises the precision until the text parses back to v. 1.5 prints as "2" with one digit, which
// fails, then as "1.5" with two, which passes. Seventeen significant digits identify any double,
// so the last pass succeeds at the latest. NaN equals nothing, itself included, and therefore
// leaves after the first pass.
std::string Value::formatDouble(double v) {
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::isnan(v) || std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

// Parses back with strtof, so the comparison is made in float precision: 0.1f gives "0.1" and not
// the longer digits of its double value. Nine digits are enough for any float.
std::string Value::formatFloat(float v) {
    char buf[40];
    for (int precision = 1; precision <= 9; ++precision) {
        snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::isnan(v) || std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

bool Value::asBool() const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_num.b;
        case Type::INTEGER:
            return m_num.i != 0;
        case Type::FLOAT:
            return m_num.f != 0;
        case Type::DOUBLE:
            return m_num.d != 0;
        case Type::STRING:
            return textAsBool(m_str);
        default:
            return false;
    }
}

int64_t Value::asInt64() const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_num.b ? 1 : 0;
        case Type::INTEGER:
            return m_num.i;
        case Type::FLOAT:
            return doubleToInt64(m_num.f);
        case Type::DOUBLE:
            return doubleToInt64(m_num.d);
        case Type::STRING:
            return leadingInteger(m_str);
        default:
            return 0;
    }
}

// Clamps instead of wrapping: a stored 3000000000 reads as 2147483647.
int Value::asInt() const {
    int64_t v = asInt64();
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_num.b ? 1.0 : 0.0;
        case Type::INTEGER:
            return static_cast<double>(m_num.i);
        case Type::FLOAT:
            return m_num.f;
        case Type::DOUBLE:
            return m_num.d;
        case Type::STRING:
            return leadingNumber(m_str);
        default:
            return 0;
    }
}

float Value::asFloat() const {
    if (m_type == Type::FLOAT) return m_num.f;
    double d = asDouble();
    // Out-of-range doubles become infinities rather than undefined conversions.
    if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) return d > 0 ? INFINITY : -INFINITY;
    // NaN and infinities also arrive here, since the range test looks at finite numbers only, and
    // they keep their meaning in the cast.
    return static_cast<float>(d);
}

std::string Value::asString() const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_num.b ? "true" : "false";
        case Type::INTEGER:
            return std::to_string(m_num.i);
        case Type::FLOAT:
            return formatFloat(m_num.f);
        case Type::DOUBLE:
            return formatDouble(m_num.d);
        case Type::STRING:
            return m_str;
        default:
            return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector empty;
    return (m_type == Type::VECTOR && m_vec) ? *m_vec : empty;
}

ValueVector& Value::asValueVector() {
    if (m_type == Type::VECTOR && m_vec) return *m_vec;
    // One scratch list per thread serves all values, so two references obtained from values that
    // hold no list are the same container, and the second call empties what was written through
    // the first.
    static thread_local ValueVector scratch;
    scratch.clear();
    return scratch;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return (m_type == Type::MAP && m_map) ? *m_map : empty;
}

ValueMap& Value::asValueMap() {
    if (m_type == Type::MAP && m_map) return *m_map;
    static thread_local ValueMap scratch;
    scratch.clear();
    return scratch;
}

// Types are compared before contents, with no conversion: integer 1 and double 1.0 differ. Lists
// and maps compare their elements through this same operator, and a NaN makes its value unequal
// even to itself.
bool Value::operator==(const Value& other) const {
    if (m_type != other.m_type) return false;
    switch (m_type) {
        case Type::NONE:
            return true;
        case Type::BOOLEAN:
            return m_num.b == other.m_num.b;
        case Type::INTEGER:
            return m_num.i == other.m_num.i;
        case Type::FLOAT:
            return m_num.f == other.m_num.f;
        case Type::DOUBLE:
            return m_num.d == other.m_num.d;
        case Type::STRING:
            return m_str == other.m_str;
        case Type::VECTOR:
            return asValueVector() == other.asValueVector();
        case Type::MAP:
            return asValueMap() == other.asValueMap();
    }
    return false;
}

}  // namespace eng
