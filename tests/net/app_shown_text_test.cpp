// Text from outside (what was typed, the server's words) as the desktop program writes it on the
// terminal: nothing in it may act on the terminal, hide, or draw over an escape.
#include <gtest/gtest.h>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>
#include "Control/Data/UserData.h"
#include "support/GameReset.h"
#include "RunWatcher.h"
#include "ShownText.h"
#include "base/StringUtils.h"

namespace {

struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class ShownOutsideText : public ::testing::TestWithParam<ShownCase> {};

// Every case is shorter than the echo's cut, so the echo of what was typed shows it the same way.
TEST_P(ShownOutsideText, IsWrittenWithWhatTheTerminalWouldActOnOrHideEscaped) {
    EXPECT_EQ(shownText(GetParam().text), GetParam().shown);
    EXPECT_EQ(shownTyped(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownOutsideText,
    ::testing::Values(
        ShownCase{"Plain", "play 3 3 jb", "play 3 3 jb"},
        ShownCase{"BackslashDoubled", "a\\x41", "a\\\\x41"},
        ShownCase{"ControlsAndDel", "\x1B[2J\x1B]0;owned\x07 rm\x7F", "\\x1B[2J\\x1B]0;owned\\x07 rm\\x7F"},
        ShownCase{"C1Control", "a\u0085b", "a\\xC2\\x85b"},
        ShownCase{"NoUtf8", std::string("\xFF\xFE \xE4\xBD", 5), "\\xFF\\xFE \\xE4\\xBD"},
        ShownCase{"EncodedSurrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        ShownCase{"ByteOrderMarkZeroWidthSpaceOverride", "\uFEFF\u200B\u202E!",
                  "\\xEF\\xBB\\xBF\\xE2\\x80\\x8B\\xE2\\x80\\xAE!"},
        ShownCase{"LineSeparator", "a\u2028b", "a\\xE2\\x80\\xA8b"},
        ShownCase{"ArabicMarksAbove", "\u0890\u0891\u08E2", "\\xE0\\xA2\\x90\\xE0\\xA2\\x91\\xE0\\xA3\\xA2"},
        ShownCase{"KaithiNumberSignAbove", "1\U000110CD2", "1\\xF0\\x91\\x83\\x8D2"},
        ShownCase{"PrivateUse", "\uE000\U000F0000", "\\xEE\\x80\\x80\\xF3\\xB0\\x80\\x80"},
        ShownCase{"Unassigned", "a\u0378", "a\\xCD\\xB8"},
        ShownCase{"LoneCombiningMark", "\u0301x", "\\xCC\\x81x"},
        ShownCase{"MarksAfterAnEscape", "\x01\u0301\u0302", "\\x01\\xCC\\x81\\xCC\\x82"},
        ShownCase{"MarkAfterABrokenByte", "\xE1\u032B", "\\xE1\\xCC\\xAB"},
        // A spacing and an enclosing mark draw over what stands before them as well.
        ShownCase{"LoneSpacingMark", "\u093Ex", "\\xE0\\xA4\\xBEx"},
        ShownCase{"LoneEnclosingMark", "\x01\u20DD", "\\x01\\xE2\\x83\\x9D"},
        ShownCase{"MarkAfterABackslash", "\\\u0338", "\\\\\\xCC\\xB8"},
        ShownCase{"LetterWithAccentsKept", "e\u0301 a\u0302\u0301", "e\u0301 a\u0302\u0301"},
        ShownCase{"SpacingMarksKept", "\u0939\u093F\u0902\u0926\u0940", "\u0939\u093F\u0902\u0926\u0940"},
        ShownCase{"CjkKept", "现在不能出牌", "现在不能出牌"},
        ShownCase{"EmojiKept", "\U0001F600\u2764\uFE0F 1\uFE0F\u20E3 \U0001F44D\U0001F3FD",
                  "\U0001F600\u2764\uFE0F 1\uFE0F\u20E3 \U0001F44D\U0001F3FD"},
        ShownCase{"JoinerBetweenEmoji", "\U0001F469\u200D\U0001F4BB", "\U0001F469\\xE2\\x80\\x8D\U0001F4BB"}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

std::string utf8(char32_t cp) {
    std::string s;
    eng::StringUtils::appendUTF8(s, cp);
    return s;
}

std::string escaped(const std::string& bytes) {
    std::string s;
    static const char* digits = "0123456789ABCDEF";
    for (unsigned char b : bytes) s += std::string("\\x") + digits[b >> 4] + digits[b & 0xF];
    return s;
}

// Hieroglyph and shorthand format controls: each one between two letters, where it would join them.
TEST(ShownOutsideText, EachHieroglyphAndShorthandFormatControlIsEscaped) {
    std::vector<char32_t> controls;
    for (char32_t cp = 0x13430; cp <= 0x13438; ++cp) controls.push_back(cp);
    for (char32_t cp = 0x1BCA0; cp <= 0x1BCA3; ++cp) controls.push_back(cp);
    for (char32_t cp : controls) {
        const std::string text = "a" + utf8(cp) + "b";
        EXPECT_EQ(shownText(text), "a" + escaped(utf8(cp)) + "b") << std::hex << unsigned(cp);
        EXPECT_EQ(shownTyped(text), "a" + escaped(utf8(cp)) + "b") << std::hex << unsigned(cp);
    }
}

// The echo of what was typed stops after its limit of characters (not bytes) and tells the length;
// what it keeps is escaped as everywhere.
TEST(ShownOutsideText, TheEchoIsCutAfterItsLimitOfCharactersWithTheLength) {
    EXPECT_EQ(shownTyped(std::string(40, 'w')), std::string(40, 'w'));
    EXPECT_EQ(shownTyped(std::string(5247, 'w')), std::string(40, 'w') + "... (5247 characters)");
    std::string wide;
    for (int i = 0; i < 41; ++i) wide += "好";
    EXPECT_EQ(shownTyped(wide), wide.substr(0, 40 * 3) + "... (41 characters)");
    EXPECT_EQ(shownTyped("\x1B\u0301abc", 3), "\\x1B\\xCC\\x81a... (5 characters)");
    EXPECT_EQ(shownText(std::string(5247, 'w')), std::string(5247, 'w'));
}

}  // namespace

// The profile's gold is the server's own text: the log-on line escapes it like the server's words.
TEST(ShownServerWords, TheLogOnLineShowsTheGoldEscaped) {
    test::resetGameSingletons();
    UserData::getInstance()->setUserID(100001);
    UserData::getInstance()->setGameGold("\x1B[2J5000");
    FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    RunWatcher watcher(out, RunWatcher::Options());
    watcher.frameDone(1.f / 60);
    std::fflush(out);
    std::rewind(out);
    std::string said;
    for (int ch; (ch = std::fgetc(out)) != EOF;) said += char(ch);
    std::fclose(out);
    EXPECT_NE(said.find("logged on as 100001, gold \\x1B[2J5000\n"), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1B'), std::string::npos) << said;
    test::resetGameSingletons();
}
