/*
 * Base for UI nodes that follow touches and draw themselves with helper sprites kept apart from
 * the ordinary children. A touch passes from the listener through the onTouch methods, up the
 * chain of ancestor widgets by interceptTouchEvent, and then to the user callbacks, unless a
 * parent claims it through m_takenByParent. Size changes pass through onSizeChanged to
 * adaptRenderers, where subclasses place their sprites. Protected children live in their own
 * z-sorted list, so entering, leaving, cleanup, colour, opacity and drawing are forwarded to them
 * here by hand.
 */
#include "ui/Widget.h"
#include <vector>
#include "2d/Scale9Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/Touch.h"

namespace eng {
namespace ui {

Widget::Widget() = default;

Widget::~Widget() {
    if (m_listener) {
        if (Director* d = Director::peekInstance()) d->getEventDispatcher()->removeEventListener(m_listener.get());
        // The handlers capture a bare this and the listener may outlive the widget, so they are
        // cleared.
        m_listener->onTouchBegan = nullptr;
        m_listener->onTouchMoved = nullptr;
        m_listener->onTouchEnded = nullptr;
        m_listener->onTouchCancelled = nullptr;
    }
    // A child held elsewhere would otherwise keep a pointer to the destroyed parent.
    for (Node* c : m_protectedChildren) c->setParent(nullptr);
    m_protectedChildren.clear();
}

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() {
    if (!Node::init()) return false;
    m_anchorPoint = Vec2(0.5f, 0.5f);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Subclass sprites are made here, before the rest of the subclass's own init runs; updateLook
    // comes after because its hooks may work on them.
    initRenderer();
    updateLook();
    return true;
}

std::string Widget::getDescription() const { return "Widget"; }

// --- state ---

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    updateLook();
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    updateLook();
}

void Widget::setHighlighted(bool highlighted) {
    if (m_highlight == highlighted) return;
    m_highlight = highlighted;
    updateLook();
}

// Disabled or not bright outranks highlighted. m_highlight itself is untouched, so a widget
// enabled again while still highlighted goes straight to the pressed look.
void Widget::updateLook() {
    if (!m_enabled || !m_bright) {
        m_brightStyle = BrightStyle::NONE;
        onPressStateChangedToDisabled();
    } else if (m_highlight) {
        m_brightStyle = BrightStyle::HIGHLIGHT;
        onPressStateChangedToPressed();
    } else {
        m_brightStyle = BrightStyle::NORMAL;
        onPressStateChangedToNormal();
    }
}

// --- touch ---

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled) {
        m_listener = EventListenerTouchOneByOne::create();
        m_listener->setSwallowTouches(m_swallow);
        m_listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        m_listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        m_listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        m_listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    } else if (m_listener) {
        dispatcher->removeEventListener(m_listener.get());
        m_listener = RefPtr<EventListenerTouchOneByOne>();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallow = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(local);
}

// Checks every clipping ancestor, not just the nearest: a child scrolled out of an outer clipped
// area must not react although its own rectangle is hit.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* n = m_parent; n; n = n->getParent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w && w->clipsTouches() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (Node* n = m_parent; n; n = n->getParent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w && !w->isEnabled()) return false;
    }
    return true;
}

