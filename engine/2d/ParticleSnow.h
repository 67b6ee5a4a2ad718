#pragma once
#include "2d/ParticleSystemQuad.h"

namespace eng {

// The ready-made snow effect: an endless emitter of 700 particles, drawn with the texture the
// caller sets (a sparkle over a picture); inert headless.
class ParticleSnow : public ParticleSystemQuad {
public:
    static constexpr int kDefaultParticles = 700;

    static ParticleSnow* create();
    static ParticleSnow* createWithTotalParticles(int numberOfParticles);
    ParticleSnow() = default;
    bool init() override { return initWithTotalParticles(kDefaultParticles); }
    bool initWithTotalParticles(int numberOfParticles) override;
};

}  // namespace eng
