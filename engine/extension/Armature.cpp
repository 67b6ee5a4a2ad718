#include "extension/Armature.h"
#include "2d/Placeholders.h"

namespace eng {

Armature::Armature() { m_anchorPoint = Vec2(0.5f, 0.5f); }
Armature::~Armature() {
    // An animation somebody else still holds must not reach back into a destroyed figure.
    if (m_animation) m_animation->init(nullptr);
}

Armature* Armature::create() { return createAutoreleased<Armature>(); }
Armature* Armature::create(const std::string& name) { return createAutoreleased<Armature>(name); }

bool Armature::init() { return init(std::string()); }

bool Armature::init(const std::string& name) {
    m_name = name;
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    m_placeholder = data == nullptr;
    if (!data) {
        Placeholders::reportMissing("armature", name);
        if (!Placeholders::isEnabled()) return false;
    }
    setContentSize(data ? data->size : Placeholders::size());
    m_animation = ArmatureAnimation::create(this);
    // Paused until the figure is in the running scene.
    scheduleUpdate();
    return true;
}

const ArmatureData* Armature::getArmatureData() const {
    return m_placeholder ? nullptr : ArmatureDataManager::getInstance()->getArmatureData(m_name);
}

void Armature::update(float dt) {
    RefPtr<Armature> hold(this);
    if (m_animation) m_animation->update(dt);
}

}  // namespace eng
