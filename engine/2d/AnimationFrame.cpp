/*
 * Holds a counted reference to a sprite frame together with its delay units and user data; init
 * requires a frame, and clones share it.
 */
#include "2d/AnimationFrame.h"
#include <algorithm>
#include "2d/SpriteFrame.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    return createAutoreleased<AnimationFrame>(frame, delayUnits, userInfo);
}

AnimationFrame::~AnimationFrame() {
    if (m_frame) m_frame->release();
}

bool AnimationFrame::init(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    if (!frame) return false;
    setSpriteFrame(frame);
    // Negative units become 0, so an animation's start times cannot run backwards through init.
    m_delayUnits = std::max(delayUnits, 0.f);
    m_userInfo = userInfo;
    return true;
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    if (frame == m_frame) return;
    if (frame) frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
}

AnimationFrame* AnimationFrame::clone() const { return create(m_frame, m_delayUnits, m_userInfo); }

}  // namespace eng
