// The table turning into a private room (created there or joined by password) and the dialogs at
// the end of a series.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/WindowTags.h"
#include "Control/GameInviteDataManager.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "base/Director.h"
#include "support/SceneHelpers.h"
#include "scene/TableFlowFixture.h"

namespace {

using namespace tabletest;

constexpr int kEnterByPassword = 0x060133, kQuickStart = 0x060106, kLeaveGame = 0x060102;

class TablePrivateRoom : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setGameZoneId(5);
        invite->setRoomId(77);
        invite->setPassWordStr("654321");
        invite->setPlayTypeName("经典");
        invite->setPlayCount(8);
        invite->setInviteWaitTime(600);
    }
    GameBasicScene* table() { return logic()->getpUIgameScene(); }
    // A classic hand played to its end, the hand-over countdown running and the private-room
    // window open over the table.
    void afterAClassicHand() {
        enterTable();
        dealt();
        deliver(kGameOver, gameOverPayload({{kOwn, 10, 0, "", 1}, {kRight, -5, 0, "", 2}, {kLeft, -5, 0, "", 2}}));
        table()->startGameOverTime();
        InviteFightLayer* window = InviteFightLayer::create();
        ASSERT_NE(window, nullptr);
        table()->addChild(window, 1000, kTableInviteWindow);
        logic()->setIsInviteFightOver(true);
        GameInviteDataManager::getInstance()->setIsAcceptInvitedAtRoom(true);
    }
    // The texts of the private room, short and distinct, read in place of the game's.
    void privateRoomTexts() {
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
    CommDialog* dialogAt(int tag) { return dynamic_cast<CommDialog*>(table()->getChildByTag(tag)); }
    int dialogsAt(int tag) {
        int n = 0;
        for (eng::Node* c : table()->getChildren()) n += c->getTag() == tag;
        return n;
    }
    // The dialog's buttons, left to right (its close button excluded).
    static std::vector<ZQTouchSprite*> buttons(CommDialog* d) {
        std::vector<ZQTouchSprite*> out;
        for (eng::Node* c : d->getpBg()->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(c))
                if (b != d->getmClose()) out.push_back(b);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
        return out;
    }
    // A press after the dialog has opened, as the buttons' debounce wants.
    void press(eng::Node* n) {
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(n));
    }
    static PayloadWriter roomAction(int uid, int act, int reason) {
        PayloadWriter w;
        w.writeInt(5).writeInt(77).writeInt(uid).writeChar(int8_t(act)).writeChar(0).writeChar(int8_t(reason));
        return w;
    }
    eng::Label* roomLine() {
        eng::Sprite* desk = seats()->getImgDesk();
        return desk ? dynamic_cast<eng::Label*>(desk->getChildByTag(162)) : nullptr;
    }
};

TEST_F(TablePrivateRoom, JoiningByPasswordTurnsTheTableIntoTheRoomAndNothingOfTheOldRoomFires) {
    afterAClassicHand();
    clearRequests();
    deliverRoot(kEnterByPassword, kOwn, 0, "1,2,100,8,0,654321,经典");
    EXPECT_EQ(table()->getChildByTag(kTableInviteWindow), nullptr);
    EXPECT_EQ(logic()->getCurRoomType(), 3);
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
    EXPECT_FALSE(seats()->getIsInviteHost());
    EXPECT_FALSE(logic()->getIsInviteFightOver());
    EXPECT_FALSE(GameInviteDataManager::getInstance()->getIsAcceptInvitedAtRoom());
    EXPECT_EQ(logic()->getLeftUserId(), 0) << "the opponents of the old room leave their seats";
    EXPECT_EQ(logic()->getRightUserId(), 0);
    EXPECT_FALSE(seats()->getInviteRecordBtn() && seats()->getInviteRecordBtn()->isVisible());
    EXPECT_EQ(table()->getChildByTag(kTableInvitePassword), nullptr) << "a guest sees no password notice";
    EXPECT_FALSE(seats()->getIsStartInviteCountDown());
    stepSeconds(40);
    EXPECT_TRUE(sentOf(kRoomAction).empty()) << "the old room's countdown continued into the new one";
    EXPECT_TRUE(sentOf(kQuickStart).empty());
}

TEST_F(TablePrivateRoom, ACreatedRoomWaitsForFriendsWithTheHostsCountdown) {
    afterAClassicHand();
    clearRequests();
    table()->onCreateInvitedSuccess();
    EXPECT_EQ(table()->getChildByTag(kTableInviteWindow), nullptr);
    EXPECT_EQ(logic()->getCurRoomType(), 3);
    EXPECT_EQ(logic()->getGameState(), kGameStateInviteWait);
    EXPECT_TRUE(seats()->getIsInviteHost());
    EXPECT_TRUE(seats()->getIsStartInviteCountDown());
    EXPECT_FALSE(logic()->getIsInviteFightOver());
    EXPECT_FALSE(GameInviteDataManager::getInstance()->getIsAcceptInvitedAtRoom());
    EXPECT_EQ(logic()->getLeftUserId(), 0);
    EXPECT_EQ(logic()->getRightUserId(), 0);
    EXPECT_NE(table()->getChildByTag(kTableInvitePassword), nullptr);
    stepSeconds(40);
    EXPECT_TRUE(sentOf(kRoomAction).empty());
    EXPECT_TRUE(sentOf(kQuickStart).empty());
}

}  // namespace
