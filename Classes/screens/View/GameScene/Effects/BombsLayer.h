#pragma once
#include "2d/Node.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "base/Ref.h"

namespace eng {
class Sprite;
}
class BombBlastLayer;

// The point at t of the cubic Bezier curve of four points, in power form per axis.
eng::Vec2 PointOnCubicBezier(const eng::Vec2 points[4], float t);

// A played bomb: bomb pictures fly on curves from the player's seat to the hit seats, the table
// shakes, explosions with a vibration follow, the doubling badge shows, and after 4 s the
// opponents' figures are shown again and the new multiple is reported. Seats: 0 own, 1 right,
// 2 left, -1 none.
class BombsLayer : public eng::Node {
public:
    static constexpr float kEnd = 4.0f;
    static BombsLayer* createWithSite(int site, int target1, int target2);
    ~BombsLayer() override = default;
    bool init() override { return true; }
    void onEnter() override;
    void onExit() override;
    void SetSite(int site, int target1, int target2);
    void AnimationSchedule(float dt);

    eng::Sprite* getBomb(int i) const { return i == 0 ? bomb1 : bomb2; }
    BombBlastLayer* getBlast(int i) const { return i == 0 ? blast1 : blast2; }
    X2Layer* getBadge() const { return badge.get(); }

private:
    void flight(eng::Sprite*& bomb, eng::Vec2 path[4], eng::Vec2 from, eng::Vec2 to, float duration, float rotation);
    void explosion(BombBlastLayer*& blast, const eng::Vec2& at, float start, float end, bool vibrate);
    void shake(float start, float end);
    void showBadge(float start, float end);

    int site = -1;
    int target1 = -1;
    int target2 = -1;
    float elapsed = 0;
    eng::Sprite* bomb1 = nullptr;
    eng::Vec2 path1[4];
    eng::Sprite* bomb2 = nullptr;
    eng::Vec2 path2[4];
    BombBlastLayer* blast1 = nullptr;
    BombBlastLayer* blast2 = nullptr;
    // Held: the badge removes itself at its own end.
    eng::RefPtr<X2Layer> badge;
    bool ended = false;
};
