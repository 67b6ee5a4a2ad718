/*
 * Turns a list of rich elements into nodes and places them in a protected child container. Edits
 * to the list or the spacing just raise a dirty flag; formatText does the work. It first gathers
 * nodes into lines in m_elementRenders, then formatOneLine or formatRenderers positions them and
 * adds them to the container. In wrapped mode the handle methods share m_leftSpaceWidth, the room
 * left on the last line, and open a new line when it runs out. One-line mode sizes the widget from
 * its content; wrapped mode hangs the lines from the widget's top edge.
 */
#include "BaseCore/ZQRichTextBase.h"
#include <algorithm>
#include <cmath>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQRichElementCustomNode.h"
#include "BaseCore/ZQRichElementImage.h"
#include "BaseCore/ZQRichElementText.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"

namespace {

// The first `count` characters of a UTF-8 text, and the rest.
std::pair<std::string, std::string> splitAtCharacter(const std::string& text, size_t count) {
    // The position moves by whole code points, so the byte cut cannot fall inside a character. A
    // count beyond the end yields the whole text and an empty rest.
    size_t pos = 0;
    char32_t cp = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i) eng::StringUtils::nextCodePoint(text, pos, cp);
    return {text.substr(0, pos), text.substr(pos)};
}

eng::Label* makeLabel(const std::string& text, const std::string& fontName, float fontSize) {
    // The font name may be a font file or the name of a system font; whether such a file exists
    // decides which.
    if (eng::FileUtils::getInstance()->isFileExist(fontName))
        return eng::Label::createWithTTF(text, fontName, fontSize);
    return eng::Label::createWithSystemFont(text, fontName, fontSize);
}

}  // namespace

ZQRichTextBase::ZQRichTextBase() = default;
ZQRichTextBase::~ZQRichTextBase() = default;

ZQRichTextBase* ZQRichTextBase::create() { return eng::createAutoreleased<ZQRichTextBase>(); }

bool ZQRichTextBase::init() {
    if (!eng::ui::Widget::init()) return false;
    m_ignoreSize = true;
    return true;
}

std::string ZQRichTextBase::getDescription() const { return "ZQRichTextBase"; }

void ZQRichTextBase::initRenderer() {
    m_elementRenderersContainer = eng::Node::create();
    m_elementRenderersContainer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addProtectedChild(m_elementRenderersContainer, 0, -1);
}

void ZQRichTextBase::setAnchorPoint(const eng::Vec2& anchor) {
    eng::ui::Widget::setAnchorPoint(anchor);
    // The container keeps the same anchor as the widget, because both layouts place it at size
    // times anchor. The check covers calls that come before initRenderer has created it.
    if (m_elementRenderersContainer) m_elementRenderersContainer->setAnchorPoint(anchor);
}

void ZQRichTextBase::ignoreContentAdaptWithSize(bool ignore) {
    // Compared before the base class is told, since the two modes need different layouts and a
    // real change must force a new one.
    if (m_ignoreSize != ignore) m_formatTextDirty = true;
    eng::ui::Widget::ignoreContentAdaptWithSize(ignore);
}

eng::Size ZQRichTextBase::getVirtualRendererSize() const {
    return m_elementRenderersContainer ? m_elementRenderersContainer->getContentSize() : eng::Size::ZERO;
}

void ZQRichTextBase::adaptRenderers() { formatText(); }

void ZQRichTextBase::insertElement(ZQRichElement* element, int index) {
    if (!element) return;
    // Out-of-range positions are clamped: in a list of four, index -3 inserts at the front and
    // index 9 appends.
    const size_t at = std::min(size_t(std::max(index, 0)), m_richElements.size());
    m_richElements.insert(at, element);
    m_formatTextDirty = true;
}

void ZQRichTextBase::pushBackElement(ZQRichElement* element) {
    if (!element) return;
    m_richElements.pushBack(element);
    m_formatTextDirty = true;
}

void ZQRichTextBase::removeElement(int index) {
    if (index < 0 || size_t(index) >= m_richElements.size()) return;
    m_richElements.erase(size_t(index));
    m_formatTextDirty = true;
}

