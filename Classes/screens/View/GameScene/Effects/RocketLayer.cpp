/*
 * Plays the rocket effect as a timeline: one clock drives the rise, the smoke and trail, up to two
 * missiles with their blasts, and the doubling badge. createWith stores the two hit seats, init
 * builds the rocket, and AnimationSchedule passes each seat to missile() on every frame until the
 * end time. Later sprites are made by the first frame inside their time window, and the null check
 * on each member keeps the following frames from making a second one.
 */
#include "View/GameScene/Effects/RocketLayer.h"
#include <cstdio>
#include <string>
#include <vector>
#include "2d/Animate.h"
#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQUiKit.h"
#include "View/GameScene/Effects/BombBlastLayer.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "base/Director.h"

namespace {

eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }

}  // namespace

RocketLayer* RocketLayer::createWith(int t1, int t2) {
    RocketLayer* layer = new RocketLayer();
    layer->target1 = t1;
    layer->target2 = t2;
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool RocketLayer::init() {
    const eng::Size vis = visible();
    rocket = eng::Sprite::createWithSpriteFrameName("lightRocket.png");
    if (!rocket) return false;
    // With the anchor at the top centre, y is the height of the nose: at y 0 the whole rocket is
    // still below the screen.
    rocket->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    rocket->setPosition(vis.width / 2, 0);
    addChild(rocket, 300);
    flame = eng::Sprite::createWithSpriteFrameName("rocketBot2.png");
    if (flame) {
        flame->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        flame->setPosition(rocket->getContentSize().width / 2, D(390));
        flame->setBlendFunc(eng::BlendFunc{eng::BlendFunc::ONE, eng::BlendFunc::ONE});
        rocket->addChild(flame, -1);
    }
    smoke = trail = missile1 = missile2 = nullptr;
    blast1 = blast2 = nullptr;
    badge = nullptr;
    // The sound starts with the layer, not when it enters the table.
    EffectTimeline::playTableSound("res/Audio/mp3/animation_Rocket.mp3");
    return true;
}

void RocketLayer::onEnter() {
    eng::Node::onEnter();
    elapsed = 0;
    schedule(&RocketLayer::AnimationSchedule);
}

void RocketLayer::onExit() {
    unscheduleAllCallbacks();
    eng::Node::onExit();
}

void RocketLayer::missile(int index, int target, float x) {
    if (target < 0) return;
    // References to the slots, so that a sprite made below is stored in the member for its index.
    eng::Sprite*& m = index == 0 ? missile1 : missile2;
    BombBlastLayer*& blast = index == 0 ? blast1 : blast2;
    // The flight takes 0.4 s to the own seat and 0.3 s to a side seat. With 0.4 the missile is
    // halfway at x = 1.4, since (1.4 - 1.2) / 0.4 = 0.5.
    const float T = target == 0 ? 0.4f : 0.3f;
    const eng::Size vis = visible();
    if (x > 1.2f && x <= 1.2f + T) {
        if (!m && (m = eng::Sprite::createWithSpriteFrameName("GameAnimaRocket.png"))) {
            m->setAnchorPoint(eng::Vec2(0, 0.5f));
            addChild(m);
            if (target == 0) {
                missileStart[index] = eng::Vec2(vis.width, vis.height);
                missileEnd[index] = VisibleRect::getVec2ByDesign(210, 39);
                missileRotation[index] = -31.3f;
            } else if (target == 1) {
                missileStart[index] = eng::Vec2(0, vis.height);
                missileEnd[index] = eng::Vec2(vis.width - D(429), D(594));
                missileRotation[index] = 198.05f;
            } else {
                missileStart[index] = eng::Vec2(vis.width, vis.height);
                missileEnd[index] = VisibleRect::getVec2ByDesign(429, 594);
                missileRotation[index] = -18.05f;
            }
        }
        if (m) {
            m->setRotation(missileRotation[index]);
            m->setPosition(missileStart[index] + (missileEnd[index] - missileStart[index]) * ((x - 1.2f) / T));
        }
    }
    const float blastFrom = index == 0 ? 1.2f + T : 1.15f + T;
    // The table shakes in the last 0.1 s of the first missile's flight, 1.4 to 1.5 s for a side
    // seat; the second missile adds no shake.
    if (index == 0 && x > 1.1f + T && x <= 1.2f + T) EffectTimeline::shakeTable();
    if (x > blastFrom && x <= 2.0f) {
        if (!blast && (blast = BombBlastLayer::create(BombBlastLayer::kRocket))) {
            blast->setPosition(missileEnd[index]);
            addChild(blast);
        }
        EffectTimeline::removeHeld(m);
    }
}

void RocketLayer::AnimationSchedule(float dt) {
    const float x = elapsed += dt;
    const eng::Size vis = visible();
    if (x > kEnd) {
        // The badge removes itself when it ends while the RefPtr keeps the object alive, so the
        // tag lookup tells whether it is still shown. Leaving earlier would cut the badge off
        // before it reports to the controller.
        if (!badge || !getChildByTag(kBadgeTag)) {
            unschedule(&RocketLayer::AnimationSchedule);
            removeFromParentAndCleanup(true);
        }
        return;
    }
    if (x <= 0.5f) {
        rocket->setPositionY(vis.height * x);
    } else if (x <= 0.75f) {
        if (!smoke && (smoke = eng::Sprite::createWithSpriteFrameName("smoke30001.png"))) {
            smoke->setAnchorPoint(eng::Vec2(0.5f, 0));
            smoke->setPosition(vis.width / 2, 0);
            smoke->setScale(2.0f);
            addChild(smoke, 200);
            std::vector<std::string> frames;
            char name[32];
            // Eight frames of 0.075 s take 0.6 s, but the smoke is taken away after x = 0.75, so
            // the animation is cut short.
            for (int i = 1; i <= 8; ++i) {
                std::snprintf(name, sizeof name, "smoke3000%d.png", i);
                frames.push_back(name);
            }
            if (eng::Animation* a = eng::Animation::createWithSpriteFrameNames(frames, 0.075f, 1))
                smoke->runAction(eng::Animate::create(a));
        }
        rocket->setPositionY(vis.height / 2 + D(100) * (x - 0.5f) * 4);
        if (!trail && (trail = eng::Sprite::createWithSpriteFrameName("rocketBot.png"))) {
            trail->setAnchorPoint(eng::Vec2(0.5f, 0));
            trail->setPosition(vis.width / 2 + D(60), 0);
            addChild(trail, 201);
        }
        // The trail stands on the bottom edge and is stretched so that its top stays a fixed
        // distance below the nose. The check avoids a division by a zero height.
        if (trail && trail->getContentSize().height > 0)
            trail->setScaleY((rocket->getPositionY() - D(680)) / trail->getContentSize().height);
    }
    if (x > 0.75f && x <= 1.5f && smoke) {
        smoke->stopAllActions();
        EffectTimeline::removeHeld(smoke);
    }
    if (x > 0.75f && x <= 1.0f) {
        rocket->setPositionY(vis.height / 2 + 100 + (D(1000) + vis.height / 2) * (x - 0.75f) * 4);
        const float sx = 1 - (x - 0.75f) * 2;
        // The opacity falls from 255 to 0 over 0.25 s; at x = 0.875 it is int(127.5) = 127 and the
        // width factor is 0.75.
        const int opacity = int(255 - (x - 0.75f) * 1020);
        if (flame) {
            flame->setScaleX(sx);
            flame->setOpacity(opacity);
        }
        if (trail) {
            if (trail->getContentSize().height > 0)
                trail->setScaleY((rocket->getPositionY() - D(680)) / trail->getContentSize().height);
            trail->setScaleX(sx);
            trail->setOpacity(opacity);
        }
    }
    if (x > 1.0f && x <= 2.0f && trail) {
        trail->setVisible(false);
        rocket->setVisible(false);
    }
    missile(0, target1, x);
    missile(1, target2, x);
    if (x >= 2.2f) EffectTimeline::vibrate();
    // A badge started at 2.5 s runs for 1.2 s and normally ends near 3.7 s, before the layer's own
    // end at 4 s.
    if (x >= 2.5f && !badge) {
        badge = X2Layer::create();
        if (badge) addChild(badge.get(), 1000, kBadgeTag);
    }
}
