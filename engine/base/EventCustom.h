#pragma once
#include <string>
#include "base/Event.h"

namespace eng {

// A named event with an untyped payload. Dispatch is synchronous, so the payload only has to
// live for the dispatch call.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), m_name(eventName) {}
    const std::string& getEventName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

private:
    std::string m_name;
    void* m_userData = nullptr;
};

}  // namespace eng
