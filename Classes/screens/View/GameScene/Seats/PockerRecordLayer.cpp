/*
 * Keeps a map from card number to cards still unplayed, draws it as a row of fifteen labels, and
 * steers the presses that show or hide that row. Playing, resetting and resuming a hand change the
 * map and redraw the row, whether or not it is visible. A press on the icon either toggles the row
 * at once or slides out a panel, whose button sends an item request; the row then opens in
 * onRPUseSuccess, not in the press itself. A separate one-second timer drives the time badge on
 * the icon until the countdown ends or the layer leaves the scene.
 */
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "2d/ActionEase.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/SeatRules.h"
#include "base/Console.h"
#include "base/Director.h"
#include "ui/ImageView.h"
#include "Control/Data/GameRoom.h"

namespace {

GameLogicManager* logic() { return GameLogicManager::getInstance(); }

eng::Label* label(const std::string& text, float size) {
    eng::Label* l = eng::Label::createWithTTF(text, kFont, D(size), eng::Size::ZERO, eng::TextHAlignment::LEFT,
                                              eng::TextVAlignment::CENTER);
    return l;
}

const TextSection kOtherTexts{"Other"};

}  // namespace

const int PockerRecordLayer::kDisplayOrder[15] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

PockerRecordLayer* PockerRecordLayer::create() {
    PockerRecordLayer* layer = new PockerRecordLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Succeeds even when a picture could not be made, because createRPView then just stops early or
// skips that part; this is why the methods below test the node pointers before using them.
bool PockerRecordLayer::init() {
    if (!eng::LayerColor::init()) return false;
    createRPView();
    return true;
}

void PockerRecordLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::log("PockerRecordLayer::onEnter");
}

// The countdown lives in UserData under its key, not in this layer, so it has to be deleted here
// along with the scheduled callback.
void PockerRecordLayer::onExit() {
    eng::LayerColor::onExit();
    UserData::getInstance()->deleteTimeLineByKey(kCountdownKey);
    unschedule(&PockerRecordLayer::updateTimer);
    eng::log("PockerRecordLayer::onExit");
}

void PockerRecordLayer::createRPView() {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    // A full deck: 13 numbers with 4 cards plus two jokers with 1, so 13 * 4 + 2 = 54.
    for (int n = 1; n <= 13; ++n) recordMap[n] = 4;
    recordMap[14] = recordMap[15] = 1;

    m_RecordBg = eng::Sprite::createWithSpriteFrameName("GameSceneJipaiqiBg.png");
    if (m_RecordBg) {
        m_RecordBg->setPosition(VisibleRect::getVec2ByDesign(978, 138));
        addChild(m_RecordBg, 2000);
        redraw();
        m_RecordBg->setVisible(false);
    }

    m_RecordIcon = ZQTouchSprite::createCrossButtonWithSpriteFrameName(
        "GameScenePockRecord.png", "", this, zq_press_selector(PockerRecordLayer::onTouchSpriteDepress));
    // The panel below is sized and placed from the icon, so without an icon neither the panel nor
    // its button is built.
    if (!m_RecordIcon) return;
    m_RecordIcon->setPosition(vis.width * 0.96f, vis.height * 0.18f);
    m_RecordIcon->setScale(0.7f);
    addChild(m_RecordIcon, 2000, kRecordIconTag);
    const int type = logic()->getCurRoomType();
    // In matches and private rooms the icon is hidden, which leaves the player nothing to press to
    // bring up the row or the panel.
    if (type == RoomPlay::Match || type == RoomPlay::Private) m_RecordIcon->setVisible(false);

    const eng::Size icon = m_RecordIcon->getContentSize();
    m_m_pImageRPbg = eng::ui::ImageView::create("CommonGrayBgp9.png", eng::ui::Widget::TextureResType::PLIST);
    m_m_pImageRPbg->setScale9Enabled(true);
    m_m_pImageRPbg->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_m_pImageRPbg->setContentSize(eng::Size(D(1020), icon.height * 0.68f));
    m_m_pImageRPbg->setPosition(m_RecordIcon->getPosition() - eng::Vec2(3, 0));
    addChild(m_m_pImageRPbg);
    // With the anchor on the left edge, a negative x scale makes the panel extend to the left of
    // the icon. Positions inside it are mirrored too: a larger x lies further left on screen. The
    // detail text and the button caption carry their own scale of -1 so that they read the right
    // way round.
    m_m_pImageRPbg->setScaleX(-1);
    m_m_pImageRPbg->setScaleY(1);
    m_m_pImageRPbg->setVisible(false);
    rpPanelOpen = false;

    m_lRPDetail = label("", 40);
    m_lRPDetail->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_lRPDetail->setColor(eng::Color3B(255, 246, 206));
    m_lRPDetail->setScaleX(-1);
    m_m_pImageRPbg->addChild(m_lRPDetail);

    m_pBtn = ZQTouchSprite::createWithSpriteFrameName("CommonBtnGameing.png", this,
                                                      zq_press_selector(PockerRecordLayer::onTouchSpriteDepress));
    if (m_pBtn) {
        const eng::Size panel = m_m_pImageRPbg->getContentSize();
        const eng::Size button = m_pBtn->getContentSize();
        m_pBtn->setPosition(panel.width - 0.53f * button.width, 0.5f * panel.height);
        m_m_pImageRPbg->addChild(m_pBtn, 100, kUseButtonTag);
        // Stays off while the panel is closed; showRPCtr turns it on and closeRPCtr off again.
        m_pBtn->setEnabled(false);
        eng::Label* use =
            label(ZQXMLManager::getInstance()->getZQStringFromXML("BackpackLayer_Use", "BackpackLayer"), 50);
        use->setPosition(button.width * 0.5f, button.height * 0.55f);
        use->setColor(eng::Color3B(135, 64, 42));
        use->setScaleX(-1);
        m_pBtn->addChild(use);
    }
}

