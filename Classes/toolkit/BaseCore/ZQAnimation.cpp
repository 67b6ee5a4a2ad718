/*
 * Builds one-shot frame animations from sprite sheets by way of the engine's shared sprite frame
 * cache. animationUnCache loads a sheet and createAnimationSprite then finds its first frame by
 * name, so the loading has to come first; removeAnimationCache undoes the loading once the
 * animation is finished with.
 */
#include "BaseCore/ZQAnimation.h"
#include "2d/Animation.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"
#include "renderer/TextureCache.h"

namespace {
constexpr const char* kFolder = "res/Images/Animation/";
}

namespace {
ZQAnimation* g_animation = nullptr;
}

ZQAnimation* ZQAnimation::getInstance() {
    if (!g_animation) g_animation = (new ZQAnimation())->init();
    return g_animation;
}

// Pointers taken from getInstance() earlier dangle after this; calling it twice in a row is
// harmless, as delete accepts null.
void ZQAnimation::destroyInstance() {
    delete g_animation;
    g_animation = nullptr;
}

ZQAnimation* ZQAnimation::init() { return this; }

std::string ZQAnimation::sheetFile(const std::string& name) { return std::string(kFolder) + name + ".plist"; }

std::string ZQAnimation::frameName(const std::string& name, int index) {
    return name + "_" + std::to_string(index) + ".png";
}

eng::Animation* ZQAnimation::animationUnCache(const std::string& name, int count, float delay, int) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(sheetFile(name), std::string(kFolder) + name + ".png");
    eng::Animation* animation = eng::Animation::create();
    // A frame the sheet lacks follows the placeholder policy: a stand-in keeps the count and
    // the timing, or it is left out.
    for (int i = 1; i <= count; ++i) {
        if (eng::SpriteFrame* frame = cache->getSpriteFrameOrPlaceholder(frameName(name, i)))
            animation->addSpriteFrame(frame);
    }
    // Eight frames at a delay of 0.1 run for 0.8 seconds.
    animation->setDelayPerUnit(delay);
    animation->setLoops(1);
    return animation;
}

eng::Sprite* ZQAnimation::createAnimationSprite(const std::string& name) {
    return eng::Sprite::createWithSpriteFrameName(frameName(name, 1));
}

void ZQAnimation::removeAnimationCache(const std::string& name) {
    // The frames go first: each holds a reference to the sheet's texture, which would otherwise
    // still count as used.
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetFile(name));
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

eng::Animation* ZQAnimation::createAnimationByName(const std::string&, float) { return nullptr; }
