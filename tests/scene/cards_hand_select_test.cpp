// The own hand under the finger: taps, swipes, the smart selections, the button states, the
// trustee cancel and the pass by touch.
#include "scene/CardsHandFixture.h"

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "support/Found.h"

namespace {

using handtest::HandScene;

// Sends real touches to the hand and reads back which cards are raised, their state and colour,
// and the buttons of the seat. Touching greys the cards under the finger, and lifting it turns
// them into a selection: a plain toggle, or a smart choice that depends on whether the player
// leads or follows. The later tests cover what keeps a gesture from selecting: no turn time,
// clicks switched off, the trustee, and a hand that cannot beat the last one.
class HandSelect : public HandScene {};

TEST_F(HandSelect, TapRaisesAndLowersOneCardAndSetsTheButtons) {
    give("3 5 7 9 J");
    tapRank("9");
    EXPECT_EQ(raised(), "9");
    // A raised card stands 40 points above its resting height of 190.
    EXPECT_FLOAT_EQ(test::found(at(pos("9")), "the card at that position")->getPositionY(), 190 + 40);
    EXPECT_TRUE(seat->getlchupai()->isEnabled()) << "a single is a hand";
    EXPECT_FALSE(seat->getlUnOut()->isEnabled()) << "leading: no pass";
    EXPECT_TRUE(seat->getlDown()->isEnabled());

    tapRank("9");
    EXPECT_EQ(raised(), "");
    EXPECT_FLOAT_EQ(test::found(at(pos("9")), "the card at that position")->getPositionY(), 190);
    EXPECT_FALSE(seat->getlchupai()->isEnabled());
    EXPECT_FALSE(seat->getlDown()->isEnabled());
    for (CardSprite* c : cards())
        EXPECT_EQ(c->getFace()->getColor(), eng::Color3B::WHITE) << "no grey left after the gesture";
}

TEST_F(HandSelect, TouchMarksTheSeatWhileTheFingerIsDown) {
    give("3 5 7");
    test::touchDown(pointOn(1));
    EXPECT_TRUE(seat->getIsCardSelecting());
    // While the finger is down the card is only greyed; it is raised after the release.
    EXPECT_EQ(test::found(at(1), "the card at that position")->getCardState(), CARD_STATE_GREY_DOWN);
    test::touchUp(pointOn(1));
    EXPECT_FALSE(seat->getIsCardSelecting());
}

TEST_F(HandSelect, TouchBesideTheCardsIsNotTaken) {
    give("3 5 7");
    test::tap(eng::Vec2(20, 900));
    step(3);
    EXPECT_FALSE(seat->getIsCardSelecting());
    EXPECT_EQ(raised(), "");
}

TEST_F(HandSelect, DialogOnTheTableBlocksTheHand) {
    give("3 5 7");
    // A bare node with this tag is enough to block the hand; it need not be a real dialog.
    table->addChild(eng::Node::create(), 10, 151);
    tapAt(0);
    EXPECT_EQ(raised(), "");
}

// The raised cards are listed from high to low, the order in which the hand lies.
struct TwoTaps {
    const char* hand;
    const char* first;
    const char* second;
    const char* raised;
};

class LeadingTwoTaps : public HandSelect, public ::testing::WithParamInterface<TwoTaps> {};

TEST_P(LeadingTwoTaps, RaiseTheStraightOrToggle) {
    const TwoTaps& c = GetParam();
    give(c.hand);
    tapRank(c.first);
    EXPECT_EQ(raised(), c.first) << "the first tap just raises the card";
    // A neighbour of the first card asks for a straight in that direction: 7 then 8 runs up to the
    // queen, 9 then 8 runs down to the five. With a gap, as in 7 then 9, the tap only toggles.
    tapRank(c.second);
    EXPECT_EQ(raised(), c.raised);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadingTwoTaps,
                         ::testing::Values(TwoTaps{"7 8 9 10 J Q 3 3", "7", "8", "Q J 10 9 8 7"},
                                           TwoTaps{"5 6 7 8 9 K", "9", "8", "9 8 7 6 5"},
                                           // Downwards only from the nine up (the rules' limit).
                                           TwoTaps{"3 4 5 6 7 K", "7", "6", "7 6"},
                                           TwoTaps{"7 8 9 10 J Q", "7", "9", "9 7"},
                                           // Upwards only four: no straight, the tap toggles.
                                           TwoTaps{"9 10 J Q 3", "9", "10", "10 9"}));

TEST_F(HandSelect, SmartSelectionEndsForTheTurnAfterASecondTap) {
    give("7 8 9 10 J Q");
    tapRank("7");
    // Seven and nine are not neighbours, so this tap toggles and uses up the smart selection of
    // the turn.
    tapRank("9");
    EXPECT_FALSE(hand->getIsSmartSelect());
    // With smart selection still on, the eight could have raised the whole straight from seven to
    // queen.
    tapRank("8");
    EXPECT_EQ(raised(), "9 8 7") << "a later tap only toggles";
    // Smart selection comes back with this reset, not with a further tap.
    hand->ResetSmartOutCard();
    EXPECT_TRUE(hand->getIsSmartSelect());
}

// Both ends of the swipe are included, so from 2 to 6 covers five positions.
struct Swipe {
    const char* hand;
    int from;  // positions, 0 the leftmost
    int to;
    const char* raised;
};

class LeadingSwipe : public HandSelect, public ::testing::WithParamInterface<Swipe> {};

TEST_P(LeadingSwipe, FiveOrMorePositionsLookForARun) {
    const Swipe& c = GetParam();
    give(c.hand);
    // The first hand lies as 9 9 8 7 6 5 4 3, so positions 2 to 6 are 8 7 6 5 4. Over all eight
    // positions the run takes one nine and leaves the other down.
    swipe(c.from, c.to);
    EXPECT_EQ(raised(), c.raised);
    // A swipe ends smart selection too, even when it found no run and merely toggled.
    EXPECT_FALSE(hand->getIsSmartSelect());
}

// Hands lie from the highest card on the left.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingSwipe,
                         ::testing::Values(Swipe{"3 4 5 6 7 8 9 9", 2, 5, "8 7 6 5"},    // four positions: toggle
                                           Swipe{"3 4 5 6 7 8 9 9", 2, 6, "8 7 6 5 4"},  // five: the straight
                                           Swipe{"3 4 5 6 7 8 9 9", 6, 2, "8 7 6 5 4"},  // either direction
                                           Swipe{"3 4 5 6 7 8 9 9", 0, 7, "9 8 7 6 5 4 3"},
                                           Swipe{"6 6 7 7 8 8 K", 1, 6, "8 8 7 7 6 6"},  // a run of pairs
                                           Swipe{"3 3 3 4 4 K", 1, 5, "4 4 3 3 3"}));    // no run: toggle

