#pragma once
#include <functional>
#include <string>
#include "ui/Layout.h"

namespace eng {
namespace ui {

// A window (the view, the widget's own size) onto a larger inner container that holds the
// children. Children added to the scroll view go into the inner container; child look-ups and
// removals through a ScrollView pointer see the inner container's children (through a plain Node
// pointer the only child is the inner container).
//
// The inner container is at least as large as the view and is placed by its lower-left corner:
// vertically it moves between y = view height - inner height (its top at the view's top, "top")
// and y = 0 (its bottom at the view's bottom, "bottom"); horizontally between x = 0 ("left") and
// x = view width - inner width ("right"). It starts at the top-left. Resizing the inner container
// keeps the distance of its top from the view's top.
//
// Touches: a drag that moves the touch more than the drag threshold from where it began scrolls
// the container with the finger; a widget inside that had claimed the touch is then told
// CANCELED. With bounce the container may be pulled past its edges (at half speed) and springs
// back when released; without bounce it stops at them. Timed scrolls move it over a time in the
// director's steps, at constant speed or slowing down towards the end (attenuated).
//
// Scroll events: every position change made by scrolling (drags, springing back, timed scrolls,
// jumps) reports the edges it reached or passed (SCROLL_TO_TOP/BOTTOM for vertical directions,
// SCROLL_TO_LEFT/RIGHT for horizontal ones) and then SCROLLING. Layout changes (resizing the view
// or the inner container, adding items) report nothing.
class ScrollView : public Layout {
public:
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
    enum class EventType {
        SCROLL_TO_TOP = 0,
        SCROLL_TO_BOTTOM = 1,
        SCROLL_TO_LEFT = 2,
        SCROLL_TO_RIGHT = 3,
        SCROLLING = 4
    };
    using ccScrollViewCallback = std::function<void(Ref* sender, EventType type)>;

    // Distance a touch must travel from its start before it scrolls: 7/160 inch.
    static constexpr float kDragThresholdInch = 7.f / 160.f;
    // Time a released over-pull takes to spring back.
    static constexpr float kBounceBackTime = 0.3f;

    static ScrollView* create();
    ScrollView();
    ~ScrollView() override;
    bool init() override;
    std::string getDescription() const override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    // Recorded: headless a release never flings.
    void setInertiaScrollEnabled(bool enabled) { m_inertia = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertia; }
    // Recorded: no scroll bar is drawn headless.
    void setScrollBarEnabled(bool enabled) { m_scrollBar = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBar; }

    Layout* getInnerContainer() const { return m_inner; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Moves the inner container as a scroll (with events), kept inside its range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top (left), 100 the bottom (right); cut to 0..100.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return m_auto.active; }
    // A drag is scrolling the container.
    bool isScrolling() const { return m_dragging; }
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    void addEventListener(const ccScrollViewCallback& callback) { m_scrollCallback = callback; }

    // Children go into the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    template <class T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    const Vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void cleanup() override;

    // The drag threshold in points for the current view.
    static float dragThreshold();

protected:
    bool clipsTouches() const override { return true; }
    void onSizeChanged() override;
    void dispatchScrollEvent(EventType type);

    // Range of the inner container's position.
    Vec2 minPosition() const;
    Vec2 maxPosition() const { return Vec2::ZERO; }
    Vec2 clampPosition(const Vec2& p) const;
    bool scrollsVertically() const { return m_direction == Direction::VERTICAL || m_direction == Direction::BOTH; }
    bool scrollsHorizontally() const { return m_direction == Direction::HORIZONTAL || m_direction == Direction::BOTH; }
    // Moves the container; a scroll move reports its events.
    void moveInnerTo(const Vec2& position, bool report);
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    void autoScrollStep(float dt);

    void handlePress(Touch* touch);
    void handleMove(Touch* touch, Widget* sender);
    void handleRelease(Touch* touch);

    Layout* m_inner = nullptr;  // ordinary child
    Direction m_direction = Direction::VERTICAL;
    bool m_bounce = false;
    bool m_inertia = true;
    bool m_scrollBar = true;
    bool m_pressed = false;
    bool m_dragging = false;
    const Touch* m_pressTouch = nullptr;
    Vec2 m_pressStart;
    const Touch* m_lastMoveTouch = nullptr;
    Vec2 m_lastMovePoint;
    struct AutoScroll {
        bool active = false;
        Vec2 start, target;
        float time = 0, elapsed = 0;
        bool attenuated = false;
    } m_auto;
    ccScrollViewCallback m_scrollCallback;
};

}  // namespace ui
}  // namespace eng
