#pragma once
#include "base/Action.h"
#include "base/Types.h"

// Turns the target about a centre by an angle in radians over the duration, turning the node
// with it; moves made meanwhile by other actions are carried along.
class RadianBy : public eng::ActionInterval {
public:
    static RadianBy* create(float duration, const eng::Vec2& centre, float angle);
    bool initWithDuration(float duration, const eng::Vec2& centre, float angle);
    using eng::ActionInterval::initWithDuration;

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    RadianBy* reverse() const override;
    RadianBy* clone() const override;

protected:
    eng::Vec2 m_startPosition;
    eng::Vec2 m_previousPosition;
    eng::Vec2 m_centre;
    float m_angle = 0;
};
