#pragma once
#include <vector>
#include "base/Event.h"
#include "base/Touch.h"

namespace eng {

// A touch phase for the touches it carries (one touch for one-by-one listeners).
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    explicit EventTouch(EventCode code = EventCode::BEGAN) : Event(Type::TOUCH), m_code(code) {}
    EventCode getEventCode() const { return m_code; }
    void setEventCode(EventCode code) { m_code = code; }
    const std::vector<Touch*>& getTouches() const { return m_touches; }
    void setTouches(const std::vector<Touch*>& touches) { m_touches = touches; }

private:
    EventCode m_code;
    std::vector<Touch*> m_touches;
};

}  // namespace eng
