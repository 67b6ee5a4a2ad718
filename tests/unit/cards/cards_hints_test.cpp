// Leading and following hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "unit/cards/CardNotation.h"

using namespace cardtest;

namespace {

using Weights = std::vector<kWeightValue>;

// Checks the hints offered to a player who leads or who must answer a last hand. The fixture's
// lead and follow turn a hand written as text into the list of hint weights, and the cases compare
// that list in order, so the order of offering is tested as well. A seeded property test then
// selects the cards for each hint and passes them back through the play checks. The wildcard rank
// is shared state: it must be set before the hand is built, and is reset to 0 when a test is done.
class Hints : public ::testing::Test {
protected:
    void TearDown() override { setLaiziNumber(0); }
    Weights lead(const char* hand) {
        Cards c(hand);
        return take(PokerUtil::getFirstTipCardType(c.get(), true));
    }
    Weights follow(const char* hand, const kWeightValue& last) {
        Cards c(hand);
        return take(PokerUtil::getFellowTipCardType(c.get(), last, true));
    }
};

TEST_F(Hints, LeadingOffersGroupsAsHeldThenBombsThenTheRocket) {
    // Each rank appears once, as the largest group held: the three fives are not also offered as a
    // pair or a single. The four sixes wait until after the smaller groups, and the two jokers
    // come last as one rocket.
    EXPECT_EQ(lead("3 3 4 5 5 5 6 6 6 6 SJ BJ"), (Weights{{2, 1, 2}, {1, 2, 1}, {3, 3, 3}, {4, 4, 4}, {14, 14, 2}}));
    EXPECT_EQ(lead("BJ 9"), (Weights{{1, 7, 1}, {1, 15, 1}}));
    EXPECT_TRUE(lead("").empty());
}

TEST_F(Hints, LeadingWithWildcards) {
    setLaiziNumber(8);
    // The wildcards form a group of their own, placed after the natural cards, so the pair of rank
    // 8 follows the joker of rank 14.
    EXPECT_EQ(lead("5 W W SJ"), (Weights{{1, 3, 1}, {1, 14, 1}, {2, 8, 2}}));
    EXPECT_EQ(lead("5 W W W W 7 7 7 7"), (Weights{{1, 3, 1}, {4, 5, 4}, {6, 8, 4}}));
    // Leading never offers a soft bomb of its own.
    EXPECT_EQ(lead("5 5 5 W"), (Weights{{3, 3, 3}, {1, 8, 1}}));
}

TEST_F(Hints, FollowingASingle) {
    // Lone cards come first, J and then the big joker. Only then are the pair of queens and the
    // three kings broken up for a single.
    EXPECT_EQ(follow("J Q Q K K K BJ", {1, 8, 1}), (Weights{{1, 9, 1}, {1, 15, 1}, {1, 10, 1}, {1, 11, 1}}));
    // With both jokers in hand they are offered as the rocket, not as two singles.
    EXPECT_EQ(follow("J SJ BJ", {1, 8, 1}), (Weights{{1, 9, 1}, {14, 14, 2}}));
    EXPECT_EQ(follow("3 SJ", {1, 13, 1}), (Weights{{1, 14, 1}}));
    EXPECT_TRUE(follow("3 SJ", {1, 14, 1}).empty());
    EXPECT_EQ(follow("3 BJ", {1, 14, 1}), (Weights{{1, 15, 1}}));
    // The nines are rank 7 and too low as a single against 8, but as a bomb they answer anything
    // that is not a higher bomb or the rocket.
    EXPECT_EQ(follow("9 9 9 9 A", {1, 8, 1}), (Weights{{1, 12, 1}, {4, 7, 4}}));
    setLaiziNumber(10);
    // A lone wildcard plays as its own rank, here 10. That beats 8, but not the equal 10 in the
    // next case.
    EXPECT_EQ(follow("W 4", {1, 8, 1}), (Weights{{1, 10, 1}}));
    EXPECT_TRUE(follow("W 4", {1, 10, 1}).empty());
}

TEST_F(Hints, FollowingAPair) {
    setLaiziNumber(1);
    EXPECT_EQ(follow("K W", {2, 3, 2}), (Weights{{2, 11, 2}}));
    // A joker never pairs with a wildcard.
    EXPECT_EQ(follow("SJ W", {2, 3, 2}), (Weights{}));
    setLaiziNumber(12);
    // The pairs are 9 9, two of the three jacks, K with a wildcard, and the wildcards themselves.
    // The bombs take 9 9 W W and J J J W; the king would need three wildcards and there are two.
    EXPECT_EQ(follow("9 9 J J J K W W", {2, 3, 2}),
              (Weights{{2, 7, 2}, {2, 9, 2}, {2, 11, 2}, {2, 12, 2}, {5, 7, 4}, {5, 9, 4}}));
}

TEST_F(Hints, FollowingAThree) {
    setLaiziNumber(12);
    // Threes are ordered by the wildcards they use: J J J none, 9 9 W one, 8 W W two, then the
    // wildcards alone. The bombs after them go by rank.
    EXPECT_EQ(follow("8 9 9 J J J W W W", {3, 5, 3}),
              (Weights{{3, 9, 3}, {3, 7, 3}, {3, 6, 3}, {3, 12, 3}, {5, 6, 4}, {5, 7, 4}, {5, 9, 4}}));
    EXPECT_EQ(follow("SJ W W", {3, 5, 3}), (Weights{}));
}

TEST_F(Hints, FollowingBombs) {
    EXPECT_EQ(follow("3 3 3 3 9 9 9 9", {4, 5, 4}), (Weights{{4, 7, 4}}));
    setLaiziNumber(12);
    EXPECT_EQ(follow("3 3 3 3 9 9 9 9 W W W W SJ BJ", {4, 5, 4}), (Weights{{4, 7, 4}, {6, 12, 4}, {14, 14, 2}}));
    setLaiziNumber(1);
    // Any natural bomb beats a soft bomb, lower ones too.
    EXPECT_EQ(follow("4 4 4 4 Q Q Q K K W", {5, 9, 4}), (Weights{{5, 10, 4}, {4, 2, 4}}));
    EXPECT_EQ(follow("4 4 4 4 W W W W SJ BJ", {6, 1, 4}), (Weights{{14, 14, 2}}));
    EXPECT_TRUE(follow("4 4 4 4 W W W W SJ BJ", {14, 14, 2}).empty());
}

TEST_F(Hints, FollowingAStraight) {
    setLaiziNumber(12);
    // The wildcard stands for 7, giving 5 to 9 with top rank 7 and 6 to 10 with top rank 8. A
    // straight to 8 would need both 4 and 7, which is one wildcard too many.
    EXPECT_EQ(follow("5 6 8 9 10 W", {7, 5, 5}), (Weights{{7, 7, 5}, {7, 8, 5}}));
    // Three windows read as the same straight, offered once.
    EXPECT_EQ(follow("7 8 9 W W", {7, 5, 5}), (Weights{{7, 9, 5}}));
    // The answer must have the same length, six cards, and a top rank above 7. That leaves 5 to 10
    // alone, although the hand holds a longer straight.
    EXPECT_EQ(follow("3 4 5 6 7 8 9 10", {7, 7, 6}), (Weights{{7, 8, 6}}));
}

TEST_F(Hints, FollowingRunsOfPairsAndTriples) {
    EXPECT_EQ(follow("6 6 7 7 8 8 9 9", {8, 3, 6}), (Weights{{8, 6, 6}, {8, 7, 6}}));
    setLaiziNumber(12);
    EXPECT_EQ(follow("6 6 6 7 7 W", {9, 2, 6}), (Weights{{9, 5, 6}, {5, 4, 4}}));
}

TEST_F(Hints, FollowingThreeWithOne) {
    // The weight does not name the kicker, so 9 and J do not make two hints.
    EXPECT_EQ(follow("7 7 7 9 J", {10, 3, 4}), (Weights{{10, 5, 4}}));
    setLaiziNumber(12);
    EXPECT_EQ(follow("7 7 9 W", {10, 3, 4}), (Weights{{10, 5, 4}}));
    EXPECT_EQ(follow("9 W W W", {10, 3, 4}), (Weights{{10, 12, 4}, {5, 7, 4}}));
    // One card with two wildcards reads as the higher of it and its kicker.
    EXPECT_EQ(follow("5 8 8 W W", {10, 2, 4}), (Weights{{10, 6, 4}, {5, 6, 4}}));
}

TEST_F(Hints, FollowingThreeWithAPair) {
    EXPECT_EQ(follow("9 9 9 5 5 K", {11, 2, 5}), (Weights{{11, 7, 5}}));
    setLaiziNumber(12);
    EXPECT_EQ(follow("9 9 9 5 W", {11, 2, 5}), (Weights{{11, 7, 5}, {5, 7, 4}}));
}

TEST_F(Hints, FollowingPlanes) {
    // Three single cards are there for two wings, and the choice among them is likewise not part
    // of the hint.
    EXPECT_EQ(follow("6 6 6 7 7 7 3 9 J", {10, 2, 8}), (Weights{{10, 5, 8}}));
    EXPECT_EQ(follow("6 6 6 7 7 7 3 3 9 9 J", {11, 2, 10}), (Weights{{11, 5, 10}}));
    setLaiziNumber(12);
    // Single wings may be made up with wildcards.
    EXPECT_EQ(follow("6 6 6 7 7 7 W W", {10, 2, 8}), (Weights{{10, 5, 8}, {5, 4, 4}, {5, 5, 4}}));
    // Pair wings of a plane of three triples are never hinted: only bombs answer it.
    EXPECT_EQ(follow("6 6 6 7 7 7 8 8 8 3 3 9 9 J J", {11, 3, 15}), (Weights{}));
}

TEST_F(Hints, OnlyBombsWhenTheHandIsShortOrTheLastIsAFour) {
    setLaiziNumber(12);
    // Five cards cannot answer a straight of six. 9 9 W is one card short of a soft bomb, which
    // leaves the rocket.
    EXPECT_EQ(follow("9 9 W SJ BJ", {7, 8, 6}), (Weights{{14, 14, 2}}));
    EXPECT_EQ(follow("9 9 9 9 3 4 K K K W", {12, 1, 6}), (Weights{{4, 7, 4}, {5, 11, 4}}));
    // 9 9 9 W with 3 3 and 4 4 would be a higher four with two pairs, yet only the bomb is
    // offered: a last hand of type 12 or 13 is answered with bombs.
    EXPECT_EQ(follow("9 9 9 W 3 3 4 4", {13, 1, 8}), (Weights{{5, 7, 4}}));
    EXPECT_EQ(follow("3 3 3 3 SJ BJ", PokerUtil::getEmptyWeight()), (Weights{{4, 1, 4}, {14, 14, 2}}));
}

TEST_F(Hints, OddLastHandsAreHandledSafely) {
    setLaiziNumber(12);
    const char* hand = "3 4 5 6 7 8 9 10 J Q K W W";
    // These weights do not describe real hands: a twelve-card straight topped by rank 3, negative
    // or huge ranks, an unknown type, and counts that do not fit their type. No hint at all is an
    // accepted answer, but an invalid one is not.
    for (kWeightValue odd :
         {kWeightValue{7, 3, 12}, kWeightValue{8, 12, 40}, kWeightValue{9, -9, 6}, kWeightValue{10, 200, 8},
          kWeightValue{11, 5, 11}, kWeightValue{1, -5, 1}, kWeightValue{42, 3, 4}, kWeightValue{10, 12, 5}}) {
        for (const kWeightValue& w : follow(hand, odd)) EXPECT_TRUE(w.isValid());
    }
}

TEST(CardsHintList, PushAvaildWeightValue) {
    Weights list;
    EXPECT_FALSE(PushAvaildWeightValue(&list, {0, 0, 0}));
    EXPECT_FALSE(PushAvaildWeightValue(&list, {7, 0, 5}));
    EXPECT_TRUE(PushAvaildWeightValue(&list, {7, 9, 5}));
    // A duplicate still returns true although it is not added, so the result tells whether the
    // weight was valid, not whether the list grew.
    EXPECT_TRUE(PushAvaildWeightValue(&list, {7, 9, 5}));
    EXPECT_TRUE(PushAvaildWeightValue(&list, {7, 9, 6}));
    EXPECT_EQ(list, (Weights{{7, 9, 5}, {7, 9, 6}}));
    EXPECT_FALSE(PushAvaildWeightValue(nullptr, {7, 9, 5}));
}

// Every hint is a hand, beats the last one, is offered once, and its cards can be played.
TEST(CardsHintProperty, EveryHintIsPlayableAndBeatsTheLastHand) {
    std::mt19937 rng(9001);
    const std::vector<kWeightValue> lasts = everyLastHand();
    std::map<int, int> perType;
    int hints = 0;
    for (int deal = 0; deal < 2500; ++deal) {
        const int size = deal % 3 == 0 ? 17 : 20;
        const Deal d = randomDeal(rng, size, static_cast<int>(rng() % 5));
        setLaiziNumber(d.laizi);
        Cards hand(d.bytes);

        for (const kWeightValue& h : take(PokerUtil::getFirstTipCardType(hand.get(), true))) {
            ASSERT_TRUE(h.isValid());
            std::vector<PokerObject*> sel = take(PokerUtil::getSelectHandCard(hand.get(), h));
            ASSERT_EQ(static_cast<int>(sel.size()), h.count) << ranks(hand.get());
            const Weights readings = take(PokerUtil::getCanPlayCardType(&sel, PokerUtil::getEmptyWeight(), true));
            // The same cards can have several readings, so the hint must be among them but need
            // not be the first.
            ASSERT_NE(std::find(readings.begin(), readings.end(), h), readings.end()) << ranks(&sel);
            ++hints;
        }
        for (int k = 0; k < 12; ++k) {
            const kWeightValue last = lasts[rng() % lasts.size()];
            const Weights tips = take(PokerUtil::getFellowTipCardType(hand.get(), last, true));
            for (size_t i = 0; i < tips.size(); ++i) {
                const kWeightValue& h = tips[i];
                const std::string where = ranks(hand.get()) + " on " + ::testing::PrintToString(last) + " hint " +
                                          ::testing::PrintToString(h);
                ASSERT_TRUE(h.isValid()) << where;
                ASSERT_TRUE(PokerUtil::CompareCardType(h, last)) << where;
                ASSERT_EQ(std::count(tips.begin(), tips.end(), h), 1) << where;
                std::vector<PokerObject*> sel = take(PokerUtil::getSelectHandCard(hand.get(), h));
                ASSERT_EQ(static_cast<int>(sel.size()), h.count) << where << " cards " << ranks(&sel);
                // The reading chosen for play may differ from the hint, so it is checked against
                // the last hand separately.
                const kWeightValue played = PokerUtil::CheckIsEnableOutCard(&sel, last, true);
                ASSERT_TRUE(played.isValid()) << where << " cards " << ranks(&sel);
                ASSERT_TRUE(PokerUtil::CompareCardType(played, last)) << where;
                // The cards may read higher than the hint (a kicker taken from the hand can be the
                // higher natural), but they always beat the last hand.
                ASSERT_FALSE(take(PokerUtil::getCanPlayCardType(&sel, last, true)).empty())
                    << where << " cards " << ranks(&sel);
                ++perType[h.type];
                ++hints;
            }
        }
    }
    setLaiziNumber(0);
    EXPECT_GT(hints, 50000);
    for (int type = 1; type <= 14; ++type) {
        // Types 12 and 13 have no minimum here, in keeping with the bombs-only answers to them.
        // The other types must turn up often enough for the checks above to mean something.
        if (type != 12 && type != 13) {
            EXPECT_GT(perType[type], 20) << "hint type " << type;
        }
    }
}

}  // namespace
