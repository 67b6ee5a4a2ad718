/*
 * Builds a popup card for one item and closes it on a tap outside. init loads the sprite sheet and
 * lays out the card, onEnter starts listening for touches, and onExit stops listening and unloads
 * the sheet. The flag m_sheetLoaded ties the load to a single unload, made by onExit or, for a
 * popup that never entered a scene, by the destructor.
 */
#include "BaseCore/ItemInfoDialog.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"
#include "renderer/TextureCache.h"

namespace {}

// Null until init has made the card; onTouchEnded tests for that.
ItemInfoDialog::ItemInfoDialog() { m_pBg = nullptr; }

ItemInfoDialog::~ItemInfoDialog() {
    // Created but never shown: give the sheet back all the same.
    if (m_sheetLoaded) eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kPropSheet);
}

ItemInfoDialog* ItemInfoDialog::create(PropDataStruct& item) { return eng::createAutoreleased<ItemInfoDialog>(item); }

bool ItemInfoDialog::init(PropDataStruct& item) {
    if (!initWithColor(eng::Color4B(0, 0, 0, 128))) return false;
    // Must come before the sprites below, which look up their frames by name in the cache.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPropSheet);
    m_sheetLoaded = true;
    setName("ItemInfoDialog");
    // The popup keeps its own copy, so later code reads m_item and not the caller's reference.
    m_item = item;

    eng::Sprite* card = eng::Sprite::createWithSpriteFrameName("prop_sale_bg.png");
    if (!card) {
        eng::log("ItemInfoDialog: card frame prop_sale_bg.png missing, using an empty card");
        card = eng::Sprite::create();
        // An empty sprite has no size of its own, and both the text positions and the outside-tap
        // test depend on the card's size.
        card->setContentSize(VisibleRect::getSizeByDesign(1000, 500));
    }
    eng::Size layer = getContentSize();
    card->setPosition(layer.width / 2, layer.height / 2);
    addChild(card, 1000);
    setpBg(card);
    eng::Size s = card->getContentSize();

    if (eng::Sprite* picture = FactoryTools::getItemSprite(m_item.propPic)) {
        picture->setPosition(VisibleRect::getVec2ByDesign(122, 235));
        picture->setScale(0.62f);
        card->addChild(picture);
    }

    eng::Label* name = eng::Label::createWithTTF(m_item.propName, kFont, VisibleRect::getSinglePointByDesign(42));
    // Still a success: the card opens without texts. The description is skipped as well, since it
    // is placed relative to the name.
    if (!name) return true;
    name->setTextColor(eng::Color4B(255, 240, 0, 255));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(s.width * 0.4f, s.height * 0.72f);
    card->addChild(name, 1);

    eng::Size box = VisibleRect::getSizeByDesign(385, 160);
    eng::Label* desc = eng::Label::createWithTTF(m_item.description, kFont, VisibleRect::getSinglePointByDesign(36), box);
    if (!desc) return true;
    desc->setTextColor(eng::Color4B(255, 240, 0, 255));
    desc->setAnchorPoint(eng::Vec2(0, 1));
    // The name is anchored at its middle and the description at its top, so 0.55 of the name's
    // height leaves a small gap: for a name 40 high the text starts 22 below its centre, 2 under
    // its lower edge.
    desc->setPosition(name->getPositionX(), name->getPositionY() - name->getContentSize().height * 0.55f);
    desc->setContentSize(box);
    card->addChild(desc, 1);
    return true;
}

void ItemInfoDialog::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Registered on entering because onExit removes the node's listeners.
    addSwallowingTouchListener(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });
}

// Claiming the touch keeps it from what lies below and lets onTouchEnded receive its end.
bool ItemInfoDialog::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void ItemInfoDialog::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!m_pBg) return;
    eng::Size s = m_pBg->getContentSize();
    // Touch points are converted to the card's own space, so the rectangle starts at 0, 0 wherever
    // the card stands.
    eng::Rect rect(0, 0, s.width, s.height);
    if (rect.containsPoint(m_pBg->convertToNodeSpace(touch->getStartLocation()))) return;
    if (rect.containsPoint(m_pBg->convertToNodeSpace(touch->getLocation()))) return;
    // May drop the last reference to the popup, so nothing may use its members afterwards.
    removeFromParentAndCleanup(true);
}

void ItemInfoDialog::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
    if (m_sheetLoaded) {
        eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kPropSheet);
        // Cleared so that the destructor does not unload the sheet a second time.
        m_sheetLoaded = false;
    }
}
