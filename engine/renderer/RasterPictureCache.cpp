/*
 * Decodes picture files into ARGB32 cairo surfaces and owns them until the file's stamp moves or
 * the cache is cleared. A request for a look first fetches the plain picture through entryFor(),
 * which compares the texture's stamp with the stored one and calls load() when needed; load()
 * checks the header and picks the PNG or JPEG decoder. Looks are derived from that picture and
 * stored under the path plus a suffix, which lets a changed file drop its own looks. Without
 * cairo, lookups give null and nothing is stored.
 */
#include "renderer/RasterPictureCache.h"
#include <csetjmp>
#include <cstdio>
#include "base/Console.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"

#ifdef DDZ_HAVE_CAIRO
#include <cairo.h>
#endif
#ifdef DDZ_HAVE_JPEG
#include <jpeglib.h>
#endif

namespace eng {

#ifdef DDZ_HAVE_CAIRO

namespace {

// The image backend stores ARGB32 as native 32-bit words: alpha in the top byte.
inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// Any decoded format as premultiplied ARGB32.
cairo_surface_t* asArgb(cairo_surface_t* s) {
    // Takes over the surface passed in: it is either returned as it is or destroyed after the
    // copy, so the caller goes on with the result alone.
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) return s;
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, s, 0, 0);
    // SOURCE writes colour and alpha outright instead of blending; a picture without alpha comes
    // out opaque.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

cairo_surface_t* loadPng(const std::string& path, std::string* error) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through a surface in an error state, not a null pointer, so the status
    // has to be asked.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return nullptr;
    }
    return asArgb(s);
}

#ifdef DDZ_HAVE_JPEG

// The manager must stay the first member: libjpeg hands back a pointer to it, and jpegFail() casts
// that to the whole struct.
struct JpegFailure {
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error exit does not return. The message is formatted before the jump,
// while the decoder's state is still there to describe the error.
void jpegFail(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    longjmp(failure->jump, 1);
}

void jpegNoWarnings(j_common_ptr, int) {}

// libjpeg reports errors by longjmp: no object with a destructor lives in this frame.
cairo_surface_t* decodeJpeg(FILE* file, char* message) {
    jpeg_decompress_struct info;
    JpegFailure failure;
    // Volatile because it is assigned after setjmp() and read after longjmp(); otherwise its value
    // there would be indeterminate and the surface could leak.
    cairo_surface_t* volatile surface = nullptr;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFail;
    failure.manager.emit_message = jpegNoWarnings;
    failure.message[0] = 0;
    // Set before the first libjpeg call that can fail. Any later error lands here, with the
    // surface null or partly filled.
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) cairo_surface_destroy(surface);
        snprintf(message, JMSG_LENGTH_MAX, "%s", failure.message);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // libjpeg turns YCCK into CMYK but not CMYK into RGB, so the last step is done by hand in the
    // row loop. Other pictures, grey ones included, are asked for as RGB.
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    int w = int(info.output_width), h = int(info.output_height);
    int channels = info.output_components;
    if (w <= 0 || h <= 0 || w > RasterPictureCache::kMaxSide || h > RasterPictureCache::kMaxSide ||
        channels != (cmyk ? 4 : 3)) {
        snprintf(message, JMSG_LENGTH_MAX, "unsupported picture (%dx%d, %d channels)", w, h, channels);
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        snprintf(message, JMSG_LENGTH_MAX, "no memory for %dx%d", w, h);
        jpeg_destroy_decompress(&info);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // The row comes from the decoder's image pool, so destroying the decoder frees it on the error
    // path too.
    JSAMPARRAY row =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, JDIMENSION(w * channels), 1);
    while (info.output_scanline < info.output_height) {
        // Read before the call below, which advances output_scanline.
        int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, row, 1);
        auto* out = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        const unsigned char* in = row[0];
        for (int x = 0; x < w; ++x) {
            if (cmyk) {
                // Adobe files store CMYK inverted, so each channel times K is the colour.
                uint32_t k = in[4 * x + 3];
                // With a stored channel of 200 and K of 128 the colour is 200 * 128 / 255 = 100.
                out[x] = pack(255, in[4 * x] * k / 255, in[4 * x + 1] * k / 255, in[4 * x + 2] * k / 255);
            } else {
                out[x] = pack(255, in[3 * x], in[3 * x + 1], in[3 * x + 2]);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The pixels were written behind cairo's back; this makes it drop anything it had cached for
    // the surface.
    cairo_surface_mark_dirty(surface);
    return surface;
}

cairo_surface_t* loadJpeg(const std::string& path, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (error) *error = "cannot open the file";
        return nullptr;
    }
    char message[JMSG_LENGTH_MAX];
    cairo_surface_t* s = decodeJpeg(file, message);
    std::fclose(file);
    if (!s && error) *error = message;
    return s;
}

#else

cairo_surface_t* loadJpeg(const std::string&, std::string* error) {
    if (error) *error = "built without JPEG support";
    return nullptr;
}

#endif

}  // namespace

