/*
 * Runs the drop-down menu of the card table as a small state machine over two flags. init loads
 * the sheet, places the button, hangs the panel with its four items below it and calls
 * btnStateCall once to hide the panel. Every later btnStateCall flips between open and closed,
 * whether it comes from the button, an item, a tap outside or closeMenuCall. Item taps arrive in
 * subBtnCallBack, which passes the action to GameLogicManager before closing the panel.
 */
#include "View/GameScene/Seats/GameSetMenu.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "Control/Data/GameRoom.h"

GameSetMenu* GameSetMenu::create() {
    GameSetMenu* menu = new GameSetMenu();
    if (menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

// The sheet is registered in init and dropped here, so its frames remain available for the menu's
// whole life, even while it is off the scene.
GameSetMenu::~GameSetMenu() { eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet); }

bool GameSetMenu::init() {
    if (!eng::LayerColor::initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    setTouchEnabled(true);
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    m_pSetBtn = ZQTouchSprite::createWithSpriteFrameName("GameScebeMenuBtnDown.png", this,
                                                         zq_press_selector(GameSetMenu::subBtnCallBack));
    // Without the button no panel is built, and isOpen stays false because firstToggle is never
    // cleared.
    if (!m_pSetBtn) return true;
    const float half = m_pSetBtn->getContentSize().height / 2;
    // The button's upper edge ends 5 design units below the top: at height 1080, with a button 100
    // high and a scale of 1, the centre is at 1025.
    m_pSetBtn->setPosition(0.6f * vis.width, vis.height - half - VisibleRect::getSinglePointByDesign(5));
    addChild(m_pSetBtn, 1000, kMenuButtonTag);
    m_pBg = eng::Sprite::createWithSpriteFrameName("GameSceneOpenMenuBg1.png");
    if (m_pBg) {
        // Anchored at its top middle, the panel starts exactly at the button's lower edge, 975 in
        // the same example.
        m_pBg->setAnchorPoint(eng::Vec2(0.5f, 1));
        m_pBg->setPosition(m_pSetBtn->getPositionX(), m_pSetBtn->getPositionY() - half);
        addChild(m_pBg, 1000, kPanelTag);
        struct Item {
            int tag;
            const char* frame;
            float x, y;
        };
        static const Item kItems[] = {{kTrusteeTag, "GameSceneMenuTrustee.png", 146, 346},
                                      {kSettingsTag, "GameSceneMenuSet.png", 148, 211},
                                      {kBackTag, "GameSceneMenuBack.png", 152, 73},
                                      {kRulesTag, "GameSceneMenuRule.png", 146, 467}};
        for (const Item& i : kItems) {
            ZQTouchSprite* item =
                ZQTouchSprite::createWithSpriteFrameName(i.frame, this, zq_press_selector(GameSetMenu::subBtnCallBack));
            if (!item) continue;
            item->setPosition(VisibleRect::getVec2ByDesign(i.x, i.y));
            item->setVisible(false);
            m_pBg->addChild(item, 1, i.tag);
            // Trustee stays disabled until setSubstituteEnable(true) is called.
            if (i.tag == kTrusteeTag) item->setEnabled(false);
        }
    }
    toggleFlag = false;
    firstToggle = true;
    // With firstToggle set, this first call hides the panel without animation and leaves
    // toggleFlag true, so the next call opens it.
    btnStateCall();
    return true;
}

ZQTouchSprite* GameSetMenu::item(int tag) const {
    return m_pBg ? dynamic_cast<ZQTouchSprite*>(m_pBg->getChildByTag(tag)) : nullptr;
}

// toggleFlag holds what the next call will do, not the present state: true means it will open.
// After opening it is false, which isOpen reads as open once firstToggle is cleared.
void GameSetMenu::btnStateCall() {
    if (!m_pBg) return;
    if (firstToggle) {
        m_pBg->setVisible(false);
        firstToggle = false;
    } else {
        // Needed when closing too, so that the fade can be seen. Afterwards the panel is still
        // visible but fully transparent, so ask isOpen for the state, not the panel's visibility.
        m_pBg->setVisible(true);
        if (toggleFlag) {
            if (m_pSetBtn) m_pSetBtn->setRotation(180);
            m_pBg->runAction(eng::FadeIn::create(0.1f));
        } else {
            if (m_pSetBtn) m_pSetBtn->setRotation(0);
            m_pBg->runAction(eng::FadeOut::create(0.1f));
        }
    }
    // Relies on the item tags being consecutive, 51 to 54; an item outside that range would not be
    // shown or hidden. Hiding them on closing keeps the faded panel from offering invisible items.
    for (int tag = kTrusteeTag; tag <= kRulesTag; ++tag)
        if (ZQTouchSprite* i = item(tag)) i->setVisible(toggleFlag);
    toggleFlag = !toggleFlag;
}

void GameSetMenu::subBtnCallBack(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button) return;
    switch (button->getTag()) {
        case kMenuButtonTag:
            btnStateCall();
            break;
        case kTrusteeTag: {
            const int type = GameLogicManager::getInstance()->getCurRoomType();
            // Match and private rooms answer with a message instead of switching trustee on, and
            // the panel closes either way.
            if (type == RoomPlay::Match || type == RoomPlay::Private)
                ZQToast::makeText(ZQXMLManager::getInstance()->getZQStringFromXML("g_Game_no_trustee", "GameScene"), 5);
            else
                GameLogicManager::getInstance()->TopMenuTrusteeCallback();
            // This is a toggle, so it closes only while the panel is still open; a controller
            // callback that closed the panel itself would see it reopened here.
            btnStateCall();
            break;
        }
        case kSettingsTag:
            GameLogicManager::getInstance()->TopMenuSetCallback();
            btnStateCall();
            break;
        case kBackTag:
            GameLogicManager::getInstance()->TopMenuReturnCallback();
            btnStateCall();
            break;
        case kRulesTag:
            GameLogicManager::getInstance()->TopMenuRuleCallback();
            btnStateCall();
            break;
        default:
            break;
    }
}

void GameSetMenu::closeMenuCall() {
    // The check is essential: an unconditional toggle would open a menu that is already closed.
    if (isOpen()) btnStateCall();
}

void GameSetMenu::setSetingEnble(bool enabled) {
    if (m_pSetBtn) m_pSetBtn->setEnabled(enabled);
}

void GameSetMenu::setSubstituteEnable(bool enabled) {
    if (ZQTouchSprite* trustee = item(kTrusteeTag)) trustee->setEnabled(enabled);
}

// Claims touches only while the panel is open, so a closed menu leaves them to the table.
bool GameSetMenu::onTouchBegan(eng::Touch*, eng::Event*) { return isOpen(); }

void GameSetMenu::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!isOpen() || !m_pBg) return;
    const eng::Size size = m_pBg->getContentSize();
    const eng::Rect box(0, 0, size.width, size.height);
    // Both ends of the touch must lie outside the panel, so a drag that starts or finishes on it
    // leaves the menu open.
    if (!box.containsPoint(m_pBg->convertToNodeSpace(touch->getStartLocation())) &&
        !box.containsPoint(m_pBg->convertToNodeSpace(touch->getLocation())))
        btnStateCall();
}
