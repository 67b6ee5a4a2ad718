#pragma once
#include "BaseCore/ZQRichElement.h"

namespace eng {
class Node;
}

// A node of the caller's inside the rich text; kept alive as long as the element.
class ZQRichElementCustomNode : public ZQRichElement {
public:
    static ZQRichElementCustomNode* create(int tag, const eng::Color3B& color, uint8_t opacity, eng::Node* node);
    ZQRichElementCustomNode() { m_type = Type::CUSTOM; }
    ~ZQRichElementCustomNode() override;
    bool init(int tag, const eng::Color3B& color, uint8_t opacity, eng::Node* node);

    eng::Node* getCustomNode() const { return m_customNode; }

private:
    eng::Node* m_customNode = nullptr;  // retained
};
