/*
 * Stores the tag, colour and opacity common to the element kinds.
 */
#include "ui/RichElement.h"

namespace eng {
namespace ui {

bool RichElement::init(int tag, const Color3B& color, uint8_t opacity) {
    m_tag = tag;
    m_color = color;
    m_opacity = opacity;
    return true;
}

}  // namespace ui
}  // namespace eng
