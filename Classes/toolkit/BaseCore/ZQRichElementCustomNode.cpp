/*
 * Wraps a caller's node as a rich text element and holds one reference to it from init to the
 * destructor.
 */
#include "BaseCore/ZQRichElementCustomNode.h"
#include "2d/Node.h"

ZQRichElementCustomNode* ZQRichElementCustomNode::create(int tag, const eng::Color3B& color, uint8_t opacity,
                                                         eng::Node* node) {
    return eng::createAutoreleased<ZQRichElementCustomNode>(tag, color, opacity, node);
}

ZQRichElementCustomNode::~ZQRichElementCustomNode() {
    if (m_customNode) m_customNode->release();
}

bool ZQRichElementCustomNode::init(int tag, const eng::Color3B& color, uint8_t opacity, eng::Node* node) {
    // Checked before the retain, so a failed init leaves no reference to release.
    if (!node || !ZQRichElement::init(tag, color, opacity)) return false;
    node->retain();
    m_customNode = node;
    return true;
}
