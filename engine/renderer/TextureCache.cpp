/*
 * Keeps one texture per picture, keyed by full path or by the caller's key, with placeholders in a
 * map of their own keyed by the requested name. Each map entry owns one reference; callers get
 * plain pointers and retain what they keep. File pictures pass through readInto(), which reads the
 * header and stamps the texture, and a later addImage() compares that stamp with the disk.
 * Asynchronous requests wait in m_async until completeAsync() loads them by id.
 */
#include "renderer/TextureCache.h"
#include <atomic>
#include <sys/stat.h>
#include "2d/Placeholders.h"
#include "base/Console.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"

namespace eng {

namespace {

// Shared by all caches, so an id queued for one cache cannot match a request in a later one.
std::atomic<uint64_t> g_nextAsyncId{1};

// On failure, which includes directories, the outputs are untouched; callers start them at -1 to
// mean unknown.
bool fileStamp(const std::string& path, int64_t* mtimeNs, int64_t* bytes) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + int64_t(st.st_mtim.tv_nsec);
    *bytes = int64_t(st.st_size);
    return true;
}

}  // namespace

TextureCache::~TextureCache() {
    m_async.clear();
    removeAllTextures();
}

// Reads the header of the file into the texture; a file that is not a readable picture keeps
// the placeholder size so that what shows it still has a size.
bool TextureCache::readInto(Texture2D* texture, const std::string& fullPath) {
    int64_t mtime = -1, bytes = -1;
    // Taken before the header is read: if the file changes in between, the older stamp will differ
    // at the next addImage() and the file is read again.
    fileStamp(fullPath, &mtime, &bytes);
    RefPtr<Image> image(new Image());
    image->release();  // RefPtr holds the only reference
    if (image->initWithImageFile(fullPath)) {
        texture->initWithImage(image.get(), fullPath);
    } else {
        Placeholders::reportMissing("picture header", fullPath);
        texture->initWithSize(int(Placeholders::kSize), int(Placeholders::kSize), fullPath);
    }
    texture->setFileStamp(mtime, bytes);
    return true;
}

// An exact key wins, which finds textures added from images; otherwise the name is resolved to a
// full path, and kept as it is when no file is found.
std::string TextureCache::keyFor(const std::string& key) const {
    if (m_textures.count(key)) return key;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    return full.empty() ? key : full;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (file.empty()) return nullptr;
    // Keyed by the resolved path, so different names for the same file share one texture.
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty()) {
        // A picture added earlier under this key (from an image) is still a cached texture.
        auto keyed = m_textures.find(file);
        if (keyed != m_textures.end()) return keyed->second;
        Placeholders::reportMissing("picture", file);
        return Placeholders::isEnabled() ? getPlaceholderTexture(file) : nullptr;
    }
    auto it = m_textures.find(full);
    if (it != m_textures.end()) {
        Texture2D* tex = it->second;
        int64_t mtime = -1, bytes = -1;
        // The texture is refreshed in place, so those already holding it see the new size. If the
        // file can no longer be examined, the cached texture is returned unchanged.
        if (fileStamp(full, &mtime, &bytes) && (mtime != tex->getFileModified() || bytes != tex->getFileBytes()))
            readInto(tex, full);
        return tex;
    }
    auto* tex = new Texture2D();
    readInto(tex, full);
    m_textures[full] = tex;  // the cache keeps the creation reference
    return tex;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (key.empty()) return nullptr;
    auto it = m_textures.find(key);
    // A key already in use wins over the new image, which is then ignored.
    if (it != m_textures.end()) return it->second;
    if (!image) return nullptr;
    auto* tex = new Texture2D();
    if (!tex->initWithImage(image, key)) {
        eng::log("TextureCache: image for \"%s\" has no size", key.c_str());
        // Not in the map yet and not handed out, so it can be deleted directly.
        delete tex;
        return nullptr;
    }
    m_textures[key] = tex;
    return tex;
}

Texture2D* TextureCache::addImage(const unsigned char* data, size_t length, const std::string& key) {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    RefPtr<Image> image(new Image());
    image->release();
    if (!image->initWithImageData(data, length)) {
        eng::log("TextureCache: data for \"%s\" is not a PNG or JPEG picture", key.c_str());
        return nullptr;
    }
    return addImage(image.get(), key);
}

