/*
 * Scales one badge sprite along a timeline and then tells the controller that it has ended.
 * Entering starts the clock at 0; AnimationSchedule pulses and holds the badge up to 0.96 s, then
 * shrinks, fades and moves it. The report comes from the frame that passes kEnd, so a layer taken
 * off the scene early reports nothing.
 */
#include "View/GameScene/Effects/X2Layer.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/Flow/GameLogicManager.h"

using EffectTimeline::inWindow;
using EffectTimeline::lerp;

X2Layer* X2Layer::create() {
    X2Layer* layer = new X2Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool X2Layer::init() {
    badge = eng::Sprite::createWithSpriteFrameName("GameAnimaX2.png");
    if (!badge) return false;
    badge->setPosition(VisibleRect::getVec2ByDesign(960, 665));
    badge->setScale(0.05f);
    addChild(badge);
    return true;
}

void X2Layer::onEnter() {
    eng::Node::onEnter();
    elapsed = 0;
    schedule(&X2Layer::AnimationSchedule);
}

void X2Layer::onExit() {
    unscheduleAllCallbacks();
    eng::Node::onExit();
}

void X2Layer::AnimationSchedule(float dt) {
    const float x = elapsed += dt;
    if (x > kEnd) {
        // Unscheduled first, so no later frame reports the end a second time.
        unschedule(&X2Layer::AnimationSchedule);
        // The multiple is shown by the controller when the badge ends.
        GameLogicManager::getInstance()->onX2AnimationEnd();
        removeFromParentAndCleanup(true);
        return;
    }
    struct Pulse {
        float a, b, from, to;
    };
    // Each row is a time window and the scale at its two ends. Rows join without gaps and start at
    // the scale the one before reached, or the badge would jump.
    static const Pulse kPulses[] = {{0, 0.12f, 0.05f, 0.52f},    {0.12f, 0.2f, 0.52f, 1.0f},
                                    {0.2f, 0.28f, 1.0f, 1.12f},  {0.28f, 0.36f, 1.12f, 1.0f},
                                    {0.36f, 0.44f, 1.0f, 1.09f}, {0.44f, 0.52f, 1.09f, 1.0f},
                                    {0.52f, 0.96f, 1.0f, 1.0f}};
    for (const Pulse& p : kPulses) {
        if (inWindow(x, p.a, p.b)) {
            badge->setScale(lerp(x, p.a, p.b, p.from, p.to));
            return;
        }
    }
    if (inWindow(x, 0.96f, kEnd)) {
        // Runs from 0 to 1; at x = 1.08 it is 0.5 and the badge is at (987, 332.5) in design
        // units.
        const float f = (x - 0.96f) / 0.24f;
        badge->setScale(lerp(x, 0.96f, kEnd, 1.0f, 0.16f));
        badge->setOpacity(int(lerp(x, 0.96f, kEnd, 255, 25)));
        badge->setPosition(VisibleRect::getVec2ByDesign(960 + 54 * f, 665 - 665 * f));
    }
}
