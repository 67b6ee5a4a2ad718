/*
 * Keeps an ordered list of widgets beside the scroll view's inner container and positions them in
 * a row or column. An item counts only while its parent is m_inner, so most entry points first
 * call pruneItems to drop those that left by other routes. Changes to items, margin, gravity,
 * direction or size end in refreshView, which sizes the container and places the items in one
 * pass. Touches passed up from the items drive the selected index and the list callback.
 */
#include "ui/ListView.h"
#include "base/Console.h"

namespace eng {
namespace ui {

ListView::ListView() = default;
ListView::~ListView() = default;

ListView* ListView::create() { return createAutoreleased<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

std::string ListView::getDescription() const { return "ListView"; }

// --- items ---

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, ssize_t(getItemsCount())); }

void ListView::pushBackCustomItems(const std::vector<Widget*>& items) {
    pruneItems();
    // Null widgets and ones that already have a parent are skipped, and the rest keep their order.
    for (Widget* item : items) attachItem(item, m_items.size());
    refreshView();
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    pruneItems();
    // The index is clamped: in a list of four, -3 inserts at 0 and 9 at 4. A refused item causes
    // no layout.
    if (attachItem(item, index < 0 ? 0 : std::min(size_t(index), m_items.size()))) refreshView();
}

bool ListView::attachItem(Widget* item, size_t at) {
    if (!item) return false;
    if (item->getParent()) {
        eng::log("ListView: item already has a parent; not added");
        return false;
    }
    // Until addChild below runs, the item's parent is not m_inner, so a pruneItems call in between
    // would drop it again.
    m_items.insert(at, item);
    // Selection follows the widget, not the slot: with 2 selected, inserting at 1 makes it 3 and
    // inserting at 3 leaves it. -1 stays -1 because `at` is never negative.
    if (m_curSelectedIndex >= ssize_t(at)) ++m_curSelectedIndex;
    if (m_previousSelectedIndex >= ssize_t(at)) ++m_previousSelectedIndex;
    m_inner->addChild(item);
    return true;
}

void ListView::removeLastItem() {
    size_t n = getItemsCount();
    if (n > 0) removeItem(ssize_t(n - 1));
}

void ListView::removeItem(ssize_t index) {
    Widget* item = getItem(index);
    if (!item) return;
    // Keeps the item alive, as the list and the container may hold its last references and it is
    // still used after the erase.
    RefPtr<Widget> hold(item);
    m_items.erase(size_t(index));
    // Removing index 2 turns a stored 2 into -1 and a stored 4 into 3.
    auto shift = [index](ssize_t& i) {
        if (i == index)
            i = -1;
        else if (i > index)
            --i;
    };
    shift(m_curSelectedIndex);
    shift(m_previousSelectedIndex);
    if (item->getParent() == m_inner) m_inner->removeChild(item, true);
    refreshView();
}

void ListView::removeAllItems() {
    m_curSelectedIndex = -1;
    m_previousSelectedIndex = -1;
    // Iterates over a copy, so m_items is already empty when the children are detached.
    Vector<Widget*> items = m_items;
    m_items.clear();
    // From the last: each leaves the end of the container's child list.
    for (size_t i = items.size(); i > 0; --i)
        if (items.at(i - 1)->getParent() == m_inner) m_inner->removeChild(items.at(i - 1), true);
    refreshView();
}

Widget* ListView::getItem(ssize_t index) const {
    pruneItems();
    if (index < 0 || size_t(index) >= m_items.size()) return nullptr;
    return m_items.at(size_t(index));
}

Vector<Widget*>& ListView::getItems() {
    pruneItems();
    return m_items;
}

size_t ListView::getItemsCount() const {
    pruneItems();
    return m_items.size();
}

ssize_t ListView::getIndex(Widget* item) const {
    pruneItems();
    return item ? ssize_t(m_items.getIndex(item)) : -1;
}

bool ListView::pruneItems() const {
    bool changed = false;
    // Runs backwards so that an erase does not shift entries still to be checked.
    for (size_t i = m_items.size(); i > 0; --i) {
        if (m_items.at(i - 1)->getParent() == m_inner) continue;
        m_items.erase(i - 1);
        changed = true;
    }
    return changed;
}

void ListView::setCurSelectedIndex(ssize_t index) {
    m_curSelectedIndex = (index >= 0 && size_t(index) < getItemsCount()) ? index : -1;
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    m_gravity = gravity;
    refreshView();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

void ListView::adaptRenderers() {
    ScrollView::adaptRenderers();
    // Once the counts are known to match, the loop below can index m_laidOutSizes by item
    // position; a mismatch sets stale and skips the loop.
    bool stale = pruneItems() || m_laidOutSizes.size() != m_items.size();
    for (size_t i = 0; !stale && i < m_items.size(); ++i) stale = m_items.at(i)->getContentSize() != m_laidOutSizes[i];
    if (stale) refreshView();
}

void ListView::refreshView() {
    // The flag stops calls that come back here while sizes are being set from starting a nested
    // layout. It is cleared only on the last line, so an early return added in between would block
    // all later layouts.
    if (!m_inner || m_inLayout) return;
    m_inLayout = true;
    pruneItems();
    const size_t n = m_items.size();
    // A widget that ignores its anchor is positioned by its lower-left corner, which equals an
    // anchor of zero.
    auto anchorOf = [](Widget* w) { return w->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : w->getAnchorPoint(); };
    if (m_direction == Direction::HORIZONTAL) {
        float total = 0;
        for (Widget* w : m_items) total += w->getContentSize().width;
        // Gaps lie only between items: three 50-wide items with margin 10 need 170.
        if (n > 1) total += m_margin * float(n - 1);
        setInnerContainerSize(Size(total, m_contentSize.height));
        float innerH = m_inner->getContentSize().height;
        float x = 0;
        for (Widget* w : m_items) {
            Size s = w->getContentSize();
            Vec2 ap = anchorOf(w);
            float y;
            // With inner height 100, item height 40 and anchor 0.5, y is 80 for TOP, 20 for BOTTOM
            // and 50 otherwise. Gravities meant for columns fall into the centred case.
            switch (m_gravity) {
                case Gravity::TOP:
                    y = innerH - (1.f - ap.y) * s.height;
                    break;
                case Gravity::BOTTOM:
                    y = ap.y * s.height;
                    break;
                default:
                    y = (innerH - s.height) / 2 + ap.y * s.height;
                    break;
            }
            w->setPosition(x + ap.x * s.width, y);
            x += s.width + m_margin;
        }
    } else {
        float total = 0;
        for (Widget* w : m_items) total += w->getContentSize().height;
        if (n > 1) total += m_margin * float(n - 1);
        setInnerContainerSize(Size(m_contentSize.width, total));
        float innerW = m_inner->getContentSize().width;
        // Starts at the container's actual height and works down: for height 300, items 100 high,
        // margin 10 and anchor 0.5, the first y is 250, top becomes 190 and the next y is 140.
        float top = m_inner->getContentSize().height;
        for (Widget* w : m_items) {
            Size s = w->getContentSize();
            Vec2 ap = anchorOf(w);
            float x;
            switch (m_gravity) {
                case Gravity::RIGHT:
                    x = innerW - (1.f - ap.x) * s.width;
                    break;
                case Gravity::CENTER_HORIZONTAL:
                    x = (innerW - s.width) / 2 + ap.x * s.width;
                    break;
                // Also taken for the default CENTER_VERTICAL, which therefore means the left edge
                // in a column.
                default:
                    x = ap.x * s.width;
                    break;
            }
            w->setPosition(x, top - (1.f - ap.y) * s.height);
            top -= s.height + m_margin;
        }
    }
    m_laidOutSizes.clear();
    for (Widget* w : m_items) m_laidOutSizes.push_back(w->getContentSize());
    m_inLayout = false;
}

// --- children ---

void ListView::itemAdded(Node* child) {
    auto* w = dynamic_cast<Widget*>(child);
    // Only widgets that landed directly in the inner container become items, and the contains
    // check prevents a second entry.
    if (w && w->getParent() == m_inner && !m_items.contains(w)) m_items.pushBack(w);
    refreshView();
}

void ListView::addChild(Node* child) {
    ScrollView::addChild(child);
    itemAdded(child);
}

void ListView::addChild(Node* child, int localZOrder) {
    ScrollView::addChild(child, localZOrder);
    itemAdded(child);
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
    ScrollView::addChild(child, localZOrder, tag);
    itemAdded(child);
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    ScrollView::addChild(child, localZOrder, name);
    itemAdded(child);
}

void ListView::removeChild(Node* child, bool cleanup) {
    auto* w = dynamic_cast<Widget*>(child);
    ssize_t index = w ? ssize_t(m_items.getIndex(w)) : -1;
    if (index >= 0) {
        // Items go through removeItem so that the selected indices and the layout stay in step.
        removeItem(index);
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    removeAllItems();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
}

// --- selection ---

ssize_t ListView::itemIndexOf(Widget* sender) const {
    // Climbs from the touched widget to the ancestor sitting directly in m_inner, so a button
    // nested in the third item gives 2. Anything outside the container, or a null sender, gives
    // -1.
    for (Node* n = sender; n && n != this; n = n->getParent()) {
        if (n->getParent() != m_inner) continue;
        auto* w = dynamic_cast<Widget*>(n);
        return w ? ssize_t(m_items.getIndex(w)) : -1;
    }
    return -1;
}

void ListView::dispatchListEvent(EventType type) {
    // The callback may release the list or replace m_listCallback while it runs, hence the
    // reference and the copied function.
    RefPtr<ListView> hold(this);
    if (auto cb = m_listCallback) cb(this, type);
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    RefPtr<ListView> hold(this);
    RefPtr<Widget> holdSender(sender);
    // The scroll view handles the event first; sender's state is read afterwards, which is why
    // both objects are held above.
    ScrollView::interceptTouchEvent(event, sender, touch);
    if (!m_touchEnabled || event == TouchEventType::MOVED) return;
    ssize_t index = itemIndexOf(sender);
    if (event == TouchEventType::BEGAN) {
        if (index < 0) return;
        m_previousSelectedIndex = m_curSelectedIndex;
        m_curSelectedIndex = index;
        m_picking = true;
        dispatchListEvent(EventType::ON_SELECTED_ITEM_START);
        return;
    }
    // A lift or cancel counts only after a touch that began on an item, and clearing the flag
    // makes it count once.
    if (!m_picking) return;
    m_picking = false;
    bool tapped =
        event == TouchEventType::ENDED && index >= 0 && !sender->isTouchTakenByParent() && sender->isHighlighted();
    if (tapped) {
        m_curSelectedIndex = index;
        dispatchListEvent(EventType::ON_SELECTED_ITEM_END);
    } else {
        // With 1 selected, pressing item 3 makes the index 3, and dragging away brings back 1
        // without an end event.
        m_curSelectedIndex = m_previousSelectedIndex;
    }
}

}  // namespace ui
}  // namespace eng
