/*
 * Shows the relief-grant pop-up, whose content is fixed when it is created. The init method builds
 * the frames first, then fills the content frame with the description and the reward icons, so
 * both fill steps depend on the nodes createView leaves in the members. While the layer is on
 * stage its own touch listener holds back touches from what lies below. The OK button and a touch
 * outside the frame both end in removing the layer, and leaving the stage refreshes the gold
 * display if a BaiRenBasicScene is running.
 */
#include "View/Reward/BrokeHelpLayer.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/SuperRichText2.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/RewardRules.h"
#include "Control/Data/UserData.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "BaseCore/UiBuild.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "renderer/TextureCache.h"

using namespace UiBuild;

BrokeHelpLayer* BrokeHelpLayer::create(int first, int second, const std::string& rewards) {
    return eng::createAutoreleasedWith<BrokeHelpLayer>(
        [&](BrokeHelpLayer* layer) { return layer->init(first, second, rewards); });
}

bool BrokeHelpLayer::init(int a, int b, const std::string& text) {
    if (!eng::LayerColor::init()) return false;
    first = a;
    second = b;
    rewards = text;
    // Must come before setDes and setReward, which add their nodes to m_ContentBg without checking
    // it.
    createView();
    setDes(a, b);
    setReward(text);
    return true;
}

void BrokeHelpLayer::createView() {
    m_Bg = eng::Scale9Sprite::create("res/Images/Common/CommonDialogBg.png");
    // An empty frame stands in when the picture cannot be loaded, so the sizing and child calls
    // below still have a node to work on.
    if (!m_Bg) m_Bg = eng::Scale9Sprite::create();
    m_Bg->setContentSize(DS(1256, 710));
    m_Bg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_Bg->setPosition(VisibleRect::center());
    addChild(m_Bg, 1);
    const eng::Size bs = m_Bg->getContentSize();
    m_LayerBg = eng::Scale9Sprite::create();
    m_LayerBg->setContentSize(DS(1235, 600));
    m_LayerBg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_LayerBg->setPosition(eng::Vec2(bs.width * 0.5f, D(316)));
    m_Bg->addChild(m_LayerBg, 1);
    m_ContentBg = eng::Scale9Sprite::create();
    m_ContentBg->setContentSize(DS(1215, 420));
    m_ContentBg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_ContentBg->setPosition(eng::Vec2(bs.width * 0.5f, D(400)));
    m_Bg->addChild(m_ContentBg, 2);
    eng::Label* title = label(zqText("c_broke_help", "ChargeLayer"), 60, eng::Color3B(92, 48, 0));
    title->setPosition(bs.width * 0.5f, bs.height * 0.93f);
    m_Bg->addChild(title, 100);
    // Without the button picture the pop-up still opens, and a touch outside the frame remains as
    // the way to close it.
    if (ZQTouchSprite* ok = ZQTouchSprite::createWithSpriteFrameName("Common2Button0.png", this,
                                                                     zq_press_selector(BrokeHelpLayer::onTouchSpriteDepress))) {
        ok->setPosition(eng::Vec2(m_LayerBg->getContentSize().width * 0.5f, D(83)));
        m_LayerBg->addChild(ok, 1);
        putOnButton(ok, label("确定", 60, eng::Color3B(88, 17, 1)));
    }
}

void BrokeHelpLayer::setDes(int a, int b) {
    SuperRichText2* des = SuperRichText2::create(DS(1060, 120));
    if (!des) return;
    des->setPosition(eng::Vec2(D(88), m_ContentBg->getContentSize().height * 0.65f));
    // The two numbers fill the placeholders of the configured text, which is rendered as HTML and
    // so may carry its own markup.
    des->renderHtml(ZQXMLManager::getInstance()->formatZQString("broke_des_tex", "Other", a, b).c_str());
    m_ContentBg->addChild(des, 1);
}

void BrokeHelpLayer::setReward(const std::string& text) {
    const eng::Size cs = m_ContentBg->getContentSize();
    const std::vector<RewardRules::RewardEntry> entries = RewardRules::parse(text);
    for (size_t i = 0; i < entries.size(); ++i) {
        const RewardRules::RewardEntry& e = entries[i];
        const bool single = entries.size() == 1;
        // A single item is centred at 0.5 of the width and sits slightly lower; with two, the
        // first goes to 0.35 and the second to 0.65.
        const float x = single ? 0.5f : i == 0 ? 0.35f : i == 1 ? 0.65f : 0.f;
        eng::Sprite* icon = picture(FactoryTools::getItemPicturePath(e.MagicPic));
        icon->setPosition(cs.width * x, cs.height * (single ? 0.45f : 0.5f));
        m_ContentBg->addChild(icon, 1);
        // A count above zero is put straight before the name, so 500 and "金币" give "500金币"; a
        // count of zero shows the name alone.
        eng::Label* l = label(e.MagicCount > 0 ? std::to_string(e.MagicCount) + e.MagicName : e.MagicName, 48,
                              eng::Color3B(255, 225, 84));
        l->setPosition(cs.width * x, cs.height * 0.1f);
        m_ContentBg->addChild(l, 2);
    }
}

void BrokeHelpLayer::onEnter() {
    eng::LayerColor::onEnter();
    m_listener = eng::EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    // Scene graph priority ties the listener to this node, so it is asked before listeners of
    // nodes drawn beneath it, and swallowing then keeps the touch from them.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
}

void BrokeHelpLayer::onExit() {
    // The lookup gives null when another kind of scene is running, and the gold refresh is then
    // skipped.
    if (BaiRenBasicScene* bairen = runningAs<BaiRenBasicScene>()) bairen->updataSelfGold();
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    m_listener = nullptr;
    eng::LayerColor::onExit();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Claiming each touch is what makes onTouchEnded arrive and lets the listener swallow it.
bool BrokeHelpLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void BrokeHelpLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!touch || !m_Bg) return;
    // The bounding box is in the coordinates of the frame's parent, which is this layer, so both
    // touch points are converted to this layer's space before the comparison.
    const eng::Rect box = m_Bg->getBoundingBox();
    const eng::Vec2 start = convertToNodeSpace(touch->getStartLocation()), end = convertToNodeSpace(touch->getLocation());
    // Both ends must lie outside: a drag from the frame outwards, or from outside into it, leaves
    // the pop-up open. The removal may destroy this object, so nothing may follow it.
    if (!box.containsPoint(start) && !box.containsPoint(end)) removeFromParentAndCleanup(true);
}

void BrokeHelpLayer::onTouchSpriteDepress(eng::Ref*) { removeFromParentAndCleanup(true); }
