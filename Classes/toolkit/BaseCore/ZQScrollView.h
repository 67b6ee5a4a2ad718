#pragma once
#include <string>
#include "2d/ActionTween.h"
#include "2d/Layer.h"
#include "base/RefVector.h"
#include "base/Touch.h"
#include "base/Types.h"

class ZQScrollViewDelegate;

// A window (the view) onto a larger node (the container): one finger drags and flings the
// container, two fingers zoom it, it may be pulled past its edges and springs back, and drawing
// is clipped to the view rectangle. The offset is the container's position inside the view.
class ZQScrollView : public eng::Layer, public eng::ActionTweenDelegate {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static ZQScrollView* create();
    static ZQScrollView* create(eng::Size size, eng::Node* container = nullptr);

    ZQScrollView();
    ~ZQScrollView() override;

    bool init() override;
    virtual bool initWithViewSize(eng::Size size, eng::Node* container = nullptr);

    virtual void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    // Tween steps of the zoom animation arrive here.
    void updateTweenAction(float value, const std::string& key) override;

    // --- content ---
    void setContainer(eng::Node* container);
    eng::Node* getContainer() const { return m_container; }
    void setViewSize(eng::Size size);
    eng::Size getViewSize() const { return m_viewSize; }
    // The container's size, not the view's.
    const eng::Size& getContentSize() const override;
    void setContentSize(const eng::Size& size) override;

    // The container goes to the view; every other node into the container.
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int localZOrder) override;
    void addChild(eng::Node* child, int localZOrder, int tag) override;
    void addChild(eng::Node* child, int localZOrder, const std::string& name) override;

    // --- offset and zoom ---
    eng::Vec2 getContentOffset() const;
    void setContentOffset(eng::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(eng::Vec2 offset, float seconds);
    float getZoomScale() const;
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float seconds);
    eng::Vec2 minContainerOffset() const;
    eng::Vec2 maxContainerOffset() const;
    bool isNodeVisible(eng::Node* node) const;

    // --- settings ---
    void setDelegate(ZQScrollViewDelegate* delegate) { m_delegate = delegate; }
    ZQScrollViewDelegate* getDelegate() const { return m_delegate; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    void setMinScale(float scale) { m_minScale = scale; }
    float getMinScale() const { return m_minScale; }
    void setMaxScale(float scale) { m_maxScale = scale; }
    float getMaxScale() const { return m_maxScale; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    eng::Vec2 getScrollDistance() const { return m_scrollDistance; }

    // Pauses or resumes the container and its children (actions and timers).
    using eng::Node::pause;
    using eng::Node::resume;
    void pause(eng::Ref* sender);
    void resume(eng::Ref* sender);

    void setTouchEnabled(bool enabled) override;
    bool isTouchEnabled() const override { return m_touchListener != nullptr; }

    // The view rectangle in world space.
    eng::Rect getViewRect() const;

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentTransform, uint32_t parentFlags) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Per-frame steps (scheduled by the view itself).
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);

protected:
    void stoppedAnimatedScroll(eng::Node* node);
    void relocateContainer(bool animated);
    void updateInset();
    void onBeforeDraw(eng::Renderer* renderer);
    void onAfterDraw(eng::Renderer* renderer);

    ZQScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::BOTH;
    bool m_dragging = false;
    eng::Node* m_container = nullptr;  // a child of the view
    bool m_touchMoved = false;
    eng::Vec2 m_maxInset;
    eng::Vec2 m_minInset;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    eng::Vec2 m_scrollDistance;
    eng::Vec2 m_touchPoint;
    float m_touchLength = 0;
    eng::Vector<eng::Touch*> m_touches;
    eng::Size m_viewSize;
    float m_minScale = 1.0f;
    float m_maxScale = 1.0f;
    eng::Rect m_parentScissorRect;
    bool m_scissorRestored = false;
    bool m_scissorPushed = false;
};
