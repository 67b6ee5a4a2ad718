#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "base/Ref.h"

namespace eng {

// A picture as the texture cache sees it headless: its format and pixel size, read from the PNG or
// JPEG header. Pixels are kept only for raw data handed in by the caller (a screen capture).
class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG, RAW };

    static Image* create();
    bool init() { return true; }

    // Reads the header of a file (a full path). False when it is missing or not a PNG or JPEG.
    bool initWithImageFile(const std::string& path);
    // Encoded PNG or JPEG bytes.
    bool initWithImageData(const unsigned char* data, size_t length);
    // Raw RGBA pixels, width x height.
    bool initWithRawData(const unsigned char* data, size_t length, int width, int height);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Format getFormat() const { return m_format; }
    const std::string& getFilePath() const { return m_path; }
    const std::vector<unsigned char>& getData() const { return m_pixels; }

    // Pixel size from PNG IHDR or a JPEG start-of-frame segment; false for anything else or a
    // header cut short.
    static bool readHeaderSize(const unsigned char* data, size_t length, int* width, int* height,
                               Format* format = nullptr);
    // Reads as much of the file's start as a header needs.
    static bool readFileHeaderSize(const std::string& path, int* width, int* height, Format* format = nullptr);

private:
    std::string m_path;
    Format m_format = Format::UNKNOWN;
    int m_width = 0, m_height = 0;
    std::vector<unsigned char> m_pixels;
};

}  // namespace eng