bool Widget::isTouchAcceptable(const Vec2& worldPoint) const {
    return m_touchEnabled && m_enabled && isVisibleInTree() && isAncestorsEnabled() && hitTest(worldPoint) &&
           isClippingParentContainsPoint(worldPoint);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Reset before the acceptance test, so a refused touch leaves neither flag set from the
    // previous one.
    m_hitted = false;
    m_takenByParent = false;
    Vec2 p = touch->getLocation();
    if (!isTouchAcceptable(p)) return false;
    m_hitted = true;
    RefPtr<Widget> hold(this);
    m_touchBeganPosition = m_touchMovePosition = p;
    setHighlighted(true);
    if (m_propagate) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    // A parent may have claimed the touch while it was being propagated. The touch is still
    // accepted then, so that later events keep arriving and can be passed up.
    if (!m_takenByParent) pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> hold(this);
    m_touchMovePosition = touch->getLocation();
    // Once a parent has the touch, only propagation goes on; the look and the callbacks stay as
    // cancelTouchByParent left them.
    if (!m_takenByParent)
        setHighlighted(hitTest(m_touchMovePosition) && isClippingParentContainsPoint(m_touchMovePosition));
    if (m_propagate) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    if (!m_takenByParent) moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> hold(this);
    m_touchEndPosition = touch->getLocation();
    // Read before propagation, since a parent's handler may claim the touch or move this widget
    // meanwhile. A touch claimed before or during it ends without ENDED or a click, as
    // cancelTouchByParent has already sent CANCELED.
    bool taken = m_takenByParent;
    bool inside = !taken && hitTest(m_touchEndPosition) && isClippingParentContainsPoint(m_touchEndPosition);
    if (!taken) setHighlighted(inside);
    if (m_propagate) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    if (taken || m_takenByParent) {
        m_takenByParent = false;
        return;
    }
    setHighlighted(false);
    if (inside)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> hold(this);
    m_touchEndPosition = touch->getLocation();
    // A touch claimed earlier has had its CANCELED from cancelTouchByParent and gets no second one
    // here.
    bool taken = m_takenByParent;
    setHighlighted(false);
    if (m_propagate) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    m_takenByParent = false;
    if (!taken) cancelUpEvent();
}

// By default the event just climbs to the next ancestor widget with the sender unchanged. An
// override can claim the touch by calling cancelTouchByParent on the sender.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    propagateTouchEvent(event, sender, touch);
}

void Widget::cancelTouchByParent() {
    if (m_takenByParent) return;
    RefPtr<Widget> hold(this);
    // Set before the callback runs, so a nested call returns at once instead of sending CANCELED
    // again.
    m_takenByParent = true;
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    RefPtr<Widget> parent(getWidgetParent());
    if (parent) parent->interceptTouchEvent(event, sender, touch);
}

