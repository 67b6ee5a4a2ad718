#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Captures the screen into a PNG file after the next step's draw (the step's after-draw work),
// with no completion callback. Each capture replaces the file atomically, so code reading it in
// the same step finds the previous capture or none. A failed capture logs one console line.
//
// The pixels come from a frame source: by default an opaque white frame of the window's frame
// size (there is no renderer to read back); a renderer installs its own source.
class ScreenCapture {
public:
    // Fills `rgba` with width * height * 4 bytes, rows top to bottom; false when no frame.
    using FrameSource = std::function<bool(int width, int height, std::vector<uint8_t>& rgba)>;

    // A relative file name is taken inside the writable folder.
    static void captureScreen(const std::string& filename);
    // nullptr restores the blank frame.
    static void setFrameSource(FrameSource source);

    static bool encodePNG(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out);
    // Largest side accepted for a capture.
    static constexpr int kMaxSide = 16384;

private:
    static void writeCapture(const std::string& path);
};

}  // namespace eng
