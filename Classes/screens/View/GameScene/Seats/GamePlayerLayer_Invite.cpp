/*
 * Keeps the seats of an invite table in step with players who enter, leave or are knocked out, and
 * decides which waiting buttons are shown. The own entry record resets both neighbours and stores
 * mInviteSeatId; later records are matched to the left or right seat from that number. The events
 * change the seats' out mark and the user IDs in GameLogicManager, then call
 * updateInviteUserStatus(), which empties abandoned seats, starts the host's clock and lays out
 * the buttons through setShowInviteFrame().
 */
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/EnterRoomNotifyStruct.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Platform/YunvaUtils.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Console.h"
#include "base/Director.h"
#include "Control/Data/GameRoom.h"

namespace {

GameLogicManager* logic() { return GameLogicManager::getInstance(); }
// The table waits between hands (idle, or a private room not yet started).
bool outsideHand() {
    const int state = logic()->getGameState();
    // Idle is tested on its own, so it counts as waiting wherever its value stands among the
    // states.
    return state == kGameStateIdle || state <= kGameStateLastWaiting;
}

}  // namespace

// Other players are placed relative to mInviteSeatId, so the own record has to come first. A user
// ID below 1 is dropped without any refresh.
void GamePlayerLayer::onInviteUserEnter(EnterRoomNotifyStruct record) {
    if (record.UserID < 1) return;
    UserData* user = UserData::getInstance();
    if (record.UserID == user->getUserID()) {
        for (NpcPlayer* seat : {m_npcLeft, m_npcRight}) {
            if (!seat) continue;
            // Both neighbours count as gone until their own records arrive. Outside a hand,
            // updateInviteUserStatus() at the end of this method then clears their data and user
            // IDs.
            seat->setIsInviteOut(true);
            seat->setpIsCallLord(false);
            seat->setpIsOutCard(false);
            seat->cleanPoker();
            seat->resetHead();
            seat->hideUserInfo();
            if (seat->getpJiaBeiSprite()) seat->getpJiaBeiSprite()->setVisible(false);
        }
        GameInviteDataManager* room = GameInviteDataManager::getInstance();
        room->setGameZoneId(record.GamezoneID);
        room->setRoomId(record.RoomID);
        mInviteSeatId = record.SeatID;
        setPlayerObj(kPlayerObjBoy, record.iconShowPic);
        if (m_pPlayerObj) {
            m_pPlayerObj->setPosition(VisibleRect::getVec2ByDesign(140, 261));
            // On a repeated own record the figure may already be attached, and a node can have
            // only one parent.
            if (!m_pPlayerObj->getParent()) addChild(m_pPlayerObj, 2);
            m_pPlayerObj->play(PlayerObj::kIdle, true, -1, -1);
        }
        setUserid(record.UserID);
        user->setUserID(record.UserID);
        user->setNickname(record.UserName);
        user->setVipGrade(record.Vip);
        user->setIconID(record.IconID);
        user->setIconFrameID(record.IconFrameID);
        user->setGameGold(record.gamecash);
        user->setOfficeNick(record.title);
        user->setRegion(record.region);
        user->setWinPrecent(record.winPercent);
        user->setTotalPlay(record.totalPlay);
        if (record.status == EnterStatus::Ready) {
            setPlayStatus(kStatusReady);
            // From here on setShowInviteFrame() leaves out the ready button.
            m_IsInviteReady = true;
        }
        setInvitePoints(record.invitePoints);
        // The room's password goes only to the voice chat's log-in, never to the log.
        YunvaUtils::getInstance()->login(std::to_string(record.UserID), record.UserName, room->getPassWordStr(),
                                         record.SeatID);
    } else {
        const int rightNumber = SeatRules::inviteRightSeat(mInviteSeatId);
        const int leftNumber = SeatRules::inviteLeftSeat(mInviteSeatId);
        // A number that fits neither neighbour gives null: it is logged and changes no seat, but
        // the refreshes at the end still run.
        NpcPlayer* seat = record.SeatID == rightNumber ? m_npcRight : record.SeatID == leftNumber ? m_npcLeft : nullptr;
        if (!seat) {
            eng::log("GamePlayerLayer::onInviteUserEnter seat id error!");
        } else {
            seat->setUserid(record.UserID);
            seat->setNickName(record.UserName);
            seat->setVip(record.Vip);
            seat->setHeadImgId(record.IconID);
            seat->setpHeadImgFrameId(record.IconFrameID);
            seat->setCash(record.gamecash);
            seat->setPlayerLevelName(record.title);
            seat->setmAddress(record.region);
            seat->setWinPercent(record.winPercent);
            seat->setPlayCount(record.totalPlay);
            if (record.status == EnterStatus::Ready) seat->setPlayStatus(kStatusReady);
            seat->setInvitePoints(record.invitePoints);
            // Takes back the mark set at the own entry. Left on, it would make
            // updateInviteUserStatus() empty the seat again outside a hand, right after it was
            // filled.
            seat->setIsInviteOut(false);
            seat->setInviteSeatId(seat == m_npcRight ? rightNumber : leftNumber);
            seat->setOfficeLevel(record.officeLevel);
            seat->setGrade(record.officeGrade);
            if (seat == m_npcLeft)
                logic()->setLeftUserId(record.UserID);
            else
                logic()->setRightUserId(record.UserID);
            seat->setPlayerObj(kPlayerObjBoy, record.iconShowPic);
            addPlayerObj(seat == m_npcLeft);
        }
    }
    updateUserInfo(true);
    updateInviteUserStatus();
    updateKnockStatus();
}

