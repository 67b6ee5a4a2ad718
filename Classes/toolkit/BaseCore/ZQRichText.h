#pragma once
#include <string>
#include <vector>
#include "2d/LayerColor.h"
#include "BaseCore/RichTextCellObject.h"

namespace eng {
namespace ui {
class RichText;
}
}  // namespace eng

// A fixed-size box holding the engine's rich-text widget, filled with one coloured text element
// per run (the run at position i becomes the element of tag i + 1). The widget wraps its text in
// the box.
class ZQRichText : public eng::LayerColor {
public:
    // The runs file read by key; a path through the resource search paths.
    static constexpr const char* kRunsFile = "XML/ZQRichText.xml";

    // Null when the list is empty.
    static ZQRichText* create(const eng::Size& size, std::vector<RichTextCellObject> cells);
    static ZQRichText* create(const std::string& key, const eng::Size& size);

    ZQRichText();
    ~ZQRichText() override;

    virtual bool init(const std::string& key, const eng::Size& size);
    virtual bool init(const eng::Size& size, std::vector<RichTextCellObject> cells);
    virtual eng::ui::RichText* getpRichText() const { return m_pRichText; }
    virtual void setpRichText(eng::ui::RichText* richText) { m_pRichText = richText; }
    using eng::LayerColor::init;

    // Replaces every element by those of the new runs.
    void setElementText(std::vector<RichTextCellObject> cells);
    // One text element per stored run.
    void createTextByDataArr();
    void setVerticalSpace(float space);
    // Appends the runs found under the key in the runs file.
    void getAllCellByKey(const std::string& key);

    const std::vector<RichTextCellObject>& getCells() const { return m_cells; }

    // "r,g,b" as decimal numbers, each taken modulo 256; missing or unreadable numbers give 0.
    static eng::Color3B colorFromText(const std::string& text);

private:
    bool initBox(const eng::Size& size);
    void makeRichText(const eng::Size& size);

    std::vector<RichTextCellObject> m_cells;
    eng::ui::RichText* m_pRichText = nullptr;  // a child of the box
};
