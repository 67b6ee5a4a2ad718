/*
 * Checks calendar arithmetic and small text helpers against fixed values. The MyDate tests need no
 * engine, since dates are passed in, while the PhoneTool tests run on a fixture that pins the
 * clock and time zone, because "today" enters their results.
 */
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "BaseCore/ZQBTools/MyDate.h"
#include "BaseCore/ZQBTools/PhoneTool.h"
#include "support/EngineFixture.h"

namespace {

// The Gregorian rule: 1900 is divisible by 100 but not by 400, so it is a common year, while 2000
// is a leap year.
TEST(ShellMyDate, LeapYears) {
    EXPECT_FALSE(MyDate::isR(1900));
    EXPECT_TRUE(MyDate::isR(2000));
    EXPECT_TRUE(MyDate::isR(2024));
    EXPECT_FALSE(MyDate::isR(2023));
}

// The grid starts on Sunday: day 1 sits at the index of its weekday and unused cells hold 0. For
// 10 March 2024, daysLeft is 31 - 10 = 21.
TEST(ShellMyDate, MonthGrid) {
    MyDate march(2024, 3, 10);
    EXPECT_EQ(march.daysInMonth, 31);
    EXPECT_EQ(march.daysLeft, 21);
    EXPECT_EQ(march.grid[4], 0);
    EXPECT_EQ(march.grid[5], 1);  // 1 March 2024 was a Friday
    EXPECT_EQ(march.grid[5 + 30], 31);
    EXPECT_EQ(march.grid[36], 0);
    MyDate february(2023, 2, 1);
    EXPECT_EQ(february.daysInMonth, 28);
    EXPECT_EQ(february.grid[3], 1);  // a Wednesday
    EXPECT_EQ(february.grid[3 + 27], 28);
    for (int i = 3 + 28; i < MyDate::kGridCells; ++i) EXPECT_EQ(february.grid[i], 0) << i;
    MyDate jan1900(1900, 1, 1);
    EXPECT_EQ(jan1900.grid[1], 1);  // a Monday
    MyDate empty;
    EXPECT_EQ(empty.year, 0);
    EXPECT_EQ(empty.grid[0], 0);
    // Reset must recompute the derived values too: February 2024 has 29 days, so 0 are left.
    march.Reset(2024, 2, 29);
    EXPECT_EQ(march.daysInMonth, 29);
    EXPECT_EQ(march.daysLeft, 0);
}

// A later left side gives the number of days, for example 365 + 366 = 731 across 2023 and 2024. An
// earlier left side gives a code instead of a count: -1 when the year is earlier, -2 the month, -3
// the day.
TEST(ShellMyDate, DayDifferences) {
    struct {
        MyDate a, b;
        int difference;
    } cases[] = {
        {{2024, 1, 1}, {2023, 12, 31}, 1}, {{2024, 3, 1}, {2024, 2, 28}, 2},  {{2023, 3, 1}, {2023, 2, 28}, 1},
        {{2024, 5, 5}, {2024, 5, 5}, 0},   {{2024, 5, 20}, {2024, 5, 5}, 15}, {{2025, 1, 1}, {2023, 1, 1}, 731},
        {{2023, 1, 1}, {2024, 1, 1}, -1},  {{2024, 1, 1}, {2024, 2, 1}, -2},  {{2024, 1, 1}, {2024, 1, 2}, -3},
    };
    for (auto& c : cases) EXPECT_EQ(c.a - c.b, c.difference) << c.a.year << "-" << c.a.month << "-" << c.a.day;
}

class ShellPhoneTool : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Clock::getInstance()->setTimeZone("UTC0");
        clock().setWall(1704445507);  // 2024-01-05 09:05:07
    }
    void TearDown() override {
        eng::Clock::getInstance()->setTimeZone("");
        EngineFixture::TearDown();
    }
};

// With one argument the count runs from that date to today, so 2024-1-1 gives 5 - 1 = 4. Empty or
// incomplete dates give 0, which callers cannot tell from the same day.
TEST_F(ShellPhoneTool, DateTextsAndDifferences) {
    EXPECT_EQ(PhoneTool::getFormatDayTime(), "2024-01-05");
    EXPECT_EQ(PhoneTool::getDifferDays(""), 0);
    EXPECT_EQ(PhoneTool::getDifferDays("2024-01-05"), 0);
    EXPECT_EQ(PhoneTool::getDifferDays("2024-1-5"), 0);  // the same date written differently
    EXPECT_EQ(PhoneTool::getDifferDays("2024-1-1"), 4);
    EXPECT_EQ(PhoneTool::getDifferDays("2024-1"), 0);
    EXPECT_EQ(PhoneTool::getDifferDays("2023-12-31", "2024-01-01"), 1);
    EXPECT_EQ(PhoneTool::getDifferDays("", "2024-01-01"), 0);
    EXPECT_EQ(PhoneTool::getDifferDays("2024-01-01", "2024-01-01"), 0);
    EXPECT_EQ(PhoneTool::getDifferDays("2024-01-01", "2024-01"), 0);
}

// A plus becomes a space and %41 becomes the byte 0x41, "A". A malformed or cut-off escape
// collapses into a single question mark.
TEST_F(ShellPhoneTool, UrlDecoding) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a%41+b%zz", "aA b?"}, {"%e4%b8%ad", "\xE4\xB8\xAD"},
        {"plain", "plain"},     {"end%", "end?"},
        {"end%4", "end?"},      {"", ""},
    };
    for (auto c : cases) {
        char out[64];
        // Prefilling with X makes a missing terminator visible in the comparison.
        memset(out, 'X', sizeof out);
        PhoneTool::decodeChar(c.in, out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

TEST_F(ShellPhoneTool, RandomCharactersAndScreen) {
    std::set<char> seen;
    std::string s = PhoneTool::randomAsciiString(2000);
    ASSERT_EQ(s.size(), 2000u);
    for (char c : s) {
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << int(c);
        seen.insert(c);
    }
    // 10 digits and 2 x 26 letters make 62. At about 32 draws per character, an evenly spread
    // generator practically cannot miss one in 2000.
    EXPECT_EQ(seen.size(), 62u);
    director()->getOpenGLView()->setFrameSize(2340, 1080);
    EXPECT_EQ(PhoneTool::getMobileModel(), "2340X1080");
    EXPECT_FLOAT_EQ(PhoneTool::getScreenWidth(), 2340);
}

}  // namespace
