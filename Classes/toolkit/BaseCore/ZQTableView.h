#pragma once
#include <set>
#include <vector>
#include "BaseCore/ZQScrollView.h"
#include "BaseCore/ZQScrollViewDelegate.h"
#include "BaseCore/ZQTableViewCell.h"
#include "base/RefVector.h"

class ZQTableViewDataSource;
class ZQTableViewDelegate;

// A long list of cells in one column (or one row) of which only the visible ones exist: cells
// that scroll out of sight are detached and queued for reuse through dequeueCell().
class ZQTableView : public ZQScrollView, public ZQScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN = 0, BOTTOM_UP = 1 };

    static ZQTableView* create();
    static ZQTableView* create(ZQTableViewDataSource* dataSource, eng::Size size);
    static ZQTableView* create(ZQTableViewDataSource* dataSource, eng::Size size, eng::Node* container);

    ZQTableView();
    ~ZQTableView() override;

    bool initWithViewSize(eng::Size size, eng::Node* container = nullptr) override;

    ZQTableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDataSource(ZQTableViewDataSource* source) { m_dataSource = source; }
    ZQTableViewDelegate* getDelegate() const { return m_tableViewDelegate; }
    void setDelegate(ZQTableViewDelegate* delegate) { m_tableViewDelegate = delegate; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_vordering; }

    void reloadData();
    ZQTableViewCell* cellAtIndex(long idx);
    void updateCellAtIndex(long idx);
    void insertCellAtIndex(long idx);
    void removeCellAtIndex(long idx);
    // The oldest free cell (autoreleased), or null.
    ZQTableViewCell* dequeueCell();

    // Read-only views for owners and tests.
    const eng::Vector<ZQTableViewCell*>& getUsedCells() const { return m_cellsUsed; }
    const eng::Vector<ZQTableViewCell*>& getFreeCells() const { return m_cellsFreed; }
    const std::set<long>& getUsedIndices() const { return m_indices; }
    const std::vector<float>& getCellPositions() const { return m_vCellsPositions; }
    // The cell index at a point of the container, or -1.
    long indexFromOffset(eng::Vec2 offset) { return _indexFromOffset(offset); }
    eng::Vec2 offsetFromIndex(long idx) { return _offsetFromIndex(idx); }

    // Scroll delegate: the visibility pass.
    void scrollViewDidScroll(ZQScrollView* view) override;
    void scrollViewDidZoom(ZQScrollView* view) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

protected:
    long cellCount();
    long __indexFromOffset(eng::Vec2 offset);
    long _indexFromOffset(eng::Vec2 offset);
    eng::Vec2 __offsetFromIndex(long idx);
    eng::Vec2 _offsetFromIndex(long idx);
    void _moveCellOutOfSight(ZQTableViewCell* cell);
    void _setIndexForCell(long idx, ZQTableViewCell* cell);
    void _addCellIfNecessary(ZQTableViewCell* cell);
    void _updateCellPositions();
    void _updateContentSize();
    void rebuildIndices();

    // Held while it may still become a tap, so a cell dropped by its data source stays valid.
    eng::RefPtr<ZQTableViewCell> m_touchedCell;
    VerticalFillOrder m_vordering = VerticalFillOrder::BOTTOM_UP;
    std::set<long> m_indices;
    std::vector<float> m_vCellsPositions;
    eng::Vector<ZQTableViewCell*> m_cellsUsed;
    eng::Vector<ZQTableViewCell*> m_cellsFreed;
    ZQTableViewDataSource* m_dataSource = nullptr;
    ZQTableViewDelegate* m_tableViewDelegate = nullptr;
    Direction m_oldDirection = Direction::NONE;
    bool m_isUsedCellsDirty = false;
};
