/*
 * Builds the strip along the table's top edge once, in createView, and afterwards mostly changes
 * what it shows. Three status readings (battery, clock, network) are polled by one timer that runs
 * between onEnter and onExit. The reward line takes the same space as these readings, so
 * showKeyWin and unShowKeyWin swap the two groups by visibility. The offer bubble below the strip
 * has its own life: createPerspective builds it hidden, a delayed callback may reveal it, and
 * using it or calling delectSprietUse removes it. The node tree owns the nodes; a null pointer
 * means that a part was not built.
 */
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "Control/Data/ProfileRules.h"
#include <algorithm>
#include "2d/Label.h"
#include "2d/ProgressTimer.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "base/Director.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"
#include "Control/Data/GameRoom.h"

namespace {

const eng::Color3B kBarText(254, 255, 216);

// The test excludes two room types instead of listing the ones with a reward, so a further type
// counts as a reward room unless it is added here.
bool rewardRoom() {
    const int type = GameLogicManager::getInstance()->getCurRoomType();
    return type != RoomPlay::Private && type != RoomPlay::Match;
}

}  // namespace

// A layer whose init fails has not been autoreleased yet, so it is deleted by hand and the caller
// gets null.
GameTopMenuLayer* GameTopMenuLayer::create() {
    GameTopMenuLayer* layer = new GameTopMenuLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The backing colour is fully transparent. createView reports nothing back, so a strip without its
// background picture still yields a valid, empty layer.
bool GameTopMenuLayer::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    createView();
    return true;
}

void GameTopMenuLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // createView has already filled in the readings once, so the first timed refresh can wait its
    // full 20 seconds.
    schedule(&GameTopMenuLayer::updateAllStatu, 20.0f);
}

void GameTopMenuLayer::onExit() {
    unschedule(&GameTopMenuLayer::updateAllStatu);
    eng::LayerColor::onExit();
}

void GameTopMenuLayer::createView() {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    m_pBgSprite = eng::Sprite::createWithSpriteFrameName("GameSceneTopMenuBg.png");
    // Every other node hangs on this sprite. When it is missing, the battery, clock and network
    // members keep their null defaults and the update methods skip them.
    if (!m_pBgSprite) return;
    m_pBgSprite->setPosition(vis.width / 2, vis.height - m_pBgSprite->getContentSize().height / 2);
    addChild(m_pBgSprite, 1);

    batteryFrame = eng::Sprite::createWithSpriteFrameName("GameSceneBattry.png");
    if (batteryFrame) {
        batteryFrame->setPosition(DP(54, 32));
        m_pBgSprite->addChild(batteryFrame, 1);
        if (eng::Sprite* level = eng::Sprite::createWithSpriteFrameName("GameScenebattryPrent.png")) {
            batteryBar = eng::ProgressTimer::create(level);
            // A bar filling from the left, as a battery reads.
            batteryBar->setType(eng::ProgressTimer::Type::BAR);
            // With the midpoint on the left edge and change allowed in x only, 40 percent draws
            // the left 40 percent of the picture at its full height.
            batteryBar->setMidpoint(eng::Vec2(0, 0.5f));
            batteryBar->setBarChangeRate(eng::Vec2(1, 0));
            const eng::Size size = batteryFrame->getContentSize();
            batteryBar->setPosition(size.width * 0.48f, size.height * 0.48f);
            batteryFrame->addChild(batteryBar);
        }
    }
    // The text stays empty here; the updateAllStatu call at the end of this method writes the time
    // before the strip is first drawn.
    clockLabel = eng::Label::createWithSystemFont("", "", D(38));
    clockLabel->setColor(kBarText);
    clockLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
    clockLabel->setPosition(DP(35, 70));
    m_pBgSprite->addChild(clockLabel, 1);
    netIcon = eng::Sprite::createWithSpriteFrameName("GameSceneWifi_4.png");
    if (netIcon) {
        netIcon->setPosition(DP(111, 34));
        m_pBgSprite->addChild(netIcon, 1);
    }

    if (rewardRoom()) {
        // A reward text and amount already in the store win over the room's own values, which are
        // read and saved only when the store has none.
        eng::UserDefault* store = eng::UserDefault::getInstance();
        const GameRoom& room = ZQDataManager::getInstance()->m_curGameRoom;
        std::string award = store->getStringForKey("awardStr", "");
        if (award.empty()) {
            award = room.getRoomAwardInfo();
            store->setStringForKey("awardStr", award);
        }
        int amount = store->getIntegerForKey("maxA", -1);
        // -1 marks "nothing stored", so a stored amount of 0 is still taken as a real value.
        if (amount == -1) {
            amount = room.getRoomMaxFortune();
            store->setIntegerForKey("maxA", amount);
        }
        // Count first, picture second: "3,abc.png" shows the picture for abc.png followed by "X3".
        // Further fields are ignored.
        const std::vector<std::string> fields = StringTool::split(award, ",");
        // The line needs both the count and the picture name; the picture name must be a plain name.
        if (!award.empty() && fields.size() >= 2) {
            m_pWinMax =
                eng::Label::createWithSystemFont(ZQXMLManager::getInstance()->formatZQString(
                                                     "g_Game_top_key", "GameScene", FactoryTools::formatMoney(amount)),
                                                 "", D(50));
            m_pWinMax->setColor(kBarText);
            m_pWinMax->setAnchorPoint(eng::Vec2(0, 0.5f));
            m_pWinMax->setPosition(DP(50, 50));
            m_pBgSprite->addChild(m_pWinMax, 1);
            m_pKey = eng::Sprite::create(ProfileRules::itemPicture(fields[1]));
            if (m_pKey) {
                m_pKey->setScale(0.3f);
                const float w = m_pKey->getContentSize().width;
                // The label is anchored at its left edge and the picture at its centre, so half
                // the scaled picture width is added to make them touch. With text at x 50, 200
                // wide, and a picture 100 wide, the centre is 50 + 200 + 15 = 265 and the picture
                // spans 250 to 280.
                m_pKey->setPosition(m_pWinMax->getPositionX() + m_pWinMax->getContentSize().width + 0.3f * w * 0.5f,
                                    m_pWinMax->getPositionY());
                m_pBgSprite->addChild(m_pKey, 1);
                m_pKeyNum = eng::Label::createWithSystemFont("X" + fields[0], "", D(50));
                m_pKeyNum->setColor(kBarText);
                m_pKeyNum->setPosition(m_pKey->getPositionX() + 0.3f * w - 4, m_pKey->getPositionY());
                m_pBgSprite->addChild(m_pKeyNum, 1);
            }
        }
    }
    // The readings are filled in before the reward line may cover them. The timer keeps updating
    // them while they are hidden, so unShowKeyWin brings back current values.
    updateAllStatu(0);
    if (rewardRoom()) showKeyWin();
}

