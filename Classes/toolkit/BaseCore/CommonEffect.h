#pragma once
#include <string>
#include "extension/SkeletonAnimation.h"

// The events the end handler acts on: the track ended or its animation completed.
namespace SpineEvent {
enum : int { End = 1, Complete = 2 };
}

// A one-shot skeleton-animation effect: on entering the scene it plays its animation on an inner
// skeleton node and, when the animation ends, removes itself if asked to (an animation named
// "1111" always does). A looping effect never ends.
class CommonEffect : public eng::SkeletonAnimation {
public:
    static CommonEffect* create(const std::string& json, const std::string& atlas, const std::string& animation,
                                const eng::Vec2& position, bool removeWhenOver);

    CommonEffect();
    ~CommonEffect() override;
    using eng::SkeletonAnimation::init;
    bool init(bool removeWhenOver);
    void onEnter() override;
    void update(float dt) override;
    // The end handler: a SpineEvent with the name of the animation that ended.
    void spineAnimationEvent(int type, const std::string& animationName);

    virtual bool getIsLoop() const { return m_isLoop; }
    virtual void setIsLoop(bool loop) { m_isLoop = loop; }
    virtual bool getIsOverDel() const { return m_isOverDel; }
    virtual void setIsOverDel(bool remove) { m_isOverDel = remove; }
    virtual eng::Vec2 getPos() const { return m_pos; }
    virtual void setPos(const eng::Vec2& pos) { m_pos = pos; }
    bool isOver() const { return m_isOver; }
    eng::SkeletonAnimation* getSkeleton() const { return m_skeleton; }

private:
    std::string m_json;
    std::string m_atlas;
    std::string m_animation;
    eng::Vec2 m_pos;
    bool m_isLoop = false;
    bool m_isOverDel = false;
    bool m_isOver = false;
    eng::SkeletonAnimation* m_skeleton = nullptr;  // a child, made on entry
};
