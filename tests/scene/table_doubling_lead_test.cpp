// The landlord's first lead when the doubling ends straight in the play, made by touches.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Sprite.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "scene/TableFlowFixture.h"
#include "support/Found.h"

namespace {

using namespace tabletest;

// Plays a hand through calling, grabbing and doubling with server messages, then tests what
// touches on the own cards and buttons send. Two helpers share the same opening and differ in the
// last doubling message, which leads either straight into the play or to the offer to open the
// hand. From there a test taps cards or buttons and reads the outgoing plays back as strings. The
// rule under test is that a tap on a card passes only when a play has to be answered, never at the
// lead.
class DoublingLead : public TableFlow {
protected:
    // U called, R and L declined to grab; the doubling ends with the play, U to lead.
    void toTheLead(bool trusteeDuringTheDoubling = false) {
        enterTable();
        dealt();
        deliver(kCall, callPayload(kOwn, 1, kRight, 2));
        deliver(kGrab, grabPayload(kRight, 0, 2, kLeft));
        // The second refusal settles the landlord: it names U as next and brings the three bottom
        // cards.
        deliver(kGrab, grabPayload(kLeft, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
        // The server takes over U's seat only after the landlord is settled and gives it back
        // after the doubling has ended, so the change of state to the play happens while U is on
        // auto play.
        if (trusteeDuringTheDoubling) trustee(true);
        deliver(kJiaBei, jiaBeiPayload(kOwn, 0, 0));
        deliver(kJiaBei, jiaBeiPayload(kOwn, 3, 5));
        if (trusteeDuringTheDoubling) trustee(false);
        stepSeconds(1.0f);
        // What the opening itself sent is dropped, so later counts hold only what the test's
        // touches cause.
        clearRequests();
    }
    // U called, R and L declined to grab; the doubling ends with the open-hand offer to U.
    void toTheOpenHandOffer() {
        enterTable();
        dealt();
        deliver(kCall, callPayload(kOwn, 1, kRight, 2));
        deliver(kGrab, grabPayload(kRight, 0, 2, kLeft));
        deliver(kGrab, grabPayload(kLeft, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
        deliver(kJiaBei, jiaBeiPayload(kOwn, 0, 0));
        // The closing 4 leads to the open-hand offer, where toTheLead() sends 5 and goes straight
        // to the play.
        deliver(kJiaBei, jiaBeiPayload(kOwn, 3, 4));
        stepSeconds(1.0f);
    }
    void trustee(bool on) {
        PayloadWriter w;
        // The flag is inverted on the wire: 0 turns the trustee on and 1 turns it off.
        w.writeInt(kGameId).writeInt(kZone).writeInt(kPlay).writeInt(kOwn).writeChar(on ? 0 : 1);
        deliver(kTrustee, w);
    }
    // Takes the lowest drawing order as the leftmost card, and gives null for an empty hand.
    CardSprite* leftmostCard() {
        std::vector<CardSprite*> cards = hand()->getHandCards();
        CardSprite* best = nullptr;
        for (CardSprite* c : cards)
            if (!best || c->getLocalZOrder() < best->getLocalZOrder()) best = c;
        return best;
    }
    void tapCard(CardSprite* card) {
        // A failed ASSERT leaves only this helper, not the calling test, so tests that go on to
        // use the card check it for themselves first.
        ASSERT_NE(card, nullptr);
        const eng::Size& f = card->getFace()->getContentSize();
        // Touches 10 units inside the face's left edge: for a face 100 wide that is x = -40 from
        // the card's origin.
        tapAt(card->convertToWorldSpace(eng::Vec2(-f.width / 2 + 10, 0)));
        step(3);
    }
    // The card strings of the plays sent; "0" is a pass.
    std::vector<std::string> playsSent() {
        std::vector<std::string> out;
        for (const ClientFrame& f : sentOf(kPlayCards)) {
            PayloadReader r = f.reader();
            // The reader moves forward field by field, so the two leading integers must be read
            // off before the card string.
            r.readInt();
            r.readInt();
            out.push_back(r.readString());
        }
        return out;
    }
};

TEST_F(DoublingLead, ATapRaisesACardAndThePlayButtonSendsIt) {
    toTheLead();
    ASSERT_EQ(logic()->getGameState(), kGameStatePlaying);
    ASSERT_EQ(logic()->getCurOutCardUser(), 0);
    ASSERT_TRUE(seats()->getlchupai()->isVisible());
    CardSprite* card = leftmostCard();
    ASSERT_NE(card, nullptr) << "the leftmost card";
    tapCard(card);
    // Checked before the button is pressed: the tap alone may raise the card but must not send a
    // play.
    EXPECT_TRUE(playsSent().empty()) << "a tap at the lead never passes";
    EXPECT_EQ(card->getCardState(), CARD_STATE_UP);
    ASSERT_TRUE(seats()->getlchupai()->isEnabled());
    tapOn(seats()->getlchupai());
    const std::vector<std::string> plays = playsSent();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].size(), 1u) << "one card, not a pass";
    // The size alone does not settle it, because a pass is the string "0", also one character
    // long.
    EXPECT_NE(plays[0], "0");
}

TEST_F(DoublingLead, TakingTheSeatBackAtTheLeadOpensTheHandToTouches) {
    // The doubling ended while the server played for U; U takes the seat back at the lead.
    toTheLead(true);
    ASSERT_FALSE(hand()->getIsAutoPlay());
    ASSERT_EQ(logic()->getCurOutCardUser(), 0);
    ASSERT_TRUE(seats()->getlchupai()->isVisible());
    EXPECT_TRUE(hand()->getIsCardClickEnable());
    CardSprite* card = leftmostCard();
    ASSERT_NE(card, nullptr) << "the leftmost card";
    tapCard(card);
    // Looks at requests of every type, not just plays, so the tap may not send anything else
    // either.
    EXPECT_EQ(requestTypes(), std::vector<int>{}) << "a tap at the lead sends nothing";
    EXPECT_EQ(card->getCardState(), CARD_STATE_UP);
    tapOn(seats()->getlchupai());
    const std::vector<std::string> plays = playsSent();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].size(), 1u) << "one card, not a pass";
}

TEST_F(DoublingLead, TakingTheSeatBackWhenNothingBeatsTheLastPlayShowsTheNoticeAndATapPasses) {
    toTheLead();
    deliver(kPlayCards, playPayload(kOwn, bytes({0x11}), kRight, bytes({0x11})));
    // The rocket from R and the pass from L bring the turn back to U with a play that no hand can
    // beat.
    deliver(kPlayCards, playPayload(kRight, bytes({0x51, 0x52}), kLeft, bytes({0x51, 0x52})));
    deliver(kPlayCards, playPayload(kLeft, "0", kOwn, ""));
    step(3);
    ASSERT_TRUE(hand()->getpNoBiggerTip()->isVisible()) << "the rocket cannot be beaten";
    trustee(true);
    // Switching the trustee on and off again must bring back both the notice and the meaning of a
    // tap as a pass.
    trustee(false);
    step(3);
    EXPECT_TRUE(hand()->getpNoBiggerTip()->isVisible());
    clearRequests();
    tapCard(leftmostCard());
    EXPECT_EQ(playsSent(), std::vector<std::string>{"0"}) << "a tap passes, as before the trustee";
}

TEST_F(DoublingLead, ATapWhileTheOpenHandWaitsForTheServerNeverPassesTheLead) {
    // U opens the hand and taps a card before the server's echo, while the hand is closed.
    toTheOpenHandOffer();
    ASSERT_EQ(logic()->getGameState(), kGameStateMingPai);
    ASSERT_TRUE(seats()->getlMingpai()->isVisible());
    tapOn(seats()->getlMingpai());
    // No server message was delivered after the tap, so the client has moved to the play by itself
    // while the cards still take no touches.
    ASSERT_EQ(logic()->getGameState(), kGameStatePlaying);
    ASSERT_FALSE(hand()->getIsCardClickEnable());
    clearRequests();
    tapCard(leftmostCard());
    EXPECT_TRUE(playsSent().empty()) << "a lead is never passed";
}

TEST_F(DoublingLead, DecliningToOpenTheHandSaysSoOverTheOwnSeatAndFreesTheCards) {
    toTheOpenHandOffer();
    ASSERT_TRUE(seats()->getlBuMingpai()->isVisible());
    clearRequests();
    tapOn(seats()->getlBuMingpai());
    EXPECT_EQ(sentOf(0x070111).size(), 1u);
    EXPECT_TRUE(seats()->statusMarkFor(kStatusNotOpened)->isVisible());
    EXPECT_EQ(logic()->getGameState(), kGameStatePlaying);
    // Declining frees the cards at once, unlike opening the hand, which keeps them closed until
    // the server answers.
    EXPECT_TRUE(hand()->getIsCardClickEnable());
}

}  // namespace
