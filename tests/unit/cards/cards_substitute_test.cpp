// What a wildcard's substitute carries, and weights at the edges of their fields.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "unit/cards/CardNotation.h"

using namespace cardtest;

namespace {

class CardSubstitute : public ::testing::Test {
protected:
    void TearDown() override { setLaiziNumber(0); }
    static std::vector<int> bytesOf(std::vector<PokerObject*>* list) {
        std::vector<int> v;
        for (PokerObject* p : *list) v.push_back(p->getPokerValue());
        return v;
    }
};

TEST_F(CardSubstitute, CarriesTheWildcardsSuitWithThePlayedRank) {
    struct Case {
        int laizi;
        const char* cards;
        kWeightValue reading;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        // A heart queen standing for the 5 of a straight.
        {rankOf("Q"), "3 4 6 7 Wh", {7, 5, 5}, {0x41, 0x42, 0x33, 0x44, 0x45}},
        // Four wildcards beside two natural fives: each stand-in keeps its own suit.
        {rankOf("10"), "5s 5h Ws Wh Wc Wd", {12, 3, 6}, {0x43, 0x33, 0x43, 0x33, 0x28, 0x18}},
        {rankOf("10"), "5s 5h Ws Wh", {5, 3, 4}, {0x43, 0x33, 0x43, 0x33}},
        // The pair of a three with a pair completed by a diamond wildcard.
        {rankOf("9"), "Js Jh Jc 4d Wd", {11, rankOf("J"), 5}, {0x49, 0x39, 0x29, 0x12, 0x12}},
    };
    for (const Case& c : cases) {
        setLaiziNumber(c.laizi);
        Cards sel(c.cards);
        auto* out = PokerUtil::getReplaceOutCard(sel.get(), c.reading);
        EXPECT_EQ(bytesOf(out), c.bytes) << c.cards << " as " << ::testing::PrintToString(c.reading);
        PokerUtil::DeletePokerVectory(&out);
    }
}

TEST_F(CardSubstitute, WeightsAtTheEdgesOfTheirFieldsStayInsideTheRankTable) {
    setLaiziNumber(rankOf("10"));
    Cards sel("3 4 5 6 W W");
    const kWeightValue edges[] = {
        {7, INT_MAX, 0},  {7, INT_MAX, -3},      {8, INT_MAX, INT_MIN}, {9, INT_MAX, 0}, {10, INT_MAX, 1},
        {11, INT_MAX, 0}, {1, INT_MAX, INT_MAX}, {7, INT_MIN, INT_MAX}, {8, INT_MIN, 0}, {9, -5, INT_MAX},
    };
    for (const kWeightValue& w : edges) {
        auto* out = PokerUtil::getReplaceOutCard(sel.get(), w);
        // Nothing is needed from outside the table: every card goes out as it is.
        EXPECT_EQ(out->size(), sel->size()) << ::testing::PrintToString(w);
        PokerUtil::DeletePokerVectory(&out);
    }
}

TEST_F(CardSubstitute, HintsAboveTheHighestValueOfferOnlyBombs) {
    setLaiziNumber(rankOf("10"));
    Cards hand("3 3 3 3 4 5 6 7 8 9 J Q K A 2 SJ BJ W");
    for (int type = 1; type <= 13; ++type) {
        for (int count : {1, 2, 3, 4, 5, 6, 8, 10, 12}) {
            const std::vector<kWeightValue> tips =
                take(PokerUtil::getFellowTipCardType(hand.get(), {type, INT_MAX, count}, true));
            for (const kWeightValue& t : tips) {
                const bool bomb = (t.type >= 4 && t.type <= 6) || t.type == 14;
                EXPECT_TRUE(bomb) << "type " << type << " count " << count << ": " << ::testing::PrintToString(t);
            }
        }
    }
}

}  // namespace
