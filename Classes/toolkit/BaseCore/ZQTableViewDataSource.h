#pragma once
#include "base/Types.h"

class ZQTableView;
class ZQTableViewCell;

// Tells a table how many cells it has, how large each is, and builds the cell for an index.
class ZQTableViewDataSource {
public:
    virtual ~ZQTableViewDataSource() = default;
    virtual eng::Size tableCellSizeForIndex(ZQTableView* table, long idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual eng::Size cellSizeForTable(ZQTableView* table) {
        (void)table;
        return eng::Size::ZERO;
    }
    // A cell for the index, usually taken from the table's dequeueCell() first.
    virtual ZQTableViewCell* tableCellAtIndex(ZQTableView* table, long idx) = 0;
    virtual long numberOfCellsInTableView(ZQTableView* table) = 0;
};
