/*
 * Plays the flight of coins or diamonds to a counter and the amount that pops up there.
 * getGoldAction scatters the icons and gives them to a DItemCollector, which reports back through
 * callBackEndAction; that method counts the arrivals and starts the label, whose last action
 * removes the layer. The icons, collector and label go through addToRunning and are not children
 * of this layer, so removing it does not remove them.
 */
#include "View/GameScene/Effects/ItemActionFactory.h"
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/DItemCollector.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/WindowLookup.h"
#include "BaseCore/ZQShake.h"
#include "BaseCore/ZQUiKit.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "base/Director.h"
#include "base/Random.h"

namespace {

// Shared by the collector and the label, so the amount appears where the icons land. In a view
// 1000 wide, gold goes to x = 410 and diamonds to x = 530.
eng::Vec2 collectorPoint(int kind) {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    return eng::Vec2((kind == ItemActionFactory::kGold ? 0.41f : 0.53f) * vis.width,
                     vis.height - VisibleRect::getSinglePointByDesign(120) * 0.5f);
}

}  // namespace

ItemActionFactory* ItemActionFactory::create() {
    ItemActionFactory* layer = new ItemActionFactory();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ItemActionFactory::init() { return eng::LayerColor::initWithColor(eng::Color4B(255, 255, 255, 255)); }

// Amount and kind are stored first because callBackEndAction needs them later for the label.
// Without a collector the method stops before any icon or sound.
void ItemActionFactory::getGoldAction(long long value, int k) {
    amount = value;
    kind = k;
    const char* icon = kind == kGold ? "CommonGoldSmall.png" : "CommonDiamondSmall.png";
    DItemCollector* collector = DItemCollector::create();
    if (!collector) return;
    collector->setPosition(collectorPoint(kind));
    addToRunning(collector, 1000);
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    eng::Random* random = eng::Random::getInstance();
    for (int i = 0; i < iconCount; ++i) {
        eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName(icon);
        if (!coin) continue;
        const float r1 = float(2 * random->nextDouble() - 1);
        // r1 lies between -1 and 1 and varies the spacing. Of 15 icons, 0 to 6 go to the left and
        // 7 to 14 to the right: i = 3 with r1 = 0.5 lands 70 left of the middle, i = 10 with r1 =
        // -0.5 lands 190 right of it.
        const float x = i < iconCount / 2 ? vis.width / 2 - (float(i) + r1) * 20 : vis.width / 2 + (float(i) + r1) * 20;
        coin->setPosition(x, vis.height / 2 + float(2 * random->nextDouble() - 1) * 100);
        addToRunning(coin, 1000);
        collector->setFloatTime(1.5f);
        collector->addSource(coin);
        collector->setCallback(this, &ItemActionFactory::callBackEndAction);
    }
    EffectTimeline::playTableSound("res/Audio/mp3/getBean_success.mp3");
}

void ItemActionFactory::run() { addToRunning(this, 0); }

void ItemActionFactory::callBackEndAction(eng::Ref*) {
    ++arrivals;
    // Equality makes the label appear once: arrival 14 passes, and arrival 15 only raises the
    // counter.
    if (arrivals != iconCount - 1) return;
    m_pLabel = eng::Label::createWithTTF("+" + std::to_string(amount), kFont, VisibleRect::getSinglePointByDesign(38),
                                         eng::Size::ZERO, eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER);
    m_pLabel->setColor(eng::Color3B(255, 246, 0));
    m_pLabel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pLabel->setPosition(collectorPoint(kind));
    addToRunning(m_pLabel, 2000);
    // One step removes the label and then the layer: a removal with clean-up would stop the rest.
    eng::RefPtr<ItemActionFactory> self(this);
    eng::Label* label = m_pLabel;
    m_pLabel->runAction(eng::Sequence::create(eng::ScaleTo::create(1.f / 3, 2.0f), ZQShake::create(1.f / 3, 5, 5),
                                              eng::ScaleTo::create(1.f / 3, 1.0f), eng::CallFunc::create([self, label] {
                                                  label->removeFromParentAndCleanup(true);
                                                  self->setpLabel(nullptr);
                                                  self->removeLayer();
                                              })));
}

void ItemActionFactory::removeLayer() {
    // Without a parent there is nothing to remove, so a repeated call has no effect.
    if (getParent()) removeFromParentAndCleanup(true);
}
