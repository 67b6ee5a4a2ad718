// The table turning into a private room (created there or joined by password) and the dialogs at
// the end of a series.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "base/Director.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"
#include "support/Found.h"
#include "support/SceneHelpers.h"

namespace {

using namespace tabletest;

// The join answer is fed in through deliverRoot; the other two are only looked for among the sent
// requests, where their count shows a quick start or a leave.
constexpr int kEnterByPassword = 0x060133, kQuickStart = 0x060106, kLeaveGame = 0x060102;

// Drives the table scene with server messages and direct calls, then reads back the logic's state,
// the seat controls, the dialogs hung on the table by tag and the requests sent. Timed behaviour
// is checked by stepping the clock past a deadline, so a test first clears the requests that the
// setting up has produced.
class TablePrivateRoom : public TableFlow {
protected:
    // The base fixture comes up first and the room's data goes in after it. These values return in
    // the checks: 77 as the bytes 4D 00 00 00 of a leave request, the password in the notice and
    // on the share card, the type name and the 8 in the room line.
    void SetUp() override {
        TableFlow::SetUp();
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setGameZoneId(5);
        invite->setRoomId(77);
        invite->setPassWordStr("654321");
        invite->setPlayTypeName("经典");
        invite->setPlayCount(8);
    }
    GameBasicScene* table() { return logic()->getpUIgameScene(); }
    // A classic hand played to its end and the private-room window open over the table: the
    // hand-over countdown running or, once the player has continued, the quick start that follows
    // a continue nobody answers.
    void afterAClassicHand(bool continued = false) {
        // The hand is played through real messages, so both opponents are seated and a result has
        // arrived before the table changes its room. The tests can then tell seats that were
        // emptied from seats that were never taken.
        enterTable();
        dealt();
        deliver(kGameOver, gameOverPayload({{kOwn, 10, 0, "", 1}, {kRight, -5, 0, "", 2}, {kLeft, -5, 0, "", 2}}));
        // The two branches arm different timers, updateContinueTimer after a continue and
        // updataGameOverTime during the countdown. Each is asserted to be running, so that silence
        // later on means it was stopped and not that it never started.
        if (continued) {
            logic()->GameOverContinueCallBack(nullptr);
            ASSERT_TRUE(table()->isScheduled(&GameBasicScene::updateContinueTimer));
        } else {
            table()->startGameOverTime();
            ASSERT_TRUE(table()->isScheduled(&GameBasicScene::updataGameOverTime));
        }
        InviteFightLayer* window = InviteFightLayer::create();
        ASSERT_NE(window, nullptr);
        table()->addChild(window, 1000, kTableInviteWindow);
        // Both marks are raised here so that the false values the tests expect after the room
        // change can only come from a reset.
        logic()->setIsInviteFightOver(true);
        GameInviteDataManager::getInstance()->setIsAcceptInvitedAtRoom(true);
    }
    // The texts of the private room, short and distinct, read in place of the game's.
    void privateRoomTexts() {
        // The formats keep their placeholders in the order the values come: 经典 and 8 turn the
        // first into 经典 8局, and 654321 turns the second into 密码654321. The tests call this before
        // enterTable, so the table is built with these texts in place.
        writeTexts(
            "<GameScene>"
            "<string name=\"g_Game_Invite_RoomNameFmt\">%s %d局</string>"
            "<string name=\"g_Game_Invite_TipsFmt\">密码%s</string>"
            "<string name=\"g_Game_Invite_OverTips\">over</string>"
            "<string name=\"g_Game_Invite_TimeUp_Tips\">guest-time-up</string>"
            "<string name=\"g_Game_Invite_TimeUp_Host_Tips\">host-time-up</string>"
            "<string name=\"g_Game_Invite_OverTips_Sure\">to-lobby</string>"
            "<string name=\"g_Game_Invite_TimeUp_Tips_Sure\">to-invitation</string>"
            "<string name=\"g_Game_Invite_KnockOut_Tips\">knocked-out</string>"
            "<string name=\"g_Game_Invite_KnockOut_Tips_NO\">knock-lobby</string>"
            "<string name=\"g_Game_Invite_KnockOut_Tips_Sure\">knock-create</string>"
            "<string name=\"g_Game_Invite_NoFriend_Tips\">no-friend</string>"
            "<string name=\"g_Game_Invite_Invite_TipsFmt\">%s %s %d</string>"
            "</GameScene><SignInLayer><string name=\"SignInLayer_diamBuytitle\">notice-title</string></SignInLayer>");
    }
    // Gives null both when nothing carries the tag and when the node that carries it is no
    // CommDialog.
    CommDialog* dialogAt(int tag) { return dynamic_cast<CommDialog*>(table()->getChildByTag(tag)); }
    // Counts the table's direct children with the tag. getChildByTag stops at the first match and
    // would hide a dialog that was opened twice.
    int dialogsAt(int tag) {
        int n = 0;
        for (eng::Node* c : table()->getChildren()) n += c->getTag() == tag;
        return n;
    }
    // The dialog's button that shows the text.
    static ZQTouchSprite* buttonShowing(CommDialog* d, const std::string& text) {
        // Only direct children of the dialog's background are tried, in their order, and the first
        // touch sprite that shows the text wins. The result is null when there is none.
        for (eng::Node* c : test::found(d, "the dialog")->getpBg()->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(c))
                if (test::showsText(b, text)) return b;
        return nullptr;
    }
    // A press after the dialog has opened, as the buttons' debounce wants.
    void press(eng::Node* n) {
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(n));
    }
    static PayloadWriter roomAction(int uid, int act, int reason) {
        PayloadWriter w;
        // Field order and widths are the message's layout: three ints for the zone, the room and
        // the player, then one byte each for the action, a zero and the reason. The 5 and 77
        // repeat the zone and room that SetUp stores.
        w.writeInt(5).writeInt(77).writeInt(uid).writeChar(int8_t(act)).writeChar(0).writeChar(int8_t(reason));
        return w;
    }
    eng::Label* roomLine() {
        // The line is a child of the desk picture. A missing desk is turned into a missing label
        // before the lookup, so it is reported under the same name.
        eng::Sprite* desk = seats()->getImgDesk();
        return test::found(desk ? dynamic_cast<eng::Label*>(desk->getChildByTag(162)) : nullptr, "the room line");
    }
};

