/*
 * Checks the reward rules as table-driven cases: splitting a reward string into entries, adding
 * amounts to balances kept as decimal text, working out a percentage, and updating a task after a
 * claim. Most of the rules are plain functions of their arguments. Crediting is the exception,
 * since it writes to the one shared user object, so that test sets both balances before each case
 * and blanks them at the end. The claim rule edits parallel lists in place, where one index stands
 * for one task.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Data/ActivityInfoDetail.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"

namespace {

using RewardRules::RewardEntry;

// One input string with what its walk should yield; ids and kinds are parallel, so both have one
// element per entry.
struct StringCase {
    const char* text;
    std::vector<int> ids;    // the entries shown, in order
    std::vector<int> kinds;  // their EntryKind
};

TEST(RewardsRules, TheRewardStringWalkEndsAtAnEmptyEntry) {
    const StringCase cases[] = {
        {"", {}, {}},
        {"1:5:gold:1101:1|2:1:bag:0:3", {1, 2}, {1, 3}},
        {"1:5:a:p:1|2:1:b:p:3|", {1, 2}, {1, 3}},     // a trailing separator adds no entry
        {"1:5:a:p:1||2:1:b:p:3", {1}, {1}},           // an empty middle entry ends the walk
        {"|1:5:a:p:1", {}, {}},
        {"9:1:w:p:7", {9}, {7}},                      // any other kind: a week bag
        {"x:y", {0}, {0}},                            // no digits read as 0, missing fields as 0
    };
    for (const StringCase& c : cases) {
        const std::vector<RewardEntry> got = RewardRules::parse(c.text);
        std::vector<int> ids, kinds;
        // The comma operator keeps both pushes in the one loop statement, so ids and kinds stay
        // the same length.
        for (const RewardEntry& e : got) ids.push_back(e.MagicID), kinds.push_back(e.EntryKind);
        EXPECT_EQ(ids, c.ids) << c.text;
        EXPECT_EQ(kinds, c.kinds) << c.text;
    }
    // An entry's fields run id, count, name, picture, kind. The three kinds here are 1, 9 and 2,
    // and of these only 9 makes a gift bag.
    const std::vector<RewardEntry> e = RewardRules::parse("7:12:钻石:1103:1|8:1:周礼包:x:9|3:1:解锁:y:2");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].MagicCount, 12);
    EXPECT_EQ(e[0].MagicName, "钻石");
    EXPECT_EQ(e[0].MagicPic, "1103");
    EXPECT_FALSE(e[0].isGiftBag());
    EXPECT_TRUE(e[1].isGiftBag());
    EXPECT_FALSE(e[2].isGiftBag()) << "an unlock is no bag";
    // Stops the test on an empty result, since taking element 0 of an empty vector is undefined.
    ASSERT_FALSE(RewardRules::parse("4:2").empty());
    const RewardEntry shortEntry = RewardRules::parse("4:2")[0];
    EXPECT_EQ(shortEntry.fields, 2);
    EXPECT_EQ(shortEntry.MagicName, "");
}

TEST(RewardsRules, CurrencyFamiliesCreditIn64Bits) {
    UserData* user = UserData::getInstance();
    // Each case starts from 1200 gold and 10 diamonds. Adding 2147483647 gold gives 2147484847,
    // which is past the 32-bit signed range, and a negative amount takes gold away.
    struct Case {
        int family;
        long long amount;
        const char* gold;
        const char* diamonds;
    } cases[] = {
        {RewardRules::kGoldFamily, 500, "1700", "10"},
        {RewardRules::kGoldFamily, -200, "1000", "10"},
        {RewardRules::kDiamondFamily, 3000000000LL, "1200", "3000000010"},
        {RewardRules::kGoldFamily, 2147483647LL, "2147484847", "10"},
        {1101, 999, "1200", "10"},
    };
    for (const Case& c : cases) {
        user->setGameGold("1200");
        user->setGameDiamond("10");
        // 1101 is the one row that is no currency family: the call returns false and both balances
        // stay as they were.
        EXPECT_EQ(RewardRules::creditFamily(c.family, c.amount), c.family != 1101);
        EXPECT_EQ(user->getGameGold(), c.gold);
        EXPECT_EQ(user->getGameDiamond(), c.diamonds);
    }
    EXPECT_EQ(RewardRules::addToText("3000000000", 1), "3000000001");
    EXPECT_EQ(RewardRules::addToText("", 5), "5");
    EXPECT_EQ(RewardRules::addToText("010", 1), "11") << "decimal, never octal";
    // The user object outlives this test, so the last case's balances are blanked here and not
    // left for later tests.
    user->setGameGold("");
    user->setGameDiamond("");
}

TEST(RewardsRules, PercentagesNeverDivideByZero) {
    // 50 of 1000 gives 5, and 2000 of 1000 would be 200 but is held at 100. A target of zero or
    // less gives 0 unless top is set, which gives 100.
    struct Case {
        long long current, target;
        bool top;
        int percent;
    } cases[] = {{50, 1000, false, 5},  {500, 1000, false, 50}, {0, 1000, false, 0}, {10, 0, false, 0},
                 {10, -5, false, 0},    {10, 0, true, 100},     {2000, 1000, false, 100},
                 {5000000000LL, 10000000000LL, false, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(RewardRules::percentOf(c.current, c.target, c.top), c.percent) << c.current << "/" << c.target;
}

}  // namespace

namespace {

TEST(RewardsRules, AClaimMirrorsTheCountersUntilTheNextDetail) {
    // For the 501 row with progress 250 and value 100, the first claim leaves 150, enough for
    // another, so the status stays 1. The second leaves 50, below the cost, and the status drops
    // to 0. The 201 rows count awards against the total instead and reach status 2 when the two
    // are equal.
    struct Case {
        int type, status, progress, value, awarded, total;
        int claimAgain;  // how many claims
        int wantStatus, wantProgress, wantAwarded;
    } cases[] = {
        {201, 1, 0, 0, 1, 3, 1, 1, 0, 2},        // three claims: one left
        {201, 1, 0, 0, 1, 3, 2, 2, 0, 3},        // and then all claimed
        {201, 1, 0, 0, 0, 1, 1, 2, 0, 1},        // a single claim
        {501, 1, 250, 100, 0, 5, 1, 1, 150, 1},  // an exchange spends its cost
        {501, 1, 250, 100, 0, 5, 2, 0, 50, 2},   // and stops below it
        {501, 1, 200, 100, 0, 5, 1, 1, 100, 1},  // exactly its cost left: still to exchange
        {501, 1, 100, 100, 0, 5, 1, 0, 0, 1},    // its last cost spent: not reached
    };
    for (const Case& c : cases) {
        // Only the second task varies. The first has status 0, so nothing claimable is passed on
        // the way to id 8 and the call returns false.
        ActivityInfoDetail d;
        d.TaskID = {7, 8};
        d.TaskType = {201, c.type};
        d.TaskStatus = {0, c.status};
        d.Progress = {0, c.progress};
        d.TaskValue = {0, c.value};
        d.AwardCount = {0, c.awarded};
        d.TotalAwardCount = {1, c.total};
        for (int k = 0; k < c.claimAgain; ++k) EXPECT_FALSE(RewardRules::applyClaim(d, 8));
        EXPECT_EQ(d.TaskStatus[1], c.wantStatus) << c.type << " x" << c.claimAgain;
        EXPECT_EQ(d.Progress[1], c.wantProgress);
        EXPECT_EQ(d.AwardCount[1], c.wantAwarded);
    }
    ActivityInfoDetail d;
    d.TaskID = {7, 8};
    d.TaskType = {201, 201};
    d.TaskStatus = {1, 1};
    d.Progress = d.TaskValue = d.AwardCount = {0, 0};
    d.TotalAwardCount = {1, 1};
    // The result tells whether a task with status 1 was passed before the wanted id was found;
    // here that is task 7.
    EXPECT_TRUE(RewardRules::applyClaim(d, 8)) << "a claimable task before it";
    EXPECT_TRUE(RewardRules::applyClaim(d, 99)) << "not found: every task passed";
    // Only task 8 moved to 2, with its single award taken. The search for 99 changed nothing.
    EXPECT_EQ(d.TaskStatus, (std::vector<int>{1, 2}));
    // With empty lists there is no task to pass, so the result is false.
    ActivityInfoDetail none;
    EXPECT_FALSE(RewardRules::applyClaim(none, 8));
}

}  // namespace
