#pragma once
#include <vector>
#include "base/Action.h"

namespace eng {

class Animation;
class SpriteFrame;

// Plays an animation on a sprite: the first frame when it starts, then each frame from the time
// its delay units begin, for the animation's loop count (duration = cycle x loops). It ends on
// the last frame, unless the animation restores the original frame when it stops. A target that
// is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animate() = default;
    ~Animate() override;
    bool init(Animation* animation) { return initWithAnimation(animation); }
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return m_animation; }
    void setAnimation(Animation* animation);
    // Index of the frame shown, -1 before the first.
    int getCurrentFrameIndex() const { return m_currentFrame; }
    unsigned getExecutedLoops() const { return m_executedLoops; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    Animate* reverse() const override;

private:
    void showFrame(int index);

    Animation* m_animation = nullptr;  // retained
    std::vector<float> m_startTimes;   // of each frame within one cycle
    int m_currentFrame = -1;
    unsigned m_executedLoops = 0;
    SpriteFrame* m_originalFrame = nullptr;  // retained while running, when restoring
};

}  // namespace eng
