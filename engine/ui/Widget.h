#pragma once
#include <functional>
#include <string>
#include "2d/Node.h"
#include "base/RefVector.h"

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Touch;

namespace ui {

// Base of the widgets: a node with an optional touch listener, an enabled flag, a bright flag
// (the dimmed look, independent of enabled) and protected children (the widget's own renderers,
// kept apart from the children callers add).
//
// Touch rules. A touch-enabled widget registers a one-by-one listener at scene-graph priority
// (swallowing by default). It is offered a touch only when the point lies inside its rectangle
// and inside the visible rectangle of every enclosing scroll or list view, and the widget is
// visible with all its ancestors, enabled, with every enclosing widget enabled, and touch-enabled.
// A claimed touch is reported to the touch callback as BEGAN, MOVED while it moves, then ENDED
// when lifted inside the widget (and its clipping views) or CANCELED when lifted outside or
// cancelled. Each phase is first handed to the enclosing widgets (interceptTouchEvent), so that a
// scroll view can take a drag over: the widget is then told CANCELED at once and hears no more of
// that touch. The widget is held alive for the length of each callback.
//
// Sizes. With content adaptation ignored (ignoreContentAdaptWithSize(true), the default of
// picture and text widgets) the content size follows the renderer's natural size and sizes set by
// callers are only remembered; otherwise the widget keeps the size it is given and fits its
// renderers into it.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    // NONE is the dimmed look of a disabled or not-bright widget.
    enum class BrightStyle { NONE = -1, NORMAL = 0, HIGHLIGHT = 1 };
    using ccWidgetTouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ccWidgetClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    Widget();
    ~Widget() override;
    // Sets up the renderers (initRenderer) and the look. Subclasses call it first.
    bool init() override;
    // The widget's class name as text ("Widget", "Button", ...).
    virtual std::string getDescription() const;

    // --- state ---
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setBright(bool bright);
    bool isBright() const { return m_bright; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlight; }
    BrightStyle getBrightStyle() const { return m_brightStyle; }

    // --- touch ---
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallow; }
    // Whether claimed touches are handed to the enclosing widgets (on by default).
    void setPropagateTouchEvents(bool propagate) { m_propagate = propagate; }
    bool isPropagateTouchEvents() const { return m_propagate; }
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { m_touchCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { m_clickCallback = callback; }
    EventListenerTouchOneByOne* getTouchListener() const { return m_listener.get(); }

    // The world point lies inside the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The world point lies inside every enclosing scroll or list view.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Every enclosing widget is enabled.
    bool isAncestorsEnabled() const;
    // All the touch rules above at once.
    bool isTouchAcceptable(const Vec2& worldPoint) const;

    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch claimed by `sender` (this widget or one inside it), handed up the widget tree. The
    // default hands it on to the enclosing widget.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    // An enclosing scroll view took the current touch over: CANCELED now, nothing more of it.
    virtual void cancelTouchByParent();
    bool isTouchTakenByParent() const { return m_takenByParent; }

    // --- size ---
    void setContentSize(const Size& size) override;
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }
    // The last size a caller asked for.
    const Size& getCustomSize() const { return m_customSize; }
    // The natural size of the renderer (the content size for widgets without one).
    virtual Size getVirtualRendererSize() const;
    virtual Node* getVirtualRenderer() { return this; }

    // Recorded; picture widgets pass them to their renderers.
    virtual void setFlippedX(bool flipped) { m_flippedX = flipped; }
    virtual void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    // Focus is recorded; headless nothing takes the keyboard focus.
    void setFocused(bool focused) { m_focused = focused; }
    bool isFocused() const { return m_focused; }
    void setFocusEnabled(bool enabled) { m_focusEnabled = enabled; }
    bool isFocusEnabled() const { return m_focusEnabled; }

    // --- protected children ---
    virtual void addProtectedChild(Node* child);
    virtual void addProtectedChild(Node* child, int localZOrder);
    virtual void addProtectedChild(Node* child, int localZOrder, int tag);
    Node* getProtectedChildByTag(int tag) const;
    virtual void removeProtectedChild(Node* child, bool cleanup = true);
    virtual void removeAllProtectedChildren();
    const Vector<Node*>& getProtectedChildren() const { return m_protectedChildren; }

    // A protected child removed through removeChild (removeFromParent) leaves the protected list.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildren(const std::vector<Node*>& children, bool cleanup = true) override;
    void reorderChild(Node* child, int localZOrder) override;

    // Draws protected and ordinary children interleaved by z (protected first at equal z).
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

protected:
    // Makes the renderers; called once by init().
    virtual void initRenderer() {}
    // The content size changed: fit the renderers.
    virtual void onSizeChanged();
    // Brings the renderers up to date with the widget (called on size changes and before drawing).
    virtual void adaptRenderers() {}
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // Scroll and list views clip the touches of what they contain.
    virtual bool clipsTouches() const { return false; }

    // After a renderer took a new picture or text of `size`.
    void updateContentSizeWithTextureSize(const Size& size);
    // Picks the look from enabled, bright and highlighted.
    void updateLook();
    // Sets the content size without the adaptation rule (renderers' own size changes).
    void setContentSizeDirect(const Size& size);
    // A picture renderer for a file or sheet frame; empty (0 x 0, no picture) for "" and, with
    // placeholders off, for missing art. Missing art is logged once by the sprite layer.
    static Scale9Sprite* createPictureRenderer(const std::string& name, TextureResType type);
    // Shows the picture in `renderer`, a protected child at z (made when null). For "" and, with
    // placeholders off, missing art the renderer is replaced by an empty one that keeps the old
    // one's state (grey, visible, cap insets, position). Returns whether a picture is shown.
    bool loadPicture(Scale9Sprite*& renderer, const std::string& name, TextureResType type, int z);
    // loadPicture, then the widget's own cap insets, when it has any, on the new picture.
    bool loadPictureWithInsets(Scale9Sprite*& renderer, const std::string& name, TextureResType type, int z,
                               const Rect& capInsets);
    // The nine-slice switch of the picture widgets. On, the widget keeps the size it is given and
    // remembers whether it followed its picture; off, that comes back. Refits the renderers.
    void switchScale9(bool enabled);

    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    // The nearest enclosing widget, skipping plain nodes.
    Widget* getWidgetParent() const;

    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlight = false;
    BrightStyle m_brightStyle = BrightStyle::NONE;
    bool m_touchEnabled = false;
    bool m_swallow = true;
    bool m_propagate = true;
    bool m_hitted = false;
    bool m_takenByParent = false;
    bool m_ignoreSize = false;
    Size m_customSize;
    bool m_scale9 = false;         // nine-slice on (picture widgets)
    bool m_prevIgnoreSize = true;  // the adaptation setting before nine-slice went on
    bool m_flippedX = false, m_flippedY = false;
    bool m_focused = false, m_focusEnabled = true;
    Vec2 m_touchBeganPosition, m_touchMovePosition, m_touchEndPosition;
    ccWidgetTouchCallback m_touchCallback;
    ccWidgetClickCallback m_clickCallback;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    Vector<Node*> m_protectedChildren;

private:
    long protectedIndex(Node* child) const;
};

}  // namespace ui
}  // namespace eng
