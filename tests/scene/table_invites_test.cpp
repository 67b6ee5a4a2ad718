/*
 * Checks how a table treats an invitation to another player's room: shown at once, held back
 * during a hand, dropped, accepted or declined. The invitation lives in the GameInviteDataManager
 * singleton, which invited() fills before it notifies the scene. The tests then look at the
 * dialogs under the invitation tag, the toasts and the requests sent. Clearing the requests just
 * before an answer leaves only those that the answer causes.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/GameInviteDataManager.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "scene/TableFlowFixture.h"
#include "support/Found.h"
#include "support/Toasts.h"

namespace {

using namespace tabletest;

constexpr int kLeaveGame = 0x060102, kEnterByPassword = 0x060133;

class TableInvites : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        // A small text table in the test's resource folder, read in place of the game's.
        writeTexts(
            "<GameScene><string name=\"g_Game_Invite_Invite_TipsFmt\">%s邀请您一起玩%s，共%d局</string>"
            "<string name=\"g_Game_Invite_Reject_TipsFmt\">已拒绝房间%s的邀请</string>"
            "<string name=\"g_Game_Invite_Still_Play_Tips\">请在本局结束后输入房间号%s加入</string>"
            "</GameScene>");
    }
    // The fields must be in place before the scene is notified, since the dialog text is built
    // from them: amy, 经典 and 8 give "amy邀请您一起玩经典，共8局". The default password has six digits, and a
    // shorter one is dropped.
    void invited(const std::string& from, const std::string& password = "654321") {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setInviteUserName(from);
        invite->setInvitePlayTypeName("经典");
        invite->setInvitedPlayCount(8);
        invite->setInvitePassWordStr(password);
        logic()->getpUIgameScene()->onRecvBroadInvitedMsg();
    }
    // Returns all invitation dialogs rather than the first, so that a test can tell a replaced
    // dialog from two stacked ones.
    std::vector<eng::Node*> dialogs() {
        std::vector<eng::Node*> found;
        for (eng::Node* n : logic()->getpUIgameScene()->getGlobalUINode()->getChildren())
            if (n->getTag() == kPopupInvitation) found.push_back(n);
        return found;
    }
    // Joins the labels directly on the background of the last dialog. Without a dialog or
    // background it gives an empty text, so a comparison fails instead of crashing.
    std::string dialogText() {
        std::vector<eng::Node*> open = dialogs();
        CommDialog* d = open.empty() ? nullptr : dynamic_cast<CommDialog*>(open.back());
        if (!d || !d->getpBg()) return "";
        std::string all;
        for (eng::Node* n : d->getpBg()->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n)) all += l->getString();
        return all;
    }
    bool wasToasted(const std::string& part) {
        for (const std::string& t : test::toastTexts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    void handOver() {
        logic()->setIsGameOver(true);
        logic()->setGameState(kGameStateIdle);
    }
    std::vector<int> sentTypes() {
        std::vector<int> types;
        for (const ClientFrame& f : requests()) types.push_back(f.type.value());
        return types;
    }
};

TEST_F(TableInvites, DuringAHandTheInvitationWaitsAndTheBackKeyDeclinesItOnceShown) {
    enterTable();
    dealt();
    invited("amy");
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(GameInviteDataManager::getInstance()->getIsInvitedAtPlaying());
    handOver();
    logic()->getpUIgameScene()->showInvitedNoticeView();  // the hand result closing
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_FALSE(GameInviteDataManager::getInstance()->getIsInvitedAtPlaying());
    EXPECT_EQ(dialogText(), "amy邀请您一起玩经典，共8局");
    clearRequests();
    // The back key counts as declining: the dialog closes, and the toast fills the room number
    // 654321 into the reject text.
    logic()->getpUIgameScene()->onKeyReleased(eng::KEY_BACK, nullptr);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(wasToasted("已拒绝房间654321的邀请"));
    EXPECT_TRUE(sentOf(kLeaveGame).empty()) << "a classic room keeps the player at the table";
    EXPECT_EQ(static_cast<eng::Scene*>(logic()->getpUIgameScene()), eng::Director::getInstance()->getRunningScene());
}

TEST_F(TableInvites, AfterAClassicHandItShowsAtOnceAndANewerOneReplacesIt) {
    enterTable();
    handOver();
    invited("amy");
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(logic()->getpGlobelTag(), kPopupInvitation);
    bool mail = false;
    for (eng::Node* n : test::found(dynamic_cast<CommDialog*>(dialogs()[0]), "the CommDialog")->getpBg()->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(n))
            mail = mail || s->getPictureName() == "res/Images/Common/CommonInviteEmail.png";
    EXPECT_TRUE(mail);
    invited("bob");
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogText(), "bob邀请您一起玩经典，共8局");
}

TEST_F(TableInvites, AShortPasswordIsDropped) {
    enterTable();
    handOver();
    invited("amy", "12345");
    EXPECT_TRUE(dialogs().empty());
    // The hand is over, so a valid invitation would have opened. The flag shows that the short one
    // was not put aside for later either.
    EXPECT_FALSE(GameInviteDataManager::getInstance()->getIsInvitedAtPlaying());
}

TEST_F(TableInvites, AcceptingInsideAHandOnlyTellsHowToJoinLater) {
    enterTable();
    handOver();
    invited("amy");
    // The dialog opened between hands and a new hand starts beneath it. Accepting now must send
    // nothing and only show the room number for later.
    dealt();
    ASSERT_NE(logic()->getGameState(), kGameStateIdle);
    clearRequests();
    logic()->getpUIgameScene()->onJoinInviteFight(nullptr);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(wasToasted("654321"));
    EXPECT_FALSE(GameInviteDataManager::getInstance()->getIsAcceptInvitedAtRoom());
}

TEST_F(TableInvites, AcceptingWhileWaitingInTheOwnPrivateRoomLeavesItFirst) {
    GameInviteDataManager::getInstance()->setGameZoneId(5);
    GameInviteDataManager::getInstance()->setRoomId(77);
    enterTable(3, 8);
    ASSERT_EQ(logic()->getGameState(), kGameStateInviteWait);
    logic()->setIsInviteFightOver(true);
    invited("amy");
    ASSERT_EQ(dialogs().size(), 1u);
    clearRequests();
    logic()->getpUIgameScene()->onJoinInviteFight(nullptr);
    EXPECT_TRUE(dialogs().empty());
    // The order matters: the room action and the leave request for the old room go out before the
    // request to enter the new one.
    EXPECT_EQ(sentTypes(), (std::vector<int>{kRoomAction, kLeaveGame, kEnterByPassword}));
    ASSERT_EQ(sentOf(kRoomAction).size(), 1u);
    // After the first three bytes come little-endian ints: 05 00 00 00 is zone 5, 4D 00 00 00 is
    // room 77 and E9 03 00 00 is user 1001, the own player.
    EXPECT_EQ(test::hexBody(sentOf(kRoomAction)[0]), "06 01 37 05 00 00 00 4D 00 00 00 E9 03 00 00 03 00");
    EXPECT_TRUE(GameInviteDataManager::getInstance()->getIsAcceptInvitedAtRoom());
    // The room password is sent to the server but must not show up in the console log.
    for (const std::string& line : consoleLines()) EXPECT_EQ(line.find("654321"), std::string::npos) << line;
}

TEST_F(TableInvites, DecliningInAPrivateRoomOrAMatchLeavesTheTable) {
    // Room type 3 is the private room and 1 the match. Each has its own flag for being over, and
    // the invitation opens at once only because that flag is set first.
    for (int roomType : {3, 1}) {
        enterTable(roomType, 9);
        if (roomType == 3)
            logic()->setIsInviteFightOver(true);
        else
            logic()->setIsMatchOver(true);
        invited("amy");
        ASSERT_EQ(dialogs().size(), 1u) << roomType;
        clearRequests();
        logic()->getpUIgameScene()->onRejectInvite(nullptr);
        EXPECT_EQ(sentOf(kLeaveGame).size(), 1u) << roomType;
        EXPECT_TRUE(sentOf(kEnterByPassword).empty());
        step(2);
    }
}

}  // namespace
