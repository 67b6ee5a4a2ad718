#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include "base/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace eng {

class Texture2D;

// Decoded pictures for the capture renderer: PNG (through cairo) and JPEG (through libjpeg) files
// read into premultiplied ARGB surfaces, kept by file and read again when the file changes (the
// texture's file stamp moved). Tinted and greyed looks of a picture are made once and kept too.
// A file that cannot be decoded gives null and one log line per file.
class RasterPictureCache {
public:
    RasterPictureCache() = default;
    ~RasterPictureCache();
    RasterPictureCache(const RasterPictureCache&) = delete;
    RasterPictureCache& operator=(const RasterPictureCache&) = delete;

    // The picture of a texture's file; null for placeholders and unreadable files. The cache owns it.
    cairo_surface_t* pictureFor(const Texture2D* texture);
    // The picture with every pixel multiplied by `tint` and, when `grey`, desaturated first.
    cairo_surface_t* lookFor(const Texture2D* texture, const Color3B& tint, bool grey);

    // Reads a PNG or JPEG file into a new surface (the caller owns it); null with a reason.
    static cairo_surface_t* load(const std::string& path, std::string* error);
    // A new surface: a copy of `picture` tinted and/or greyed.
    static cairo_surface_t* makeLook(cairo_surface_t* picture, const Color3B& tint, bool grey);

    void clear();
    size_t size() const { return m_pictures.size(); }

    // Largest side decoded; larger pictures are drawn as placeholders.
    static constexpr int kMaxSide = 16384;

private:
    struct Entry {
        cairo_surface_t* surface = nullptr;
        int64_t mtime = -1, bytes = -1;
    };
    Entry* entryFor(const Texture2D* texture);

    std::map<std::string, Entry> m_pictures;
    std::map<std::string, Entry> m_looks;  // by path and look
    std::set<std::string> m_reported;
};

}  // namespace eng
