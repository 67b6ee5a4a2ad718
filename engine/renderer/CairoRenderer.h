#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "base/Types.h"
#include "renderer/Renderer.h"

namespace eng {

// The software renderer: draws the visible node tree, in draw order, into an RGBA frame with
// cairo. It is what a screen capture shows (installAsFrameSource()); the frame loop itself never
// renders, so headless frames cost what they always did.
//
// The frame is in pixels (top row first); the tree is in design points, y up, mapped onto the
// whole frame. Each node is drawn with its full transform, its displayed (cascaded) colour and
// opacity, its blend (additive and multiplying blends; others draw over) and its grey state:
//   - colour layers are filled rectangles of their size;
//   - draw nodes' polygons, rectangles, lines, segments and dots;
//   - labels of every kind draw their laid-out lines in the cells of the text metric model
//     (CairoFont.h), bitmap-font and character-map labels as text;
//   - sprites and nine-slice sprites draw their frame of a PNG or JPEG file (sheet rectangles,
//     rotated frames, trimming offsets, flips; nine slices stretched). Placeholder art, and a
//     picture file that cannot be decoded, draws as a light framed box of the node's size
//     with the picture or frame name in small text;
//   - progress timers draw their sprite cut to the shown bar or sweep; placeholder armatures
//     draw as placeholder boxes with their name (figures themselves have no art headless);
//   - clipping nodes show their children through their stencil (or outside it when inverted;
//     an alpha threshold below 1 clips by the stencil's pixels), scissor rectangles pushed by
//     nodes and the view's scissor record clip what is drawn while they are on.
// Other nodes (particles, skeletons included: they are inert headless) draw nothing themselves;
// their children are drawn.
class CairoRenderer : public Renderer {
public:
    CairoRenderer();
    ~CairoRenderer() override;
    CairoRenderer(const CairoRenderer&) = delete;
    CairoRenderer& operator=(const CairoRenderer&) = delete;

    // False when built without cairo.
    static bool isAvailable();

    // Renders the running scene into a width x height frame over opaque black.
    bool renderScene(int width, int height);
    // Starts a frame of that many pixels showing `designSize` points (the whole design area);
    // draw a tree into it with visit(), then call endFrame(). False for an impossible size.
    bool beginFrame(int width, int height, const Size& designSize, const Color4B& background = Color4B(0, 0, 0, 255));
    void endFrame();

    int getWidth() const;
    int getHeight() const;
    // The frame as straight (not premultiplied) RGBA, rows top to bottom.
    bool readRGBA(std::vector<uint8_t>& rgba) const;
    // One pixel, (0, 0) the top-left; transparent outside the frame.
    Color4B getPixel(int x, int y) const;
    // Nodes that drew something in the last frame.
    size_t getDrawnNodeCount() const;
    // What the last frame drew, in draw order: each node that drew, with the box its content covers
    // in design points (world space, y up). The nodes are the tree's, valid while it stands.
    struct Drawn {
        Node* node;
        Rect box;
    };
    const std::vector<Drawn>& getDrawn() const;
    // Forgets decoded pictures (they are also read again when their file changes).
    void clearPictureCache();

    // Makes screen captures show the rendered frame (ScreenCapture::setFrameSource); the renderer
    // that draws them tells what each capture drew.
    static std::shared_ptr<CairoRenderer> installAsFrameSource();

    void drawNode(Node* node, const AffineTransform& transform, uint32_t flags) override;
    void pushScissor(const Rect& worldRect) override;
    void popScissor() override;
    bool beginClip(ClippingNode* node, const AffineTransform& transform, uint32_t flags) override;
    void endClip(ClippingNode* node) override;

private:
    struct Impl;
    explicit CairoRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng
