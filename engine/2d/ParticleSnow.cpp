#include "2d/ParticleSnow.h"

namespace eng {

ParticleSnow* ParticleSnow::create() { return createAutoreleased<ParticleSnow>(); }

ParticleSnow* ParticleSnow::createWithTotalParticles(int numberOfParticles) {
    auto* p = new ParticleSnow();
    if (p->initWithTotalParticles(numberOfParticles)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ParticleSnow::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) return false;
    m_duration = DURATION_INFINITY;
    return true;
}

}  // namespace eng
