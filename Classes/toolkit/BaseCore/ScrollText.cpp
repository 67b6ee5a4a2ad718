/*
 * Moves one piece of content leftwards through a clipping window on a repeating timer. Both init
 * paths go through initClipper, which sizes the node to the bar, puts the content in the clipper
 * and records it in m_content, and then schedule the timer. Each tick runs updateText, and
 * scrollBy moves the content until it passes a limit derived from both widths; m_isOver is then
 * set and the timer stops.
 */
#include "BaseCore/ScrollText.h"
#include <cstring>
#include "2d/ClippingNode.h"
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/SuperRichText.h"
#include "BaseCore/VisibleRect.h"
#include "base/Console.h"

namespace {

constexpr const char* kBarFrame = "CommonFlashBar.png";
constexpr const char* kEmptyFrame = "CommonBlackBg9.png";

// A sprite of the frame, or an empty one when the art is missing, so sizes can still be read.
eng::Sprite* frameSprite(const char* name) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    if (!sprite) {
        eng::log("ScrollText: frame %s missing, using an empty sprite", name);
        sprite = eng::Sprite::create();
    }
    return sprite;
}

}  // namespace

ScrollText::ScrollText() = default;

ScrollText::~ScrollText() {
    for (eng::Node* n : m_extraNodes) n->release();
}

ScrollText* ScrollText::createWithMsg(const char* message) { return eng::createAutoreleased<ScrollText>(message); }

ScrollText* ScrollText::createWithNodes(eng::Sprite*& bar, eng::Node*& content, std::vector<eng::Node*> nodes) {
    auto* text = new ScrollText();
    for (eng::Node* n : nodes) {
        // The null that ends the argument list also ends this loop, so a node after it is neither
        // retained nor shown.
        if (!n) break;
        n->retain();
        text->m_extraNodes.push_back(n);
    }
    if (!text->initWithDatas(bar, content)) {
        // The destructor releases the nodes retained above, so this path needs no release of its
        // own.
        delete text;
        return nullptr;
    }
    text->autorelease();
    return text;
}

bool ScrollText::init(const char* message) {
    if (!eng::Node::init()) return false;
    const std::string msg(message ? message : "");
    eng::Sprite* bar = frameSprite(kBarFrame);
    eng::Node* content = frameSprite(kBarFrame);

    const float barHeight = bar->getContentSize().height;
    SuperRichText* textBox = SuperRichText::create(eng::Size(40 * VisibleRect::getSinglePointByDesign(36), barHeight));
    // An empty message still scrolls, with an invisible sprite as its content, so it reaches the
    // end and sets m_isOver like any other.
    if (msg.empty()) {
        textBox->setContentSize(
            eng::Size(VisibleRect::getSinglePointByDesign(20), VisibleRect::getSinglePointByDesign(20)));
        content = frameSprite(kEmptyFrame);
        content->setVisible(false);
    }
    textBox->renderHtml(msg.c_str());
    const eng::Size box = textBox->getContentSize();
    textBox->setPosition(box.width / 2, -box.height / 4);
    content->addChild(textBox);

    initClipper(bar, content);
    schedule(&ScrollText::updateText, kStepInterval);
    m_autoScroll = true;
    return true;
}

bool ScrollText::initWithDatas(eng::Sprite*& bar, eng::Node*& content) {
    if (!eng::Node::init() || !bar || !content) return false;
    content->setAnchorPoint(eng::Vec2(0, 0.5f));
    initClipper(bar, content);
    schedule(&ScrollText::updateText, kStepInterval);
    return true;
}

bool ScrollText::initClipper(eng::Sprite*& bar, eng::Node*& content) {
    eng::ClippingNode* clipper = eng::ClippingNode::create();
    // Must come before the content is placed, because its start position is half of this width.
    setContentSize(bar->getContentSize());
    eng::Sprite* stencil =
        bar->getTexture() ? eng::Sprite::createWithTexture(bar->getTexture()) : eng::Sprite::create();
    if (!stencil) stencil = eng::Sprite::create();
    stencil->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    stencil->setPosition(0, 0);
    clipper->setStencil(stencil);
    clipper->setAlphaThreshold(1);

    content->setPositionX(getContentSize().width / 2);
    clipper->addChild(content, 1);
    m_content = content;
    addChild(clipper);
    for (eng::Node* n : m_extraNodes) clipper->addChild(n);
    return true;
}

void ScrollText::setAutoScroll(bool on, bool byWidth) {
    if (!byWidth) {
        m_autoScroll = on;
        return;
    }
    // `on` is ignored here: content 500 wide in a bar of 400 scrolls, content 400 wide does not.
    m_autoScroll = m_content && m_content->getContentSize().width > getContentSize().width;
}

bool ScrollText::scrollBy(float distance) {
    const float x = m_content->getPositionX();
    const float w = getContentSize().width;
    const float c = m_content->getContentSize().width;
    // With a bar of 400 and content of 200 the limit is -600 - 250 = -850. The first step that
    // finds x below it parks the content at 600 instead of moving it on.
    if (x < -1.5f * w - 1.25f * c) {
        m_content->setPositionX(1.5f * w);
        m_isOver = true;
        return true;
    }
    m_content->setPositionX(x - distance);
    // An ordinary step clears the flag, so a value given to setIsOver during scrolling is
    // overwritten by the next step.
    m_isOver = false;
    return false;
}

void ScrollText::updateText(float) {
    if (!m_content) return;
    if (!m_autoScroll) {
        m_content->setPositionX(-1.5f * getContentSize().width);
        return;
    }
    if (scrollBy(VisibleRect::getSinglePointByDesign(6))) unschedule(&ScrollText::updateText);
}

// Per-frame counterpart of updateText with a step of 2 instead of 6. At the end it cancels the
// per-frame update, not the timer set up by init.
void ScrollText::update(float) {
    if (!m_content) return;
    if (!m_autoScroll) {
        m_content->setPositionX(-1.5f * getContentSize().width);
        return;
    }
    if (scrollBy(VisibleRect::getSinglePointByDesign(2))) unscheduleUpdate();
}

// A null text becomes an empty string. The step timer stops whether or not the content is a label.
void ScrollText::changeString(const char* text) {
    if (auto* label = dynamic_cast<eng::Label*>(m_content)) label->setString(text ? text : "");
    unschedule(&ScrollText::updateText);
}
