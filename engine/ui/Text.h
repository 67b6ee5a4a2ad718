#pragma once
#include <string>
#include "2d/Label.h"
#include "ui/Widget.h"

namespace eng {
namespace ui {

// A text widget around a label (same metric model). By default it takes the text's size; with a
// text area size (or content adaptation off) it keeps its size and wraps the text in it.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    Text();
    ~Text() override;
    bool init() override;
    virtual bool init(const std::string& text, const std::string& fontName, float fontSize);
    std::string getDescription() const override;

    void setString(const std::string& text);
    const std::string& getString() const;
    size_t getStringLength() const;
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return m_areaSize; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const;
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void enableOutline(const Color4B& color, int size = 1);
    void disableEffect();

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override { return m_label; }
    Label* getLabel() const { return m_label; }

protected:
    void initRenderer() override;
    void adaptRenderers() override;

private:
    void textChanged();

    Label* m_label = nullptr;  // protected child
    std::string m_fontName;
    float m_fontSize = 10;
    Size m_areaSize;
};

}  // namespace ui
}  // namespace eng
