// Hand classification: the recognisers, their order, and the display orders.
#include <gtest/gtest.h>

#include "unit/cards/CardNotation.h"

using namespace cardtest;

namespace {

// Checks how a selection of cards reads as a hand, the result being a kWeightValue of type, value
// and count. Table rows go through getPokerType, which settles on one reading; the Recognisers
// tests call single recognisers directly, which brings out readings that its order hides. Two
// further tests pin the display sorts, and two seeded property tests compare readings of the same
// cards in another order or with one card marked. The wildcard rank set by setLaiziNumber outlasts
// the call, so tests that need one set it before building cards and end by putting it back to 0.
struct TypeCase {
    int laizi;
    const char* cards;
    kWeightValue expected;
};

class PokerTypeTable : public ::testing::TestWithParam<TypeCase> {
protected:
    // Rank numbers start at 1, so 0 matches no card and leaves the next test without wildcards.
    // TearDown also runs after a failed assertion.
    void TearDown() override { setLaiziNumber(0); }
};

TEST_P(PokerTypeTable, ReadsAsExpected) {
    const TypeCase& c = GetParam();
    // Must come before the cards are built, because W in the text stands for a card of the current
    // wildcard rank: "5 5 W W W" has value 8 with rank 8 but value 3 with rank 1, where the fives
    // are the higher triple.
    setLaiziNumber(c.laizi);
    Cards cards(c.cards);
    EXPECT_EQ(PokerUtil::getPokerType(cards.get(), true), c.expected) << c.cards << " wildcard rank " << c.laizi;
}

// Ranks: 3=1 4=2 5=3 6=4 7=5 8=6 9=7 10=8 J=9 Q=10 K=11 A=12 2=13 SJ=14 BJ=15.
const TypeCase kTypeCases[] = {
    {0, "", {0, 0, 0}},
    {0, "5", {1, 3, 1}},
    {0, "SJ", {1, 14, 1}},
    {0, "5 5", {2, 3, 2}},
    {0, "6 5", {0, 3, 2}},
    {0, "BJ SJ", {14, 14, 2}},
    {0, "5 5 5", {3, 3, 3}},
    {0, "5 5 6", {0, 0, 3}},
    {0, "5 5 5 5", {4, 3, 4}},
    {0, "5 6 5 5", {10, 3, 4}},
    {0, "5 5 5 6 6", {11, 3, 5}},
    {0, "5 5 5 SJ BJ", {0, 0, 5}},
    {0, "7 3 5 6 4", {7, 5, 5}},
    {0, "10 J Q K A", {7, 12, 5}},
    {0, "J Q K A 2", {0, 0, 5}},
    {0, "10 J Q K A 2", {0, 0, 6}},
    {0, "3 4 5 6 7 8 9 10 J Q K A", {7, 12, 12}},
    {0, "3 3 4 4 5 5", {8, 3, 6}},
    {0, "3 3 3 4 4 4", {9, 2, 6}},
    {0, "5 5 5 5 3 9", {12, 3, 6}},
    {0, "5 5 5 5 SJ BJ", {12, 3, 6}},
    {0, "5 5 5 5 3 3 9 9", {13, 3, 8}},
    {0, "5 5 5 5 9 9 9 9", {13, 7, 8}},
    {0, "3 3 3 3 4 4 4 4", {10, 2, 8}},
    {0, "3 3 4 4 5 5 6 6", {8, 4, 8}},
    {0, "3 3 3 4 4 4 5 6", {10, 2, 8}},
    {0, "3 3 3 4 4 4 SJ BJ", {10, 2, 8}},
    {0, "3 3 3 4 4 4 5 5 6 6", {11, 2, 10}},
    {0, "3 3 3 4 4 4 5 5 5 5", {11, 2, 10}},
    {0, "3 3 3 4 4 4 5 5 5 6 6 6", {9, 4, 12}},
    {0, "3 3 3 4 4 4 5 5 5 7 8 9", {10, 3, 12}},
    {0, "3 3 3 4 4 4 5 5 6 6 6", {0, 0, 11}},
    {0, "5 5 5 6 6 7", {0, 0, 6}},
    {0, "3 3 4 4 5", {0, 0, 5}},
    {0, "3 4 5 6 7 8 9", {7, 7, 7}},
    // A queen wildcard stands in a gap, or lengthens the straight upwards.
    {10, "3 4 6 7 Q", {7, 5, 5}},
    {10, "3 4 5 6 Q", {7, 5, 5}},
    // A card of the wildcard rank never counts as itself in a run.
    {5, "3 4 6 7 8", {0, 0, 5}},
    {1, "J Q K A 3", {7, 12, 5}},
    {8, "5 5 5 W", {5, 3, 4}},
    {8, "W W W W", {6, 8, 4}},
    {8, "SJ W", {0, 8, 2}},
    {8, "5 W", {2, 3, 2}},
    {8, "W W", {2, 8, 2}},
    {8, "W", {1, 8, 1}},
    {8, "5 W W", {3, 3, 3}},
    {8, "5 5 W", {3, 3, 3}},
    {8, "SJ W W", {0, 0, 3}},
    {8, "W W W", {3, 8, 3}},
    {8, "5 5 W W", {5, 3, 4}},
    {8, "5 6 W W", {10, 4, 4}},
    {8, "5 SJ W W", {10, 3, 4}},
    {8, "SJ BJ W W", {0, 0, 4}},
    {8, "5 W W W", {5, 3, 4}},
    {8, "SJ W W W", {10, 8, 4}},
    {8, "5 5 9 9 W", {11, 7, 5}},
    {8, "5 5 5 9 W", {11, 3, 5}},
    {8, "5 5 5 SJ W", {0, 0, 5}},
    {8, "5 5 9 W W", {11, 7, 5}},
    {8, "9 9 5 W W", {11, 7, 5}},
    {8, "5 5 5 W W", {11, 3, 5}},
    {8, "5 9 W W W", {11, 7, 5}},
    {8, "5 5 W W W", {11, 8, 5}},
    {1, "5 5 W W W", {11, 3, 5}},
    {8, "5 W W W W", {11, 8, 5}},
    {1, "5 W W W W", {11, 3, 5}},
    {8, "SJ W W W W", {0, 0, 5}},
    {8, "6 6 6 W W W", {9, 5, 6}},
    {8, "5 5 5 9 SJ W", {12, 3, 6}},
    {8, "5 5 9 9 W W", {12, 7, 6}},
    {8, "5 9 SJ W W W", {12, 7, 6}},
    {8, "SJ BJ W W W W", {12, 8, 6}},
    {8, "5 9 W W W W", {7, 8, 6}},
    {8, "5 5 5 9 9 J J W", {13, 3, 8}},
    {8, "5 5 5 5 9 9 J W", {13, 3, 8}},
    {8, "5 5 5 5 9 9 9 W", {13, 7, 8}},
    {8, "5 5 9 9 J J W W", {13, 9, 8}},
    {8, "5 5 9 9 J W W W", {13, 9, 8}},
    {8, "5 5 9 9 W W W W", {10, 8, 8}},
    {12, "6 6 6 7 7 7 8 8 9 W", {11, 5, 10}},
    {12, "6 6 6 7 7 7 8 9 10 W", {0, 0, 10}},
    {12, "3 3 3 4 4 4 5 5 SJ W", {0, 0, 10}},
    {12, "3 3 4 4 5 W", {8, 3, 6}},
    {12, "3 3 4 4 W W", {9, 2, 6}},
    {12, "K K W W", {5, 11, 4}},
    {12, "K K K W W W", {9, 12, 6}},
};

INSTANTIATE_TEST_SUITE_P(Cards, PokerTypeTable, ::testing::ValuesIn(kTypeCases));

class Recognisers : public ::testing::Test {
protected:
    void TearDown() override { setLaiziNumber(0); }
    // Runs one recogniser on its own, given as a function pointer. The weight comes back by value,
    // so it outlives the cards built here.
    kWeightValue with(kWeightValue (*rec)(std::vector<PokerObject*>*, int, bool), const char* text,
                      bool wildcardsOn = true) {
        Cards c(text);
        // The recognisers are handed a sorted list, so the text of a case may name its cards in
        // any order.
        PokerUtil::sortArrayStoB(c.get());
        // The wildcard count and the flag must agree: both follow wildcardsOn, so with it off the
        // recogniser is not told of wildcards that it should treat as plain cards.
        return rec(c.get(), PokerUtil::getLaiziCount(c.get(), wildcardsOn), wildcardsOn);
    }
};

// Several of these selections have another reading in the table above. "5 5 5 W", for instance, is
// the soft bomb {5, 3, 4} there, while checkTreeWithOne still sees three fives and a kicker.
TEST_F(Recognisers, ReadingsHiddenByTheOrder) {
    setLaiziNumber(8);
    // Three sixes and one wildcard make the four, and the two wildcards left over serve as its
    // single cards. getPokerType gives {9, 5, 6} for the same cards, a run of two triples.
    EXPECT_EQ(with(PokerUtil::checkFourWithOneOne, "6 6 6 W W W"), (kWeightValue{12, 4, 6}));
    EXPECT_EQ(with(PokerUtil::checkFourWithTwoTwo, "5 5 9 9 W W W W"), (kWeightValue{13, 8, 8}));
    EXPECT_EQ(with(PokerUtil::checkTreeWithOne, "5 5 5 W"), (kWeightValue{10, 3, 4}));
    // Four wildcards have no reading as three with one, and a failed recogniser returns all zeros,
    // count included.
    EXPECT_EQ(with(PokerUtil::checkTreeWithOne, "W W W W"), (kWeightValue{0, 0, 0}));
    // The cards are ranks 3 and 7. Three wildcards fill 4, 5 and 6, and the fourth lengthens the
    // straight to 8, which becomes its value.
    EXPECT_EQ(with(PokerUtil::checkShunzi, "5 9 W W W W"), (kWeightValue{7, 8, 6}));
    // Two fours are present and the higher one gives the value: wildcard rank 8 beats the fives at
    // 3. With wildcard rank 1 below, the fives are higher and the value is 3.
    EXPECT_EQ(with(PokerUtil::checkFourWithTwoTwo, "5 5 5 5 W W W W"), (kWeightValue{13, 8, 8}));
    setLaiziNumber(1);
    EXPECT_EQ(with(PokerUtil::checkFourWithTwoTwo, "5 5 5 5 W W W W"), (kWeightValue{13, 3, 8}));
}

TEST_F(Recognisers, RunsRejectTwosJokersAndExtraCards) {
    EXPECT_FALSE(with(PokerUtil::checkShunzi, "10 J Q K A 2").isValid());
    EXPECT_FALSE(with(PokerUtil::checkShuangShun, "K K A A 2 2").isValid());
    EXPECT_FALSE(with(PokerUtil::checkSanShun, "A A A 2 2 2").isValid());
    EXPECT_FALSE(with(PokerUtil::checkShuangShun, "3 3 3 4 4 5").isValid());
    // Nine cards over three ranks would fit three triples by number alone, but the counts are 4, 3
    // and 2, so the total is not enough to accept a run.
    EXPECT_FALSE(with(PokerUtil::checkSanShun, "3 3 3 3 4 4 4 5 5").isValid());
    // All twelve ranks from 3 to A are there, and the thirteenth card is a second 3, which a
    // straight has no place for.
    EXPECT_FALSE(with(PokerUtil::checkShunzi, "3 4 5 6 7 8 9 10 J Q K A 3").isValid());
    // Two pairs are enough for this recogniser: the top rank is 2 and the count 4. A caller that
    // needs at least three pairs cannot rely on it for that.
    EXPECT_EQ(with(PokerUtil::checkShuangShun, "3 3 4 4"), (kWeightValue{8, 2, 4}));
}

TEST_F(Recognisers, SpareWildcardsLengthenRunsButNeverPastTheAce) {
    setLaiziNumber(1);
    // K and A are ranks 11 and 12 and nothing may follow the ace, so the spare pair goes below as
    // queens and the value stays 12.
    EXPECT_EQ(with(PokerUtil::checkShuangShun, "K K A A W W"), (kWeightValue{8, 12, 6}));
    // Here there is room above: 8 and 9 are ranks 6 and 7, so the wildcards become tens and the
    // value rises to 8.
    EXPECT_EQ(with(PokerUtil::checkShuangShun, "8 8 9 9 W W"), (kWeightValue{8, 8, 6}));
    EXPECT_EQ(with(PokerUtil::checkSanShun, "8 8 8 W W W"), (kWeightValue{9, 7, 6}));
    EXPECT_EQ(with(PokerUtil::checkSanShun, "A A A W W W"), (kWeightValue{9, 12, 6}));
    EXPECT_EQ(with(PokerUtil::checkShunzi, "10 J Q W W"), (kWeightValue{7, 12, 5}));
}

TEST_F(Recognisers, MarkedCopiesReadAsSoftOrWildcardBombWithWildcardsOff) {
    setLaiziNumber(8);
    // Builds a list of new cards from byte and mark pairs. In a byte the low four bits are the
    // rank and the high four the suit, so 0x43 is a five of suit 4. List and cards are allocated
    // here and pass to the caller, who must release them.
    auto four = [](std::initializer_list<std::pair<int, bool>> cards) {
        auto* list = new std::vector<PokerObject*>();
        for (auto [byte, mark] : cards) {
            auto* p = new PokerObject(byte, false);
            if (mark) p->changColorToLaizi();
            list->push_back(p);
        }
        return list;
    };
    auto* natural = four({{0x43, false}, {0x33, false}, {0x23, false}, {0x13, false}});
    auto* soft = four({{0x43, false}, {0x33, false}, {0x23, false}, {0x13, true}});
    auto* wild = four({{0x48, true}, {0x38, true}, {0x28, true}, {0x18, true}});
    // With wildcards off, only the marks tell the bombs apart: no mark gives type 4, one marked
    // five gives type 5, and four marked cards of the wildcard rank give type 6.
    EXPECT_EQ(PokerUtil::getPokerType(natural, false), (kWeightValue{4, 3, 4}));
    EXPECT_EQ(PokerUtil::getPokerType(soft, false), (kWeightValue{5, 3, 4}));
    EXPECT_EQ(PokerUtil::getPokerType(wild, false), (kWeightValue{6, 8, 4}));
    PokerUtil::DeletePokerVectory(&natural);
    PokerUtil::DeletePokerVectory(&soft);
    PokerUtil::DeletePokerVectory(&wild);
}

TEST_F(Recognisers, WildcardRankCardsAreNaturalWhenWildcardsAreOff) {
    // Counted cards of another seat are read with wildcards off: a pair of the wildcard rank is
    // then a plain pair wing, a lone one a single that nothing pairs.
    setLaiziNumber(8);
    // The fives are one pair wing, but W and 6 are two lone cards. Were the wildcard on, it could
    // pair the 6 and complete the second wing.
    EXPECT_FALSE(with(PokerUtil::checkFeijiWithTwo, "3 3 3 4 4 4 5 5 W 6", false).isValid());
    EXPECT_EQ(with(PokerUtil::checkFeijiWithTwo, "3 3 3 4 4 4 5 5 W W", false), (kWeightValue{11, 2, 10}));
    EXPECT_EQ(with(PokerUtil::checkShunzi, "6 7 8 9 W", false), (kWeightValue{7, 8, 5}));
}

TEST(CardsDisplayOrder, ThreeTakeMovesTriplesThenPairs) {
    struct Row {
        const char* cards;
        kWeightValue weight;
        const char* expected;
    };
    // The weight decides which triples come first. In the third row {10, 3, 8} means two triples
    // up to rank 3, so 4 4 4 and 5 5 5 lead and the fourth five falls in with the wings. In the
    // last row the type has no triple, and the cards are simply put in ascending order.
    const Row rows[] = {
        {"3 9 9 9", {10, 7, 4}, "9 9 9 3"},
        {"SJ 4 3 BJ 3 4 3 4", {10, 2, 8}, "3 3 3 4 4 4 SJ BJ"},
        {"5 5 5 5 3 4 4 4", {10, 3, 8}, "4 4 4 5 5 5 3 5"},
        {"9 9 5 5 5", {11, 3, 5}, "5 5 5 9 9"},
        {"3 3 3 5 5 5 5 9", {11, 3, 5}, "5 5 5 3 3 3 5 9"},
        {"9 6 4 3 3 3 4 9 4 6", {11, 2, 10}, "3 3 3 4 4 4 6 6 9 9"},
        {"3 3 3 4 4 4 5 7 7 8", {11, 2, 10}, "3 3 3 4 4 4 5 7 7 8"},
        {"8 3 3 3 4 4 4 5 7 9", {11, 2, 10}, "3 3 3 4 4 4 5 7 8 9"},
        {"9 5 7", {7, 7, 3}, "5 7 9"},
    };
    for (const Row& r : rows) {
        Cards c(r.cards);
        EXPECT_EQ(ranks(PokerUtil::sortThreeTake(c.get(), r.weight)), r.expected) << r.cards;
    }
    Cards empty;
    // The weight names a triple that the empty list does not hold; the result must still be a
    // usable list, not null.
    EXPECT_TRUE(PokerUtil::sortThreeTake(empty.get(), {10, 7, 4})->empty());
}

TEST(CardsDisplayOrder, FourTakePutsTheHigherFourFirst) {
    // The cards beside the four go in ascending order, and with no four at all the whole list
    // does.
    const std::pair<const char*, const char*> rows[] = {
        {"3 3 3 3 9 9 9 9", "9 9 9 9 3 3 3 3"},
        {"K 5 3 5 5 5", "5 5 5 5 3 K"},
        {"BJ 2 2 2 2 SJ", "2 2 2 2 SJ BJ"},
        {"5 3 4", "3 4 5"},
        {"5", "5"},
    };
    for (auto [in, out] : rows) {
        Cards c(in);
        EXPECT_EQ(ranks(PokerUtil::sortFourTake(c.get())), out) << in;
    }
    // Within one rank the higher colour comes first. The result is read from the list passed in,
    // so this also pins that the sort works in place.
    Cards c("5d 5s 5h 5c");
    PokerUtil::sortFourTake(c.get());
    EXPECT_EQ((*c.get())[0]->getPokerColor(), 4);
    EXPECT_EQ((*c.get())[3]->getPokerColor(), 1);
}

// Classification looks at the cards, not at the order they arrive in.
TEST(CardsClassifyProperty, ReadingDoesNotDependOnInputOrder) {
    std::mt19937 rng(20240611);
    int hands = 0;
    for (int deal = 0; deal < 3000; ++deal) {
        const Deal d = randomDeal(rng, 20, static_cast<int>(rng() % 5));
        setLaiziNumber(d.laizi);
        Cards hand(d.bytes);
        // Selections that are hands (the hint selections) and arbitrary subsets.
        std::vector<std::vector<int>> selections;
        auto* tips = PokerUtil::getFirstTipCardType(hand.get(), true);
        for (const kWeightValue& w : *tips) {
            // The selected cards are reduced to their bytes so that each comparison below can
            // build cards of its own from them.
            std::vector<PokerObject*> sel = take(PokerUtil::getSelectHandCard(hand.get(), w));
            std::vector<int> bytes;
            for (PokerObject* p : sel) bytes.push_back(p->getPokerValue());
            selections.push_back(bytes);
        }
        delete tips;
        for (int k = 0; k < 4; ++k) {
            std::vector<int> bytes(d.bytes);
            std::shuffle(bytes.begin(), bytes.end(), rng);
            // Keeps 1 to 12 cards of the shuffled deal, so a subset is never empty.
            bytes.resize(1 + rng() % 12);
            selections.push_back(bytes);
        }
        for (std::vector<int>& bytes : selections) {
            Cards a(bytes);
            const kWeightValue ref = PokerUtil::getPokerType(a.get(), true);
            // An empty last hand puts nothing to beat, so the readings are not narrowed by one.
            // Comparing the vectors checks the order of the readings too, not just which ones
            // occur.
            const std::vector<kWeightValue> refReadings =
                take(PokerUtil::getCanPlayCardType(a.get(), PokerUtil::getEmptyWeight(), true));
            hands += ref.isValid();
            for (int perm = 0; perm < 3; ++perm) {
                std::shuffle(bytes.begin(), bytes.end(), rng);
                Cards b(bytes);
                ASSERT_EQ(PokerUtil::getPokerType(b.get(), true), ref) << ranks(a.get());
                ASSERT_EQ(take(PokerUtil::getCanPlayCardType(b.get(), PokerUtil::getEmptyWeight(), true)), refReadings)
                    << ranks(a.get());
            }
        }
    }
    setLaiziNumber(0);
    // Arbitrary subsets are often no hand at all. This floor keeps the test from passing on
    // invalid readings alone.
    EXPECT_GT(hands, 10000);
}

// Nine cards or more are read straight from the quick sort's rank counts; the full sort's shape
// must read them alike. A marked card beside an unmarked one of its rank sends the selection to
// the full sort, and from nine cards on the mark changes nothing else.
TEST(CardsClassifyProperty, LongSelectionsReadAlikeFromTheSortsCountsAndFromTheShape) {
    std::mt19937 rng(20261227);
    std::vector<kWeightValue> longLasts;
    for (const kWeightValue& w : everyLastHand())
        if (w.count > 8) longLasts.push_back(w);
    int compared = 0, hands = 0;
    for (int deal = 0; deal < 3000; ++deal) {
        const Deal d = randomDeal(rng, 20, static_cast<int>(rng() % 5));
        setLaiziNumber(d.laizi);
        Cards hand(d.bytes);
        // The whole deal is the first selection; answers to long last hands and one random subset
        // follow.
        std::vector<std::vector<int>> selections{d.bytes};
        for (int k = 0; k < 3; ++k) {
            const kWeightValue& last = longLasts[rng() % longLasts.size()];
            for (const kWeightValue& tip : take(PokerUtil::getFellowTipCardType(hand.get(), last, true))) {
                std::vector<int> bytes;
                for (PokerObject* p : take(PokerUtil::getSelectHandCard(hand.get(), tip)))
                    bytes.push_back(p->getPokerValue());
                selections.push_back(bytes);
            }
        }
        std::vector<int> subset(d.bytes);
        std::shuffle(subset.begin(), subset.end(), rng);
        // Gives 9 to 19 cards, all long enough to be compared.
        subset.resize(9 + rng() % 11);
        selections.push_back(subset);
        for (const std::vector<int>& bytes : selections) {
            // An answer to a long hand may be a bomb of four cards or a rocket of two, which is
            // too short for this comparison.
            if (bytes.size() <= 8) continue;
            Cards quick(bytes), full(bytes);
            int counts[16] = {};
            for (int b : bytes) ++counts[b & 15];
            // Looks for a card that shares its rank with another one. The wildcard rank is passed
            // over, so the mark lands on a natural card.
            auto twin = std::find_if(full->begin(), full->end(), [&](PokerObject* p) {
                return p->getPokerNum() != d.laizi && counts[p->getPokerNum()] > 1;
            });
            // A selection whose natural ranks all differ, such as a nine-card straight, has no
            // twin to mark and is skipped.
            if (twin == full->end()) continue;
            (*twin)->changColorToLaizi();
            const kWeightValue reading = PokerUtil::getPokerType(quick.get(), true);
            ASSERT_EQ(PokerUtil::getPokerType(full.get(), true), reading) << ranks(quick.get());
            ASSERT_EQ(take(PokerUtil::getCanPlayCardType(full.get(), PokerUtil::getEmptyWeight(), true)),
                      take(PokerUtil::getCanPlayCardType(quick.get(), PokerUtil::getEmptyWeight(), true)))
                << ranks(quick.get());
            ++compared;
            hands += reading.isValid();
        }
    }
    setLaiziNumber(0);
    // Selections can be skipped for their length or for want of a twin, so these floors make sure
    // that enough were compared and that enough of them were hands.
    EXPECT_GT(compared, 6000);
    EXPECT_GT(hands, 1500);
}

}  // namespace
