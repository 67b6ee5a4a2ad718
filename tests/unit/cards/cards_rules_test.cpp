// The beat rule, play validation, wildcard readings and their replacement.
#include <gtest/gtest.h>

#include <set>

#include "unit/cards/CardNotation.h"

using namespace cardtest;

namespace {

class CardRules : public ::testing::Test {
protected:
    // The wildcard rank set by setLaiziNumber outlives a test, so it goes back to 0, which means
    // no wildcard. Otherwise the next test would build and read its cards under this test's rank.
    void TearDown() override { setLaiziNumber(0); }
};

TEST(CardsBeatRule, Table) {
    struct Row {
        // A weight is {type, value, count}: {7, 9, 6} is a straight of six cards whose highest
        // rank number is 9. Rank numbers start at 1 for a 3, so 9 is a jack and a 2 is 13.
        kWeightValue played, last;
        bool beats;
    };
    // Within one type a play needs the same count and a strictly higher value: {7, 9, 5} beats {7,
    // 5, 5}, but {7, 9, 6} does not. Bombs cut across that. Type 5, with wildcards mixed in, loses
    // to the natural type 4 even as {5, 12, 4} on {4, 1, 4}; type 6, made of wildcards alone,
    // beats both; 14, the two jokers, beats even type 6. A last hand of type 0 stands for an empty
    // table.
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 0}, true},    {{1, 3, 1}, {0, 0, 0}, true},     {{2, 5, 2}, {0, 5, 2}, true},
        {{0, 0, 0}, {1, 3, 1}, false},   {{0, 7, 2}, {1, 3, 1}, false},    {{5, 12, 4}, {4, 1, 4}, false},
        {{4, 1, 4}, {5, 12, 4}, true},   {{6, 1, 4}, {4, 13, 4}, true},    {{4, 13, 4}, {6, 1, 4}, false},
        {{14, 14, 2}, {6, 13, 4}, true}, {{6, 13, 4}, {14, 14, 2}, false}, {{4, 13, 4}, {14, 14, 2}, false},
        {{6, 5, 4}, {6, 3, 4}, true},    {{6, 3, 4}, {6, 5, 4}, false},    {{4, 5, 4}, {4, 3, 4}, true},
        {{4, 3, 4}, {4, 3, 4}, false},   {{5, 9, 4}, {5, 9, 4}, false},    {{5, 10, 4}, {5, 9, 4}, true},
        {{6, 2, 4}, {5, 9, 4}, true},    {{7, 9, 6}, {7, 5, 5}, false},    {{7, 9, 5}, {7, 5, 5}, true},
        {{7, 5, 5}, {7, 5, 5}, false},   {{2, 9, 2}, {1, 3, 1}, false},    {{5, 1, 4}, {13, 12, 8}, true},
        {{5, 1, 4}, {1, 15, 1}, true},   {{10, 6, 8}, {10, 5, 8}, true},   {{10, 6, 8}, {10, 5, 4}, false},
        {{1, 15, 1}, {1, 14, 1}, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PokerUtil::CompareCardType(r.played, r.last), r.beats)
            << ::testing::PrintToString(r.played) << " on " << ::testing::PrintToString(r.last);
    }
}

struct PlayCase {
    int laizi;
    const char* cards;
    kWeightValue last;
    // The zero weight here means that the play is refused.
    kWeightValue expected;
};

class PlayCheck : public ::testing::TestWithParam<PlayCase> {
protected:
    void TearDown() override { setLaiziNumber(0); }
};

TEST_P(PlayCheck, Table) {
    const PlayCase& c = GetParam();
    // This has to come before Cards is built: a W in the notation becomes a card of the current
    // wildcard rank, so the same text under another rank would be another hand.
    setLaiziNumber(c.laizi);
    Cards cards(c.cards);
    // The final true turns wildcards on. The call returns the reading it accepts rather than a yes
    // or no, so the table also pins which reading wins when several would fit.
    EXPECT_EQ(PokerUtil::CheckIsEnableOutCard(cards.get(), c.last, true), c.expected)
        << c.cards << " on " << ::testing::PrintToString(c.last);
}

