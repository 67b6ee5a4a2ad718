/*
 * Gives one entrance to three engine caches that build on each other: animations use sprite
 * frames, and sprite frames use textures. The calls are forwarded, and the object itself stores
 * nothing, so several of these objects would all act on the same shared caches. Clearing therefore
 * works from animations down to textures, because a texture counts as unused only once nothing
 * above holds it.
 */
#include "Control/ZQCacheManager.h"
#include "2d/AnimationCache.h"
#include "2d/SpriteFrameCache.h"
#include "base/Director.h"

namespace {
// Fetched at each call and not kept in a member, because the purge methods destroy the cache and a
// stored pointer would then dangle.
eng::SpriteFrameCache* frames() { return eng::SpriteFrameCache::getInstance(); }
eng::AnimationCache* animations() { return eng::AnimationCache::getInstance(); }
}  // namespace

// This cache belongs to the director, so destroying the other two caches does not destroy it.
eng::TextureCache* ZQCacheManager::textures() { return eng::Director::getInstance()->getTextureCache(); }

// Reaches beyond this object: the destroyed caches are the engine's shared ones, including entries
// added by other code. Let the object go only when nobody still relies on them.
ZQCacheManager::~ZQCacheManager() {
    eng::AnimationCache::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
}

void ZQCacheManager::addSpriteFramesWithFile(const std::string& plist) { frames()->addSpriteFramesWithFile(plist); }
void ZQCacheManager::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    frames()->addSpriteFramesWithFile(plist, textureFile);
}
void ZQCacheManager::addSpriteFramesWithFile(const std::string& plist, eng::Texture2D* texture) {
    frames()->addSpriteFramesWithFile(plist, texture);
}
void ZQCacheManager::addSpriteFrame(eng::SpriteFrame* frame, const std::string& name) {
    frames()->addSpriteFrame(frame, name);
}
// Empties the frame cache only; the textures behind the frames stay in the texture cache until one
// of the texture calls removes them.
void ZQCacheManager::removeSpriteFrames() { frames()->removeSpriteFrames(); }
void ZQCacheManager::removeUnusedSpriteFrames() { frames()->removeUnusedSpriteFrames(); }
void ZQCacheManager::removeSpriteFrameByName(const std::string& name) { frames()->removeSpriteFrameByName(name); }
void ZQCacheManager::removeSpriteFramesFromFile(const std::string& plist) {
    frames()->removeSpriteFramesFromFile(plist);
    // Has to follow the frame removal, since the frames hold their texture. The sweep covers the
    // whole texture cache, so unused textures that have nothing to do with this plist go too.
    textures()->removeUnusedTextures();
}
void ZQCacheManager::removeSpriteFramesFromTexture(eng::Texture2D* texture) {
    frames()->removeSpriteFramesFromTexture(texture);
}
eng::SpriteFrame* ZQCacheManager::getSpriteFrameByName(const std::string& name) {
    return frames()->getSpriteFrameByName(name);
}

eng::Texture2D* ZQCacheManager::addImage(const std::string& file) { return textures()->addImage(file); }
eng::Texture2D* ZQCacheManager::addImage(eng::Image* image, const std::string& key) {
    return textures()->addImage(image, key);
}
void ZQCacheManager::addImageAsync(const std::string& file, eng::TextureCache::AsyncCallback callback) {
    // The callback arrived by value, so it is moved on to spare a second copy.
    textures()->addImageAsync(file, std::move(callback));
}
void ZQCacheManager::unbindImageAsync(const std::string& file) { textures()->unbindImageAsync(file); }
void ZQCacheManager::unbindAllImageAsync() { textures()->unbindAllImageAsync(); }
eng::Texture2D* ZQCacheManager::getTextureForKey(const std::string& key) { return textures()->getTextureForKey(key); }
bool ZQCacheManager::reloadTexture(const std::string& file) { return textures()->reloadTexture(file); }
void ZQCacheManager::removeAllTextures() { textures()->removeAllTextures(); }
void ZQCacheManager::removeUnusedTextures() { textures()->removeUnusedTextures(); }
void ZQCacheManager::removeTexture(eng::Texture2D* texture) { textures()->removeTexture(texture); }
void ZQCacheManager::removeTextureForKey(const std::string& key) { textures()->removeTextureForKey(key); }
std::string ZQCacheManager::getCachedTextureInfo() { return textures()->getCachedTextureInfo(); }
std::string ZQCacheManager::getDescription() { return textures()->getDescription(); }
void ZQCacheManager::waitForQuit() { textures()->waitForQuit(); }

void ZQCacheManager::addAnimation(eng::Animation* animation, const std::string& name) {
    animations()->addAnimation(animation, name);
}
void ZQCacheManager::removeAnimation(const std::string& name) { animations()->removeAnimation(name); }
eng::Animation* ZQCacheManager::getAnimation(const std::string& name) { return animations()->getAnimation(name); }
void ZQCacheManager::addAnimationsWithDictionary(const eng::ValueMap& dictionary, const std::string& plist) {
    animations()->addAnimationsWithDictionary(dictionary, plist);
}
void ZQCacheManager::addAnimationsWithFile(const std::string& plist) { animations()->addAnimationsWithFile(plist); }
void ZQCacheManager::purgeSharedAnimationCache() { eng::AnimationCache::purgeSharedAnimationCache(); }

// Does what the destructor does while keeping the object usable. Textures stay cached;
// removeAllTextures() or removeUnusedTextures() must be called for those.
void ZQCacheManager::purgeAllCache() {
    eng::AnimationCache::destroyInstance();
    eng::SpriteFrameCache::destroyInstance();
}

void ZQCacheManager::removeAllUnusedCache() {
    // The order matters: cached animations hold sprite frames, and frames hold textures, so each
    // step frees what the next one looks for. With textures swept first, those held only by unused
    // frames would remain. All cached animations go, used or not, and must be added again before
    // getAnimation() can find them.
    eng::AnimationCache::destroyInstance();
    frames()->removeUnusedSpriteFrames();
    textures()->removeUnusedTextures();
}
