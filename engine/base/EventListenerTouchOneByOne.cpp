/*
 * Puts every one-by-one touch listener under one shared ID and clones them with their callbacks
 * and swallow setting.
 */
#include "base/EventListenerTouchOneByOne.h"

namespace eng {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

// Only onTouchBegan is required, because its return value is what claims a touch; the other three
// may be empty.
bool EventListenerTouchOneByOne::checkAvailable() const { return bool(onTouchBegan); }

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->m_swallow = m_swallow;
    copySettingsTo(copy);
    return copy;
}

}  // namespace eng
