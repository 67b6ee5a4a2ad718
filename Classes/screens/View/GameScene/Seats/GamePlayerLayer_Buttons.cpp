/*
 * Creates the own seat's action buttons, shows them in groups and turns each press into a request
 * or a call on the hand. The groups share the same row of the screen, so showing one first hides
 * all others through hideAllBtnFrame. Every button made here reports to onTouchSpriteDepress,
 * which tells them apart by tag; the automatic presses enter there too, so both take one path.
 * Answers in the bidding, open-card and doubling rounds cancel their pending automatic press,
 * except super-double, which only asks to use an item. The reset methods at the end bring buttons,
 * marks and seats back between rounds.
 */
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "base/Console.h"
#include "base/UserDefault.h"
#include "Control/Data/GameRoom.h"

namespace {

GameLogicManager* logic() { return GameLogicManager::getInstance(); }
// May be null, so the press handler tests it before each use.
MyCardsLayer* hand() { return logic()->getpUIMyCardLayer(); }

const TextSection kOverTexts{"GameOverLayer"};

eng::Label* buttonLabel(const std::string& words, const eng::Color3B& colour) {
    eng::Label* label = eng::Label::createWithTTF(words, kFont, D(60), eng::Size::ZERO, eng::TextHAlignment::CENTER,
                                                  eng::TextVAlignment::CENTER);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setColor(colour);
    return label;
}

// The names of the press lines, as the debug console shows them.
const char* pressName(int tag) {
    // Serves only the log. A tag without a name gives null, and the handler then skips the log
    // line but still handles the press.
    switch (tag) {
        case kBtnUnOut:
            return "BTN_GAMEPLAYERLAYER_BUCHU_TAG";
        case kBtnTips:
            return "BTN_GAMEPLAYERLAYER_TISHI_TAG";
        case kBtnDown:
            return "BTN_GAMEPLAYERLAYER_FANGXIA_TAG";
        case kBtnChupai:
            return "BTN_GAMEPLAYERLAYER_CHUPAI_TAG";
        case kBtnJiaoDiZhu:
            return "BTN_GAMEPLAYERLAYER_JIAODIZHU_TAG";
        case kBtnBuJiaoDiZhu:
            return "BTN_GAMEPLAYERLAYER_BUJIAO_TAG";
        case kBtnGrapLord:
            return "BTN_GAMEPLAYERLAYER_QIANGDIZHU_TAG";
        case kBtnNotGrapLord:
            return "BTN_GAMEPLAYERLAYER_BUQIANG_TAG";
        case kBtnMingpai:
            return "BTN_GAMEPLAYERLAYER_MINGPAI_TAG";
        case kBtnBuMingpai:
            return "BTN_GAMEPLAYERLAYER_BUMINGPAI_TAG";
        case kBtnJiaBei:
            return "BTN_GAMEPLAYERLAYER_JIABEI_TAG";
        case kBtnSurperJiaBei:
            return "BTN_GAMEPLAYERLAYER_SUPERJIABEI_TAG";
        case kBtnBuJiaBei:
            return "BTN_GAMEPLAYERLAYER_BUJIABEI_TAG";
        case kBtnInviteFriend:
            return "BTN_GAMEPLAYERLAYER_INVITE_TAG";
        case kBtnReady:
            return "BTN_GAMEPLAYERLAYER_READY_TAG";
        case kBtnLeaveGame:
            return "BTN_GAMEPLAYERLAYER_LEAVE_TAG";
        case kBtnContinueGame:
            return "BTN_GAMEPLAYERLAYER_CONTINUE_TAG";
        case kBtnInviteRecord:
            return "BTN_GAMEPLAYERLAYER_RECORD_TAG";
        default:
            return nullptr;
    }
}

}  // namespace

