/*
 * Describes one run of text for RichText, which reads it through the getters during layout.
 */
#pragma once
#include <string>
#include "ui/RichElement.h"

namespace eng {
namespace ui {

// A run of text in a font and size.
class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize, uint32_t flags = 0);
    // The type is set in the constructor, so it is right even before init() runs.
    // RichText::formatText() picks its static_cast by this value, so it must match the class.
    RichElementText() { m_type = Type::TEXT; }
    bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& text, const std::string& fontName,
              float fontSize, uint32_t flags = 0);

    const std::string& getText() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    uint32_t getFlags() const { return m_flags; }

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    uint32_t m_flags = 0;
};

}  // namespace ui
}  // namespace eng
