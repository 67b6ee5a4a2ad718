#pragma once
#include "2d/Node.h"

namespace eng {
class Sprite;
}

// The three seats' score changes of a hand, a sign and digits rising above each seat, with a
// winner or loser mark for the own player; it ends after 3.1 s.
class RelustLaber : public eng::Node {
public:
    static constexpr float kEnd = 3.1f;
    static RelustLaber* create(int own, int right, int left);
    ~RelustLaber() override = default;
    virtual bool init(int own, int right, int left);
    using eng::Node::init;
    void onEnter() override;
    void onExit() override;
    void AnimationSchedule(float dt);
    eng::Sprite* getSign(int seat) const { return seat == 0 ? ownSign : seat == 1 ? rightSign : leftSign; }
    eng::Sprite* getMark() const { return mark; }

private:
    eng::Sprite* ownSign = nullptr;
    eng::Sprite* rightSign = nullptr;
    eng::Sprite* leftSign = nullptr;
    eng::Sprite* mark = nullptr;
    float elapsed = 0;
};
