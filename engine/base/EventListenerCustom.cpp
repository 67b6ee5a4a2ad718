/*
 * Creates and clones listeners that tie one callback to one event name, which init stores as the
 * listener ID.
 */
#include "base/EventListenerCustom.h"

namespace eng {

EventListenerCustom::EventListenerCustom() : EventListener(Type::CUSTOM, std::string()) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, const Callback& callback) {
    return createAutoreleased<EventListenerCustom>(eventName, callback);
}

bool EventListenerCustom::init(const std::string& eventName, const Callback& callback) {
    setListenerID(eventName);
    m_callback = callback;
    return true;
}

// An empty callback still passes init, but the listener then counts as unavailable.
bool EventListenerCustom::checkAvailable() const { return bool(m_callback); }

EventListenerCustom* EventListenerCustom::clone() const {
    auto* copy = create(getListenerID(), m_callback);
    // Carries over the enabled flag; registration state stays with the original.
    copySettingsTo(copy);
    return copy;
}

}  // namespace eng
