/*
 * Runs the table's turn clock: it moves the clock to a site, counts down once a second and shakes
 * it when time is up. startToCountdown() records the run as a time line that UserData keeps under
 * kClockKey, and tick() reads the seconds left from there instead of counting itself. At zero,
 * tick() goes through showOutLine(), which ends the ticking and sets the shake for one second
 * later, and then reports to GameLogicManager. A new start clears any shake, while endCountdown()
 * hides the clock and stops the run without reporting a time-out.
 */
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "Control/Data/GameRoom.h"

namespace {

GameLogicManager* logic() { return GameLogicManager::getInstance(); }

// Leaves the movement on the figure for later instead of playing it here. A missing seat or a seat
// without a figure is skipped, so callers need no checks.
void queue(Player* seat, const char* movement) {
    if (PlayerObj* figure = seat ? seat->getpPlayerObj() : nullptr) figure->queuedMovement = movement;
}

}  // namespace

eng::Vec2 GamePlayerLayer::clockPlace(int site) {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    // With the notch key set, the side clocks stand further in, 669 instead of 499; a key never
    // stored counts as no notch. Left and right use the same distance, mirrored.
    const float side = D(eng::UserDefault::getInstance()->getBoolForKey("has_notch_key", false) ? 669 : 499);
    switch (site) {
        case kClockRight:
            return eng::Vec2(vis.width - side, D(607));
        case kClockLeft:
            return eng::Vec2(side, D(607));
        case kClockCentre:
            return eng::Vec2(vis.width * 0.5f, vis.height * 0.5f + D(200));
        case kClockInviteWait:
            return VisibleRect::getVec2ByDesign(481, 463);
        default:
            return VisibleRect::getVec2ByDesign(681, 463);
    }
}

void GamePlayerLayer::queueMovements(const char* right, const char* left, const char* own) {
    queue(m_npcRight, right);
    queue(m_npcLeft, left);
    queue(this, own);
}

void GamePlayerLayer::startToCountdown(int seconds, PlayerSite site) {
    clockSeconds = seconds;
    clockSite = site;
    if (seconds < 1 || !Clock) return;
    pTimeLabel->setString(std::to_string(seconds));
    UserData* user = UserData::getInstance();
    user->deleteTimeLineByKey(kClockKey);
    user->applyHandleSchduleTime(kClockKey, seconds, false);
    if (!isScheduled(&GamePlayerLayer::tick)) schedule(&GamePlayerLayer::tick, 1.0f);
    Clock->setVisible(true);
    // Cancels a shake that is running or still waiting out its one-second delay, and sets the
    // clock upright. stopAllActions() then ends a slide still under way, which would pull against
    // the new position.
    stopClockShake();
    Clock->stopAllActions();
    const eng::Vec2 place = clockPlace(site);
    if (site != kClockInviteWait)
        queueMovements(PlayerObj::kIdle, PlayerObj::kIdle, PlayerObj::kIdle);
    else
        eng::log("GamePlayerLayer::startToCountdown at the waiting place");
    if (logic()->getCurRoomType() == RoomPlay::Private)
        Clock->setPosition(place);
    else
        Clock->runAction(eng::MoveTo::create(0.4f, place));
}

void GamePlayerLayer::tick(float) {
    UserData* user = UserData::getInstance();
    const long long left = user->getCurTimeOfTimeLine(kClockKey).remaining;
    if (left < 1) {
        // Comes before the report because the handler may start a new countdown; run afterwards,
        // it would delete that run's time line and unschedule its tick.
        showOutLine();
        // The controller decides what the time-out means for this seat.
        logic()->onClockTimeOut();
        return;
    }
    user->updateTimeLine(kClockKey);
    pTimeLabel->setString(std::to_string(left));
    // The thinking pose is set one second into a run: with clockSeconds 15, on the tick that reads
    // 14. Until then all three figures keep the idle movement queued by startToCountdown(). In the
    // waiting states nobody thinks.
    if (left == clockSeconds - 1 && logic()->getGameState() > kGameStateLastWaiting) {
        switch (clockSite) {
            case kClockRight:
                queueMovements(PlayerObj::kThink, PlayerObj::kIdle, PlayerObj::kIdle);
                break;
            case kClockLeft:
                queueMovements(PlayerObj::kIdle, PlayerObj::kThink, PlayerObj::kIdle);
                break;
            case kClockOwn:
                queueMovements(PlayerObj::kIdle, PlayerObj::kIdle, PlayerObj::kThink);
                break;
            default:
                break;
        }
    }
}

void GamePlayerLayer::showOutLine() {
    m_IsStartInviteCountDown = false;
    UserData::getInstance()->deleteTimeLineByKey(kClockKey);
    unschedule(&GamePlayerLayer::tick);
    scheduleOnce(&GamePlayerLayer::updateClockRotate, 1.0f);
}

void GamePlayerLayer::updateClockRotate(float) {
    if (!Clock) return;
    pTimeLabel->setString("0");
    eng::Action* wobble = eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.1f, 20), eng::RotateTo::create(0.1f, -20)));
    wobble->setTag(kClockShakeTag);
    Clock->runAction(wobble);
}

void GamePlayerLayer::stopClockShake() {
    unschedule(&GamePlayerLayer::updateClockRotate);
    if (!Clock) return;
    Clock->stopActionByTag(kClockShakeTag);
    Clock->setRotation(0);
}

void GamePlayerLayer::endCountdown() {
    if (m_pPlayerObj) m_pPlayerObj->play(PlayerObj::kIdle, true, -1, -1);
    if (Clock) Clock->setVisible(false);
    m_IsStartInviteCountDown = false;
    UserData::getInstance()->deleteTimeLineByKey(kClockKey);
    unschedule(&GamePlayerLayer::tick);
}

void GamePlayerLayer::setOutBtnEnable(bool enabled) {
    if (m_lchupai) m_lchupai->setEnabled(enabled);
}
void GamePlayerLayer::setDownBtnEnable(bool enabled) {
    if (m_lDown) m_lDown->setEnabled(enabled);
}
void GamePlayerLayer::setPassBtnEnable(bool enabled) {
    if (m_lUnOut) m_lUnOut->setEnabled(enabled);
}
void GamePlayerLayer::setSuperJiaBeiBtnEnable(bool enabled) {
    if (m_lSurperJiaBei) m_lSurperJiaBei->setEnabled(enabled);
}
