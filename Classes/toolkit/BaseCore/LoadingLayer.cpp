/*
 * Shows a small frame with an animated car and a waiting text, and blocks input while it is in the
 * scene. init builds the picture once, and onEnter adds the touch listener that does the blocking.
 * Each visible part is optional: a missing frame or label is left out and the layer still works as
 * a blocker.
 */
#include "BaseCore/LoadingLayer.h"
#include "2d/ActionInterval.h"
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Label.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"

LoadingLayer::LoadingLayer() = default;
LoadingLayer::~LoadingLayer() = default;

bool LoadingLayer::init() {
    // Fully transparent, so the screen behind is not darkened although it takes no touches.
    if (!initWithColor(eng::Color4B(0, 0, 0, 0))) return false;

    if (eng::Scale9Sprite* frame = eng::Scale9Sprite::createWithSpriteFrameName("CommonToastBg.png")) {
        // In design units the frame is 600 wide around 960, so it spans 660 to 1260; the car's
        // centre at 794 and the text from 888 lie inside.
        frame->setContentSize(VisibleRect::getSizeByDesign(600, 158));
        frame->setPosition(VisibleRect::getVec2ByDesign(960, 539));
        addChild(frame);
    }

    // Loaded first because the car's frames are found by name in the cache.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLoadingSheet);
    if (eng::Sprite* car = eng::Sprite::createWithSpriteFrameName("loading_car1.png")) {
        car->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        car->setPosition(VisibleRect::getVec2ByDesign(794, 539));
        addChild(car);
        std::vector<std::string> names;
        for (int i = 1; i <= 4; ++i) names.push_back(eng::stringFormat("loading_car%d.png", i));
        // A full turn of the wheels every 0.8 s.
        if (eng::Animation* turn = eng::Animation::createWithSpriteFrameNames(names, 0.2f, 1))
            car->runAction(eng::RepeatForever::create(eng::Animate::create(turn)));
    }

    std::string text = ZQXMLManager::getInstance()->getZQStringFromXML("request_msg_tip", "NetworkTip");
    if (eng::Label* label =
            eng::Label::createWithTTF(text, kFont, VisibleRect::getSinglePointByDesign(42), eng::Size::ZERO,
                                      eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)) {
        label->setTextColor(eng::Color4B::WHITE);
        // Anchored at the left, so a longer text grows to the right and away from the car.
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(VisibleRect::getVec2ByDesign(888, 539));
        addChild(label);
    }
    return true;
}

void LoadingLayer::onEnter() {
    eng::LayerColor::onEnter();
    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
}

void LoadingLayer::onExit() { eng::LayerColor::onExit(); }

// Claiming every touch is what blocks the controls underneath.
bool LoadingLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
