/*
 * Stores the attributes common to the rich text element kinds.
 */
#include "BaseCore/ZQRichElement.h"

bool ZQRichElement::init(int tag, const eng::Color3B& color, uint8_t opacity) {
    m_tag = tag;
    m_color = color;
    m_opacity = opacity;
    return true;
}
