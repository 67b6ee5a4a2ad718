#pragma once
#include "2d/Node.h"
#include "base/EventKeyboard.h"

namespace eng {

class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

// A window-sized node placed by its lower-left corner. Its touch mode registers a one-by-one
// listener at scene-graph priority that calls the virtual touch handlers below; its keyboard
// mode does the same for keys.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_touchListener != nullptr; }
    // Swallowing by default; applies at once to a registered listener.
    virtual void setSwallowsTouches(bool swallows);
    virtual bool isSwallowsTouches() const { return m_swallowsTouches; }
    EventListenerTouchOneByOne* getTouchListener() const { return m_touchListener; }

    // A touch layer that does not override onTouchBegan takes every touch offered to it.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    virtual void setKeyboardEnabled(bool enabled);
    virtual bool isKeyboardEnabled() const { return m_keyboardListener != nullptr; }
    virtual void onKeyPressed(KeyCode keyCode, Event* event);
    virtual void onKeyReleased(KeyCode keyCode, Event* event);

    Layer();

protected:
    EventListenerTouchOneByOne* m_touchListener = nullptr;  // retained
    EventListenerKeyboard* m_keyboardListener = nullptr;    // retained
    bool m_swallowsTouches = true;
};

}  // namespace eng
