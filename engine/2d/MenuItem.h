#pragma once
#include <functional>
#include "2d/Node.h"

namespace eng {

using ccMenuCallback = std::function<void(Ref*)>;

// A touch area inside a Menu with a callback fired on activation (the sender is the item).
// Draws nothing itself: with a content size it serves as an invisible touch area.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    bool init() override { return initWithCallback(nullptr); }
    bool initWithCallback(const ccMenuCallback& callback);

    // The item's area in its parent's space.
    Rect rect() const;

    // Fires the callback when enabled. The item is held for the call.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    void setCallback(const ccMenuCallback& callback) { m_callback = callback; }

    MenuItem();

protected:
    ccMenuCallback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace eng
