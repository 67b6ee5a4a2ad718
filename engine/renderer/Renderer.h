#pragma once
#include <cstdint>
#include "base/Types.h"

namespace eng {

class ClippingNode;
class Node;

// What a visit draws into. The frame loop walks the tree with no renderer (hooks only);
// a capture walks it with a rasterising one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawNode(Node* node, const AffineTransform& transform, uint32_t flags) = 0;
    // Custom-command and matrix-stack hooks used by nodes that clip or scroll.
    virtual void pushScissor(const Rect& worldRect) { (void)worldRect; }
    virtual void popScissor() {}
    // A clipping node's children are drawn between these two calls; the renderer draws the
    // stencil itself from `transform` (the clipping node's). False skips the children and
    // endClip (nothing would show through).
    virtual bool beginClip(ClippingNode* node, const AffineTransform& transform, uint32_t flags) {
        (void)node;
        (void)transform;
        (void)flags;
        return true;
    }
    virtual void endClip(ClippingNode* node) { (void)node; }
};

}  // namespace eng
