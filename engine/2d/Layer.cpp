/*
 * Turns a layer's touch and key modes into event listeners whose lambdas forward to the layer's
 * virtual handlers. The listener pointer is the mode itself: non-null means enabled, so both
 * setters compare with it before doing anything. Enabling takes a reference here and registers
 * with the dispatcher; dropListener undoes both.
 */
#include "2d/Layer.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouchOneByOne.h"

namespace eng {

namespace {
// Unregisters first and releases last, so the listener is still alive while the dispatcher removes
// it. With no Director instance there is nothing to unregister from and only the release remains.
void dropListener(EventListener*& listener) {
    if (!listener) return;
    if (Director* d = Director::peekInstance()) d->getEventDispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}
}  // namespace

Layer::Layer() {
    m_ignoreAnchor = true;
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Layer::~Layer() {
    // The callbacks point at this layer: they go before the layer does.
    EventListener* touch = m_touchListener;
    EventListener* keys = m_keyboardListener;
    m_touchListener = nullptr;
    m_keyboardListener = nullptr;
    dropListener(touch);
    dropListener(keys);
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        // The member is cleared before the dispatcher is called, so isTouchEnabled() already
        // answers false during the removal.
        EventListener* l = m_touchListener;
        m_touchListener = nullptr;
        dropListener(l);
        return;
    }
    auto* listener = EventListenerTouchOneByOne::create();
    // The stored flag is copied in here, so setSwallowsTouches() works both before and after
    // touches are enabled.
    listener->setSwallowTouches(m_swallowsTouches);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // Pairs with the release in dropListener and keeps the raw member pointer valid until then.
    listener->retain();
    m_touchListener = listener;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    m_swallowsTouches = swallows;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallows);
}

bool Layer::onTouchBegan(Touch*, Event*) { return true; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    if (!enabled) {
        EventListener* l = m_keyboardListener;
        m_keyboardListener = nullptr;
        dropListener(l);
        return;
    }
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    listener->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    listener->retain();
    m_keyboardListener = listener;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

}  // namespace eng
