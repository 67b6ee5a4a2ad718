// Card byte, wire form, ordering and the group counters.
#include <gtest/gtest.h>

#include "unit/cards/CardNotation.h"

using namespace cardtest;

namespace {

class CardValue : public ::testing::Test {
protected:
    void TearDown() override { setLaiziNumber(0); }
};

TEST_F(CardValue, ServerJokersBecomeLocalInTheCallersBuffer) {
    // The sender's joker bytes 0x51 and 0x52 become 0x5E and 0x5F, so that the low four bits give
    // 14 and 15 and rank the jokers above a 2. A byte already in local form, like the last one,
    // stays as it is.
    char buf[] = {0x51, 0x52, 0x13, 0x5E};
    auto* list = PokerUtil::getSeverData(buf, 4);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0]->getPokerValue(), 0x5E);
    EXPECT_EQ((*list)[0]->getPokerNum(), 14);
    EXPECT_EQ((*list)[0]->getPokerColor(), 5);
    EXPECT_EQ((*list)[1]->getPokerValue(), 0x5F);
    EXPECT_EQ((*list)[1]->getPokerNum(), 15);
    EXPECT_EQ((*list)[2]->getPokerValue(), 0x13);
    EXPECT_EQ((*list)[2]->getPokerNum(), 3);
    EXPECT_EQ((*list)[2]->getPokerColor(), 1);
    EXPECT_EQ((*list)[3]->getPokerValue(), 0x5E);
    EXPECT_EQ(static_cast<unsigned char>(buf[0]), 0x5E);
    EXPECT_EQ(static_cast<unsigned char>(buf[1]), 0x5F);
    EXPECT_EQ(static_cast<unsigned char>(buf[2]), 0x13);
    // Frees the cards and the list, then sets the caller's pointer to null, which is why it takes
    // the pointer's address.
    PokerUtil::DeletePokerVectory(&list);
    EXPECT_EQ(list, nullptr);
}

TEST_F(CardValue, EmptyServerStringGivesAnEmptyListAndTouchesNothing) {
    char buf[] = {0x51};
    for (int len : {0, -3}) {
        auto* list = PokerUtil::getSeverData(buf, len);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->empty());
        delete list;
    }
    // A null buffer is accepted even with a positive length. The result is an empty list and not
    // null, so it still has to be deleted.
    auto* list = PokerUtil::getSeverData(nullptr, 5);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
    delete list;
    EXPECT_EQ(static_cast<unsigned char>(buf[0]), 0x51);
}

TEST_F(CardValue, WildcardMarkLivesInTheSuitOnly) {
    setLaiziNumber(5);
    PokerObject marked(0x25, true);
    // The mark is bit 8 of the colour, so suit 2 becomes 10, while the value byte stays 0x25.
    EXPECT_EQ(marked.getPokerColor(), 10);
    EXPECT_EQ(marked.getPokerValue(), 0x25);
    EXPECT_TRUE(marked.getLaiziStatue());
    PokerObject plain(0x25, false);
    EXPECT_EQ(plain.getPokerColor(), 2);
    // getLaiziStatue goes by the rank and not by the mark: this card was built without one and
    // still counts as a wildcard.
    EXPECT_TRUE(plain.getLaiziStatue());
    plain.changColorToLaizi();
    EXPECT_EQ(plain.getPokerColor(), 10);
    PokerObject other(0x26, true);
    EXPECT_EQ(other.getPokerColor(), 2);
    EXPECT_FALSE(other.getLaiziStatue());
}

TEST_F(CardValue, NoWildcardRankMeansNoWildcard) {
    setLaiziNumber(0);
    // The card's rank equals the stored number 0, so a bare comparison of the two would make it a
    // wildcard.
    PokerObject odd(0x30, true);  // rank 0 never occurs in a real deal
    EXPECT_FALSE(odd.getLaiziStatue());
    EXPECT_EQ(odd.getPokerColor(), 3);
    Cards c("3 3 5");
    EXPECT_EQ(PokerUtil::getLaiziCount(c.get(), true), 0);
}

