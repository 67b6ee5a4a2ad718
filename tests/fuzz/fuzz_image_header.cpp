// Arbitrary bytes as an encoded picture: the PNG / JPEG header reader must answer with a
// positive size or "not a picture", never read past the bytes it was given, and agree with
// itself: the picture object reads what the static reader reads, the output pointers are
// optional, and a header found in a prefix is found again, unchanged, in the whole input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "renderer/Image.h"

namespace {

using eng::Image;

void check(bool condition) {
    if (!condition) std::abort();
}

struct Header {
    bool ok = false;
    int width = -7, height = -7;
    Image::Format format = Image::Format::UNKNOWN;
};

// The bytes are copied into a buffer of exactly their size, so a read past them is caught.
Header read(const uint8_t* data, size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    Header h;
    h.ok = Image::readHeaderSize(bytes.data(), bytes.size(), &h.width, &h.height, &h.format);
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Header whole = read(data, size);
    if (whole.ok) {
        check(whole.width > 0 && whole.height > 0);
        if (whole.format == Image::Format::PNG)
            check(size >= 24 && data[0] == 0x89);
        else
            check(whole.format == Image::Format::JPG && size >= 4 && data[0] == 0xFF && data[1] == 0xD8);
    } else {
        // A failed read leaves the caller's values alone.
        check(whole.width == -7 && whole.height == -7 && whole.format == Image::Format::UNKNOWN);
    }

    check(Image::readHeaderSize(data, size, nullptr, nullptr, nullptr) == whole.ok);

    Image* image = new Image();
    bool ok = image->initWithImageData(data, size);
    check(ok == whole.ok);
    if (ok) {
        check(image->getWidth() == whole.width && image->getHeight() == whole.height);
        check(image->getFormat() == whole.format);
        check(image->getData().empty());
    }
    image->release();

    // Every header the reader takes sits at the start of the file: more bytes after it change nothing.
    Header half = read(data, size / 2);
    if (half.ok) {
        check(whole.ok && whole.width == half.width && whole.height == half.height && whole.format == half.format);
    }
    return 0;
}
