/*
 * Scrolls and zooms a container node behind a clipped window. Touch handlers collect fingers in
 * m_touches: one finger moves the container through setContentOffset, two change its scale through
 * setZoomScale. When a moved finger lifts, deaccelerateScrolling runs each frame with the last
 * step kept in m_scrollDistance, and relocateContainer finally brings the container back within
 * its bounds. The position is limited by minContainerOffset and maxContainerOffset, while the
 * wider insets limit a fling. Drawing is bracketed by onBeforeDraw and onAfterDraw, which set the
 * scissor rectangle and put the previous state back.
 */
#include "BaseCore/ZQScrollView.h"
#include <algorithm>
#include <cmath>
#include "2d/ActionInstant.h"
#include "2d/ActionInterval.h"
#include "BaseCore/ZQScrollViewDelegate.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "platform/Device.h"
#include "renderer/Renderer.h"

using namespace eng;

namespace {
// A finger must travel this far (inches) before the view starts to scroll.
constexpr float kMoveInch = 7.0f / 160.0f;
// Share of the finger's movement applied while the container is outside its bounds.
constexpr float kBounceBackFactor = 0.35f;
// Per-frame decay of a fling and the speed at which it ends.
constexpr float kDeaccelRate = 0.95f;
constexpr float kDeaccelDist = 1.0f;
constexpr float kBounceDuration = 0.15f;
// Fraction of the view the container may be flung past its edges.
constexpr float kInsetRatio = 0.2f;

// Makes the drag threshold a physical distance, independent of resolution. Points are scaled by
// the mean of the view's two scales and divided by the screen density, with 160 standing in when
// none is reported. At scale 1 and 160 dpi, 10 points are 0.0625 inch, which is past kMoveInch
// (0.04375); 6 points are 0.0375 and are not.
float pointsToInches(float points) {
    GLView* view = Director::getInstance()->getOpenGLView();
    float factor = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1.0f;
    int dpi = Device::getDPI();
    return points * factor / float(dpi > 0 ? dpi : 160);
}
}  // namespace

ZQScrollView::ZQScrollView() = default;

ZQScrollView::~ZQScrollView() {
    // Gives back the view's own reference, taken in initWithViewSize or setContainer on top of the
    // one held through the child list.
    if (m_container) m_container->release();
}

ZQScrollView* ZQScrollView::create() { return createAutoreleased<ZQScrollView>(); }

ZQScrollView* ZQScrollView::create(Size size, Node* container) {
    auto* view = new ZQScrollView();
    if (view->initWithViewSize(size, container)) {
        view->autorelease();
        return view;
    }
    // The object is not in the autorelease pool until initialisation succeeds, so a failed one has
    // to be deleted by hand.
    delete view;
    return nullptr;
}

bool ZQScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ZQScrollView::initWithViewSize(Size size, Node* container) {
    if (!Layer::init()) return false;
    Node* own = container;
    if (!own) {
        own = Layer::create();
        if (!own) return false;
        own->setIgnoreAnchorPointForPosition(false);
        own->setAnchorPoint(Vec2::ZERO);
    }
    // The new node is retained before the old one is released, so it survives if both are the same
    // object.
    own->retain();
    if (m_container) m_container->release();
    m_container = own;
    setViewSize(size);
    setTouchEnabled(true);
    m_delegate = nullptr;
    m_bounceable = true;
    m_clippingToBounds = true;
    m_direction = Direction::BOTH;
    m_container->setPosition(Vec2::ZERO);
    m_touchLength = 0.0f;
    addChild(m_container);
    m_minScale = m_maxScale = 1.0f;
    return true;
}

void ZQScrollView::setContainer(Node* container) {
    if (!container) return;
    // Retained first, because the node may already be a child of this view and the next line
    // removes those.
    container->retain();
    removeAllChildrenWithCleanup(true);
    if (m_container) m_container->release();
    m_container = container;
    // With the anchor at zero and in use, the container's position is its lower-left corner, which
    // the offset limits rely on.
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2::ZERO);
    // m_container must already point to the new node here: addChild compares against it and would
    // otherwise put the node into the old container.
    addChild(m_container);
    setViewSize(m_viewSize);
}

void ZQScrollView::setViewSize(Size size) {
    m_viewSize = size;
    // Node's version is called by name because this class overrides setContentSize to resize the
    // container instead.
    Node::setContentSize(size);
}

const Size& ZQScrollView::getContentSize() const {
    // The method returns a reference, so the empty size needs an object that outlives the call.
    static const Size kNone;
    return m_container ? m_container->getContentSize() : kNone;
}

