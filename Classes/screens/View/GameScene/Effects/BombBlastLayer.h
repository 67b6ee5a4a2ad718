#pragma once
#include "2d/Node.h"

namespace eng {
class Sprite;
}

// An explosion at a point of impact: the blast frames (bomb or rocket), two puffs of black smoke
// and a fading glow. Its owner places it and removes it; it never removes itself.
class BombBlastLayer : public eng::Node {
public:
    enum Kind : int { kBomb = 1, kRocket = 2 };
    static BombBlastLayer* create(int kind);
    ~BombBlastLayer() override = default;
    virtual bool init(int kind);
    using eng::Node::init;
    void onEnter() override;
    void onExit() override;
    void showBombEffect();
    void showRocketEffect();
    void AnimationSchedule(float dt);
    eng::Sprite* getSmoke1() const { return smoke1; }
    eng::Sprite* getSmoke2() const { return smoke2; }
    eng::Sprite* getGlow() const { return glow; }
    int getKind() const { return kind; }

private:
    eng::Sprite* smoke1 = nullptr;
    eng::Sprite* smoke2 = nullptr;
    eng::Sprite* glow = nullptr;
    float elapsed = 0;
    int kind = kBomb;
};
