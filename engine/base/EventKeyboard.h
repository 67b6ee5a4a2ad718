#pragma once
#include "base/Event.h"

namespace eng {

// Key codes as the platform reports them. Only the ones the game reacts to are named; any other
// number is carried as it is.
enum KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = KEY_BACK,
};

class EventKeyboard : public Event {
public:
    using KeyCode = eng::KeyCode;

    EventKeyboard(KeyCode keyCode, bool isPressed) : Event(Type::KEYBOARD), m_keyCode(keyCode), m_pressed(isPressed) {}
    KeyCode getKeyCode() const { return m_keyCode; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_keyCode;
    bool m_pressed;
};

}  // namespace eng
