/*
 * Finds a picture's format and pixel size from its first bytes, without decoding it. The file
 * loader reads a growing prefix and hands it to readHeaderSize(), which tries the PNG layout first
 * and then walks the JPEG segments; memory data goes there directly. Only raw RGBA input fills the
 * pixel buffer. Results are written on success only, so a failed read leaves the earlier size and
 * format in place.
 */
#include "renderer/Image.h"
#include <cstdio>

namespace eng {

namespace {

uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t be16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }

bool pngSize(const unsigned char* d, size_t n, int* w, int* h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes hold the signature (8), the first chunk's length and type (8) and the width and
    // height (4 each).
    if (n < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (d[i] != sig[i]) return false;
    if (d[12] != 'I' || d[13] != 'H' || d[14] != 'D' || d[15] != 'R') return false;
    uint32_t width = be32(d + 16), height = be32(d + 20);
    // A side above the largest int would turn negative in the casts below.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return false;
    *w = int(width);
    *h = int(height);
    return true;
}

// Walks the marker segments up to the first start-of-frame (SOF0..SOF15 without DHT, JPG, DAC).
bool jpegSize(const unsigned char* d, size_t n, int* w, int* h) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    size_t i = 2;
    while (i < n) {
        if (d[i] != 0xFF) return false;
        while (i < n && d[i] == 0xFF) ++i;  // fill bytes
        if (i >= n) return false;
        unsigned char marker = d[i++];
        // These markers stand alone, with no length field after them.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) return false;  // end or scan before any frame header
        if (i + 2 > n) return false;
        uint32_t len = be16(d + i);
        // The length counts its own two bytes, so a segment of length 16 holds 14 bytes of data.
        // Requiring at least 2 also guarantees that the walk moves forward.
        if (len < 2 || i + len > n) return false;
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (len < 7) return false;
            // After the length come one byte of sample precision, then height before width.
            uint32_t height = be16(d + i + 3), width = be16(d + i + 5);
            if (width == 0 || height == 0) return false;
            *w = int(width);
            *h = int(height);
            return true;
        }
        i += len;
    }
    return false;
}

}  // namespace

Image* Image::create() { return createAutoreleased<Image>(); }

bool Image::readHeaderSize(const unsigned char* data, size_t length, int* width, int* height, Format* format) {
    int w = 0, h = 0;
    Format f = Format::UNKNOWN;
    if (!data) return false;
    if (pngSize(data, length, &w, &h))
        f = Format::PNG;
    else if (jpegSize(data, length, &w, &h))
        f = Format::JPG;
    else
        return false;
    if (width) *width = w;
    if (height) *height = h;
    if (format) *format = f;
    return true;
}

bool Image::readFileHeaderSize(const std::string& path, int* width, int* height, Format* format) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // A JPEG may carry large metadata segments before its frame header; grow the read until
    // the header is found or the file ends.
    std::vector<unsigned char> buf;
    size_t want = 4096;
    bool ok = false;
    for (;;) {
        size_t have = buf.size();
        buf.resize(want);
        size_t got = std::fread(buf.data() + have, 1, want - have, f);
        buf.resize(have + got);
        ok = readHeaderSize(buf.data(), buf.size(), width, height, format);
        // A short read means the end of the file. Otherwise the prefix grows from 4 KB by fours
        // and stops after the 64 MB read, so a huge file is not loaded whole.
        if (ok || got < want - have || want >= (size_t(64) << 20)) break;
        want *= 4;
    }
    std::fclose(f);
    return ok;
}

bool Image::initWithImageFile(const std::string& path) {
    m_path = path;
    m_pixels.clear();
    return readFileHeaderSize(path, &m_width, &m_height, &m_format);
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    m_pixels.clear();
    return readHeaderSize(data, length, &m_width, &m_height, &m_format);
}

bool Image::initWithRawData(const unsigned char* data, size_t length, int width, int height) {
    if (width <= 0 || height <= 0 || !data) return false;
    // Widened before multiplying so that the product is not computed in int.
    size_t need = size_t(width) * size_t(height) * 4;
    if (length < need) return false;
    m_pixels.assign(data, data + need);
    m_width = width;
    m_height = height;
    m_format = Format::RAW;
    return true;
}

}  // namespace eng