TEST_F(HandSelect, ShrinkingASwipeUngreysTheCardsLeftBehind) {
    give("3 4 5 6 7 8");
    test::touchDown(pointOn(0));
    test::touchMove(pointOn(1));
    test::touchMove(pointOn(2));
    test::touchMove(pointOn(3));
    EXPECT_EQ(test::found(at(3), "the card at that position")->getCardState(), CARD_STATE_GREY_DOWN);
    // Goes back two cards in a single move, so both cards left behind must lose their grey at
    // once.
    test::touchMove(pointOn(1));
    EXPECT_EQ(test::found(at(2), "the card at that position")->getCardState(), CARD_STATE_DOWN);
    EXPECT_EQ(test::found(at(3), "the card at that position")->getCardState(), CARD_STATE_DOWN);
    EXPECT_EQ(test::found(at(3), "the card at that position")->getFace()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(test::found(at(1), "the card at that position")->getCardState(), CARD_STATE_GREY_DOWN);
    // The release counts the cards still covered, positions 0 and 1, and not the farthest point
    // reached.
    test::touchUp(pointOn(1));
    step(3);
    EXPECT_EQ(raised(), "8 7");
}

TEST_F(HandSelect, SwipeOverRaisedCardsLowersThem) {
    give("3 4 5 6 7 8");
    raise(0);
    raise(1);
    // Three positions are too few for a run, so each card toggles: the eight and the seven go down
    // and the six comes up.
    swipe(0, 2);
    EXPECT_EQ(raised(), "6");
}

// Here the hand on the table comes first, then the own hand.
struct FollowTap {
    const char* last;
    const char* hand;
    const char* tap;
    const char* raised;
};

class FollowingTap : public HandSelect, public ::testing::WithParamInterface<FollowTap> {};

TEST_P(FollowingTap, RaisesTheGroupThatCanFollow) {
    const FollowTap& c = GetParam();
    give(c.hand);
    follow(c.last);
    // The tap raises as many equal cards as the last hand needs: against 8 8 two of three tens go
    // up. If the rank is too low or has too few cards, the tapped card rises alone.
    tapRank(c.tap);
    EXPECT_EQ(raised(), c.raised);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowingTap,
    ::testing::Values(FollowTap{"8 8", "10 10 10 7 5", "10", "10 10"}, FollowTap{"8 8", "10 10 7 5", "7", "7"},
                      FollowTap{"8 8", "10 5 4", "10", "10"}, FollowTap{"9 9 9", "J J J 5 3", "J", "J J J"},
                      // The attachment is left to the player.
                      FollowTap{"9 9 9 4", "J J J 5 3", "J", "J J J"}, FollowTap{"9 9 9 4", "8 8 8 5 3", "8", "8"},
                      // A single on the table: taps only toggle.
                      FollowTap{"5", "K K 3", "K", "K"}));

TEST_F(HandSelect, FollowingAStraightWithTwoTaps) {
    give("6 7 8 9 10 J 2");
    follow("3 4 5 6 7");
    tapRank("6");
    EXPECT_EQ(raised(), "6");
    // The jack would make a sixth card, but the answer must be as long as the five cards on the
    // table. When leading, the same two taps would take the longer run.
    tapRank("7");
    EXPECT_EQ(raised(), "10 9 8 7 6") << "as many cards as the straight on the table";
}

TEST_F(HandSelect, FollowingAStraightDownwardsNeedsAHigherTop) {
    give("4 5 6 7 8 9 K");
    follow("5 6 7 8 9");
    tapRank("9");
    // When leading, these two taps raise 9 8 7 6 5. Here that straight only equals the one on the
    // table, so the second tap toggles.
    tapRank("8");
    EXPECT_EQ(raised(), "9 8") << "nine down to five does not beat five to nine";
    EXPECT_FALSE(hand->getIsSmartSelect());
}

TEST_F(HandSelect, FollowingSwipeRaisesTheFirstHintAmongTheSwipedCards) {
    give("9 9 8 7 3");
    follow("5 5");
    // The swipe covers 9 9 8, but only the pair that answers the fives is raised; the eight stays
    // down.
    swipe(pos("9"), pos("8"));
    EXPECT_EQ(raised(), "9 9");
    EXPECT_TRUE(seat->getlchupai()->isEnabled());
    EXPECT_TRUE(seat->getlUnOut()->isEnabled()) << "following: pass is open";
}

TEST_F(HandSelect, FollowingSwipeWithoutAnAnswerToggles) {
    give("9 8 7 3");
    follow("5 5");
    swipe(pos("9"), pos("7"));
    // With no pair among the swiped cards all three are toggled, and the play button stays off.
    EXPECT_EQ(raised(), "9 8 7");
    EXPECT_FALSE(seat->getlchupai()->isEnabled()) << "three singles do not beat a pair";
}

TEST_F(HandSelect, WithoutTurnTimeTheGestureSelectsNothing) {
    give("3 5 7");
    // Removes the clock of the turn; without it neither a tap nor a swipe may raise a card or
    // leave one grey.
    UserData::getInstance()->deleteTimeLineByKey("roomClock");
    tapAt(1);
    swipe(0, 2);
    EXPECT_EQ(raised(), "");
    for (CardSprite* c : cards()) {
        EXPECT_EQ(c->getCardState(), CARD_STATE_DOWN);
        EXPECT_EQ(c->getFace()->getColor(), eng::Color3B::WHITE);
    }
}

TEST_F(HandSelect, ClickDisabledHandDoesNotSelect) {
    give("3 5 7");
    logic()->setGameState(4);
    // The tip for a hand that beats nothing switches off this same flag.
    hand->setIsCardClickEnable(false);
    tapAt(1);
    EXPECT_EQ(raised(), "");
}

TEST_F(HandSelect, ButtonsFollowTheRaisedCards) {
    give("3 3 5 9 9");
    raise(pos("9"));
    raise(pos("5"));
    // The cards were raised by the fixture and not by a gesture, so the button check is called by
    // hand.
    hand->checkPlayCardBtnState();
    EXPECT_FALSE(seat->getlchupai()->isEnabled()) << "9 and 5 are no hand";
    EXPECT_TRUE(seat->getlDown()->isEnabled());
    // Lowering the cards brings the buttons up to date without a further check.
    hand->putCardsDown();
    step(3);
    EXPECT_EQ(raised(), "");
    EXPECT_FALSE(seat->getlchupai()->isEnabled());
    EXPECT_FALSE(seat->getlDown()->isEnabled());

    follow("4 4");
    raise(pos("3"));
    raise(pos("3", 1));
    hand->checkPlayCardBtnState();
    EXPECT_FALSE(seat->getlchupai()->isEnabled()) << "a pair of threes does not beat fours";
    EXPECT_TRUE(seat->getlUnOut()->isEnabled());
    // The threes have to go down first, or the pair of nines would be judged together with them.
    hand->putCardsDown();
    raise(pos("9"));
    raise(pos("9", 1));
    hand->checkPlayCardBtnState();
    EXPECT_TRUE(seat->getlchupai()->isEnabled());
}

TEST_F(HandSelect, TouchDuringTrusteeAsksOnceToEndItAndSelectsNothing) {
    give("3 5 7 9");
    hand->setSubtitude(true);
    step(3);
    EXPECT_TRUE(hand->getpSubtitudeTip()->isVisible());
    // Passes over four cards, yet only one request may go out.
    swipe(0, 3);
    test::ClientFrame f = sent(test::MsgType(6, 1, 15));
    test::PayloadReader r = f.reader();
    // The fields are read in the order of the frame, so the first two must be consumed to reach
    // the ids.
    r.readInt();  // game
    r.readInt();  // room
    EXPECT_EQ(r.readInt(), handtest::kPlayId);
    EXPECT_EQ(r.readInt(), handtest::kOwnId);
    EXPECT_EQ(r.readChar(), 1) << "trustee off";
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(nothingSent()) << "one request per gesture";
    EXPECT_EQ(raised(), "");

    // No answer from the server has ended the trustee yet, so a new gesture asks again.
    tapAt(0);
    sent(test::MsgType(6, 1, 15));
}

TEST_F(HandSelect, TouchDuringTrusteeWithoutTurnTimeSendsNothing) {
    give("3 5 7 9");
    hand->setSubtitude(true);
    // Without the clock of the turn the touch does not even ask to end the trustee.
    UserData::getInstance()->deleteTimeLineByKey("roomClock");
    tapAt(0);
    EXPECT_TRUE(nothingSent());
    EXPECT_EQ(raised(), "");
}

TEST_F(HandSelect, TapOnTheGreyedHandPassesWhenNothingBeatsTheLastHand) {
    give("3 4 6");
    follow("BJ");
    // User 0 is the own seat here, so the turn is the player's and a pass is allowed.
    logic()->setCurOutCardUser(0);
    // Shows the tip, greys all cards and switches off clicking. A tap then sends a pass instead of
    // raising a card.
    hand->setNoBiggerTipsShow(true);
    EXPECT_TRUE(hand->getpNoBiggerTip()->isVisible());
    EXPECT_FALSE(hand->getIsCardClickEnable());
    for (CardSprite* c : cards()) EXPECT_EQ(c->getFace()->getColor(), eng::Color3B::GRAY);
    tapAt(1);
    handtest::PlayFrame p = handtest::readPlay(sent(test::MsgType(7, 1, 3)));
    EXPECT_EQ(p.natural, "0");
    EXPECT_EQ(p.marker, -1);
    EXPECT_EQ(raised(), "");
}

TEST_F(HandSelect, GreyedHandOutsideTheOwnTurnDoesNotPass) {
    give("3 4 6");
    follow("BJ");
    hand->setNoBiggerTipsShow(true);
    // The hand is greyed as in the test before, but the turn belongs to another seat, so the same
    // tap must send nothing.
    logic()->setCurOutCardUser(2);
    tapAt(1);
    EXPECT_TRUE(nothingSent());
}

}  // namespace
