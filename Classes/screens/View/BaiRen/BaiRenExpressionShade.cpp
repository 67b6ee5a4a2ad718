/*
 * A touch is claimed only while the panel is visible and the point, turned into the panel's own
 * space, lies within its content size, so the panel's position and scale are already accounted
 * for.
 */
#include "View/BaiRen/BaiRenExpressionShade.h"
#include "base/Touch.h"

BaiRenExpressionShade* BaiRenExpressionShade::create(eng::Node* panel) {
    return eng::createAutoreleased<BaiRenExpressionShade>(panel);
}

bool BaiRenExpressionShade::init(eng::Node* panel) {
    if (!panel || !eng::Layer::init()) return false;
    m_panel = panel;
    return true;
}

void BaiRenExpressionShade::onEnter() {
    eng::Layer::onEnter();
    setTouchEnabled(true);
}

bool BaiRenExpressionShade::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!m_panel->isVisible()) return false;
    const eng::Rect box(eng::Vec2::ZERO, m_panel->getContentSize());
    return box.containsPoint(m_panel->convertToNodeSpace(touch->getLocation()));
}