// The elapsed time is not used, which lets createView call the timer callback directly with 0.
void GameTopMenuLayer::updateAllStatu(float) {
    updateBatteryStatu();
    updateTimeStatu();
    updateNetStatu();
}

void GameTopMenuLayer::updateBatteryStatu() {
    if (batteryBar) batteryBar->setPercentage(float(PlatformUtils::getBatteryPersent()));
}

void GameTopMenuLayer::updateTimeStatu() {
    if (clockLabel) clockLabel->setString(PlatformUtils::getFormatCurTime(false));
}

// Every network type other than "wifi" gets the signal pictures. The level is clamped to 1 to 4 to
// match the picture names: wifi at 0 gives GameSceneWifi_1.png, and another network at 7 gives
// GameSceneSignal_4.png.
void GameTopMenuLayer::updateNetStatu() {
    if (!netIcon) return;
    const bool wifi = PlatformUtils::getNetType() == "wifi";
    int level = PlatformUtils::getNetStatus();
    level = level <= 0 ? 1 : std::min(level, 4);
    netIcon->setSpriteFrame(std::string(wifi ? "GameSceneWifi_" : "GameSceneSignal_") + std::to_string(level) + ".png");
}

// The casts give each list a single element type, since Label and Sprite pointers mixed together
// would not deduce one. Hiding the battery frame hides the level bar too, because the bar is its
// child.
void GameTopMenuLayer::showKeyWin() {
    for (eng::Node* n :
         {static_cast<eng::Node*>(m_pWinMax), static_cast<eng::Node*>(m_pKey), static_cast<eng::Node*>(m_pKeyNum)})
        if (n) n->setVisible(true);
    for (eng::Node* n :
         {static_cast<eng::Node*>(batteryFrame), static_cast<eng::Node*>(clockLabel), static_cast<eng::Node*>(netIcon)})
        if (n) n->setVisible(false);
}

void GameTopMenuLayer::unShowKeyWin() {
    for (eng::Node* n :
         {static_cast<eng::Node*>(m_pWinMax), static_cast<eng::Node*>(m_pKey), static_cast<eng::Node*>(m_pKeyNum)})
        if (n) n->setVisible(false);
    for (eng::Node* n :
         {static_cast<eng::Node*>(batteryFrame), static_cast<eng::Node*>(clockLabel), static_cast<eng::Node*>(netIcon)})
        if (n) n->setVisible(true);
}

