/*
 * Runs a two-state touch machine over the child items and lays them out in a column or row. A
 * touch is tracked only once it has hit an item; from then on the selection follows the finger and
 * may be null while the finger is off the items. Selection and state are updated before an item's
 * own code is called, so that code sees the menu's new state.
 */
#include "2d/Menu.h"
#include "base/Director.h"
#include "base/Touch.h"

namespace eng {

Menu::Menu() = default;

Menu* Menu::create() { return createWithArray(Vector<MenuItem*>()); }

Menu* Menu::createWithItem(MenuItem* item) {
    Vector<MenuItem*> items;
    items.pushBack(item);
    return createWithArray(items);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    return createAutoreleasedWith<Menu>([&](Menu* menu) { return menu->initWithArray(items); });
}

bool Menu::init() { return initWithArray(Vector<MenuItem*>()); }

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    m_enabled = true;
    Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    // Moves the origin to the window centre: in a 480 x 320 window the menu sits at (240, 160),
    // and an item at (0, 0) appears there if the parent is at the window's origin.
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    for (MenuItem* item : items) addChild(item, z++);
    m_state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Scans from the last child to the first; the index stays one above the element because size_t
// cannot go below zero. The touch is converted to the item's own space, so the test is a plain box
// from (0, 0) to the content size. Children that are not menu items are skipped.
MenuItem* Menu::getItemForTouch(Touch* touch) const {
    const auto& children = m_children.data();
    for (size_t i = children.size(); i > 0; --i) {
        auto* item = dynamic_cast<MenuItem*>(children[i - 1]);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(touch->getLocation());
        const Size& s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A second touch during tracking is refused here, so one finger at a time drives the menu.
    if (m_state != State::WAITING || !m_visible || !m_enabled) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    m_selectedItem = item;
    m_state = State::TRACKING_TOUCH;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH) return;
    MenuItem* current = getItemForTouch(touch);
    if (current == m_selectedItem.get()) return;
    // Keeps the old item alive after the member lets go of it, until unselected() has run.
    RefPtr<MenuItem> previous = m_selectedItem;
    m_selectedItem = current;
    if (previous) previous->unselected();
    if (current) current->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (m_state != State::TRACKING_TOUCH) return;
    RefPtr<MenuItem> item = m_selectedItem;
    // Reset before activate(), so a callback finds the menu back in WAITING with no selection.
    m_selectedItem = RefPtr<MenuItem>();
    m_state = State::WAITING;
    if (!item) return;
    item->unselected();
    // An item taken out of the menu during the touch does not fire.
    if (item->getParent() == this) item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (m_state != State::TRACKING_TOUCH) return;
    RefPtr<MenuItem> item = m_selectedItem;
    m_selectedItem = RefPtr<MenuItem>();
    m_state = State::WAITING;
    if (item) item->unselected();
}

void Menu::onExit() {
    // Without this reset a menu that leaves mid-touch could stay in TRACKING_TOUCH and refuse new
    // touches after it is entered again.
    if (m_state == State::TRACKING_TOUCH) {
        RefPtr<MenuItem> item = m_selectedItem;
        m_selectedItem = RefPtr<MenuItem>();
        m_state = State::WAITING;
        if (item) item->unselected();
    }
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at -padding cancels the extra padding added after the last child. Heights 20 and 30
    // with padding 5 total 55, so y starts at 27.5 and the centres land at 17.5 and -12.5.
    float height = -padding;
    for (Node* child : m_children) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : m_children) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Same scheme from left to right: widths 40 and 60 with padding 10 total 110, so x starts at
    // -55 and the centres land at -35 and 25.
    float width = -padding;
    for (Node* child : m_children) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : m_children) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace eng
