/*
 * Fills a transparent box with coloured text, from runs passed in or read from an XML file by key.
 * Both init forms set up the box, then the widget, then the stored runs, and createTextByDataArr
 * turns those runs into elements. The stored runs and the widget's elements have to stay equal in
 * number, since setElementText relies on it.
 */
#include "BaseCore/ZQRichText.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "ui/RichElementText.h"
#include "ui/RichText.h"

ZQRichText::ZQRichText() = default;
ZQRichText::~ZQRichText() = default;

ZQRichText* ZQRichText::create(const eng::Size& size, std::vector<RichTextCellObject> cells) {
    return eng::createAutoreleased<ZQRichText>(size, std::move(cells));
}

ZQRichText* ZQRichText::create(const std::string& key, const eng::Size& size) {
    return eng::createAutoreleased<ZQRichText>(key, size);
}

bool ZQRichText::initBox(const eng::Size& size) {
    if (!eng::LayerColor::initWithColor(eng::Color4B(255, 255, 255, 0))) return false;
    setContentSize(size);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return true;
}

void ZQRichText::makeRichText(const eng::Size& size) {
    m_pRichText = eng::ui::RichText::create();
    // Keeps the widget at the size given below instead of fitting it to its content; wrapping
    // needs that fixed width.
    m_pRichText->ignoreContentAdaptWithSize(false);
    m_pRichText->setPosition(size.width / 2, size.height / 2);
    m_pRichText->setContentSize(size);
    addChild(m_pRichText);
}

bool ZQRichText::init(const eng::Size& size, std::vector<RichTextCellObject> cells) {
    if (!initBox(size)) return false;
    if (cells.empty()) return false;
    makeRichText(size);
    m_cells = std::move(cells);
    createTextByDataArr();
    return true;
}

// Unlike the list form this succeeds when the key yields no runs, leaving an empty box.
bool ZQRichText::init(const std::string& key, const eng::Size& size) {
    if (!initBox(size)) return false;
    makeRichText(size);
    getAllCellByKey(key);
    createTextByDataArr();
    return true;
}

eng::Color3B ZQRichText::colorFromText(const std::string& text) {
    std::vector<std::string> parts = StringTool::splitByArr(text, ",");
    int rgb[3] = {0, 0, 0};
    for (size_t i = 0; i < 3 && i < parts.size(); ++i) rgb[i] = StringTool::stringToint(parts[i]);
    // "255,128,0" is taken as it stands, while "300,-1" gives 44, 255 and 0.
    auto wrap = [](int v) { return uint8_t(static_cast<unsigned>(v) & 0xFFu); };
    return eng::Color3B(wrap(rgb[0]), wrap(rgb[1]), wrap(rgb[2]));
}

// Inserts from position 0 without clearing, so the widget must be empty beforehand or its text
// appears twice.
void ZQRichText::createTextByDataArr() {
    if (!m_pRichText) return;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const RichTextCellObject& cell = m_cells[i];
        auto* element = eng::ui::RichElementText::create(int(i) + 1, colorFromText(cell.color), 255, cell.text,
                                                         cell.fontName, float(cell.fontSize));
        m_pRichText->insertElement(element, int(i));
    }
}

void ZQRichText::setElementText(std::vector<RichTextCellObject> cells) {
    if (m_pRichText) {
        // Index 0 each time, as the remaining elements move up after a removal. The count comes
        // from the old runs, so they may be replaced only afterwards.
        for (size_t i = 0; i < m_cells.size(); ++i) m_pRichText->removeElement(0);
    }
    m_cells = std::move(cells);
    createTextByDataArr();
}

void ZQRichText::setVerticalSpace(float space) {
    if (m_pRichText) m_pRichText->setVerticalSpace(space);
}

// Looks for an entry named after the key below the root and reads its Cell children in order. A
// missing file, an empty key or an unknown one adds nothing. The widget is not touched.
void ZQRichText::getAllCellByKey(const std::string& key) {
    ZQXMLManager file(kRunsFile);
    ZQXMLNode root = file.getXMLRootNode();
    if (root.isNULL() || key.empty()) return;
    ZQXMLNode entry = root.findChildNode(key.c_str());
    if (entry.isNULL()) return;
    for (ZQXMLNode cell = entry.findChildNode("Cell"); !cell.isNULL(); cell = cell.findSlibingNode("Cell")) {
        RichTextCellObject run;
        run.fontName = cell.getAttributeValue("Font");
        run.color = cell.getAttributeValue("Color");
        run.fontSize = StringTool::stringToint(cell.getAttributeValue("Size"));
        run.text = cell.findChildNode("String").getNodeValue();
        m_cells.push_back(std::move(run));
    }
}
