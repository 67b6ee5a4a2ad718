#pragma once
#include <deque>
#include "BaseCore/ZQBTools/ZQProperty.h"
#include "base/Ref.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

// A horizontal kinetic scroller: drags move the position, a release flings it on with a
// deceleration, a position outside the range eases back to the nearest bound, and a position can
// be set at once or reached by easing. It draws nothing: its owner feeds it the touch phases and
// one step per frame and reads the position back.
class Scroller : public eng::Ref {
public:
    // What the scroller is doing (pMode).
    enum Mode : int { kIdle = 0, kTouching = 1, kFling = 2, kBounceBack = 3, kEasing = 4 };
    static constexpr size_t kSamples = 5;

    Scroller() { m_pRangeMax = 100; }
    virtual bool init() { return true; }

    ZQ_PROPERTY(char, pDir)
    ZQ_PROPERTY(bool, pAllowBounce)
    ZQ_PROPERTY(bool, pIsTouching)
    ZQ_PROPERTY(int, pMode)
    ZQ_PROPERTY(float, pNewPos)
    ZQ_PROPERTY(float, pRangeMin)
    ZQ_PROPERTY(float, pRangeMax)
    ZQ_PROPERTY(float, pSpeed)
    ZQ_PROPERTY(float, pTargetPos)
    ZQ_PROPERTY(float, pPos)

public:
    bool TouchBegan(eng::Touch* touch, eng::Event* event);
    void TouchMoved(eng::Touch* touch, eng::Event* event);
    void TouchEnded(eng::Touch* touch, eng::Event* event);
    void TouchCancelled(eng::Touch* touch, eng::Event* event);
    // The drag of one move event by its horizontal delta (what TouchMoved applies).
    void moveBy(float dx);
    void update(float dt);
    void checkBounce();
    void setRange(float min, float max);
    void scrollTo(float x, bool animated);

    size_t sampleCount() const { return m_samples.size(); }

private:
    std::deque<float> m_samples;
};
