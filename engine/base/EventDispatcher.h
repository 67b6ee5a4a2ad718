#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "base/EventKeyboard.h"
#include "base/EventListener.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Ref.h"
#include "base/Touch.h"
#include "base/Types.h"

namespace eng {

class Event;
class EventCustom;
class EventListenerCustom;
class Node;

// Routes touches, keys and custom events to listeners.
//
// Offer order: fixed priorities below 0 (lowest first); then scene-graph listeners front to back
// in the running scene's draw order (a child with z >= 0 is in front of its parent, z < 0 behind
// it); then fixed priorities 0 and above (lowest first). Equal priorities and listeners of one
// node keep their registration order.
//
// Touches: a scene-graph listener is offered a touch only while its node is in the running scene
// and it and every ancestor are visible. A claim by a swallowing listener ends the offer; a
// non-swallowing claimer lets it go on. Only claimers get the touch's later phases.
// Keys and custom events reach every available listener (scene-graph ones while their node is in
// the running scene). A switched-off dispatcher delivers nothing.
//
// During a dispatch, a removed listener is not called again and an added one waits for the next
// touch or event. Listener and node are held for the length of each call.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener at fixed priority 1; returned for later removal.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Keyboard and custom events go to their listeners; a touch event is split into its touches.
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Input from the driver and tests, dispatched at once. Points are in world (design) space.
    void injectTouchBegan(int id, const Vec2& point);
    void injectTouchMoved(int id, const Vec2& point);
    void injectTouchEnded(int id, const Vec2& point);
    void injectTouchCancelled(int id, const Vec2& point);
    void injectTouchCancelled(int id);  // at the touch's last point
    void injectKeyPressed(KeyCode keyCode);
    void injectKeyReleased(KeyCode keyCode);

    // Readable state.
    size_t getListenerCount() const { return m_live; }
    std::vector<EventListener*> getListenersForTarget(Node* target) const;
    bool hasEventListener(const std::string& listenerID) const;
    // Touches that began, were claimed and have not ended yet.
    size_t getActiveTouchCount() const { return m_gestures.size(); }
    bool isTouchActive(int id) const { return m_gestures.count(id) != 0; }

private:
    struct Gesture {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };
    using Offer = std::vector<RefPtr<EventListener>>;

    bool addListener(EventListener* listener, Node* node, int fixedPriority, const char* what);
    void unregister(EventListener* listener);
    void compact();
    Offer collect(EventListener::Type type, const std::string& listenerID, bool touch) const;
    void collectFrontToBack(Node* node, EventListener::Type type, const std::string& listenerID, bool touch,
                            Offer& out) const;
    bool canReceive(EventListener* listener, bool needVisible) const;
    void dispatchTouchPhase(int code, int id, const Vec2* point);
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);

    // Retained, registration order. A removed listener leaves a hole (null) that is swept once the
    // holes outnumber the living, so a window taking a thousand buttons with it costs linear time.
    std::vector<EventListener*> m_listeners;
    size_t m_live = 0;
    std::map<int, Gesture> m_gestures;
    bool m_enabled = true;
};

}  // namespace eng
