/*
 * Keeps the chosen index and the displayed child in step. Adding the first sub-item, setting an
 * index and activating all go through showSelected, which swaps one child for the other and hands
 * over size, position, enabled state and pressed state. Sub-items waiting their turn have no
 * parent; the list keeps them alive. Presses are forwarded to the displayed child alone, while
 * enabling goes to the whole list.
 */
#include "2d/MenuItemToggle.h"
#include <algorithm>
#include "base/Console.h"

namespace eng {

MenuItemToggle::MenuItemToggle() = default;

MenuItemToggle* MenuItemToggle::create() { return createAutoreleased<MenuItemToggle>(); }

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    auto* toggle = new MenuItemToggle();
    if (toggle->initWithItem(item)) {
        toggle->autorelease();
        return toggle;
    }
    delete toggle;
    return nullptr;
}

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& callback, const Vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    if (toggle->initWithCallback(callback, items)) {
        toggle->autorelease();
        return toggle;
    }
    delete toggle;
    return nullptr;
}

bool MenuItemToggle::initWithCallback(const ccMenuCallback& callback, const Vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(callback)) return false;
    for (MenuItem* item : items) addSubItem(item);
    m_selectedIndex = 0;
    showSelected();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool MenuItemToggle::initWithItem(MenuItem* item) {
    Vector<MenuItem*> items;
    items.pushBack(item);
    return initWithCallback(nullptr, items);
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    const auto& list = m_subItems.data();
    // Waiting sub-items have no parent, so the parent test alone would let a duplicate of one
    // through; the list search catches it.
    if (item->getParent() || std::find(list.begin(), list.end(), item) != list.end()) {
        // A node lives under one parent only, and a state is listed once.
        log("MenuItemToggle: sub-item already in use; not added");
        return;
    }
    m_subItems.pushBack(item);
    if (m_subItems.size() == 1) showSelected();
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return m_selectedIndex < m_subItems.size() ? m_subItems.at(m_selectedIndex) : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= m_subItems.size()) {
        log("MenuItemToggle: index %u past the %zu sub-items; ignored", index, m_subItems.size());
        return;
    }
    if (index == m_selectedIndex && m_shown == getSelectedItem()) return;
    m_selectedIndex = index;
    showSelected();
}

void MenuItemToggle::showSelected() {
    MenuItem* next = getSelectedItem();
    if (next == m_shown) return;
    if (m_shown) {
        // Kept for later: the list holds it, and its actions stay with it.
        RefPtr<MenuItem> old(m_shown);
        // Cleared before the removal, so code run by the child's exit finds no shown item rather
        // than one that is leaving.
        m_shown = nullptr;
        removeChild(old.get(), false);
        if (m_selected) old->unselected();
    }
    if (!next) return;
    addChild(next, 0, kCurrentItemTag);
    m_shown = next;
    const Size s = next->getContentSize();
    setContentSize(s);
    next->setPosition(s.width / 2, s.height / 2);
    // addSubItem does not pass on the enabled state, so an item added while the toggle is disabled
    // gets it here.
    next->setEnabled(m_enabled);
    if (m_selected) next->selected();
}

void MenuItemToggle::activate() {
    if (!m_enabled) return;
    // The callback may drop the last outside reference to this toggle.
    RefPtr<MenuItem> hold(this);
    // With three sub-items, index 2 gives (2 + 1) % 3 = 0. The empty test avoids a division by
    // zero.
    if (!m_subItems.empty()) setSelectedIndex(unsigned((m_selectedIndex + 1) % m_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (m_shown) m_shown->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (m_shown) m_shown->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : m_subItems) item->setEnabled(enabled);
}

}  // namespace eng
