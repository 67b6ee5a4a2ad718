// The first-game guides and the private-room seating of the own seat.
#include <gtest/gtest.h>
#include "BaseCore/CoverDimLayer.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQFrameBase.h"
#include "Control/Data/EnterRoomNotifyStruct.h"
#include "Control/GameInviteDataManager.h"
#include "scene/SeatsTableFixture.h"
#include "support/Found.h"

using namespace seatstest;

namespace {

// The window is looked up by name on each call and no pointer is kept, because guide windows close
// and are replaced while a test runs.
class SeatGuides : public SeatsTable {
protected:
    ZQFrameBase* guideWindow() { return findWindowByName<ZQFrameBase>(GamePlayerLayer::kGuideWindowName); }
    std::string guideTime() {
        ZQFrameBase* w = guideWindow();
        eng::Node* button = w ? w->getpBg()->getChildByTag(101) : nullptr;
        auto* label = button ? dynamic_cast<eng::Label*>(button->getChildByName("timeDes")) : nullptr;
        return label ? label->getString() : "<none>";
    }
};

// Follows the whole chain without a press: 50 s of window, then the spotlight, then the automatic
// call.
TEST_F(SeatGuides, CallingWindowCountsDownThenTheSpotlightPressesCall) {
    UserData::getInstance()->setIsInGuide(true);
    seat->setShowLandlordFrame(true, 0);
    seat->showFirstGuide();
    ASSERT_NE(guideWindow(), nullptr);
    EXPECT_EQ(test::found(guideWindow(), "the guide window")->getTag(), 0);
    EXPECT_EQ(guideTime(), "知道了(50)");
    // Slightly more than a second, so one tick has surely passed: 50 becomes 49. The next 49 s
    // bring the total to 50.02 s, just past the end.
    stepSeconds(1.02f);
    EXPECT_EQ(guideTime(), "知道了(49)");
    stepSeconds(49.0f);
    EXPECT_EQ(guideWindow(), nullptr) << "closed after 50 s";
    bool spotlight = false;
    // Once a CoverDimLayer is found the value stays true, whatever children come after it.
    for (eng::Node* n : seat->getChildren()) spotlight = spotlight || dynamic_cast<CoverDimLayer*>(n);
    EXPECT_TRUE(spotlight);
    // Drops earlier requests, so the exact comparison below proves that the wait sent one request
    // and nothing else.
    clearRequests();
    stepSeconds(25.5f);
    EXPECT_EQ(requestTypes(), std::vector<int>{0x07010D}) << "the call is pressed for the player";
    EXPECT_FALSE(seat->getlJiaoDiZhu()->isVisible());
}

TEST_F(SeatGuides, ARealPressCancelsTheAutomaticPress) {
    UserData::getInstance()->setIsInGuide(true);
    seat->setShowGraplordFrame(true);
    clearRequests();
    // Calls the touch handler directly, as a press on the refusal would; the spotlight must be
    // gone straight after it.
    seat->onTouchSpriteDepress(seat->getlNotGrapLord());
    for (eng::Node* n : seat->getChildren()) EXPECT_EQ(dynamic_cast<CoverDimLayer*>(n), nullptr);
    // Longer than the 25.5 s after which the automatic press has come in the test above, so a
    // timer still running would add a second request.
    stepSeconds(26.0f);
    EXPECT_EQ(requestTypes(), std::vector<int>{0x07010E}) << "one grab answer, no automatic one";
}

TEST_F(SeatGuides, RulesWindowEndsTheGuide) {
    UserData::getInstance()->setIsInGuide(true);
    seat->showRuleGuide();
    ASSERT_NE(guideWindow(), nullptr);
    // Closing the rules window opens the closing one and ends the guide at the same moment: the
    // flag is already false while that window still stands.
    seat->closeFirstGuide(nullptr);
    ASSERT_NE(guideWindow(), nullptr);
    EXPECT_EQ(test::found(guideWindow(), "the guide window")->getTag(), 3) << "the closing window follows";
    EXPECT_FALSE(UserData::getInstance()->getIsInGuide());
    stepSeconds(31.0f);
    EXPECT_EQ(guideWindow(), nullptr);
}

// Three states of one button: a use rule without a card shows the price bubble 1010103, a held
// card replaces it with the count 1010102, and no rule removes both. The frame is shown again
// after each data change, since that is when the decoration is worked out anew.
TEST_F(SeatGuides, SuperDoubleDecoration) {
    MagicUseInfo rule;
    rule.FID = 10011118;
    rule.value1 = 20;
    rule.value2 = 1;
    rule.useCount = 1;
    UserData::getInstance()->magicUseVector.assign(1, rule);
    seat->setShowJiaBeiFrame(true);
    EXPECT_NE(seat->getlSurperJiaBei()->getChildByTag(1010103), nullptr) << "the price bubble";
    BackpackDataStruct card;
    card.FID = 10011118;
    // A count of 120 is shown as dots, not as a number.
    card.MagicCount = 120;
    UserData::getInstance()->magicVector.assign(1, card);
    seat->setShowJiaBeiFrame(true);
    EXPECT_EQ(seat->getlSurperJiaBei()->getChildByTag(1010103), nullptr);
    ASSERT_NE(seat->getlSurperJiaBei()->getChildByTag(1010102), nullptr);
    EXPECT_TRUE(test::showsText(seat->getlSurperJiaBei()->getChildByTag(1010102), "..."));
    // The card stays in magicVector, so it is the missing rule alone that takes the count away.
    UserData::getInstance()->magicUseVector.clear();
    seat->setShowJiaBeiFrame(true);
    EXPECT_EQ(seat->getlSurperJiaBei()->getChildByTag(1010102), nullptr) << "no use rule, no decoration";
}

// Runs the same table as room type 3, which the tests below treat as the private room.
class SeatsPrivateRoom : public SeatsTable {
protected:
    int roomType() const override { return 3; }
};

// Seats are numbered 1 to 3 in a ring: right is the next number, left the one before, so 3 wraps
// to 1 and 1 to 3. Numbers outside the ring still give a seat: 5 has 1 on its right, 0 has 3 on
// its left.
TEST_F(SeatsPrivateRoom, SeatNumbersAroundTheOwn) {
    EXPECT_EQ(SeatRules::inviteRightSeat(1), 2);
    EXPECT_EQ(SeatRules::inviteLeftSeat(1), 3);
    EXPECT_EQ(SeatRules::inviteRightSeat(3), 1);
    EXPECT_EQ(SeatRules::inviteLeftSeat(3), 2);
    EXPECT_EQ(SeatRules::inviteRightSeat(5), 1);
    EXPECT_EQ(SeatRules::inviteLeftSeat(0), 3);
}

TEST_F(SeatsPrivateRoom, HostAndGuestButtons) {
    logic()->setGameState(1);
    seat->setIsInviteHost(true);
    // One opponent is seated and the other place is left free, so the host still has someone to
    // invite.
    left()->setUserid(22);
    seat->updateInviteUserStatus();
    EXPECT_TRUE(seat->getlInviteFriend()->isVisible());
    EXPECT_EQ(seat->getlInviteFriend()->getPosition(), eng::Vec2(816, 444));
    EXPECT_TRUE(seat->getlReady()->isVisible());
    EXPECT_TRUE(seat->getClock()->isVisible()) << "the host's waiting countdown";
    EXPECT_EQ(seat->getClockSeconds(), GameInviteDataManager::getInstance()->getInviteWaitTime());
    // Being ready hides the Ready button, and the invite button moves from 816 to the middle of
    // the screen.
    seat->setPlayerStatus(kStatusReady, kClockOwn);
    EXPECT_TRUE(seat->getIsInviteReady());
    EXPECT_EQ(seat->getlInviteFriend()->getPositionX(), director()->getVisibleSize().width / 2);
    EXPECT_FALSE(seat->getlReady()->isVisible());

    seat->setIsInviteHost(false);
    // The step above left the ready flag set; without this reset the guest would start out as
    // ready.
    seat->setIsInviteReady(false);
    seat->setShowInviteFrame(true, false);
    EXPECT_FALSE(seat->getlInviteFriend()->isVisible());
    EXPECT_TRUE(seat->getlReady()->isVisible());
    EXPECT_EQ(seat->getlReady()->getPositionX(), director()->getVisibleSize().width / 2);
}

TEST_F(SeatsPrivateRoom, KickButtonsOnlyForTheHostOutsideAHand) {
    left()->setUserid(22);
    right()->setUserid(33);
    logic()->setLeftUserId(22);
    logic()->setRightUserId(33);
    seat->setIsInviteHost(true);
    // The buttons show in state 10 and hide in state 9, with the host and both users unchanged in
    // between.
    logic()->setGameState(10);
    seat->updateKnockStatus();
    EXPECT_TRUE(left()->getlKnock()->isVisible());
    EXPECT_TRUE(right()->getlKnock()->isVisible());
    logic()->setGameState(9);
    seat->updateKnockStatus();
    EXPECT_FALSE(left()->getlKnock()->isVisible());
    // Back to a state outside a hand, which is what makes the leaving user's seat empty at once.
    logic()->setGameState(10);
    seat->onInviteUserLeaveGame(kClockLeft);
    EXPECT_EQ(left()->getUserid(), 0) << "a seat left outside a hand is cleared at once";
    EXPECT_FALSE(left()->getlKnock()->isVisible());
    // User 33 is still seated on the right, so losing the host's role is the only reason left for
    // the button to go.
    seat->setIsInviteHost(false);
    seat->updateKnockStatus();
    EXPECT_FALSE(right()->getlKnock()->isVisible()) << "a guest never sees kick buttons";
}

TEST_F(SeatsPrivateRoom, PointsClearedAndShownAsPoints) {
    GameStartData m;
    fillStart(m, {kOwnId, 22, 33});
    ASSERT_TRUE(seat->initPlayerData(&m));
    EXPECT_EQ(right()->getInvitePoints(), 350) << "the entry-cash text read as the room's points";
    // Clears the opponent's stored points and the text on the panel, which is why both are
    // checked.
    seat->onCleanInvitePoint();
    EXPECT_EQ(right()->getInvitePoints(), 0);
    EXPECT_TRUE(test::showsText(right()->getInfoPanel(), "0"));
}

TEST_F(SeatsPrivateRoom, EntriesFillTheSeatsBySeatNumber) {
    logic()->setGameState(1);
    GameInviteDataManager::getInstance()->setPassWordStr("864209");
    EnterRoomNotifyStruct own;
    // The own entry has to come first: seat 3 fixes who sits where, putting seat 1 on the right
    // and seat 2 on the left.
    own.UserID = kOwnId;
    own.SeatID = 3;
    own.UserName = "me";
    own.GamezoneID = 5;
    own.RoomID = 6;
    // The answer must be in place before the entry, because entering logs in to the voice chat
    // through the host.
    fakeHost().answer("com/brisa/PMK/yaya/YunvaUtils", "getObject", "()Ljava/lang/Object;",
                      host::HostValue::newObject());
    // Emptied so that the log counts below cover these entries alone.
    clearConsole();
    seat->onInviteUserEnter(own);
    EXPECT_EQ(seat->getInviteSeatId(), 3);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getRoomId(), 6);
    EXPECT_EQ(fakeHost().callsOf("login").size(), 1u) << "the voice chat's log-in";
    EXPECT_EQ(logCount("864209"), 0) << "the room's password never reaches the log";

