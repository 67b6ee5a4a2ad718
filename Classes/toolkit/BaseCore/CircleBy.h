#pragma once
#include "2d/ActionInterval.h"

// Turns the target clockwise on a circle about a centre, starting just past the top, by a fixed
// angle per update, so that one turn takes the duration when every frame is drawn.
class CircleBy : public eng::MoveTo {
public:
    static CircleBy* create(float duration, const eng::Vec2& point, const eng::Vec2& centre, float radius);
    bool initWithDuration(float duration, const eng::Vec2& point, const eng::Vec2& centre, float radius);
    using eng::MoveTo::initWithDuration;

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    CircleBy* clone() const override;

protected:
    eng::Vec2 m_point;  // kept, not used
    eng::Vec2 m_centre;
    float m_radius = 0;
    float m_angleStep = 0;
    int m_frames = 0;
};
