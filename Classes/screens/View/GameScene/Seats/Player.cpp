/*
 * Shows a seat's status mark and its figure, and swaps the figure when the role changes. A
 * farmer's figure is put in at once through TransToReal, while a landlord's waits for the smoke
 * puff, whose end leads through onSmogAnimEnd and setHeadAfterSmogAnim to TransToLandlord. Both
 * swaps use setPlayerObj, which replaces m_pPlayerObj but gives the new figure no parent, so they
 * carry over parent and position themselves. The seat holds one reference to its figure, given
 * back on the next swap, in removeHead or in the destructor.
 */
#include "View/GameScene/Seats/Player.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQAnimation.h"
#include "Control/Data/UserData.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "base/Console.h"

// Same order as statusMarks in the constructor, for example index 6 is the super double in both;
// keep the two lists in step.
const char* const Player::kStatusPictures[11] = {
    "GameSceneStatusCallLord.png",    "GameSceneStatusNotCall.png",  "GameSceneStatusGrabLord.png",
    "GameSceneStatusNotGrab.png",     "GameSceneStatusMingCard.png", "GameSceneStatusNotMing.png",
    "GameSceneStatusSuperJiabei.png", "GameSceneStatusJiabei.png",   "GameSceneStatusBujiabei.png",
    "GameSceneStatusNoTout.png",      "GameSceneStatusReady.png",
};

// statusMarks stores the addresses of the mark members, not the sprites, so marks created later
// are found through it and one not yet created reads as null.
Player::Player()
    : statusMarks{&statusCallLord,    &statusNotCall, &statusGrabLord, &statusNotGrab, &statusMingCard, &statusNotMing,
                  &statusSuperJiabei, &statusJiabei,  &statusBujiabei, &statusNoTout,  &statusReady} {
    m_PlayMultile = 1;
}

Player::~Player() {
    if (m_pPlayerObj) m_pPlayerObj->release();
}

void Player::resetAllData() { m_IsRecvJiaBei = false; }

eng::Sprite* Player::statusMarkFor(int code) const {
    switch (code) {
        case kStatusPassed:
            return statusNoTout;
        case kStatusCalled:
            return statusCallLord;
        case kStatusNotCalled:
            return statusNotCall;
        case kStatusGrabbed:
            return statusGrabLord;
        case kStatusNotGrabbed:
            return statusNotGrab;
        case kStatusOpened:
            return statusMingCard;
        case kStatusNotOpened:
            return statusNotMing;
        case kStatusDoubled:
            return statusJiabei;
        case kStatusSuperDoubled:
            return statusSuperJiabei;
        case kStatusNotDoubled:
            return statusBujiabei;
        case kStatusReady:
            return statusReady;
        default:
            return nullptr;
    }
}

void Player::hidePlayStatus() {
    for (eng::Sprite** mark : statusMarks)
        if (*mark) (*mark)->setVisible(false);
}

void Player::setPlayStatus(int code) {
    hidePlayStatus();
    // An unknown code has no mark, so passing one simply leaves the seat with no status showing.
    if (eng::Sprite* mark = statusMarkFor(code)) mark->setVisible(true);
}

void Player::updateRole(int role) {
    if (role == kFigureRoleLandlord) {
        // The role has to be set before the puff starts: setHeadAfterSmogAnim reads it, and
        // without a smoke picture that happens inside the showSmogAnimation call.
        figureRole = kFigureRoleLandlord;
        hideHead();
        showSmogAnimation();
    } else {
        figureRole = kFigureRoleFarmer;
        TransToReal();
        showHead();
    }
}

void Player::resetHead() { updateRole(kFigureRoleFarmer); }

void Player::onHeadDepress(eng::Ref*) { GameLogicManager::getInstance()->showPlayerInfo(0); }

// Returns 2 for the left opponent, 3 for the right one and 1 for the own seat, which is also the
// answer when the user id is 0 or matches neither opponent. The value becomes the figure's tag,
// and the swaps later read it to tell the own figure from the others.
int Player::figureSide(bool* faceRight, int* grade) const {
    GamePlayerLayer* own = GameLogicManager::getInstance()->getpUIGamePlayerLayer();
    if (m_Userid != 0 && own) {
        NpcPlayer* left = own->getnpcLeft();
        if (left && left->getUserid() == m_Userid) {
            *faceRight = false;
            *grade = m_Grade;
            return 2;
        }
        NpcPlayer* right = own->getnpcRight();
        if (right && right->getUserid() == m_Userid) {
            *faceRight = true;
            *grade = m_Grade;
            return 3;
        }
    }
    *faceRight = false;
    *grade = UserData::getInstance()->getLevel();
    return 1;
}

