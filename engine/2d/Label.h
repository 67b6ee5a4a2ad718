#pragma once
#include <string>
#include <vector>
#include "2d/Node.h"
#include "2d/TextMetrics.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text node measured by TextMetrics (see TextMetrics.h for the model); no font file is opened.
// The content size is right at once after every change:
//   - width: the dimension width when set (> 0), else the widest line;
//   - height: the dimension height when set (> 0), else the lines' height;
//   - lines wrap at the dimension width when set, else at the maximum line width when set.
// So dimensions (w, h) give w x h, (w, 0) give w x the text height, none give the text size; an
// empty text without dimensions is 0 x 0. Character-map labels are one line of
// item width x characters by item height. Lines are placed in the content box by the alignments
// (text taller than a fixed box overflows it; it is never cut).
class Label : public Node {
public:
    enum class LabelType { SYSTEM_FONT, TTF, BMFONT, CHARMAP };

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    // Item sizes are cut to whole points.
    static Label* createWithCharMap(const std::string& charMapFile, float itemWidth, float itemHeight,
                                    int startCharMap);

    Label();
    bool init() override;
    bool initWithSystemFont(const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                            TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment);
    bool initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                        int maxLineWidth, const Vec2& imageOffset);
    // Item sizes are cut to whole points.
    bool initWithCharMap(const std::string& charMapFile, float itemWidth, float itemHeight, int startCharMap);

    LabelType getLabelType() const { return m_type; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    size_t getStringLength() const;
    // The laid-out lines, top first, placed in the content box.
    const std::vector<TextLine>& getLines() const { return m_lines; }
    float getLineHeight() const;

    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    float getWidth() const { return m_dimensions.width; }
    void setHeight(float height) { setDimensions(m_dimensions.width, height); }
    float getHeight() const { return m_dimensions.height; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }

    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, m_vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(m_hAlign, v); }
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }

    // The font size of system-font and TTF labels.
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return m_fontSize; }
    void setSystemFontName(const std::string& font) { m_fontName = font; }
    const std::string& getSystemFontName() const { return m_fontName; }
    // The font of any kind: system font name, TTF or ".fnt" file, or character-map picture.
    const std::string& getFontName() const { return m_fontName; }
    // The size the metric model measures with (40 for bitmap fonts).
    float getMeasureSize() const;

    // Character maps.
    float getItemWidth() const { return m_itemWidth; }
    float getItemHeight() const { return m_itemHeight; }
    int getStartCharMap() const { return m_startChar; }
    const Vec2& getImageOffset() const { return m_imageOffset; }

    // Effects are recorded; they change no metric.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void enableOutline(const Color4B& color, int size = -1);
    void enableGlow(const Color4B& color);
    void disableEffect();
    bool isShadowEnabled() const { return m_shadow; }
    bool isOutlineEnabled() const { return m_outlineSize > 0; }
    int getOutlineSize() const { return m_outlineSize; }
    const Color4B& getEffectColor() const { return m_effectColor; }

private:
    void relayout();

    LabelType m_type = LabelType::SYSTEM_FONT;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_dimensions;
    float m_maxLineWidth = 0;
    TextHAlignment m_hAlign = TextHAlignment::LEFT;
    TextVAlignment m_vAlign = TextVAlignment::TOP;
    Color4B m_textColor = Color4B::WHITE;
    float m_itemWidth = 0, m_itemHeight = 0;
    int m_startChar = 0;
    Vec2 m_imageOffset;
    bool m_shadow = false;
    int m_outlineSize = 0;
    Color4B m_effectColor;
    std::vector<TextLine> m_lines;
};

}  // namespace eng