RasterPictureCache::~RasterPictureCache() { clear(); }

// Surfaces handed out earlier are dead after this. m_reported is kept, so a bad file that was
// already logged stays quiet when it is tried again.
void RasterPictureCache::clear() {
    for (auto& kv : m_pictures)
        if (kv.second.surface) cairo_surface_destroy(kv.second.surface);
    for (auto& kv : m_looks)
        if (kv.second.surface) cairo_surface_destroy(kv.second.surface);
    m_pictures.clear();
    m_looks.clear();
}

cairo_surface_t* RasterPictureCache::load(const std::string& path, std::string* error) {
    int w = 0, h = 0;
    Image::Format format = Image::Format::UNKNOWN;
    if (!Image::readFileHeaderSize(path, &w, &h, &format)) {
        if (error) *error = "not a PNG or JPEG picture";
        return nullptr;
    }
    // Checked from the header, before a decoder allocates a surface of that size.
    if (w > kMaxSide || h > kMaxSide) {
        if (error) *error = "picture too large";
        return nullptr;
    }
    // The format comes from the file's bytes, so a JPEG named .png still reaches the JPEG decoder.
    return format == Image::Format::PNG ? loadPng(path, error) : loadJpeg(path, error);
}

// The stamp compared is the one the texture carries; the disk is not asked here. A changed file is
// noticed once its texture has been stamped again.
RasterPictureCache::Entry* RasterPictureCache::entryFor(const Texture2D* texture) {
    if (!texture || texture->isPlaceholder() || texture->getPath().empty()) return nullptr;
    const std::string& path = texture->getPath();
    auto it = m_pictures.find(path);
    if (it != m_pictures.end()) {
        if (it->second.mtime == texture->getFileModified() && it->second.bytes == texture->getFileBytes())
            return &it->second;
        // The file changed since it was decoded: drop it and its looks.
        if (it->second.surface) cairo_surface_destroy(it->second.surface);
        m_pictures.erase(it);
        // The separator keeps other paths out: for "a.png" the prefix "a.png|" matches
        // "a.png|ff0000c" but not "a.png2|ff0000c". The map is sorted, so the matching keys stand
        // together from lower_bound() on.
        const std::string prefix = path + "|";
        auto look = m_looks.lower_bound(prefix);
        while (look != m_looks.end() && look->first.compare(0, prefix.size(), prefix) == 0) {
            if (look->second.surface) cairo_surface_destroy(look->second.surface);
            look = m_looks.erase(look);
        }
        // The new contents may fail for another reason, so they get their own log line.
        m_reported.erase(path);
    }
    Entry e;
    std::string why;
    e.surface = load(path, &why);
    e.mtime = texture->getFileModified();
    e.bytes = texture->getFileBytes();
    // A failure is stored as well, with a null surface, so the file is not decoded again on every
    // draw.
    if (!e.surface && m_reported.insert(path).second)
        log("CairoRenderer: cannot read the picture %s (%s); drawn as a placeholder", path.c_str(), why.c_str());
    // Map nodes do not move, so the pointer stays good until this entry is erased.
    return &m_pictures.emplace(path, e).first->second;
}

