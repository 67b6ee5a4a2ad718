#pragma once
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>
#include "ui/ScrollView.h"

namespace eng {
namespace ui {

// A scroll view that lays its items out in a column (vertical, and for direction NONE, which
// does not scroll) or a row (horizontal), separated by the item margin. Layout is immediate:
// item positions and the inner container size are right after every change made through the
// list (append, insert, remove, margin, size, direction, refreshView). Items moved by other
// means (actions) keep their positions until the next such change.
//
// Column: items from the inner container's top down, at its left edge (or as the gravity says).
// Row: items from the left, centred vertically (or as the gravity says). Each item takes its
// content size; its anchor point is honoured. An item whose size changes later is laid out
// again by refreshView or before the next draw.
//
// Selection: a touch claimed by an item (or a widget inside one) sends ON_SELECTED_ITEM_START
// with the item as the current selected index; a tap (lifted inside, not dragged) sends
// ON_SELECTED_ITEM_END. Anything else (a drag, a lift outside, a cancel) picks nothing and puts
// the previous selected index back. The selected index is -1 while nothing is picked and after
// removeAllItems.
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT = 0, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END = 1 };
    using ccListViewCallback = std::function<void(Ref* sender, EventType type)>;

    static ListView* create();
    ListView();
    ~ListView() override;
    bool init() override;
    std::string getDescription() const override;

    void pushBackCustomItem(Widget* item);
    // Appends the items in order and lays the list out once: the same result as pushing each
    // back in turn, without laying out the whole list again per item.
    void pushBackCustomItems(const std::vector<Widget*>& items);
    void insertCustomItem(Widget* item, ssize_t index);
    void removeLastItem();
    void removeItem(ssize_t index);
    void removeAllItems();
    // Null when the index is out of range.
    Widget* getItem(ssize_t index) const;
    Vector<Widget*>& getItems();
    size_t getItemsCount() const;
    // -1 when the widget is not an item.
    ssize_t getIndex(Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return m_gravity; }

    ssize_t getCurSelectedIndex() const { return m_curSelectedIndex; }
    void setCurSelectedIndex(ssize_t index);

    // Lays the items out now.
    void refreshView();
    void forceDoLayout() { refreshView(); }
    void requestDoLayout() { refreshView(); }
    void doLayout() { refreshView(); }

    using ScrollView::addEventListener;
    void addEventListener(const ccListViewCallback& callback) { m_listCallback = callback; }

    void setDirection(Direction direction) override;

    // A widget added as a child becomes the last item.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

protected:
    void onSizeChanged() override;
    // Before drawing: drops items taken out of the list by other means and lays the rest out
    // again when that, or a change of an item's size, calls for it.
    void adaptRenderers() override;

private:
    bool pruneItems() const;
    // Puts the item in the list at `at` (no layout); false when it cannot be an item.
    bool attachItem(Widget* item, size_t at);
    ssize_t itemIndexOf(Widget* sender) const;
    void dispatchListEvent(EventType type);
    void itemAdded(Node* child);

    mutable Vector<Widget*> m_items;
    std::vector<Size> m_laidOutSizes;  // item sizes at the last layout
    float m_margin = 0;
    Gravity m_gravity = Gravity::CENTER_VERTICAL;
    ssize_t m_curSelectedIndex = -1;
    ssize_t m_previousSelectedIndex = -1;
    bool m_picking = false;
    bool m_inLayout = false;
    ccListViewCallback m_listCallback;
};

}  // namespace ui
}  // namespace eng
