/*
 * Darkens the screen, shows a toast built once in init and claims every touch through a listener
 * added in onEnter.
 */
#include "BaseCore/MDZZLayer.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"

MDZZLayer::MDZZLayer() = default;
MDZZLayer::~MDZZLayer() = default;

bool MDZZLayer::init() {
    if (!initWithColor(eng::Color4B(0, 0, 0, 128))) return false;
    std::string text = ZQXMLManager::getInstance()->getZQStringFromXML("bad_signal_tip", "NetworkTip");
    // Without a toast the dark layer still comes up and blocks input.
    if (eng::LayerColor* toast = ZQToast::createToast(text, 0)) {
        eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        // The x given is the toast's left edge: with 1920 visible and a toast 600 wide it is 960 -
        // 300 = 660.
        toast->setPosition(visible.width / 2 - toast->getContentSize().width / 2, visible.height / 2);
        addChild(toast, 1001);
    }
    return true;
}

void MDZZLayer::onEnter() {
    eng::LayerColor::onEnter();
    addSwallowingTouchListener(this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); });
}

void MDZZLayer::onExit() { eng::LayerColor::onExit(); }

bool MDZZLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