// Builds a button from a background with a separate label picture, or from a single picture when
// label is null. The tag is what the press handler switches on, so it must be one of
// SeatButtonTag. A missing picture gives null, which the members keep and showButtons tolerates.
ZQTouchSprite* GamePlayerLayer::makeButton(int tag, const char* background, const char* label, float x, float y,
                                           int z) {
    ZQTouchSprite* button = label
                                ? ZQTouchSprite::createCrossButtonWithSpriteFrameName(
                                      background, label, this, zq_press_selector(GamePlayerLayer::onTouchSpriteDepress))
                                : ZQTouchSprite::createWithSpriteFrameName(
                                      background, this, zq_press_selector(GamePlayerLayer::onTouchSpriteDepress));
    if (!button) return nullptr;
    button->setPosition(DP(x, y));
    addChild(button, z, tag);
    return button;
}

void GamePlayerLayer::createInteractionView() {
    // Starts as an empty sprite without a picture, so it has nothing to draw until one is set.
    m_pJiaBeiSprite = eng::Sprite::create();
    m_pJiaBeiSprite->setPosition(DP(245, 419));
    addChild(m_pJiaBeiSprite, 100);
    m_pJiaBeiSprite->setVisible(false);
    m_pOweMingPaiSprite = eng::Sprite::createWithSpriteFrameName("GameSceneMingpaiFlg.png");
    if (m_pOweMingPaiSprite) {
        m_pOweMingPaiSprite->setPosition(DP(43, 462));
        addChild(m_pOweMingPaiSprite, 1000);
        m_pOweMingPaiSprite->setVisible(false);
    }

    const char* kBg = "CommonBtnGameing.png";
    m_lInviteFriend =
        makeButton(kBtnInviteFriend, "CommonBtnGameLong.png", "GameSceneLabelInviteFriend.png", 816, 444, 1);
    m_lReady = makeButton(kBtnReady, kBg, "GameSceneLabelReady.png", 1219, 444, 1);
    // Several groups reuse the same places: 912 and 1227 hold tips and down, then the calling,
    // grabbing and open-card pairs. Two groups visible at once would cover each other.
    m_lUnOut = makeButton(kBtnUnOut, kBg, "GameSceneLabelBuchu.png", 450, 444, 1);
    m_lTips = makeButton(kBtnTips, kBg, "GameSceneLabelTishi.png", 912, 444, 1);
    m_lDown = makeButton(kBtnDown, kBg, "GameSceneLabelFangxia.png", 1227, 444, 1);
    m_lchupai = makeButton(kBtnChupai, kBg, "GameSceneLabelChupai.png", 1541, 444, 1);
    m_lJiaoDiZhu = makeButton(kBtnJiaoDiZhu, kBg, "GameSceneLabelJiaodz.png", 1227, 444, 1);
    m_lBuJiaoDiZhu = makeButton(kBtnBuJiaoDiZhu, kBg, "GameSceneLabelBujiao.png", 912, 444, 1);
    m_lGrapLord = makeButton(kBtnGrapLord, kBg, "GameSceneLabelQiangdz.png", 1227, 444, 1);
    m_lNotGrapLord = makeButton(kBtnNotGrapLord, kBg, "GameSceneLabelBuqiang.png", 912, 444, 1);
    // Here the accepting button is on the left at 912 and the refusing one at 1227, the reverse of
    // the calling and grabbing pairs.
    m_lMingpai = makeButton(kBtnMingpai, kBg, "GameSceneLabelMingpai.png", 912, 444, 1);
    m_lBuMingpai = makeButton(kBtnBuMingpai, kBg, "GameSceneLabelBump.png", 1227, 444, 1);
    m_lSurperJiaBei =
        makeButton(kBtnSurperJiaBei, "CommonBtnGameLong.png", "GameSceneLabelSuperjiabei.png", 560, 444, 1);
    m_lJiaBei = makeButton(kBtnJiaBei, kBg, "GameSceneLabelJiabei.png", 960, 444, 1);
    m_lBuJiaBei = makeButton(kBtnBuJiaBei, kBg, "GameSceneLabelBujiabei.png", 1290, 444, 1);

    // Leave and continue have no label picture; their text is a child label, placed by fractions
    // of the button's own size.
    m_lLeaveGame = makeButton(kBtnLeaveGame, "CommonBtnBule1.png", nullptr, 726, 444, 100);
    if (m_lLeaveGame) {
        eng::Label* leave = buttonLabel(zqText("g_over_leave", "GameOverLayer"), eng::Color3B(0, 43, 88));
        const eng::Size size = m_lLeaveGame->getContentSize();
        leave->setPosition(size.width * 0.5f, size.height * 0.55f);
        m_lLeaveGame->addChild(leave);
    }
    m_lContinueGame = makeButton(kBtnContinueGame, "CommonBtnLong.png", nullptr, 1219, 444, 100);
    if (m_lContinueGame) {
        const eng::Size size = m_lContinueGame->getContentSize();
        // The wording is chosen once, at creation, so the room type must be known before this
        // layer is made.
        const bool privateRoom = logic()->getCurRoomType() == RoomPlay::Private;
        m_lContinueTx = buttonLabel(zqText(privateRoom ? "g_over_invite_aganNow" : "g_over_agan", "GameOverLayer"),
                                    eng::Color3B(88, 17, 1));
        m_lContinueTx->setPosition(size.width * 0.5f, size.height * 0.57f);
        m_lContinueGame->addChild(m_lContinueTx);
        // Starts hidden at 15, the highest value updateGameOverTime accepts; setShowGameOverFrame
        // reveals it.
        m_lTimeTx = buttonLabel(kOverTexts.format("g_over_times", 15), eng::Color3B(88, 17, 1));
        m_lTimeTx->setPosition(size.width * 0.78f, size.height * 0.57f);
        m_lTimeTx->setVisible(false);
        m_lContinueGame->addChild(m_lTimeTx);
    }

    Clock = eng::Sprite::createWithSpriteFrameName("GameSceneClock.png");
    if (Clock) {
        Clock->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        Clock->setPosition(DP(711, 463));
        // Order 2 puts the clock above the action buttons at order 1. The time label exists only
        // together with the clock, so pTimeLabel stays null when the clock picture is missing.
        addChild(Clock, 2);
        Clock->setVisible(false);
        const eng::Size size = Clock->getContentSize();
        if (eng::Sprite* shadow = eng::Sprite::createWithSpriteFrameName("GameSceneClockShader.png")) {
            shadow->setPosition(size.width / 2, D(8));
            Clock->addChild(shadow, -1);
        }
        pTimeLabel = eng::Label::createWithTTF("30", kFont, D(60));
        pTimeLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        pTimeLabel->setPosition(size.width * 0.5f, size.height * 0.4f);
        pTimeLabel->setColor(eng::Color3B(214, 76, 72));
        Clock->addChild(pTimeLabel);
    }

    m_InviteRecordBtn = makeButton(kBtnInviteRecord, "GameInviteRecordBtn.png", nullptr, 1835, 410, 1100);
    // Not part of any group whose hiding is shown by showButtons here, so it is hidden on its own.
    if (m_InviteRecordBtn) m_InviteRecordBtn->setVisible(false);
    // Has to come last: it hides through the member pointers, which are all set only now.
    hideAllBtnFrame();
}

