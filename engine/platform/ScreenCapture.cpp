/*
 * Takes a capture request, turns the scene into RGBA pixels and stores them as a PNG.
 * captureScreen settles the target path and queues the work on the Director; writeCapture then
 * reads the frame size, gets the pixels from the installed source or the software renderer,
 * encodes them in memory and hands the bytes to FileUtils. A stage that fails before the write
 * logs one line and returns, so an earlier capture at that path stays.
 */
#include "platform/ScreenCapture.h"
#include <cmath>
#include <csetjmp>
#include <png.h>
#include "base/Console.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/CairoRenderer.h"

namespace eng {

namespace {

ScreenCapture::FrameSource g_source;

// What the screen shows: the tree drawn now by the software renderer. Without cairo the capture
// is a blank white frame of the right size.
bool renderedFrame(int width, int height, std::vector<uint8_t>& rgba) {
#ifdef DDZ_HAVE_CAIRO
    static CairoRenderer* renderer = new CairoRenderer();  // lives for the run
    return renderer->renderScene(width, height) && renderer->readRGBA(rgba);
#else
    rgba.assign(size_t(width) * size_t(height) * 4, 0xFF);
    return true;
#endif
}

// libpng's write callback: the io pointer is the vector encodePNG registered, and each chunk is
// added at its end.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

void quietWarning(png_structp, png_const_charp) {}

}  // namespace

void ScreenCapture::setFrameSource(FrameSource source) { g_source = std::move(source); }

// No C++ objects with destructors live in this frame across setjmp: libpng reports errors by
// longjmp. The rows are set up by the caller's buffer only.
bool ScreenCapture::encodePNG(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out) {
    out.clear();
    if (width <= 0 || height <= 0 || !rgba) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng error during the calls below jumps back here with a nonzero value. Both pointers
    // were set before setjmp and do not change after it, so they can still be destroyed; the
    // partial output is dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are tightly packed: at width 100, row 2 starts at byte 800.
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rgba + size_t(y) * size_t(width) * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void ScreenCapture::captureScreen(const std::string& filename) {
    if (filename.empty()) {
        log("ScreenCapture: no file name given; nothing captured");
        return;
    }
    FileUtils* fu = FileUtils::getInstance();
    std::string path = fu->isAbsolutePath(filename) ? fu->mapExternalPath(filename) : fu->getWritablePath() + filename;
    // The path is captured by value because the lambda runs after this function has returned.
    Director::getInstance()->runAfterDraw([path] { writeCapture(path); });
}

void ScreenCapture::writeCapture(const std::string& path) {
    Size frame = Director::getInstance()->getOpenGLView()->getFrameSize();
    float fw = std::round(frame.width), fh = std::round(frame.height);
    // The negated test also rejects NaN, and the range is checked before the conversion to int. A
    // side of 0.4 rounds to 0 and is refused.
    if (!(fw >= 1 && fh >= 1 && fw <= kMaxSide && fh <= kMaxSide)) {
        log("ScreenCapture: cannot capture a %gx%g frame into %s", double(frame.width), double(frame.height),
            path.c_str());
        return;
    }
    int w = int(fw), h = int(fh);
    std::vector<uint8_t> rgba;
    bool got = g_source ? g_source(w, h, rgba) : renderedFrame(w, h, rgba);
    // encodePNG gets no buffer length, so a source's size is checked here: a 2x2 frame must hold
    // 16 bytes.
    if (!got || rgba.size() != size_t(w) * size_t(h) * 4) {
        log("ScreenCapture: no %dx%d frame to capture into %s", w, h, path.c_str());
        return;
    }
    std::vector<uint8_t> png;
    if (!encodePNG(w, h, rgba.data(), png)) {
        log("ScreenCapture: PNG encoding failed for %s", path.c_str());
        return;
    }
    if (!FileUtils::getInstance()->writeDataToFile(png, path)) log("ScreenCapture: cannot write %s", path.c_str());
}

}  // namespace eng
