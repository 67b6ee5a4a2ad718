/*
 * Runs a played bomb as a timeline on one elapsed clock. Each frame AnimationSchedule picks a
 * branch from the thrower's seat and the targets, and passes time windows to flight, explosion,
 * shake and showBadge. Those helpers run again every frame, so the ones that make a node keep it
 * in a member and make it only once. The seats must be set before the first step, which
 * createWithSite sees to. Past kEnd the step restores the opponents' figures, reports the end and
 * removes the layer.
 */
#include "View/GameScene/Effects/BombsLayer.h"
#include <cmath>
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "View/GameScene/Effects/BombBlastLayer.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "base/Director.h"

namespace {

constexpr float kPi = 3.14159265358979f;
eng::Vec2 ownStart() { return DP(128, 201); }
eng::Vec2 ownTarget() { return DP(210, 39); }
eng::Vec2 leftStart() { return DP(429, 710); }
eng::Vec2 rightStart() { return DP(1763, 710); }
eng::Vec2 leftTarget() { return DP(429, 594); }
// Mirrors leftTarget: the same 429 design units, but measured in from the right edge of the
// visible area, so the point follows the screen width.
eng::Vec2 rightTarget() {
    return eng::Vec2(eng::Director::getInstance()->getVisibleSize().width - VisibleRect::getSinglePointByDesign(429),
                     VisibleRect::getSinglePointByDesign(594));
}

}  // namespace

// The coefficients make t = 0 give p[0] and t = 1 give p[3]. With x values 0, 25, 50, 100: cx =
// 75, bx = 0, ax = 25, so t = 0.5 gives 3.125 + 37.5 = 40.625.
eng::Vec2 PointOnCubicBezier(const eng::Vec2 p[4], float t) {
    const float cx = 3 * (p[1].x - p[0].x), bx = 3 * (p[2].x - p[1].x) - cx, ax = p[3].x - p[0].x - cx - bx;
    const float cy = 3 * (p[1].y - p[0].y), by = 3 * (p[2].y - p[1].y) - cy, ay = p[3].y - p[0].y - cy - by;
    const float t2 = t * t, t3 = t2 * t;
    return eng::Vec2(ax * t3 + bx * t2 + cx * t + p[0].x, ay * t3 + by * t2 + cy * t + p[0].y);
}

BombsLayer* BombsLayer::createWithSite(int s, int t1, int t2) {
    BombsLayer* layer = new BombsLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->SetSite(s, t1, t2);
    layer->autorelease();
    return layer;
}

void BombsLayer::SetSite(int s, int t1, int t2) {
    site = s;
    target1 = t1;
    target2 = t2;
}

void BombsLayer::onEnter() {
    eng::Node::onEnter();
    EffectTimeline::playTableSound("res/Audio/mp3/animation_Bomb.mp3");
    bomb1 = bomb2 = nullptr;
    blast1 = blast2 = nullptr;
    badge = nullptr;
    for (int i = 0; i < 4; ++i) path1[i] = path2[i] = eng::Vec2(0, 0);
    elapsed = 0;
    schedule(&BombsLayer::AnimationSchedule);
}

void BombsLayer::onExit() { eng::Node::onExit(); }

// Takes the bomb and its path by reference, so one routine serves both bombs. The curve is fixed
// when the sprite is made; later frames only move along it. The duration must be above zero
// because it divides the clock.
void BombsLayer::flight(eng::Sprite*& bomb, eng::Vec2 path[4], eng::Vec2 from, eng::Vec2 to, float duration,
                        float rotation) {
    const float x = elapsed;
    if (x <= duration) {
        if (!bomb) {
            bomb = eng::Sprite::createWithSpriteFrameName("GameAnimaBomb.png");
            if (!bomb) return;
            bomb->setAnchorPoint(eng::Vec2(0.5f, 0.55f));
            addChild(bomb);
            path[0] = from;
            path[3] = to;
            // The inner points lie at 25% and 50% of the way in x. Their height is the start
            // height plus 10 plus about half of their own x, so the bend depends on where on the
            // table the throw begins.
            path[1].x = from.x + (to.x - from.x) * 0.25f;
            path[2].x = from.x + (to.x - from.x) * 0.5f;
            path[1].y = from.y + 10 + 0.49999997f * path[1].x;
            path[2].y = from.y + 10 + 0.49999997f * path[2].x;
        }
        // Cosine easing, slow at both ends: a quarter of the duration gives about 0.15 of the
        // curve parameter, half gives 0.5, the full duration 1.
        const float s = (1 - std::cos(kPi * x / duration)) / 2;
        bomb->setPosition(PointOnCubicBezier(path, s));
        bomb->setRotation(rotation);
    } else {
        EffectTimeline::removeHeld(bomb);
    }
}

