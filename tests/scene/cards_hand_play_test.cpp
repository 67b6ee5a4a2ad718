// The own hand's play, pass, hint, open-hand and auto-play, read as the frames the server receives.
#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "scene/CardsHandFixture.h"

#include <algorithm>
#include <sstream>
#include "support/Found.h"

namespace {

using handtest::HandScene;
using handtest::PlayFrame;
using handtest::readPlay;
using test::hex;
using test::MsgType;

// Each test deals a hand with give(), sets the hand to beat with follow() or leads without one,
// raises cards, then calls the hand's button handlers directly or lets time run. The result is
// read from the frames that reach the server: play() takes the next play frame and decodes it, and
// nothingSent() shows that no other is waiting. The derived fixtures add a wildcard rank, and the
// parameterised ones run one scenario over a table of cases.
class HandPlay : public HandScene {
protected:
    PlayFrame play() { return readPlay(sent(MsgType(7, 1, 3))); }
    // Raises the cards of the given ranks ("3 4 5"), each the first of its rank not yet raised.
    void raiseRanks(const std::string& text) {
        // Every token starts again at nth 0 and skips cards that are already up, so "9 9" raises
        // the first nine and then the second. The hand must hold enough cards of each rank, or the
        // search runs past the last one.
        std::istringstream in(text);
        std::string r;
        while (in >> r) {
            int nth = 0;
            while (test::found(at(pos(r, nth)), "the card at that position")->getCardState() == CARD_STATE_UP) ++nth;
            raise(pos(r, nth));
        }
    }
    // Wire form of the cards of a text (sorted ascending, as the rules leave the selection).
    static std::string wire(const std::string& text) {
        cardtest::Cards c(text);
        // The tests compare bytes in order, so the cards must be sorted before they are packed.
        PokerUtil::sortArrayStoB(c.get());
        kPokerUint_8* b = PokerUtil::getPokersFromArr(c.get());
        PokerUtil::changeDataToSever(*b);
        // Copied by count, not as a C string, and before the buffer, which this function has to
        // delete, is gone.
        std::string s(reinterpret_cast<char*>(b->pData), b->nCount);
        delete b;
        return s;
    }
};

TEST_F(HandPlay, LeadingStraightIsSentAsPlayedAndCounted) {
    give("3 4 5 6 7 K");
    raiseRanks("3 4 5 6 7");
    hand->onOutCardBtnClick();
    PlayFrame p = play();
    EXPECT_EQ(p.playId, handtest::kPlayId);
    EXPECT_EQ(p.userId, handtest::kOwnId);
    // The frame carries the cards twice: as they lie in the hand and as they are counted. Without
    // a wildcard the two are equal.
    EXPECT_EQ(hex(p.natural), hex(wire("3 4 5 6 7")));
    EXPECT_EQ(p.marker, 0);
    EXPECT_EQ(hex(p.counted), hex(p.natural));
    EXPECT_EQ(p.type, 7);
    // The value is that of the top card, with three as 1: a seven gives 7 - 2 = 5.
    EXPECT_EQ(p.value, 5);
    EXPECT_FALSE(seat->getlchupai()->isEnabled());
    EXPECT_EQ(raised(), "7 6 5 4 3") << "the cards move only when the server answers";
    EXPECT_EQ(hand->getTipIndex(), -1);
    EXPECT_TRUE(hand->getIsSmartSelect());
}

TEST_F(HandPlay, RocketTravelsWithTheServersJokerBytes) {
    give("SJ BJ 3");
    raiseRanks("SJ BJ");
    hand->onOutCardBtnClick();
    PlayFrame p = play();
    // The small joker is 51 and the big one 52, in ascending order, although the hand itself lies
    // from high to low.
    EXPECT_EQ(hex(p.natural), "51 52");
    EXPECT_EQ(hex(p.counted), "51 52");
    EXPECT_EQ(p.type, 14);
}

TEST_F(HandPlay, NoHandSendsNothingAndKeepsTheCardsRaised) {
    give("3 5 9");
    raiseRanks("3 5");
    hand->onOutCardBtnClick();
    EXPECT_TRUE(nothingSent());
    EXPECT_EQ(raised(), "5 3");
    // The refused click also leaves the play button disabled, as 5 and 3 form no hand.
    EXPECT_FALSE(seat->getlchupai()->isEnabled());
}

TEST_F(HandPlay, FollowingSendsOnlyWhatBeatsTheLastHand) {
    give("4 4 9 9 K");
    follow("8 8");
    raiseRanks("4 4");
    hand->onOutCardBtnClick();
    EXPECT_TRUE(nothingSent());

    // raiseRanks() adds to what is already up. Without this the fours would stay raised and the
    // selection would be 9 9 4 4.
    hand->putCardsDown();
    raiseRanks("9 9");
    hand->onOutCardBtnClick();
    PlayFrame p = play();
    EXPECT_EQ(hex(p.natural), hex(wire("9 9")));
    EXPECT_EQ(p.type, 2);
    EXPECT_EQ(p.value, 7);
}

TEST_F(HandPlay, PassButtonSendsTheOneCharacterPass) {
    give("3 4");
    follow("K");
    // Shows the play buttons first, so that finding one hidden after the pass proves a change.
    seat->setShowPlayCardFrame(true);
    hand->onTipBtnClick();
    EXPECT_EQ(raised(), "");
    PlayFrame p = play();
    EXPECT_EQ(p.natural, "0") << "nothing beats a king: the hint passes";
    // A pass carries the marker -1, where a hand that leads carries 0.
    EXPECT_EQ(p.marker, -1);
    EXPECT_FALSE(seat->getlchupai()->isVisible());

    hand->ResetSmartOutCard();
    // The same pass, asked of the logic directly instead of through the hint, gives the same
    // one-character text.
    logic()->requestPass();
    EXPECT_EQ(play().natural, "0");
}

TEST_F(HandPlay, OpenHandSendsTheWholeHandInWireForm) {
    give("3 SJ BJ");
    // The state is 6 before the click and must be 9 after it.
    logic()->setGameState(6);
    hand->onMinPaiBtnClick();
    test::ClientFrame f = sent(MsgType(7, 1, 15));
    test::PayloadReader r = f.reader();
    EXPECT_EQ(r.readInt(), handtest::kPlayId);
    EXPECT_EQ(r.readInt(), handtest::kOwnId);
    EXPECT_EQ(hex(r.readString()), "52 51 41") << "in hand order, jokers as the server writes them";
    EXPECT_EQ(logic()->getGameState(), 9);
}

// --- hints ---

TEST_F(HandPlay, HintWalksTheCandidatesAndStartsAgain) {
    // Three cards beat a four, so the fourth hint wraps round to the first candidate.
    give("5 8 K");
    follow("4");
    const char* expected[] = {"5", "8", "K", "5"};
    for (const char* e : expected) {
        hand->onTipBtnClick();
        step(3);
        EXPECT_EQ(raised(), e);
        EXPECT_TRUE(seat->getlchupai()->isEnabled());
    }
    // The last hint stood on the 5, so without the reset the next one would raise the 8.
    hand->ResetSmartOutCard();
    hand->onTipBtnClick();
    step(3);
    EXPECT_EQ(raised(), "5") << "a reset starts from the first candidate";
    EXPECT_TRUE(nothingSent());
}

TEST_F(HandPlay, HintWhenLeadingRaisesAPlayableHand) {
    give("3 3 4 5 5 5 6 6 6 6 SJ BJ");
    hand->onTipBtnClick();
    step(3);
    std::vector<PokerObject*> r = hand->getRaisedCards();
    // Stops here on an empty selection, since the type check below needs cards. Which hand the
    // hint picks is left open; it only has to be a valid one.
    ASSERT_FALSE(r.empty());
    EXPECT_TRUE(PokerUtil::getPokerType(&r, true).isValid());
    EXPECT_TRUE(seat->getlchupai()->isEnabled());
    EXPECT_FALSE(seat->getlUnOut()->isEnabled());
}

TEST_F(HandPlay, HintIndexStaysInRangeWhenTheCandidatesShrink) {
    give("5 8 K A");
    follow("4");
    // Four candidates and four hints leave the index at 3, the last one.
    for (int i = 0; i < 4; ++i) hand->onTipBtnClick();
    EXPECT_EQ(hand->getTipIndex(), 3);
    follow("10");  // now only K and A
    // Only two candidates are left, so going on from index 3 would read past the end of the list.
    // The index has to return to 0, which is the king.
    hand->onTipBtnClick();
    step(3);
    EXPECT_EQ(hand->getTipIndex(), 0);
    EXPECT_EQ(raised(), "K");
}

// --- auto-play ---

TEST_F(HandPlay, LastCardIsPlayedTwoSecondsAfterTheTurnStarts) {
    give("9");
    // Raises the last card at once, but the sending waits for the two seconds.
    hand->AutoPlayCard();
    step(3);
    EXPECT_EQ(raised(), "9");
    EXPECT_TRUE(seat->getlchupai()->isEnabled());
    // The checks lie on both sides of the limit: just under two seconds nothing is sent, and 0.2
    // seconds later the frame is there.
    stepSeconds(1.9f);
    EXPECT_TRUE(nothingSent());
    stepSeconds(0.2f);
    PlayFrame p = play();
    EXPECT_EQ(hex(p.natural), hex(wire("9")));
    EXPECT_EQ(p.type, 1);
}

// One hand, the hand it has to follow, and whether the pass is sent without the player.
struct AutoCase {
    const char* hand;
    const char* last;
    bool passes;
};

class AutoFollow : public HandPlay, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoFollow, PassesAfterTwoSecondsWhenTheChoiceIsForced) {
    give(GetParam().hand);
    follow(GetParam().last);
    hand->AutoPlayCard();
    stepSeconds(1.9f);
    EXPECT_TRUE(nothingSent());
    stepSeconds(0.2f);
    if (GetParam().passes) {
        EXPECT_EQ(play().natural, "0");
    } else {
        // Waits on to about four seconds, twice the delay, so that a late move would show as well.
        stepSeconds(2);
        EXPECT_TRUE(nothingSent());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoFollow,
                         ::testing::Values(AutoCase{"9", "5 5", true},        // one card against a pair
                                           AutoCase{"9", "5", false},         // one card may beat a single
                                           AutoCase{"9 9 3", "SJ BJ", true},  // nothing beats the rocket
                                           AutoCase{"2", "SJ BJ", true},      // one card: the one-card rule
                                           AutoCase{"9 9 3", "5 5", false}));

TEST_F(HandPlay, PlaySentMeanwhileCancelsTheAutomaticMove) {
    give("9");
    hand->AutoPlayCard();
    stepSeconds(1.0f);
    // AutoPlayCard() has already raised the nine, so the click has a card to send.
    hand->onOutCardBtnClick();
    // Takes this frame away; a second one from the pending move, due at two seconds, would then be
    // seen by the check at three.
    play();
    stepSeconds(2.0f);
    EXPECT_TRUE(nothingSent()) << "the card was played once";
}

TEST_F(HandPlay, NewTurnCancelsTheEarlierPendingMove) {
    give("9 9 3");
    follow("SJ BJ");
    hand->AutoPlayCard();
    stepSeconds(1.0f);
    // The first turn would have passed at two seconds, as nothing beats the rocket. A nine beats
    // the five, so the new turn sends nothing by itself, and any frame must come from the old
    // timer.
    follow("5");
    hand->AutoPlayCard();
    stepSeconds(3.0f);
    EXPECT_TRUE(nothingSent());
}

// --- wildcards: the chooser or the first reading ---

class HandWildcards : public HandPlay {
protected:
    void SetUp() override {
        // The base set-up has to run first, as it builds the scene in which the wildcard rank is
        // then set.
        HandPlay::SetUp();
        setLaiziNumber(cardtest::rankOf("10"));
    }
    // Counts the ways in which the rules can read a selection against the last hand; an empty
    // weight means leading. Tests assert this number first, because the chooser depends on it.
    int readings(const std::string& selection, const kWeightValue& last) {
        cardtest::Cards c(selection);
        std::vector<kWeightValue> w = cardtest::take(PokerUtil::getCanPlayCardType(c.get(), last, true));
        return int(w.size());
    }
};

// The private play type makes the difference between the two rows with room 3: 4 opens the
// chooser, 1 does not.
struct RoomCase {
    int room;
    int privatePlayType;
    bool chooser;
};

class LeadingWithWildcard : public HandWildcards, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(LeadingWithWildcard, ChooserOnlyInWildcardRoomsAndMatches) {
    ASSERT_EQ(readings("3 3 4 4 W W", PokerUtil::getEmptyWeight()), 3) << "two triples, three pairs, four with two";
    give("3 3 4 4 W W K");
    logic()->setCurRoomType(GetParam().room);
    logic()->setCurInvitePlayType(GetParam().privatePlayType);
    raiseRanks("3 3 4 4 W W");
    hand->onOutCardBtnClick();
    EXPECT_EQ(table->getChildByTag(153) != nullptr, GetParam().chooser);
    if (GetParam().chooser) {
        ASSERT_NE(table->getChildByTag(153), nullptr);
        // One list row for each of the three readings asserted above.
        EXPECT_EQ(test::found(dynamic_cast<LaiziCardsTable*>(table->getChildByTag(153)), "the LaiziCardsTable tagged 153")->getpListView()->getItemsCount(), 3u);
        EXPECT_TRUE(nothingSent());
    } else {
        PlayFrame p = play();
        EXPECT_EQ(p.type, 9) << "the first reading: a run of triples";
        // The top triple is made of fours, so the value is 4 - 2 = 2.
        EXPECT_EQ(p.value, 2);
        EXPECT_EQ(p.counted.size(), 6u);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, LeadingWithWildcard,
                         ::testing::Values(RoomCase{2, 2, false},   // classic
                                           RoomCase{4, 2, true},    // wildcard room
                                           RoomCase{3, 4, true},    // wildcard private room
                                           RoomCase{3, 1, false},   // other private room
                                           RoomCase{1, 2, true}));  // match

TEST_F(HandWildcards, SingleReadingIsSentAtOnceInAWildcardRoom) {
    // This room opens the chooser when there are several readings, so its absence here comes from
    // the single reading.
    logic()->setCurRoomType(4);
    ASSERT_EQ(readings("3 3 W", PokerUtil::getEmptyWeight()), 1);
    give("3 3 W K");
    raiseRanks("3 3 W");
    hand->onOutCardBtnClick();
    PlayFrame p = play();
    EXPECT_EQ(table->getChildByTag(153), nullptr);
    EXPECT_EQ(p.type, 3);
    EXPECT_EQ(p.value, 1);
    // The wildcard goes as it lies; in the counted cards it stands for a three of its own suit.
    EXPECT_NE(p.natural.find('\x48'), std::string::npos) << hex(p.natural);
    std::string counted = p.counted;
    std::sort(counted.begin(), counted.end());
    EXPECT_EQ(hex(counted), "31 41 41") << "the stand-in repeats the natural three of spades";
}

TEST_F(HandWildcards, FollowingWithSeveralReadingsOffersTheChooserInAnyRoom) {
    give("6 6 W W K");
    // A last hand is set but no room type, and two readings still open the chooser.
    follow("3 3 3 4");
    ASSERT_EQ(readings("6 6 W W", logic()->GetLastPlayPokers()), 2) << "a soft bomb or three sixes with one";
    raiseRanks("6 6 W W");
    hand->onOutCardBtnClick();
    EXPECT_NE(table->getChildByTag(153), nullptr);
    EXPECT_TRUE(nothingSent());
}

TEST_F(HandWildcards, ChosenReadingIsSentWithTheRaisedCards) {
    give("4 5 6 7 W K");
    raiseRanks("4 5 6 7 W");
    cardtest::Cards counted("3 4 5 6 7");
    // Passes the chosen reading in: the natural cards come from the raised ones, the counted cards
    // from this argument, where the wildcard stands for the three.
    hand->requestPlayCards(counted.get());
    PlayFrame p = play();
    EXPECT_EQ(p.natural.size(), 5u);
    // The ten lies seven ranks above the three of its suit, 41, which gives 48 in hex.
    EXPECT_NE(p.natural.find('\x48'), std::string::npos) << "the wildcard ten as it lies: " << hex(p.natural);
    EXPECT_EQ(hex(p.counted), hex(wire("3 4 5 6 7")));
    EXPECT_EQ(p.type, 7);
    // The seven stays the top card, so the value is 5; with the wildcard read as an eight it would
    // be 6.
    EXPECT_EQ(p.value, 5);
}

}  // namespace
