/*
 * Creates text elements by storing the string, font name and size beside the common attributes.
 * Neither font nor size is checked here, so init fails only if the base init does.
 */
#include "BaseCore/ZQRichElementText.h"

ZQRichElementText* ZQRichElementText::create(int tag, const eng::Color3B& color, uint8_t opacity,
                                             const std::string& text, const std::string& fontName, float fontSize) {
    return eng::createAutoreleased<ZQRichElementText>(tag, color, opacity, text, fontName, fontSize);
}

bool ZQRichElementText::init(int tag, const eng::Color3B& color, uint8_t opacity, const std::string& text,
                             const std::string& fontName, float fontSize) {
    if (!ZQRichElement::init(tag, color, opacity)) return false;
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    return true;
}
