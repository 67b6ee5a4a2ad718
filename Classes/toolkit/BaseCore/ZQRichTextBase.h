#pragma once
#include <string>
#include <vector>
#include "base/RefVector.h"
#include "ui/Widget.h"

class ZQRichElement;

// The toolkit's own rich-text widget: text, picture and custom-node elements laid out either on
// one line (content adaptation on: the widget takes the line's size) or wrapped in the widget's
// size (adaptation off). A text that does not fit is cut in proportion to how far it overflows,
// never inside a character; a line that cannot hold even one character still takes one, so the
// layout always ends.
class ZQRichTextBase : public eng::ui::Widget {
public:
    static ZQRichTextBase* create();

    ZQRichTextBase();
    ~ZQRichTextBase() override;
    std::string getDescription() const override;
    void setAnchorPoint(const eng::Vec2& anchor) override;
    bool init() override;
    void ignoreContentAdaptWithSize(bool ignore) override;
    eng::Size getVirtualRendererSize() const override;
    virtual bool getpSpriteHalignCenter() const { return m_spriteHalignCenter; }
    virtual void setpSpriteHalignCenter(bool center) { m_spriteHalignCenter = center; }

    void insertElement(ZQRichElement* element, int index);
    void pushBackElement(ZQRichElement* element);
    void removeElement(int index);
    void removeElement(ZQRichElement* element);
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return m_verticalSpace; }

    // Lays the elements out when they changed.
    void formatText();
    bool isFormatDirty() const { return m_formatTextDirty; }
    const eng::Vector<ZQRichElement*>& getElements() const { return m_richElements; }
    eng::Node* getRendererContainer() const { return m_elementRenderersContainer; }

protected:
    void initRenderer() override;
    void adaptRenderers() override;

private:
    void addNewLine();
    void pushToContainer(eng::Node* renderer);
    void handleTextRenderer(const std::string& text, const std::string& fontName, float fontSize,
                            const eng::Color3B& color, uint8_t opacity);
    void handleImageRenderer(const std::string& filePath, const eng::Color3B& color, uint8_t opacity);
    void handleCustomRenderer(eng::Node* renderer);
    void formatOneLine();
    void formatRenderers();
    eng::Node* makeRenderer(ZQRichElement* element) const;

    bool m_formatTextDirty = true;
    eng::Vector<ZQRichElement*> m_richElements;
    std::vector<eng::Vector<eng::Node*>> m_elementRenders;  // the lines being built
    float m_leftSpaceWidth = 0;
    float m_verticalSpace = 0;
    bool m_spriteHalignCenter = true;
    eng::Node* m_elementRenderersContainer = nullptr;  // protected child
};