void ZQRichTextBase::removeElement(ZQRichElement* element) {
    if (!m_richElements.contains(element)) return;
    m_richElements.eraseObject(element);
    m_formatTextDirty = true;
}

void ZQRichTextBase::setVerticalSpace(float space) {
    m_verticalSpace = space;
    m_formatTextDirty = true;
}

// Builds the node for the one-line layout and tints it. The result may be null, for a picture that
// cannot be created or a missing custom node, and formatText then leaves the element out.
eng::Node* ZQRichTextBase::makeRenderer(ZQRichElement* element) const {
    eng::Node* renderer = nullptr;
    switch (element->getType()) {
        case ZQRichElement::Type::TEXT: {
            auto* t = static_cast<ZQRichElementText*>(element);
            renderer = makeLabel(t->getText(), t->getFontName(), t->getFontSize());
            break;
        }
        case ZQRichElement::Type::IMAGE:
            renderer = eng::Sprite::create(static_cast<ZQRichElementImage*>(element)->getFilePath());
            break;
        case ZQRichElement::Type::CUSTOM:
            renderer = static_cast<ZQRichElementCustomNode*>(element)->getCustomNode();
            break;
    }
    if (renderer) {
        renderer->setColor(element->getColor());
        renderer->setOpacity(element->getOpacity());
    }
    return renderer;
}

void ZQRichTextBase::formatText() {
    if (!m_formatTextDirty) return;
    // Cleared first: taking the new size below asks for a layout again.
    m_formatTextDirty = false;
    // Old nodes are detached before the elements are walked: a custom node comes back as the same
    // object in each layout and must have no parent when it is added again.
    m_elementRenderersContainer->removeAllChildren();
    m_elementRenders.clear();
    // The first line must exist before any element is handled, because the handle methods and
    // formatOneLine read m_elementRenders.back() unchecked.
    addNewLine();
    if (m_ignoreSize) {
        for (ZQRichElement* element : m_richElements)
            if (eng::Node* renderer = makeRenderer(element)) pushToContainer(renderer);
        formatOneLine();
    } else {
        for (ZQRichElement* element : m_richElements) {
            switch (element->getType()) {
                case ZQRichElement::Type::TEXT: {
                    auto* t = static_cast<ZQRichElementText*>(element);
                    handleTextRenderer(t->getText(), t->getFontName(), t->getFontSize(), t->getColor(),
                                       t->getOpacity());
                    break;
                }
                case ZQRichElement::Type::IMAGE: {
                    auto* i = static_cast<ZQRichElementImage*>(element);
                    handleImageRenderer(i->getFilePath(), i->getColor(), i->getOpacity());
                    break;
                }
                case ZQRichElement::Type::CUSTOM:
                    handleCustomRenderer(static_cast<ZQRichElementCustomNode*>(element)->getCustomNode());
                    break;
            }
        }
        formatRenderers();
    }
    // The lines are needed during one layout pass; from here on the nodes live as children of the
    // container.
    m_elementRenders.clear();
}

void ZQRichTextBase::addNewLine() {
    m_leftSpaceWidth = getContentSize().width;
    m_elementRenders.emplace_back();
}

// Appends to the line being built, not to the container node; the format methods add the node
// there once its position is known.
void ZQRichTextBase::pushToContainer(eng::Node* renderer) {
    if (m_elementRenders.empty()) m_elementRenders.emplace_back();
    m_elementRenders.back().pushBack(renderer);
}