// With rank 1 wild, 9 9 9 W on {10, 5, 4} could pass as three with one, {10, 7, 4}, yet the
// expected answer is the bomb {5, 7, 4}. Wildcards with no natural card beside them count as their
// own rank: W W is a pair of 3s when rank 1 is wild and fails on {2, 5, 2}, but passes as {2, 8,
// 2} when rank 8 is wild. The first row pins that an empty last hand yields the zero weight even
// for a plain 9.
const PlayCase kPlayCases[] = {
    {0, "9", {0, 0, 0}, {0, 0, 0}},
    {0, "", {1, 3, 1}, {0, 0, 0}},
    {13, "W", {1, 13, 1}, {0, 0, 0}},
    {13, "SJ", {1, 13, 1}, {1, 14, 1}},
    {0, "9", {1, 5, 1}, {1, 7, 1}},
    {0, "3", {1, 5, 1}, {0, 0, 0}},
    {0, "9 9", {1, 5, 1}, {0, 0, 0}},
    {8, "W", {1, 5, 1}, {1, 8, 1}},
    {1, "9 9 9 W", {10, 5, 4}, {5, 7, 4}},
    {1, "9 9 9 W", {1, 12, 1}, {5, 7, 4}},
    {0, "3 3 3 3", {5, 9, 4}, {4, 1, 4}},
    {0, "3 3 3 3", {4, 5, 4}, {0, 0, 0}},
    {0, "9 9 9 9", {4, 5, 4}, {4, 7, 4}},
    {8, "W W W W", {4, 12, 4}, {6, 8, 4}},
    {1, "9 9 9 W", {4, 5, 4}, {0, 0, 0}},
    {1, "9 9 9 W", {5, 5, 4}, {5, 7, 4}},
    {1, "4 4 4 W", {5, 5, 4}, {0, 0, 0}},
    {8, "W W W W", {5, 12, 4}, {6, 8, 4}},
    {0, "SJ BJ", {6, 13, 4}, {14, 14, 2}},
    {0, "SJ BJ", {1, 3, 1}, {14, 14, 2}},
    {8, "W W W W", {6, 3, 4}, {0, 0, 0}},
    {0, "9 9 9 9", {14, 14, 2}, {0, 0, 0}},
    {0, "9 9", {2, 5, 2}, {2, 7, 2}},
    {1, "9 W", {2, 5, 2}, {2, 7, 2}},
    {1, "SJ W", {2, 5, 2}, {0, 0, 0}},
    {8, "W W", {2, 5, 2}, {2, 8, 2}},
    {1, "W W", {2, 5, 2}, {0, 0, 0}},
    {0, "9 9 9 9", {2, 5, 2}, {4, 7, 4}},
    {0, "9 9 9 5", {2, 5, 2}, {0, 0, 0}},
    {0, "9 9 9", {3, 5, 3}, {3, 7, 3}},
    {1, "9 9 W", {3, 5, 3}, {3, 7, 3}},
    {0, "5 6 7 8 9", {7, 5, 5}, {7, 7, 5}},
    {0, "4 5 6 7 8 9", {7, 5, 5}, {0, 0, 0}},
    {0, "3 4 5 6 7", {7, 5, 5}, {0, 0, 0}},
    {12, "5 6 8 9 W", {7, 5, 5}, {7, 7, 5}},
    {0, "5 5 6 6 7 7", {8, 3, 6}, {8, 5, 6}},
    {0, "5 5 5 6 6 6", {9, 2, 6}, {9, 4, 6}},
    {0, "5 5 5 6 6 6 3 4", {10, 2, 8}, {10, 4, 8}},
    {0, "5 5 5 6 6 6 3 3 4 4", {11, 2, 10}, {11, 4, 10}},
    {0, "9 9 9 3 3", {11, 5, 5}, {11, 7, 5}},
    {0, "9 9 9 9 3 4", {12, 3, 6}, {12, 7, 6}},
    {0, "9 9 9 9 3 3 4 4", {13, 3, 8}, {13, 7, 8}},
    {0, "9 9 9 9 3 3 4 4", {12, 3, 6}, {0, 0, 0}},
    {0, "9 9 9 3", {12, 3, 6}, {0, 0, 0}},
};

// Each row runs as a test of its own, so the wildcard rank is reset between rows and a failing row
// does not hide the others.
INSTANTIATE_TEST_SUITE_P(Cards, PlayCheck, ::testing::ValuesIn(kPlayCases));

