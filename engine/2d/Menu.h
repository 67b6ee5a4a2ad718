#pragma once
#include <type_traits>
#include <vector>
#include "2d/Layer.h"
#include "2d/MenuItem.h"

namespace eng {

// A window-sized layer whose origin sits at the window centre, holding menu items. It swallows
// the touches it takes (scene-graph priority): the item under the finger is selected, follows the
// finger while it moves and is activated when the finger lifts over it. Hidden or disabled items
// are not offered touches; a touch on no item passes on.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };
    static constexpr float kDefaultPadding = 5.f;

    static Menu* create();
    // Items up to the first null (the usual null-terminated list).
    template <class... Rest>
    static Menu* create(MenuItem* item, Rest... rest) {
        std::vector<MenuItem*> list{item, asItem(rest)...};
        Vector<MenuItem*> items;
        for (MenuItem* i : list) {
            if (!i) break;
            items.pushBack(i);
        }
        return createWithArray(items);
    }
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);

    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool isEnabled() const { return m_enabled; }
    State getState() const { return m_state; }
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

    Menu();

protected:
    // The front-most visible, enabled item under the touch.
    MenuItem* getItemForTouch(Touch* touch) const;

    bool m_enabled = true;
    State m_state = State::WAITING;
    RefPtr<MenuItem> m_selectedItem;

private:
    template <class T>
    static MenuItem* asItem(T value) {
        static_assert(
            std::is_convertible<T, MenuItem*>::value || std::is_integral<T>::value || std::is_null_pointer<T>::value,
            "Menu::create takes menu items and a closing null");
        if constexpr (std::is_convertible<T, MenuItem*>::value)
            return value;
        else
            return (void)value, nullptr;
    }
};

}  // namespace eng
