/*
 * Sets up a modal popup, places its close button and takes it off the screen again. The three init
 * variants meet in initFrame, which makes the dim layer, registers the touch listener and calls
 * the virtual initView for the background and button. A window leaves by close() or by an outside
 * tap in onTouchEnded, and both roads end in onExit, where the listeners are dropped.
 */
#include "BaseCore/ZQFrameBase.h"
#include "2d/ActionEase.h"
#include "2d/ActionInterval.h"
#include "2d/Sprite.h"
#include "BaseCore/SwallowingTouch.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQTouchSprite.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"

ZQFrameBase::ZQFrameBase() {
    m_pBg = nullptr;
    m_pClose = nullptr;
    m_pFrameMode = FrameMode::Large;
    m_TouchClose = true;
}

ZQFrameBase::~ZQFrameBase() = default;

// A fresh window gets the Large mode from the constructor; a subclass that wants another one here
// must set it before init runs.
bool ZQFrameBase::init() { return initFrame(220, FrameMode::AsSet); }
bool ZQFrameBase::initMiddleFrame() { return initFrame(200, FrameMode::Middle); }
bool ZQFrameBase::initSmallFrame() { return initFrame(200, FrameMode::Small); }

bool ZQFrameBase::initFrame(int dimAlpha, int frameMode) {
    if (!initWithColor(eng::Color4B(0, 0, 0, uint8_t(dimAlpha)))) return false;

    m_frameListener = addSwallowingTouchListener(
        this, [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); },
        [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); });

    // Must come before initView, which reads the mode to place the close button.
    if (frameMode != FrameMode::AsSet) setpFrameMode(frameMode);
    initView();
    return true;
}

void ZQFrameBase::initView() {
    eng::Sprite* bg = eng::Sprite::create(kBackgroundFile);
    if (!bg) {
        // Missing art: an empty background of the dialog's size keeps the subclasses' layout working.
        eng::log("ZQFrameBase: background %s missing, using an empty frame", kBackgroundFile);
        bg = eng::Sprite::create();
        bg->setContentSize(VisibleRect::getSizeByDesign(1255, 715));
    }
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    bg->setPosition(visible.width / 2, visible.height / 2);
    addChild(bg, 1);
    setpBg(bg);

    ZQTouchSprite* close =
        ZQTouchSprite::createWithSpriteFrameName(kCloseFrame, this, zq_press_selector(ZQFrameBase::close));
    if (close) {
        eng::Size s = bg->getContentSize();
        // The button becomes a child of the background, so these are background coordinates: on a
        // 1255 x 715 picture the small mode gives about (1230, 679).
        switch (getpFrameMode()) {
            case FrameMode::Large:
                close->setPosition(VisibleRect::getVec2ByDesign(1493, 875));
                break;
            case FrameMode::Middle:
                close->setPosition(s.width - VisibleRect::getSinglePointByDesign(25),
                                   s.height - VisibleRect::getSinglePointByDesign(25));
                break;
            case FrameMode::Small:
                close->setPosition(s.width * 0.98f, s.height * 0.95f);
                break;
            default:
                break;
        }
        // The high z keeps the button above content that subclasses add to the background with a
        // lower one.
        bg->addChild(close, 1003);
    } else {
        eng::log("ZQFrameBase: close button %s could not be made", kCloseFrame);
    }
    setpClose(close);

    bg->setScale(0);
    bg->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, 1.0f))));
}

void ZQFrameBase::close(eng::Ref*) {
    // Switched off first so that no further touch or press reaches a window that is being removed.
    if (m_frameListener) m_frameListener->setEnabled(false);
    if (m_pClose) m_pClose->setEnabled(false);
    removeFromParentAndCleanup(true);
}

// Claiming the touch is also what makes the dispatcher deliver its end to onTouchEnded.
bool ZQFrameBase::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void ZQFrameBase::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!getTouchClose() || !m_pBg) return;
    // Both points are tested, so a drag that begins on the background and slips off it does not
    // close the window.
    eng::Vec2 start = m_pBg->convertToNodeSpace(touch->getStartLocation());
    eng::Vec2 end = m_pBg->convertToNodeSpace(touch->getLocation());
    eng::Size s = m_pBg->getContentSize();
    eng::Rect rect(0, 0, s.width, s.height);
    if (rect.containsPoint(end) || rect.containsPoint(start)) return;
    // Not close(): subclasses put requests and navigation there that a tap outside must not start.
    // What every removal needs belongs in onExit, which runs on this road too.
    if (m_frameListener) m_frameListener->setEnabled(false);
    // The parent may hold the last reference; this one keeps the object alive until the method
    // returns.
    eng::RefPtr<ZQFrameBase> self(this);
    removeFromParentAndCleanup(true);
}

void ZQFrameBase::onEnter() {
    eng::LayerColor::onEnter();
    // The loading scene and the card table switch the dispatcher off; a window makes the screen
    // take touches again.
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void ZQFrameBase::onExit() {
    // The listener's callbacks capture a bare this, so it must not stay registered once the window
    // has left the scene.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    eng::LayerColor::onExit();
}

void ZQFrameBase::runOpenAction1() {
    if (!m_pBg) return;
    // The resting place is read before the next line moves the background: with x = 640 the slide
    // starts at 960.
    eng::Vec2 to = m_pBg->getPosition();
    m_pBg->setPosition(to.x * 1.5f, to.y);
    m_pBg->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.7f, to)));
}
