#pragma once

class ZQScrollView;

// What the owner of a scroll view hears about scrolling and zooming.
class ZQScrollViewDelegate {
public:
    virtual ~ZQScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ZQScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ZQScrollView* view) { (void)view; }
};
