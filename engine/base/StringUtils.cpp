/*
 * Converts text between UTF-8 and UTF-16 and checks or counts UTF-8, one code point at a time.
 * nextCodePoint is the one UTF-8 decoder behind conversion, validation and counting, and it moves
 * pos on every failure before the end, so the callers' loops cannot stall. The strict conversions
 * build a local result and hand it over only once the whole input has passed.
 */
#include "base/StringUtils.h"

namespace eng {

bool StringUtils::nextCodePoint(const std::string& s, size_t& pos, char32_t& cp) {
    const size_t n = s.size();
    if (pos >= n) return false;
    const unsigned char c0 = static_cast<unsigned char>(s[pos]);
    if (c0 < 0x80) {
        cp = c0;
        ++pos;
        return true;
    }
    int len;
    char32_t min;
    char32_t v;
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
    // and 0xF5 upwards would pass U+10FFFF, so none of them may lead. The mask keeps the payload
    // bits of the lead byte.
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        len = 2;
        min = 0x80;
        v = c0 & 0x1F;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        len = 3;
        min = 0x800;
        v = c0 & 0x0F;
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        len = 4;
        min = 0x10000;
        v = c0 & 0x07;
    } else {
        ++pos;
        return false;
    }
    if (pos + size_t(len) > n) {
        ++pos;
        return false;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[pos + size_t(k)]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        v = (v << 6) | (c & 0x3F);
    }
    // The minimum catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800.
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        ++pos;
        return false;
    }
    cp = v;
    pos += size_t(len);
    return true;
}

void StringUtils::appendUTF8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool StringUtils::UTF8ToUTF16(const std::string& utf8, std::u16string& out) {
    out.clear();
    std::u16string result;
    result.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!nextCodePoint(utf8, pos, cp)) return false;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its top ten bits give 0xD83D and its low ten 0xDE00.
            cp -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (cp >> 10));
            result += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            result += static_cast<char16_t>(cp);
        }
    }
    out.swap(result);
    return true;
}

bool StringUtils::UTF16ToUTF8(const std::u16string& utf16, std::string& out) {
    out.clear();
    std::string result;
    // Three bytes is the most one unit needs; a surrogate pair takes four for two units.
    result.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= utf16.size()) return false;
            char32_t lo = utf16[i + 1];
            if (lo < 0xDC00 || lo > 0xDFFF) return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
            ++i;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
        appendUTF8(result, u);
    }
    out.swap(result);
    return true;
}

std::u16string StringUtils::UTF8ToUTF16(const std::string& utf8) {
    std::u16string out;
    UTF8ToUTF16(utf8, out);
    return out;
}

std::string StringUtils::UTF16ToUTF8(const std::u16string& utf16) {
    std::string out;
    UTF16ToUTF8(utf16, out);
    return out;
}

bool StringUtils::isValidUTF8(const std::string& utf8) {
    size_t pos = 0;
    char32_t cp;
    while (pos < utf8.size())
        if (!nextCodePoint(utf8, pos, cp)) return false;
    return true;
}

size_t StringUtils::getCharacterCountInUTF8String(const std::string& utf8) {
    size_t count = 0, pos = 0;
    char32_t cp;
    while (pos < utf8.size()) {
        // The result can be ignored: pos moves either way, so a bad byte counts as one.
        nextCodePoint(utf8, pos, cp);
        ++count;
    }
    return count;
}

}  // namespace eng
