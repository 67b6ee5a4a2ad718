// Private-room invitations that reach the player at the card table: when to show them, the
// invitation dialog and its accept and decline roads.
#include <string>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/GameRoom.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/WindowTags.h"
#include "base/Console.h"
#include "base/Director.h"

namespace {

// Decides whether a room invitation may appear at the table now or has to wait, shows it as a
// two-button dialog and carries out the player's answer. GameInviteDataManager holds the
// invitation and its pending flag, so the dialog and both answers read the same stored password.
// An arriving message either raises that flag or goes straight to the dialog, whose buttons call
// back into the accept and decline methods. Both answers close the popup first and then act by
// room type, since a match, a private room and an ordinary table are left in different ways.
GameLogicManager* logic() { return GameLogicManager::getInstance(); }
float design(float v) { return VisibleRect::getSinglePointByDesign(v); }

// A lower limit, not an exact length: the check is a less-than, so a password of 5 characters is
// dropped while 6 or more pass.
constexpr size_t kPasswordLength = 6;

}  // namespace

void GameBasicScene::onRecvBroadInvitedMsg() {
    GameLogicManager* lm = logic();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // A result window is open: the invitation waits until it closes.
    if (lm->getpUIGameOverLayer() || lm->getpUIMatchResultLayer()) {
        invite->setIsInvitedAtPLaying(true);
        return;
    }
    // Which end flag counts depends on the room type. In a match room with getIsMatchOver still
    // false the invitation stays pending, even if getIsGameOver is already true.
    bool over = false;
    if (lm->getCurRoomType() == RoomPlay::Private)
        over = lm->getIsInviteFightOver();
    else if (lm->getCurRoomType() == RoomPlay::Match)
        over = lm->getIsMatchOver();
    else
        over = lm->getIsGameOver();
    if (over)
        showInvitedNoticeView();
    else
        invite->setIsInvitedAtPLaying(true);
}

void GameBasicScene::showInvitedNoticeView() {
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // Cleared before the password check, so that a dropped invitation does not stay pending as
    // well.
    invite->setIsInvitedAtPLaying(false);
    if (invite->getInvitePassWordStr().size() < kPasswordLength) {
        eng::log("table: an invitation without a full room password is dropped");
        return;
    }
    // Captions and callbacks come in the same order, reject first and accept second; changing one
    // pair alone would make a button do the opposite of what it says.
    CommDialog* dialog = CommDialog::creatTwoBtnOneMessage(
        zqText("g_Game_Invite_Reject_Invite", "GameScene"), zqText("g_Game_Invite_Accept_Invite", "GameScene"), "",
        this, zq_press_selector(GameBasicScene::onRejectInvite), zq_press_selector(GameBasicScene::onJoinInviteFight));
    if (!dialog) return;
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    const eng::Size size = dialog->getContentSize();
    // Half the dialog's size is taken off to centre it: a 1000 wide dialog in a 1920 wide view
    // starts at 960 - 500 = 460.
    dialog->setPosition(vis.width / 2 - size.width / 2, vis.height / 2 - size.height / 2);
    // The tag is freed before it is used again, so a second invitation replaces the first dialog
    // instead of lying on top of it.
    closeGlobalUI(kPopupInvitation);
    logic()->setpGlobelTag(kPopupInvitation);
    openGlobalUI(dialog, kPopupInvitation);
    eng::Sprite* bg = dialog->getpBg();
    // The dialog is already open here, so without a background it merely lacks the picture and the
    // text.
    if (!bg) return;
    const eng::Size bs = bg->getContentSize();
    if (eng::Sprite* mail = eng::Sprite::create("res/Images/Common/CommonInviteEmail.png")) {
        mail->setPosition(eng::Vec2(bs.width * 0.5f, design(717)));
        bg->addChild(mail, 100);
    }
    const std::string tip = ZQXMLManager::getInstance()->formatZQString(
        "g_Game_Invite_Invite_TipsFmt", "GameScene", invite->getInviteUserName(), invite->getInvitePlayTypeName(),
        invite->getInvitedPlayCount());
    if (eng::Label* label =
            eng::Label::createWithSystemFont(tip, "", design(46), VisibleRect::getSizeByDesign(900, 300),
                                             eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)) {
        label->setTextColor(eng::Color4B(255, 225, 84, 255));
        label->setPosition(eng::Vec2(bs.width * 0.5f, design(356)));
        bg->addChild(label, 100);
    }
}

void GameBasicScene::onJoinInviteFight(eng::Ref*) {
    closeGlobalUI(kPopupInvitation);
    GameLogicManager* lm = logic();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    const int state = lm->getGameState();
    // Only these two states let the player leave at once. In the others no message is sent and
    // only the toast with the room password appears.
    if (state != kGameStateIdle && state != kGameStateInviteWait) {
        // Inside a hand: the player joins by the room number once the hand is over.
        ZQToast::makeText(ZQXMLManager::getInstance()->formatZQString("g_Game_Invite_Still_Play_Tips", "GameScene",
                                                                      invite->getInvitePassWordStr()),
                          0.8f);
        return;
    }
    if (lm->getCurRoomType() == RoomPlay::Match) {
        GameMatchDataManager::getInstance()->clearCurMatchData();
    } else if (lm->getCurRoomType() == RoomPlay::Private) {
        // A private room gets two messages: this Leave action for the room and then the general
        // leave below.
        MsgInviteGameRequest::sendRoomUserAction(invite->getGameZoneId(), invite->getRoomId(),
                                                 UserData::getInstance()->getUserID(), RoomAct::Leave, 0);
    }
    MsgGameCommonRequest::sendLeaveGame();
    if (GamePlayerLayer* seats = lm->getpUIGamePlayerLayer()) seats->reset(false);
    // Sent after the leave messages, so the old place is given up before the new room is asked
    // for.
    MsgInviteGameRequest::sendEnterInviteRoom(invite->getInvitePassWordStr());
    invite->setIsAcceptInvitedAtRoom(true);
}

void GameBasicScene::onRejectInvite(eng::Ref*) {
    closeGlobalUI(kPopupInvitation);
    GameLogicManager* lm = logic();
    ZQToast::makeText(
        ZQXMLManager::getInstance()->formatZQString("g_Game_Invite_Reject_TipsFmt", "GameScene",
                                                    GameInviteDataManager::getInstance()->getInvitePassWordStr()),
        5.0f);
    if (lm->getCurRoomType() == RoomPlay::Match) {
        lm->exitMatch(nullptr);
    } else if (lm->getCurRoomType() == RoomPlay::Private) {
        lm->exitGame(nullptr);
    } else {
        closeAllUI();
        lm->resetGameInfo(false, false);
        // The old countdown is ended before a new one starts, so that two do not run side by side.
        endGameOverTime();
        if (GamePlayerLayer* seats = lm->getpUIGamePlayerLayer()) seats->setShowGameOverFrame(true);
        startGameOverTime();
    }
}

void GameBasicScene::onSendInvitedSuccess() {
    eng::Node* popups = getGlobalUINode();
    if (!popups) return;
    // The panel under this tag is the invite-friends panel; anything else there is left alone.
    if (InviteFriendLayer* panel = dynamic_cast<InviteFriendLayer*>(popups->getChildByTag(kPopupInviteFriends)))
        panel->onSendInvitedSuccess();
}