    const struct {
        int seatId;
        NpcPlayer* filled;
    } cases[] = {{1, right()}, {2, left()}};
    for (const auto& c : cases) {
        EnterRoomNotifyStruct other;
        other.UserID = 100 + c.seatId;
        other.SeatID = c.seatId;
        other.UserName = "p" + std::to_string(c.seatId);
        other.status = 1;
        // Points are shown in units of 万, ten thousand: 250000 / 10000 gives 25万.
        other.invitePoints = 250000;
        seat->onInviteUserEnter(other);
        NpcPlayer* filled = c.filled;
        EXPECT_EQ(filled->getUserid(), 100 + c.seatId);
        EXPECT_EQ(filled->getInviteSeatId(), c.seatId);
        EXPECT_TRUE(filled->statusMarkFor(kStatusReady)->isVisible());
        EXPECT_TRUE(test::showsText(filled->getInfoPanel(), "25万"));
    }
    // Claims the own seat 3 under another user id; this is logged as a seat id error, once.
    EnterRoomNotifyStruct stranger;
    stranger.UserID = 999;
    stranger.SeatID = 3;
    seat->onInviteUserEnter(stranger);
    EXPECT_EQ(logCount("seat id error"), 1);
    EnterRoomNotifyStruct nobody;
    seat->onInviteUserEnter(nobody);
    EXPECT_EQ(right()->getUserid(), 101) << "a record without a user changes nothing";
}

}  // namespace