cairo_surface_t* RasterPictureCache::pictureFor(const Texture2D* texture) {
    Entry* e = entryFor(texture);
    return e ? e->surface : nullptr;
}

cairo_surface_t* RasterPictureCache::lookFor(const Texture2D* texture, const Color3B& tint, bool grey) {
    cairo_surface_t* picture = pictureFor(texture);
    if (!picture) return nullptr;
    // White without grey changes nothing, so the plain picture serves and no copy is stored.
    if (tint == Color3B::WHITE && !grey) return picture;
    char look[32];
    // A greyed tint of (255, 128, 0) gives the suffix "|ff8000g".
    snprintf(look, sizeof look, "|%02x%02x%02x%c", tint.r, tint.g, tint.b, grey ? 'g' : 'c');
    std::string key = texture->getPath() + look;
    auto it = m_looks.find(key);
    if (it != m_looks.end()) return it->second.surface;
    // Looks are few (tinted and greyed buttons); a burst of them only costs a rebuild.
    if (m_looks.size() >= 64) {
        for (auto& kv : m_looks)
            if (kv.second.surface) cairo_surface_destroy(kv.second.surface);
        // Every stored look dies here, so a surface returned by lookFor() must not be held across
        // a later call.
        m_looks.clear();
    }
    Entry e;
    e.surface = makeLook(picture, tint, grey);
    return m_looks.emplace(key, e).first->second.surface;
}

// Reads the pixels as 32-bit words, so `picture` must be ARGB32, which both decoders deliver. The
// source is left unchanged.
cairo_surface_t* RasterPictureCache::makeLook(cairo_surface_t* picture, const Color3B& tint, bool grey) {
    int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    // Finishes any pending drawing before the memory is read directly.
    cairo_surface_flush(picture);
    const unsigned char* src = cairo_image_surface_get_data(picture);
    int srcStride = cairo_image_surface_get_stride(picture);
    unsigned char* dst = cairo_image_surface_get_data(out);
    int dstStride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y) {
        auto* in = reinterpret_cast<const uint32_t*>(src + size_t(y) * size_t(srcStride));
        auto* o = reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(dstStride));
        for (int x = 0; x < w; ++x) {
            uint32_t p = in[x];
            uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The weights add up to 256, so white stays 255 and pure red gives 255 * 77 >> 8 = 76.
            if (grey) r = g = b = (r * 77 + g * 150 + b * 29) >> 8;  // premultiplied stays premultiplied
            // Tinting can only lower a channel, so none rises above its alpha and the pixel stays
            // validly premultiplied.
            o[x] = pack(a, r * tint.r / 255, g * tint.g / 255, b * tint.b / 255);
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

#else  // no cairo: no pictures

RasterPictureCache::~RasterPictureCache() = default;
void RasterPictureCache::clear() {}
cairo_surface_t* RasterPictureCache::load(const std::string&, std::string* error) {
    if (error) *error = "built without cairo";
    return nullptr;
}
// Nothing is ever stored in this build, so there are no surfaces for clear() to free.
RasterPictureCache::Entry* RasterPictureCache::entryFor(const Texture2D*) { return nullptr; }
cairo_surface_t* RasterPictureCache::pictureFor(const Texture2D*) { return nullptr; }
cairo_surface_t* RasterPictureCache::lookFor(const Texture2D*, const Color3B&, bool) { return nullptr; }
cairo_surface_t* RasterPictureCache::makeLook(cairo_surface_t*, const Color3B&, bool) { return nullptr; }

#endif

}  // namespace eng
