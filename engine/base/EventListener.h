#pragma once
#include <cstdint>
#include <string>
#include "base/Ref.h"

namespace eng {

class Node;

// Base of the listeners. Owners retain a listener for as long as they keep a pointer to it; the
// dispatcher retains it while it is registered.
class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return m_type; }
    // Touch and keyboard listeners share one id per kind; custom listeners use the event name.
    const std::string& getListenerID() const { return m_listenerID; }

    // A disabled listener stays registered but is offered nothing.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool isRegistered() const { return m_registered; }
    // The node of a scene-graph listener while it is registered, else null.
    Node* getAssociatedNode() const { return m_node; }
    bool isSceneGraphPriority() const { return m_sceneGraph; }
    int getFixedPriority() const { return m_fixedPriority; }

    // True when the callbacks the dispatcher needs are set.
    virtual bool checkAvailable() const = 0;
    // A new unregistered listener with the same callbacks and settings (autoreleased).
    virtual EventListener* clone() const = 0;

protected:
    EventListener(Type type, const std::string& listenerID) : m_type(type), m_listenerID(listenerID) {}
    void setListenerID(const std::string& listenerID) { m_listenerID = listenerID; }
    void copySettingsTo(EventListener* other) const { other->m_enabled = m_enabled; }

private:
    friend class EventDispatcher;
    Type m_type;
    std::string m_listenerID;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_sceneGraph = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    size_t m_slot = 0;  // place in the dispatcher's registration list while registered
};

}  // namespace eng