// Skips buttons that could not be created, so callers can list a whole group without testing each
// one.
void GamePlayerLayer::showButtons(const std::vector<ZQTouchSprite*>& buttons, bool show) {
    for (ZQTouchSprite* b : buttons)
        if (b) b->setVisible(show);
}

void GamePlayerLayer::setShowPlayCardFrame(bool show) {
    // Hiding the rest happens only when showing. hideAllBtnFrame calls this method with false, so
    // the condition also keeps the two from calling each other without end.
    if (show) hideAllBtnFrame();
    showButtons({m_lUnOut, m_lTips, m_lDown, m_lchupai}, show);
}

void GamePlayerLayer::setShowLandlordFrame(bool show, int noCallCount) {
    if (show) hideAllBtnFrame();
    showButtons({m_lJiaoDiZhu, m_lBuJiaoDiZhu}, show);
    // A count of 3 disables the refusing button, which leaves calling as the only answer. Any
    // other count enables it again, including the 0 passed when the pair is hidden, so the lock
    // does not carry over to the next round.
    if (m_lBuJiaoDiZhu) m_lBuJiaoDiZhu->setEnabled(noCallCount != 3);
}

void GamePlayerLayer::setShowGraplordFrame(bool show) {
    if (show) {
        hideAllBtnFrame();
        // The guide is opened only for a player in guide mode, and after the other groups are
        // hidden.
        if (UserData::getInstance()->getIsInGuide()) showQiangGuide();
    }
    showButtons({m_lGrapLord, m_lNotGrapLord}, show);
}

