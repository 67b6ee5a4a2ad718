/*
 * Converts design units to resolution units and answers where points of the visible screen area
 * lie. The vector and size conversions all go through getSinglePointByDesign, which depends on the
 * player's retina flag. The edge and corner queries refresh s_visibleRect from the view and then
 * take fractions of it, while getNodeAlignPos works from the director's visible size instead.
 */
#include "BaseCore/VisibleRect.h"
#include "Control/Data/UserData.h"
#include "base/Director.h"

eng::Rect VisibleRect::s_visibleRect;

float VisibleRect::getSinglePointByDesign(float v) {
    // A design value of 36 gives 36 with the flag set and 18 without. The flag is read on each
    // call, so sizes computed before it changes keep the old scale.
    return UserData::getInstance()->getpIsMyGameRetina() ? v : v * 0.5f;
}

eng::Vec2 VisibleRect::getVec2ByDesign(float x, float y) {
    return eng::Vec2(getSinglePointByDesign(x), getSinglePointByDesign(y));
}

eng::Vec2 VisibleRect::getVec2ByDesignVec2(const eng::Vec2& p) { return getVec2ByDesign(p.x, p.y); }

eng::Size VisibleRect::getSizeByDesign(float w, float h) {
    return eng::Size(getSinglePointByDesign(w), getSinglePointByDesign(h));
}

// Despite the name, nothing is cached between calls: the rectangle is read anew each time. The
// view must already exist.
void VisibleRect::lazyInit() {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    s_visibleRect = eng::Rect(view->getVisibleOrigin(), view->getVisibleSize());
}

eng::Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

namespace {
// A point of the refreshed visible area at the fractions (fx, fy) of its size.
eng::Vec2 at(const eng::Rect& r, float fx, float fy) {
    // The origin counts too: with origin (0, 60) and size 960x540, the top centre is (480, 600).
    return eng::Vec2(r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy);
}
}  // namespace

eng::Vec2 VisibleRect::left() { return at(getVisibleRect(), 0.f, 0.5f); }
eng::Vec2 VisibleRect::right() { return at(getVisibleRect(), 1.f, 0.5f); }
eng::Vec2 VisibleRect::top() { return at(getVisibleRect(), 0.5f, 1.f); }
eng::Vec2 VisibleRect::bottom() { return at(getVisibleRect(), 0.5f, 0.f); }
eng::Vec2 VisibleRect::center() { return at(getVisibleRect(), 0.5f, 0.5f); }
eng::Vec2 VisibleRect::leftTop() { return at(getVisibleRect(), 0.f, 1.f); }
eng::Vec2 VisibleRect::rightTop() { return at(getVisibleRect(), 1.f, 1.f); }
eng::Vec2 VisibleRect::leftBottom() { return at(getVisibleRect(), 0.f, 0.f); }
eng::Vec2 VisibleRect::rightBottom() { return at(getVisibleRect(), 1.f, 0.f); }

eng::Vec2 VisibleRect::getNodeAlignPos(NodeAlignMent kind, const eng::Size& size, const eng::Vec2& offset) {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    float w = size.width, h = size.height;
    eng::Vec2 base;
    switch (kind) {
        // Half the width keeps a centre-anchored node fully on screen: 200 wide on a 960x540 area
        // gives (100, 270).
        case NodeAlignLeftCenter:
            base = eng::Vec2(w / 2, visible.height / 2);
            break;
        // The same node gets x = -100, so its right edge touches the screen's left edge. An offset
        // can then bring it into view.
        case NodeAlignOutLeft:
            base = eng::Vec2(-w / 2, visible.height / 2);
            break;
        case NodeAlignCenter:
            base = eng::Vec2(visible.width / 2, visible.height / 2);
            break;
        case NodeAlignTop:
            base = eng::Vec2((visible.width - w) / 2, visible.height - h / 2);
            break;
        case NodeAlignOutBottom:
            base = eng::Vec2((visible.width - w) / 2, -h / 2);
            break;
        default:
            break;
    }
    return eng::Vec2(base.x + offset.x, base.y + offset.y);
}
