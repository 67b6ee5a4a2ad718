/*
 * Records a text element's string, font and size once the base init has succeeded. The font name
 * is stored unchecked; RichText::formatText() later decides whether it is a font file or a system
 * font.
 */
#include "ui/RichElementText.h"

namespace eng {
namespace ui {

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize, uint32_t flags) {
    return createAutoreleased<RichElementText>(tag, color, opacity, text, fontName, fontSize, flags);
}

bool RichElementText::init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize, uint32_t flags) {
    if (!RichElement::init(tag, color, opacity)) return false;
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_flags = flags;
    return true;
}

}  // namespace ui
}  // namespace eng