void GamePlayerLayer::setShowMingPaiFrame(bool show) {
    if (show) {
        hideAllBtnFrame();
        if (UserData::getInstance()->getIsInGuide()) showMingGuide();
    }
    showButtons({m_lMingpai, m_lBuMingpai}, show);
}

void GamePlayerLayer::setShowJiaBeiFrame(bool show) {
    if (show) {
        hideAllBtnFrame();
        // The doubling help is called each time the row is shown, while the guide below depends on
        // guide mode.
        showjiabeiHelp();
        if (UserData::getInstance()->getIsInGuide()) showJiaBeiGuide();
    }
    showButtons({m_lSurperJiaBei, m_lJiaBei, m_lBuJiaBei}, show);
}

// Hiding also puts the countdown text back to 15, so the next game over does not open with an old
// number. Showing picks one of two layouts for the continue button: text and countdown side by
// side, or the text alone in the middle.
void GamePlayerLayer::setShowGameOverFrame(bool show) {
    if (!show) {
        showButtons({m_lLeaveGame, m_lContinueGame}, false);
        if (m_lTimeTx) m_lTimeTx->setString(kOverTexts.format("g_over_times", 15));
        return;
    }
    // When the countdown has already run out, this one request is dropped and the flag cleared, so
    // the following request shows the buttons again. Returning before hideAllBtnFrame leaves the
    // other groups as they are.
    if (m_IsGameOverTimeUp) {
        m_IsGameOverTimeUp = false;
        return;
    }
    hideAllBtnFrame();
    showButtons({m_lLeaveGame, m_lContinueGame}, true);
    // A setting never stored counts as on. On a button 400 wide the text then sits at 128 and the
    // countdown at 312, so they do not overlap.
    if (eng::UserDefault::getInstance()->getBoolForKey("continu_key", true)) {
        if (m_lContinueGame && m_lContinueTx && m_lTimeTx) {
            const eng::Size size = m_lContinueGame->getContentSize();
            m_lContinueTx->setPosition(size.width * 0.32f, size.height * 0.5f);
            m_lTimeTx->setPosition(size.width * 0.78f, size.height * 0.5f);
            m_lTimeTx->setVisible(true);
        }
    } else {
        colseTimeShow();
    }
}

// Calls every group with false, which none of the setters in this file answers with another call
// to this method. The 0 for the landlord pair enables its refusing button again.
void GamePlayerLayer::hideAllBtnFrame() {
    setShowPlayCardFrame(false);
    setShowLandlordFrame(false, 0);
    setShowGraplordFrame(false);
    setShowMingPaiFrame(false);
    setShowJiaBeiFrame(false);
    setShowGameOverFrame(false);
    setShowInviteFrame(false, false);
}

// These four have the signature the scheduler needs and ignore the elapsed time. They pass the
// button itself to the normal handler, so an automatic press is logged, cancelled and sent like a
// real one. The first two accept, the last two refuse; a button that was never created is null and
// the handler drops it.
void GamePlayerLayer::touchJiaodizhu(float) { onTouchSpriteDepress(m_lJiaoDiZhu); }
void GamePlayerLayer::touchQiangdizhu(float) { onTouchSpriteDepress(m_lGrapLord); }
void GamePlayerLayer::touchNoMing(float) { onTouchSpriteDepress(m_lBuMingpai); }
void GamePlayerLayer::touchNoJia(float) { onTouchSpriteDepress(m_lBuJiaBei); }