TEST_F(CardRules, ReadingsOfAWildcardSelection) {
    setLaiziNumber(8);
    {
        Cards c("5 5 5 W");
        // One selection, two readings: with the wildcard as a fourth 5 it is the mixed bomb {5, 3,
        // 4}, and with it as a loose single it is {10, 3, 4}. The vectors are compared in order,
        // so reordered readings fail too.
        EXPECT_EQ(take(PokerUtil::getCanPlayCardType(c.get(), PokerUtil::getEmptyWeight(), true)),
                  (std::vector<kWeightValue>{{5, 3, 4}, {10, 3, 4}}));
    }
    setLaiziNumber(12);
    {
        // Six cards with four readings, in the fixed order.
        Cards c("5 6 W W W W");
        // The four aces complete 5 5 5 6 6 6, then 5 5 6 6 7 7, then stand as four of a kind with
        // 5 and 6 attached, then stretch 5 6 into a straight up to 10, rank number 8.
        EXPECT_EQ(take(PokerUtil::getCanPlayCardType(c.get(), PokerUtil::getEmptyWeight(), true)),
                  (std::vector<kWeightValue>{{9, 4, 6}, {8, 5, 6}, {12, 12, 6}, {7, 8, 6}}));
        // Against a six-card straight topped by rank 5, just the straight topped by 8 remains.
        // Raising the last hand to 9 in the next check leaves no reading at all.
        EXPECT_EQ(take(PokerUtil::getCanPlayCardType(c.get(), {7, 5, 6}, true)),
                  (std::vector<kWeightValue>{{7, 8, 6}}));
        EXPECT_TRUE(take(PokerUtil::getCanPlayCardType(c.get(), {7, 9, 6}, true)).empty());
    }
    {
        Cards c("W W W W");
        EXPECT_EQ(take(PokerUtil::getCanPlayCardType(c.get(), {4, 3, 4}, true)),
                  (std::vector<kWeightValue>{{6, 12, 4}}));
    }
    {
        Cards c("SJ BJ");
        EXPECT_EQ(take(PokerUtil::getCanPlayCardType(c.get(), {6, 12, 4}, true)),
                  (std::vector<kWeightValue>{{14, 14, 2}}));
    }
    {
        Cards none;
        // No cards, and cards that form no hand, give the same answer: an empty list, not a list
        // holding a zero weight.
        EXPECT_TRUE(take(PokerUtil::getCanPlayCardType(none.get(), PokerUtil::getEmptyWeight(), true)).empty());
        Cards junk("3 5");
        EXPECT_TRUE(take(PokerUtil::getCanPlayCardType(junk.get(), PokerUtil::getEmptyWeight(), true)).empty());
    }
}

TEST_F(CardRules, ReplacementPutsTheStandInCardInItsPlace) {
    setLaiziNumber(10);
    Cards c("7 Wh 3 6 4");
    // Value 5 with count 5 spans rank numbers 1 to 5, that is 3 to 7. The natural cards cover 1,
    // 2, 4 and 5, so the queen has to stand for rank number 3, a 5.
    auto* out = PokerUtil::getReplaceOutCard(c.get(), {7, 5, 5});
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->size(), 5u);
    EXPECT_EQ(ranks(out), "3 4 5* 6 7");
    // The value byte is the wildcard's suit 3 over the new rank 3 and shows no trace of the mark;
    // the colour does keep it, as 8 + 3 = 11.
    EXPECT_EQ((*out)[2]->getPokerValue(), 0x33);
    EXPECT_EQ((*out)[2]->getPokerColor(), 11);
    // The selection's own cards stay as they were, sorted.
    EXPECT_EQ(ranks(c.get()), "3 4 6 7 Q*");
    EXPECT_EQ((*c.get())[4]->getPokerValue(), 0x3A);
    // The replaced list has cards of its own, so it is freed together with them while c keeps its
    // originals.
    PokerUtil::DeletePokerVectory(&out);
}

TEST_F(CardRules, ReplacementOfThreeWithAPair) {
    setLaiziNumber(10);
    Cards c("8 8 8 Ks Wc");
    // The value 6 names the 8s and says nothing about the pair, so the wildcard's rank has to come
    // from the cards left over: the lone king gives it rank number 11.
    auto* out = PokerUtil::getReplaceOutCard(c.get(), {11, 6, 5});
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->size(), 5u);
    EXPECT_EQ(ranks(out), "8 8 8 K K*");
    EXPECT_EQ((*out)[3]->getPokerValue(), 0x4B);
    EXPECT_EQ((*out)[4]->getPokerValue(), 0x2B);
    PokerUtil::DeletePokerVectory(&out);
}

