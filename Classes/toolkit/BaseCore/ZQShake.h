#pragma once
#include "base/Action.h"

// Jitters its target around the point where it started, a new random offset every frame, and
// puts it back there when it stops (also at its natural end).
class ZQShake : public eng::ActionInterval {
public:
    static ZQShake* create(float duration, float strengthX, float strengthY);
    static ZQShake* create(float duration, float strength);

    bool initWithDuration(float duration, float strengthX, float strengthY);
    using eng::ActionInterval::initWithDuration;

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;
    ZQShake* reverse() const override;
    ZQShake* clone() const override;

    // min + (max - min) x r with r in [0, 1) from the engine's random source.
    static float fgRangeRand(float min, float max);

    float getStrengthX() const { return m_strengthX; }
    float getStrengthY() const { return m_strengthY; }

protected:
    float m_StartX = 0, m_StartY = 0;
    float m_strengthX = 0, m_strengthY = 0;
};
