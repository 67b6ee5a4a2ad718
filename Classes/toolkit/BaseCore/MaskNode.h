#pragma once
#include "2d/Node.h"

namespace eng {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace eng

// An invisible rectangle that takes every touch beginning inside it, so the controls under it
// cannot be pressed. Its listener has the fixed priority -255, ahead of the scene's own listeners.
// The rectangle is its position (as the lower-left corner) and its content size, in its parent's
// space; an invisible mask, or one outside the running scene, takes nothing.
class MaskNode : public eng::Node {
public:
    static MaskNode* create();

    MaskNode();
    ~MaskNode() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    eng::EventListenerTouchOneByOne* getTouchListener() const { return m_touchListener; }

    static constexpr int kPriority = -255;

private:
    bool hit(eng::Touch* touch) const;

    bool m_touchEnabled = false;
    eng::EventListenerTouchOneByOne* m_touchListener = nullptr;  // retained while it exists
    bool m_swallowTouches = true;
};
