/*
 * Maintains a tree of nodes whose child lists are sorted again on each insertion and reorder, so
 * drawing is a plain walk and removal can search by halving. Adding to a running parent enters the
 * child; removal exits it, optionally drops its actions and timers, and clears its parent pointer.
 * Actions and timers live in managers shared through the Director, keyed by node, and are paused
 * or resumed as the node leaves or enters. Colour and opacity are pushed down as multiplied values
 * when they change, while transforms are computed on demand by walking up the parents.
 */
#include "2d/Node.h"
#include <algorithm>
#include <cmath>
#include "2d/Scene.h"
#include "base/ActionManager.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Touch.h"
#include "renderer/Renderer.h"

namespace eng {

namespace {
// One counter for all nodes, raised on each insertion and reorder. No two values are equal, so
// siblings with the same z still have a strict order.
uint64_t g_arrival = 0;
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }
}  // namespace

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

Node::~Node() {
    Director* d = Director::peekInstance();
    // Without a Director there are no managers left to unregister from. Otherwise this must happen
    // here, because the timers hold callbacks with a plain pointer to this node.
    if (d) {
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getActionManager()->removeAllActionsFromTarget(this);
        if (!m_eventListeners.empty()) d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // A child held elsewhere outlives this node. A stale parent pointer would be followed later
    // and would make insertChild refuse the child.
    for (Node* child : m_children) child->m_parent = nullptr;
    m_children.clear();
    if (m_userObject) m_userObject->release();
}

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->m_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    insertChild(child, localZOrder);
}

// Shared by the addChild forms. With z values 0, 1, 1, 2 a new child of z 1 steps back past the 2
// and lands at place 3, after its equals.
void Node::insertChild(Node* child, int z) {
    if (child->m_parent) {
        log("Node: child already has a parent; not added again");
        return;
    }
    child->m_localZOrder = z;
    child->m_orderOfArrival = ++g_arrival;
    // Keep draw order: insert after every child with z <= the new one.
    size_t pos = m_children.size();
    while (pos > 0 && m_children.at(pos - 1)->m_localZOrder > z) --pos;
    m_children.insert(pos, child);
    child->m_parent = this;
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::WHITE);
    // Comes last, so the child's onEnter already sees its parent, its place in the list and its
    // displayed colours. If this node is not running, its own onEnter enters the child later.
    if (m_running) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    // The topmost ancestor need not be a scene; for a detached subtree the cast gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // Goes through the parent's virtual removeChild, so a parent that overrides it takes part.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, long index, bool cleanup) {
    // The list may hold the last reference; this one keeps the child alive through its exit, its
    // cleanup and the erase.
    RefPtr<Node> hold(child);
    // The exit step runs while the parent pointer is still set, so the child can reach its parent
    // from onExit.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    m_children.erase(size_t(index));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    // The list is in draw order, (z, arrival) ascending, so the child is found by halving.
    const auto& children = m_children.data();
    const auto before = [](const Node* a, const Node* b) {
        return a->m_localZOrder != b->m_localZOrder ? a->m_localZOrder < b->m_localZOrder
                                                    : a->m_orderOfArrival < b->m_orderOfArrival;
    };
    const auto at = std::lower_bound(children.begin(), children.end(), child, before);
    if (at != children.end() && *at == child) {
        detachChild(child, long(at - children.begin()), cleanup);
        return;
    }
    // Reached when halving misses, which means the list is not in (z, arrival) order at that
    // point. The plain walk compares pointers and needs no order.
    for (size_t i = children.size(); i > 0; --i)
        if (children[i - 1] == child) {
            detachChild(child, long(i - 1), cleanup);
            return;
        }
}