TEST_F(CardRules, StandInTakesItsWildcardsSuitEvenWhereANaturalCardHasIt) {
    setLaiziNumber(10);
    struct Case {
        const char* cards;
        kWeightValue reading;
        const char* ranks;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        // The queen of hearts standing for a 5 is a second 5 of hearts.
        {"5h 5c Wh", {3, 3, 3}, "5 5 5*", {0x33, 0x23, 0x33}},
        {"5s Wh Wc", {3, 3, 3}, "5 5* 5*", {0x43, 0x33, 0x23}},
        // The pair step of a three with a pair.
        {"8 8 8 Kc Wc", {11, 6, 5}, "8 8 8 K K*", {0x46, 0x36, 0x26, 0x2B, 0x2B}},
    };
    for (const Case& c : cases) {
        Cards sel(c.cards);
        auto* out = PokerUtil::getReplaceOutCard(sel.get(), c.reading);
        EXPECT_EQ(ranks(out), c.ranks) << c.cards;
        std::vector<int> bytes;
        for (PokerObject* p : *out) bytes.push_back(p->getPokerValue());
        EXPECT_EQ(bytes, c.bytes) << c.cards;
        PokerUtil::DeletePokerVectory(&out);
    }
}

TEST_F(CardRules, ReplacementKeepsWildcardsThatStandForThemselves) {
    setLaiziNumber(8);
    {
        Cards c("W W W W");
        auto* out = PokerUtil::getReplaceOutCard(c.get(), {6, 8, 4});
        EXPECT_EQ(ranks(out), "10* 10* 10* 10*");
        EXPECT_EQ(PokerUtil::getPokerType(out, false), (kWeightValue{6, 8, 4}));
        PokerUtil::DeletePokerVectory(&out);
    }
    {
        Cards c("BJ SJ");
        auto* out = PokerUtil::getReplaceOutCard(c.get(), {14, 14, 2});
        EXPECT_EQ(ranks(out), "SJ BJ");
        PokerUtil::DeletePokerVectory(&out);
    }
    {
        // A spare wildcard rides along as the single of a three with one.
        Cards c("5 5 5 W");
        auto* out = PokerUtil::getReplaceOutCard(c.get(), {10, 3, 4});
        EXPECT_EQ(ranks(out), "5 5 5 10*");
        PokerUtil::DeletePokerVectory(&out);
        // The same selection can be replaced again under another reading, since the first call did
        // not change the ranks of its cards.
        out = PokerUtil::getReplaceOutCard(c.get(), {5, 3, 4});
        EXPECT_EQ(ranks(out), "5 5 5 5*");
        EXPECT_EQ(PokerUtil::getPokerType(out, false), (kWeightValue{5, 3, 4}));
        PokerUtil::DeletePokerVectory(&out);
    }
}

TEST_F(CardRules, ReplacementIgnoresRanksOutsideTheTable) {
    setLaiziNumber(8);
    Cards c("5 W");
    // These weights fit no real hand: values and counts far out of range, and an unknown type.
    // Both cards must still come back, so a reading that needs nothing from the selection does not
    // drop any of it.
    for (kWeightValue odd : {kWeightValue{7, 40, 30}, kWeightValue{2, -5, 2}, kWeightValue{9, 1000000, 999},
                             kWeightValue{8, -2147483647, 6}, kWeightValue{99, 3, 2}}) {
        auto* out = PokerUtil::getReplaceOutCard(c.get(), odd);
        EXPECT_EQ(out->size(), 2u);
        PokerUtil::DeletePokerVectory(&out);
    }
}

// --- properties over seeded random deals ---