// Makes at most one offer at a time: while one exists, even hidden, further calls do nothing.
void GameTopMenuLayer::createPerspective() {
    if (perspectiveOffer) return;
    const int type = GameLogicManager::getInstance()->getCurRoomType();
    if (type != RoomPlay::Classic && type != RoomPlay::Wildcard) {
        // No offer can exist at this point, so the version in this class has nothing to remove;
        // the method is virtual, so a subclass's override still runs.
        delectSprietUse();
        return;
    }
    UserData* user = UserData::getInstance();
    BackpackDataStruct* prop = user->getMagicByFID(kPerspectiveItem);
    MagicUseInfo* rule = user->getMagicUseInfoByFID(kPerspectiveItem);
    // The player's record, the use rule and the strip are all dereferenced below, so they are
    // tested before any node is created.
    if (!prop || !rule || !m_pBgSprite) return;
    perspectiveOffer = eng::Sprite::createWithSpriteFrameName("middle_ base.png");
    if (!perspectiveOffer) return;
    const eng::Size bar = m_pBgSprite->getContentSize();
    perspectiveOffer->setContentSize(VisibleRect::getSizeByDesign(680, 150));
    const eng::Size bubble = perspectiveOffer->getContentSize();
    // Coordinates are relative to the strip's lower left corner. With a strip 100 high and a
    // bubble 150 high the centre is at -50 - 75 = -125, so the bubble's top edge lies 50 below the
    // strip.
    perspectiveOffer->setPosition(bar.width / 2, -bar.height / 2 - bubble.height / 2);
    m_pBgSprite->addChild(perspectiveOffer);
    perspectiveOffer->setVisible(false);

    eng::Label* title = eng::Label::createWithTTF(ZQXMLManager::getInstance()->getZQStringFromXML("Perdes", "Other"),
                                                  kFont, D(30), eng::Size::ZERO, eng::TextHAlignment::CENTER);
    title->setColor(eng::Color3B::WHITE);
    title->setAnchorPoint(eng::Vec2(0, 0.5f));
    title->setPosition(bubble.width * 0.05f, bubble.height * 0.55f);
    perspectiveOffer->addChild(title);
    if (SuperRichText2* cost = SuperRichText2::create(VisibleRect::getSizeByDesign(450, 44))) {
        // value1 is the number in the cost line; value2 only picks the currency word, gold coins
        // when nonzero and diamonds when zero.
        const std::string markup = ZQXMLManager::getInstance()->formatZQString(
            "perspectiveCost", "Other", rule->value1, std::string(rule->value2 != 0 ? "金币" : "钻石"));
        cost->renderHtml(markup.c_str());
        cost->setPosition(0, bubble.height * 0.05f);
        perspectiveOffer->addChild(cost, 1);
    }
    ZQTouchSprite* use = ZQTouchSprite::createWithSpriteFrameName(
        "Common2Button5.png", this, zq_press_selector(GameTopMenuLayer::onTouchSpriteUse));
    if (use) {
        use->setPosition(DP(580, 48));
        perspectiveOffer->addChild(use, 1);
        const eng::Size b = use->getContentSize();
        eng::Label* words = eng::Label::createWithTTF("使用", kFont, D(36));
        words->setColor(eng::Color3B(133, 65, 42));
        words->setPosition(b.width / 2, b.height * 0.45f);
        use->addChild(words, 1);
        if (prop->MagicCount >= 1) {
            if (eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName("CommonRedPointer.png")) {
                badge->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                badge->setPosition(b.width - D(10), b.height - D(10));
                use->addChild(badge, 1);
                // 99 is still written out and 100 becomes "...". The dots sit low in a line of
                // text, so they are raised to look centred in the badge.
                const bool many = prop->MagicCount > 99;
                eng::Label* count =
                    eng::Label::createWithTTF(many ? "..." : std::to_string(prop->MagicCount), kFont, D(36));
                count->setColor(eng::Color3B::WHITE);
                const eng::Size s = badge->getContentSize();
                count->setPosition(s.width / 2, s.height / 2 + (many ? D(10) : 0));
                badge->addChild(count);
            }
        }
    }
    scheduleOnce(&GameTopMenuLayer::showPerView, 1.0f);
}

// The game state is tested now and not when the offer was built, because the calling phase may
// have ended during the one-second wait. An offer that comes too late stays hidden but still
// exists until delectSprietUse removes it.
void GameTopMenuLayer::showPerView(float) {
    if (perspectiveOffer && GameLogicManager::getInstance()->getGameState() <= kGameStateGrabLord) perspectiveOffer->setVisible(true);
}

void GameTopMenuLayer::onTouchSpriteUse(eng::Ref*) {
    if (!perspectiveOffer) return;
    // The offer goes first, so a repeated press stops at the check above and one offer sends at
    // most one use request.
    delectSprietUse();
    // The prop list may have been replaced since the offer was made: only a record still held is used.
    if (BackpackDataStruct* prop = UserData::getInstance()->getMagicByFID(kPerspectiveItem))
        MsgCommonRequest::sendItemUseReq(prop->MagicID);
    else
        ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("g_Game_no_prop", "GameScene"), 2);
}

void GameTopMenuLayer::delectSprietUse() {
    if (!perspectiveOffer) return;
    perspectiveOffer->removeFromParentAndCleanup(true);
    // Removal drops the tree's reference, so the pointer must not outlive it. Null also lets
    // createPerspective build a new offer and makes a pending showPerView do nothing.
    perspectiveOffer = nullptr;
}
