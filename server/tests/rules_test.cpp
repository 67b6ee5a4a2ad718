/*
 * Tests the card rules from single hands up to whole moves. Hands are built as byte strings, where
 * the high nibble is the suit and the low nibble the rank, and go through readings or
 * playableReading, which yield a type, a value and, in a Weight, a card count. beats orders two
 * such weights, checkCounted ties the cards as read to those really held, and choosePlay's moves
 * are put back through these same functions. Tables drive most tests, and the tests share no
 * state, so their order is free.
 */
#include <gtest/gtest.h>

#include "Rules.h"

using namespace ddzserver;

namespace {

// Cards by rank, diamonds first and then the other suits as a rank repeats; 14 and 15 are the jokers.
Bytes ranks(std::initializer_list<int> rs) {
    Bytes out;
    // Counts the copies of a rank so far, indexed by the rank itself; 16 slots cover ranks 1 to
    // 15.
    int used[16] = {};
    for (int r : rs) {
        if (r == 14) {
            out.push_back(0x51);
        } else if (r == 15) {
            out.push_back(0x52);
        } else {
            // The first copy gets suit 1, so ranks({9, 9}) gives 0x19, 0x29. A rank may be listed
            // at most four times: a fifth three would come out as 0x51, which is the small joker.
            out.push_back(uint8_t((1 + used[r]++) << 4 | r));
        }
    }
    return out;
}

}  // namespace

TEST(ServerRules, HandsAreRecognised) {
    // Rank 1 is a three, 12 the ace and 13 the two. The value of a run is its highest rank, so 1
    // to 5 gives 5, and wings or kickers don't count towards it: 4, 4, 4, 9 is worth 4. The rocket
    // takes the small joker's 14.
    struct Case {
        const char* what;
        Bytes cards;
        int type, value;
    } cases[] = {
        {"single", ranks({5}), kSingle, 5},
        {"pair", ranks({9, 9}), kPair, 9},
        {"triple", ranks({13, 13, 13}), kTriple, 13},
        {"triple with one", ranks({4, 4, 4, 9}), kTripleWithOne, 4},
        {"triple with a pair", ranks({4, 4, 4, 9, 9}), kTripleWithPair, 4},
        {"straight", ranks({1, 2, 3, 4, 5}), kStraight, 5},
        {"straight to the ace", ranks({8, 9, 10, 11, 12}), kStraight, 12},
        {"pair run", ranks({3, 3, 4, 4, 5, 5}), kPairRun, 5},
        {"triple run", ranks({6, 6, 6, 7, 7, 7}), kTripleRun, 7},
        {"plane with single wings", ranks({6, 6, 6, 7, 7, 7, 1, 12}), kTripleWithOne, 7},
        {"plane with pair wings", ranks({6, 6, 6, 7, 7, 7, 1, 1, 12, 12}), kTripleWithPair, 7},
        {"four with two", ranks({8, 8, 8, 8, 1, 2}), kFourWithTwo, 8},
        {"four with two pairs", ranks({8, 8, 8, 8, 1, 1, 2, 2}), kFourWithTwoPairs, 8},
        {"four with a second four as its pairs", ranks({1, 1, 1, 1, 7, 7, 7, 7}), kFourWithTwoPairs, 7},
        {"two fours in a row lead as a plane", ranks({6, 6, 6, 6, 7, 7, 7, 7}), kTripleWithOne, 7},
        {"bomb", ranks({10, 10, 10, 10}), kBomb, 10},
        {"rocket", ranks({14, 15}), kRocket, 14},
    };
    for (const Case& c : cases) {
        // Some cards have several readings, and the first is the one a lead takes. 6666 7777 is
        // both a four with two pairs and the plane 666 777 with a 6 and a 7 as wings; the plane
        // must come first.
        auto rs = readings(c.cards);
        // Stops the test before front() is called on an empty list, which would be undefined.
        ASSERT_FALSE(rs.empty()) << c.what;
        EXPECT_EQ(rs.front().type, c.type) << c.what;
        EXPECT_EQ(rs.front().value, c.value) << c.what;
    }
}

// Runs end at the ace: the two can't extend a straight, a pair run or a triple run, nor link the
// ace back to the three. Two pairs in a row are too short for a pair run, and the rocket takes no
// extra card.
TEST(ServerRules, NonHandsAreRefused) {
    for (const Bytes& cards :
         {ranks({3, 5}), ranks({11, 12, 13, 14, 15}), ranks({10, 11, 12, 13, 1}), ranks({3, 3, 4, 4}),
          ranks({5, 5, 5, 7, 7, 8}), ranks({14, 14 + 1, 3}), ranks({13, 13, 13, 1, 1, 14}),
          ranks({9, 10, 11, 12, 13}), ranks({11, 11, 12, 12, 13, 13}), ranks({11, 11, 11, 12, 12, 12, 13, 13, 13})}) {
        EXPECT_TRUE(readings(cards).empty()) << cards.size() << " cards";
    }
    EXPECT_TRUE(readings(Bytes{0x00}).empty());
    // Has the jokers' high nibble but neither of their low nibbles, so it is no card.
    EXPECT_TRUE(readings(Bytes{0x5E}).empty());
}