// Only records the request; the file is read in completeAsync(). The task carries the id alone, so
// it holds no pointer to this cache.
void TextureCache::addImageAsync(const std::string& file, AsyncCallback callback) {
    uint64_t id = g_nextAsyncId++;
    m_async.push_back({id, file, std::move(callback)});
    // The completion finds the cache through the director at run time, so a request outliving
    // its director is simply forgotten.
    Director::getInstance()->runOnMainThread([id] {
        if (Director* d = Director::peekInstance()) d->getTextureCache()->completeAsync(id);
    });
}

void TextureCache::completeAsync(uint64_t id) {
    auto it = m_async.begin();
    while (it != m_async.end() && it->id != id) ++it;
    // The request was dropped by waitForQuit() in the meantime, so neither the load nor the
    // callback happens.
    if (it == m_async.end()) return;
    AsyncRequest request = std::move(*it);
    // Removed before the callback runs, because the callback may itself add or drop requests.
    m_async.erase(it);
    Texture2D* tex = addImage(request.file);
    if (request.callback) request.callback(tex);
}

// The request stays queued, so the picture is still loaded into the cache; only the callback is
// lost.
void TextureCache::unbindImageAsync(const std::string& file) {
    for (auto& r : m_async)
        if (r.file == file) r.callback = nullptr;
}

void TextureCache::unbindAllImageAsync() {
    for (auto& r : m_async) r.callback = nullptr;
}

void TextureCache::waitForQuit() { m_async.clear(); }

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = m_textures.find(keyFor(key));
    return it == m_textures.end() ? nullptr : it->second;
}

// Reads a cached file again even when its stamp has not moved, unlike addImage(). A file not
// cached yet is simply added.
bool TextureCache::reloadTexture(const std::string& file) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty()) return false;
    auto it = m_textures.find(full);
    if (it == m_textures.end()) return addImage(file) != nullptr;
    return readInto(it->second, full);
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures, placeholders;
    // The members are emptied first, so code run by a release finds an empty cache instead of a
    // map being walked.
    textures.swap(m_textures);
    placeholders.swap(m_placeholders);
    for (auto& kv : textures) kv.second->release();
    for (auto& kv : placeholders) kv.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto* map : {&m_textures, &m_placeholders}) {
        for (auto it = map->begin(); it != map->end();) {
            // A count of 1 means that the cache is the last holder. The entry is erased before the
            // release, so the map never holds a dead pointer.
            if (it->second->getReferenceCount() == 1) {
                Texture2D* tex = it->second;
                it = map->erase(it);
                tex->release();
            } else {
                ++it;
            }
        }
    }
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto* map : {&m_textures, &m_placeholders}) {
        for (auto it = map->begin(); it != map->end(); ++it) {
            if (it->second == texture) {
                map->erase(it);
                texture->release();
                return;
            }
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(keyFor(key));
    if (it != m_textures.end()) {
        Texture2D* tex = it->second;
        m_textures.erase(it);
        tex->release();
        return;
    }
    // Placeholders are stored under the name that was asked for, so the key is used here
    // unresolved.
    auto p = m_placeholders.find(key);
    if (p != m_placeholders.end()) {
        Texture2D* tex = p->second;
        m_placeholders.erase(p);
        tex->release();
    }
}

// Repeated requests for a missing name share one placeholder, which the cache owns like any other
// texture.
Texture2D* TextureCache::getPlaceholderTexture(const std::string& name) {
    auto it = m_placeholders.find(name);
    if (it != m_placeholders.end()) return it->second;
    auto* tex = new Texture2D();
    tex->initAsPlaceholder(name);
    m_placeholders[name] = tex;
    return tex;
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    size_t totalBytes = 0;
    for (auto& kv : m_textures) {
        const Texture2D* t = kv.second;
        // A nominal figure at 4 bytes per pixel, since no pixels are held: 256 x 128 counts as
        // 131072 bytes, shown as 128 KB. Placeholders in their own map are not counted.
        size_t bytes = size_t(t->getPixelsWide()) * size_t(t->getPixelsHigh()) * 4;
        totalBytes += bytes;
        out += stringFormat("\"%s\" rc=%u %d x %d @ 32 bpp => %zu KB\n", kv.first.c_str(), t->getReferenceCount(),
                            t->getPixelsWide(), t->getPixelsHigh(), bytes / 1024);
    }
    out += stringFormat("TextureCache dumpDebugInfo: %zu textures, for %zu KB (%.2f MB)\n", m_textures.size(),
                        totalBytes / 1024, double(totalBytes) / (1024.0 * 1024.0));
    return out;
}

std::string TextureCache::getDescription() const {
    return stringFormat("<TextureCache | Number of textures = %zu>", m_textures.size());
}

}  // namespace eng
