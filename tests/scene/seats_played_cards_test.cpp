// An opponent's played cards: the layouts, the flight's end points and the landlord marks.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/CardsGroup.h"
#include "View/GameScene/Cards/kWeightValue.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "scene/SeatsTableFixture.h"
#include "unit/cards/CardNotation.h"

using namespace seatstest;

namespace {

// Lays played cards out at the opponents' seats and checks where they fly, how they lie and which
// of them carry the landlord mark. OutCardLayer::showOutCardOther() builds the layer,
// saveOutCard() hands it to the seat, and getFlights() then gives one entry per flying card in
// playing order. A last play of eleven cards takes another path: it has no flights and leaves a
// CardsGroup at the seat. Places at the right seat are reckoned from the visible width, those at
// the left seat from the left edge.
class PlayedCards : public SeatsTable {
protected:
    // A card without a face counts as unmarked, because the mark is looked up among the children
    // of the face.
    static bool marked(const OutCardLayer::Flight& f) {
        return f.card->getFace() && f.card->getFace()->getChildByTag(CardSprite::kTagLord) != nullptr;
    }
    float W() { return director()->getVisibleSize().width; }
};

TEST_F(PlayedCards, LayoutByHandType) {
    using SeatRules::OutLayout;
    EXPECT_EQ(SeatRules::outLayoutFor(4, 4), OutLayout::Fan);
    EXPECT_EQ(SeatRules::outLayoutFor(13, 8), OutLayout::Fan);
    EXPECT_EQ(SeatRules::outLayoutFor(3, 3), OutLayout::Spread);
    // The number of cards can decide within one hand type: type 10 is spread with seven cards and
    // becomes a row with eight. Type 13 stays a fan even with eight.
    EXPECT_EQ(SeatRules::outLayoutFor(10, 7), OutLayout::Spread);
    EXPECT_EQ(SeatRules::outLayoutFor(10, 8), OutLayout::Row);
    EXPECT_EQ(SeatRules::outLayoutFor(11, 10), OutLayout::Row);
    EXPECT_EQ(SeatRules::outLayoutFor(14, 2), OutLayout::Row);
}

TEST_F(PlayedCards, RightSeatBombFansAtItsAnchorAndTheLandlordsFourthCardIsMarked) {
    cardtest::Cards bomb("7 7 7 7");
    OutCardLayer* layer = OutCardLayer::showOutCardOther(1, bomb.get(), 4, true, false);
    right()->saveOutCard(layer);
    const auto& f = layer->getFlights();
    ASSERT_EQ(f.size(), 4u);
    // The right seat's anchor moves with the screen width. The first card has two end points, the
    // anchor itself and a place 30 to the left and 22 lower.
    const float A = W() - 548;
    EXPECT_EQ(f[0].end1, eng::Vec2(A, 650));
    EXPECT_EQ(f[0].end2, eng::Vec2(A - 30, 628));
    EXPECT_EQ(f[2].kind, 0);
    EXPECT_TRUE(marked(f[3]));
    EXPECT_FALSE(marked(f[0]));
    // Half a second is enough for the fourth card to land, so its place, rotation and scale are
    // compared at rest.
    stepSeconds(0.5f);
    EXPECT_EQ(f[3].card->getPosition(), eng::Vec2(A + 15, 655));
    EXPECT_FLOAT_EQ(f[3].card->getRotation(), 16);
    EXPECT_FLOAT_EQ(f[3].card->getScale(), 0.47f);
    EXPECT_EQ(layer->getParent(), right()) << "the layer stays with the seat";
}

TEST_F(PlayedCards, TwelveCardRowMakesTwoRowsWithMarksOnTheTenthAndTheLast) {
    cardtest::Cards row("3 4 5 6 7 8 9 10 J Q K A");
    OutCardLayer* layer = OutCardLayer::showOutCardOther(2, row.get(), 7, true, false);
    left()->saveOutCard(layer);
    const auto& f = layer->getFlights();
    ASSERT_EQ(f.size(), 12u);
    // The row starts at x = 428 with 48 between cards. The tenth card therefore ends at 428 + 9 *
    // 48 = 860, and the eleventh goes back to 428 in a second row, 71 lower.
    const float A = 452 - 24;
    EXPECT_EQ(f[9].end1, eng::Vec2(A + 48 * 9, 650));
    EXPECT_EQ(f[10].end1, eng::Vec2(A, 579));
    EXPECT_FLOAT_EQ(f[10].startTime, 0.6f);
    EXPECT_TRUE(marked(f[9]));
    EXPECT_TRUE(marked(f[11]));
    EXPECT_FALSE(marked(f[10]));
    // Before its start a later card lies beyond the start point and larger than full size.
    step();
    EXPECT_GT(f[11].card->getScale(), 1.0f);
}

TEST_F(PlayedCards, LastPlayOfElevenCardsIsAGroupAtTheSeat) {
    cardtest::Cards many("3 3 3 4 4 4 5 5 5 6 6");
    // The test holds its own reference, because the layer takes itself off the table and its
    // parent is read after that.
    eng::RefPtr<OutCardLayer> layer(OutCardLayer::showOutCardOther(2, many.get(), 11, false, true));
    table->addChild(layer.get());
    EXPECT_TRUE(layer->getFlights().empty());
    // The group hangs on the seat and not on the layer, which is why it can outlast the layer.
    CardsGroup* group = dynamic_cast<CardsGroup*>(left()->getChildByTag(NpcPlayer::kPlayedCardsTag));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getPosition(), eng::Vec2(492, director()->getVisibleSize().height - 181));
    step(2);
    EXPECT_EQ(layer->getParent(), nullptr) << "the layer removes itself, the group stays";
    EXPECT_NE(left()->getChildByTag(NpcPlayer::kPlayedCardsTag), nullptr);
    // An ordinary play is added while the group still stands, so that clearOutCard() has a layer
    // and a group to clear away.
    left()->saveOutCard(OutCardLayer::showOutCardOther(2, many.get(), 1, false, false));
    left()->clearOutCard();
    EXPECT_EQ(left()->getChildByTag(NpcPlayer::kPlayedCardsTag), nullptr) << "both go";
}