TEST(ServerRules, BeatRuleOrdersRocketBombsAndEqualHands) {
    // The fields are type, value and card count.
    Weight pair9{kPair, 9, 2}, pair10{kPair, 10, 2}, single12{kSingle, 12, 1};
    Weight bomb3{kBomb, 3, 4}, bomb5{kBomb, 5, 4}, soft9{kSoftBomb, 9, 4}, wild1{kWildBomb, 1, 4},
        rocket{kRocket, 14, 2};
    Weight straight5{kStraight, 7, 5}, straight6{kStraight, 8, 6};
    EXPECT_TRUE(beats(pair10, pair9));
    EXPECT_FALSE(beats(pair9, pair10));
    EXPECT_FALSE(beats(single12, pair9));
    // The longer straight also has the higher value, 8 against 7, so only the differing count can
    // refuse it.
    EXPECT_FALSE(beats(straight6, straight5));
    EXPECT_TRUE(beats(bomb3, straight6));
    EXPECT_TRUE(beats(bomb5, bomb3));
    // The kind of bomb outranks its value: a natural bomb of value 3 beats a soft one of 9, and a
    // wild one of value 1 beats a natural 5.
    EXPECT_TRUE(beats(bomb3, soft9));
    EXPECT_FALSE(beats(soft9, bomb3));
    EXPECT_TRUE(beats(wild1, bomb5));
    EXPECT_TRUE(beats(rocket, wild1));
    EXPECT_FALSE(beats(wild1, rocket));
    // A default Weight stands for an empty table, which a hand can always lead on.
    EXPECT_TRUE(beats(single12, Weight()));
}

// What may follow a hand: the reading the play takes on it, or none.
TEST(ServerRules, AFollowBeatsTheLastHandOrIsRefused) {
    // The wildcards column says how many of the cards are wildcards read as something else. It
    // changes the result for identical bytes: four sixes are kBomb with 0 and kSoftBomb with 1. A
    // refusal must also come back with value 0.
    struct Case {
        const char* what;
        Bytes cards;
        int wildcards;
        Weight last;
        int type, value;  // kNoHand: refused
    } cases[] = {
        {"a two on an ace", ranks({13}), 0, {kSingle, 12, 1}, kSingle, 13},
        {"the small joker on a two", ranks({14}), 0, {kSingle, 13, 1}, kSingle, 14},
        {"the big joker on the small", ranks({15}), 0, {kSingle, 14, 1}, kSingle, 15},
        {"an equal single", ranks({9}), 0, {kSingle, 9, 1}, kNoHand, 0},
        {"a pair on a single", ranks({9, 9}), 0, {kSingle, 3, 1}, kNoHand, 0},
        {"a higher pair", ranks({9, 9}), 0, {kPair, 8, 2}, kPair, 9},
        {"a longer straight on a straight", ranks({2, 3, 4, 5, 6, 7}), 0, {kStraight, 5, 5}, kNoHand, 0},
        {"a higher straight of the same length", ranks({2, 3, 4, 5, 6}), 0, {kStraight, 5, 5}, kStraight, 6},
        {"no straight through the two", ranks({9, 10, 11, 12, 13}), 0, {kStraight, 5, 5}, kNoHand, 0},
        {"a higher run of pairs", ranks({4, 4, 5, 5, 6, 6}), 0, {kPairRun, 5, 6}, kPairRun, 6},
        {"a triple with a pair on a triple with one", ranks({7, 7, 7, 2, 2}), 0, {kTripleWithOne, 3, 4}, kNoHand, 0},
        {"a higher plane with single wings", ranks({8, 8, 8, 9, 9, 9, 1, 2}), 0, {kTripleWithOne, 7, 8},
         kTripleWithOne, 9},
        {"a plane with pair wings on one with singles", ranks({8, 8, 8, 9, 9, 9, 1, 1, 2, 2}), 0,
         {kTripleWithOne, 7, 8}, kNoHand, 0},
        {"a higher four with two", ranks({9, 9, 9, 9, 1, 14}), 0, {kFourWithTwo, 5, 6}, kFourWithTwo, 9},
        {"a four with two on a bomb", ranks({9, 9, 9, 9, 1, 2}), 0, {kBomb, 3, 4}, kNoHand, 0},
        {"a bomb on a straight", ranks({1, 1, 1, 1}), 0, {kStraight, 12, 12}, kBomb, 1},
        {"a lower bomb on a bomb", ranks({4, 4, 4, 4}), 0, {kBomb, 5, 4}, kNoHand, 0},
        {"a higher bomb on a bomb", ranks({6, 6, 6, 6}), 0, {kBomb, 5, 4}, kBomb, 6},
        {"a soft bomb on a pair", ranks({6, 6, 6, 6}), 1, {kPair, 13, 2}, kSoftBomb, 6},
        {"a soft bomb on a lower bomb", ranks({12, 12, 12, 12}), 1, {kBomb, 1, 4}, kNoHand, 0},
        {"a lower bomb on a soft bomb", ranks({1, 1, 1, 1}), 0, {kSoftBomb, 12, 4}, kBomb, 1},
        {"the rocket on a bomb of twos", ranks({14, 15}), 0, {kBomb, 13, 4}, kRocket, 14},
        {"a bomb on the rocket", ranks({13, 13, 13, 13}), 0, {kRocket, 14, 2}, kNoHand, 0},
    };
    for (const Case& c : cases) {
        // Other readings than the first are tried if needed, so a hand is refused only when none
        // of them beats the last.
        Weight w = playableReading(c.cards, c.wildcards, c.last);
        EXPECT_EQ(w.type, c.type) << c.what;
        EXPECT_EQ(w.value, c.value) << c.what;
    }
}

