#pragma once
#include <string>
#include "base/Ref.h"
#include "base/Value.h"
#include "renderer/TextureCache.h"

namespace eng {
class Animation;
class Image;
class SpriteFrame;
class Texture2D;
}  // namespace eng

// One object through which the engine's sprite-frame, texture and animation caches are filled
// and purged. Destroying it destroys the animation and sprite-frame caches.
class ZQCacheManager : public eng::Ref {
public:
    ZQCacheManager() = default;
    ~ZQCacheManager() override;
    virtual bool init() { return true; }

    // ---- sprite frames ----
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, eng::Texture2D* texture);
    void addSpriteFrame(eng::SpriteFrame* frame, const std::string& name);
    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    // Also drops the textures no longer in use.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(eng::Texture2D* texture);
    eng::SpriteFrame* getSpriteFrameByName(const std::string& name);

    // ---- textures ----
    eng::Texture2D* addImage(const std::string& file);
    eng::Texture2D* addImage(eng::Image* image, const std::string& key);
    void addImageAsync(const std::string& file, eng::TextureCache::AsyncCallback callback);
    void unbindImageAsync(const std::string& file);
    void unbindAllImageAsync();
    eng::Texture2D* getTextureForKey(const std::string& key);
    bool reloadTexture(const std::string& file);
    void removeAllTextures();
    void removeUnusedTextures();
    void removeTexture(eng::Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    std::string getCachedTextureInfo();
    std::string getDescription();
    void waitForQuit();

    // ---- animations ----
    void addAnimation(eng::Animation* animation, const std::string& name);
    void removeAnimation(const std::string& name);
    eng::Animation* getAnimation(const std::string& name);
    void addAnimationsWithDictionary(const eng::ValueMap& dictionary, const std::string& plist);
    void addAnimationsWithFile(const std::string& plist);
    void purgeSharedAnimationCache();

    // ---- whole ----
    // Destroys the animation cache and the sprite-frame cache.
    void purgeAllCache();
    // Destroys the animation cache, then drops unused sprite frames and unused textures.
    void removeAllUnusedCache();

private:
    static eng::TextureCache* textures();
};
