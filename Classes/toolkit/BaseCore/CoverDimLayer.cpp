/*
 * Covers the screen in two separate halves that share one hole rectangle: strips that take the
 * touches and a dark layer that is drawn. init only records the rectangle. Entering the scene
 * makes a holder layout for each half, then createMask fills the first and createHoleMask the
 * second. Until then both holder getters return null.
 */
#include "BaseCore/CoverDimLayer.h"
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/LayerColor.h"
#include "BaseCore/MaskNode.h"
#include "base/Director.h"
#include "ui/Layout.h"

CoverDimLayer::CoverDimLayer() = default;
CoverDimLayer::~CoverDimLayer() = default;

CoverDimLayer* CoverDimLayer::create(const eng::Vec2& position, const eng::Size& size) {
    return eng::createAutoreleased<CoverDimLayer>(position, size);
}

bool CoverDimLayer::init(const eng::Vec2& position, const eng::Size& size) {
    if (!eng::Layer::init()) return false;
    m_holePosition = position;
    m_holeSize = size;
    return true;
}

void CoverDimLayer::onEnter() {
    eng::Layer::onEnter();
    eng::Size win = eng::Director::getInstance()->getWinSize();
    m_maskHolder = eng::ui::Layout::create();
    m_maskHolder->setContentSize(win);
    addChild(m_maskHolder);
    m_holeHolder = eng::ui::Layout::create();
    m_holeHolder->setContentSize(win);
    addChild(m_holeHolder);
    // Both calls add straight into their holders without a check, so the holders must be made
    // first.
    createMask(m_holePosition, m_holeSize);
    createHoleMask(m_holePosition, m_holeSize);
}

void CoverDimLayer::onExit() { eng::Layer::onExit(); }

bool CoverDimLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void CoverDimLayer::onTouchEnded(eng::Touch*, eng::Event*) {}

void CoverDimLayer::createMask(const eng::Vec2& p, const eng::Size& s) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    struct Strip {
        int tag;
        eng::Rect rect;
        bool touch;
    };
    // In a 960 by 640 window with a hole at (100, 200) of 300 by 150, the left strip is 100 wide,
    // the right one starts at 400 and is 560 wide, the upper one starts at 350 and is 290 high,
    // and the lower one is 200 high. The side strips take the full height, so the other two span
    // only the hole's width and no two overlap.
    const Strip strips[] = {
        {100, eng::Rect(0, 0, p.x, win.height), true},
        {101, eng::Rect(p.x + s.width, 0, win.width - p.x - s.width, win.height), true},
        {102, eng::Rect(p.x, p.y + s.height, s.width, win.height - p.y - s.height), true},
        {103, eng::Rect(p.x, 0, s.width, p.y), true},
        {104, eng::Rect(p.x, p.y, s.width, s.height), false},
    };
    for (const Strip& strip : strips) {
        MaskNode* mask = MaskNode::create();
        if (!mask) continue;
        mask->setPosition(strip.rect.origin);
        mask->setContentSize(strip.rect.size);
        mask->setTouchEnabled(strip.touch);
        if (strip.tag == 100) mask->setVisible(true);
        m_maskHolder->addChild(mask, 0, strip.tag);
    }
}

void CoverDimLayer::createHoleMask(const eng::Vec2& p, const eng::Size& s) {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::ClippingNode* clip = eng::ClippingNode::create();
    clip->setContentSize(visible);
    clip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    clip->setPosition(visible.width / 2, visible.height / 2);

    eng::LayerColor* dark = eng::LayerColor::create(eng::Color4B(0, 0, 0, kDimOpacity));
    // The cover sees the touches but leaves the blocking to the masks, so the hole stays usable.
    dark->setTouchEnabled(true);
    dark->setSwallowsTouches(false);
    clip->addChild(dark);
    m_holeHolder->addChild(clip);
    // Inverted clipping draws the children where the stencil is empty, so the polygon becomes the
    // gap.
    clip->setInverted(true);

    eng::Node* stencil = eng::Node::create();
    stencil->setOpacity(255);
    eng::DrawNode* shape = eng::DrawNode::create();
    shape->setLineWidth(2);
    // The corners are relative to the shape, which is then moved to the hole's corner.
    const eng::Vec2 corners[4] = {eng::Vec2(0, s.height), eng::Vec2(s.width, s.height), eng::Vec2(s.width, 0),
                                  eng::Vec2(0, 0)};
    const eng::Color4F red(1, 0, 0, 1);
    shape->drawPolygon(corners, 4, red, 1, red);
    shape->setPosition(p);
    stencil->addChild(shape);
    clip->setStencil(stencil);

    clip->addChild(eng::Node::create());
}
