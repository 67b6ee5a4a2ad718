#pragma once
#include "base/Action.h"
#include "base/Types.h"

// An ellipse: its centre, the semi-major axis a, the focal distance c (at most a) and the sense
// (any value other than 0 runs it the other way).
struct _lrTuoyuanConfig {
    eng::Vec2 centerPosition;
    float aLength = 0;
    float cLength = 0;
    float direction = 0;
};

// Moves its target once around an ellipse, from its bottom point back to it.
class LRTuoyuanBy : public eng::ActionInterval {
public:
    static LRTuoyuanBy* create(float duration, const _lrTuoyuanConfig& config);
    bool initWithDuration(float duration, const _lrTuoyuanConfig& config);
    LRTuoyuanBy* clone() const override { return create(m_duration, m_config); }
    void update(float t) override;

private:
    _lrTuoyuanConfig m_config;
};
