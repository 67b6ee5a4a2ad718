/*
 * Lets a callback subscribe to custom events by name, using the base class's listener ID as that
 * name so both lookups share one string.
 */
#pragma once
#include <functional>
#include "base/EventListener.h"

namespace eng {

class EventCustom;

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, const Callback& callback);
    bool init(const std::string& eventName, const Callback& callback);

    const std::string& getEventName() const { return getListenerID(); }
    const Callback& getCallback() const { return m_callback; }

    bool checkAvailable() const override;
    EventListenerCustom* clone() const override;

    // Public because createAutoreleased constructs with plain new before init runs.
    EventListenerCustom();

private:
    Callback m_callback;
};

}  // namespace eng