TEST_F(TablePrivateRoom, JoiningByPasswordTurnsTheTableIntoTheRoomAndNothingOfTheOldRoomFires) {
    // Both timers the old room can leave behind are tried in turn, since each would send a
    // different request into the new room.
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "after a continue" : "during the countdown");
        afterAClassicHand(continued);
        // The hand and the continue may have sent requests of their own; they are dropped so that
        // the counts below belong to the new room alone.
        clearRequests();
        // The third argument is the result code: 0 is a successful join and the text then holds
        // the room's fields, among them the password 654321 and the type 经典. With 1, as in the
        // failed join further down, the text is the reason to show.
        deliverRoot(kEnterByPassword, kOwn, 0, "1,2,100,8,0,654321,经典");
        EXPECT_EQ(table()->getChildByTag(kTableInviteWindow), nullptr);
        EXPECT_EQ(logic()->getCurRoomType(), 3);
        // A guest lands at an idle table, while the host of a created room lands in
        // kGameStateInviteWait. That difference later decides whether a continue may end in a
        // quick start.
        EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
        EXPECT_FALSE(seats()->getIsInviteHost());
        EXPECT_FALSE(logic()->getIsInviteFightOver());
        EXPECT_FALSE(GameInviteDataManager::getInstance()->getIsAcceptInvitedAtRoom());
        EXPECT_EQ(logic()->getLeftUserId(), 0) << "the opponents of the old room leave their seats";
        EXPECT_EQ(logic()->getRightUserId(), 0);
        EXPECT_FALSE(seats()->getInviteRecordBtn() && seats()->getInviteRecordBtn()->isVisible());
        EXPECT_EQ(table()->getChildByTag(kTableInvitePassword), nullptr) << "a guest sees no password notice";
        EXPECT_FALSE(seats()->getIsStartInviteCountDown());
        // Long enough for either leftover: the countdown starts from 15 and the quick start comes
        // 15 s after a continue, so 40 s passes both even if they ran one after the other.
        stepSeconds(40);
        EXPECT_TRUE(sentOf(kRoomAction).empty()) << "the old room's countdown continued into the new one";
        EXPECT_TRUE(sentOf(kQuickStart).empty()) << "the old room's quick start fired in the new one";
    }
}

