/*
 * Reshapes the time of a wrapped interval action, so that an even movement can start slowly,
 * brake, swing past its end or oscillate. The base class holds the inner action, and a subclass
 * supplies its curve through easeTime(), which passes t and a stored parameter, if there is one,
 * to a free function in easing. Curves pair up for reversal: an "in" class answers reverse() with
 * its "out" partner and the other way round, while the "in-out" classes return their own type.
 */
#pragma once
#include "base/Action.h"

namespace eng {

// Easing curves: time in [0, 1] to progress, 0 at 0 and 1 at 1. The back and elastic curves
// leave [0, 1] on the way (overshoot).
namespace easing {
constexpr float kBackOvershoot = 1.70158f;
// With rate 2, t = 0.5 gives 0.25, a slow start. Rate 1 is linear, and a rate between 0 and 1
// starts fast instead.
float easeIn(float t, float rate);     // t^rate
// Undoes easeIn() of the same rate: with rate 2, t = 0.25 gives 0.5. The exponent is 1/rate, so
// the rate must not be 0.
float easeOut(float t, float rate);    // t^(1/rate)
// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the halves meet at 0.5.
float easeInOut(float t, float rate);  // t^rate on each half, mirrored
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float exponentialIn(float t);
float exponentialOut(float t);
}  // namespace easing

// Runs an inner interval action on eased time. The inner action is started, updated and stopped
// with the ease; at the end it always gets update(1).
class ActionEase : public ActionInterval {
public:
    virtual bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return m_inner.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Pure again although the base has it, so a concrete curve must return its own type, built
    // with its own parameters.
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    // The curve; the identity here.
    virtual float easeTime(float t) const { return t; }

    // Keeps the wrapped action alive as long as the ease. getInnerAction() lends a bare pointer,
    // which is null until an init has set it.
    RefPtr<ActionInterval> m_inner;
    bool m_innerRunning = false;
};

// Adds the exponent for the power curves. It stays abstract, since clone() and reverse() depend on
// the concrete curve.
class EaseRateAction : public ActionEase {
public:
    // Would hide the one-argument overload; the using declaration below brings that back, but only
    // for subclasses.
    virtual bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return m_rate; }
    // The rate is read at each easeTime() call, so a change during a run makes progress jump: at t
    // = 0.5, going from rate 2 to 3 drops it from 0.25 to 0.125.
    void setRate(float rate) { m_rate = rate; }

protected:
    using ActionEase::initWithAction;
    float m_rate = 2;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionEase* reverse() const override;  // ease-out of the reversed action

protected:
    float easeTime(float t) const override { return easing::easeIn(t, m_rate); }
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionEase* reverse() const override;  // ease-in of the reversed action

protected:
    float easeTime(float t) const override { return easing::easeOut(t, m_rate); }
};

// The curve is symmetric about its middle (0.125 at a quarter, 0.875 at three quarters with rate
// 2), so the reversed action can use the same class and rate.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;

protected:
    float easeTime(float t) const override { return easing::easeInOut(t, m_rate); }
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;  // sine-out

protected:
    float easeTime(float t) const override { return easing::sineIn(t); }
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;  // sine-in

protected:
    float easeTime(float t) const override { return easing::sineOut(t); }
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;

protected:
    float easeTime(float t) const override { return easing::sineInOut(t); }
};

// The inner action receives times below 0 near the start, so it must be able to extrapolate, as
// the moves do with start + delta * t.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;  // back-out

protected:
    float easeTime(float t) const override { return easing::backIn(t); }
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;  // back-in

protected:
    float easeTime(float t) const override { return easing::backOut(t); }
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;

protected:
    float easeTime(float t) const override { return easing::backInOut(t); }
};

// Holds the period for both elastic curves, which read it at each easeTime() call.
class EaseElastic : public ActionEase {
public:
    virtual bool initWithAction(ActionInterval* action, float period);
    float getPeriod() const { return m_period; }
    void setPeriod(float period) { m_period = period; }

protected:
    using ActionEase::initWithAction;
    // Matches the default argument of the create() functions, so an object set up without a period
    // behaves the same.
    float m_period = 0.3f;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;  // elastic-out

protected:
    float easeTime(float t) const override { return easing::elasticIn(t, m_period); }
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;  // elastic-in

protected:
    float easeTime(float t) const override { return easing::elasticOut(t, m_period); }
};

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;  // exponential-out

protected:
    float easeTime(float t) const override { return easing::exponentialIn(t); }
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;  // exponential-in

protected:
    float easeTime(float t) const override { return easing::exponentialOut(t); }
};

}  // namespace eng
