#pragma once
#include "2d/Node.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "base/Ref.h"

namespace eng {
class Sprite;
}
class BombBlastLayer;

// A played rocket: it rises from the bottom centre through the top, then one missile drops on
// each hit seat with an explosion, the phone vibrates and the doubling badge shows; the layer
// ends after 4 s, or later while its badge still runs. Seats: 0 own, 1 right, 2 left, -1 none.
class RocketLayer : public eng::Node {
public:
    static constexpr float kEnd = 4.0f;
    static constexpr int kBadgeTag = 1000;
    static RocketLayer* createWith(int target1, int target2);
    ~RocketLayer() override = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void AnimationSchedule(float dt);

    eng::Sprite* getRocket() const { return rocket; }
    eng::Sprite* getMissile(int i) const { return i == 0 ? missile1 : missile2; }
    BombBlastLayer* getBlast(int i) const { return i == 0 ? blast1 : blast2; }
    eng::Sprite* getTrail() const { return trail; }

private:
    void missile(int index, int target, float x);

    int target1 = 0;
    int target2 = 0;
    eng::Sprite* rocket = nullptr;
    eng::Sprite* smoke = nullptr;
    eng::Sprite* trail = nullptr;
    eng::Sprite* flame = nullptr;
    eng::Sprite* missile1 = nullptr;
    eng::Sprite* missile2 = nullptr;
    BombBlastLayer* blast1 = nullptr;
    BombBlastLayer* blast2 = nullptr;
    eng::Vec2 missileStart[2];
    eng::Vec2 missileEnd[2];
    float missileRotation[2] = {0, 0};
    eng::RefPtr<X2Layer> badge;
    float elapsed = 0;
};