// The host who is ready is offered the invite button alone, and nothing once the room is full.
TEST_F(TablePrivateRoom, AReadyHostIsOfferedNoReadyButtonWhenTheRoomFills) {
    enterTable();
    // Makes the own player the host before anyone is seated; the ready and invite buttons below
    // depend on that role.
    table()->onCreateInvitedSuccess();
    deliver(Msg::EnterRoomNotify, enterRoomPayload({1, kOwn, "me", 0, 30}));
    deliver(Msg::EnterRoomNotify, enterRoomPayload({2, kRight, "righty", 0, 5}));
    // Seen visible first, so that the hidden button after the next message is the effect of being
    // ready and not its state from the start.
    EXPECT_TRUE(seats()->getlReady()->isVisible()) << "a host not yet ready";
    // Action 1 marks the player as ready; the reason byte plays no part in it and stays 0.
    deliver(kRoomAction, roomAction(kOwn, 1, 0));
    EXPECT_FALSE(seats()->getlReady()->isVisible()) << "the host is ready";
    EXPECT_TRUE(seats()->getlInviteFriend()->isVisible()) << "a seat still free";
    deliver(Msg::EnterRoomNotify, enterRoomPayload({3, kLeft, "lefty", 0, 5}));
    // The third player's arrival refreshes the buttons once more. It has to take the invite button
    // away without bringing back the ready button the host has already used.
    EXPECT_FALSE(seats()->getlReady()->isVisible()) << "the room full";
    EXPECT_FALSE(seats()->getlInviteFriend()->isVisible()) << "the room full";
}

TEST_F(TablePrivateRoom, ACreatedRoomWaitsForFriendsWithTheHostsCountdown) {
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "after a continue" : "during the countdown");
        afterAClassicHand(continued);
        clearRequests();
        table()->onCreateInvitedSuccess();
        // Checked at once and not only by waiting: the timer must be gone with the room change
        // itself. In the round without a continue it was never armed, and the check holds there
        // too.
        EXPECT_FALSE(table()->isScheduled(&GameBasicScene::updateContinueTimer))
            << "a quick start of the old room waits for the host's room to fall idle";
        EXPECT_EQ(table()->getChildByTag(kTableInviteWindow), nullptr);
        EXPECT_EQ(logic()->getCurRoomType(), 3);
        EXPECT_EQ(logic()->getGameState(), kGameStateInviteWait);
        EXPECT_TRUE(seats()->getIsInviteHost());
        EXPECT_TRUE(seats()->getIsStartInviteCountDown());
        EXPECT_FALSE(logic()->getIsInviteFightOver());
        EXPECT_FALSE(GameInviteDataManager::getInstance()->getIsAcceptInvitedAtRoom());
        EXPECT_EQ(logic()->getLeftUserId(), 0);
        EXPECT_EQ(logic()->getRightUserId(), 0);
        // The password notice belongs to the host, who has to pass the password on; the guest's
        // test above expects none under the same tag.
        EXPECT_NE(table()->getChildByTag(kTableInvitePassword), nullptr);
        // The same 40 s as for a guest, past both of the old room's deadlines, but here with the
        // host's own waiting countdown started in the new room.
        stepSeconds(40);
        EXPECT_TRUE(sentOf(kRoomAction).empty());
        EXPECT_TRUE(sentOf(kQuickStart).empty()) << "the old room's quick start fired in the new one";
    }
}

