/*
 * Takes touches through a fixed-priority listener, which the dispatcher does not tie to the node's
 * place in the scene. The node therefore manages the listener itself: setTouchEnabled adds and
 * removes it, the destructor removes one still registered, and hit decides for each touch whether
 * the mask is on screen to claim it.
 */
#include "BaseCore/MaskNode.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"

MaskNode::MaskNode() { setAnchorPoint(eng::Vec2(0.5f, 0.5f)); }

// The callback captures this, so the listener must be unregistered before the node goes. If the
// Director is already gone only the reference is released.
MaskNode::~MaskNode() {
    if (!m_touchListener) return;
    if (eng::Director* d = eng::Director::peekInstance()) d->getEventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

MaskNode* MaskNode::create() { return eng::createAutoreleased<MaskNode>(); }

bool MaskNode::init() {
    setContentSize(eng::Director::getInstance()->getWinSize());
    setTouchEnabled(true);
    return true;
}

void MaskNode::onEnter() { eng::Node::onEnter(); }
void MaskNode::onExit() { eng::Node::onExit(); }

void MaskNode::setTouchEnabled(bool enabled) {
    // Repeated calls with the same value change nothing, so a second listener is not registered.
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (enabled) {
        if (m_touchListener) return;
        auto* listener = eng::EventListenerTouchOneByOne::create();
        // This reference keeps m_touchListener valid for later calls; each path that removes the
        // listener releases it.
        listener->retain();
        listener->setSwallowTouches(m_swallowTouches);
        listener->onTouchBegan = [this](eng::Touch* t, eng::Event*) { return hit(t); };
        listener->onTouchMoved = [](eng::Touch*, eng::Event*) {};
        listener->onTouchEnded = [](eng::Touch*, eng::Event*) {};
        listener->onTouchCancelled = [](eng::Touch*, eng::Event*) {};
        dispatcher->addEventListenerWithFixedPriority(listener, kPriority);
        m_touchListener = listener;
    } else if (m_touchListener) {
        dispatcher->removeEventListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
    }
}

void MaskNode::setSwallowTouches(bool swallow) {
    // Remembered for a listener made later, and applied at once to a current one.
    m_swallowTouches = swallow;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

// A mask left in a replaced scene, or under a hidden holder, is not on the screen: a touch it took
// would be swallowed by a guide step the player cannot see.
bool MaskNode::hit(eng::Touch* touch) const {
    eng::Node* parent = getParent();
    if (!parent || !isRunning() || !isVisibleInTree()) return false;
    // The node's position is expressed in its parent's space, so the touch is converted to that
    // space.
    eng::Vec2 p = parent->convertToNodeSpace(touch->getLocation());
    return eng::Rect(getPosition(), getContentSize()).containsPoint(p);
}
