#include "2d/TextFieldTTF.h"
#include "2d/TextMetrics.h"

namespace eng {

namespace {
bool isTTF(const std::string& font) { return font.size() >= 4 && font.compare(font.size() - 4, 4, ".ttf") == 0; }
}  // namespace

TextFieldTTF::TextFieldTTF() = default;

TextFieldTTF* TextFieldTTF::create(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                                   const std::string& fontName, float fontSize) {
    return createAutoreleasedWith<TextFieldTTF>([&](TextFieldTTF* field) {
        return field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize);
    });
}

TextFieldTTF* TextFieldTTF::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return createAutoreleasedWith<TextFieldTTF>(
        [&](TextFieldTTF* field) { return field->initWithPlaceHolder(placeholder, fontName, fontSize); });
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                                       const std::string& fontName, float fontSize) {
    m_placeholder = placeholder;
    m_inputText.clear();
    const bool ok =
        isTTF(fontName)
            ? initWithTTF(placeholder, fontName, fontSize, dimensions, alignment, TextVAlignment::TOP)
            : initWithSystemFont(placeholder, fontName, fontSize, dimensions, alignment, TextVAlignment::TOP);
    refresh();
    return ok;
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return initWithPlaceHolder(placeholder, Size::ZERO, TextHAlignment::LEFT, fontName, fontSize);
}

void TextFieldTTF::refresh() {
    if (m_inputText.empty()) {
        Label::setString(m_placeholder);
        Label::setTextColor(m_colorPlaceholder);
    } else {
        Label::setString(m_inputText);
        Label::setTextColor(m_colorText);
    }
}

void TextFieldTTF::setString(const std::string& text) {
    m_inputText = text;
    refresh();
}

size_t TextFieldTTF::getCharCount() const { return TextMetrics::characterCount(m_inputText); }

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void TextFieldTTF::setTextColor(const Color4B& color) {
    m_colorText = color;
    refresh();
}

void TextFieldTTF::setColorSpaceHolder(const Color4B& color) {
    m_colorPlaceholder = color;
    refresh();
}

bool TextFieldTTF::attachWithIME() {
    if (m_attached) return false;
    m_attached = true;
    return true;
}

bool TextFieldTTF::detachWithIME() {
    if (!m_attached) return false;
    m_attached = false;
    return true;
}

void TextFieldTTF::insertText(const char* text, size_t length) {
    if (!text || length == 0) return;
    std::string typed(text, length);
    const size_t end = typed.find('\n');
    const bool finished = end != std::string::npos;
    if (finished) typed.resize(end);
    if (!typed.empty()) {
        m_inputText += typed;
        refresh();
    }
    if (finished) detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (m_inputText.empty()) return;
    auto byte = [this](size_t i) { return static_cast<unsigned char>(m_inputText[i]); };
    const size_t last = m_inputText.size() - 1;
    // Back over at most three continuation bytes to the lead byte of the last character; a
    // stray byte goes on its own, as the metrics count it.
    size_t cut = last;
    while (cut > 0 && last - cut < 3 && (byte(cut) & 0xC0) == 0x80) --cut;
    if (cut != last && byte(cut) < 0xC0) cut = last;
    m_inputText.erase(cut);
    refresh();
}

}  // namespace eng