// Looks up with find instead of the index operator, so that asking about an unknown number does
// not add an entry to the map.
int PockerRecordLayer::remainingOf(int cardNumber) const {
    auto it = recordMap.find(cardNumber);
    return it == recordMap.end() ? 0 : it->second;
}

// Rebuilds the whole row from the map. The old labels are removed first, otherwise new counts
// would be drawn over them. Columns stand 60 design units apart: index 0 (number 15) at 109, index
// 14 (number 1) at 109 + 60 * 14 = 949.
void PockerRecordLayer::redraw() {
    if (!m_RecordBg) return;
    m_RecordBg->removeAllChildrenWithCleanup(true);
    for (int i = 0; i < 15; ++i) {
        const int count = recordMap[kDisplayOrder[i]];  // a number missing from the map is entered with 0
        eng::Label* column = label(std::to_string(count), 45);
        column->setPosition(D(109 + 60 * i), D(30));
        column->setTag(kDisplayOrder[i]);
        m_RecordBg->addChild(column);
    }
}

// Takes the newly played cards and lowers their numbers by one per card: a pair of number 13
// brings its count from 4 to 2. The counts are running totals, so a given play must be passed in
// only once. Null entries in the list are skipped.
void PockerRecordLayer::updataRecord(std::vector<PokerObject*>* cards) {
    if (m_RecordBg) m_RecordBg->removeAllChildrenWithCleanup(true);
    if (!cards) return;
    for (PokerObject* card : *cards)
        if (card) recordMap[card->getPokerNum()] -= 1;
    redraw();
}

// Prepares for a new hand: full counts again and the row hidden. The flag has to be cleared
// together with the visibility, since addRecord derives the next visibility from it. The redraw
// happens while the row is hidden, so it is ready when next shown.
void PockerRecordLayer::resetRecord() {
    if (m_RecordBg) {
        m_RecordBg->removeAllChildrenWithCleanup(true);
        m_RecordBg->setVisible(false);
    }
    m_IsUsedRecord = false;
    for (int n = 13; n >= 1; --n) recordMap[n] = 4;
    recordMap[14] = recordMap[15] = 1;
    redraw();
}

// Replaces the counts when a hand is resumed. Index i stands for number 15 - i and reads entry 14
// - i, so i = 12 sets number 3 from entry 2. A list of another length is logged but still applied.
// Whether the row is visible is not touched here.
void PockerRecordLayer::updataReopenRecord(std::vector<int> counts) {
    if (counts.size() != 15) eng::log("card counter resume with %d counts instead of 15", int(counts.size()));
    for (int i = 0; i < 15; ++i) recordMap[kDisplayOrder[i]] = SeatRules::entryOr(counts, 14 - i, 0);
    redraw();
}

// Both ends of the state range count, so the counter can be used from kGameStateMingPai up to and
// including kGameStatePlaying.
bool PockerRecordLayer::canUseRP() const {
    const int state = logic()->getGameState();
    return state >= kGameStateMingPai && state <= kGameStatePlaying;
}

// A toggle: the visibility is set from the old flag, then the flag flips, so afterwards both
// agree. Starting from false, the row becomes visible and the flag true. Code that wants the row
// hidden for certain must test m_IsUsedRecord before calling, as touchRecordBtn does.
void PockerRecordLayer::addRecord() {
    if (m_RecordBg) m_RecordBg->setVisible(!m_IsUsedRecord);
    m_IsUsedRecord = !m_IsUsedRecord;
}