TEST_F(CardValue, WildcardRankFromOutsideIsRangeChecked) {
    setLaiziNumber(7);
    EXPECT_EQ(getLaiziNumber(), 7);
    EXPECT_EQ(getLaiziNumberPlus(true), 7);
    EXPECT_EQ(getLaiziNumberPlus(false), 0);
    // Ranks outside 0 to 15 turn wildcards off instead of leaving the earlier 7 in force.
    for (int bad : {16, 200, -1}) {
        setLaiziNumber(bad);
        EXPECT_EQ(getLaiziNumber(), 0) << bad;
    }
    setLaiziNumber(15);
    EXPECT_EQ(getLaiziNumber(), 15);
}

TEST_F(CardValue, WireBytesForSending) {
    Cards c("SJ BJ 5c");
    kPokerUint_8* buf = PokerUtil::getPokersFromArr(c.get());
    ASSERT_NE(buf, nullptr);
    // The count is asserted before the bytes are read. One more byte, a zero, follows the counted
    // ones, and the conversion below must leave it in place.
    ASSERT_EQ(buf->nCount, 3);
    EXPECT_EQ(buf->pData[0], 0x5E);
    EXPECT_EQ(buf->pData[3], 0);
    PokerUtil::changeDataToSever(*buf);
    EXPECT_EQ(buf->pData[0], 0x51);
    EXPECT_EQ(buf->pData[1], 0x52);
    EXPECT_EQ(buf->pData[2], 0x23);
    EXPECT_EQ(buf->pData[3], 0);
    delete buf;
}

TEST_F(CardValue, ChangeDataToSeverTable) {
    struct Row {
        unsigned char in, out;
    };
    // Suit nibbles 9 to 12 are suits 1 to 4 with the mark bit added, so 0xA5 loses 0x80 and
    // becomes 0x25. In 0x85 the nibble is the bare mark with no suit under it, and the byte passes
    // unchanged.
    const Row rows[] = {
        {0x5E, 0x51}, {0x5F, 0x52}, {0x53, 0x53}, {0x25, 0x25}, {0x4D, 0x4D},
        {0xA5, 0x25}, {0xC1, 0x41}, {0x95, 0x15}, {0x85, 0x85}, {0x01, 0x01},
    };
    kPokerUint_8 buf(static_cast<int>(sizeof(rows) / sizeof(rows[0])));
    for (int i = 0; i < buf.nCount; ++i) buf.pData[i] = rows[i].in;
    PokerUtil::changeDataToSever(buf);
    for (int i = 0; i < buf.nCount; ++i) EXPECT_EQ(buf.pData[i], rows[i].out) << std::hex << int(rows[i].in);
}

TEST_F(CardValue, MarkedCardsSendTheirValueByte) {
    setLaiziNumber(5);
    Cards c("W");
    EXPECT_EQ((*c.get())[0]->getPokerColor() & 8, 8);
    kPokerUint_8* buf = PokerUtil::getPokersFromArr(c.get());
    ASSERT_NE(buf, nullptr);
    // The colour is marked, yet the buffer gets 0x45 and not 0xC5, because the bytes are taken
    // from the card's value.
    EXPECT_EQ(buf->pData[0], 0x45);
    delete buf;
}

TEST_F(CardValue, EmptyListsGiveNoBuffer) {
    Cards empty;
    EXPECT_EQ(PokerUtil::getPokersFromArr(empty.get()), nullptr);
    EXPECT_EQ(PokerUtil::getPokersFromArr(nullptr), nullptr);
    std::vector<PokerObject*> nulls{nullptr, nullptr};
    // Null entries do not count as cards, so a list of nothing but nulls gives a null buffer too.
    // Callers have to test the result before using it.
    EXPECT_EQ(PokerUtil::getPokersFromArr(&nulls), nullptr);
}

TEST_F(CardValue, DeleteToleratesNullsAndNullLists) {
    PokerUtil::DeletePokerVectory(nullptr);
    std::vector<PokerObject*>* none = nullptr;
    PokerUtil::DeletePokerVectory(&none);
    // A null between two cards must not stop the second one from being freed.
    auto* list = new std::vector<PokerObject*>{new PokerObject(0x13, true), nullptr, new PokerObject(0x14, true)};
    PokerUtil::DeletePokerVectory(&list);
    EXPECT_EQ(list, nullptr);
}

