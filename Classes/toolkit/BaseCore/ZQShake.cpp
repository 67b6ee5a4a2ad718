/*
 * While it has a target, the action throws it to a random place around the position saved at
 * start, so offsets never add up, and stop puts it back there.
 */
#include "BaseCore/ZQShake.h"
#include "2d/Node.h"
#include "base/Random.h"

ZQShake* ZQShake::create(float duration, float strengthX, float strengthY) {
    auto* shake = new ZQShake();
    if (!shake->initWithDuration(duration, strengthX, strengthY)) {
        delete shake;
        return nullptr;
    }
    shake->autorelease();
    return shake;
}

ZQShake* ZQShake::create(float duration, float strength) { return create(duration, strength, strength); }

bool ZQShake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!eng::ActionInterval::initWithDuration(duration)) return false;
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

float ZQShake::fgRangeRand(float min, float max) {
    // A raw value of 536870912 gives r = 0.25, so a strength of 8 yields -8 + 16 x 0.25 = -4.
    const float r = float(eng::Random::getInstance()->nextInt()) * (1.0f / 2147483648.0f);
    return min + (max - min) * r;
}

void ZQShake::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    m_StartX = target->getPositionX();
    m_StartY = target->getPositionY();
}

void ZQShake::update(float) {
    if (!m_target) return;
    // The progress argument is ignored, so the shake keeps its full strength to the end.
    m_target->setPosition(m_StartX + fgRangeRand(-m_strengthX, m_strengthX),
                          m_StartY + fgRangeRand(-m_strengthY, m_strengthY));
}

void ZQShake::stop() {
    if (m_target) m_target->setPosition(m_StartX, m_StartY);
    eng::ActionInterval::stop();
}

// Negated strengths only swap min and max, so the reversed shake covers the same span.
ZQShake* ZQShake::reverse() const { return create(m_duration, -m_strengthX, -m_strengthY); }

ZQShake* ZQShake::clone() const { return create(m_duration, m_strengthX, m_strengthY); }
