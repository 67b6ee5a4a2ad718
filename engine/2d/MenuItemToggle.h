#pragma once
#include <type_traits>
#include <vector>
#include "2d/MenuItem.h"
#include "base/RefVector.h"

namespace eng {

// A menu item that shows one of its sub-items at a time. Activation first moves to the next
// sub-item (the last wraps to the first), then fires the callback with the toggle as sender, so
// the callback reads the new state. The toggle takes the shown sub-item's size; that sub-item is
// its child, centred, and follows its selected and enabled states. The list holds the sub-items.
class MenuItemToggle : public MenuItem {
public:
    static constexpr int kCurrentItemTag = 0x5001;

    static MenuItemToggle* create();
    static MenuItemToggle* create(MenuItem* item);
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, const Vector<MenuItem*>& items);
    // Items up to the first null (the usual null-terminated list).
    template <class... Rest>
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, MenuItem* item, Rest... rest) {
        std::vector<MenuItem*> list{item, asItem(rest)...};
        Vector<MenuItem*> items;
        for (MenuItem* i : list) {
            if (!i) break;
            items.pushBack(i);
        }
        return createWithCallback(callback, items);
    }
    bool init() override { return initWithCallback(nullptr, Vector<MenuItem*>()); }
    bool initWithCallback(const ccMenuCallback& callback, const Vector<MenuItem*>& items);
    bool initWithItem(MenuItem* item);

    // A sub-item that already has a parent is refused with a console line.
    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return m_subItems; }

    // An index past the last sub-item changes nothing (one console line).
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return m_selectedIndex; }
    // The shown sub-item; null while there is none.
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    MenuItemToggle();

private:
    template <class T>
    static MenuItem* asItem(T value) {
        static_assert(
            std::is_convertible<T, MenuItem*>::value || std::is_integral<T>::value || std::is_null_pointer<T>::value,
            "MenuItemToggle::createWithCallback takes menu items and a closing null");
        if constexpr (std::is_convertible<T, MenuItem*>::value)
            return value;
        else
            return (void)value, nullptr;
    }
    void showSelected();

    Vector<MenuItem*> m_subItems;
    unsigned int m_selectedIndex = 0;
    MenuItem* m_shown = nullptr;  // the child showing the selected sub-item
};

}  // namespace eng