void Node::removeChildren(const std::vector<Node*>& children, bool cleanup) {
    // Collected first because exit steps may change the child list during the removal. A node
    // passed twice is handled once: by its second turn its parent is already null.
    Vector<Node*> leaving;
    for (Node* child : children)
        if (child && child->m_parent == this) leaving.pushBack(child);
    for (Node* child : leaving) {
        if (child->m_parent != this) continue;  // gone meanwhile, through an exit step
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
    }
    // The nodes released above are recognised by their cleared parent, so a single pass removes
    // them all and leaves the others in order.
    m_children.eraseIf([this](Node* c) { return c->m_parent != this; });
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag))
        removeChild(c, cleanup);
    else
        log("Node: removeChildByTag(%d) found no child", tag);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.back(), long(m_children.size() - 1), cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    RefPtr<Node> hold(child);
    // Taken out before its keys change, so the list stays sorted while the new place is sought.
    m_children.eraseObject(child);
    child->m_localZOrder = localZOrder;
    // A fresh arrival number puts the child after its equals, even when z is unchanged: reordering
    // to the same z brings it to the front of that group.
    child->m_orderOfArrival = ++g_arrival;
    size_t pos = m_children.size();
    while (pos > 0 && m_children.at(pos - 1)->m_localZOrder > localZOrder) --pos;
    m_children.insert(pos, child);
}

void Node::setLocalZOrder(int z) {
    // A child's z is a sort key of its parent's list, so the parent has to move it. Without a
    // parent the value is just stored, and addChild(child) uses it later.
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZOrder = z;
}

void Node::sortAllChildren() {}  // kept sorted on every change

// Event listeners are left alone here; the destructor removes those.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : m_children) c->cleanup();
}

void Node::setPosition(const Vec2& p) { m_position = p; }
void Node::setAnchorPoint(const Vec2& p) { m_anchorPoint = p; }
void Node::setContentSize(const Size& s) { m_contentSize = s; }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->isVisible()) return false;
    return true;
}

void Node::setUserObject(Ref* object) {
    // Retained before the old one is released, so setting the same object again cannot destroy it
    // in between.
    if (object) object->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = object;
}

void Node::setColor(const Color3B& c) {
    m_color = c;
    Color3B parent = (m_parent && m_parent->m_cascadeColor) ? m_parent->m_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parent);
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing: 300 becomes 255, where a bare cast to eight bits would wrap it to
    // 44.
    m_opacity = uint8_t(std::min(255, std::max(0, opacity)));
    uint8_t parent = (m_parent && m_parent->m_cascadeOpacity) ? m_parent->m_displayedOpacity : 255;
    updateDisplayedOpacity(parent);
}

// The children's displayed values always follow their parent's: when a node's own does not
// change (a new subtree added under an opaque white parent), its subtree has nothing to redo.
void Node::updateDisplayedColor(const Color3B& p) {
    // Integer product scaled to 255, rounded down: 128 under a parent of 128 gives 16384 / 255 =
    // 64, and 255 leaves the other factor unchanged.
    const Color3B displayed(uint8_t(m_color.r * p.r / 255), uint8_t(m_color.g * p.g / 255),
                            uint8_t(m_color.b * p.b / 255));
    if (displayed == m_displayedColor) return;
    m_displayedColor = displayed;
    Color3B down = m_cascadeColor ? m_displayedColor : Color3B::WHITE;
    for (Node* c : m_children) c->updateDisplayedColor(down);
}

void Node::updateDisplayedOpacity(uint8_t p) {
    const uint8_t displayed = uint8_t(m_opacity * p / 255);
    if (displayed == m_displayedOpacity) return;
    m_displayedOpacity = displayed;
    uint8_t down = m_cascadeOpacity ? m_displayedOpacity : 255;
    for (Node* c : m_children) c->updateDisplayedOpacity(down);
}

// The node's own displayed colour does not change here, so updateDisplayedColor would return
// early; the children are told directly. Switching off hands them white, which restores their own
// colours.
void Node::setCascadeColorEnabled(bool on) {
    m_cascadeColor = on;
    Color3B down = on ? m_displayedColor : Color3B::WHITE;
    for (Node* c : m_children) c->updateDisplayedColor(down);
}