kWeightValue reread(std::vector<PokerObject*>* cards, int type) {
    // The list is put in ascending order in place before it is checked, so callers must not rely
    // on its earlier order.
    PokerUtil::sortArrayStoB(cards);
    const int n = static_cast<int>(cards->size());
    switch (type) {
        case 3:
            return PokerUtil::checkTree(cards, 0, false);
        case 4:
        case 5:
        case 6:
            // The three bomb types share one checker. Its answer carries the type, so a bomb that
            // lost or gained wildcard marks shows up as a mismatch in the caller.
            return PokerUtil::checkBomb(cards, 0, false);
        case 7:
            return PokerUtil::checkShunzi(cards, 0, false);
        case 8:
            return PokerUtil::checkShuangShun(cards, 0, false);
        case 9:
            return PokerUtil::checkSanShun(cards, 0, false);
        case 10:
            // Four cards are a single triple with one card; longer hands of this type are runs of
            // triples, such as 5 5 5 6 6 6 3 4, and have a checker of their own.
            return n == 4 ? PokerUtil::checkTreeWithOne(cards, 0, false)
                          : PokerUtil::checkFeijiWithOne(cards, 0, false);
        case 11:
            return n == 5 ? PokerUtil::checkTreeWithTwo(cards, 0, false)
                          : PokerUtil::checkFeijiWithTwo(cards, 0, false);
        case 12:
            return PokerUtil::checkFourWithOneOne(cards, 0, false);
        case 13:
            return PokerUtil::checkFourWithTwoTwo(cards, 0, false);
        default:
            return PokerUtil::getPokerType(cards, false);
    }
}

// Selections worth reading: the cards of every hint, and random subsets rich in wildcards.
std::vector<std::vector<int>> selectionsOf(std::mt19937& rng, Cards& hand, const Deal& d,
                                           const std::vector<kWeightValue>& lasts) {
    std::vector<std::vector<int>> out;
    // The lambda takes over the vector it is given and deletes it, which lets the hint calls be
    // passed in directly. Selections are kept as bytes, not card pointers, so that callers can
    // rebuild them as separate cards without touching the hand.
    auto addSelections = [&](std::vector<kWeightValue>* tips) {
        for (const kWeightValue& w : *tips) {
            std::vector<int> bytes;
            for (PokerObject* p : take(PokerUtil::getSelectHandCard(hand.get(), w)))
                bytes.push_back(p->getPokerValue());
            out.push_back(bytes);
        }
        delete tips;
    };
    addSelections(PokerUtil::getFirstTipCardType(hand.get(), true));
    for (int k = 0; k < 3; ++k)
        addSelections(PokerUtil::getFellowTipCardType(hand.get(), lasts[rng() % lasts.size()], true));
    std::vector<int> wild, natural;
    // The low four bits of a byte are the rank. With no wildcard rank set, all cards count as
    // natural.
    for (int b : d.bytes) (d.laizi != 0 && (b & 0x0F) == d.laizi ? wild : natural).push_back(b);
    for (int k = 0; k < 6; ++k) {
        std::shuffle(natural.begin(), natural.end(), rng);
        // Takes one to nine natural cards, or fewer if the hand runs out, and then adds all
        // wildcards of the deal.
        const size_t nat = std::min<size_t>(natural.size(), 1 + rng() % 9);
        std::vector<int> bytes(natural.begin(), natural.begin() + nat);
        bytes.insert(bytes.end(), wild.begin(), wild.end());
        out.push_back(bytes);
    }
    return out;
}

