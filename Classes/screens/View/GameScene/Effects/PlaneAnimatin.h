#pragma once
#include "2d/Node.h"

namespace eng {
class Sprite;
}

// The airplane across the table (0.88 s), moved in whole design-unit steps per frame.
class PlaneAnimatin : public eng::Node {
public:
    static constexpr float kEnd = 0.88f;
    static PlaneAnimatin* create();
    ~PlaneAnimatin() override = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void AnimationSchedule(float dt);
    eng::Sprite* getPlane() const { return plane; }
    eng::Sprite* getShadow() const { return shadow; }

private:
    eng::Sprite* plane = nullptr;
    eng::Sprite* shadow = nullptr;
    float elapsed = 0;
};
