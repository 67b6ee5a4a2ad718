/*
 * Turns an action's progress from 0 to 1 into a frame index and puts that frame on a sprite.
 * setAnimation works out when each frame begins within a cycle; update maps progress to a loop and
 * a time inside it, searches that table and passes the index to showFrame. startWithTarget resets
 * the playback state and may save the sprite's frame, which stop puts back.
 */
#include "2d/Animate.h"
#include <algorithm>
#include <cmath>
#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"

namespace eng {

namespace {
// Steps add up floating-point time; a boundary reached within this much counts as reached.
constexpr float kTimeEps = 1e-4f;
}  // namespace

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

Animate::~Animate() {
    if (m_animation) m_animation->release();
    if (m_originalFrame) m_originalFrame->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    setAnimation(animation);
    // A loop count of 0 plays once, and update applies the same minimum. A 0.4 s cycle with 3
    // loops gives a 1.2 s action.
    unsigned loops = std::max(1u, animation->getLoops());
    return initWithDuration(animation->getDuration() * float(loops));
}

void Animate::setAnimation(Animation* animation) {
    // Retaining before releasing keeps the animation alive when the same one is set again.
    if (animation) animation->retain();
    if (m_animation) m_animation->release();
    m_animation = animation;
    m_startTimes.clear();
    if (!m_animation) return;
    float t = 0;
    for (AnimationFrame* f : m_animation->getFrames()) {
        m_startTimes.push_back(t);
        t += f->getDelayUnits() * m_animation->getDelayPerUnit();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // With -1 here, showFrame(0) below does not take frame 0 for already shown when the action is
    // run again.
    m_currentFrame = -1;
    m_executedLoops = 0;
    if (m_originalFrame) {
        m_originalFrame->release();
        m_originalFrame = nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && m_animation && m_animation->getRestoreOriginalFrame() && sprite->getSpriteFrame()) {
        m_originalFrame = sprite->getSpriteFrame();
        m_originalFrame->retain();
    }
    showFrame(0);
}

void Animate::update(float t) {
    if (!m_animation || m_startTimes.empty()) return;
    int last = int(m_startTimes.size()) - 1;
    float cycle = m_animation->getDuration();
    unsigned loops = std::max(1u, m_animation->getLoops());
    if (t >= 1.f || cycle <= 0) {
        m_executedLoops = loops;
        showFrame(last);
        return;
    }
    float time = t * m_duration;
    // Three 0.1 s frames looped twice last 0.6 s: t = 0.75 gives time 0.45, loop 1, local 0.15 and
    // so frame 1.
    unsigned loop = unsigned(std::floor((time + kTimeEps) / cycle));
    if (loop >= loops) {
        m_executedLoops = loops;
        showFrame(last);
        return;
    }
    m_executedLoops = loop;
    float local = time - float(loop) * cycle;
    int index = 0;
    // Searches from the back for the latest frame already begun. The tolerance can make local
    // slightly negative just before a new loop; index then stays 0, which is that loop's first
    // frame.
    for (int i = last; i > 0; --i) {
        if (m_startTimes[size_t(i)] <= local + kTimeEps) {
            index = i;
            break;
        }
    }
    showFrame(index);
}

void Animate::showFrame(int index) {
    if (index == m_currentFrame || !m_animation) return;
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    AnimationFrame* f = m_animation->getFrames().at(size_t(index));
    if (!sprite || !f) return;
    m_currentFrame = index;
    sprite->setSpriteFrame(f->getSpriteFrame());
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite && m_originalFrame) sprite->setSpriteFrame(m_originalFrame);
    if (m_originalFrame) {
        m_originalFrame->release();
        m_originalFrame = nullptr;
    }
    // The base stop comes last, after the code that reads m_target.
    ActionInterval::stop();
}

Animate* Animate::clone() const { return create(m_animation ? m_animation->clone() : nullptr); }

Animate* Animate::reverse() const {
    if (!m_animation) return nullptr;
    Vector<AnimationFrame*> frames;
    const auto& src = m_animation->getFrames();
    // The index runs one ahead because size_t cannot go below zero. Frames are cloned with their
    // own delay units, so 1 and 3 units become 3 and 1.
    for (size_t i = src.size(); i > 0; --i) frames.pushBack(src.at(i - 1)->clone());
    Animation* a = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    a->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(a);
}

}  // namespace eng
