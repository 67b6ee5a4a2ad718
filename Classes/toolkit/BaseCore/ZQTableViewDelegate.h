#pragma once
#include "BaseCore/ZQScrollViewDelegate.h"

class ZQTableView;
class ZQTableViewCell;

// What the owner of a table hears: taps on cells, their highlight and their recycling, besides
// the scroll view's scrolling and zooming.
class ZQTableViewDelegate : public ZQScrollViewDelegate {
public:
    virtual void tableCellTouched(ZQTableView* table, ZQTableViewCell* cell) = 0;
    virtual void tableCellHighlight(ZQTableView* table, ZQTableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(ZQTableView* table, ZQTableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellWillRecycle(ZQTableView* table, ZQTableViewCell* cell) { (void)table, (void)cell; }
};
