// Smart selection: the cards of a hint, a straight grown from a tap, a run kept from a swipe.
#include <gtest/gtest.h>

#include "unit/cards/CardNotation.h"

using namespace cardtest;

namespace {

class Select : public ::testing::Test {
protected:
    void TearDown() override { setLaiziNumber(0); }

    std::string hint(const char* hand, const kWeightValue& w) {
        Cards c(hand);
        std::vector<PokerObject*> sel = take(PokerUtil::getSelectHandCard(c.get(), w));
        // Pointers are compared, not ranks: the selection must consist of the hand's own card
        // objects, not copies. They live no longer than c, so the helper returns text and not
        // cards.
        for (PokerObject* p : sel) EXPECT_NE(std::find(c->begin(), c->end(), p), c->end()) << "not a card of the hand";
        return ranks(&sel);
    }
    // touchedIndex counts cards in the order in which the hand string lists them.
    std::string tap(const char* hand, int touchedIndex, bool upwards) {
        Cards c(hand);
        PokerObject* touched = (*c.get())[touchedIndex];
        std::vector<PokerObject*> sel = take(PokerUtil::getSelectHandCardShunzi(c.get(), touched, upwards));
        return ranks(&sel);
    }
    std::string swipe(const char* cards) {
        Cards c(cards);
        std::vector<PokerObject*> sel = take(PokerUtil::getSelectHandCardMoveShunzi(c.get()));
        return ranks(&sel);
    }
};

TEST_F(Select, HintCardsTable) {
    struct Row {
        int laizi;
        const char* hand;
        kWeightValue weight;
        const char* expected;
    };
    // A weight names the main cards and leaves attachments open: {10, 5, 4} asks for three 7s and
    // any single, and the 3 is taken because it is held alone, while the 9s are a pair. Natural
    // cards go first and wildcards fill the gaps: {7, 7, 5} spans 5 to 9, so the ace covers the
    // missing 7. It is still shown as A*, since a hint picks cards and does not replace them.
    const Row rows[] = {
        {0, "3 7 7 7 7 9 9", {10, 5, 4}, "7 7 7 3"},
        {0, "5 5 5 8 8 8 J J", {11, 3, 5}, "5 5 5 J J"},
        {12, "5 6 8 9 W", {7, 7, 5}, "5 6 8 9 A*"},
        {0, "3 3 3 3 SJ BJ", {12, 1, 6}, "3 3 3 3 SJ BJ"},
        {0, "3 3 5 5 5", {1, 3, 1}, "5"},
        {12, "3 W", {1, 12, 1}, "A*"},
        {12, "3 W W", {2, 1, 2}, "3 A*"},
        {12, "3 3 3 W W", {3, 1, 3}, "3 3 3"},
        {12, "3 3 W W", {5, 1, 4}, "3 3 A* A*"},
        {0, "3 3 3 3 9", {4, 1, 4}, "3 3 3 3"},
        {12, "3 W W W W", {6, 12, 4}, "A* A* A* A*"},
        {0, "3 SJ 9 BJ", {14, 14, 2}, "SJ BJ"},
        {12, "3 3 4 5 5 W", {8, 3, 6}, "3 3 4 5 5 A*"},
        {12, "6 6 6 7 7 W 3", {9, 5, 6}, "6 6 6 7 7 A*"},
        {0, "6 6 6 7 7 7 3 3 SJ", {10, 5, 8}, "6 6 6 7 7 7 SJ 3"},
        {0, "6 6 6 7 7 7 3 3 9 9 9 J", {11, 5, 10}, "6 6 6 7 7 7 3 3 9 9"},
        {0, "9 9 9 9 3 3 4 4 4", {13, 7, 8}, "9 9 9 9 3 3 4 4"},
        {0, "9 9 9 9 4 SJ", {12, 7, 6}, "9 9 9 9 4 SJ"},
        // Too few cards in the hand: fewer are returned.
        {0, "5 6 8 9", {7, 7, 5}, "5 6 8 9"},
        {0, "3 3", {9, 2, 6}, "3 3"},
        // No natural attachment left: wildcards complete the hand.
        {12, "9 9 9 5 W", {11, 7, 5}, "9 9 9 5 A*"},
        {12, "9 9 9 W", {10, 7, 4}, "9 9 9 A*"},
        {12, "9 9 9 W W", {11, 7, 5}, "9 9 9 A* A*"},
        {12, "6 6 6 7 7 7 W W", {10, 5, 8}, "6 6 6 7 7 7 A* A*"},
    };
    for (const Row& r : rows) {
        setLaiziNumber(r.laizi);
        EXPECT_EQ(hint(r.hand, r.weight), r.expected) << r.hand << " " << ::testing::PrintToString(r.weight);
    }
}

TEST_F(Select, HintForNoHandOrOddWeightSelectsNothing) {
    EXPECT_EQ(hint("3 3 3", {0, 0, 0}), "");
    EXPECT_EQ(hint("3 3 3", {3, 40, 3}), "");
    EXPECT_EQ(hint("3 3 3", {3, -1, 3}), "");
    // A run of 400 cards ending at rank number 5 would begin at 5 - 400 + 1 = -394; the cards that
    // do exist are still selected.
    EXPECT_EQ(hint("3 4 5 6 7", {7, 5, 400}), "3 4 5 6 7");
    EXPECT_EQ(hint("3 3 3", {42, 1, 3}), "");
}

TEST_F(Select, AttachmentsPreferCardsHeldAloneAndNeverTheFourthOfATriple) {
    EXPECT_EQ(hint("3 3 7 7 7 7 9 SJ", {10, 5, 4}), "7 7 7 9");
    // The lone joker is taken before the pair of 3s is split. With both jokers in hand, the next
    // line splits the 3s instead and keeps the jokers together.
    EXPECT_EQ(hint("3 3 7 7 7 SJ", {10, 5, 4}), "7 7 7 SJ");
    EXPECT_EQ(hint("3 3 7 7 7 SJ BJ", {10, 5, 4}), "7 7 7 3");
    // There is no plain pair here, so the two cards come from the triple of 3s and the four 8s
    // stay whole.
    EXPECT_EQ(hint("3 3 3 7 7 7 8 8 8 8", {11, 5, 5}), "7 7 7 3 3");
}

TEST_F(Select, TapGrowsAStraight) {
    EXPECT_EQ(tap("9 10 J Q A", 0, true), "9 10 J Q");
    EXPECT_EQ(tap("7 8 9 10 J", 4, false), "J 10 9 8 7");
    EXPECT_EQ(tap("3 4 5 6 7", 4, false), "");
    // The run stops at the ace, because a 2 and the jokers have no place in a straight. Starting
    // from the king leaves just two cards, which selects nothing.
    EXPECT_EQ(tap("Q K A 2 SJ", 0, true), "Q K A");
    EXPECT_EQ(tap("K A 2 SJ BJ", 0, true), "");
    EXPECT_EQ(tap("9 10 J Q", 0, true), "");
    setLaiziNumber(13);
    // The wildcard is returned at the place it fills, here the missing jack, and not at its own
    // rank.
    EXPECT_EQ(tap("9 10 Q K W", 0, true), "9 10 2* Q K");
    setLaiziNumber(7);
    EXPECT_EQ(tap("7 8 W 10 J", 0, true), "7 8 9* 10 J");
}

TEST_F(Select, SwipeKeepsTheLongestRun) {
    EXPECT_EQ(swipe("3 3 4 4 5 5 6"), "");
    // Five ranks in a row are enough for a straight, and the loose 2 and joker are dropped. Pairs
    // need three ranks in a row and triples two, as the next lines show.
    EXPECT_EQ(swipe("3 4 5 6 7 2 BJ"), "3 4 5 6 7");
    EXPECT_EQ(swipe("3 3 3 4 4 4 4"), "3 3 3 4 4 4");
    EXPECT_EQ(swipe("3 3 4 4 5 5"), "3 3 4 4 5 5");
    EXPECT_EQ(swipe("3 3 4 4 4"), "");
    EXPECT_EQ(swipe("3 3 4 4 5"), "");
    EXPECT_EQ(swipe("3 4 5 6 7 7 7"), "3 4 5 6 7");
    EXPECT_EQ(swipe("3 4 5 7 8"), "");
    EXPECT_EQ(swipe("3 3 3 3 SJ"), "");
    EXPECT_EQ(swipe("3 4 5 6"), "");
    setLaiziNumber(12);
    // The wild ace sits at its own rank here and completes the five ranks from 10 to ace.
    EXPECT_EQ(swipe("10 J Q K W"), "10 J Q K A*");
}

}  // namespace
