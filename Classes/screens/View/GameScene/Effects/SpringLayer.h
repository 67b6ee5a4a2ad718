#pragma once
#include <vector>
#include "2d/Node.h"

namespace eng {
class Sprite;
}

// One falling leaf of the spring animation.
struct LeadData {
    float start = 0;  // s
    float end = 0;    // s
    float x = 0;      // reference point at the start, screen units
    float y = 0;
    float speed = 0;  // fall, screen units per second
    float swing = 0;  // degrees
};

// Places one leaf at time t of its life: a pendulum of length w / 2 whose pivot falls.
void CalLeadSprite(eng::Sprite* sprite, const LeadData& leaf, float t, float width);

// The spring: a growing picture with two waves of falling leaves; it ends after 3 s.
class SpringLayer : public eng::Node {
public:
    static constexpr float kEnd = 3.0f;
    static SpringLayer* create();
    SpringLayer() = default;
    ~SpringLayer() override = default;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void AnimationSchedule(float dt);
    eng::Sprite* getBackground() const { return background; }
    const std::vector<LeadData>& getWave(int i) const { return i == 0 ? wave1 : wave2; }

private:
    eng::Sprite* background = nullptr;
    float elapsed = 0;
    std::vector<LeadData> wave1;
    float width1 = 0;
    std::vector<LeadData> wave2;
    float width2 = 0;
};
