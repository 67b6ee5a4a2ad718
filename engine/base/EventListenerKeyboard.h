#pragma once
#include <functional>
#include "base/EventKeyboard.h"
#include "base/EventListener.h"

namespace eng {

// Key presses and releases; every enabled keyboard listener hears every key.
class EventListenerKeyboard : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerKeyboard* create();
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    bool checkAvailable() const override;
    EventListenerKeyboard* clone() const override;

    EventListenerKeyboard();
};

}  // namespace eng
