#include "2d/ParticleSystem.h"
#include "2d/Placeholders.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace eng {

ParticleSystem::ParticleSystem() { m_anchorPoint = Vec2(0.5f, 0.5f); }

ParticleSystem::~ParticleSystem() {
    if (m_texture) m_texture->release();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleasedWith<ParticleSystem>([&](ParticleSystem* p) { return p->initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    return createAutoreleasedWith<ParticleSystem>(
        [&](ParticleSystem* p) { return p->initWithTotalParticles(numberOfParticles); });
}

bool ParticleSystem::init() { return initWithTotalParticles(150); }

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    setTotalParticles(numberOfParticles);
    m_active = true;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    m_plistFile = plistFile;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(plistFile)) {
        Placeholders::reportMissing("particle description", plistFile);
        if (!Placeholders::isEnabled()) return false;
        return initWithTotalParticles(0);
    }
    return initWithDictionary(files->getValueMapFromFile(plistFile));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary) {
    auto read = [&](const char* key) -> const Value* {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? nullptr : &it->second;
    };
    if (!initWithTotalParticles(read("maxParticles") ? read("maxParticles")->asInt() : 0)) return false;
    if (const Value* d = read("duration")) m_duration = d->asFloat();
    if (const Value* t = read("textureFileName")) {
        m_textureFile = t->asString();
        if (!m_textureFile.empty()) {
            std::string path = m_plistFile.empty()
                                   ? m_textureFile
                                   : FileUtils::getInstance()->fullPathFromRelativeFile(m_textureFile, m_plistFile);
            if (!FileUtils::getInstance()->isFileExist(path)) path = m_textureFile;
            setTexture(Director::getInstance()->getTextureCache()->addImage(path));
        }
    }
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

}  // namespace eng
