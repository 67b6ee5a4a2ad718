// The profile's pure rules, each as a table of cases.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Data/ProfileRules.h"

namespace {

using namespace ProfileRules;

TEST(ProfileRules, NicknameRulesFirstBrokenRuleWins) {
    const struct {
        std::string name;
        NickFault fault;
    } cases[] = {
        {"", NickFault::Empty},
        {"六个中文字符", NickFault::None},        // 18 bytes
        {"七个中文字符啊", NickFault::TooLong},  // 21 bytes
        {"Ann_Lee9", NickFault::None},
        {"Ann-Lee", NickFault::BadChar},
        {"Ann Lee", NickFault::BadChar},
        {"ann@lee", NickFault::BadChar},
        {"a&b", NickFault::BadChar},
        {"中文！", NickFault::BadMark},
        {"中¥文", NickFault::BadMark},
        {"中……文", NickFault::BadMark},
        {"Ελένη😀", NickFault::None},
    };
    for (const auto& c : cases) EXPECT_EQ(nickNameFault(c.name, 18), c.fault) << c.name;
    EXPECT_TRUE(inputCheckOfLetterAndNumberWithChar('_'));
    EXPECT_FALSE(inputCheckOfLetterAndNumberWithChar('-'));
    EXPECT_TRUE(checkChineseSymbol("plain"));
    EXPECT_FALSE(checkChineseSymbol("——"));
}

TEST(ProfileRules, HonourPercentageTruncatesRaisesSmallOnesAndClamps) {
    const struct {
        int progress, target, percent;
    } cases[] = {
        {3, 100, 6},   {0, 100, 0},   {1, 100, 6},   {5, 100, 6},     {6, 100, 6},  {7, 100, 7},
        {99, 100, 99}, {150, 100, 100}, {-5, 100, 0}, {5, 0, 100},     {0, 0, 0},    {-1, 0, 0},
        {7, -3, 100},  {2147483647, 1, 100}, {1, 2147483647, 0}, {-2147483647 - 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(honorPercent(c.progress, c.target), c.percent) << c.progress << "/" << c.target;
}

TEST(ProfileRules, PhoneRulesByCountryAndTheZeroStrip) {
    const struct {
        std::string code, number, ma;
        bool withCode;
        PhoneFault fault;
    } cases[] = {
        {"", "13800138000", "", false, PhoneFault::NoCountry},
        {"86", "", "", false, PhoneFault::NoNumber},
        {"86", "13800138000", "", false, PhoneFault::None},
        {"86", "14800138000", "", false, PhoneFault::None},
        {"86", "15800138000", "", false, PhoneFault::None},
        {"86", "18800138000", "", false, PhoneFault::None},
        {"86", "10800138000", "", false, PhoneFault::BadNumber},
        {"86", "16800138000", "", false, PhoneFault::BadNumber},
        {"86", "19800138000", "", false, PhoneFault::BadNumber},
        {"86", "23800138000", "", false, PhoneFault::BadNumber},
        {"86", "1380013800", "", false, PhoneFault::BadNumber},
        {"86", "138001380001", "", false, PhoneFault::BadNumber},
        {"852", "51234567", "", false, PhoneFault::None},
        {"852", "91234567", "", false, PhoneFault::None},
        {"852", "21234567", "", false, PhoneFault::BadNumber},
        {"852", "5123", "", false, PhoneFault::TooShort},
        {"44", "000123456", "", false, PhoneFault::None},
        {"44", "00012345", "", false, PhoneFault::TooShort},
        {"44", "12a456789", "", false, PhoneFault::BadNumber},
        {"44", "1234567890123456789", "", false, PhoneFault::BadNumber},
        {"86", "13800138000", "", true, PhoneFault::NoCode},
        {"86", "13800138000", "12345", true, PhoneFault::BadCode},
        {"86", "13800138000", "12a456", true, PhoneFault::BadCode},
        {"86", "13800138000", "012345", true, PhoneFault::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phoneFault(c.code, c.number, c.ma, c.withCode), c.fault) << c.code << " " << c.number << " " << c.ma;
    EXPECT_EQ(stripLeadingZeros("000123456"), "123456");
    EXPECT_EQ(std::string(phoneFaultKey(PhoneFault::TooShort)), "u_info_number_error");
    EXPECT_EQ(std::string(phoneFaultKey(PhoneFault::BadCode)), "u_pls_right_yanzma");
}

TEST(ProfileRules, ViewedIdsAreDecimalDigitsOnly) {
    const struct {
        std::string text;
        long long id;
    } cases[] = {{"700", 700},        {"", 0},     {"7a0", 0},       {"-7", 0},
                 {" 7", 0},           {"0x10", 0}, {"123456789012345678", 123456789012345678LL},
                 {"1234567890123456789", 0}};
    for (const auto& c : cases) EXPECT_EQ(decimalId(c.text), c.id) << c.text;
}

TEST(ProfileRules, CountryTableStopsAtThePieceWithoutACode) {
    EXPECT_EQ(parseCountries("A:1|B:2|C:3|D:4|E:5").size(), 5u);
    const auto two = parseCountries("A:1|B:2|C|D:4");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], std::make_pair(std::string("B"), std::string("2")));
    EXPECT_EQ(parseCountries("A:1:x|B:2|").size(), 2u) << "a trailing | adds nothing";
    EXPECT_TRUE(parseCountries("").empty());
    EXPECT_TRUE(parseCountries("China").empty());
}

TEST(ProfileRules, FigureSuffixFallsBackToTheGradeOrTheFirstFigure) {
    EXPECT_EQ(figureSuffix("", 4), "5");
    EXPECT_EQ(figureSuffix("3", 8), "3");
    EXPECT_EQ(figureSuffix("../x", 2), "1");
    EXPECT_EQ(figureSuffix("a/b", 2), "1");
}

TEST(ProfileRules, ServerNamedPicturesTakeTheirFallbacks) {
    EXPECT_EQ(headPicture("../../etc"), "res/Images/character/head/head_12.png");
    EXPECT_EQ(framePicture("x y"), "res/Images/character/head/2710.png");
    EXPECT_EQ(honorPicture(""), "res/Images/character/honor/30001.png");
    EXPECT_EQ(itemPicture("a/b"), "res/Images/character/item/1101.png");
    EXPECT_EQ(vipBadge(5), "CommonVip3.png");
    EXPECT_EQ(vipBadge(17), "CommonVip1.png");
    EXPECT_EQ(vipBadge(-1), "CommonVip1.png");
}

TEST(ProfileRules, BottomBarPerOpenMode) {
    const struct {
        int mode;
        bool own;
        bool add, applied;
        BarButtons buttons;
    } cases[] = {
        {-2, false, false, false, BarButtons::OwnAccount}, {0, true, false, false, BarButtons::OwnAccount},
        {1, true, false, false, BarButtons::OwnAccount},   {-1, false, false, false, BarButtons::AnswerApplication},
        {-3, false, false, true, BarButtons::None},        {0, false, true, false, BarButtons::None},
        {3, false, true, false, BarButtons::None},         {1, false, false, false, BarButtons::DeleteFriend},
    };
    for (const auto& c : cases) {
        const BottomBar bar = bottomBarFor(c.mode, c.own);
        EXPECT_EQ(bar.addFriend, c.add) << c.mode << c.own;
        EXPECT_EQ(bar.applied, c.applied) << c.mode << c.own;
        EXPECT_EQ(bar.buttons, c.buttons) << c.mode << c.own;
    }
}

}  // namespace