void GamePlayerLayer::onTouchSpriteDepress(eng::Ref* sender) {
    auto* button = dynamic_cast<ZQTouchSprite*>(sender);
    // A cast of null or of another type gives null, so such a sender ends here, before any guide
    // is hidden.
    if (!button) return;
    const int tag = button->getTag();
    // Any button press closes an open guide, whatever the button does afterwards.
    hideGuideLayer();
    if (const char* name = pressName(tag)) eng::log("%s press!", name);
    GameInviteDataManager* room = GameInviteDataManager::getInstance();
    switch (tag) {
        case kBtnUnOut:
            // The suggested cards are reset before the pass is requested. Without a hand the pass
            // is still sent.
            if (hand()) hand()->ResetSmartOutCard();
            logic()->requestPass();
            break;
        case kBtnTips:
            // Tips and play are ignored while cards are being selected, so they cannot act on a
            // half-made selection.
            if (!m_IsCardSelecting && hand()) hand()->onTipBtnClick();
            break;
        case kBtnDown:
            if (hand()) hand()->putCardsDown();
            break;
        case kBtnChupai:
            if (!m_IsCardSelecting) {
                // The row is hidden before the hand acts, so if the hand shows it again during
                // that call, it stays visible.
                setShowPlayCardFrame(false);
                if (hand()) hand()->onOutCardBtnClick();
            }
            break;
        case kBtnJiaoDiZhu:
        case kBtnBuJiaoDiZhu:
            // Stops a pending automatic press, which would otherwise send a second answer after
            // the player's own.
            unschedule(&GamePlayerLayer::touchJiaodizhu);
            setShowLandlordFrame(false, 0);
            // Both buttons share this branch, and the comparison turns the tag into the answer:
            // true for calling, false for refusing. The grabbing pair below works the same way.
            MsgLordGameRequest::sendSelfCallLord(tag == kBtnJiaoDiZhu);
            break;
        case kBtnGrapLord:
        case kBtnNotGrapLord:
            unschedule(&GamePlayerLayer::touchQiangdizhu);
            setShowGraplordFrame(false);
            MsgLordGameRequest::sendSelfGrabLord(tag == kBtnGrapLord);
            break;
        case kBtnMingpai:
            unschedule(&GamePlayerLayer::touchNoMing);
            setShowMingPaiFrame(false);
            if (hand()) hand()->onMinPaiBtnClick();
            break;
        case kBtnBuMingpai:
            unschedule(&GamePlayerLayer::touchNoMing);
            setShowMingPaiFrame(false);
            logic()->requestNoMinPai();
            break;
        case kBtnJiaBei:
        case kBtnBuJiaBei:
            unschedule(&GamePlayerLayer::touchNoJia);
            setShowJiaBeiFrame(false);
            // Sends 1 for doubling and 0 for declining; super-double has its own branch because it
            // uses up an item.
            MsgLordGameRequest::sendJiaBei(tag == kBtnJiaBei ? 1 : 0);
            break;
        case kBtnSurperJiaBei: {
            // Without the item's record nothing can be sent: the player holds no super-double card.
            BackpackDataStruct* record = UserData::getInstance()->getMagicByFID(TableItem::SuperDouble);
            if (!record) {
                ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("g_Game_no_superDouble", "GameScene"),
                                  2);
                break;
            }
            // Only the request goes out here and the row stays up; jiaBeiX4Show is what hides it.
            MsgCommonRequest::sendItemUseReq(record->MagicID);
            break;
        }
        case kBtnInviteFriend:
            logic()->GameInviteFriendCallBack();
            break;
        case kBtnReady:
            // The press only hides the button and sends the action. m_IsInviteReady is set later,
            // when setPlayerStatus receives the ready status for the own seat.
            if (m_lReady) m_lReady->setVisible(false);
            MsgInviteGameRequest::sendRoomUserAction(room->getGameZoneId(), room->getRoomId(),
                                                     UserData::getInstance()->getUserID(), RoomAct::Ready, 0);
            break;
        case kBtnLeaveGame:
            setShowGameOverFrame(false);
            // The countdown is ended before the return callback, so it is no longer running when
            // the table is left.
            if (GameBasicScene* scene = logic()->getpUIgameScene()) scene->endGameOverTime();
            logic()->TopMenuReturnCallback();
            break;
        case kBtnContinueGame:
            setShowGameOverFrame(false);
            logic()->GameOverContinueCallBack();
            break;
        case kBtnInviteRecord:
            MsgInviteGameRequest::sendRoomUserAction(room->getGameZoneId(), room->getRoomId(),
                                                     UserData::getInstance()->getUserID(), RoomAct::SeriesRecord, 0);
            break;
        default:
            break;
    }
}