Widget* Widget::getWidgetParent() const {
    for (Node* n = m_parent; n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

void Widget::pushDownEvent() {
    // The callback may release the widget or assign a new callback, so the widget is held and a
    // copy is called.
    RefPtr<Widget> hold(this);
    if (auto cb = m_touchCallback) cb(this, TouchEventType::BEGAN);
}

void Widget::moveEvent() {
    RefPtr<Widget> hold(this);
    if (auto cb = m_touchCallback) cb(this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent() {
    RefPtr<Widget> hold(this);
    if (auto cb = m_touchCallback) cb(this, TouchEventType::ENDED);
    if (auto click = m_clickCallback) click(this);
}

void Widget::cancelUpEvent() {
    RefPtr<Widget> hold(this);
    if (auto cb = m_touchCallback) cb(this, TouchEventType::CANCELED);
}

// --- size ---

void Widget::setContentSize(const Size& size) {
    // Remembered even while m_ignoreSize overrules it. Asking for 200 x 50 with a 120 x 40 picture
    // gives 120 x 40 now and 200 x 50 after ignoreContentAdaptWithSize(false), unless a picture
    // load in between overwrites it.
    m_customSize = size;
    Node::setContentSize(m_ignoreSize ? getVirtualRendererSize() : size);
    onSizeChanged();
}

// Leaves m_customSize alone, so the next updateContentSizeWithTextureSize can replace this size.
void Widget::setContentSizeDirect(const Size& size) {
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    if (m_ignoreSize == ignore) return;
    m_ignoreSize = ignore;
    Node::setContentSize(ignore ? getVirtualRendererSize() : m_customSize);
    onSizeChanged();
}

Size Widget::getVirtualRendererSize() const { return m_contentSize; }

void Widget::updateContentSizeWithTextureSize(const Size& size) {
    if (m_ignoreSize) {
        m_customSize = size;
        Node::setContentSize(size);
    } else {
        Node::setContentSize(m_customSize);
    }
    onSizeChanged();
}

void Widget::onSizeChanged() { adaptRenderers(); }

Scale9Sprite* Widget::createPictureRenderer(const std::string& name, TextureResType type) {
    Scale9Sprite* s = nullptr;
    if (!name.empty())
        s = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(name) : Scale9Sprite::create(name);
    return s ? s : Scale9Sprite::create();
}

// Fills renderer and returns true only if there is a picture to show. The pointer is passed by
// reference because an empty result can swap in a new sprite, so a pointer taken before a load may
// no longer be valid after it.
bool Widget::loadPicture(Scale9Sprite*& renderer, const std::string& name, TextureResType type, int z) {
    SpriteFrame* frame = nullptr;
    if (!name.empty())
        frame = type == TextureResType::PLIST ? SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(name)
                                              : SpriteFrame::create(name);
    if (frame) {
        if (!renderer) {
            renderer = Scale9Sprite::create();
            addProtectedChild(renderer, z);
        }
        renderer->setSpriteFrame(frame, renderer->getCapInsets());
        renderer->setContentSize(frame->getOriginalSize());
        return true;
    }
    // Already empty (a button's unused pressed or disabled state): nothing to drop.
    if (renderer && !renderer->hasPicture()) return false;
    Scale9Sprite* fresh = Scale9Sprite::create();
    // Copied before the removal, which may destroy the old sprite.
    if (renderer) {
        fresh->setGrey(renderer->isGrey());
        fresh->setVisible(renderer->isVisible());
        fresh->setCapInsets(renderer->getCapInsets());
        fresh->setPosition(renderer->getPosition());
        fresh->setScaleX(renderer->getScaleX());
        fresh->setScaleY(renderer->getScaleY());
        removeProtectedChild(renderer, true);
    }
    renderer = fresh;
    addProtectedChild(fresh, z);
    return false;
}

bool Widget::loadPictureWithInsets(Scale9Sprite*& renderer, const std::string& name, TextureResType type, int z,
                                   const Rect& capInsets) {
    bool loaded = loadPicture(renderer, name, type, z);
    // Insets without a positive width or height are not applied, so those the renderer already has
    // stay.
    if (loaded && (capInsets.size.width > 0 || capInsets.size.height > 0)) renderer->setCapInsets(capInsets);
    return loaded;
}

void Widget::switchScale9(bool enabled) {
    if (m_scale9 == enabled) return;
    m_scale9 = enabled;
    if (enabled) {
        bool before = m_ignoreSize;
        ignoreContentAdaptWithSize(false);
        // Put back when nine-slice is switched off, so a widget that followed its picture does so
        // again.
        m_prevIgnoreSize = before;
    } else {
        ignoreContentAdaptWithSize(m_prevIgnoreSize);
    }
    // Needed because ignoreContentAdaptWithSize returns early, without a layout, when the flag
    // does not change.
    adaptRenderers();
}

// --- protected children ---

void Widget::addProtectedChild(Node* child) { addProtectedChild(child, child ? child->getLocalZOrder() : 0); }

void Widget::addProtectedChild(Node* child, int localZOrder) {
    addProtectedChild(child, localZOrder, child ? child->getTag() : INVALID_TAG);
}

void Widget::addProtectedChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    if (child->getParent()) {
        eng::log("Widget: protected child already has a parent; not added again");
        return;
    }
    child->setLocalZOrder(localZOrder);
    child->setTag(tag);
    // Searches from the back, so equal orders keep the order of adding. With -3 and -1 present, a
    // child at -2 goes to index 1.
    size_t pos = m_protectedChildren.size();
    while (pos > 0 && m_protectedChildren.at(pos - 1)->getLocalZOrder() > localZOrder) --pos;
    m_protectedChildren.insert(pos, child);
    child->setParent(this);
    // The child missed earlier colour and opacity updates, so it has to be given the current
    // values.
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::WHITE);
    if (m_running) child->onEnter();
}

Node* Widget::getProtectedChildByTag(int tag) const {
    for (Node* c : m_protectedChildren)
        if (c->getTag() == tag) return c;
    return nullptr;
}

long Widget::protectedIndex(Node* child) const { return m_protectedChildren.getIndex(child); }

void Widget::removeProtectedChild(Node* child, bool cleanup) {
    if (!child || protectedIndex(child) < 0) return;
    // The list may own the last reference, and the child is still used until it is erased. onExit
    // comes before cleanup, and both before the parent link is cut.
    RefPtr<Node> hold(child);
    if (child->isRunning()) child->onExit();
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    m_protectedChildren.eraseObject(child);
}

// Looks at the list afresh each time, because an onExit handler may change it.
void Widget::removeAllProtectedChildren() {
    while (!m_protectedChildren.empty()) removeProtectedChild(m_protectedChildren.back(), true);
}

void Widget::removeChild(Node* child, bool cleanup) {
    if (child && protectedIndex(child) >= 0)
        removeProtectedChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

void Widget::removeChildren(const std::vector<Node*>& children, bool cleanup) {
    // One by one, so that the protected list and the overrides see each removal.
    for (Node* child : children) removeChild(child, cleanup);
}

void Widget::reorderChild(Node* child, int localZOrder) {
    if (!child || protectedIndex(child) < 0) {
        Node::reorderChild(child, localZOrder);
        return;
    }
    // Holds the child while it is out of the list. It gets no onExit or onEnter, and lands after
    // siblings of equal order, so it is drawn above them.
    RefPtr<Node> hold(child);
    m_protectedChildren.eraseObject(child);
    child->setParent(nullptr);
    child->setLocalZOrder(localZOrder);
    child->setParent(this);
    size_t pos = m_protectedChildren.size();
    while (pos > 0 && m_protectedChildren.at(pos - 1)->getLocalZOrder() > localZOrder) --pos;
    m_protectedChildren.insert(pos, child);
}

namespace {
// The children each widget being drawn took at its start, one snapshot above the other as the
// tree is descended (indices, not iterators: a nested snapshot may move the storage). Kept from
// frame to frame, so drawing allocates nothing once the tree's deepest path has been drawn.
std::vector<Node*> g_drawSnapshots;
}  // namespace

void Widget::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!m_visible) return;
    RefPtr<Node> hold(this);
    adaptRenderers();
    AffineTransform t = parentTransform.concat(getNodeToParentTransform());
    // Snapshots, each child held: a renderer may be replaced while the tree is drawn.
    std::vector<Node*>& stack = g_drawSnapshots;
    const size_t protBegin = stack.size();
    for (Node* c : m_protectedChildren) {
        c->retain();
        stack.push_back(c);
    }
    const size_t kidsBegin = stack.size();
    for (Node* c : m_children) {
        c->retain();
        stack.push_back(c);
    }
    const size_t kidsEnd = stack.size();
    size_t i = protBegin, j = kidsBegin;
    // The loop stops at the first order of 0 or more, so it depends on a list sorted by order.
    // Negative protected children come first, then negative ordinary ones, then draw, then the
    // rest in the same way; an order of -1 thus puts a sprite under the widget's own drawing.
    for (; i < kidsBegin && stack[i]->getLocalZOrder() < 0; ++i) stack[i]->visit(renderer, t, parentFlags);
    for (; j < kidsEnd && stack[j]->getLocalZOrder() < 0; ++j) stack[j]->visit(renderer, t, parentFlags);
    draw(renderer, t, parentFlags);
    for (; i < kidsBegin; ++i) stack[i]->visit(renderer, t, parentFlags);
    for (; j < kidsEnd; ++j) stack[j]->visit(renderer, t, parentFlags);
    for (size_t k = kidsBegin; k < kidsEnd; ++k) stack[k]->release();
    for (size_t k = protBegin; k < kidsBegin; ++k) stack[k]->release();
    // A nested widget's visit also cuts the stack back to where it began, which keeps the indices
    // used here valid.
    stack.resize(protBegin);
}

void Widget::onEnter() {
    // Works on a copy because handlers may add or remove protected children. Those removed
    // meanwhile, or already started by addProtectedChild, are skipped.
    Vector<Node*> prot = m_protectedChildren;
    Node::onEnter();
    for (Node* c : prot)
        if (c->getParent() == this && !c->isRunning()) c->onEnter();
}

void Widget::onExit() {
    Vector<Node*> prot = m_protectedChildren;
    for (Node* c : prot)
        if (c->getParent() == this && c->isRunning()) c->onExit();
    Node::onExit();
}

void Widget::cleanup() {
    Node::cleanup();
    for (Node* c : m_protectedChildren) c->cleanup();
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    // Has to run first, as it works out the m_displayedColor passed on below.
    Node::updateDisplayedColor(parentColor);
    Color3B down = m_cascadeColor ? m_displayedColor : Color3B::WHITE;
    for (Node* c : m_protectedChildren) c->updateDisplayedColor(down);
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    // Without cascading, children get 255, so a half transparent widget still shows them at their
    // own opacity.
    uint8_t down = m_cascadeOpacity ? m_displayedOpacity : 255;
    for (Node* c : m_protectedChildren) c->updateDisplayedOpacity(down);
}

}  // namespace ui
}  // namespace eng