// Decides what a press on the icon means, in order of priority: a resumed hand whose counter was
// already on, a counter already allowed in this hand, a running time-limited counter, and last the
// item offer. The first case that applies returns, so moving a block changes which one wins.
void PockerRecordLayer::touchRecordBtn() {
    eng::log("PockerRecordLayer::touchRecordBtn");
    if (!m_m_pImageRPbg) return;
    m_m_pImageRPbg->setVisible(true);
    const BackpackDataStruct item = logic()->getBackPackInfoByFid(kCounterItem);
    const eng::Size panel = m_m_pImageRPbg->getContentSize();
    auto detailAt = [this, panel](float share) { m_lRPDetail->setPosition(panel.width * share, panel.height * 0.5f); };
    auto useButton = [this](bool on) {
        if (!m_pBtn) return;
        m_pBtn->setVisible(on);
        m_pBtn->setEnabled(on);
    };
    // The resume mark is used up by the first press. With a record flag of 1 the row opens without
    // another item being spent; with any other value the press goes on to the ordinary cases.
    if (logic()->getpIsThisRoundResume()) {
        logic()->setpIsThisRoundResume(false);
        if (ZQDataManager::getInstance()->m_startData.getRecordCardFlag() == 1) {
            addRecord();
            closeRPCtr();
            return;
        }
    }
    // Once allowed in this hand, further presses just switch the row on and off.
    if (m_pIsCanUseInRound && canUseRP()) {
        addRecord();
        closeRPCtr();
        return;
    }
    // Time left on the limited counter grants the use without an item, so from the next press on
    // the case above handles the toggling while the game state permits it.
    if (sevenDaySeconds > 0) {
        m_pIsCanUseInRound = true;
        if (rpPanelOpen) {
            if (m_IsUsedRecord) addRecord();
            closeRPCtr();
            return;
        }
        if (canUseRP()) {
            addRecord();
            closeRPCtr();
            useButton(true);
            detailAt(0.4f);
            return;
        }
        showRPCtr();
        m_lRPDetail->setString(kOtherTexts.format("other_rpCanotUseTip2", item.MagicCount));
        // Must follow showRPCtr, which enables the button; called before it, the button would end
        // up hidden but still enabled. The text moves nearer the middle, to 0.48, because no
        // button needs the room.
        useButton(false);
        detailAt(0.48f);
        return;
    }
    // Drops a pending automatic close from an earlier opening, which could otherwise shut a panel
    // that has just been opened again.
    m_m_pImageRPbg->stopAllActions();
    if (rpPanelOpen) {
        if (m_IsUsedRecord) addRecord();
        closeRPCtr();
        return;
    }
    showRPCtr();
    if (canUseRP()) {
        // Owning at least one item shows the text with the number held; with none, the text shows
        // MagicParam, the amount the button handler compares with the player's gold.
        m_lRPDetail->setString(item.MagicCount >= 1 ? kOtherTexts.format("other_rpUseHad", item.MagicCount)
                                                    : kOtherTexts.format("other_rpUseBuy", item.MagicParam));
        useButton(true);
        detailAt(0.4f);
    } else {
        m_lRPDetail->setString(kOtherTexts.format("other_rpCanotUseTip", item.MagicCount));
        useButton(false);
        detailAt(0.48f);
    }
}

void PockerRecordLayer::onTouchSpriteDepress(eng::Ref* sender) {
    auto* button = dynamic_cast<ZQTouchSprite*>(sender);
    if (!button) return;
    if (button->getTag() == kRecordIconTag) {
        eng::log("BIN_GAMEPLAYERLAYER_RECORD_TAG press!");
        touchRecordBtn();
    } else if (button->getTag() == kUseButtonTag) {
        const BackpackDataStruct item = logic()->getBackPackInfoByFid(kCounterItem);
        const long long gold = StringTool::readBalance(UserData::getInstance()->getGameGold());
        // Without a record of the item there is nothing to use.
        if (item.MagicID != 0 && (gold >= item.MagicParam || item.MagicCount != 0)) {
            MsgCommonRequest::sendItemUseReq(item.MagicID);
        } else {
            ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("room_jipaiq_notEnough", "RoomListLayer"),
                              0.8f);
        }
    }
}

// Runs once the use has succeeded: allows toggling for this hand, flips the row on, closes the
// offer and takes one item off the local count.
void PockerRecordLayer::onRPUseSuccess() {
    m_pIsCanUseInRound = true;
    addRecord();
    if (rpPanelOpen) closeRPCtr();
    logic()->minusPropNumOfGame(kCounterItem);
}

