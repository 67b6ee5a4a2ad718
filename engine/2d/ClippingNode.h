#pragma once
#include "2d/Node.h"

namespace eng {

// Shows its children through the shape of a stencil node (or outside it when inverted). Headless
// nothing is clipped; the stencil, inversion and alpha threshold are recorded for a renderer.
// The stencil is retained; one that is not in the tree enters and exits with this node.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override { return init(nullptr); }
    virtual bool init(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return m_stencil; }
    virtual void setStencil(Node* stencil);
    // Stencil pixels with alpha above the threshold clip; 1 means the stencil's whole shape.
    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool hasContent() const { return !m_children.empty(); }

    void onEnter() override;
    void onExit() override;
    // A rasterising renderer clips the children through its beginClip/endClip hooks.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

    ClippingNode();

private:
    bool stencilIsOwn() const;

    Node* m_stencil = nullptr;
    float m_alphaThreshold = 1.f;
    bool m_inverted = false;
};

}  // namespace eng
