#include "2d/ParticleSnow.h"

namespace eng {

ParticleSnow* ParticleSnow::create() { return createAutoreleased<ParticleSnow>(); }

ParticleSnow* ParticleSnow::createWithTotalParticles(int numberOfParticles) {
    return createAutoreleasedWith<ParticleSnow>(
        [&](ParticleSnow* p) { return p->initWithTotalParticles(numberOfParticles); });
}

bool ParticleSnow::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
    m_duration = DURATION_INFINITY;
    return true;
}

}  // namespace eng
