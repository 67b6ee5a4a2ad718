/*
 * Holds a finger's id and its start, previous and current positions. begin sets all three points
 * alike, so the delta starts at zero; each later setTouchInfo shifts the current point into the
 * previous one and leaves the start alone.
 */
#pragma once
#include "base/Ref.h"
#include "base/Types.h"

namespace eng {

// One finger, in world (design) coordinates.
class Touch : public Ref {
public:
    Touch() = default;
    Touch(int id, const Vec2& p) : m_id(id), m_start(p), m_prev(p), m_point(p) {}
    int getID() const { return m_id; }
    Vec2 getLocation() const { return m_point; }
    Vec2 getPreviousLocation() const { return m_prev; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_point - m_prev; }
    void setTouchInfo(int id, const Vec2& p) {
        m_id = id;
        m_prev = m_point;
        m_point = p;
    }
    void begin(int id, const Vec2& p) {
        m_id = id;
        m_start = m_prev = m_point = p;
    }

private:
    int m_id = 0;
    Vec2 m_start, m_prev, m_point;
};

}  // namespace eng