// After a private-room hand the host goes back to waiting for his friends, a guest to the idle
// table: a continue nobody answers ends, 15 s later, in the quick start only for the guest.
TEST_F(TablePrivateRoom, AContinueNobodyAnswersEndsInAQuickStartOnlyForAGuest) {
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "the host" : "a guest");
        enterTable(3, 8);
        dealt();
        // The host mark is the only difference between the two rounds. It is set before the result
        // arrives, so it is in place when the table picks the state it falls back to.
        seats()->setIsInviteHost(host);
        deliver(kGameOver, gameOverPayload({{kOwn, 10, 0, "", 1}, {kRight, -5, 0, "", 2}, {kLeft, -5, 0, "", 2}}));
        clearRequests();
        logic()->GameOverContinueCallBack(nullptr);
        // The wait is 15 s; the extra half second lets the last timer step land, so that the
        // guest's single quick start is already counted.
        stepSeconds(15.5f);
        EXPECT_EQ(sentOf(kQuickStart).size(), host ? 0u : 1u) << "quick starts";
    }
}

TEST_F(TablePrivateRoom, TheEndOfASeriesTellsTheHostFromAGuestAndNamesTheWayOn) {
    // Reason 1 gives the same message to both roles, while 2 and 3 tell the host from a guest. A
    // waiting invitation leaves the message alone and changes only the button: the last row shows
    // "over" like the second one, but leads to the invitation.
    struct Case {
        int reason;
        bool host, invited;
        const char *message, *button;
    } cases[] = {{1, true, false, "over", "to-lobby"},         {1, false, false, "over", "to-lobby"},
                 {2, true, false, "host-time-up", "to-lobby"}, {2, false, false, "guest-time-up", "to-lobby"},
                 {3, true, false, "host-time-up", "to-lobby"}, {3, false, false, "guest-time-up", "to-lobby"},
                 {1, false, true, "over", "to-invitation"}};
    privateRoomTexts();
    enterTable(3, 9);
    for (const Case& c : cases) {
        seats()->setIsInviteHost(c.host);
        GameInviteDataManager::getInstance()->setIsInvitedAtPLaying(c.invited);
        // Action 11 ends the series, and the last byte carries the reason that picks the message.
        deliver(kRoomAction, roomAction(kOwn, 11, c.reason));
        // No round closes its dialog, so from the second row on a dialog is already open. A count
        // of 1 means the new one replaces the old, and the texts read next are those of the
        // current reason.
        ASSERT_EQ(dialogsAt(kTableInviteEnd), 1) << c.reason;
        CommDialog* d = dialogAt(kTableInviteEnd);
        ASSERT_NE(d, nullptr) << "the dialog";
        EXPECT_TRUE(test::showsText(d->getpBg(), c.message)) << c.reason << " " << c.message;
        EXPECT_EQ(d->getButtonText(), c.button) << c.reason;
    }
}

TEST_F(TablePrivateRoom, TheEndDialogsButtonLeavesTheTable) {
    privateRoomTexts();
    enterTable(3, 9);
    deliver(kRoomAction, roomAction(kOwn, 11, 1));
    CommDialog* d = dialogAt(kTableInviteEnd);
    ASSERT_NE(d, nullptr);
    clearRequests();
    press(d->getmMidBtn());
    // Leaving a private room takes two requests, the general leave and the room's own action.
    EXPECT_EQ(sentOf(kLeaveGame).size(), 1u);
    ASSERT_EQ(sentOf(kRoomAction).size(), 1u);
    // After the three bytes of the message id the ints are little-endian: 05 is the zone, 4D is 77
    // for the room, E9 03 is 1001 for the player. The action 3 and a zero byte close it, with no
    // reason byte as in the incoming message.
    EXPECT_EQ(test::hexBody(sentOf(kRoomAction)[0]), "06 01 37 05 00 00 00 4D 00 00 00 E9 03 00 00 03 00");
}