// Prepares the table for another round. With keepSeats true the status marks, the visible buttons
// and the opponents' heads stay; everything after that block is cleared in both cases.
void GamePlayerLayer::reset(bool keepSeats) {
    // A flag left over from the last countdown would make the next game over show no buttons.
    m_IsGameOverTimeUp = false;
    if (!keepSeats) {
        hideAllPlayerStatus();
        hideAllBtnFrame();
        if (m_npcLeft) m_npcLeft->resetHead();
        if (m_npcRight) m_npcRight->resetHead();
    }
    endCountdown();
    // The qualified name calls the base version for the own seat, whatever keepSeats says.
    Player::resetHead();
    m_IsStartInviteCountDown = false;
    if (m_pJiaBeiSprite) m_pJiaBeiSprite->setVisible(false);
    if (m_pOweMingPaiSprite) m_pOweMingPaiSprite->setVisible(false);
    m_IsInviteReady = false;
    if (GameBasicScene* scene = logic()->getpUIgameScene())
        if (PockerRecordLayer* counter = scene->getpPockerRecordLayer()) counter->setpIsCanUseInRound(false);
    m_pIsCallLord = false;
    m_IsCardSelecting = false;
    for (NpcPlayer* seat : {m_npcLeft, m_npcRight}) {
        if (!seat) continue;
        seat->setpIsCallLord(false);
        seat->setpIsOutCard(false);
        seat->cleanPoker();
        if (seat->getLandlordMark()) seat->getLandlordMark()->setVisible(false);
        // Returns each opponent's figure to idle, as the winning or losing pose from
        // showGameOverAction is started as a loop.
        if (PlayerObj* figure = seat->getpPlayerObj()) figure->play(PlayerObj::kIdle, true, -1, -1);
        seat->hideUserInfo();
        if (seat->getpJiaBeiSprite()) seat->getpJiaBeiSprite()->setVisible(false);
    }
}

// A lighter cleanup than reset: landlord marks, doubling marks, figures and the own head are not
// touched here, so the result of the round can stay in view. Opponents' cards, status marks,
// buttons and the clock go.
void GamePlayerLayer::gameOverReset() {
    m_IsGameOverTimeUp = false;
    hideAllPlayerStatus();
    hideAllBtnFrame();
    endCountdown();
    m_IsInviteReady = false;
    if (m_npcLeft) m_npcLeft->cleanPoker();
    if (m_npcRight) m_npcRight->cleanPoker();
    // Runs after m_IsInviteReady is cleared, so the refresh can already see the own player as not
    // ready.
    updateKnockStatus();
}

// Opponents just get the mark. For the own seat, which any site other than 1 or 2 selects, passing
// also puts raised cards down, and being ready records the flag before the private-room state is
// refreshed.
void GamePlayerLayer::setPlayerStatus(int status, PlayerSite site) {
    if (site == 2) {
        m_npcLeft->setPlayStatus(status);
    } else if (site == 1) {
        m_npcRight->setPlayStatus(status);
    } else {
        setPlayStatus(status);
        if (status == kStatusPassed && hand()) hand()->putCardsDown();
        if (status == kStatusReady) {
            m_IsInviteReady = true;
            updateInviteUserStatus();
        }
    }
}

// Acts only for the opponents; site 0 does nothing here. The flag is inverted on the way: resume
// true reaches dealAction as false.
void GamePlayerLayer::dealNpcPoker(PlayerSite site, int count, bool resume) {
    if (site == 2)
        m_npcLeft->dealAction(count, !resume);
    else if (site == 1)
        m_npcRight->dealAction(count, !resume);
}

// Closes the whole doubling row, including the super-double button that the press handler leaves
// visible.
void GamePlayerLayer::jiaBeiX4Show() { setShowJiaBeiFrame(false); }
