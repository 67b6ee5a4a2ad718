#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "base/Ref.h"

namespace eng {

class Image;
class Texture2D;

// The director's texture cache. Textures are keyed by the full path of their file (or by the key
// given with an image). Headless a texture is a record, so loading only reads the file's header.
// A cached file that changed on disk since it was read (a screenshot written again, a downloaded
// picture) is read again by the next addImage.
class TextureCache {
public:
    using AsyncCallback = std::function<void(Texture2D*)>;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture of a picture file. A missing file gives a placeholder texture while
    // placeholders are on (never visible through getTextureForKey), else null.
    Texture2D* addImage(const std::string& file);
    // A texture made from an image under a key; an existing texture of that key is returned as it is.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* addImage(const unsigned char* data, size_t length, const std::string& key);
    // Completes through the director's main-thread queue: the callback runs at the start of the
    // next frame with what addImage(file) gives then.
    void addImageAsync(const std::string& file, AsyncCallback callback);
    // The pending loads of that file still complete, without their callbacks.
    void unbindImageAsync(const std::string& file);
    void unbindAllImageAsync();
    // Stops the loader: pending loads are dropped.
    void waitForQuit();
    size_t getPendingAsyncCount() const { return m_async.size(); }

    Texture2D* getTextureForKey(const std::string& key) const;
    // Reads the file again; false when it does not exist.
    bool reloadTexture(const std::string& file);
    void removeAllTextures();
    // Drops every texture that only the cache holds. One pass over the cache, no file access.
    void removeUnusedTextures();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    size_t getTextureCount() const { return m_textures.size(); }

    std::string getCachedTextureInfo() const;
    std::string getDescription() const;

    // The stand-in texture of a missing picture or frame name (made once per name).
    Texture2D* getPlaceholderTexture(const std::string& name);

private:
    struct AsyncRequest {
        uint64_t id;
        std::string file;
        AsyncCallback callback;
    };
    std::string keyFor(const std::string& key) const;
    void completeAsync(uint64_t id);
    static bool readInto(Texture2D* texture, const std::string& fullPath);

    std::map<std::string, Texture2D*> m_textures;      // retained
    std::map<std::string, Texture2D*> m_placeholders;  // retained, by requested name
    std::vector<AsyncRequest> m_async;
};

}  // namespace eng
