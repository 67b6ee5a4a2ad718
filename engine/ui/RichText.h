#pragma once
#include <string>
#include <vector>
#include "2d/TextMetrics.h"
#include "base/RefVector.h"
#include "ui/RichElement.h"
#include "ui/Widget.h"

namespace eng {
namespace ui {

// Text and pictures laid out in lines by the label metric model (TextMetrics::wrapRuns): each
// text run measures at its own size, a picture is one unbreakable box, a line is as high as its
// tallest run. Element changes only mark the layout dirty; formatText() lays it out (and drawing
// does, when dirty).
//
// With content adaptation ignored (the default) everything stands on lines broken only at "\n"
// and the widget takes the text's size: the widest line by the lines' heights plus the vertical
// space between them. With it off the widget keeps its size, lines wrap at its width and line i
// has its bottom at height - sum over lines 0..i of (line height + vertical space).
// Renderers (labels, sprites) sit in a container, anchored at their lower-left corners, tinted
// with their element's colour and opacity. A picture that cannot be made (placeholders off,
// missing art) is left out.
class RichText : public Widget {
public:
    static RichText* create();
    RichText();
    ~RichText() override;
    bool init() override;
    std::string getDescription() const override;

    void insertElement(RichElement* element, int index);
    void pushBackElement(RichElement* element);
    void removeElement(int index);
    void removeElement(RichElement* element);
    const Vector<RichElement*>& getElements() const { return m_elements; }
    size_t getElementCount() const { return m_elements.size(); }

    void setVerticalSpace(float space);
    float getVerticalSpace() const { return m_verticalSpace; }

    // Lays the elements out when they changed since the last layout.
    void formatText();
    bool isFormatDirty() const { return m_dirty; }
    // The lines of the last layout, top first.
    const std::vector<TextRunLine>& getLines() const { return m_lines; }
    Node* getRendererContainer() const { return m_container; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;
    void setContentSize(const Size& size) override;
    void setAnchorPoint(const Vec2& anchor) override;

protected:
    void initRenderer() override;
    void adaptRenderers() override;

private:
    Vector<RichElement*> m_elements;
    std::vector<TextRunLine> m_lines;
    Node* m_container = nullptr;  // protected child
    float m_verticalSpace = 0;
    bool m_dirty = true;
    Size m_textSize;
};

}  // namespace ui
}  // namespace eng
