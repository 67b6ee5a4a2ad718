#pragma once

namespace eng {

class Node;

// Touch, key and custom events. (Full dispatcher in progress.)
class EventDispatcher {
public:
    void removeEventListenersForTarget(Node* target) { (void)target; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_enabled = true;
};

}  // namespace eng
