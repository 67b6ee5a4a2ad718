/*
 * Drives a named float on the target through its delegate interface, which is looked up once at
 * start and held as a plain pointer until stop, so updates repeat no cast.
 */
#include "2d/ActionTween.h"
#include "2d/Node.h"
#include "base/Console.h"

namespace eng {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    return createAutoreleasedWith<ActionTween>(
        [&](ActionTween* action) { return action->initWithDuration(duration, key, from, to); });
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
    ActionInterval::initWithDuration(duration);
    m_key = key;
    m_from = from;
    m_to = to;
    // From 10 to 30 this is 20, and update(0.25) sends 30 - 20 * 0.75 = 15.
    m_delta = to - from;
    return true;
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A null target also gives null here, but without the log line.
    m_delegate = dynamic_cast<ActionTweenDelegate*>(target);
    if (target && !m_delegate)
        log("ActionTween: target is not a tween delegate, key \"%s\" not tweened", m_key.c_str());
}

void ActionTween::update(float t) {
    // Counted back from the end so that t = 1 gives `to` exactly.
    if (m_target && m_delegate) m_delegate->updateTweenAction(m_to - m_delta * (1.f - t), m_key);
}

// Clearing the pointer makes any later update a no-op until the next start.
void ActionTween::stop() {
    m_delegate = nullptr;
    ActionInterval::stop();
}

ActionTween* ActionTween::clone() const { return ActionTween::create(m_duration, m_key, m_from, m_to); }
// Possible without having run, since both ends are given.
ActionTween* ActionTween::reverse() const { return ActionTween::create(m_duration, m_key, m_to, m_from); }

}  // namespace eng
