// The hundred-player table's arithmetic: gold texts, chip counts, the chip choice, the win rule,
// the jackpot ratio and the settlement's glyphs.
#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/GlobalTool.h"
#include "Control/Data/BaiRenRules.h"
#include "View/BaiRen/DNPokerUtil.h"

namespace {

// Four significant digits are kept and trailing zeros dropped: 15678 is 1.5678万 and shows as
// 1.567万, where rounding would give 1.568万. The unit changes at 10000 (万) and at 100000000 (亿).
TEST(BaiRenRules, GoldTextsAreCutToFourDigitsNeverRounded) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {700, "700"},
        {9999, "9999"},
        {10000, "1万"},
        {10001, "1万"},
        {10010, "1.001万"},
        {10100, "1.01万"},
        {11000, "1.1万"},
        {15678, "1.567万"},
        {29999, "2.999万"},
        {99999, "9.999万"},
        {100000, "10万"},
        {105000, "10.5万"},
        {120000, "12万"},
        {123456, "12.34万"},
        {1234567, "123.4万"},
        {1200000, "120万"},
        {12345678, "1234万"},
        {99999999, "9999万"},
        {100000000, "1亿"},
        {123456789, "1.234亿"},
        {250000000, "2.5亿"},
        {99999999999LL, "999.9亿"},
        {999999999999LL, "9999亿"},
        {-15000, "-1.5万"},
        {-9999, "-9999"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(GlobalTool::formatGoldNum(amount), text) << amount;
    // The magnitude of LLONG_MIN does not fit a long long, so a plain negation would overflow.
    // Only the sign and the eleven digits of the whole 亿 are compared, not what follows them.
    const std::string most = GlobalTool::formatGoldNum(LLONG_MIN);
    EXPECT_EQ(most.substr(0, 12), "-92233720368") << "the most negative amount keeps its sign and digits";
}

// For positive amounts the values of slots 0 to 3 fit three times the truncated cube root of
// amount/100: 1000000 gives 21, so 63 chips. Those of slots 4 to 7 fit the truncated square root:
// 800 gives 2, and 1000000 would give 100 but stops at 80. With -1 the count is what the slot
// already holds, while the other negative amounts give 500 whatever it holds.
TEST(BaiRenRules, ChipCountsByAmountAndSlot) {
    struct Case {
        long long amount;
        int slot, inSlot, chips;
    } cases[] = {
        {100, 0, 0, 3},        {800, 1, 0, 6},    {6400, 2, 0, 9} /* 64^(1/3) truncates to 3 */,
        {1000000, 3, 0, 63},   {100, 4, 0, 1},    {800, 5, 0, 2},
        {6400, 6, 0, 8},       {1000000, 7, 0, 80} /* capped */, {99, 0, 0, 0},
        {-1, 0, 40, 40},       {-2, 4, 300, 500}, {0, 0, 40, 0},
        {LLONG_MIN, 1, 7, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bairen::chipCount(c.amount, c.slot, c.inSlot), c.chips) << c.amount << " into slot " << c.slot;
    EXPECT_EQ(bairen::burstCount(1), 1);
    EXPECT_EQ(bairen::burstCount(0), 0);
    // The count does not grow in proportion: 10 gives 20, but a hundred million only 60.
    EXPECT_EQ(bairen::burstCount(10), 20);
    EXPECT_EQ(bairen::burstCount(100000000), 60);
}

// A chip is enabled when the gold is at least seven times its value: 7000 just allows 1000, and
// 6999 does not. With no current chip the largest enabled one is chosen, or 0 when there is none.
// A current chip that is no longer enabled gives way to a smaller one, as 10000 does at 69999
// gold.
TEST(BaiRenRules, ChipChoiceFollowsTheGoldOverSeven) {
    const std::vector<int> chips{100, 1000, 10000, 100000, 1000000};
    struct Case {
        long long gold;
        int current, chosen;
        std::vector<bool> enabled;
    } cases[] = {
        {6999, 0, 100, {true, false, false, false, false}},
        {7000, 0, 1000, {true, true, false, false, false}},
        {699, 0, 0, {false, false, false, false, false}},
        {7000000, 0, 1000000, {true, true, true, true, true}},
        {6999999, 0, 100000, {true, true, true, true, false}},
        {70000, 10000, 10000, {true, true, true, false, false}},
        {69999, 10000, 1000, {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        const bairen::ChipChoice choice = bairen::chooseChip(chips, c.gold, c.current);
        EXPECT_EQ(choice.chosen, c.chosen) << c.gold;
        EXPECT_EQ(choice.enabled, c.enabled) << c.gold;
    }
}

// The banker's hand and multiple come first, then the area's. A losing area gets the banker's
// multiple negated, a winning one its own: 3 against 9 gives the area's 4, not the banker's 3.
TEST(BaiRenRules, TheBankerWinsTiesAndALosingAreaPaysHisMultiple) {
    EXPECT_EQ(bairen::areaMultiple(7, 2, 7, 5), -2) << "a tie goes to the banker";
    EXPECT_EQ(bairen::areaMultiple(8, 3, 2, 1), -3);
    EXPECT_EQ(bairen::areaMultiple(3, 3, 9, 4), 4);
    EXPECT_EQ(bairen::areaResultText(12000, 3), "x3  +3.6万");
    // The sign of the multiple moves to the amount: 12000 times 2 is 24000, shown as a loss beside
    // a plain x2.
    EXPECT_EQ(bairen::areaResultText(12000, -2), "x2  -2.4万");
    EXPECT_EQ(bairen::areaResultText(0, 0), "x0  -0") << "a zero multiple shows as a loss";
}

TEST(BaiRenRules, JackpotRatioFromHundredthsOfAPercent) {
    // The 5 checks that the zero after the point survives (0.05%, not 0.5%). A negative value
    // loses its fraction.
    const std::pair<int, const char*> cases[] = {{1500, "15%"}, {1250, "12.5%"}, {1234, "12.34%"},
                                                 {5, "0.05%"},  {0, "0%"},       {-1234, "-12%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(bairen::getBaifenbi(value), text) << value;
}

// In ASCII the characters : ; < = come straight after 9, and here they stand for the point, 万, 亿
// and the leading sign. So 12300, which is 1.23万, splits at the point into "=1" and "23;".
TEST(BaiRenRules, SettlementAndPoolGlyphs) {
    EXPECT_EQ(bairen::settlementGlyphs(12300), (std::vector<std::string>{"=1", "23;"}));
    EXPECT_EQ(bairen::settlementGlyphs(-12300), (std::vector<std::string>{"=1", "23;"})) << "the magnitude";
    EXPECT_EQ(bairen::settlementGlyphs(9999), (std::vector<std::string>{"=9999"})) << "no point below ten thousand";
    EXPECT_EQ(bairen::atlasDigits(GlobalTool::formatGoldNum(123456789)), "1:234<");
    EXPECT_EQ(bairen::atlasDigits(GlobalTool::formatGoldNum(15000)), "1:5;");
}

// Thirteen bytes make a suit, counted from 1, and the suits run downwards from 4: byte 14 is rank
// 1 of suit 3, and 52 is rank 13 of suit 1.
TEST(BaiRenRules, CardBytesAndReplaceAll) {
    const int bytes[] = {1, 13, 14, 26, 27, 39, 40, 52};
    const int ranks[] = {1, 13, 1, 13, 1, 13, 1, 13}, suits[] = {4, 4, 3, 3, 2, 2, 1, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(DNPokerUtil::getPokerNum((unsigned char)bytes[i]), ranks[i]) << bytes[i];
        EXPECT_EQ(DNPokerUtil::getPokerColor((unsigned char)bytes[i]), suits[i]) << bytes[i];
    }
    // 53 and 54 lie past the four suits, and the same arithmetic carries on: suit 5, with 54 as
    // its rank 2.
    EXPECT_EQ(DNPokerUtil::getPokerColor(53), 5);
    EXPECT_EQ(DNPokerUtil::getPokerNum(54), 2);
    // 0 and 55 are the nearest bytes outside the range 1 to 54.
    EXPECT_FALSE(bairen::isCardByte(0));
    EXPECT_FALSE(bairen::isCardByte(55));
    std::string commas = "a,b,c", twice = "xx", same = "abc";
    EXPECT_EQ(bairen::replaceAll(commas, ",", ":"), "a:b:c");
    EXPECT_EQ(bairen::replaceAll(twice, "x", "xx"), "xxxx") << "the inserted text is not searched again";
    // An empty search text matches at every position, so it has to leave the string as it is.
    EXPECT_EQ(bairen::replaceAll(same, "", "z"), "abc");
}

}  // namespace