TEST(ServerRules, TwoFoursFollowAFourWithTwoPairs) {
    // Ten and jack fours side by side would lead as a plane, but here the last hand calls for a
    // four with two pairs, so that reading has to be found, with 11 as its value. Of two fours the
    // higher one sets the value, hence 1111 4444 reaches only 4 and loses to 5.
    const Weight fourPairs{kFourWithTwoPairs, 5, 8};
    struct Case {
        const char* what;
        Bytes cards;
        int type, value;  // kNoHand: refused
    } cases[] = {
        {"a higher four with a four", ranks({1, 1, 1, 1, 9, 9, 9, 9}), kFourWithTwoPairs, 9},
        {"two fours in a row", ranks({10, 10, 10, 10, 11, 11, 11, 11}), kFourWithTwoPairs, 11},
        {"a lower four with a four", ranks({1, 1, 1, 1, 4, 4, 4, 4}), kNoHand, 0},
        {"a four with a triple and a single", ranks({9, 9, 9, 9, 1, 1, 1, 2}), kNoHand, 0},
    };
    for (const Case& c : cases) {
        Weight w = playableReading(c.cards, 0, fourPairs);
        EXPECT_EQ(w.type, c.type) << c.what;
        EXPECT_EQ(w.value, c.value) << c.what;
    }
}

TEST(ServerRules, CountedCardsMustBeThePlayedOnesWithWildcardsFreelyRead) {
    Bytes hand = ranks({1, 2, 5, 5, 7, 9, 9});                       // 5 is the wildcard rank below
    Bytes played{0x11, 0x15};                                        // a three and a wildcard five
    // The result is the number of wildcards read as another card, here one, or -1 when the reading
    // is refused. The five may become a second 0x11 although the hand holds just one.
    EXPECT_EQ(checkCounted(hand, played, Bytes{0x11, 0x11}, 5), 1);  // read as a pair of threes
    EXPECT_EQ(checkCounted(hand, played, Bytes{0x11, 0x15}, 5), 0);
    EXPECT_EQ(checkCounted(hand, played, Bytes{0x12, 0x15}, 5), -1);  // the three changed
    EXPECT_EQ(checkCounted(hand, played, Bytes{0x11, 0x51}, 5), -1);  // a wildcard is no joker
    // Played and counted agree here, so the refusal comes from the hand alone.
    EXPECT_EQ(checkCounted(hand, Bytes{0x44}, Bytes{0x44}, 5), -1);   // not in the hand
    EXPECT_EQ(checkCounted(hand, played, Bytes{0x11, 0x11}, 0), -1);  // no wildcards in the room
    // A four completed by a wildcard is a soft bomb, below a natural bomb.
    Weight soft = playableReading(Bytes{0x19, 0x29, 0x39, 0x19}, 1, Weight());
    // 0x19 appears twice because the wildcard takes on a card already present; a repeated byte
    // must not spoil the reading.
    EXPECT_EQ(soft.type, kSoftBomb);
}