void ZQScrollView::setContentSize(const Size& size) {
    if (!m_container) return;
    m_container->setContentSize(size);
    updateInset();
}

// Sets how far a fling may overshoot in bounceable mode: a fifth of the view beyond each limit.
// For a view 200 high and content 1000 high, the offset limits are -800 and 0 and the insets -840
// and 40. They depend on the container's size and scale at the time of the call.
void ZQScrollView::updateInset() {
    if (!m_container) return;
    m_maxInset = maxContainerOffset() + Vec2(m_viewSize.width * kInsetRatio, m_viewSize.height * kInsetRatio);
    m_minInset = minContainerOffset() - Vec2(m_viewSize.width * kInsetRatio, m_viewSize.height * kInsetRatio);
}

void ZQScrollView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0, child ? child->getTag() : -1);
}

void ZQScrollView::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->getTag() : -1);
}

void ZQScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    if (m_container && child != m_container)
        m_container->addChild(child, localZOrder, tag);
    else
        Layer::addChild(child, localZOrder, tag);
}

void ZQScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    if (m_container && child != m_container)
        m_container->addChild(child, localZOrder, name);
    else
        Layer::addChild(child, localZOrder, name);
}

Vec2 ZQScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Vec2::ZERO; }

void ZQScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        // The animated path moves straight to the given offset without clamping, even when
        // bouncing is off; the caller chooses a target within the limits.
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!m_container) return;
    if (!m_bounceable) {
        const Vec2 minOffset = minContainerOffset();
        const Vec2 maxOffset = maxContainerOffset();
        // The lower limit is applied last, so it wins when the content is smaller than the view
        // and the minimum exceeds the maximum.
        offset.x = std::max(minOffset.x, std::min(maxOffset.x, offset.x));
        offset.y = std::max(minOffset.y, std::min(maxOffset.y, offset.y));
    }
    m_container->setPosition(offset);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

// MoveTo changes the container's position without passing through setContentOffset, so the
// delegate is informed by a per-frame callback instead. The sequence runs stoppedAnimatedScroll
// after the move, which ends that callback and reports the final position once more.
void ZQScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!m_container) return;
    auto* move = MoveTo::create(seconds, offset);
    auto* expire = CallFuncN::create(this, &ZQScrollView::stoppedAnimatedScroll);
    m_container->runAction(Sequence::create({move, expire}));
    schedule(&ZQScrollView::performedAnimatedScroll);
}

