#pragma once
#include <string>
#include "2d/Node.h"
#include "Control/Net/MsgRoutes.h"

// A thrown interaction item flying from the sender's seat to the receiver's: egg, diamond, rose
// (with popularity gains), lightning, thumbs-up or dung. It plays the item's sound when the own
// player is involved and removes itself at the end of its chain. Seats: 0 own, 1 right, 2 left.
class EffectCommLayer : public eng::Node {
public:
    enum Item : int {
        kEgg = 10011108,
        kDiamond = 10011109,
        kRose = 10011110,
        kLightning = 10011112,
        kThumbsUp = 10011121,
        kDung = 10011122,
    };
    static EffectCommLayer* create(int item, int from, int to, std::string text);
    ~EffectCommLayer() override = default;
    void onEnter() override { eng::Node::onEnter(); }
    void onExit() override { eng::Node::onExit(); }
    virtual bool init(int item, int from, int to, std::string text);
    using eng::Node::init;

    void createEggNew();
    void eggStep2New();
    void createZuan();
    void zuanStep2();
    void zuanStep3();
    void createRose();
    void roseStep2();
    void roseStep3();
    void roseStep4();
    void showRenqi(const std::string& text, int seat);
    void createShan();
    void shanStep2();
    void shanStep3();
    void createGood();
    void goodStep2();
    void goodStep3();
    void createDaBian();
    void daBianStep2();
    void AnimationEnd();
    void removeSelf(eng::Node* node);
    void flCallbackN(eng::Node* node);

    const eng::Vec2& getStartPoint() const { return startPoint; }
    const eng::Vec2& getEndPoint() const { return endPoint; }

private:
    static const MsgRoutes<EffectCommLayer>& chains();
    void playSound(const char* file) const;
    void endAfter(float seconds);
    void runTimeline(const char* file, float scale, int tag, void (EffectCommLayer::*next)());

    bool targetIsOwn = false;
    int fromSeat = 0;
    int toSeat = 0;
    std::string popularity;
    eng::Vec2 startPoint;
    eng::Vec2 endPoint;
};
