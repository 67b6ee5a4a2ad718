#include "BaseCore/CommonEffect.h"
#include "base/Console.h"

CommonEffect::CommonEffect() = default;

CommonEffect::~CommonEffect() {
    // The inner node dies with this one; it must not call back into it on the way.
    if (m_skeleton) {
        m_skeleton->setEndListener(nullptr);
        m_skeleton->setCompleteListener(nullptr);
        m_skeleton->setStartListener(nullptr);
    }
}

CommonEffect* CommonEffect::create(const std::string& json, const std::string& atlas, const std::string& animation,
                                   const eng::Vec2& position, bool removeWhenOver) {
    auto* effect = new CommonEffect();
    effect->m_json = json;
    effect->m_atlas = atlas;
    effect->m_animation = animation;
    effect->m_pos = position;
    if (!effect->init(removeWhenOver)) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool CommonEffect::init(bool removeWhenOver) {
    if (!eng::Node::init()) return false;
    m_isOver = false;
    m_isOverDel = removeWhenOver;
    return true;
}

void CommonEffect::onEnter() {
    eng::SkeletonAnimation::onEnter();
    if (m_skeleton) {
        m_skeleton->setEndListener(nullptr);
        m_skeleton->removeFromParent();
        m_skeleton = nullptr;
    }
    m_skeleton = eng::SkeletonAnimation::createWithJsonFile(m_json, m_atlas, 1.0f);
    if (!m_skeleton) {
        // Nothing to play: an effect that should go when over goes at once.
        eng::log("CommonEffect: skeleton %s could not be made", m_json.c_str());
        m_isOver = true;
    } else {
        m_skeleton->setPosition(m_pos);
        addChild(m_skeleton, 10);
        m_skeleton->clearTracks();
        m_skeleton->setAnimation(0, m_animation, m_isLoop);
        m_skeleton->setEndListener([this](eng::TrackEntry* entry) {
            eng::TrackEntry* current = m_skeleton ? m_skeleton->getCurrent(entry->trackIndex) : nullptr;
            spineAnimationEvent(SpineEvent::End, current ? current->animationName : entry->animationName);
        });
    }
    unscheduleUpdate();
    scheduleUpdate();
}

void CommonEffect::spineAnimationEvent(int type, const std::string& animationName) {
    if (m_isLoop || (type != SpineEvent::End && type != SpineEvent::Complete)) return;
    if (animationName == "1111") m_isOverDel = true;
    m_isOver = true;
}

void CommonEffect::update(float dt) {
    if (m_isOver && m_isOverDel) {
        m_isOver = false;
        removeFromParentAndCleanup(true);
        return;
    }
    eng::SkeletonAnimation::update(dt);
}
