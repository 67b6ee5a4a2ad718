#pragma once
#include "2d/Node.h"

namespace eng {
class Sprite;
}

// The super-doubling badge: "x4" falls from large onto the table, pulses twice and shrinks into
// the room bar's multiple; at its end (1.36 s) the controller shows the multiple.
class X4Layer : public eng::Node {
public:
    static constexpr float kEnd = 1.36f;
    static X4Layer* create();
    ~X4Layer() override = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void AnimationSchedule(float dt);
    eng::Sprite* getBadge() const { return badge; }

private:
    eng::Sprite* badge = nullptr;
    float elapsed = 0;
};
