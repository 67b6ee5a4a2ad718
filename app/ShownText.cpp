#include "ShownText.h"
#include <cstdio>
#include "base/StringUtils.h"

namespace {

// Characters that draw nothing and change how the rest of a line reads: format characters and the
// line and paragraph separators.
bool invisible(char32_t cp) {
    return cp == 0xAD || (cp >= 0x600 && cp <= 0x605) || cp == 0x61C || cp == 0x6DD || cp == 0x70F ||
           cp == 0x180E || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF || (cp >= 0xFFF9 && cp <= 0xFFFB) || cp == 0x110BD ||
           (cp >= 0x1D173 && cp <= 0x1D17A) || (cp >= 0xE0000 && cp <= 0xE007F);
}

bool plain(char32_t cp) { return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && !invisible(cp); }

// Appends the character at `at` as shown and moves past it.
void appendShown(const std::string& text, size_t& at, std::string& out) {
    const size_t from = at;
    char32_t cp = 0;
    const bool valid = eng::StringUtils::nextCodePoint(text, at, cp);
    if (at == from) ++at;
    if (valid && cp == '\\') {
        out += "\\\\";
    } else if (valid && plain(cp)) {
        out.append(text, from, at - from);
    } else {
        char hex[8];
        for (size_t i = from; i < at; ++i) {
            snprintf(hex, sizeof hex, "\\x%02X", unsigned(static_cast<unsigned char>(text[i])));
            out += hex;
        }
    }
}

}  // namespace

std::string shownText(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) appendShown(text, at, out);
    return out;
}

std::string shownTyped(const std::string& text, size_t most) {
    std::string out;
    size_t at = 0, characters = 0;
    while (at < text.size() && characters < most) {
        appendShown(text, at, out);
        ++characters;
    }
    if (at >= text.size()) return out;
    size_t all = characters;
    for (char32_t cp = 0; at < text.size(); ++all) {
        const size_t from = at;
        eng::StringUtils::nextCodePoint(text, at, cp);
        if (at == from) ++at;
    }
    return out + "... (" + std::to_string(all) + " characters)";
}
