/*
 * Shows a toast with a text and a car animation for as long as the node is in the running scene.
 * init loads the sprite sheet, onEnter builds the frame and the label and starts the per-frame
 * schedule, and AnimationSchedule creates and switches the car sprites. The car slots and the
 * elapsed time are shared between these steps, so onEnter resets both before scheduling, and
 * onExit stops the schedule.
 */
#include "BaseCore/NetworkLoadingLayer.h"
#include <cstdio>
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/LoadingLayer.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"

NetworkLoadingLayer::NetworkLoadingLayer() = default;
NetworkLoadingLayer::~NetworkLoadingLayer() = default;

bool NetworkLoadingLayer::init() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(LoadingLayer::kLoadingSheet);
    return true;
}

void NetworkLoadingLayer::onEnter() {
    eng::Node::onEnter();
    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });

    for (auto& car : m_cars) car = nullptr;

    if (eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("CommonToastBg.png")) {
        frame->setContentSize(VisibleRect::getSizeByDesign(600, 158));
        frame->setPosition(VisibleRect::getVec2ByDesign(960, 539));
        addChild(frame);
    }
    std::string text = ZQXMLManager::getInstance()->getZQStringFromXML("reconnect_tip", "NetworkTip");
    if (eng::Label* label =
            eng::Label::createWithTTF(text, kFont, VisibleRect::getSinglePointByDesign(42), eng::Size::ZERO,
                                      eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)) {
        label->setTextColor(eng::Color4B::WHITE);
        // Anchored at its left edge, so a longer text grows to the right and never over the car on
        // its left.
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(VisibleRect::getVec2ByDesign(888, 539));
        addChild(label);
    }
    m_elapsed = 0;
    schedule(&NetworkLoadingLayer::AnimationSchedule);
}

void NetworkLoadingLayer::onExit() {
    unscheduleAllCallbacks();
    eng::Node::onExit();
}

bool NetworkLoadingLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void NetworkLoadingLayer::AnimationSchedule(float dt) {
    // Whole cycles are subtracted, so a long frame keeps its phase: 0.7 + 0.35 gives 1.05, then
    // 0.25, which picks car 2.
    m_elapsed += dt;
    while (m_elapsed >= kCycle) m_elapsed -= kCycle;
    int chosen = m_elapsed <= 0.2f ? 1 : m_elapsed <= 0.4f ? 2 : m_elapsed <= 0.6f ? 3 : 4;

    for (int i = 1; i <= 4; ++i)
        if (i != chosen && m_cars[i - 1]) m_cars[i - 1]->setVisible(false);
    // A reference to the slot, so the sprite created below is remembered. If creation fails the
    // slot stays null and the next update tries again, with the other cars already hidden.
    eng::Sprite*& car = m_cars[chosen - 1];
    if (!car) {
        char name[32];
        std::snprintf(name, sizeof name, "loading_car%d.png", chosen);
        car = eng::Sprite::createWithSpriteFrameName(name);
        if (!car) return;
        car->setPosition(VisibleRect::getVec2ByDesign(794, 539));
        addChild(car);
    }
    car->setVisible(true);
}

eng::Sprite* NetworkLoadingLayer::getCarSprite(int number) const {
    return number >= 1 && number <= 4 ? m_cars[number - 1] : nullptr;
}
