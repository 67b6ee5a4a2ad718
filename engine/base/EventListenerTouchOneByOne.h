#pragma once
#include <functional>
#include "base/EventListener.h"

namespace eng {

class Event;
class Touch;

// Offered each touch on its own. onTouchBegan returns whether the listener claims the touch;
// only claimers get the touch's moved, ended and cancelled calls.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A swallowing claimer keeps the touch from the listeners after it. May change at any time;
    // the value at the moment of the claim decides.
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    bool checkAvailable() const override;
    EventListenerTouchOneByOne* clone() const override;

    EventListenerTouchOneByOne();

private:
    bool m_swallow = false;
};

}  // namespace eng
