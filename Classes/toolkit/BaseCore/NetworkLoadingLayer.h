#pragma once
#include "2d/Node.h"

namespace eng {
class Event;
class Sprite;
class Touch;
}  // namespace eng

// The network step's connecting indicator: the toast frame, the "reconnect_tip" text and a car
// whose four frames are switched by its own per-frame update (0.2 s each, a 0.8 s cycle). It takes
// every touch while shown; the network step adds it (draw order and tag 1000000) and removes it.
class NetworkLoadingLayer : public eng::Node {
public:
    NetworkLoadingLayer();
    ~NetworkLoadingLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual void setBackKeyEnabled(bool) {}
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    void AnimationSchedule(float dt);

    // The car sprite of frame 1 to 4, null until it was first needed.
    eng::Sprite* getCarSprite(int number) const;
    float getElapsed() const { return m_elapsed; }

    static constexpr float kCycle = 0.8f;

private:
    eng::Sprite* m_cars[4] = {nullptr, nullptr, nullptr, nullptr};  // children of this layer
    float m_elapsed = 0;
};
