/*
 * Wraps one Label, which itself holds the string, colour and alignment, and keeps the widget's
 * size in step with it. Setters for text, font and area update the label first and then call
 * textChanged, which either resizes the widget or only lays the label out again, depending on
 * m_ignoreSize. The label is created during Widget::init, so the setters need an initialised
 * object.
 */
#include "ui/Text.h"
#include "base/StringUtils.h"

namespace eng {
namespace ui {

Text::Text() = default;
Text::~Text() = default;

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createAutoreleased<Text>(text, fontName, fontSize);
}

bool Text::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    return true;
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    // Has to come first: it creates m_label through Widget::init and initRenderer. The font is
    // then set before the text so that setString measures with it.
    if (!init()) return false;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_label->setSystemFontName(fontName);
    m_label->setSystemFontSize(fontSize);
    setString(text);
    return true;
}

std::string Text::getDescription() const { return "Label"; }

void Text::initRenderer() {
    m_label = Label::createWithSystemFont("", m_fontName, m_fontSize);
    addProtectedChild(m_label, -1);
}

void Text::setString(const std::string& text) {
    m_label->setString(text);
    textChanged();
}

const std::string& Text::getString() const { return m_label->getString(); }
// Counts characters, not bytes: a two-byte UTF-8 letter counts as one.
size_t Text::getStringLength() const { return StringUtils::getCharacterCountInUTF8String(m_label->getString()); }

void Text::setFontSize(float size) {
    m_fontSize = size;
    m_label->setSystemFontSize(size);
    textChanged();
}

void Text::setFontName(const std::string& name) {
    m_fontName = name;
    m_label->setSystemFontName(name);
    textChanged();
}

void Text::setTextColor(const Color4B& color) { m_label->setTextColor(color); }
const Color4B& Text::getTextColor() const { return m_label->getTextColor(); }

void Text::setTextAreaSize(const Size& size) {
    m_areaSize = size;
    m_label->setDimensions(size.width, size.height);
    textChanged();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { m_label->setHorizontalAlignment(alignment); }
TextHAlignment Text::getTextHorizontalAlignment() const { return m_label->getHorizontalAlignment(); }
void Text::setTextVerticalAlignment(TextVAlignment alignment) { m_label->setVerticalAlignment(alignment); }
TextVAlignment Text::getTextVerticalAlignment() const { return m_label->getVerticalAlignment(); }

void Text::enableShadow(const Color4B& color, const Size& offset, int blur) {
    m_label->enableShadow(color, offset, blur);
}
void Text::enableOutline(const Color4B& color, int size) { m_label->enableOutline(color, size); }
void Text::disableEffect() { m_label->disableEffect(); }

Size Text::getVirtualRendererSize() const { return m_label ? m_label->getContentSize() : Size::ZERO; }

void Text::textChanged() { updateContentSizeWithTextureSize(m_label->getContentSize()); }

void Text::adaptRenderers() {
    if (!m_label) return;
    // Only a fixed-size widget with no text area wraps to its own size. One positive area
    // dimension is enough to keep the label's dimensions from setTextAreaSize, so an area of 200 x
    // 0 stays 200 x 0.
    if (!m_ignoreSize && m_areaSize.width <= 0 && m_areaSize.height <= 0)
        m_label->setDimensions(m_contentSize.width, m_contentSize.height);
    m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_label->setPosition(m_contentSize.width / 2, m_contentSize.height / 2);
}

}  // namespace ui
}  // namespace eng