void Player::setPlayerObj(ObjType kind, std::string name) {
    bool faceRight = false;
    int grade = 0;
    const int tag = figureSide(&faceRight, &grade);
    // Grades count from 0 and figure names from 1, so grade 0 gives "1" and grade 4 gives "5".
    if (name.empty()) name = std::to_string(grade + 1);
    PlayerObj* figure = PlayerObj::create(kind, name, faceRight, 1.0f);
    // If no new figure can be made, the old one stays in place, still attached to its parent.
    if (!figure || figure == m_pPlayerObj) return;
    if (m_pPlayerObj) {
        m_pPlayerObj->queuedMovement.clear();
        m_pPlayerObj->stopAllActions();
        m_pPlayerObj->removeFromParentAndCleanup(true);
        m_pPlayerObj->release();
    }
    m_pPlayerObj = figure;
    figure->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    figure->setTag(tag);
    figure->retain();
    figure->play(PlayerObj::kIdle, true, -1, -1);
}

void Player::TransToLandlord() {
    if (!m_pPlayerObj) return;
    // Parent and position must be read before setPlayerObj, which takes the old figure off its
    // parent.
    eng::Node* parent = m_pPlayerObj->getParent();
    const eng::Vec2 where = m_pPlayerObj->getPosition();
    setPlayerObj(kPlayerObjLandlord, "1");
    m_pPlayerObj->setPosition(where);
    // A figure that already has a parent here is the old one, kept because the new one could not
    // be made; adding it again would give it a second parent.
    if (!parent || m_pPlayerObj->getParent()) return;
    if (m_pPlayerObj->getTag() == 1) {
        parent->addChild(m_pPlayerObj, 2);
    } else {
        if (landlordMark) landlordMark->setVisible(true);
        // The negative order draws an opponent's figure behind its parent's own content, while the
        // own figure goes in front at 2.
        parent->addChild(m_pPlayerObj, -1);
    }
}

void Player::TransToReal() {
    if (!m_pPlayerObj) return;
    eng::Node* parent = m_pPlayerObj->getParent();
    const eng::Vec2 where = m_pPlayerObj->getPosition();
    setPlayerObj(kPlayerObjBoy, m_IconShowPic);
    m_pPlayerObj->setPosition(where);
    if (!parent || m_pPlayerObj->getParent()) return;
    if (m_pPlayerObj->getTag() == 1) {
        parent->addChild(m_pPlayerObj, 2);
    } else {
        if (landlordMark) landlordMark->setVisible(false);
        parent->addChild(m_pPlayerObj, -1);
    }
}

void Player::showHead() {
    if (m_pPlayerObj) m_pPlayerObj->setVisible(true);
}

void Player::hideHead() {
    if (m_pPlayerObj) m_pPlayerObj->setVisible(false);
    // showHead does not bring the mark back; for a landlord on an opponent's seat TransToLandlord
    // does.
    if (landlordMark) landlordMark->setVisible(false);
}

void Player::removeHead() {
    if (m_pPlayerObj) {
        m_pPlayerObj->removeFromParentAndCleanup(true);
        m_pPlayerObj->release();
        m_pPlayerObj = nullptr;
    }
    if (landlordMark) landlordMark->setVisible(false);
    if (GamePlayerLayer* own = GameLogicManager::getInstance()->getpUIGamePlayerLayer()) {
        if (eng::Sprite* desk = own->getImgDesk()) {
            // Tags 17 and 16 are the left and right card backs named in NpcPlayer; both are
            // hidden, whichever seat loses its figure.
            if (eng::Node* back = desk->getChildByTag(17)) back->setVisible(false);
            if (eng::Node* back = desk->getChildByTag(16)) back->setVisible(false);
        }
    }
}

void Player::showSmogAnimation() {
    eng::Animation* animation = ZQAnimation::getInstance()->animationUnCache("smogAnim", 5, 0.1f, 1);
    eng::Sprite* smoke = ZQAnimation::getInstance()->createAnimationSprite("smogAnim");
    if (!smoke) {
        // The head is already hidden: without the puff the landlord figure (and on an opponent's
        // seat its mark and panel) must come at once, or the seat stays empty for the whole hand.
        eng::log("Player: no smoke picture, the figure changes without the puff");
        onSmogAnimEnd();
        return;
    }
    if (m_pPlayerObj) smoke->setPosition(m_pPlayerObj->getPosition());
    smoke->setScale(1.25f);
    addChild(smoke, 3, kSmokeTag);
    eng::Vector<eng::FiniteTimeAction*> steps;
    if (animation) steps.pushBack(eng::Animate::create(animation));
    // The call is virtual, so an opponent's seat runs its own override. Without an animation this
    // is the only step, and the figure changes as soon as the sequence runs.
    steps.pushBack(eng::CallFunc::create([this] { onSmogAnimEnd(); }));
    smoke->runAction(eng::Sequence::create(steps));
}

void Player::onSmogAnimEnd() { setHeadAfterSmogAnim(); }

void Player::setHeadAfterSmogAnim() {
    if (eng::Node* smoke = getChildByTag(kSmokeTag)) smoke->removeFromParentAndCleanup(true);
    // If the role went back to farmer during the puff, only the smoke is removed and the farmer
    // figure stays.
    if (figureRole == kFigureRoleLandlord) {
        TransToLandlord();
        showHead();
    }
}