void ZQRichTextBase::handleTextRenderer(const std::string& text, const std::string& fontName, float fontSize,
                                        const eng::Color3B& color, uint8_t opacity) {
    std::string rest = text;
    while (true) {
        eng::Label* label = makeLabel(rest, fontName, fontSize);
        const float width = label->getContentSize().width;
        const bool lineEmpty = m_elementRenders.back().empty();
        // Empty text must leave here even when the line has no room. It has no character to cut
        // off, so the loop would otherwise add lines for ever.
        if (width <= m_leftSpaceWidth || rest.empty()) {
            label->setColor(color);
            label->setOpacity(opacity);
            pushToContainer(label);
            m_leftSpaceWidth -= width;
            return;
        }
        const size_t count = eng::StringUtils::getCharacterCountInUTF8String(rest);
        const float overflow = width - m_leftSpaceWidth;
        // Keeps the share of characters that matches the share of width that fits, treating
        // characters as equally wide. With 10 characters, a width of 200 and 150 left, the
        // overflow is 50, and 10 * 0.75 = 7.5 keeps 7; the other 3 go round the loop on a new
        // line.
        double keep = std::floor(double(count) * (1.0 - double(overflow) / double(width)));
        // The share turns negative when an oversized element has already pushed m_leftSpaceWidth
        // below zero. Zero on a line in use places nothing, and the whole text is tried again on a
        // fresh line.
        size_t cut = keep > 0 ? size_t(keep) : 0;
        // A line that holds nothing yet takes at least one character, so the text always moves on.
        if (cut == 0 && lineEmpty) cut = 1;
        if (cut >= count) cut = count;
        auto [first, remainder] = splitAtCharacter(rest, cut);
        if (!first.empty()) {
            eng::Label* part = makeLabel(first, fontName, fontSize);
            part->setColor(color);
            part->setOpacity(opacity);
            pushToContainer(part);
            if (remainder.empty()) {
                m_leftSpaceWidth -= part->getContentSize().width;
                return;
            }
        }
        addNewLine();
        rest = remainder;
    }
}

void ZQRichTextBase::handleImageRenderer(const std::string& filePath, const eng::Color3B&, uint8_t) {
    eng::Sprite* sprite = eng::Sprite::create(filePath);
    if (sprite) handleCustomRenderer(sprite);
}

void ZQRichTextBase::handleCustomRenderer(eng::Node* renderer) {
    if (!renderer) return;
    const float width = renderer->getContentSize().width;
    // An element wider than a whole line begins no new line on an empty one: that would only leave
    // an empty line above it.
    if (m_leftSpaceWidth < width && !m_elementRenders.back().empty()) addNewLine();
    pushToContainer(renderer);
    // May drop below zero after an element wider than the line; whatever has a width then starts
    // on the next line.
    m_leftSpaceWidth -= width;
}

void ZQRichTextBase::formatOneLine() {
    float width = 0, height = 0;
    bool hasSprite = false;
    for (eng::Node* r : m_elementRenders.back()) {
        width += r->getContentSize().width;
        height = std::max(height, r->getContentSize().height);
        hasSprite = hasSprite || dynamic_cast<eng::Sprite*>(r) != nullptr;
    }
    // Centring applies when the line holds at least one sprite; a line of labels alone sits on the
    // bottom edge.
    const bool centred = hasSprite && m_spriteHalignCenter;
    float x = 0;
    for (eng::Node* r : m_elementRenders.back()) {
        if (centred) {
            r->setAnchorPoint(eng::Vec2(0, 0.5f));
            r->setPosition(x, height / 2);
        } else {
            r->setAnchorPoint(eng::Vec2::ZERO);
            r->setPosition(x, 0);
        }
        m_elementRenderersContainer->addChild(r, 1);
        x += r->getContentSize().width;
    }
    const eng::Size size(width, height);
    m_elementRenderersContainer->setContentSize(size);
    setContentSizeDirect(size);
    // Position and anchor cancel out, so the container's lower-left corner falls on the widget's
    // origin.
    m_elementRenderersContainer->setPosition(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
}

void ZQRichTextBase::formatRenderers() {
    const eng::Size size = getContentSize();
    float nextBottom = size.height;
    for (auto& line : m_elementRenders) {
        float lineHeight = 0;
        for (eng::Node* r : line) lineHeight = std::max(lineHeight, r->getContentSize().height);
        // Lines stack downwards from the top, and the spacing is taken above each line, the first
        // included. With a height of 100, lines of 20 and 30 and a spacing of 5, the bottoms are
        // 75 and 40.
        nextBottom -= lineHeight + m_verticalSpace;
        float x = 0;
        for (eng::Node* r : line) {
            r->setAnchorPoint(eng::Vec2::ZERO);
            r->setPosition(x, nextBottom);
            m_elementRenderersContainer->addChild(r, 1);
            x += r->getContentSize().width;
        }
    }
    m_elementRenderersContainer->setContentSize(size);
    m_elementRenderersContainer->setPosition(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
}
