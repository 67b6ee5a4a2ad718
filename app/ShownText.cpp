#include "ShownText.h"
#include <utf8proc.h>
#include <cstdio>
#include <cstdlib>
#include "base/StringUtils.h"

namespace {

// Writes text from outside one character at a time; a combining mark needs to know what it would
// sit on, so the writer remembers whether the last character went out as itself.
class Shower {
public:
    explicit Shower(std::string& out) : m_out(out) {}

    // Appends the character at `at` as shown and moves past it.
    void append(const std::string& text, size_t& at) {
        const size_t from = at;
        char32_t cp = 0;
        const bool valid = eng::StringUtils::nextCodePoint(text, at, cp);
        if (at == from) ++at;
        const bool escaped = !valid || hidden(cp) || (combining(cp) && !m_onShown);
        if (escaped) {
            char hex[8];
            for (size_t i = from; i < at; ++i) {
                snprintf(hex, sizeof hex, "\\x%02X", unsigned(static_cast<unsigned char>(text[i])));
                m_out += hex;
            }
        } else if (cp == '\\') {
            m_out += "\\\\";
        } else {
            m_out.append(text, from, at - from);
        }
        // A mark on a doubled backslash or on an escape would change how that reads.
        m_onShown = !escaped && cp != '\\';
    }

private:
    static utf8proc_category_t category(char32_t cp) { return utf8proc_category(static_cast<utf8proc_int32_t>(cp)); }

    // Controls, format characters (they draw nothing and change how the rest of a line reads),
    // private-use and unassigned code points (no one can say what they draw), and the line and
    // paragraph separators.
    static bool hidden(char32_t cp) {
        switch (category(cp)) {
            case UTF8PROC_CATEGORY_CC:
            case UTF8PROC_CATEGORY_CF:
            case UTF8PROC_CATEGORY_CO:
            case UTF8PROC_CATEGORY_CN:
            case UTF8PROC_CATEGORY_CS:
            case UTF8PROC_CATEGORY_ZL:
            case UTF8PROC_CATEGORY_ZP:
                return true;
            default:
                return false;
        }
    }

    static bool combining(char32_t cp) {
        const utf8proc_category_t c = category(cp);
        return c == UTF8PROC_CATEGORY_MN || c == UTF8PROC_CATEGORY_MC || c == UTF8PROC_CATEGORY_ME;
    }

    std::string& m_out;
    bool m_onShown = false;
};

}  // namespace

std::string shownText(const std::string& text) {
    std::string out;
    Shower shower(out);
    for (size_t at = 0; at < text.size();) shower.append(text, at);
    return out;
}

std::string shownTyped(const std::string& text, size_t most) {
    std::string out;
    Shower shower(out);
    size_t at = 0, characters = 0;
    while (at < text.size() && characters < most) {
        shower.append(text, at);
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

namespace {

bool isSpace(char32_t cp) {
    return cp == ' ' || (cp >= '\t' && cp <= '\r') ||
           utf8proc_category(static_cast<utf8proc_int32_t>(cp)) == UTF8PROC_CATEGORY_ZS;
}

}  // namespace

std::string foldedTyped(const std::string& text) {
    if (text.find('\0') != std::string::npos) return text;
    utf8proc_uint8_t* folded = nullptr;
    // NFKC casefold without dropping the default-ignorable characters.
    const auto options = utf8proc_option_t(UTF8PROC_NULLTERM | UTF8PROC_STABLE | UTF8PROC_COMPOSE |
                                           UTF8PROC_COMPAT | UTF8PROC_CASEFOLD);
    if (utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()), 0, &folded, options) < 0 || !folded)
        return text;
    const std::string mapped(reinterpret_cast<const char*>(folded));
    free(folded);
    // A space NFKC keeps as it is (U+1680, say) still parts words.
    std::string out;
    for (size_t at = 0; at < mapped.size();) {
        const size_t from = at;
        char32_t cp = 0;
        eng::StringUtils::nextCodePoint(mapped, at, cp);
        if (at == from) ++at;
        if (utf8proc_category(static_cast<utf8proc_int32_t>(cp)) == UTF8PROC_CATEGORY_ZS)
            out += ' ';
        else
            out.append(mapped, from, at - from);
    }
    return out;
}

std::vector<TypedWord> typedWords(const std::string& line) {
    std::vector<TypedWord> words;
    size_t start = std::string::npos;
    auto close = [&](size_t end) {
        if (start == std::string::npos) return;
        TypedWord w{line.substr(start, end - start), std::string(), start};
        // A compatibility form that holds a space (U+00A8 is a space and a diaeresis) stays one word.
        for (char ch : foldedTyped(w.typed))
            if (ch != ' ') w.folded += ch;
        words.push_back(w);
        start = std::string::npos;
    };
    for (size_t at = 0; at < line.size();) {
        const size_t from = at;
        char32_t cp = 0;
        const bool valid = eng::StringUtils::nextCodePoint(line, at, cp);
        if (at == from) ++at;
        if (valid && isSpace(cp))
            close(from);
        else if (start == std::string::npos)
            start = from;
    }
    close(line.size());
    return words;
}
