/*
 * Turns a list of elements into positioned labels and sprites. Changes to the list, spacing or
 * wrapping size only set m_dirty; formatText() then rebuilds all renderers from scratch. It works
 * in two passes: elements become measured runs, TextMetrics::wrapRuns breaks these into lines, and
 * each span of a line gets a node in the container.
 */
#include "ui/RichText.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "platform/FileUtils.h"
#include "ui/RichElementImage.h"
#include "ui/RichElementText.h"

namespace eng {
namespace ui {

RichText::RichText() = default;
RichText::~RichText() = default;

RichText* RichText::create() { return createAutoreleased<RichText>(); }

bool RichText::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    return true;
}

std::string RichText::getDescription() const { return "RichText"; }

void RichText::initRenderer() {
    m_container = Node::create();
    m_container->setAnchorPoint(Vec2(0.5f, 0.5f));
    addProtectedChild(m_container, 0);
}

void RichText::insertElement(RichElement* element, int index) {
    if (!element) return;
    // A negative index inserts at the front.
    m_elements.insert(index < 0 ? 0 : size_t(index), element);
    m_dirty = true;
}

void RichText::pushBackElement(RichElement* element) {
    if (!element) return;
    m_elements.pushBack(element);
    m_dirty = true;
}

void RichText::removeElement(int index) {
    if (index < 0 || size_t(index) >= m_elements.size()) return;
    m_elements.erase(size_t(index));
    m_dirty = true;
}

void RichText::removeElement(RichElement* element) {
    if (!m_elements.contains(element)) return;
    m_elements.eraseObject(element);
    m_dirty = true;
}

void RichText::setVerticalSpace(float space) {
    m_verticalSpace = space;
    m_dirty = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    // Compared before the base call, while m_ignoreSize still holds the old mode; the mode decides
    // whether lines wrap.
    if (m_ignoreSize != ignore) m_dirty = true;
    Widget::ignoreContentAdaptWithSize(ignore);
}

void RichText::setContentSize(const Size& size) {
    // The size matters to the layout only when lines wrap at it, so in ignore mode a new size
    // leaves the layout valid.
    if (!m_ignoreSize && size != m_contentSize) m_dirty = true;
    Widget::setContentSize(size);
}

void RichText::setAnchorPoint(const Vec2& anchor) {
    Widget::setAnchorPoint(anchor);
    if (m_container) m_container->setAnchorPoint(anchor);
}

Size RichText::getVirtualRendererSize() const { return m_textSize; }

void RichText::adaptRenderers() {
    if (m_dirty) formatText();
}

void RichText::formatText() {
    if (!m_dirty || !m_container) return;
    // Cleared before the work, so that a nested call during the layout returns at once.
    m_dirty = false;
    m_container->removeAllChildren();

    // One run per element; pictures become boxes of their size.
    std::vector<TextRun> runs;
    // The RefPtrs keep the sprites alive until the container takes them. Runs, pictures and owners
    // are filled together, with a null picture for text, so one index fits all three.
    std::vector<RefPtr<Sprite>> pictures;
    std::vector<RichElement*> owners;
    for (RichElement* e : m_elements) {
        TextRun run;
        RefPtr<Sprite> picture;
        if (e->getType() == RichElement::Type::TEXT) {
            auto* t = static_cast<RichElementText*>(e);
            run.text = t->getText();
            run.size = t->getFontSize();
        } else if (e->getType() == RichElement::Type::IMAGE) {
            auto* im = static_cast<RichElementImage*>(e);
            picture = im->getTextureType() == Widget::TextureResType::PLIST
                          ? Sprite::createWithSpriteFrameName(im->getFilePath())
                          : Sprite::create(im->getFilePath());
            // Skipped before anything is pushed, which keeps the three lists in step.
            if (!picture) continue;
            Size s = picture->getContentSize();
            if (im->getWidth() > 0) s.width = float(im->getWidth());
            if (im->getHeight() > 0) s.height = float(im->getHeight());
            // Art 64 wide with a set width of 32 is scaled by 0.5. Art with a zero side keeps
            // scale 1, avoiding a division by zero.
            picture->setScale(picture->getContentSize().width > 0 ? s.width / picture->getContentSize().width : 1.f,
                              picture->getContentSize().height > 0 ? s.height / picture->getContentSize().height : 1.f);
            run.boxWidth = s.width;
            run.boxHeight = s.height;
        } else {
            continue;
        }
        runs.push_back(run);
        pictures.push_back(picture);
        owners.push_back(e);
    }

    m_lines = TextMetrics::wrapRuns(runs, m_ignoreSize ? 0.f : m_contentSize.width);

    float width = 0, height = 0;
    for (const TextRunLine& l : m_lines) {
        width = std::max(width, l.width);
        height += l.height;
    }
    // Space goes between lines only: three lines have two gaps.
    if (m_lines.size() > 1) height += m_verticalSpace * float(m_lines.size() - 1);
    m_textSize = Size(width, height);
    Size box = m_ignoreSize ? m_textSize : m_contentSize;

    float bottom = box.height;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const TextRunLine& line = m_lines[i];
        // With line heights 20 and 30 and a space of 5, ignore mode has a box of 55 and bottoms at
        // 35 and 0. A fixed height of 100 gives 75 and 40, as there the first line is pushed down
        // too.
        bottom -= line.height + (m_ignoreSize ? (i > 0 ? m_verticalSpace : 0.f) : m_verticalSpace);
        for (const TextSpan& span : line.spans) {
            RichElement* e = owners[span.run];
            Node* r = nullptr;
            if (e->getType() == RichElement::Type::TEXT) {
                auto* t = static_cast<RichElementText*>(e);
                const std::string& font = t->getFontName();
                // A font name that exists as a file is loaded as TTF; other names, and an empty
                // one, go to the system font.
                Label* label = !font.empty() && FileUtils::getInstance()->isFileExist(font)
                                   ? Label::createWithTTF(span.text, font, t->getFontSize())
                                   : Label::createWithSystemFont(span.text, font, t->getFontSize());
                r = label;
            } else {
                // A picture is one box: its sprite is used once, by its own span.
                r = pictures[span.run].get();
                if (!r || r->getParent()) continue;
            }
            if (!r) continue;
            r->setAnchorPoint(Vec2::ZERO);
            r->setPosition(line.spans.empty() ? 0 : span.x, bottom);
            r->setColor(e->getColor());
            r->setOpacity(e->getOpacity());
            m_container->addChild(r);
        }
    }

    if (m_ignoreSize) {
        m_customSize = m_textSize;
        // Calls Node directly, going past this class's own setContentSize().
        Node::setContentSize(m_textSize);
    }
    m_container->setContentSize(box);
    // When container and widget share an anchor, this puts the box's lower-left corner on the
    // widget's origin: width 200 and anchor 0.5 give x = 100, less half the box.
    m_container->setPosition(m_contentSize.width * m_anchorPoint.x, m_contentSize.height * m_anchorPoint.y);
}

}  // namespace ui
}  // namespace eng
