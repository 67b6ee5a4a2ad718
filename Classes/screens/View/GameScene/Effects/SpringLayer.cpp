/*
 * Grows a background picture and drops two waves of leaves over it, all computed from one clock.
 * onEnter draws new random waves each time the layer enters; AnimationSchedule then finds or makes
 * the sprite of each living leaf by its tag and has CalLeadSprite place it. The LeadData records
 * stay fixed during the fall, so a leaf's place follows from its age alone and skipped frames do
 * not shift its path.
 */
#include "View/GameScene/Effects/SpringLayer.h"
#include <algorithm>
#include <cmath>
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "View/GameScene/Effects/EffectTimeline.h"
#include "base/Director.h"
#include "base/Random.h"

namespace {

// The % ranges in this code hold for numbers that are not negative, since % keeps the sign.
int rnd() { return eng::Random::getInstance()->nextInt(); }
constexpr float kPi = 3.14159265358979f;

std::vector<LeadData> makeWave(int n, float width, bool second) {
    std::vector<LeadData> wave(static_cast<size_t>(n));
    const float D1024 = VisibleRect::getSinglePointByDesign(1024);
    // Both divisors are kept at 1 or more, since a remainder by 0 is undefined.
    const int spread = std::max(1, int(VisibleRect::getSinglePointByDesign(100)));
    const int column = std::max(1, int(width));
    for (int i = 0; i < n; ++i) {
        LeadData& leaf = wave[size_t(i)];
        // First-wave leaves start within 0.5 s and live 2 to 2.5 s, so they are gone by 3 s. The
        // second wave starts from 1 s and would end at 3 s or later, so the layer's end cuts it
        // off.
        leaf.start = second ? float(rnd() % 500 + 1000) / 1000 : float(rnd() % 500) / 1000;
        leaf.end = leaf.start + 2.0f + float(rnd() % 500) / 1000;
        leaf.x = float(rnd() % column) + width * float(i);
        leaf.y = D1024 + float(rnd() % spread);
        leaf.speed = VisibleRect::getSinglePointByDesign(float(rnd() % 200 + 200));
        leaf.swing = float(rnd() % 15 + 45);
    }
    return wave;
}

}  // namespace

// The angle a rises from 0 to the swing and falls back twice in the life L, which must not be 0;
// its distance from the middle h sets how far the leaf hangs to the side. With swing 50 and L = 2,
// t = 0.25 gives a = 25, so phi is 0 and the leaf hangs straight under its pivot, rotated by 55.
void CalLeadSprite(eng::Sprite* sprite, const LeadData& leaf, float t, float w) {
    const float L = leaf.end - leaf.start;
    const float s = leaf.swing;
    float a;
    if (t <= L / 4)
        a = 4 * s * t / L;
    else if (t <= L / 2)
        a = s * (1 - 4 * (t - L / 4) / L);
    else if (t <= 3 * L / 4)
        a = 4 * s * (t - L / 2) / L;
    else
        a = s * (1 - 4 * (t - 3 * L / 4) / L);
    sprite->setRotation(a + 30);
    const float h = s / 2;
    const float phi = std::fabs(a - h) * kPi / 180;
    const float x = a <= h ? leaf.x + w * std::sin(phi) / 2 : leaf.x - w * std::sin(phi) / 2;
    const float y = leaf.y - t * leaf.speed - w * std::cos(phi) / 2;
    sprite->setPosition(x, y);
    sprite->setOpacity(int(255 - 105 * t / L));
}

SpringLayer* SpringLayer::create() {
    SpringLayer* layer = new SpringLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool SpringLayer::init() {
    const eng::Size vis = eng::Director::getInstance()->getVisibleSize();
    background = eng::Sprite::createWithSpriteFrameName("GameAnimaSpringBg.png");
    if (!background) return false;
    background->setPosition(vis.width * 0.5f, vis.height * 0.4f);
    background->setScale(0.2f);
    background->setOpacity(25);
    addChild(background);
    return true;
}

void SpringLayer::onEnter() {
    eng::Node::onEnter();
    EffectTimeline::playTableSound("res/Audio/mp3/animation_Spring.mp3");
    const float W = eng::Director::getInstance()->getVisibleSize().width;
    const int n1 = rnd() % 4 + 4;
    const int n2 = rnd() % 4 + 5;
    width1 = W / float(n1);
    width2 = W / float(n2);
    wave1 = makeWave(n1, width1, false);
    wave2 = makeWave(n2, width2, true);
    elapsed = 0;
    schedule(&SpringLayer::AnimationSchedule);
}

void SpringLayer::onExit() { eng::Node::onExit(); }

void SpringLayer::AnimationSchedule(float dt) {
    const float x = elapsed += dt;
    if (x > kEnd) {
        unschedule(&SpringLayer::AnimationSchedule);
        removeFromParentAndCleanup(true);
        return;
    }
    if (x <= 0.8f) {
        background->setScale(0.2f + 0.6f * x / 0.8f);
        background->setOpacity(int(25 + 230 * x / 0.8f));
    } else {
        background->setScale(0.8f);
        background->setOpacity(255);
    }
    auto leaves = [this, x](const std::vector<LeadData>& wave, float width, int base) {
        for (size_t i = 0; i < wave.size(); ++i) {
            const LeadData& leaf = wave[i];
            // The tag identifies the leaf's sprite and is also its z order. Bases 1000 and 2000
            // keep the waves apart, as the larger one has at most 8 leaves.
            const int tag = base + int(i);
            if (x > leaf.start && x <= leaf.end) {
                auto* sprite = dynamic_cast<eng::Sprite*>(getChildByTag(tag));
                if (!sprite) {
                    const std::string frame = "GameAnimaYezi_" + std::to_string(rnd() % 5 + 1) + ".png";
                    sprite = eng::Sprite::createWithSpriteFrameName(frame);
                    // A picture that cannot be made skips the leaf for now; the next frame tries
                    // again with a new random one.
                    if (!sprite) continue;
                    addChild(sprite, tag, tag);
                    if (rnd() % 2 == 0) {
                        sprite->setFlippedX(true);
                        sprite->setFlippedY(true);
                    }
                }
                CalLeadSprite(sprite, leaf, x - leaf.start, width);
            } else {
                removeChildByTag(tag);
            }
        }
    };
    leaves(wave1, width1, 1000);
    leaves(wave2, width2, 2000);
}
