#pragma once
#include "base/Ref.h"
#include "base/Value.h"

namespace eng {

class SpriteFrame;

// One frame of an animation: a sprite frame shown for a number of delay units.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo = ValueMap());

    AnimationFrame() = default;
    ~AnimationFrame() override;
    bool init(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo);

    SpriteFrame* getSpriteFrame() const { return m_frame; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return m_delayUnits; }
    void setDelayUnits(float units) { m_delayUnits = units; }
    const ValueMap& getUserInfo() const { return m_userInfo; }
    void setUserInfo(const ValueMap& info) { m_userInfo = info; }

    AnimationFrame* clone() const;

private:
    SpriteFrame* m_frame = nullptr;  // retained
    float m_delayUnits = 1;
    ValueMap m_userInfo;
};

}  // namespace eng