TEST_F(TablePrivateRoom, WithAnInvitationWaitingTheEndDialogLeadsToItByButtonOrCloseButton) {
    privateRoomTexts();
    enterTable(3, 9);
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    invite->setInviteUserName("amy");
    invite->setInvitePassWordStr("111222");
    for (bool closeButton : {false, true}) {
        // Raised again in each round, so the second does not depend on what the first left of the
        // mark.
        invite->setIsInvitedAtPLaying(true);
        table()->onInviteFightOver(1);
        CommDialog* d = dialogAt(kTableInviteEnd);
        ASSERT_NE(d, nullptr);
        clearRequests();
        // The cast gives both branches of the conditional one pointer type. Either way out of the
        // dialog must have the same effect.
        press(closeButton ? static_cast<eng::Node*>(d->getmClose()) : d->getmMidBtn());
        EXPECT_EQ(table()->getChildByTag(kTableInviteEnd), nullptr) << closeButton;
        // The invitation opens under the global UI node, not on the table where the end dialog
        // hangs, so the two are looked up in different parents.
        EXPECT_NE(table()->getGlobalUINode()->getChildByTag(kPopupInvitation), nullptr) << closeButton;
        EXPECT_TRUE(sentOf(kLeaveGame).empty()) << closeButton;
        // Closed so that the second round finds an invitation it has opened itself.
        table()->closeGlobalUI(kPopupInvitation);
    }
}

TEST_F(TablePrivateRoom, AFailedJoinShowsTheReasonAndItsButtonLeavesTheTable) {
    privateRoomTexts();
    enterTable();
    GameInviteDataManager::getInstance()->setIsAcceptInvitedAtRoom(true);
    // With a result code other than 0 the text is not split into room fields but shown to the
    // player as it came.
    deliverRoot(kEnterByPassword, kOwn, 1, "room-full");
    CommDialog* d = dialogAt(kTableInviteEnd);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(test::showsText(d->getpBg(), "room-full"));
    clearRequests();
    press(d->getmMidBtn());
    EXPECT_EQ(sentOf(kLeaveGame).size(), 1u) << "the button leaves the table";
}

TEST_F(TablePrivateRoom, RemovedByTheHostThePlayerGoesToTheLobbyOrCreatesARoom) {
    privateRoomTexts();
    enterTable(3, 9);
    table()->onInviteKnockOut();
    CommDialog* d = dialogAt(kTableInviteEnd);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(test::showsText(d->getpBg(), "knocked-out"));
    // The two buttons are told apart by their texts, as the dialog's middle button is not the one
    // in use here.
    ZQTouchSprite* toLobby = buttonShowing(d, "knock-lobby");
    ZQTouchSprite* create = buttonShowing(d, "knock-create");
    ASSERT_NE(toLobby, nullptr);
    ASSERT_NE(create, nullptr);
    // Fixes the order on screen: the way to the lobby on the left, creating a room on the right.
    EXPECT_LT(toLobby->getPositionX(), create->getPositionX());
    press(create);
    EXPECT_EQ(table()->getChildByTag(kTableInviteEnd), nullptr);
    eng::Node* window = table()->getChildByTag(kTableInviteWindow);
    ASSERT_NE(window, nullptr) << "the node tagged kTableInviteWindow";
    ASSERT_NE(dynamic_cast<InviteFightLayer*>(window), nullptr);
    // Removed again while the window is still there (hidden): it is shown, not built twice.
    window->setVisible(false);
    table()->onInviteKnockOut();
    press(buttonShowing(dialogAt(kTableInviteEnd), "knock-create"));
    EXPECT_TRUE(window->isVisible());
    // dialogsAt counts nodes of any type, so it serves for the window as well: still one after the
    // second removal.
    EXPECT_EQ(dialogsAt(kTableInviteWindow), 1);

    // A third removal tries the other button while the window is still on the table; the lobby
    // button has to leave all the same.
    table()->onInviteKnockOut();
    clearRequests();
    press(buttonShowing(dialogAt(kTableInviteEnd), "knock-lobby"));
    EXPECT_EQ(sentOf(kLeaveGame).size(), 1u);
}

