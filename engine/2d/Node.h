#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "base/Action.h"
#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Scheduler.h"
#include "base/SmallObjects.h"
#include "base/Types.h"

namespace eng {

class EventListener;
class Renderer;
class Scene;

// Flags handed down a visit: the parent's transform changed this frame, or the subtree is drawn
// for a capture.
enum VisitFlags : uint32_t { FLAGS_TRANSFORM_DIRTY = 1u, FLAGS_CAPTURE = 2u };

// The scene-tree node. Children are kept in draw order (local z ascending, then order of
// arrival); tag and name look-ups return the first match in that order. A node's timers, actions
// and listeners run only while it is in the running scene.
// Nodes start on a cache line, so that what a frame reads of one lies in a single line.
class alignas(64) Node : public Ref {
public:
    ENG_SMALL_OBJECT_STORAGE
    static constexpr int INVALID_TAG = -1;
    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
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
    const Vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    void setParent(Node* parent) { m_parent = parent; }
    Scene* getScene() const;

    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    // Removes many children at once, in one pass over the child list; nodes that are not children
    // of this node are skipped. A node whose removeChild keeps lists of its own overrides it.
    virtual void removeChildren(const std::vector<Node*>& children, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    // Stops the actions and timers of this node and its whole subtree.
    virtual void cleanup();

    // --- geometry ---
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const {
        *x = m_position.x;
        *y = m_position.y;
    }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& p);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(const Size& s);
    virtual const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float s) { m_scaleX = m_scaleY = s; }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float s) { m_scaleX = s; }
    virtual void setScaleY(float s) { m_scaleY = s; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    // Turn about the vertical axis (orbit camera); headless it is a value the renderer may use.
    void setRotationY(float degrees) { m_rotationY = degrees; }
    float getRotationY() const { return m_rotationY; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    uint64_t getOrderOfArrival() const { return m_orderOfArrival; }
    virtual void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    virtual void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    virtual void setVisible(bool v) { m_visible = v; }
    virtual bool isVisible() const { return m_visible; }
    // Visible itself and every ancestor.
    bool isVisibleInTree() const;
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    // --- look ---
    virtual void setColor(const Color3B& c);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setOpacity(int opacity);  // 0..255, cut to integers
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    // --- spaces ---
    AffineTransform getNodeToParentTransform() const {
        // Translate to position, rotate (clockwise degrees), scale, then shift by the anchor so
        // that the anchor point sits on the position. Most nodes never turn and many have no
        // anchor offset: neither costs them anything.
        AffineTransform t;
        float cs = 1, sn = 0;
        if (m_rotation != 0) turn(&cs, &sn);
        t.a = cs * m_scaleX;
        t.b = sn * m_scaleX;
        t.c = -sn * m_scaleY;
        t.d = cs * m_scaleY;
        t.tx = m_position.x;
        t.ty = m_position.y;
        if (m_anchorPoint.x != 0 || m_anchorPoint.y != 0) {
            const Vec2 ap = getAnchorPointInPoints();
            if (m_ignoreAnchor) {
                t.tx += ap.x;
                t.ty += ap.y;
            }
            t.tx -= t.a * ap.x + t.c * ap.y;
            t.ty -= t.b * ap.x + t.d * ap.y;
        }
        return t;
    }
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(const Vec2& local) const {
        return convertToWorldSpace(local + getAnchorPointInPoints());
    }
    Vec2 convertTouchToNodeSpace(const class Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const class Touch* touch) const;

    // --- life cycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit();
    bool isRunning() const { return m_running; }
    virtual void update(float dt) { (void)dt; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers ---
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(ScheduleCallback cb, const std::string& key) { schedule(std::move(cb), 0.f, key); }
    void schedule(ScheduleCallback cb, float interval, const std::string& key);
    void schedule(ScheduleCallback cb, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(ScheduleCallback cb, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Member-function forms keyed by the member pointer, like selector-based timers.
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0.f, unsigned repeat = kRepeatForever, float delay = 0.f) {
        T* self = static_cast<T*>(this);
        schedule([self, fn](float dt) { (self->*fn)(dt); }, interval, repeat, delay, selectorKey(fn));
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, fn](float dt) { (self->*fn)(dt); }, delay, selectorKey(fn));
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unschedule(selectorKey(fn));
    }
    template <class T>
    bool isScheduled(void (T::*fn)(float)) const {
        return isScheduled(selectorKey(fn));
    }
    template <class F>
    static std::string selectorKey(F fn) {
        std::string key("sel:");
        key.append(reinterpret_cast<const char*>(&fn), sizeof(fn));
        return key;
    }
    // Pauses or resumes this node's own actions and timers.
    void pause();
    void resume();

    // --- drawing ---
    // Walks the visible tree in draw order: children with z < 0, this node, the others.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags);
    void sortAllChildren();

    // Recorded "program state": grey is the desaturated look of a disabled widget.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }

    Node();

protected:
    void insertChild(Node* child, int z);
    void turn(float* cs, float* sn) const;
    void detachChild(Node* child, long index, bool cleanup);

    // What the frame's step and visit read of a node sits in its first 64 bytes: the moves set
    // the position, and the visit of a node without an anchor offset reads nothing further.
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_reorderDirty = false;
    Vec2 m_position;
    int m_localZOrder = 0;
    float m_rotation = 0;
    float m_scaleX = 1, m_scaleY = 1;
    Vec2 m_anchorPoint;
    Vector<Node*> m_children;
    Size m_contentSize;
    Node* m_parent = nullptr;
    float m_rotationY = 0;
    uint64_t m_orderOfArrival = 0;
    int m_tag = INVALID_TAG;
    std::string m_name;
    bool m_running = false;
    bool m_grey = false;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;
    Color3B m_color, m_displayedColor;
    uint8_t m_opacity = 255, m_displayedOpacity = 255;
    bool m_cascadeColor = false, m_cascadeOpacity = false;

private:
    friend class EventDispatcher;
    // This node's scene-graph listeners in registration order, kept by the dispatcher.
    std::vector<EventListener*> m_eventListeners;
};

}  // namespace eng
