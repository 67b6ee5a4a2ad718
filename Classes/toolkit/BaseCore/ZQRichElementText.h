#pragma once
#include <string>
#include "BaseCore/ZQRichElement.h"

// A run of text in a font (a font file, else a system font name) and a size.
class ZQRichElementText : public ZQRichElement {
public:
    static ZQRichElementText* create(int tag, const eng::Color3B& color, uint8_t opacity, const std::string& text,
                                     const std::string& fontName, float fontSize);
    ZQRichElementText() { m_type = Type::TEXT; }
    bool init(int tag, const eng::Color3B& color, uint8_t opacity, const std::string& text, const std::string& fontName,
              float fontSize);

    const std::string& getText() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
};
