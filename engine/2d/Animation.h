#pragma once
#include <string>
#include <vector>
#include "2d/AnimationFrame.h"
#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// A frame animation: frames with delay units, a delay per unit and a loop count. One cycle lasts
// total delay units x delay per unit (getDuration); an Animate plays it `loops` times.
//
// Frames by name or file follow the placeholder policy: with placeholders on a missing one is a
// placeholder frame, so the animation keeps its frame count and timing; with them off it is
// skipped, and the creators by name or file return null when no frame remains.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay = 0, unsigned loops = 1);
    static Animation* create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    static Animation* createWithSpriteFrameNames(const std::vector<std::string>& names, float delay = 0,
                                                 unsigned loops = 1);
    static Animation* createWithFiles(const std::vector<std::string>& files, float delay = 0, unsigned loops = 1);

    Animation() = default;
    bool init() { return true; }
    bool initWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned loops);
    bool initWithAnimationFrames(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // False when the file is missing and placeholders are off (nothing added).
    bool addSpriteFrameWithFile(const std::string& filename);
    bool addSpriteFrameWithName(const std::string& frameName);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const Vector<AnimationFrame*>& getFrames() const { return m_frames; }
    void setFrames(const Vector<AnimationFrame*>& frames);
    size_t getFrameCount() const { return m_frames.size(); }

    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    // One cycle.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }

    Animation* clone() const;

private:
    Vector<AnimationFrame*> m_frames;
    float m_delayPerUnit = 0;
    float m_totalDelayUnits = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace eng
