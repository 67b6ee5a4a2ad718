/*
 * Pins down the exact results of the text helpers and of the MD5 class, with the weight on edge
 * inputs: empty texts, zero bytes, overlapping matches, numbers out of range and characters of
 * several bytes. Most checks are static calls on StringTool with no state between them, so their
 * order is free. Tables of cases run through one loop, which puts the input in the failure
 * message. Only the date test needs the engine fixture, because it sets the clock and the time
 * zone.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/MD5.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "support/EngineFixture.h"

namespace {

using Parts = std::vector<std::string>;

struct SplitCase {
    const char* text;
    const char* separator;
    Parts expected;
};

// A part ends at each separator, and what is left after the last one is added only if it is not
// empty. So "," gives one empty part, the one before the comma, while "" gives none.
TEST(ShellStringTool, SplitKeepsInnerEmptyPartsAndDropsAnEmptyLastOne) {
    const SplitCase cases[] = {
        {"a,b,", ",", {"a", "b"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a", ",", {"a"}},
        {"", ",", {}},
        {",", ",", {""}},
        {"1001:2|1002:5|", "|", {"1001:2", "1002:5"}},
        {"a------b------", "------", {"a", "b"}},
        // An empty separator ends at once with the whole text.
        {"abc", "", {"abc"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(StringTool::split(c.text, c.separator), c.expected)
            << '"' << c.text << "\" at \"" << c.separator << '"';
}

TEST(ShellStringTool, SplitByArrCutsEachPartAtItsFirstZeroByte) {
    // The length 6 is passed because the constructor from a plain literal would stop at the zero
    // byte and lose "c|d".
    std::string text("ab\0c|d", 6);
    EXPECT_EQ(StringTool::splitByArr(text, "|"), (Parts{"ab", "d"}));
    // split itself keeps the zero byte: a, b, zero and c make four characters, where splitByArr
    // above returns only "ab".
    EXPECT_EQ(StringTool::split(text, "|").at(0).size(), 4u);
}

TEST(ShellStringTool, ReplaceAll) {
    EXPECT_EQ(StringTool::replaceAll("a,b,", ",", ";"), "a;b;");
    // The searched text is a backslash followed by the letter n, two characters, and each pair
    // becomes one real line break.
    EXPECT_EQ(StringTool::replaceAll("one\\ntwo\\n", "\\n", "\n"), "one\ntwo\n");
    // The search runs from the left and goes on behind each match: the first two letters become
    // "b" and the single "a" left over stays.
    EXPECT_EQ(StringTool::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringTool::replaceAll("", ",", ";"), "");
    EXPECT_EQ(StringTool::replaceAll("fbTOKEN77", "fbTOKEN", ""), "77");
    // An empty searched text replaces nothing and ends.
    EXPECT_EQ(StringTool::replaceAll("abc", "", "x"), "abc");
}

TEST(ShellStringTool, BalancesAreDecimalAndRefuseWhatDoesNotFit) {
    struct Case {
        const char* text;
        long long value;  // with the refused value -1
    };
    // The smallest value is written as a subtraction because 9223372036854775808 does not fit a
    // long long before the minus sign is applied. No row uses the text "-1", which could not be
    // told from a refusal.
    const std::vector<Case> cases{
        {"0", 0},
        {"1500", 1500},
        {"010", 10},                                   // never octal
        {"0009", 9},
        {"08", 8},
        {"0x1F", 0},                                   // never hexadecimal: the "0" before the x
        {"-250", -250},
        {"+7", 7},
        {"  42", 42},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", -9223372036854775807LL - 1},
        {"9223372036854775808", -1},                   // does not fit
        {"99999999999999999999", -1},
        {"-99999999999999999999", -1},
        {"", -1},
        {"abc", -1},
        {"-", -1},
        {" ", -1},
        {"12abc", 12},                                 // what follows the digits is ignored
        {"2500000000", 2500000000LL},
    };
    for (const Case& c : cases) EXPECT_EQ(StringTool::readBalance(c.text, -1), c.value) << '"' << c.text << '"';
    EXPECT_EQ(StringTool::readBalance("junk"), 0) << "refused gives 0 unless told otherwise";
}

TEST(ShellStringTool, NumberConversions) {
    EXPECT_EQ(StringTool::stringToint("  -12ab"), -12);
    EXPECT_EQ(StringTool::stringToint("abc"), 0);
    EXPECT_EQ(StringTool::stringToint("+7"), 7);
    // Unlike readBalance, this conversion takes the base from the prefix: "0x1F" is read as
    // hexadecimal and "010" as octal 8, where a balance of "010" is ten.
    EXPECT_EQ(StringTool::stringToLongLong("0x1F"), 31);
    EXPECT_EQ(StringTool::stringToLongLong("010"), 8);
    EXPECT_EQ(StringTool::stringToLongLong("abc"), 0);
    EXPECT_EQ(StringTool::stringToLongLong("-9000000000"), -9000000000LL);
    EXPECT_EQ(StringTool::intToString(-5), "-5");
    EXPECT_EQ(StringTool::longLongToString(9000000000LL), "9000000000");
    EXPECT_EQ(StringTool::floatToString(1.5f), "1.5");
    // The text matches %g with its six significant digits: 1.5 gets no trailing zeros, and
    // 10000000 has the exponent 7, too large for plain digits.
    EXPECT_EQ(StringTool::floatToString(10000000.f), "1e+07");
}

TEST(ShellStringTool, PrefixAndSuffixTests) {
    EXPECT_FALSE(StringTool::endWith("ab", ".png"));
    EXPECT_TRUE(StringTool::endWith("head.png", ".png"));
    // An empty suffix or prefix never counts as a match here, unlike the usual rule that each text
    // ends with the empty one.
    EXPECT_FALSE(StringTool::endWith("", ""));
    EXPECT_TRUE(StringTool::startWith("0123", "0"));
    EXPECT_FALSE(StringTool::startWith("", "0"));
    EXPECT_FALSE(StringTool::startWith("abc", ""));
    EXPECT_FALSE(StringTool::startWith("ab", "abc"));
}

TEST(ShellStringTool, HexDump) {
    // The byte AB is negative where char is signed, so the dump has to widen it as unsigned to
    // print two digits. The cast is needed because braces refuse a narrowing constant.
    const char bytes[] = {0x12, char(0xAB), 0x00};
    EXPECT_EQ(StringTool::charArrayToString(bytes, 3), "12::AB::00");
    EXPECT_EQ(StringTool::charArrayToString("\x7F", 1), "7F");
    EXPECT_EQ(StringTool::charArrayToString(bytes, 0), "");
    EXPECT_EQ(StringTool::charArrayToString(nullptr, 3), "");
}

TEST(ShellStringTool, Utf8CountsForTwoThreeAndFourByteCharacters) {
    // é (2 bytes), 中 (3 bytes), 😀 (4 bytes).
    const char* e = "\xC3\xA9";
    const char* zhong = "\xE4\xB8\xAD";
    const char* smile = "\xF0\x9F\x98\x80";
    EXPECT_EQ(StringTool::GetUtf8StringLength((std::string(zhong) + "a").c_str()), 2);
    // Twelve bytes in six characters: a and b take bytes 0 and 1, the ideograph 2 to 4, the
    // accented letter 5 and 6, the emoji 7 to 10 and z byte 11. Three characters therefore end
    // after 5 bytes and five after 11. A count beyond the sixth stays at 12.
    std::string mixed = std::string("ab") + zhong + e + smile + "z";
    EXPECT_EQ(StringTool::GetUtf8StringLength(mixed.c_str()), 6);
    struct {
        int count;
        int bytes;
    } cuts[] = {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 7}, {5, 11}, {6, 12}, {7, 12}, {100, 12}};
    for (auto c : cuts) EXPECT_EQ(StringTool::GetStringByte(mixed.c_str(), c.count), c.bytes) << c.count;
    // Two letters and two ideographs, three characters: five bytes.
    EXPECT_EQ(StringTool::GetStringByte((std::string("ab") + zhong + zhong).c_str(), 3), 5);
    EXPECT_EQ(StringTool::GetStringByte("", 3), 0);
    // A sequence cut short at the end never counts past the end.
    EXPECT_EQ(StringTool::GetStringByte("a\xF0\x9F", 2), 3);
}

TEST(ShellStringTool, UnusedExtras) {
    EXPECT_EQ(StringTool::getStringLenth("abcdef", 3), "abc...");
    // The dots are added even when the limit reaches the end of the text and nothing is cut.
    EXPECT_EQ(StringTool::getStringLenth("ab", 2), "ab...");
    EXPECT_EQ(StringTool::getStringLenth("ab", 9), "ab...");
    // Overlapping matches count here: "aa" starts at 0, 1 and 2. The next function goes on behind
    // each match and finds only 0 and 2.
    EXPECT_EQ(StringTool::getTimesWithSame("aaaa", "aa"), 3);
    EXPECT_EQ(StringTool::getTimesWithNoSame("aaaa", "aa"), 2);
    EXPECT_EQ(StringTool::getTimesWithSame("aaaa", "aa"),
              StringTool::getTimesWithSame(std::string("aaaa"), std::string("aa")));
    EXPECT_EQ(StringTool::getTimesWithNoSame("abc", ""), 4);  // ends
    // Removal repeats on its own result: taking the inner "ab" out of "aabb" leaves "ab", which
    // goes as well.
    EXPECT_EQ(StringTool::removeIncludeStr("aabb", "ab"), "");
    EXPECT_EQ(StringTool::removeIncludeStr("abc", ""), "abc");  // ends
    EXPECT_EQ(StringTool::removeRichString("x[meta a=1/]y@z[meta/]"), "xyz");
    EXPECT_EQ(StringTool::jstringToString(nullptr), "");
}

// The last text has 80 bytes, more than the 64 of one MD5 block, so it also covers input that
// spans several blocks.
TEST(ShellMD5, KnownDigestsAndOperators) {
    struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto c : cases) {
        MD5 md5;
        md5.GenerateMD5(reinterpret_cast<const unsigned char*>(c.text), int(strlen(c.text)));
        EXPECT_EQ(md5.ToString(), c.digest) << c.text;
        EXPECT_TRUE(MD5(c.digest) == md5);
    }
    MD5 a("900150983cd24fb0d6963f7d28e17f72");
    // Equal digests cancel out, as with exclusive or. A bytewise sum would leave hex 20 for the
    // first byte, 90 plus 90.
    EXPECT_EQ((a + a).ToString(), std::string(32, '0'));
    // The constructor from text reads hexadecimal digits and does not hash, so "" gives zeros and
    // not the digest of the empty text listed above.
    EXPECT_EQ(MD5("").ToString(), std::string(32, '0'));
}

class ShellStringDate : public test::EngineFixture {};

TEST_F(ShellStringDate, CurrentDateIsEightDigits) {
    // The moment set below is exactly midnight in UTC, so a zone west of it would give 20240104.
    // The zone is kept in the clock singleton and is set again at the end for that reason.
    eng::Clock::getInstance()->setTimeZone("UTC0");
    clock().setWall(1704412800);  // 2024-01-05 00:00:00 UTC
    EXPECT_EQ(StringTool::getcurrTime(), "20240105");
    eng::Clock::getInstance()->setTimeZone("");
}

}  // namespace
