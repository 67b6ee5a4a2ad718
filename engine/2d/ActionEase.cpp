/*
 * Bends the time of an inner interval action: the wrapper lasts as long as the inner one, and each
 * update passes the inner a progress reshaped by a curve. The curves are plain functions in the
 * easing namespace that map 0 to 0 and 1 to 1, apart from rounding, though back and elastic ones
 * leave that range in between. ActionEase starts, updates and stops the inner action; the classes
 * below it supply creation, cloning and reversal. An inner action must pass initWithAction before
 * anything else is called, since the later methods use it without a null check.
 */
#include "2d/ActionEase.h"
#include <cmath>

namespace eng {

namespace easing {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
// Keeps the elastic curves from dividing by zero: a zero, negative or NaN period becomes 0.3.
float validPeriod(float period) { return period > 0 ? period : 0.3f; }
}  // namespace

float easeIn(float t, float rate) { return std::pow(t, rate); }

// The inverse function of easeIn at the same rate: with rate 2, easeIn takes 0.5 to 0.25 and
// easeOut takes 0.25 back to 0.5.
float easeOut(float t, float rate) { return std::pow(t, 1.f / rate); }

float easeInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.f - 0.5f * std::pow(2.f - t, rate);
}

float sineIn(float t) { return 1.f - std::cos(t * kHalfPi); }
float sineOut(float t) { return std::sin(t * kHalfPi); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.f); }

// Dips below 0 first, because the -o term outweighs the cubic one while t is under o / (o + 1); at
// 1 the two leave exactly o + 1 - o = 1.
float backIn(float t) {
    const float o = kBackOvershoot;
    return t * t * ((o + 1) * t - o);
}

// Mirror of backIn, 1 - backIn(1 - t), so it passes 1 and then settles back.
float backOut(float t) {
    const float o = kBackOvershoot;
    t -= 1;
    return t * t * ((o + 1) * t + o) + 1;
}

float backInOut(float t) {
    const float o = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
    t -= 2;
    return (t * t * ((o + 1) * t + o)) / 2 + 1;
}

// The quarter-period shift s turns the sine into a cosine, so the swing peaks at exactly 1 when t
// reaches 1. At 0 the formula would leave up to 2^-10, about 0.001, hence the early return for
// both ends.
float elasticIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    const float p = validPeriod(period);
    const float s = p / 4;
    t -= 1;
    return -std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
}

float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    const float p = validPeriod(period);
    const float s = p / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

// Without the test, 0 would give 2^-10 instead of 0; exponentialOut has the same gap at 1.
float exponentialIn(float t) { return t == 0 ? 0.f : std::pow(2.f, 10 * (t - 1)); }
float exponentialOut(float t) { return t == 1 ? 1.f : 1.f - std::pow(2.f, -10 * t); }

}  // namespace easing

namespace {

template <class T>
T* makeEase(ActionInterval* inner) {
    return createAutoreleasedWith<T>([&](T* a) { return a->initWithAction(inner); });
}

// For curves with one parameter; the float reaches the initWithAction that T inherits, as a rate
// or as a period.
template <class T>
T* makeEase(ActionInterval* inner, float arg) {
    return createAutoreleasedWith<T>([&](T* a) { return a->initWithAction(inner, arg); });
}

}  // namespace

// ---------------------------------------------------------------- ActionEase

bool ActionEase::initWithAction(ActionInterval* action) {
    // A null inner action fails here, before any member is set.
    if (!action) return false;
    m_inner = action;
    ActionInterval::initWithDuration(action->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_innerRunning = true;
    m_inner->startWithTarget(target);
}

// The inner action is stopped only if it was started, and once per start: the flag is cleared
// first, so a nested or repeated stop skips it.
void ActionEase::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends are exact whatever the curve's rounding; time beyond them (an outer overshoot)
    // goes through the curve.
    float e = t == 1.f ? 1.f : (t == 0.f ? 0.f : easeTime(t));
    // easeInOut also gets here past the end: at t = 1.1 it raises 2 - 2.2 = -0.2 to the rate.
    // Plain time is used then, so NaN never reaches the inner action.
    if (std::isnan(e)) e = t;  // a fractional power of negative time
    m_inner->update(e);
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!ActionEase::initWithAction(action)) return false;
    m_rate = rate;
    return true;
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    if (!ActionEase::initWithAction(action)) return false;
    // Kept as given; the curve replaces an invalid period itself, so clones and reversals carry
    // the original value.
    m_period = period;
    return true;
}

