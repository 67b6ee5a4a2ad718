#pragma once
#include "2d/ParticleSystem.h"

namespace eng {

// The quad-drawing emitter the game creates from description files; inert headless.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    ParticleSystemQuad() = default;
};

}  // namespace eng
