#pragma once
#include "base/Ref.h"

namespace eng {

class Node;

// Base of everything the dispatcher hands to listeners. Usually lives on the stack of the code
// that dispatches it; listeners copy what they need.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : m_type(type) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Type getType() const { return m_type; }
    // Later listeners are not called for this dispatch.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    void resetPropagation() { m_stopped = false; }
    // The node of the scene-graph listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* target) { m_currentTarget = target; }

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

}  // namespace eng