TEST_F(CardValue, SortAscendingPutsMarkedCardsFirstThenHigherSuits) {
    setLaiziNumber(11);
    // All three cards have the same rank, so the colours decide: 11 for the marked heart, then 4,
    // then 3. The higher colour goes first even though ranks ascend.
    auto* list = new std::vector<PokerObject*>{new PokerObject(0x3B, false), new PokerObject(0x4B, false),
                                               new PokerObject(0x3B, true)};
    PokerUtil::sortArrayStoB(list);
    EXPECT_EQ((*list)[0]->getPokerColor(), 11);
    EXPECT_EQ((*list)[1]->getPokerColor(), 4);
    EXPECT_EQ((*list)[2]->getPokerColor(), 3);
    PokerUtil::DeletePokerVectory(&list);
}

TEST_F(CardValue, SortBothWays) {
    Cards c("2 3d BJ 3s 10 SJ");
    EXPECT_EQ(ranks(PokerUtil::sortArrayStoB(c.get())), "3 3 10 2 SJ BJ");
    EXPECT_EQ((*c.get())[0]->getPokerColor(), 4);
    EXPECT_EQ(ranks(PokerUtil::sortArrayBtoS(c.get())), "BJ SJ 2 10 3 3");
    // Reversing the ranks does not reverse the suits: the spade 3 still comes before the diamond
    // 3.
    EXPECT_EQ((*c.get())[4]->getPokerColor(), 4);
    EXPECT_TRUE(SortPokerAdd((*c.get())[5], (*c.get())[0]));
    EXPECT_TRUE(SortPokerDec((*c.get())[0], (*c.get())[5]));
    EXPECT_TRUE(SortPokerAdd((*c.get())[4], (*c.get())[5]));  // same rank: spade before diamond
}

TEST_F(CardValue, SortMovesNullsLast) {
    // These cards live on the stack and the list merely points at them, so it must not go to
    // DeletePokerVectory.
    PokerObject a(0x23, true), b(0x15, true);
    std::vector<PokerObject*> list{nullptr, &b, nullptr, &a};
    PokerUtil::sortArrayStoB(&list);
    EXPECT_EQ(list[0], &a);
    EXPECT_EQ(list[1], &b);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(list[3], nullptr);
}

TEST_F(CardValue, GroupCountersPreferTheLaterCardOnTies) {
    Cards c("3 3 5 5 9");
    int rank = -1;
    // The 3s and the 5s both number two, and the later group wins, giving rank number 3. Each
    // following call leaves out the ranks found so far, so the 3s come next and the single 9, rank
    // number 7, last.
    EXPECT_EQ(PokerUtil::getSameCardNumWithNoLaizi(c.get(), rank, false), 2);
    EXPECT_EQ(rank, 3);
    int second = -1;
    EXPECT_EQ(PokerUtil::getSecondSameCardNumWithNoLaizi(c.get(), rank, second, false), 2);
    EXPECT_EQ(second, 1);
    int third = -1;
    EXPECT_EQ(PokerUtil::getThirdSameCardNumWithNoLaizi(c.get(), rank, second, third, false), 1);
    EXPECT_EQ(third, 7);
}

TEST_F(CardValue, GroupCountersSkipWildcardsOnlyWhenOn) {
    setLaiziNumber(3);
    Cards c("5 5 5 W 6");
    int rank = -1;
    // Rank number 3 is a 5, so the three 5s are as wild as the W and just the 6 is left to count.
    // With the switch off, the same four cards form an ordinary group.
    EXPECT_EQ(PokerUtil::getSameCardNumWithNoLaizi(c.get(), rank, true), 1);
    EXPECT_EQ(rank, 4);
    EXPECT_EQ(PokerUtil::getLaiziCount(c.get(), true), 4);
    EXPECT_EQ(PokerUtil::getLaiziCount(c.get(), false), 0);
    EXPECT_EQ(PokerUtil::getSameCardNumWithNoLaizi(c.get(), rank, false), 4);
    EXPECT_EQ(rank, 3);

    Cards onlyWild("W W");
    // When all cards are wild the count is 0 and the rank argument is not written, so callers must
    // check the count before they use the rank.
    rank = -7;
    EXPECT_EQ(PokerUtil::getSameCardNumWithNoLaizi(onlyWild.get(), rank, true), 0);
    EXPECT_EQ(rank, -7);
}

}  // namespace
