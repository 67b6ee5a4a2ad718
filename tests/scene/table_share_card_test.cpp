// The share cards a hand result opens: every line of their sentence, words and numbers alike, is
// aligned left and bottom, so that one sentence stands on one base line.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "Control/Data/LordGameOverData.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/Rank/ShareLayer.h"
#include "scene/SeatsTableFixture.h"

namespace {

using namespace seatstest;

// One share card to open. The name also becomes the end of the test's name, so it may hold only
// letters, digits and underscores.
struct CardCase {
    const char* name;
    int shareKind;
    std::vector<std::string> sentence;  // the texts of the card's lines, in order
};
// GoogleTest finds this by argument type and prints the short name instead of the bytes of the
// struct.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class HandShareCard : public SeatsTable, public ::testing::WithParamInterface<CardCase> {};

TEST_P(HandShareCard, EveryLineIsAlignedLeftAndBottom) {
    const CardCase& c = GetParam();
    LordGameOverData d;
    d.getUserIDs() = {kOwnId, 22, 33};
    d.getScores() = {1200, -600, -600};
    d.getPlayResults() = {1, 0, 0};
    d.getFans() = {6, 3, 3};
    d.getKeepWins() = {4, 0, 0};
    d.setISShare(c.shareKind);
    GameOverLayer* result = GameOverLayer::createWithData(&d);
    ASSERT_NE(result, nullptr);
    table->addChild(result, 200, 152);
    stepSeconds(0.2f);
    ShareLayer* card = nullptr;
    // The card is looked for among the table's children, not the result's, and the first one found
    // is kept.
    for (eng::Node* n : table->getChildren()) card = card ? card : dynamic_cast<ShareLayer*>(n);
    ASSERT_NE(card, nullptr);
    std::vector<std::string> sentence;
    for (eng::Node* n : card->getChildren()) {
        auto* line = dynamic_cast<eng::Label*>(n);
        // Order 1 picks out the sentence's lines; labels at another order are passed over.
        if (!line || n->getLocalZOrder() != 1) continue;
        sentence.push_back(line->getString());
        EXPECT_EQ(line->getHorizontalAlignment(), eng::TextHAlignment::LEFT) << line->getString();
        EXPECT_EQ(line->getVerticalAlignment(), eng::TextVAlignment::BOTTOM) << line->getString();
    }
    // Compares texts, number and order at once. It also fails when no line was found, where the
    // alignment checks in the loop would have passed unrun.
    EXPECT_EQ(sentence, c.sentence);
}

// Both cases share one result, and the kind picks the numbers: 2 shows the multiple 6 and the
// score 1200, 1 shows the 4 wins in a row.
INSTANTIATE_TEST_SUITE_P(
    Cards, HandShareCard,
    ::testing::Values(CardCase{"Screenshot", 2, {"我刚打了", "6倍", "，赢了", "1200", "。谁敢跟我比！！"}},
                      CardCase{"WinStreak", 1, {"真是无人可挡，已经连胜", "4", "局了！"}}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

}  // namespace
