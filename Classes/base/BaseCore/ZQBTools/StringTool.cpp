#include "BaseCore/ZQBTools/StringTool.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include "base/Clock.h"
#include "base/Console.h"

namespace {

std::vector<std::string> splitParts(const std::string& text, const std::string& separator, bool cutAtZero) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    auto part = [cutAtZero](std::string s) {
        if (cutAtZero) {
            size_t z = s.find('\0');
            if (z != std::string::npos) s.resize(z);
        }
        return s;
    };
    if (separator.empty()) {
        out.push_back(part(text));
        return out;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            if (start < text.size()) out.push_back(part(text.substr(start)));
            break;
        }
        out.push_back(part(text.substr(start, at - start)));
        start = at + separator.size();
    }
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

int countMatches(const std::string& text, const std::string& pattern, bool overlapping) {
    int count = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t at = text.find(pattern, pos);
        if (at == std::string::npos) break;
        ++count;
        // An empty pattern moves on one byte, so the count ends.
        pos = at + ((overlapping || pattern.empty()) ? 1 : pattern.size());
    }
    return count;
}

}  // namespace

std::vector<std::string> StringTool::split(const std::string& text, const std::string& separator) {
    return splitParts(text, separator, false);
}

std::vector<std::string> StringTool::splitByArr(const std::string& text, const std::string& separator) {
    return splitParts(text, separator, true);
}

std::string StringTool::replaceAll(const std::string& text, const std::string& searched,
                                   const std::string& replacement) {
    if (searched.empty() || text.empty()) return text;
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(searched, start);
        if (at == std::string::npos) break;
        out.append(text, start, at - start);
        out += replacement;
        start = at + searched.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

std::string StringTool::intToString(int value) { return std::to_string(value); }

std::string StringTool::longLongToString(long long value) {
    char buf[32];
    snprintf(buf, sizeof buf, "%lld", value);
    return buf;
}

std::string StringTool::floatToString(float value) {
    std::ostringstream os;
    os << value;
    return os.str();
}

int StringTool::stringToint(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i] - '0');
        if (v > (long long)INT_MAX + 1) v = (long long)INT_MAX + 1;
        ++i;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return int(v);
}

long long StringTool::stringToLongLong(const std::string& text) {
    errno = 0;
    return std::strtoll(text.c_str(), nullptr, 0);
}

long long StringTool::readBalance(const std::string& text, long long refused) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE) return refused;
    return value;
}

bool StringTool::startWith(const std::string& text, const std::string& prefix) {
    if (text.empty() || prefix.empty() || prefix.size() > text.size()) return false;
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool StringTool::endWith(const std::string& text, const std::string& suffix) {
    if (text.empty() || suffix.empty() || suffix.size() > text.size()) return false;
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string StringTool::charArrayToString(const char* bytes, int count) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    if (!bytes || count <= 0) return out;
    out.reserve(size_t(count) * 4);
    for (int i = 0; i < count; ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (i) out += "::";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

int StringTool::GetUtf8StringLength(const char* text) {
    if (!text) return 0;
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((*p & 0xC0) != 0x80) ++n;
    return n;
}

int StringTool::GetStringByte(const char* text, int count) {
    if (!text || !*text || count < 1) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    size_t len = strlen(text);
    size_t pos = 0;
    int chars = 0;
    while (pos < len && chars < count) {
        unsigned char b = p[pos];
        size_t seq = 1;
        if (b >= 0xF0)
            seq = 4;
        else if (b >= 0xE0)
            seq = 3;
        else if (b >= 0xC0)
            seq = 2;
        // A continuation byte out of place counts as a character of its own, so a malformed
        // text still advances.
        if (pos + seq > len) seq = len - pos;
        pos += seq;
        ++chars;
    }
    return int(pos);
}

std::string StringTool::getcurrTime() {
    eng::Clock* clock = eng::Clock::getInstance();
    std::tm t = clock->localTime(clock->wallSecondsWhole());
    char buf[32];
    snprintf(buf, sizeof buf, "%d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return buf;
}

std::string StringTool::getStringLenth(const std::string& text, int n) {
    if (n < 0) n = 0;
    if (size_t(n) > text.size()) n = int(text.size());
    return text.substr(0, size_t(n)) + "...";
}

int StringTool::getTimesWithSame(const std::string& text, const std::string& pattern) {
    return countMatches(text, pattern, true);
}

int StringTool::getTimesWithSame(const char* text, const char* pattern) {
    return countMatches(text ? text : "", pattern ? pattern : "", true);
}

int StringTool::getTimesWithNoSame(const std::string& text, const std::string& pattern) {
    return countMatches(text, pattern, false);
}

int StringTool::getTimesWithNoSame(const char* text, const char* pattern) {
    return countMatches(text ? text : "", pattern ? pattern : "", false);
}

std::string StringTool::removeIncludeStr(const std::string& text, const std::string& sub) {
    if (text.empty()) {
        eng::log("StringTool::removeIncludeStr: empty text");
        return text;
    }
    if (sub.empty()) return text;
    std::string out = text;
    size_t at;
    while ((at = out.find(sub)) != std::string::npos) out.erase(at, sub.size());
    return out;
}

std::string StringTool::removeRichString(const std::string& text) {
    std::string out = text;
    size_t start;
    while ((start = out.find("[meta")) != std::string::npos) {
        size_t end = out.find("/]", start);
        if (end == std::string::npos) break;
        out.erase(start, end + 2 - start);
    }
    return replaceAll(out, "@", "");
}

std::string StringTool::jstringToString(const char* hostString) { return hostString ? hostString : ""; }

bool StringTool::isPlainPictureName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}
