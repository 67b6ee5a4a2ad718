#include "2d/ParticleSystemQuad.h"

namespace eng {

ParticleSystemQuad* ParticleSystemQuad::create() { return createAutoreleased<ParticleSystemQuad>(); }

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* p = new ParticleSystemQuad();
    if (p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    auto* p = new ParticleSystemQuad();
    if (p->initWithTotalParticles(numberOfParticles)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

}  // namespace eng
