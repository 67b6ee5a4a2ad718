#pragma once
#include <cstdint>
#include "base/Types.h"

namespace eng {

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
};

}  // namespace eng
