/*
 * Turns frame times into progress from 0 to 1 for actions with a duration, counting afresh at each
 * start.
 */
#include "base/Action.h"
#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float d) {
    m_duration = std::max(d, 0.f);
    m_elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    float t = m_duration > 0 ? std::min(1.f, std::max(0.f, m_elapsed / m_duration)) : 1.f;
    // isDone() tolerates a tiny shortfall, so the last update still gets exactly 1.
    if (isDone()) t = 1.f;
    update(t);
}

}  // namespace eng
