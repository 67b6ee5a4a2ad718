#pragma once
#include <cstddef>
#include <string>

namespace eng {

// Text encoding helpers. Strict conversions reject malformed input (overlong forms, surrogate
// code points in UTF-8, code points above U+10FFFF, unpaired surrogates in UTF-16): they return
// false and leave the output empty, so a bad text converts to nothing.
class StringUtils {
public:
    static bool UTF8ToUTF16(const std::string& utf8, std::u16string& out);
    static bool UTF16ToUTF8(const std::u16string& utf16, std::string& out);
    // Convenience forms: the converted text, or empty when the input is malformed.
    static std::u16string UTF8ToUTF16(const std::string& utf8);
    static std::string UTF16ToUTF8(const std::u16string& utf16);

    static bool isValidUTF8(const std::string& utf8);
    // Number of code points; every byte that does not start a well-formed sequence counts as one.
    static size_t getCharacterCountInUTF8String(const std::string& utf8);

    // Decodes one code point at `pos`. On success stores it in `cp`, advances `pos` past the
    // sequence and returns true; on a malformed sequence advances by one byte and returns false.
    static bool nextCodePoint(const std::string& utf8, size_t& pos, char32_t& cp);
    static void appendUTF8(std::string& out, char32_t cp);
};

}  // namespace eng
