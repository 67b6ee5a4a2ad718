/*
 * Builds animations from sprite frames, frame names, image files or ready-made animation frames.
 * The routes from single sprite frames meet in addSpriteFrame, which wraps each in an
 * AnimationFrame of one delay unit, while ready-made frames go through setFrames and keep their
 * own units. Both keep m_totalDelayUnits in step with the list, and getDuration depends on that
 * sum.
 */
#include "2d/Animation.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"

namespace eng {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    auto* a = createAutoreleased<Animation>();
    a->initWithSpriteFrames(frames, delay, loops);
    return a;
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    auto* a = createAutoreleased<Animation>();
    a->initWithAnimationFrames(frames, delayPerUnit, loops);
    return a;
}

Animation* Animation::createWithSpriteFrameNames(const std::vector<std::string>& names, float delay, unsigned loops) {
    auto* a = createAutoreleased<Animation>();
    // Delay and loops are set directly because the frames are added one by one below, and a name
    // that yields no frame is passed over.
    a->m_delayPerUnit = delay;
    a->m_loops = loops;
    for (const auto& name : names) a->addSpriteFrameWithName(name);
    return a->m_frames.empty() ? nullptr : a;
}

Animation* Animation::createWithFiles(const std::vector<std::string>& files, float delay, unsigned loops) {
    auto* a = createAutoreleased<Animation>();
    a->m_delayPerUnit = delay;
    a->m_loops = loops;
    for (const auto& file : files) a->addSpriteFrameWithFile(file);
    return a->m_frames.empty() ? nullptr : a;
}

bool Animation::initWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned loops) {
    m_delayPerUnit = delay;
    m_loops = loops;
    // Frames are appended to those already held, whereas initWithAnimationFrames replaces the
    // list.
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    return true;
}

bool Animation::initWithAnimationFrames(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    m_delayPerUnit = delayPerUnit;
    m_loops = loops;
    setFrames(frames);
    return true;
}

void Animation::setFrames(const Vector<AnimationFrame*>& frames) {
    m_frames = frames;
    // The sum restarts from zero because the old list is gone. Frames of 1, 2 and 1 units total 4,
    // so at 0.1 s per unit a cycle lasts 0.4 s.
    m_totalDelayUnits = 0;
    for (AnimationFrame* f : m_frames) m_totalDelayUnits += f->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    AnimationFrame* f = AnimationFrame::create(frame, 1);
    // A null sprite frame makes AnimationFrame::init fail, and then neither the list nor the total
    // changes.
    if (!f) return;
    m_frames.pushBack(f);
    m_totalDelayUnits += 1;
}

bool Animation::addSpriteFrameWithFile(const std::string& filename) {
    SpriteFrame* f = SpriteFrame::create(filename);  // placeholder policy applied there
    if (!f) return false;
    addSpriteFrame(f);
    return true;
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName);
    if (!f) return false;
    addSpriteFrame(f);
    return true;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    auto* a = createAutoreleased<Animation>();
    Vector<AnimationFrame*> frames;
    // Each AnimationFrame is copied, so changing delay units in the clone leaves the source alone;
    // the sprite frames themselves are shared.
    for (AnimationFrame* f : m_frames) frames.pushBack(f->clone());
    a->initWithAnimationFrames(frames, m_delayPerUnit, m_loops);
    // Copied separately because initWithAnimationFrames does not take this flag.
    a->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return a;
}

}  // namespace eng
