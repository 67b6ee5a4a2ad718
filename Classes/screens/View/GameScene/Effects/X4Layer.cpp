/*
 * Drops the badge from 7.8 times its size to normal in 0.24 s, pulses it twice, holds it and sends
 * it off shrinking, all from the time since entering. The end goes to the same controller call as
 * the x2 badge, made from the frame that passes kEnd; an early removal skips it.
 */
#include "View/GameScene/Effects/X4Layer.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "View/GameScene/Flow/GameLogicManager.h"

using EffectTimeline::inWindow;
using EffectTimeline::lerp;

X4Layer* X4Layer::create() {
    X4Layer* layer = new X4Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool X4Layer::init() {
    badge = eng::Sprite::createWithSpriteFrameName("GameAnimaX4.png");
    if (!badge) return false;
    badge->setPosition(VisibleRect::getVec2ByDesign(960, 665));
    // Scale and opacity match the first window at x = 0, so the badge does not jump on its first
    // frame.
    badge->setScale(7.8f);
    badge->setOpacity(25);
    addChild(badge);
    return true;
}

void X4Layer::onEnter() {
    eng::Node::onEnter();
    elapsed = 0;
    schedule(&X4Layer::AnimationSchedule);
}

void X4Layer::onExit() {
    unscheduleAllCallbacks();
    eng::Node::onExit();
}

void X4Layer::AnimationSchedule(float dt) {
    const float x = elapsed += dt;
    if (x > kEnd) {
        unschedule(&X4Layer::AnimationSchedule);
        GameLogicManager::getInstance()->onX2AnimationEnd();
        removeFromParentAndCleanup(true);
        return;
    }
    if (inWindow(x, 0, 0.24f)) {
        badge->setScale(lerp(x, 0, 0.24f, 7.8f, 1.0f));
        // Reaches 100 at 0.24 s, with int(62.5) = 62 halfway; the pulses then switch to full
        // opacity at once.
        badge->setOpacity(int(25 + 75 * x / 0.24f));
        return;
    }
    struct Pulse {
        float a, b, from, to;
    };
    // The last row holds size 1.0 until the exit starts at 1.12 s.
    static const Pulse kPulses[] = {{0.24f, 0.32f, 1.0f, 1.16f},
                                    {0.32f, 0.4f, 1.16f, 1.0f},
                                    {0.4f, 0.48f, 1.0f, 1.16f},
                                    {0.48f, 0.56f, 1.16f, 1.0f},
                                    {0.56f, 1.12f, 1.0f, 1.0f}};
    for (const Pulse& p : kPulses) {
        if (inWindow(x, p.a, p.b)) {
            badge->setScale(lerp(x, p.a, p.b, p.from, p.to));
            badge->setOpacity(255);
            return;
        }
    }
    if (inWindow(x, 1.12f, kEnd)) {
        // The divisor 0.24 is kEnd - 1.12, so a change of kEnd needs this number changed too.
        const float f = (x - 1.12f) / 0.24f;
        badge->setScale(lerp(x, 1.12f, kEnd, 1.0f, 0.16f));
        badge->setOpacity(int(lerp(x, 1.12f, kEnd, 255, 25)));
        badge->setPosition(VisibleRect::getVec2ByDesign(960 + 54 * f, 665 - 665 * f));
    }
}