// Only a landlord's play carries marks: on the card closing the fan, the spread or the first row,
// and on the last card.
TEST_F(PlayedCards, OnlyTheLandlordsPlayIsMarkedAndOnlyAtItsEnds) {
    // The last field lists the expected marked indices in ascending order. Where the closing card
    // is also the last one, a single mark is expected, as with index 3 of a bomb. In "7 7 7 7 3 4"
    // the fan closes at index 3 and the play ends at 5, which gives two marks.
    struct Case {
        const char* cards;
        int handType;
        bool landlord;
        std::vector<size_t> marked;
    } cases[] = {
        {"7 7 7 7", HandType::Bomb, true, {3}},
        {"7 7 7 7", HandType::Bomb, false, {}},
        {"7 7 7 7 3 4", HandType::FourWithTwo, true, {3, 5}},
        {"5 5 5", HandType::Three, true, {2}},
        {"5 5 5 3", HandType::ThreeWithOne, true, {2, 3}},
        {"3 4 5 6 7", HandType::Straight, true, {4}},
        {"3 4 5 6 7 8 9 10 J Q K A", HandType::Straight, true, {9, 11}},
        {"3 4 5 6 7 8 9 10 J Q K A", HandType::Straight, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cards) + (c.landlord ? ", the landlord" : ", a farmer"));
        cardtest::Cards played(c.cards);
        OutCardLayer* layer = OutCardLayer::showOutCardOther(2, played.get(), c.handType, c.landlord, false);
        left()->saveOutCard(layer);
        std::vector<size_t> marks;
        const auto& f = layer->getFlights();
        // All marked indices are collected and compared as one list, so a mark too many fails the
        // test just like a missing one.
        for (size_t k = 0; k < f.size(); ++k)
            if (marked(f[k])) marks.push_back(k);
        EXPECT_EQ(marks, c.marked);
        // The next case uses the same seat, so this play is cleared away first.
        left()->clearOutCard();
    }
}

}  // namespace