TEST_F(CardRules, PropertyReplacementReReadsAsItsReading) {
    // The fixed seed makes a failure repeatable with the same standard library. Another library
    // may shuffle differently from the same seed, which is why the totals are checked against
    // lower bounds and not exact numbers.
    std::mt19937 rng(7001);
    const std::vector<kWeightValue> lasts = everyLastHand();
    int checked = 0, withStandIns = 0;
    std::set<int> typesSeen;
    for (int deal = 0; deal < 1500; ++deal) {
        const Deal d = randomDeal(rng, 20, static_cast<int>(rng() % 5));
        setLaiziNumber(d.laizi);
        Cards hand(d.bytes);
        for (const std::vector<int>& bytes : selectionsOf(rng, hand, d, lasts)) {
            Cards sel(bytes);
            const kWeightValue last = rng() % 2 ? PokerUtil::getEmptyWeight() : lasts[rng() % lasts.size()];
            for (const kWeightValue& r : take(PokerUtil::getCanPlayCardType(sel.get(), last, true))) {
                std::vector<PokerObject*>* out = PokerUtil::getReplaceOutCard(sel.get(), r);
                ASSERT_EQ(out->size(), sel->size());
                // Natural cards are compared by their full byte but wildcards by suit alone,
                // because a replacement may change a wildcard's rank and never its suit. Multisets
                // keep duplicates, so a card that goes out twice is noticed.
                std::multiset<int> naturals, outBytes, wildSuits, outWildSuits;
                for (PokerObject* p : *sel.get()) {
                    if (p->getLaiziStatue())
                        wildSuits.insert(p->getPokerValue() >> 4);
                    else
                        naturals.insert(p->getPokerValue());
                }
                for (PokerObject* p : *out) {
                    const bool standIn = (p->getPokerColor() & 8) && !p->getLaiziStatue();
                    if (standIn || p->getLaiziStatue())
                        outWildSuits.insert(p->getPokerValue() >> 4);
                    else
                        outBytes.insert(p->getPokerValue());
                    withStandIns += standIn;
                }
                // Every natural card once; every wildcard once, as itself or a stand-in of its suit.
                ASSERT_EQ(outBytes, naturals) << ranks(sel.get()) << " -> " << ranks(out);
                ASSERT_EQ(outWildSuits, wildSuits) << ranks(sel.get()) << " -> " << ranks(out);
                ASSERT_EQ(reread(out, r.type), r) << ranks(sel.get()) << " -> " << ranks(out);
                PokerUtil::DeletePokerVectory(&out);
                typesSeen.insert(r.type);
                ++checked;
            }
        }
    }
    // Without these floors the test could pass while checking next to nothing, for example if the
    // readings came back empty. Fourteen distinct types means that no kind of hand was left out.
    EXPECT_GT(checked, 20000);
    EXPECT_GT(withStandIns, 5000);
    EXPECT_EQ(typesSeen.size(), 14u);
}

TEST_F(CardRules, PropertyValidPlaysBeatTheLastHand) {
    std::mt19937 rng(7002);
    const std::vector<kWeightValue> lasts = everyLastHand();
    int valid = 0;
    for (int deal = 0; deal < 1500; ++deal) {
        const Deal d = randomDeal(rng, 20, static_cast<int>(rng() % 5));
        setLaiziNumber(d.laizi);
        Cards hand(d.bytes);
        for (const std::vector<int>& bytes : selectionsOf(rng, hand, d, lasts)) {
            for (int k = 0; k < 4; ++k) {
                // The cards are rebuilt for each last hand, so no round depends on an order left
                // behind by the one before.
                Cards sel(bytes);
                const kWeightValue& last = lasts[rng() % lasts.size()];
                const kWeightValue w = PokerUtil::CheckIsEnableOutCard(sel.get(), last, true);
                // Refused plays are not judged; the property runs one way, from an accepted play
                // to beating the last hand.
                if (!w.isValid()) continue;
                ++valid;
                ASSERT_TRUE(PokerUtil::CompareCardType(w, last));
                // The two entry points have to agree: a selection accepted by CheckIsEnableOutCard
                // must offer at least one reading against the same last hand.
                const std::vector<kWeightValue> readings = take(PokerUtil::getCanPlayCardType(sel.get(), last, true));
                ASSERT_FALSE(readings.empty()) << ranks(sel.get()) << " on " << ::testing::PrintToString(last);
            }
        }
    }
    EXPECT_GT(valid, 5000);
}

TEST(CardsBeatRule, PropertyAntisymmetric) {
    std::vector<kWeightValue> hands = everyLastHand();
    std::mt19937 rng(7003);
    for (int k = 0; k < 2000; ++k) {
        const int size = 1 + static_cast<int>(rng() % 12);
        // The cap matters because the size may be 1 while rng() % 5 reaches 4.
        const Deal d = randomDeal(rng, size, std::min(size, static_cast<int>(rng() % 5)));
        setLaiziNumber(d.laizi);
        Cards c(d.bytes);
        const kWeightValue w = PokerUtil::getPokerType(c.get(), true);
        if (w.isValid()) hands.push_back(w);
    }
    // There is no fixture here to reset the rank, so the test does it itself, ahead of the asserts
    // that could end it early.
    setLaiziNumber(0);
    for (const kWeightValue& a : hands)
        for (const kWeightValue& b : hands)
            if (a != b) {
                // If both directions held, two hands could beat each other in turn without end.
                // Both may fail, though, since hands of different kinds need not compare.
                ASSERT_FALSE(PokerUtil::CompareCardType(a, b) && PokerUtil::CompareCardType(b, a))
                    << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
            }
}

}  // namespace