// The window excludes start and includes end. The early return for an existing blast also keeps
// the vibration to one per explosion. The blast never removes itself, so the pointer stays good
// until it is dropped here.
void BombsLayer::explosion(BombBlastLayer*& blast, const eng::Vec2& at, float start, float end, bool vibrate) {
    const float x = elapsed;
    if (x > start && x <= end) {
        if (blast) return;
        blast = BombBlastLayer::create(BombBlastLayer::kBomb);
        if (!blast) return;
        blast->setPosition(at);
        addChild(blast);
        if (vibrate) EffectTimeline::vibrate();
    } else if (x > end && blast) {
        blast->removeFromParentAndCleanup(true);
        blast = nullptr;
    }
}

void BombsLayer::shake(float start, float end) {
    // No once-only guard here: the table is shaken anew on every frame inside the window.
    if (elapsed > start && elapsed <= end) EffectTimeline::shakeTable();
}

void BombsLayer::showBadge(float start, float end) {
    // The held reference outlives the badge's own removal, so the badge stays non-null and no
    // second one is made in the same window.
    if (elapsed > start && elapsed <= end && !badge) {
        badge = X2Layer::create();
        if (badge) addChild(badge.get());
    }
}

void BombsLayer::AnimationSchedule(float dt) {
    const float x = elapsed += dt;
    if (x > kEnd) {
        if (ended) return;
        ended = true;
        if (GamePlayerLayer* own = GameLogicManager::getInstance()->getpUIGamePlayerLayer()) {
            if (own->getnpcLeft()) own->getnpcLeft()->SetRoleVisible(true);
            if (own->getnpcRight()) own->getnpcRight()->SetRoleVisible(true);
        }
        GameLogicManager::getInstance()->onX2AnimationEnd();
        unschedule(&BombsLayer::AnimationSchedule);
        // Kept last, because removal can release this layer; no member may be used after it.
        removeFromParentAndCleanup(true);
        return;
    }
    const float none = 1e9f;
    if (site == 0 && target2 == -1) {
        const bool left = target1 == 2;
        // A throw to the left lands at 0.6 s, to the right at 0.8 s. For the right: shake from 0.7
        // to 0.8 s, blast from 0.8 to 1.8 s.
        const float T = left ? 0.6f : 0.8f;
        flight(bomb1, path1, ownStart(), left ? leftTarget() : rightTarget(), T, (left ? 360.f : 720.f) * x);
        shake(T - 0.1f, T);
        explosion(blast1, left ? leftTarget() : rightTarget(), T, T + 1, true);
        showBadge(1.75f, 2.5f);
    } else if (site == 0) {
        flight(bomb1, path1, ownStart(), leftTarget(), 0.6f, 360 * x / 0.6f);
        flight(bomb2, path2, ownStart(), rightTarget(), 0.8f, 720 * x / 0.8f);
        shake(0.5f, 0.6f);
        explosion(blast1, leftTarget(), 0.6f, 1.6f, true);
        // No vibration for the second hit; the first one at 0.6 s has already given it.
        explosion(blast2, rightTarget(), 0.8f, 1.8f, false);
        showBadge(1.75f, 2.5f);
    } else if (site == 2 && target1 == 0 && target2 == -1) {
        flight(bomb1, path1, leftStart(), ownTarget(), 0.6f, 180 * x / 0.6f);
        shake(0.5f, 0.6f);
        explosion(blast1, ownTarget(), 0.6f, 1.6f, true);
        showBadge(1.6f, none);
    } else if (site == 1 && target1 == 0 && target2 == -1) {
        flight(bomb1, path1, rightStart(), ownTarget(), 0.8f, 180 * x / 0.8f);
        shake(0.7f, 0.8f);
        explosion(blast1, ownTarget(), 0.8f, 1.8f, true);
        showBadge(1.8f, none);
    } else if (target2 == -1) {
        const eng::Vec2 to = target1 == 2 ? leftTarget() : rightTarget();
        flight(bomb1, path1, site == 2 ? leftStart() : rightStart(), to, 0.8f, 720 * x);
        shake(0.7f, 0.8f);
        explosion(blast1, to, 0.8f, 1.8f, true);
        showBadge(2.25f, 3.0f);
    } else {
        // Both others are hit, so the seats follow from the thrower alone and the target values
        // are not read.
        const bool fromLeft = site == 2;
        const eng::Vec2 from = fromLeft ? leftStart() : rightStart();
        const eng::Vec2 other = fromLeft ? rightTarget() : leftTarget();
        flight(bomb1, path1, from, other, 0.8f, 720 * x);
        if (fromLeft)
            flight(bomb2, path2, from, ownTarget(), 0.6f, 360 * x / 0.8f);
        else
            flight(bomb2, path2, from, ownTarget(), 0.8f, 720 * x / 0.8f);
        shake(0.7f, 0.8f);
        // From the left the own seat is hit earlier, at 0.6 s, and needs its own shake; from the
        // right both bombs land at 0.8 s and share one.
        if (fromLeft) shake(0.5f, 0.6f);
        explosion(blast1, other, 0.8f, 1.8f, true);
        explosion(blast2, ownTarget(), fromLeft ? 0.6f : 0.8f, fromLeft ? 1.6f : 1.8f, true);
        showBadge(2.25f, 3.0f);
    }
}
