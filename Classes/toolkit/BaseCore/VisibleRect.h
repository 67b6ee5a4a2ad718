#pragma once
#include "base/Types.h"

// Placement kinds of getNodeAlignPos. Any other value places the node at the offset alone.
enum NodeAlignMent : int {
    NodeAlignLeftCenter = 0,  // left edge on the screen's left, centred vertically
    NodeAlignOutLeft = 1,     // right edge on the screen's left (just outside it)
    NodeAlignCenter = 2,      // centre of the screen
    NodeAlignTop = 3,         // top edge on the screen's top
    NodeAlignOutBottom = 4,   // top edge on the screen's bottom (just below it)
};

// Design scaling and the points of the visible area. Every layout number is written for a
// 1920x1080 canvas: it is used unchanged with the player's retina flag and halved otherwise
// (the 960x540 design resolution). The visible area is read again from the view on every query.
class VisibleRect {
public:
    VisibleRect() = delete;

    static float getSinglePointByDesign(float v);
    static eng::Vec2 getVec2ByDesign(float x, float y);
    static eng::Vec2 getVec2ByDesignVec2(const eng::Vec2& p);
    static eng::Size getSizeByDesign(float w, float h);

    static void lazyInit();
    static eng::Rect getVisibleRect();
    static eng::Vec2 left();
    static eng::Vec2 right();
    static eng::Vec2 top();
    static eng::Vec2 bottom();
    static eng::Vec2 center();
    static eng::Vec2 leftTop();
    static eng::Vec2 rightTop();
    static eng::Vec2 leftBottom();
    static eng::Vec2 rightBottom();

    static eng::Vec2 anchLeft() { return eng::Vec2(0.f, 0.5f); }
    static eng::Vec2 anchRight() { return eng::Vec2(1.f, 0.5f); }
    static eng::Vec2 anchTop() { return eng::Vec2(0.5f, 1.f); }
    static eng::Vec2 anchBottom() { return eng::Vec2(0.5f, 0.f); }
    static eng::Vec2 anchCenter() { return eng::Vec2(0.5f, 0.5f); }
    static eng::Vec2 anchLeftTop() { return eng::Vec2(0.f, 1.f); }
    static eng::Vec2 anchRightTop() { return eng::Vec2(1.f, 1.f); }
    static eng::Vec2 anchLeftBottom() { return eng::Vec2(0.f, 0.f); }
    static eng::Vec2 anchRightBottom() { return eng::Vec2(1.f, 0.f); }

    // Where to put a node of `size` (resolution units) for the placement kind, plus the offset.
    // Uses the visible size only, not its origin.
    static eng::Vec2 getNodeAlignPos(NodeAlignMent kind, const eng::Size& size, const eng::Vec2& offset);

private:
    static eng::Rect s_visibleRect;
};
