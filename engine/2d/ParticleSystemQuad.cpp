#include "2d/ParticleSystemQuad.h"

namespace eng {

ParticleSystemQuad* ParticleSystemQuad::create() { return createAutoreleased<ParticleSystemQuad>(); }

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createAutoreleasedWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad* p) { return p->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return createAutoreleasedWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad* p) { return p->initWithTotalParticles(numberOfParticles); });
}

}  // namespace eng
