/*
 * Scrolls by moving m_inner beneath the clipped view. Drags, jumps and timed scrolls all end in
 * moveInnerTo(), which reports events, while size changes place the container directly and
 * silently. Touches arrive through the view's own handlers or, from widgets inside, through
 * interceptTouchEvent(); both feed handlePress(), handleMove() and handleRelease(), which follow
 * one touch at a time. A press, a jump or a new timed scroll first stops the timed scroll under
 * way.
 */
#include "ui/ScrollView.h"
#include <cmath>
#include "base/Director.h"
#include "base/Touch.h"

namespace eng {
namespace ui {

namespace {
const char* const kAutoScrollKey = "ui.ScrollView.autoScroll";
// Positions this close to an edge count as on it, which absorbs float rounding.
constexpr float kEdgeEpsilon = 1e-3f;
}  // namespace

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    m_inner = Layout::create();
    // Must name Node: this class's addChild() forwards to m_inner and would add the container to
    // itself.
    Node::addChild(m_inner, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

std::string ScrollView::getDescription() const { return "ScrollView"; }

float ScrollView::dragThreshold() {
    GLView* view = Director::getInstance()->getOpenGLView();
    // Without a view, 160 dpi and scale 1 give a threshold of 7 points. The scale is floored below
    // to avoid dividing by zero.
    float dpi = view ? view->getDpi() : 160.f;
    float scale = view ? std::max(view->getScaleX(), 1e-3f) : 1.f;
    return kDragThresholdInch * dpi / scale;
}

void ScrollView::setDirection(Direction direction) { m_direction = direction; }

// --- inner container ---

const Size& ScrollView::getInnerContainerSize() const { return m_inner->getContentSize(); }
const Vec2& ScrollView::getInnerContainerPosition() const { return m_inner->getPosition(); }

void ScrollView::setInnerContainerSize(const Size& size) {
    Size inner(std::max(size.width, m_contentSize.width), std::max(size.height, m_contentSize.height));
    const Size& old = m_inner->getContentSize();
    Vec2 pos = m_inner->getPosition();
    // Has to be worked out before the resize, as it needs the old height. With view height 100,
    // inner height 300 and y = -150 the gap is 50; growing to 500 gives y = 100 + 50 - 500 = -350,
    // so the top stays where it was.
    float topGap = pos.y + old.height - m_contentSize.height;  // how far the top sits above the view's top
    m_inner->setContentSize(inner);
    pos.y = m_contentSize.height + topGap - inner.height;
    m_inner->setPosition(clampPosition(pos));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // A running timed scroll would otherwise overwrite this position at its next step.
    stopAutoScroll();
    moveInnerTo(clampPosition(position), true);
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Passing the container its own size again reapplies the rule that it is no smaller than the
    // view, and clamps its position. m_inner is null until init() has created it.
    if (m_inner) setInnerContainerSize(m_inner->getContentSize());
}

Vec2 ScrollView::minPosition() const {
    const Size& inner = m_inner->getContentSize();
    // A view 100 high over 300 of content gives -200. Content that fits gives 0, which equals
    // maxPosition(), so nothing can scroll.
    return Vec2(std::min(0.f, m_contentSize.width - inner.width), std::min(0.f, m_contentSize.height - inner.height));
}

Vec2 ScrollView::clampPosition(const Vec2& p) const {
    Vec2 lo = minPosition(), hi = maxPosition();
    return Vec2(clampf(p.x, lo.x, hi.x), clampf(p.y, lo.y, hi.y));
}

// --- scrolling ---

void ScrollView::moveInnerTo(const Vec2& position, bool report) {
    // An unchanged position reports nothing, so jumping to the top while already there sends no
    // events.
    if (position == m_inner->getPosition()) return;
    m_inner->setPosition(position);
    if (!report) return;
    // A listener may drop the last outside reference to the view, and more events follow the first
    // one.
    RefPtr<ScrollView> hold(this);
    Vec2 lo = minPosition(), hi = maxPosition();
    if (scrollsVertically()) {
        // The lowest y is the top and the highest the bottom. When the content just fits, both
        // limits are 0 and a move to 0 reports both edges.
        if (position.y <= lo.y + kEdgeEpsilon) dispatchScrollEvent(EventType::SCROLL_TO_TOP);
        if (position.y >= hi.y - kEdgeEpsilon) dispatchScrollEvent(EventType::SCROLL_TO_BOTTOM);
    }
    if (scrollsHorizontally()) {
        if (position.x >= hi.x - kEdgeEpsilon) dispatchScrollEvent(EventType::SCROLL_TO_LEFT);
        if (position.x <= lo.x + kEdgeEpsilon) dispatchScrollEvent(EventType::SCROLL_TO_RIGHT);
    }
    dispatchScrollEvent(EventType::SCROLLING);
}

void ScrollView::dispatchScrollEvent(EventType type) {
    RefPtr<ScrollView> hold(this);
    // Calls a copy, so a listener that replaces or clears m_scrollCallback does not destroy the
    // function being run.
    if (auto cb = m_scrollCallback) cb(this, type);
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

// A time of 0 makes startAutoScroll() place the container at once, with events.
void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }

void ScrollView::scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
void ScrollView::scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100, time, attenuated); }
void ScrollView::scrollToLeft(float time, bool attenuated) { scrollToPercentHorizontal(0, time, attenuated); }
void ScrollView::scrollToRight(float time, bool attenuated) { scrollToPercentHorizontal(100, time, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    float p = clampf(percent, 0, 100) / 100.f;
    // Percent runs from the top while y rises towards the bottom, hence 1 - p: with a minimum of
    // -200, 0 gives -200, 25 gives -150 and 100 gives 0.
    Vec2 target(m_inner->getPositionX(), minPosition().y * (1.f - p));
    startAutoScroll(target, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    float p = clampf(percent, 0, 100) / 100.f;
    // Here 0 percent is already x = 0, so p is used as it is: a minimum of -200 at 25 percent
    // gives -50.
    Vec2 target(minPosition().x * p, m_inner->getPositionY());
    startAutoScroll(target, time, attenuated);
}

float ScrollView::getScrolledPercentVertical() const {
    float lo = minPosition().y;
    // Inverse of scrollToPercentVertical(): y = -150 with a minimum of -200 gives 25. Content that
    // fits has a minimum of 0 and reports 0 instead of dividing by it.
    return lo < 0 ? clampf((1.f - m_inner->getPositionY() / lo) * 100.f, 0, 100) : 0.f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    float lo = minPosition().x;
    return lo < 0 ? clampf(m_inner->getPositionX() / lo * 100.f, 0, 100) : 0.f;
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    stopAutoScroll();
    if (time <= 0) {
        moveInnerTo(target, true);
        return;
    }
    m_auto.active = true;
    m_auto.start = m_inner->getPosition();
    m_auto.target = target;
    m_auto.time = time;
    m_auto.elapsed = 0;
    m_auto.attenuated = attenuated;
    if (!isScheduled(kAutoScrollKey)) schedule([this](float dt) { autoScrollStep(dt); }, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    m_auto.active = false;
    if (isScheduled(kAutoScrollKey)) unschedule(kAutoScrollKey);
}

void ScrollView::autoScrollStep(float dt) {
    // Both unscheduling and the listeners called below could otherwise release the view during the
    // step.
    RefPtr<ScrollView> hold(this);
    if (!m_auto.active) {
        stopAutoScroll();
        return;
    }
    m_auto.elapsed += dt;
    // The small slack lets a sum of steps that falls just short of the time through rounding still
    // finish on this step.
    float p = m_auto.elapsed + 1e-5f >= m_auto.time ? 1.f : m_auto.elapsed / m_auto.time;
    // Cubic ease-out: halfway through the time, k = 1 - 0.125 = 0.875 of the distance is covered.
    float k = m_auto.attenuated ? 1.f - std::pow(1.f - p, 3.f) : p;
    // The last step uses the target itself, so no rounding error is left at the end.
    Vec2 pos = p >= 1.f ? m_auto.target : m_auto.start + (m_auto.target - m_auto.start) * k;
    // Stopped before the move, so a listener may start a new scroll from the final event without
    // it being cancelled here.
    if (p >= 1.f) stopAutoScroll();
    moveInnerTo(pos, true);
}

void ScrollView::cleanup() {
    // Makes isAutoScrolling() false once the node has been cleaned up.
    m_auto.active = false;
    Layout::cleanup();
}

// --- touches ---

void ScrollView::handlePress(Touch* touch) {
    if (m_pressed && m_pressTouch == touch) return;  // also heard through a non-swallowing child
    stopAutoScroll();
    m_pressed = true;
    m_dragging = false;
    m_pressTouch = touch;
    m_pressStart = touch->getLocation();
    // Forgets the last move, so the first one of this press is not taken for a repeat.
    m_lastMoveTouch = nullptr;
}

void ScrollView::handleMove(Touch* touch, Widget* sender) {
    if (!m_pressed || touch != m_pressTouch || m_direction == Direction::NONE) return;
    Vec2 point = touch->getLocation();
    // A repeat would add the same getDelta() a second time and scroll twice as far.
    if (m_lastMoveTouch == touch && m_lastMovePoint == point) return;  // the same move heard twice
    m_lastMoveTouch = touch;
    m_lastMovePoint = point;
    RefPtr<ScrollView> hold(this);
    if (!m_dragging) {
        // Distance counts in any direction, including one that does not scroll.
        if (point.distance(m_pressStart) <= dragThreshold()) return;
        m_dragging = true;
        // Happens once per drag, on crossing the threshold; the widget inside gives up its touch
        // so that the drag does not end as a click.
        if (sender && sender != this) sender->cancelTouchByParent();
    }
    Vec2 delta = touch->getDelta();
    if (!scrollsHorizontally()) delta.x = 0;
    if (!scrollsVertically()) delta.y = 0;
    Vec2 cur = m_inner->getPosition();
    Vec2 next = cur + delta;
    if (m_bounce) {
        Vec2 lo = minPosition(), hi = maxPosition();
        // Past an edge the container follows the finger at half speed, at most a view away.
        auto resist = [](float c, float d, float lo_, float hi_, float limit) {
            float n = c + d;
            // Slows outward movement only: at y = 0 with a limit of 0, a delta of 10 moves 5,
            // while pulling back moves at full speed. A delta that crosses the edge is halved
            // whole, so -4 plus 10 gives 1.
            if ((n > hi_ && d > 0) || (n < lo_ && d < 0)) n = c + d * 0.5f;
            return clampf(n, lo_ - limit, hi_ + limit);
        };
        next = Vec2(resist(cur.x, delta.x, lo.x, hi.x, m_contentSize.width),
                    resist(cur.y, delta.y, lo.y, hi.y, m_contentSize.height));
    } else {
        next = clampPosition(next);
    }
    moveInnerTo(next, true);
}

void ScrollView::handleRelease(Touch* touch) {
    if (!m_pressed || touch != m_pressTouch) return;
    m_pressed = false;
    m_pressTouch = nullptr;
    m_lastMoveTouch = nullptr;
    bool dragged = m_dragging;
    m_dragging = false;
    // A press that never became a drag has not moved the container.
    if (!dragged) return;
    Vec2 inside = clampPosition(m_inner->getPosition());
    // A container pulled to y = 30 is out of range and glides back to 0, slowing towards the end.
    if (inside != m_inner->getPosition()) startAutoScroll(inside, kBounceBackTime, true);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    bool claimed = Layout::onTouchBegan(touch, event);
    // Only a touch the base class claims starts a press; moves of other touches are then ignored
    // by handleMove().
    if (claimed) handlePress(touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    // The base handler may run listeners that release the view, and handleMove() still needs it.
    RefPtr<ScrollView> hold(this);
    Layout::onTouchMoved(touch, event);
    handleMove(touch, this);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<ScrollView> hold(this);
    Layout::onTouchEnded(touch, event);
    handleRelease(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<ScrollView> hold(this);
    Layout::onTouchCancelled(touch, event);
    handleRelease(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!m_touchEnabled) {
        // With touch off the view does not scroll and leaves the event to the base class; with
        // touch on it handles the event itself and does not pass it on.
        Layout::interceptTouchEvent(event, sender, touch);
        return;
    }
    switch (event) {
        case TouchEventType::BEGAN:
            handlePress(touch);
            break;
        case TouchEventType::MOVED:
            handleMove(touch, sender);
            break;
        case TouchEventType::ENDED:
        // A cancelled drag ends like a released one, so an over-pulled container still springs
        // back.
        case TouchEventType::CANCELED:
            handleRelease(touch);
            break;
    }
}

// --- children ---

void ScrollView::addChild(Node* child) { m_inner->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { m_inner->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { m_inner->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    m_inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The inner container cannot be removed this way, as the other methods use m_inner without a
    // check.
    if (!child || child == m_inner) return;
    if (child->getParent() == m_inner)
        m_inner->removeChild(child, cleanup);
    else
        Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() { removeAllChildrenWithCleanup(true); }
// Empties the inner container but keeps the container itself.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { m_inner->removeAllChildrenWithCleanup(cleanup); }

Node* ScrollView::getChildByTag(int tag) const { return m_inner->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return m_inner->getChildByName(name); }
const Vector<Node*>& ScrollView::getChildren() const { return m_inner->getChildren(); }
size_t ScrollView::getChildrenCount() const { return m_inner->getChildrenCount(); }

}  // namespace ui
}  // namespace eng
