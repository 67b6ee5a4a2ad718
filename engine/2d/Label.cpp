/*
 * Lays text out into positioned lines and sets the node's content size from them. The init methods
 * and the setters for text, size and alignment store their values and then call relayout, which
 * rebuilds m_lines from scratch. Character map labels use fixed cells; the other types are
 * measured through TextMetrics at the size getMeasureSize gives. Effects change only their own
 * fields and cause no new layout.
 */
#include "2d/Label.h"
#include <algorithm>
#include <cmath>

namespace eng {

Label::Label() { m_anchorPoint = Vec2(0.5f, 0.5f); }

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = createAutoreleased<Label>();
    l->initWithSystemFont(text, font, fontSize, dimensions, h, v);
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = createAutoreleased<Label>();
    l->initWithTTF(text, fontFile, fontSize, dimensions, h, v);
    return l;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h, int maxLineWidth,
                               const Vec2& imageOffset) {
    auto* l = createAutoreleased<Label>();
    l->initWithBMFont(fntFile, text, h, maxLineWidth, imageOffset);
    return l;
}

Label* Label::createWithCharMap(const std::string& charMapFile, float itemWidth, float itemHeight, int startCharMap) {
    auto* l = createAutoreleased<Label>();
    l->initWithCharMap(charMapFile, itemWidth, itemHeight, startCharMap);
    return l;
}

bool Label::init() {
    m_anchorPoint = Vec2(0.5f, 0.5f);
    relayout();
    return true;
}

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                               TextHAlignment h, TextVAlignment v) {
    m_type = LabelType::SYSTEM_FONT;
    m_fontName = font;
    m_fontSize = std::max(fontSize, 0.f);
    m_dimensions = dimensions;
    m_hAlign = h;
    m_vAlign = v;
    m_text = text;
    relayout();
    return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlignment h, TextVAlignment v) {
    // The layout made here still holds after the type changes, because getMeasureSize returns
    // m_fontSize for both types.
    initWithSystemFont(text, fontFile, fontSize, dimensions, h, v);
    m_type = LabelType::TTF;
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h, int maxLineWidth,
                           const Vec2& imageOffset) {
    m_type = LabelType::BMFONT;
    m_fontName = fntFile;
    m_hAlign = h;
    // Negative widths become 0, which relayout treats as no width set.
    m_maxLineWidth = float(std::max(maxLineWidth, 0));
    m_imageOffset = imageOffset;
    m_text = text;
    relayout();
    return true;
}

bool Label::initWithCharMap(const std::string& charMapFile, float itemWidth, float itemHeight, int startCharMap) {
    m_type = LabelType::CHARMAP;
    m_fontName = charMapFile;
    // Cells are whole units and never negative: 10.7 becomes 10 and -3 becomes 0.
    m_itemWidth = std::max(0.f, std::floor(itemWidth));
    m_itemHeight = std::max(0.f, std::floor(itemHeight));
    m_startChar = startCharMap;
    relayout();
    return true;
}

// Bitmap fonts are measured at a fixed size, so m_fontSize has no effect on their layout.
float Label::getMeasureSize() const { return m_type == LabelType::BMFONT ? TextMetrics::kBitmapFontSize : m_fontSize; }

float Label::getLineHeight() const {
    return m_type == LabelType::CHARMAP ? m_itemHeight : TextMetrics::lineHeight(getMeasureSize());
}

size_t Label::getStringLength() const { return TextMetrics::characterCount(m_text); }

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // A side of 0 means that side fits the text.
    m_dimensions = Size(std::max(width, 0.f), std::max(height, 0.f));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = std::max(width, 0.f);
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, m_vAlign); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlign = h;
    m_vAlign = v;
    relayout();
}

void Label::setSystemFontSize(float size) {
    m_fontSize = std::max(size, 0.f);
    relayout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    (void)offset;
    (void)blur;
    m_shadow = true;
    // Shadow, outline and glow share this one colour, so the effect enabled last decides it.
    m_effectColor = color;
}

void Label::enableOutline(const Color4B& color, int size) {
    // Size 0 is how disableEffect marks the outline as off, so enabling needs at least 1.
    m_outlineSize = size > 0 ? size : 1;
    m_effectColor = color;
}

void Label::enableGlow(const Color4B& color) { m_effectColor = color; }

void Label::disableEffect() {
    m_shadow = false;
    m_outlineSize = 0;
}

void Label::relayout() {
    if (m_type == LabelType::CHARMAP) {
        m_lines.clear();
        size_t n = TextMetrics::characterCount(m_text);
        if (n > 0) {
            TextLine line;
            line.text = m_text;
            // One unwrapped row of equal cells: 4 characters of 10 by 16 give a 40 by 16 label.
            // Dimensions and alignment are not used, and empty text gives size zero.
            line.width = m_itemWidth * float(n);
            line.height = m_itemHeight;
            m_lines.push_back(line);
        }
        Node::setContentSize(n > 0 ? Size(m_itemWidth * float(n), m_itemHeight) : Size::ZERO);
        return;
    }
    // A fixed width takes precedence over the maximum line width as the wrapping limit.
    float limit = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    m_lines = TextMetrics::wrap(m_text, getMeasureSize(), limit);
    Size text = TextMetrics::sizeOfLines(m_lines);
    Size box(m_dimensions.width > 0 ? m_dimensions.width : text.width,
             m_dimensions.height > 0 ? m_dimensions.height : text.height);
    float top = box.height;
    // Only a fixed height can leave room to share out. With a box of 100 and text of 40, the
    // text's top edge is at 100 for top, 70 for centre and 40 for bottom alignment.
    if (m_dimensions.height > 0) {
        if (m_vAlign == TextVAlignment::CENTER)
            top = box.height - (box.height - text.height) / 2;
        else if (m_vAlign == TextVAlignment::BOTTOM)
            top = text.height;
    }
    for (TextLine& line : m_lines) {
        // Heights count up from the bottom of the box and y is a line's lower edge, so the height
        // comes off first. Two lines of 20 starting from 70 get y 50 and 30.
        top -= line.height;
        line.y = top;
        // In a box 100 wide, a line of 30 starts at 35 when centred and at 70 when aligned right.
        if (m_hAlign == TextHAlignment::CENTER)
            line.x = (box.width - line.width) / 2;
        else if (m_hAlign == TextHAlignment::RIGHT)
            line.x = box.width - line.width;
        else
            line.x = 0;
    }
    Node::setContentSize(box);
}

}  // namespace eng
