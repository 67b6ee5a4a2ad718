/*
 * Flies an airplane and its shadow over the table by adding a small step to each sprite on every
 * frame. create() builds both sprites hidden, entering the scene zeroes the clock and starts the
 * schedule, and AnimationSchedule picks the speeds from the elapsed time until the layer removes
 * itself. Positions are accumulated, not computed from the clock, so the path depends a little on
 * the frame rate.
 */
#include "View/GameScene/Effects/PlaneAnimatin.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "View/GameScene/Effects/EffectTimeline.h"

namespace {

// One frame's step of a move of d design units per p seconds, truncated to whole units, scaled.
float stepOf(float d, float dt, float p) { return VisibleRect::getSinglePointByDesign(float(int(d * dt / p))); }

}  // namespace

PlaneAnimatin* PlaneAnimatin::create() {
    PlaneAnimatin* layer = new PlaneAnimatin();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool PlaneAnimatin::init() {
    plane = eng::Sprite::createWithSpriteFrameName("GameAnimaPlane.png");
    shadow = eng::Sprite::createWithSpriteFrameName("GameAnimaPlaneShander.png");
    if (!plane || !shadow) return false;
    plane->setPosition(VisibleRect::getVec2ByDesign(177, 922));
    shadow->setPosition(VisibleRect::getVec2ByDesign(0, 423));
    plane->setVisible(false);
    shadow->setVisible(false);
    addChild(plane);
    addChild(shadow);
    return true;
}

void PlaneAnimatin::onEnter() {
    eng::Node::onEnter();
    elapsed = 0;
    schedule(&PlaneAnimatin::AnimationSchedule);
}

void PlaneAnimatin::onExit() { eng::Node::onExit(); }

void PlaneAnimatin::AnimationSchedule(float dt) {
    const float x = elapsed += dt;
    using EffectTimeline::inWindow;
    if (x > kEnd) {
        unschedule(&PlaneAnimatin::AnimationSchedule);
        // Removal may drop the last reference to the layer, hence the return before any member is
        // used.
        removeFromParentAndCleanup(true);
        return;
    }
    // The step is cut to whole design units before scaling: 467 units per 0.19 s at dt = 1/60
    // gives 40.96, so 40. Negative steps are cut toward zero too.
    auto move = [dt](eng::Sprite* s, float dx, float dy, float p) {
        s->setPosition(s->getPosition() + eng::Vec2(stepOf(dx, dt, p), stepOf(dy, dt, p)));
    };
    if (inWindow(x, 0, 0.1f)) {
        plane->setVisible(true);
        move(plane, 467, -281, 0.19f);
        if (x >= 0.05f) shadow->setVisible(true);
        if (x > 0.05f) move(shadow, 512, 0, 0.05f);
    } else if (inWindow(x, 0.1f, 0.19f)) {
        move(plane, 467, -281, 0.19f);
        move(shadow, 836, 0, 0.48f);
    } else if (inWindow(x, 0.19f, 0.78f)) {
        move(plane, 672, 0, 0.49f);
        move(shadow, 836, 0, 0.68f);
    } else if (inWindow(x, 0.78f, kEnd)) {
        move(plane, 806, 0, 0.1f);
        move(shadow, 706, 0, 0.1f);
    }
}