void ZQScrollView::performedAnimatedScroll(float) {
    // During a drag, setContentOffset does the reporting, so this callback retires.
    if (m_dragging) {
        unschedule(&ZQScrollView::performedAnimatedScroll);
        return;
    }
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ZQScrollView::stoppedAnimatedScroll(Node*) {
    unschedule(&ZQScrollView::performedAnimatedScroll);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

float ZQScrollView::getZoomScale() const { return m_container ? m_container->getScale() : 1.0f; }

// Scales the container around a fixed point and then corrects its offset. The scale is clamped to
// the range m_minScale to m_maxScale; both start at 1, so zooming has no effect until that range
// is widened.
void ZQScrollView::setZoomScale(float scale) {
    if (!m_container || m_container->getScale() == scale) return;
    Vec2 center;
    if (m_touchLength == 0.0f)
        center = convertToWorldSpace(Vec2(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f));
    else
        center = m_touchPoint;
    // Remembers which container point lies under the centre, then measures how far scaling carried
    // it away. For a view at the world origin, with the container at 0 and a centre of 100, going
    // from scale 1 to 2 moves that point to 200; the shift of -100 brings it back.
    const Vec2 oldCenter = m_container->convertToNodeSpace(center);
    m_container->setScale(std::max(m_minScale, std::min(scale, m_maxScale)));
    const Vec2 newCenter = m_container->convertToWorldSpace(oldCenter);
    const Vec2 shift = center - newCenter;
    // The delegate hears of the zoom before the offset is corrected; the scroll notice that
    // follows comes with the corrected position.
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    setContentOffset(m_container->getPosition() + shift, false);
}

void ZQScrollView::setZoomScale(float scale, bool animated) {
    if (animated)
        setZoomScaleInDuration(scale, kBounceDuration);
    else
        setZoomScale(scale);
}

// The tween runs on the view itself, and its steps come back through updateTweenAction to
// setZoomScale, so each step is clamped and keeps the centre fixed. A duration of zero or less
// applies the scale at once.
void ZQScrollView::setZoomScaleInDuration(float scale, float seconds) {
    if (seconds > 0) {
        if (m_container && m_container->getScale() != scale)
            runAction(ActionTween::create(seconds, "zoomScale", m_container->getScale(), scale));
    } else {
        setZoomScale(scale);
    }
}

void ZQScrollView::updateTweenAction(float value, const std::string&) { setZoomScale(value); }

// The offset at which the container's upper-right corner meets the view's. A view 200 wide over
// content 500 wide at scale 2 gives 200 - 1000 = -800. Content smaller than the view gives a
// positive value, above maxContainerOffset.
Vec2 ZQScrollView::minContainerOffset() const {
    if (!m_container) return Vec2::ZERO;
    const Size& size = m_container->getContentSize();
    return Vec2(m_viewSize.width - size.width * m_container->getScaleX(),
                m_viewSize.height - size.height * m_container->getScaleY());
}

Vec2 ZQScrollView::maxContainerOffset() const { return Vec2::ZERO; }

bool ZQScrollView::isNodeVisible(Node* node) const {
    if (!node) return false;
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    if (scale == 0.0f) return false;
    // The view rectangle expressed in container coordinates. With an offset of -300, a scale of 2
    // and a view 200 wide, it starts at 150 and is 100 wide. The node's bounding box is in its
    // parent's space, so the test is meant for direct children of the container.
    const Rect viewRect(-offset.x / scale, -offset.y / scale, m_viewSize.width / scale, m_viewSize.height / scale);
    return viewRect.intersectsRect(node->getBoundingBox());
}

// The argument is not used. The walk goes one level deep: the container and its direct children.
void ZQScrollView::pause(Ref*) {
    if (!m_container) return;
    m_container->pause();
    for (Node* child : m_container->getChildren()) child->pause();
}

void ZQScrollView::resume(Ref*) {
    if (!m_container) return;
    for (Node* child : m_container->getChildren()) child->resume();
    m_container->resume();
}

void ZQScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(false);
    if (enabled) {
        // The view only watches the touch: buttons in the cells still get it.
        Layer::setSwallowsTouches(false);
        Layer::setTouchEnabled(true);
    } else {
        // Fingers still down are forgotten along with the flags, since a leftover m_touchMoved
        // would make onTouchBegan refuse every new touch.
        m_dragging = false;
        m_touchMoved = false;
        m_touches.clear();
    }
}

Rect ZQScrollView::getViewRect() const {
    Vec2 screenPos = convertToWorldSpace(Vec2::ZERO);
    float scaleX = getScaleX();
    float scaleY = getScaleY();
    // Scales are multiplied up through the ancestors to get the size in world space; rotation is
    // not taken into account.
    for (Node* p = m_parent; p; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    // A mirrored view: the world origin is at the other edge.
    if (scaleX < 0.0f) {
        // The scale is negative here, so this moves the origin left by the view's width. With an
        // origin at 300, a width of 200 and a scale of -1, the rectangle runs from 100 to 300.
        screenPos.x += m_viewSize.width * scaleX;
        scaleX = -scaleX;
    }
    if (scaleY < 0.0f) {
        screenPos.y += m_viewSize.height * scaleY;
        scaleY = -scaleY;
    }
    return Rect(screenPos.x, screenPos.y, m_viewSize.width * scaleX, m_viewSize.height * scaleY);
}

void ZQScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    onBeforeDraw(renderer);
    Layer::visit(renderer, parentTransform, parentFlags);
    onAfterDraw(renderer);
}

// Narrows the scissor to the view before the children are drawn. If a scissor is already active,
// as with one scroll view inside another, it is saved for onAfterDraw and the overlap of both is
// used: a frame from 50 to 250 within a parent from 0 to 200 clips to 50 through 200.
void ZQScrollView::onBeforeDraw(Renderer* renderer) {
    m_scissorPushed = false;
    if (!m_clippingToBounds) return;
    m_scissorRestored = false;
    GLView* glview = Director::getInstance()->getOpenGLView();
    if (!glview) return;
    const Rect frame = getViewRect();
    Rect clip = frame;
    if (glview->isScissorEnabled()) {
        m_scissorRestored = true;
        m_parentScissorRect = glview->getScissorRect();
        if (frame.intersectsRect(m_parentScissorRect)) {
            const float x = std::max(frame.getMinX(), m_parentScissorRect.getMinX());
            const float y = std::max(frame.getMinY(), m_parentScissorRect.getMinY());
            const float xx = std::min(frame.getMaxX(), m_parentScissorRect.getMaxX());
            const float yy = std::min(frame.getMaxY(), m_parentScissorRect.getMaxY());
            clip = Rect(x, y, xx - x, yy - y);
            glview->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
        } else {
            clip = m_parentScissorRect;
        }
    } else {
        glview->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    }
    if (renderer) {
        renderer->pushScissor(clip);
        // Records that a push took place, so that onAfterDraw pops exactly when there is something
        // to pop.
        m_scissorPushed = true;
    }
}

void ZQScrollView::onAfterDraw(Renderer* renderer) {
    if (!m_clippingToBounds) return;
    if (renderer && m_scissorPushed) renderer->popScissor();
    m_scissorPushed = false;
    GLView* glview = Director::getInstance()->getOpenGLView();
    if (!glview) return;
    // An outer scissor found by onBeforeDraw is put back for the siblings drawn next; if there was
    // none, scissoring is turned off.
    if (m_scissorRestored) {
        glview->setScissorInPoints(m_parentScissorRect.origin.x, m_parentScissorRect.origin.y,
                                   m_parentScissorRect.size.width, m_parentScissorRect.size.height);
    } else {
        glview->disableScissor();
    }
}

bool ZQScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !m_container) return false;
    // Once a drag has passed its threshold, further fingers are refused, so a scroll cannot turn
    // into a zoom halfway.
    if (m_touches.size() > 2 || m_touchMoved || !getViewRect().containsPoint(touch->getLocation())) return false;
    if (!m_touches.contains(touch)) m_touches.pushBack(touch);
    if (m_touches.size() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchMoved = false;
        m_dragging = true;
        m_scrollDistance = Vec2::ZERO;
        // Zero marks that no pinch is active and makes setZoomScale use the middle of the view.
        m_touchLength = 0.0f;
    } else if (m_touches.size() == 2) {
        const Vec2 a = convertTouchToNodeSpace(m_touches.at(0));
        const Vec2 b = convertTouchToNodeSpace(m_touches.at(1));
        m_touchPoint = (a + b) * 0.5f;
        // Measured in the container's own space, which onTouchMoved relies on when it compares
        // distances.
        m_touchLength = m_container->convertTouchToNodeSpace(m_touches.at(0))
                            .distance(m_container->convertTouchToNodeSpace(m_touches.at(1)));
        // Clearing the flag moves onTouchMoved from its scroll branch to its zoom branch.
        m_dragging = false;
    }
    return true;
}

void ZQScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !m_container) return;
    if (!m_touches.contains(touch)) return;
    if (m_touches.size() == 1 && m_dragging) {
        const Vec2 newPoint = convertTouchToNodeSpace(m_touches.at(0));
        Vec2 moveDistance = newPoint - m_touchPoint;
        const Vec2 minOffset = minContainerOffset();
        const Vec2 maxOffset = maxContainerOffset();
        const Vec2 pos = m_container->getPosition();
        const bool outsideY = !(minOffset.y <= pos.y && pos.y <= maxOffset.y);
        const bool outsideX = !(minOffset.x <= pos.x && pos.x <= maxOffset.x);
        // The distance for the threshold is read before damping, so it reflects what the finger
        // really did. Outside the limits the container follows at 0.35 of the movement: 10 points
        // of finger give 3.5 points of scroll.
        float dis = 0.0f;
        switch (m_direction) {
            case Direction::VERTICAL:
                dis = moveDistance.y;
                if (outsideY) moveDistance.y *= kBounceBackFactor;
                break;
            case Direction::HORIZONTAL:
                dis = moveDistance.x;
                if (outsideX) moveDistance.x *= kBounceBackFactor;
                break;
            default:
                dis = std::sqrt(moveDistance.x * moveDistance.x + moveDistance.y * moveDistance.y);
                if (outsideY) moveDistance.y *= kBounceBackFactor;
                if (outsideX) moveDistance.x *= kBounceBackFactor;
                break;
        }
        // m_touchPoint stays unchanged on this exit, so small movements add up until they pass the
        // threshold.
        if (!m_touchMoved && std::fabs(pointsToInches(dis)) < kMoveInch) return;
        // The move that crosses the threshold only starts the drag.
        if (!m_touchMoved) moveDistance = Vec2::ZERO;
        m_touchPoint = newPoint;
        m_touchMoved = true;
        if (m_dragging) {
            if (m_direction == Direction::VERTICAL)
                moveDistance.x = 0.0f;
            else if (m_direction == Direction::HORIZONTAL)
                moveDistance.y = 0.0f;
            // The latest step doubles as the starting speed of the fling, in points per frame.
            m_scrollDistance = moveDistance;
            setContentOffset(m_container->getPosition() + moveDistance, false);
        }
    } else if (m_touches.size() == 2 && !m_dragging) {
        const float len = m_container->convertTouchToNodeSpace(m_touches.at(0))
                              .distance(m_container->convertTouchToNodeSpace(m_touches.at(1)));
        // The starting length needs no update, because the measured distance shrinks as the
        // container grows. Fingers spread from 100 to 150 at scale 1 give a scale of 1.5; the next
        // event measures 150 / 1.5 = 100, a ratio of 1, and the scale holds. The check avoids
        // dividing by zero when both fingers began on one point.
        if (m_touchLength > 0.0f) setZoomScale(getZoomScale() * len / m_touchLength);
    }
}

void ZQScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!isVisible()) return;
    if (m_touches.contains(touch)) {
        // Tested before the touch is removed, while the count still includes the lifting finger. A
        // tap that never passed the threshold starts no fling.
        if (m_touches.size() == 1 && m_touchMoved) schedule(&ZQScrollView::deaccelerateScrolling);
        m_touches.eraseObject(touch);
    }
    if (m_touches.empty()) {
        // The flag has to be down before the next frame, or deaccelerateScrolling would stop at
        // once. After a pinch, the finger that remains scrolls nothing, since m_dragging was
        // cleared when the second one landed.
        m_dragging = false;
        m_touchMoved = false;
    }
}

// Does the same bookkeeping as onTouchEnded but starts no fling.
void ZQScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!isVisible()) return;
    m_touches.eraseObject(touch);
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

// One frame of the fling: move by the last step, shrink the step, then check whether to stop. The
// elapsed time is not used, so the pace follows the frame rate. A step of 10 points falls to 1 or
// less after 45 frames unless an edge comes first. A new touch sets m_dragging and ends the fling
// where it stands.
void ZQScrollView::deaccelerateScrolling(float) {
    if (m_dragging || !m_container) {
        unschedule(&ZQScrollView::deaccelerateScrolling);
        return;
    }
    m_container->setPosition(m_container->getPosition() + m_scrollDistance);
    Vec2 maxInset, minInset;
    if (m_bounceable) {
        maxInset = m_maxInset;
        minInset = m_minInset;
    } else {
        maxInset = maxContainerOffset();
        minInset = minContainerOffset();
    }
    const float newX = m_container->getPositionX();
    const float newY = m_container->getPositionY();
    m_scrollDistance = m_scrollDistance * kDeaccelRate;
    // Passes the position just set through setContentOffset, which clamps it when bouncing is off
    // and informs the delegate.
    setContentOffset(Vec2(newX, newY), false);
    if ((std::fabs(m_scrollDistance.x) <= kDeaccelDist && std::fabs(m_scrollDistance.y) <= kDeaccelDist) ||
        newY >= maxInset.y || newY <= minInset.y || newX >= maxInset.x || newX <= minInset.x) {
        unschedule(&ZQScrollView::deaccelerateScrolling);
        relocateContainer(true);
    }
}

// Brings the container back within its limits on the axes the direction allows.
void ZQScrollView::relocateContainer(bool animated) {
    if (!m_container) return;
    const Vec2 oldPoint = m_container->getPosition();
    const Vec2 minOffset = minContainerOffset();
    const Vec2 maxOffset = maxContainerOffset();
    float newX = oldPoint.x;
    float newY = oldPoint.y;
    if (m_direction == Direction::BOTH || m_direction == Direction::HORIZONTAL) {
        // The order of the limits matters when the content is smaller than the view. With a view
        // of 200 and content of 100, the minimum is 100 and the maximum 0: x takes the maximum
        // last and ends at 0, the left edge, while y takes the minimum last and ends at 100, the
        // top edge.
        newX = std::max(newX, minOffset.x);
        newX = std::min(newX, maxOffset.x);
    }
    if (m_direction == Direction::BOTH || m_direction == Direction::VERTICAL) {
        newY = std::min(newY, maxOffset.y);
        newY = std::max(newY, minOffset.y);
    }
    // Nothing is animated or reported when the container is already in place.
    if (newY != oldPoint.y || newX != oldPoint.x) setContentOffset(Vec2(newX, newY), animated);
}
