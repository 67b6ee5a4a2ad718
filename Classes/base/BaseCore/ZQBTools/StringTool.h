#pragma once
#include <string>
#include <vector>

// Text operations every screen uses. Texts are byte strings holding UTF-8; nothing keeps state.
class StringTool {
public:
    virtual ~StringTool() = default;

    // The parts between occurrences of the separator; an empty part between two separators is
    // kept, an empty remainder after the last one is not; an empty text gives no part. An empty
    // separator splits nothing: the whole text is the one part.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // As split, each part cut at its first zero byte.
    static std::vector<std::string> splitByArr(const std::string& text, const std::string& separator);
    // Every occurrence, left to right without overlap; an empty searched text replaces nothing.
    static std::string replaceAll(const std::string& text, const std::string& searched, const std::string& replacement);

    static std::string intToString(int value);
    static std::string longLongToString(long long value);
    // Stream formatting: at most 6 significant digits, no trailing zeros.
    static std::string floatToString(float value);
    // Leading blanks, an optional sign and decimal digits; 0 without digits.
    static int stringToint(const std::string& text);
    // As stringToint with automatic base: "0x" hexadecimal, a leading "0" octal.
    static long long stringToLongLong(const std::string& text);
    // A balance (gold, diamonds, a stake) sent or kept as text: leading blanks, an optional sign
    // and decimal digits, whatever follows them ignored; "010" is ten. A text without digits, or
    // whose number does not fit in 64 bits, is refused and gives `refused`.
    static long long readBalance(const std::string& text, long long refused = 0);

    static bool startWith(const std::string& text, const std::string& prefix);
    static bool endWith(const std::string& text, const std::string& suffix);

    // Two upper-case hex digits per byte, separated by "::".
    static std::string charArrayToString(const char* bytes, int count);

    // Number of UTF-8 characters (bytes that are not continuation bytes).
    static int GetUtf8StringLength(const char* text);
    // Byte length of the first `count` characters, each lead byte counted with the length of its
    // sequence (2, 3 or 4 bytes), never past the end of the text. Counting 3 bytes for every
    // non-ASCII character, as the older rule did, cuts 2-byte characters (accented Latin) and 4-byte
    // ones (emoji) in half.
    static int GetStringByte(const char* text, int count);

    // Today's local date as eight digits, year, month, day.
    static std::string getcurrTime();

    // The first n bytes followed by "..."; n is kept within the text.
    static std::string getStringLenth(const std::string& text, int n);
    // Occurrences, overlapping ones counted.
    static int getTimesWithSame(const std::string& text, const std::string& pattern);
    static int getTimesWithSame(const char* text, const char* pattern);
    // Non-overlapping occurrences.
    static int getTimesWithNoSame(const std::string& text, const std::string& pattern);
    static int getTimesWithNoSame(const char* text, const char* pattern);
    // Every occurrence removed, searching again from the start after each removal.
    static std::string removeIncludeStr(const std::string& text, const std::string& sub);
    // Without every "[meta" ... "/]" span, then without every "@".
    static std::string removeRichString(const std::string& text);
    // A host string as UTF-8 text; a null string gives "".
    static std::string jstringToString(const char* hostString);
    // Server text used inside a file path must be a plain name: letters, digits, '_' and '-'.
    static bool isPlainPictureName(const std::string& name);
};
