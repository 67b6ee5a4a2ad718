/*
 * Puts every keyboard listener under one shared ID and clones them with both key callbacks.
 */
#include "base/EventListenerKeyboard.h"

namespace eng {

const std::string EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

// Either callback is enough, so the other may be empty and must be tested before a call.
bool EventListenerKeyboard::checkAvailable() const { return onKeyPressed || onKeyReleased; }

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copySettingsTo(copy);
    return copy;
}

}  // namespace eng