TEST_F(TablePrivateRoom, AnEmptyInvitableListClosesThePanelWithTheNoFriendNotice) {
    privateRoomTexts();
    GameBasicScene* t = enterTable(3, 8);
    logic()->GameInviteFriendCallBack(nullptr);
    // The panel has to be open before the empty list arrives, or its absence afterwards would
    // prove nothing.
    ASSERT_NE(t->getGlobalUINode()->getChildByTag(kPopupInviteFriends), nullptr);
    PayloadWriter empty;
    // The three zero shorts make the list empty; the message is otherwise complete, so this is a
    // valid answer without friends and not a broken one.
    empty.writeChar(9).writeShort(0).writeShort(0).writeShort(0);
    deliver(0x01013F, empty);
    EXPECT_EQ(t->getGlobalUINode()->getChildByTag(kPopupInviteFriends), nullptr);
    CommDialog* notice = dialogAt(kTableNoFriendNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(test::showsText(notice->getpBg(), "notice-title"));
    EXPECT_TRUE(test::showsText(notice->getpBg(), "no-friend"));
    EXPECT_EQ(notice->getButtonText(), "to-invitation");
    press(notice->getmMidBtn());
    EXPECT_EQ(t->getChildByTag(kTableNoFriendNotice), nullptr) << "its button only closes it";
    // The scene is still the table: unlike the end dialog's button, this one must not lead away.
    EXPECT_EQ(scene(), static_cast<eng::Scene*>(t));
}

TEST_F(TablePrivateRoom, TheRoomLineOnTheDeskAndTheHostsPasswordWithItsShareButton) {
    privateRoomTexts();
    // The frame is registered before the table is built, so that a picture of this name with a
    // size of 200 by 80 can be found when the share button is made.
    test::addFrame("Common2Button3.png", 200, 80);
    GameBasicScene* t = enterTable(3, 8);
    ASSERT_NE(roomLine(), nullptr);
    EXPECT_EQ(roomLine()->getString(), "经典 8局");
    EXPECT_TRUE(roomLine()->isVisible());
    EXPECT_EQ(t->getChildByTag(163), nullptr);
    // Called twice on purpose: the notice and its share button must each exist once, as the two
    // counts below require.
    t->showInvitePSWToast();
    t->showInvitePSWToast();
    EXPECT_EQ(dialogsAt(kTableInvitePassword), 1);
    EXPECT_EQ(dialogsAt(kTableShareButton), 1);
    EXPECT_TRUE(test::showsText(t->getChildByTag(kTableInvitePassword), "密码654321"));
    eng::Node* share = t->getChildByTag(kTableShareButton);
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isVisible());
    EXPECT_TRUE(test::showsText(share, "点击我分享"));
    // The handler is called directly, without a tap, so no debounce has to be waited out before
    // it.
    t->onTouchShare(share);
    EXPECT_TRUE(share->isVisible()) << "hidden only while the picture is taken";
    // The card does not open within the touch itself; these steps give the picture time to be
    // taken and the card time to appear.
    stepSeconds(0.2f);
    bool card = false;
    // Both texts have to be found under one and the same child. The password notice also shows
    // 654321, but without 约战密码 it does not count as the card.
    for (eng::Node* c : scene()->getChildren())
        card = card || (test::showsText(c, "约战密码") && test::showsText(c, "654321"));
    EXPECT_TRUE(card) << "the share card with the room's password";
}

}  // namespace