void Node::setCascadeOpacityEnabled(bool on) {
    m_cascadeOpacity = on;
    uint8_t down = on ? m_displayedOpacity : 255;
    for (Node* c : m_children) c->updateDisplayedOpacity(down);
}

void Node::turn(float* cs, float* sn) const {
    // Rotation is given in clockwise degrees while sine and cosine count anticlockwise, hence the
    // sign: 90 degrees gives cosine 0 and sine -1.
    const float rad = -m_rotation * float(M_PI) / 180.f;
    *cs = std::cos(rad);
    *sn = std::sin(rad);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, so the innermost transform applies first. With no turning or
    // scaling, a node at x 10 under a parent at x 100 ends at 110.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

void Node::onEnter() {
    // Set before the children are entered: a child added from one of their onEnter calls is then
    // entered by insertChild, and the running test below keeps it from being entered twice.
    m_running = true;
    // Children may be removed by their own onEnter: walk a copy.
    Vector<Node*> children = m_children;
    for (Node* c : children)
        if (c->m_parent == this && !c->m_running) c->onEnter();
    // A node without timers keeps no scheduler state: it takes it from m_running when it schedules.
    scheduler()->setTargetPaused(this, false);
    actions()->resumeTarget(this);
}

void Node::onExit() {
    scheduler()->setTargetPaused(this, true);
    actions()->pauseTarget(this);
    m_running = false;
    // Walks a copy, as onEnter does, since an exit step may change the list; the parent test skips
    // children that have left meanwhile.
    Vector<Node*> children = m_children;
    for (Node* c : children)
        if (c->m_parent == this && c->m_running) c->onExit();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused, and onEnter's resumeTarget starts
    // it.
    actions()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions()->removeAction(action); }
void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsInTarget(this); }

void Node::scheduleUpdate() {
    // The callback captures a plain pointer and does not keep the node alive; it calls the virtual
    // update, so subclasses override that.
    scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, !m_running);
}
void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(ScheduleCallback cb, float interval, const std::string& key) {
    schedule(std::move(cb), interval, kRepeatForever, 0.f, key);
}

void Node::schedule(ScheduleCallback cb, float interval, unsigned repeat, float delay, const std::string& key) {
    scheduler()->schedule(std::move(cb), this, key, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(ScheduleCallback cb, float delay, const std::string& key) {
    scheduler()->scheduleOnce(std::move(cb), this, key, delay, !m_running);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// Leaves m_running and the children untouched. Since onEnter resumes the actions, a pause made
// before entering does not hold for them.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!m_visible) return;
    const AffineTransform t = parentTransform.concat(getNodeToParentTransform());
    // Drawing code may detach this node, and the loops below still use its child list.
    RefPtr<Node> hold(this);
    // A draw may add or remove children: the list is read afresh at every place.
    // Children lie all over the heap: each is asked for a few places ahead of its visit.
    const std::vector<Node*>& children = m_children.data();
    constexpr size_t ahead = 8;
    for (size_t k = 0; k < ahead && k < children.size(); ++k) __builtin_prefetch(children[k]);
    size_t i = 0;
    // Stops at the first child with z of 0 or more and keeps i, so the second loop carries on from
    // there. For z values -2, -1, 0, 3 two children are visited, then this node is drawn, then the
    // other two.
    for (; i < children.size(); ++i) {
        Node* c = children[i];
        if (c->m_localZOrder >= 0) break;
        if (i + ahead < children.size()) __builtin_prefetch(children[i + ahead]);
        c->visit(renderer, t, parentFlags);
    }
    draw(renderer, t, parentFlags);
    for (; i < children.size(); ++i) {
        if (i + ahead < children.size()) __builtin_prefetch(children[i + ahead]);
        children[i]->visit(renderer, t, parentFlags);
    }
}

void Node::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (renderer) renderer->drawNode(this, transform, flags);
}

}  // namespace eng