// Site 2 is the left neighbour and 1 the right. The seat is only marked here: outside a hand
// updateInviteUserStatus() empties it at once, during a hand it stays until a later call finds the
// table waiting.
void GamePlayerLayer::onInviteUserLeaveGame(PlayerSite site) {
    if (site == 2) m_npcLeft->setIsInviteOut(true);
    if (site == 1) m_npcRight->setIsInviteOut(true);
    updateInviteUserStatus();
}

// Unlike leaving, a knock-out clears the neighbour's user ID at once, even during a hand. A site
// other than 1 or 2 is taken as the own player and passed to the scene.
void GamePlayerLayer::onKnockUser(PlayerSite site) {
    if (site == 2) {
        m_npcLeft->setIsInviteOut(true);
        logic()->setLeftUserId(0);
    } else if (site == 1) {
        m_npcRight->setIsInviteOut(true);
        logic()->setRightUserId(0);
    } else if (GameBasicScene* scene = logic()->getpUIgameScene()) {
        scene->onInviteKnockOut();
    }
    updateInviteUserStatus();
}

void GamePlayerLayer::onCleanInvitePoint() {
    setInvitePoints(0);
    m_npcRight->setInvitePoints(0);
    m_npcLeft->setInvitePoints(0);
    updateUserInfo(true);
}

void GamePlayerLayer::updateInviteUserStatus() {
    if (outsideHand()) {
        for (NpcPlayer* seat : {m_npcLeft, m_npcRight}) {
            if (!seat || !seat->getIsInviteOut()) continue;
            seat->hidePlayStatus();
            seat->resetHead();
            seat->resetAllData();
            if (seat == m_npcLeft)
                logic()->setLeftUserId(0);
            else
                logic()->setRightUserId(0);
        }
    }
    if (logic()->getGameState() > kGameStateLastWaiting) return;
    GameInviteDataManager* room = GameInviteDataManager::getInstance();
    // This method runs on each entry and departure, and the flag keeps those calls from restarting
    // the host's clock. showOutLine() and endCountdown() clear it, so a later call can start a new
    // run.
    if (m_IsInviteHost && !m_IsStartInviteCountDown) {
        startToCountdown(room->getIsResume() ? room->getInviteLastTime() : room->getInviteWaitTime(), kClockOwn);
        m_IsStartInviteCountDown = true;
    }
    // A user ID of 0 means a free seat. With IDs 1001 and 0 the host gets the host layout; with
    // 1001 and 1002 the host gets the other one, without the invite button, and a guest's buttons
    // are left as they are.
    const bool full = logic()->getLeftUserId() > 0 && logic()->getRightUserId() > 0;
    if (full && !m_IsInviteHost) return;
    if (!logic()->getpUIGameOverLayer()) logic()->HideGameOverBarCallBack();
    setShowInviteFrame(true, full ? false : m_IsInviteHost);
}

// The host layout puts invite and ready side by side, or invite alone in the middle once the
// player is ready; the other layout offers at most the ready button. It never hides the invite
// button itself and relies on hideAllBtnFrame() for that.
void GamePlayerLayer::setShowInviteFrame(bool show, bool hostLayout) {
    if (!show) {
        if (m_lInviteFriend) m_lInviteFriend->setVisible(false);
        if (m_lReady) m_lReady->setVisible(false);
        if (GameBasicScene* scene = logic()->getpUIgameScene()) scene->hideInvitePSWToast();
        return;
    }
    hideAllBtnFrame();
    const float middle = eng::Director::getInstance()->getVisibleSize().width / 2;
    const float y = VisibleRect::getSinglePointByDesign(444);
    if (hostLayout) {
        if (m_lInviteFriend) {
            m_lInviteFriend->setVisible(true);
            if (m_IsInviteReady)
                m_lInviteFriend->setPosition(middle, y);
            else
                m_lInviteFriend->setPosition(VisibleRect::getVec2ByDesign(816, 444));
        }
        if (!m_IsInviteReady && m_lReady) {
            m_lReady->setPosition(VisibleRect::getVec2ByDesign(1219, 444));
            m_lReady->setVisible(true);
        }
        if (GameBasicScene* scene = logic()->getpUIgameScene()) scene->showInvitePSWToast();
    } else {
        if (!m_IsInviteReady && m_lReady) {
            m_lReady->setPosition(middle, y);
            m_lReady->setVisible(true);
        }
        if (GameBasicScene* scene = logic()->getpUIgameScene()) scene->hideInvitePSWToast();
    }
    stopClockShake();
    // Runs after startToCountdown() has chosen its own place, so this one wins. In a private room
    // that method sets the position without a slide, which would otherwise carry the clock off
    // again.
    if (Clock) Clock->setPosition(VisibleRect::getVec2ByDesign(463, 463));
}

// Only the host of a private room gets the knock buttons, and only between hands. Both the out
// mark and the user ID are checked because a player who leaves during a hand is marked out while
// the ID stays above 0.
void GamePlayerLayer::updateKnockStatus() {
    const bool hostWaiting = logic()->getCurRoomType() == RoomPlay::Private && m_IsInviteHost && outsideHand();
    for (NpcPlayer* seat : {m_npcLeft, m_npcRight}) {
        ZQTouchSprite* knock = seat ? seat->getlKnock() : nullptr;
        if (!knock) continue;
        if (!hostWaiting)
            knock->setVisible(false);
        else if (!seat->getIsInviteOut() &&
                 (seat == m_npcLeft ? logic()->getLeftUserId() : logic()->getRightUserId()) > 0)
            knock->setVisible(true);
    }
}