// Opens over half a second, waits four seconds and then closes itself. The target x scale is -1,
// not 1, to keep the mirrored layout set up in createRPView.
void PockerRecordLayer::showRPCtr() {
    if (!m_m_pImageRPbg) return;
    m_m_pImageRPbg->setTouchEnabled(true);
    m_m_pImageRPbg->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::Spawn::create(eng::FadeIn::create(0.5f), eng::ScaleTo::create(0.5f, -1, 1)), 3),
        eng::DelayTime::create(4), eng::CallFunc::create([this] { closeRPCtr(); }),
        eng::CallFunc::create([this] { endRPPanelOpen(); })));
    if (m_pBtn) m_pBtn->setEnabled(true);
    rpPanelOpen = true;
}

void PockerRecordLayer::closeRPCtr() {
    if (!m_m_pImageRPbg) return;
    m_m_pImageRPbg->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::Spawn::create(eng::FadeOut::create(0.5f), eng::ScaleTo::create(0.5f, 0, -1)), 3),
        eng::CallFunc::create([this] { endRPPanelOpen(); })));
    m_m_pImageRPbg->setTouchEnabled(false);
    if (m_pBtn) m_pBtn->setEnabled(false);
    // Cleared at once, not when the animation ends, so a press during the closing half second
    // already counts as a press on a closed panel.
    rpPanelOpen = false;
}

void PockerRecordLayer::endRPPanelOpen() {
    if (m_m_pImageRPbg) m_m_pImageRPbg->setTouchEnabled(false);
}

std::string PockerRecordLayer::getTimeString(int seconds) { return SeatRules::getTimeString(seconds); }

// Reads the time left on the limited counter and puts a badge on the icon. The old countdown and
// the old badge are removed first, so calling it again does not leave two of either.
void PockerRecordLayer::addTimeDickByRec() {
    sevenDaySeconds = logic()->getnSevenDayRPTime();
    if (sevenDaySeconds == 0) return;
    UserData* user = UserData::getInstance();
    user->deleteTimeLineByKey(kCountdownKey);
    user->applyHandleSchduleTime(kCountdownKey, sevenDaySeconds, false);
    if (sevenDaySeconds <= 0 || !m_RecordIcon) return;
    m_RecordIcon->removeChildByTag(kTimeBadgeTag);
    const eng::Size icon = m_RecordIcon->getContentSize();
    eng::Scale9Sprite* badge = eng::Scale9Sprite::createWithSpriteFrameName("CommonGrayBgl.png");
    if (!badge) return;
    badge->setContentSize(eng::Size(icon.width * 0.7f, icon.height * 0.25f));
    badge->setPosition(icon.width * 0.5f, badge->getContentSize().height / 2);
    m_RecordIcon->addChild(badge, 1, kTimeBadgeTag);
    std::string text;
    // Above one day the badge shows started days: 100000 seconds give 100000 / 86400 + 1 = 2. No
    // timer is started for this text. At exactly 86400 or below, the clock text is used and the
    // one-second timer runs.
    if (sevenDaySeconds > 86400) {
        text = ZQXMLManager::getInstance()->formatZQString("B_Msg_LastDayTxt", "BackpackLayer",
                                                           sevenDaySeconds / 86400 + 1);
    } else {
        text = getTimeString(sevenDaySeconds);
        --sevenDaySeconds;
        startTimer();
    }
    m_lRecordLastTime = label(text, 38);
    m_lRecordLastTime->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_lRecordLastTime->setColor(eng::Color3B::WHITE);
    m_lRecordLastTime->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    badge->addChild(m_lRecordLastTime);
}

void PockerRecordLayer::startTimer() { schedule(&PockerRecordLayer::updateTimer, 1.0f); }

void PockerRecordLayer::endTimer() { unschedule(&PockerRecordLayer::updateTimer); }

// Ticks once a second, taking the time from the countdown in UserData and not from
// sevenDaySeconds. Below one second it ends the countdown, the schedule and the badge.
void PockerRecordLayer::updateTimer(float) {
    UserData* user = UserData::getInstance();
    const long long left = user->getCurTimeOfTimeLine(kCountdownKey).remaining;
    if (left < 1) {
        user->deleteTimeLineByKey(kCountdownKey);
        endTimer();
        if (m_RecordIcon) m_RecordIcon->removeChildByTag(kTimeBadgeTag);
        // The label was a child of the removed badge, so the pointer must not be kept.
        m_lRecordLastTime = nullptr;
        return;
    }
    user->updateTimeLine(kCountdownKey);
    if (m_lRecordLastTime) m_lRecordLastTime->setString(getTimeString(int(left)));
}
