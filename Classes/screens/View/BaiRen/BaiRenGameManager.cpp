/*
 * Makes the mode's instance on first use, and offers two text helpers and a builder of looping
 * lights. addSwapLightAnim stores nothing in the manager: each light it builds becomes a child of
 * the given node and runs its own endless action there.
 */
#include "View/BaiRen/BaiRenGameManager.h"
#include <cmath>
#include "2d/ActionInterval.h"
#include "2d/ClippingNode.h"
#include "2d/Sprite.h"
#include "Control/Data/BaiRenRules.h"
#include "View/BaiRen/LRTuoyuanBy.h"

namespace {
BaiRenGameManager* g_baiRen = nullptr;

void additive(eng::Sprite* sprite) { sprite->setBlendFunc(eng::BlendFunc{1, 1}); }
}  // namespace

BaiRenGameManager* BaiRenGameManager::getInstance() {
    if (!g_baiRen) g_baiRen = new BaiRenGameManager();
    return g_baiRen;
}

void BaiRenGameManager::destroyInstance() {
    // Gives up the reference that new made. A holder that retained the instance keeps the old one,
    // separate from the one a later getInstance() makes.
    if (g_baiRen) g_baiRen->release();
    g_baiRen = nullptr;
}

std::string& BaiRenGameManager::replaceAll(std::string& text, const std::string& pattern,
                                           const std::string& replacement) {
    return bairen::replaceAll(text, pattern, replacement);
}

void BaiRenGameManager::addSwapLightAnim(eng::Node* node, const std::string& stencil, const std::string& light,
                                         const std::string& glow, const std::string& ring, const std::string& dot,
                                         bool horizontal) {
    if (!node) return;
    const eng::Size n = node->getContentSize();
    const eng::Vec2 anchor = node->getAnchorPointInPoints();
    if (!stencil.empty() && !light.empty()) {
        eng::Sprite* mask = eng::Sprite::create(stencil);
        eng::Sprite* beam = eng::Sprite::create(light);
        if (mask && beam) {
            // The mask is both the stencil and a child, so its own picture is drawn below the beam
            // while the beam shows only within the mask's shape.
            eng::ClippingNode* clip = eng::ClippingNode::create(mask);
            const eng::Size s = mask->getContentSize();
            clip->setAlphaThreshold(0);
            clip->setContentSize(s);
            clip->setPosition(anchor);
            clip->addChild(mask, 1);
            additive(beam);
            clip->addChild(beam, 2);
            const eng::Vec2 start = horizontal ? eng::Vec2(-s.width, 0) : eng::Vec2(0, -s.height);
            const eng::Vec2 end = horizontal ? eng::Vec2(s.width, 0) : eng::Vec2(0, s.height);
            beam->setPosition(start);
            // Over a mask 100 wide the beam goes from x -100 to 100 in 3 seconds, then rests for
            // 1.5. The zero-time move puts it back; without it every later round would move from
            // end to end.
            beam->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveTo::create(3.0f, end), eng::DelayTime::create(1.5f), eng::MoveTo::create(0, start))));
            node->addChild(clip, 10000);
        }
    }
    if (!glow.empty()) {
        if (eng::Sprite* pulse = eng::Sprite::create(glow)) {
            additive(pulse);
            pulse->setPosition(anchor);
            pulse->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeTo::create(1.5f, 0), eng::FadeTo::create(1.5f, 255))));
            node->addChild(pulse, 10000);
        }
    }
    if (!ring.empty() && !dot.empty()) {
        const float a = 0.5f * n.width;
        // Here a is the long half-axis and c the focal distance: a node of 200 by 120 gives a =
        // 100 and c = sqrt(10000 - 3600) = 80. For a node taller than wide, max keeps the root's
        // argument at 0.
        const float c = std::sqrt(std::max(0.f, a * a - 0.25f * n.height * n.height));
        for (int i = 0; i < 2; ++i) {
            eng::Sprite* mask = eng::Sprite::create(ring);
            eng::Sprite* spot = eng::Sprite::create(dot);
            if (!mask || !spot) continue;
            eng::ClippingNode* clip = eng::ClippingNode::create(mask);
            clip->setAlphaThreshold(0);
            clip->setContentSize(n);
            clip->setPosition(anchor);
            if (i == 0) clip->setScale(0.9f);
            clip->addChild(mask, 1);
            additive(spot);
            clip->addChild(spot, 2);
            _lrTuoyuanConfig config;
            config.centerPosition = eng::Vec2::ZERO;
            config.aLength = a;
            config.cLength = c;
            config.direction = i == 0 ? 1.f : 0.f;
            spot->runAction(eng::RepeatForever::create(LRTuoyuanBy::create(3.0f, config)));
            node->addChild(clip, 10000);
        }
    }
}

std::string BaiRenGameManager::slipString(const std::string& text, int n) {
    // Without this guard a step of 0 would never end the loop. With n = 2, "abcde" becomes the
    // lines "ab", "cd" and "e"; "abcd" gets an extra empty line, because at also reaches the size.
    if (n <= 0) return text;
    std::string out;
    for (size_t at = 0; at <= text.size(); at += size_t(n)) out += text.substr(at, size_t(n)) + "\n";
    return out;
}
