#pragma once
#include "2d/Node.h"

namespace eng {
class Sprite;
}

// The doubling badge: "x2" pops up in the middle of the table, shrinks into the room bar's
// multiple and, at its end (1.2 s), has the controller show the multiple.
class X2Layer : public eng::Node {
public:
    static constexpr float kEnd = 1.2f;
    static X2Layer* create();
    ~X2Layer() override = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void AnimationSchedule(float dt);
    eng::Sprite* getBadge() const { return badge; }
    float getElapsed() const { return elapsed; }

private:
    eng::Sprite* badge = nullptr;
    float elapsed = 0;
};
