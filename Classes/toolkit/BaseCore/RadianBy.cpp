/*
 * Rotates a node's position around a fixed centre and sets its rotation to match. Each update
 * computes the place from the unrotated start position and the full angle so far, so rounding does
 * not add up from step to step. startWithTarget must run first, since it records that start.
 */
#include "BaseCore/RadianBy.h"
#include <cmath>
#include "2d/Node.h"

RadianBy* RadianBy::create(float duration, const eng::Vec2& centre, float angle) {
    auto* action = new RadianBy();
    if (!action->initWithDuration(duration, centre, angle)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool RadianBy::initWithDuration(float duration, const eng::Vec2& centre, float angle) {
    if (!eng::ActionInterval::initWithDuration(duration)) return false;
    m_centre = centre;
    m_angle = angle;
    return true;
}

void RadianBy::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    m_startPosition = m_previousPosition = target->getPosition();
}

void RadianBy::update(float t) {
    if (!m_target) return;
    const eng::Vec2 current = m_target->getPosition();
    // Any difference from the position set last time came from elsewhere; it is added to the
    // start, or the setPosition below would undo it.
    m_startPosition = m_startPosition + (current - m_previousPosition);
    const float a = t * m_angle;
    const eng::Vec2 offset = m_startPosition - m_centre;
    const float c = std::cos(a), s = std::sin(a);
    const eng::Vec2 next(m_centre.x + offset.x * c - offset.y * s, m_centre.y + offset.x * s + offset.y * c);
    m_target->setPosition(next);
    m_target->setRotation(-a * 57.29578f);
    m_previousPosition = next;
}

RadianBy* RadianBy::reverse() const { return create(m_duration, m_centre, -m_angle); }

RadianBy* RadianBy::clone() const { return create(m_duration, m_centre, m_angle); }
