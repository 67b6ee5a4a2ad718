/*
 * Keeps the private room's seats, buttons and countdown in step as players leave, are removed or
 * are awaited. The leave and removal handlers only mark the seat and then call
 * updateInviteUserStatus, which clears marked seats between hands and lays out the invite and
 * ready buttons through setShowInviteFrame. The game state decides how much of that runs, and the
 * host and ready flags decide which buttons appear.
 */
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/GameInviteDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "base/Director.h"

namespace {

GameLogicManager* logic() { return GameLogicManager::getInstance(); }
// The table waits between hands (idle, or a private room not yet started).
bool outsideHand() {
    const int state = logic()->getGameState();
    return state == 10 || state <= 2;
}

}  // namespace

// Sites count from the own player, 1 right and 2 left. The mark is set first because the update
// looks for it; during a hand it stays set until an update between hands clears the seat.
void GamePlayerLayer::onInviteUserLeaveGame(int site) {
    if (site == 2) m_npcLeft->setIsInviteOut(true);
    if (site == 1) m_npcRight->setIsInviteOut(true);
    updateInviteUserStatus();
}

void GamePlayerLayer::onKnockUser(int site) {
    if (site == 2) m_npcLeft->setIsInviteOut(true);
    if (site == 1) m_npcRight->setIsInviteOut(true);
    // The own player's removal is told by the table scene.
    updateInviteUserStatus();
}

void GamePlayerLayer::onCleanInvitePoint() {
    setInvitePoints(0);
    m_npcRight->setInvitePoints(0);
    m_npcLeft->setInvitePoints(0);
    updateUserInfo(true);
}

// Two gates apply in turn. State 10 passes the first, so marked seats are cleared, but returns at
// the second; state 1 passes both and goes on to the buttons; state 5 does neither.
void GamePlayerLayer::updateInviteUserStatus() {
    if (outsideHand()) {
        for (NpcPlayer* seat : {m_npcLeft, m_npcRight}) {
            if (!seat || !seat->getIsInviteOut()) continue;
            seat->hidePlayStatus();
            seat->resetHead();
            seat->resetAllData();
        }
    }
    if (logic()->getGameState() > 2) return;
    GameInviteDataManager* room = GameInviteDataManager::getInstance();
    // The flag lets the countdown start once, so later seat changes do not restart it. A resumed
    // room continues with the time left instead of the full wait.
    if (m_IsInviteHost && !m_IsStartInviteCountDown) {
        startToCountdown(room->getIsResume() ? room->getInviteLastTime() : room->getInviteWaitTime(), kClockOwn);
        m_IsStartInviteCountDown = true;
    }
    const bool full = m_npcLeft->getUserid() > 0 && m_npcRight->getUserid() > 0;
    if (full) {
        if (m_IsInviteHost) setShowInviteFrame(true, false);
    } else {
        setShowInviteFrame(true, m_IsInviteHost);
    }
}

// The host layout shows invite and ready side by side, or invite alone in the middle once the own
// player is ready. The other layout shows only a centred ready button, and none after readying.
void GamePlayerLayer::setShowInviteFrame(bool show, bool hostLayout) {
    if (!show) {
        if (m_lInviteFriend) m_lInviteFriend->setVisible(false);
        if (m_lReady) m_lReady->setVisible(false);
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
    } else if (!m_IsInviteReady && m_lReady) {
        m_lReady->setPosition(middle, y);
        m_lReady->setVisible(true);
    }
    stopClockShake();
    if (Clock) Clock->setPosition(VisibleRect::getVec2ByDesign(463, 463));
}

void GamePlayerLayer::updateKnockStatus() {
    const bool hostWaiting = logic()->getCurRoomType() == 3 && m_IsInviteHost && outsideHand();
    for (NpcPlayer* seat : {m_npcLeft, m_npcRight}) {
        ZQTouchSprite* knock = seat ? seat->getlKnock() : nullptr;
        if (!knock) continue;
        // A visible knock button needs a host waiting in room type 3 and a seated player not
        // marked as out.
        if (!hostWaiting)
            knock->setVisible(false);
        else if (!seat->getIsInviteOut() && seat->getUserid() > 0)
            knock->setVisible(true);
    }
}
