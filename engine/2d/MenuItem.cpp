/*
 * Keeps an item's enabled and selected flags and fires its callback on activation.
 */
#include "2d/MenuItem.h"

namespace eng {

MenuItem::MenuItem() { m_anchorPoint = Vec2::ANCHOR_MIDDLE; }

MenuItem* MenuItem::create() { return createAutoreleased<MenuItem>(); }

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    return createAutoreleasedWith<MenuItem>([&](MenuItem* item) { return item->initWithCallback(callback); });
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_callback = callback;
    m_enabled = true;
    m_selected = false;
    return true;
}

Rect MenuItem::rect() const {
    // The anchor's share of the size is taken off the position: a 40 x 20 item at (100, 50) with a
    // middle anchor gives (80, 40, 40, 20). Scale is not counted.
    return Rect(m_position.x - m_contentSize.width * m_anchorPoint.x,
                m_position.y - m_contentSize.height * m_anchorPoint.y, m_contentSize.width, m_contentSize.height);
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // Without this reference a callback that removes the item could destroy it while activate() is
    // still running.
    RefPtr<MenuItem> hold(this);
    ccMenuCallback callback = m_callback;  // the callback may replace itself
    callback(this);
}

void MenuItem::selected() { m_selected = true; }
void MenuItem::unselected() { m_selected = false; }
void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

}  // namespace eng