// ---------------------------------------------------------------- the curves

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return makeEase<EaseIn>(action, rate); }
// The inner action is cloned as well, because each ease starts, updates and stops its own.
EaseIn* EaseIn::clone() const { return EaseIn::create(m_inner->clone(), m_rate); }
// Reversing swaps the in and out curves around the reversed inner action, with the same rate; an
// inner action that has no reverse gives null. The other in and out pairs follow this pattern.
ActionEase* EaseIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseOut::create(r, m_rate)) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return makeEase<EaseOut>(action, rate); }
EaseOut* EaseOut::clone() const { return EaseOut::create(m_inner->clone(), m_rate); }
ActionEase* EaseOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseIn::create(r, m_rate)) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return makeEase<EaseInOut>(action, rate); }
EaseInOut* EaseInOut::clone() const { return EaseInOut::create(m_inner->clone(), m_rate); }
// Keeps its own class, since the curve is symmetric about its middle: the values at t and 1 - t
// add up to 1, as 0.125 and 0.875 do.
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? EaseInOut::create(r, m_rate) : nullptr;
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return makeEase<EaseSineIn>(action); }
EaseSineIn* EaseSineIn::clone() const { return EaseSineIn::create(m_inner->clone()); }
ActionEase* EaseSineIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseSineOut::create(r)) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return makeEase<EaseSineOut>(action); }
EaseSineOut* EaseSineOut::clone() const { return EaseSineOut::create(m_inner->clone()); }
ActionEase* EaseSineOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseSineIn::create(r)) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return makeEase<EaseSineInOut>(action); }
EaseSineInOut* EaseSineInOut::clone() const { return EaseSineInOut::create(m_inner->clone()); }
EaseSineInOut* EaseSineInOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? EaseSineInOut::create(r) : nullptr;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return makeEase<EaseBackIn>(action); }
EaseBackIn* EaseBackIn::clone() const { return EaseBackIn::create(m_inner->clone()); }
// backOut is the exact time mirror of backIn, so the reversed action retraces the same path,
// overshoot included.
ActionEase* EaseBackIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseBackOut::create(r)) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return makeEase<EaseBackOut>(action); }
EaseBackOut* EaseBackOut::clone() const { return EaseBackOut::create(m_inner->clone()); }
ActionEase* EaseBackOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseBackIn::create(r)) : nullptr;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return makeEase<EaseBackInOut>(action); }
EaseBackInOut* EaseBackInOut::clone() const { return EaseBackInOut::create(m_inner->clone()); }
EaseBackInOut* EaseBackInOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? EaseBackInOut::create(r) : nullptr;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return makeEase<EaseElasticIn>(action, period);
}
EaseElasticIn* EaseElasticIn::clone() const { return EaseElasticIn::create(m_inner->clone(), m_period); }
// The period goes along, so the swings keep their length when played backwards.
ActionEase* EaseElasticIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseElasticOut::create(r, m_period)) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return makeEase<EaseElasticOut>(action, period);
}
EaseElasticOut* EaseElasticOut::clone() const { return EaseElasticOut::create(m_inner->clone(), m_period); }
ActionEase* EaseElasticOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseElasticIn::create(r, m_period)) : nullptr;
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) { return makeEase<EaseExponentialIn>(action); }
EaseExponentialIn* EaseExponentialIn::clone() const { return EaseExponentialIn::create(m_inner->clone()); }
ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseExponentialOut::create(r)) : nullptr;
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) { return makeEase<EaseExponentialOut>(action); }
EaseExponentialOut* EaseExponentialOut::clone() const { return EaseExponentialOut::create(m_inner->clone()); }
ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? static_cast<ActionEase*>(EaseExponentialIn::create(r)) : nullptr;
}

}  // namespace eng
