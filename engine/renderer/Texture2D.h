#pragma once
#include <cstdint>
#include <string>
#include "base/Ref.h"
#include "base/Types.h"

namespace eng {

class Image;

// Headless texture: a record of where the picture came from and how big it is. One point is one
// pixel. A placeholder stands in for a picture that is missing.
class Texture2D : public Ref {
public:
    Texture2D() = default;
    bool init() { return true; }
    // Size from the image; `path` is the full path or the cache key it is known by.
    bool initWithImage(Image* image, const std::string& path = "");
    bool initWithSize(int pixelsWide, int pixelsHigh, const std::string& path);
    bool initAsPlaceholder(const std::string& name);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    const std::string& getPath() const { return m_path; }
    bool isPlaceholder() const { return m_placeholder; }

    // Filtering is recorded; a rasterising renderer may read it.
    void setAntiAliasTexParameters() { m_antiAlias = true; }
    void setAliasTexParameters() { m_antiAlias = false; }
    bool isAntiAlias() const { return m_antiAlias; }
    bool hasPremultipliedAlpha() const { return true; }

    // File stamp taken when the picture was read (the cache reads a changed file again).
    void setFileStamp(int64_t mtimeNs, int64_t bytes) {
        m_mtimeNs = mtimeNs;
        m_bytes = bytes;
    }
    int64_t getFileModified() const { return m_mtimeNs; }
    int64_t getFileBytes() const { return m_bytes; }

    std::string getDescription() const;

private:
    std::string m_path;
    int m_width = 0, m_height = 0;
    bool m_placeholder = false;
    bool m_antiAlias = true;
    int64_t m_mtimeNs = -1, m_bytes = -1;
};

}  // namespace eng
