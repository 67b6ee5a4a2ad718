#pragma once
#include <string>
#include "2d/Node.h"
#include "base/Value.h"

namespace eng {

class Texture2D;

// A particle emitter. Headless it is inert: it records its description (total particles,
// duration, texture, position type) and emits nothing. A description file that is missing gives
// an inert emitter while placeholders are on (logged once) and fails while they are off.
class ParticleSystem : public Node {
public:
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr float DURATION_INFINITY = -1.f;

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);
    ParticleSystem();
    ~ParticleSystem() override;
    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithDictionary(const ValueMap& dictionary);
    virtual bool initWithTotalParticles(int numberOfParticles);

    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    const std::string& getTextureFileName() const { return m_textureFile; }
    const std::string& getPlistFile() const { return m_plistFile; }
    void setDuration(float duration) { m_duration = duration; }
    float getDuration() const { return m_duration; }
    void setTotalParticles(int total) { m_totalParticles = total > 0 ? total : 0; }
    int getTotalParticles() const { return m_totalParticles; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    void setBlendAdditive(bool additive) { m_additive = additive; }
    bool isBlendAdditive() const { return m_additive; }
    void stopSystem() { m_active = false; }
    void resetSystem() { m_active = true; }
    bool isActive() const { return m_active; }

protected:
    Texture2D* m_texture = nullptr;  // retained
    std::string m_textureFile;
    std::string m_plistFile;
    PositionType m_positionType = PositionType::FREE;
    float m_duration = DURATION_INFINITY;
    int m_totalParticles = 0;
    bool m_autoRemove = false;
    bool m_additive = false;
    bool m_active = true;
};

}  // namespace eng
