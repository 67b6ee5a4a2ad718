/*
 * Brackets the drawing of a node's children with a renderer's clip hooks and manages the life of
 * the stencil. A stencil without a parent gets its enter and exit calls from here, as nothing in
 * the tree would deliver them.
 */
#include "2d/ClippingNode.h"
#include "renderer/Renderer.h"

namespace eng {

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (m_stencil) m_stencil->release();
}

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    m_alphaThreshold = 1.f;
    m_inverted = false;
    return true;
}

// A stencil that is also placed in the tree (a sprite child, say) enters with the tree.
bool ClippingNode::stencilIsOwn() const { return m_stencil && !m_stencil->getParent(); }

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    if (stencil) stencil->retain();
    if (m_stencil) {
        // Asked before m_stencil is swapped, because stencilIsOwn looks at the current stencil.
        // The second test below concerns the new one.
        if (stencilIsOwn() && m_stencil->isRunning()) m_stencil->onExit();
        m_stencil->release();
    }
    m_stencil = stencil;
    if (m_stencil && m_running && stencilIsOwn() && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencilIsOwn() && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onExit() {
    // Exits the stencil before the node itself, the reverse of onEnter.
    if (stencilIsOwn() && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    // The frame loop's walk (no renderer) stays exactly the plain one.
    if (!renderer || !isVisible()) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Keeps this node alive until endClip, even if its last other reference is dropped during the
    // visit.
    RefPtr<Node> hold(this);
    AffineTransform t = parentTransform.concat(getNodeToParentTransform());
    // When beginClip returns false the children are not visited and endClip is not called.
    if (!renderer->beginClip(this, t, parentFlags)) return;
    Node::visit(renderer, parentTransform, parentFlags);
    renderer->endClip(this);
}

}  // namespace eng
