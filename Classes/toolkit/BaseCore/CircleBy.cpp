#include "BaseCore/CircleBy.h"
#include <cmath>
#include "2d/Node.h"
#include "base/Director.h"

CircleBy* CircleBy::create(float duration, const eng::Vec2& point, const eng::Vec2& centre, float radius) {
    auto* action = new CircleBy();
    if (!action->initWithDuration(duration, point, centre, radius)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CircleBy::initWithDuration(float duration, const eng::Vec2& point, const eng::Vec2& centre, float radius) {
    if (!eng::MoveTo::initWithDuration(duration, point)) return false;
    m_point = point;
    m_centre = centre;
    m_radius = radius;
    const double interval = eng::Director::getInstance()->getAnimationInterval();
    const double frames = interval > 0 ? duration / interval : 0;
    m_angleStep = frames > 0 ? float(6.283184 / frames) : 0.f;
    return true;
}

void CircleBy::startWithTarget(eng::Node* target) {
    eng::MoveTo::startWithTarget(target);
    m_frames = 0;
}

void CircleBy::update(float) {
    if (!m_target) return;
    ++m_frames;
    const float theta = m_angleStep * float(m_frames);
    m_target->setPosition(m_centre.x + m_radius * std::sin(theta), m_centre.y + m_radius * std::cos(theta));
}

CircleBy* CircleBy::clone() const { return create(m_duration, m_point, m_centre, m_radius); }
