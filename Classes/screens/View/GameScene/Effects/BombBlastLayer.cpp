/*
 * Plays one explosion from a single clock: entering the scene starts the blast for the stored kind
 * and schedules a per-frame step, which adds and drops two smoke puffs and a glow as elapsed time
 * crosses their windows. The sprites belong to the node tree and the members only point at them,
 * so a set pointer also tells the step that this part is already made.
 */
#include "View/GameScene/Effects/BombBlastLayer.h"
#include <cstdio>
#include <string>
#include <vector>
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "View/GameScene/Effects/EffectTimeline.h"

namespace {

// Anchors the sprite at height fraction ay and plays the frames once. Returns null if the first
// frame is missing; if only the animation cannot be built, the still picture is returned.
eng::Sprite* animated(const char* first, const std::vector<std::string>& frames, float delay, float ay) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(first);
    if (!s) return nullptr;
    s->setAnchorPoint(eng::Vec2(0.5f, ay));
    if (eng::Animation* animation = eng::Animation::createWithSpriteFrameNames(frames, delay, 1))
        s->runAction(eng::Animate::create(animation));
    return s;
}

std::vector<std::string> names(const char* format, int from, int to) {
    std::vector<std::string> v;
    char name[64];
    for (int i = from; i <= to; ++i) {
        std::snprintf(name, sizeof name, format, i);
        v.push_back(name);
    }
    return v;
}

}  // namespace

BombBlastLayer* BombBlastLayer::create(int kind) {
    BombBlastLayer* layer = new BombBlastLayer();
    if (layer->init(kind)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BombBlastLayer::init(int k) {
    kind = k;
    return eng::Node::init();
}

void BombBlastLayer::onEnter() {
    eng::Node::onEnter();
    smoke1 = smoke2 = glow = nullptr;
    elapsed = 0;
    if (kind == kBomb) showBombEffect();
    if (kind == kRocket) showRocketEffect();
    schedule(&BombBlastLayer::AnimationSchedule);
}

void BombBlastLayer::onExit() {
    unscheduleAllCallbacks();
    eng::Node::onExit();
}

void BombBlastLayer::showBombEffect() {
    // Two patterns are needed because the number is not padded: bomb01 to bomb09, then bomb10 to
    // bomb14, which makes 14 frames of 0.05 s, or 0.7 s.
    std::vector<std::string> frames = names("bomb0%d.png", 1, 9);
    for (const std::string& n : names("bomb1%d.png", 0, 4)) frames.push_back(n);
    if (eng::Sprite* blast = animated("bomb01.png", frames, 0.05f, 0.25f)) {
        blast->setScale(1.5f);
        addChild(blast, 300);
    }
}

void BombBlastLayer::showRocketEffect() {
    if (eng::Sprite* blast = animated("rocketBomb01.png", names("rocketBomb0%d.png", 1, 20), 0.05f, 0.25f)) {
        blast->setScale(1.5f);
        addChild(blast, 300);
    }
}

void BombBlastLayer::AnimationSchedule(float dt) {
    const float x = elapsed += dt;
    using EffectTimeline::inWindow;
    if (x > 2.0f) return;
    if (inWindow(x, 0, 0.55f)) {
        if (!smoke1 && (smoke1 = animated("blackSmoke01.png", names("blackSmoke0%d.png", 1, 11), 0.05f, 0.25f)))
            addChild(smoke1, 200);
    } else {
        EffectTimeline::removeHeld(smoke1);
    }
    // Ten frames of 0.075 s fill the 0.75 s from 0.55 to 1.3, just as the first puff's eleven
    // frames of 0.05 s fill its 0.55 s.
    if (inWindow(x, 0.55f, 1.3f)) {
        if (!smoke2 && (smoke2 = animated("blackSmoke012.png", names("blackSmoke0%d.png", 12, 21), 0.075f, 0.25f)))
            addChild(smoke2, 200);
    } else {
        EffectTimeline::removeHeld(smoke2);
    }
    if (x <= 1.25f) {
        if (!glow && (glow = eng::Sprite::createWithSpriteFrameName("bombBot.png"))) {
            glow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            addChild(glow, 200);
        }
        // Fades over the last quarter second: 255 at 1.0 s, 153 at 1.1 s, 0 at 1.25 s.
        if (glow && x > 1.0f) glow->setOpacity(int(255 - (x - 1.0f) * 255 * 4));
    } else {
        EffectTimeline::removeHeld(glow);
    }
}