TEST(ServerRules, TheSimplePlayerAlwaysMakesALegalMove) {
    Bytes deck = fullDeck();
    for (int seed = 0; seed < 200; ++seed) {
        Bytes hand;
        // 13 shares no factor with 54, so 17 steps never hit the same index twice and the hand has
        // no card dealt double. The seed only shifts the starting point.
        for (int i = 0; i < 17; ++i) hand.push_back(deck[(seed * 7 + i * 13) % 54]);
        sortCards(hand);
        Bytes lead = choosePlay(hand, Weight(), false, false);
        ASSERT_FALSE(lead.empty());
        // With the same cards as played and counted and no wildcard rank, this checks that the
        // lead comes out of the hand.
        EXPECT_GE(checkCounted(hand, lead, lead, 0), 0);
        EXPECT_TRUE(playableReading(lead, 0, Weight()).isHand()) << seed;
        for (Weight last : {Weight{kSingle, 6, 1}, Weight{kPair, 4, 2}, Weight{kStraight, 7, 5}, Weight{kBomb, 2, 4}}) {
            Bytes follow = choosePlay(hand, last, false, true);
            // An empty answer is a pass, which is allowed when following but not when leading.
            if (!follow.empty()) {
                EXPECT_TRUE(playableReading(follow, 0, last).isHand()) << seed;
            }
        }
    }
}

TEST(ServerRules, TheSimplePlayerLeadsAndFollowsPlanes) {
    const Weight none;
    // The leads show the order of preference: the longest run of triples first, then pair wings
    // over single ones, then bare triples. Fours are not broken up, neither for the run nor for
    // wings: with 8888 and one ace left over, 333 444 goes out bare as 6 cards. Without a plane
    // the lowest single leads.
    struct Case {
        const char* what;
        Bytes hand;
        Weight last;
        int type, value, count;  // of the play; kNoHand for a pass
    } cases[] = {
        {"leads a plane with single wings", ranks({1, 3, 3, 3, 4, 4, 4, 7, 10, 10, 13}), none, kTripleWithOne, 4, 8},
        {"pair wings when it could take either", ranks({1, 1, 3, 3, 3, 4, 4, 4, 5, 6, 6, 7, 9}), none, kTripleWithPair,
         4, 10},
        {"pair wings when no two singles", ranks({1, 1, 3, 3, 3, 4, 4, 4, 7, 7, 13}), none, kTripleWithPair, 4, 10},
        {"the longest run", ranks({2, 2, 2, 3, 3, 3, 4, 4, 4, 8, 8, 10, 11, 12}), none, kTripleWithOne, 4, 12},
        {"bare with no spare singles or pairs", ranks({3, 3, 3, 4, 4, 4, 8, 8, 8, 8, 12}), none, kTripleRun, 4, 6},
        {"no plane of twos", ranks({1, 2, 12, 12, 12, 13, 13, 13}), none, kSingle, 1, 1},
        {"no plane from a bomb", ranks({1, 2, 5, 5, 5, 6, 6, 6, 6, 9}), none, kSingle, 1, 1},
        {"follows single wings", ranks({1, 2, 6, 8, 8, 8, 9, 9, 9, 12}), {kTripleWithOne, 5, 8}, kTripleWithOne, 9, 8},
        {"follows pair wings",
         ranks({1, 1, 2, 2, 8, 8, 8, 9, 9, 9, 12}),
         {kTripleWithPair, 5, 10},
         kTripleWithPair,
         9,
         10},
        {"follows a bare plane", ranks({1, 2, 8, 8, 8, 9, 9, 9, 10, 12}), {kTripleRun, 5, 6}, kTripleRun, 9, 6},
        {"follows a longer plane",
         ranks({1, 2, 4, 7, 7, 7, 8, 8, 8, 9, 9, 9, 12}),
         {kTripleWithOne, 5, 12},
         kTripleWithOne,
         9,
         12},
        {"passes on a higher plane", ranks({1, 2, 6, 8, 8, 8, 9, 9, 9, 12}), {kTripleWithOne, 10, 8}, kNoHand, 0, 0},
        {"passes on another shape", ranks({1, 2, 6, 8, 8, 8, 9, 9, 9, 12}), {kTripleWithPair, 5, 10}, kNoHand, 0, 0},
    };
    for (const Case& c : cases) {
        Bytes play = choosePlay(c.hand, c.last, false, false);
        if (c.type == kNoHand) {
            EXPECT_TRUE(play.empty()) << c.what;
            continue;
        }
        // Ownership is checked before the shape, since a fine plane made of cards not held would
        // be no move.
        ASSERT_GE(checkCounted(c.hand, play, play, 0), 0) << c.what;
        Weight w = playableReading(play, 0, c.last);
        EXPECT_EQ(w.type, c.type) << c.what;
        EXPECT_EQ(w.value, c.value) << c.what;
        // The count tells apart plays of equal type and value: 222 333 444 with three wings and
        // 333 444 with two are both kTripleWithOne of value 4, but have 12 and 8 cards.
        EXPECT_EQ(w.count, c.count) << c.what;
    }
}
