// The office rules that hold no widget: the ladder, the promotion state, reward strings and card
// counts.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Data/OfficeLadder.h"
#include "Control/Data/OfficeRules.h"
#include "Control/Data/UserData.h"
#include "support/EngineFixture.h"

namespace {

class OfficeRulesTest : public test::EngineFixture {};

// Every step of the ladder, in order, with the office window's index and the next step's name.
TEST_F(OfficeRulesTest, EveryStepHasItsIndexPictureAndNextName) {
    const char* const names[] = {"平民",   "从九品", "正九品", "从八品", "正八品", "从七品", "正七品",
                                 "从六品", "正六品", "从五品", "正五品", "从四品", "正四品", "从三品",
                                 "正三品", "从二品", "正二品", "从一品", "正一品"};
    for (int step = 1; step < OfficeLadder::kSteps; ++step) {
        const int grade = OfficeLadder::gradeOfStep(step), half = OfficeLadder::halfOfStep(step);
        EXPECT_EQ(OfficeRules::ladderIndex(grade, half), step) << step;
        EXPECT_EQ(OfficeLadder::stepName(step), names[step]) << step;
        EXPECT_EQ(OfficeRules::nextStepName(grade, half), step + 1 < OfficeLadder::kSteps ? names[step + 1] : "")
            << step;
        EXPECT_EQ(OfficeRules::isTopStep(grade, half), step == 18) << step;
    }
    for (int step = 0; step < OfficeLadder::kSteps; ++step)
        EXPECT_EQ(OfficeLadder::nextName(names[step]), step + 1 < OfficeLadder::kSteps ? names[step + 1] : "") << step;
    EXPECT_EQ(OfficeLadder::nextName("宰相"), "") << "off the ladder";
    EXPECT_EQ(OfficeRules::ladderIndex(0, 1), 1) << "the commoner shares the first step's index";
    EXPECT_EQ(OfficeRules::ladderIndex(0, 0), 0);
    EXPECT_EQ(OfficeRules::ladderIndex(10, 0), -1);
    struct Frame {
        int index;
        const char* name;
    };
    for (const Frame& f : {Frame{0, "office_tequan_0.png"}, Frame{1, "office_tequan_c1.png"},
                           Frame{2, "office_tequan_1.png"}, Frame{17, "office_tequan_c9.png"},
                           Frame{18, "office_tequan_9.png"}, Frame{19, ""}, Frame{-1, ""}})
        EXPECT_EQ(OfficeRules::tequanFrame(f.index), f.name) << f.index;
    EXPECT_EQ(UserData::getOfficeGradeName(4, 1), "从六品");
    EXPECT_EQ(OfficeLadder::rankName(1), "9品");
    EXPECT_EQ(OfficeLadder::rankName(0), "无品");
    EXPECT_EQ(OfficeLadder::rankName(10), "");
}

GameTaskListCell task(int status) {
    GameTaskListCell t;
    t.status = status;
    return t;
}

TEST_F(OfficeRulesTest, ThePromotionStateFollowsCardsAndTasks) {
    struct Case {
        int cards;
        std::vector<int> statuses;
        bool enabled, changes, promote;
    };
    const Case cases[] = {{0, {1, 1}, true, true, true},  {0, {}, true, true, true},   {0, {1, 0}, false, true, false},
                          {2, {}, true, false, false},    {2, {1, 2}, true, true, true}, {2, {0, 1}, true, true, false},
                          {-1, {0}, false, true, false}};
    for (const Case& c : cases) {
        std::vector<GameTaskListCell> tasks;
        for (int s : c.statuses) tasks.push_back(task(s));
        const OfficeRules::PromotionState state = OfficeRules::promotionState(c.cards, tasks);
        EXPECT_EQ(state.enabled, c.enabled) << c.cards << "/" << c.statuses.size();
        EXPECT_EQ(state.changesPromote, c.changes) << c.cards << "/" << c.statuses.size();
        if (c.changes) {
            EXPECT_EQ(state.promote, c.promote) << c.cards << "/" << c.statuses.size();
        }
    }
    const std::vector<GameTaskListCell> order = OfficeRules::openFirst({task(1), task(0), task(2), task(0)});
    std::vector<int> statuses;
    for (const GameTaskListCell& t : order) statuses.push_back(t.status);
    EXPECT_EQ(statuses, (std::vector<int>{0, 0, 1, 2}));
}

TEST_F(OfficeRulesTest, RewardStringsAndTheirWidths) {
    struct Case {
        const char* rewards;
        size_t entries;
        int pieces;
        float width;
    };
    const Case cases[] = {{"", 0, 0, 588},
                          {"1:1:a:p:1", 1, 1, 260},
                          {"1:1:a:p:1|", 1, 1, 260},
                          {"1:1:a:p:1||2:1:b:p:3", 1, 3, 916},
                          {"1:1:a:p:1|2:1:b:p:3", 2, 2, 588},
                          {"1:1:a|2:1:b:p:3", 0, 2, 588},
                          {"1:1:a:p:1|2:1:b:p:2|3:1:c:p:3|4:1:d:p:4|5:1:e:p:5", 5, 5, 1088}};
    for (const Case& c : cases) {
        EXPECT_EQ(OfficeRules::rewardEntries(c.rewards).size(), c.entries) << c.rewards;
        EXPECT_EQ(OfficeRules::rewardPieces(c.rewards), c.pieces) << c.rewards;
        EXPECT_FLOAT_EQ(OfficeRules::listWidth(c.pieces), c.width) << c.rewards;
    }
    const std::vector<OfficeRules::RewardEntry> e = OfficeRules::rewardEntries("900:3:bag:x:3");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].id, 900);
    EXPECT_EQ(e[0].count, 3);
    EXPECT_EQ(e[0].kind, 3);
}

TEST_F(OfficeRulesTest, CardsNeededAreNeverNegativeAndHoldLargeGaps) {
    struct Case {
        int target, progress, step;
        long long needed;
    };
    const Case cases[] = {{10, 2, 3, 2}, {10, 10, 3, 0}, {10, 12, 3, 0}, {10, 2, 0, 0},
                          {2147483647, -2147483647 - 1, 1, 4294967295LL}, {10, 2, -3, 0}};
    for (const Case& c : cases) {
        GameTaskListCell t;
        t.target = c.target, t.progress = c.progress, t.cardStep = c.step;
        EXPECT_EQ(OfficeRules::cardsNeeded(t), c.needed) << c.target << "-" << c.progress << "/" << c.step;
    }
}

}  // namespace
