/*
 * Keeps cells only for the indices in view. A scroll turns the container offset into a first and a
 * last index, recycles used cells outside that range and asks the data source for the missing
 * ones, which it can build from the free queue. The used list, the index set and each cell's own
 * index describe the same cells and have to change together. Index lookup and cell placement both
 * read a table of running positions, which follows the data source only when it is rebuilt.
 */
#include "BaseCore/ZQTableView.h"
#include <algorithm>
#include "BaseCore/ZQTableViewDataSource.h"
#include "BaseCore/ZQTableViewDelegate.h"
#include "base/Console.h"

using namespace eng;

ZQTableView::ZQTableView() = default;

ZQTableView::~ZQTableView() {
    // Cells may outlive the table in someone else's hands: they must not point back at it.
    m_touchedCell = nullptr;
}

ZQTableView* ZQTableView::create() { return create(nullptr, Size::ZERO); }

ZQTableView* ZQTableView::create(ZQTableViewDataSource* dataSource, Size size) {
    return create(dataSource, size, nullptr);
}

ZQTableView* ZQTableView::create(ZQTableViewDataSource* dataSource, Size size, Node* container) {
    auto* table = new ZQTableView();
    if (!table->initWithViewSize(size, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    // The positions come first because the content size is read from the last of them.
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

bool ZQTableView::initWithViewSize(Size size, Node* container) {
    if (!ZQScrollView::initWithViewSize(size, container)) return false;
    m_indices.clear();
    m_vordering = VerticalFillOrder::BOTTOM_UP;
    setDirection(Direction::VERTICAL);
    // The table listens to its own scroll view. The call is qualified because
    // ZQTableView::setDelegate takes a table delegate and hides this one; scrollViewDidScroll
    // passes the event on to that delegate.
    ZQScrollView::setDelegate(this);
    return true;
}

long ZQTableView::cellCount() {
    // A table without a data source has no cells.
    if (!m_dataSource) return 0;
    long n = m_dataSource->numberOfCellsInTableView(this);
    return n > 0 ? n : 0;
}

void ZQTableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (m_vordering == order) return;
    m_vordering = order;
    if (!m_cellsUsed.empty()) reloadData();
}

void ZQTableView::reloadData() {
    // Clearing the remembered direction makes _updateContentSize reset the offset, so a reload
    // also scrolls back to the start.
    m_oldDirection = Direction::NONE;
    // The loop walks a copy, so a delegate that changes the used list from tableCellWillRecycle
    // does not upset it.
    const Vector<ZQTableViewCell*> used = m_cellsUsed;
    for (ZQTableViewCell* cell : used) {
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellWillRecycle(this, cell);
        m_cellsFreed.pushBack(cell);
        cell->reset();
        if (m_container && cell->getParent() == m_container) m_container->removeChild(cell, true);
    }
    m_indices.clear();
    m_cellsUsed.clear();
    _updateCellPositions();
    _updateContentSize();
    if (cellCount() > 0) scrollViewDidScroll(this);
}

ZQTableViewCell* ZQTableView::cellAtIndex(long idx) {
    if (m_indices.find(idx) == m_indices.end()) return nullptr;
    for (ZQTableViewCell* cell : m_cellsUsed)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

void ZQTableView::updateCellAtIndex(long idx) {
    if (idx < 0) return;
    const long count = cellCount();
    if (count == 0 || idx >= count) return;
    // The old cell is freed before the data source is asked, so a source that calls dequeueCell()
    // can get it back for the same index.
    if (ZQTableViewCell* old = cellAtIndex(idx)) _moveCellOutOfSight(old);
    ZQTableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) {
        eng::log("ZQTableView: the data source gave no cell for index %ld", idx);
        return;
    }
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void ZQTableView::insertCellAtIndex(long idx) {
    if (idx < 0) return;
    const long count = cellCount();
    // The data source must already count the new cell: to append to three cells it has to report
    // four, or index 3 is refused.
    if (count == 0 || idx >= count) return;
    // Every cell from the index on moves one place along; the index set follows them.
    for (ZQTableViewCell* cell : m_cellsUsed)
        if (cell->getIdx() >= idx) _setIndexForCell(cell->getIdx() + 1, cell);
    // With cells 2, 3 and 4 on show, an insert at 3 leaves 2, 4 and 5 here, and index 3 is free
    // for the new cell.
    rebuildIndices();
    ZQTableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (cell) {
        _setIndexForCell(idx, cell);
        _addCellIfNecessary(cell);
    } else {
        eng::log("ZQTableView: the data source gave no cell for index %ld", idx);
    }
    _updateCellPositions();
    _updateContentSize();
}

void ZQTableView::removeCellAtIndex(long idx) {
    if (idx < 0) return;
    const long count = cellCount();
    if (count == 0 || idx >= count) return;
    ZQTableViewCell* cell = cellAtIndex(idx);
    if (!cell) return;
    _moveCellOutOfSight(cell);
    // The positions are renewed before the loop because _setIndexForCell reads them to place each
    // shifted cell.
    _updateCellPositions();
    // Every cell that followed moves one place back; the index set follows them.
    for (ZQTableViewCell* c : m_cellsUsed)
        if (c->getIdx() > idx) _setIndexForCell(c->getIdx() - 1, c);
    rebuildIndices();
}

void ZQTableView::rebuildIndices() {
    m_indices.clear();
    for (ZQTableViewCell* cell : m_cellsUsed) m_indices.insert(cell->getIdx());
}

ZQTableViewCell* ZQTableView::dequeueCell() {
    if (m_cellsFreed.empty()) return nullptr;
    ZQTableViewCell* cell = m_cellsFreed.at(0);
    // The extra reference carries the cell over its removal from the queue, and autorelease gives
    // it up later; a caller that keeps the cell must add or retain it.
    cell->retain();
    m_cellsFreed.erase(0);
    cell->autorelease();
    return cell;
}

void ZQTableView::_updateCellPositions() {
    const long count = cellCount();
    // There is one entry more than there are cells, so that each cell has an end: heights of 50,
    // 60 and 40 give 0, 50, 110 and 150.
    m_vCellsPositions.resize(size_t(count) + 1, 0.0f);
    if (count < 1) return;
    float current = 0.0f;
    for (long i = 0; i < count; ++i) {
        m_vCellsPositions[size_t(i)] = current;
        const Size cellSize = m_dataSource->tableCellSizeForIndex(this, i);
        current += m_direction == Direction::HORIZONTAL ? cellSize.width : cellSize.height;
    }
    m_vCellsPositions[size_t(count)] = current;
}

void ZQTableView::_updateContentSize() {
    Size size = Size::ZERO;
    const long count = cellCount();
    if (count > 0 && m_vCellsPositions.size() > size_t(count)) {
        const float total = m_vCellsPositions[size_t(count)];
        if (m_direction == Direction::HORIZONTAL)
            size = Size(total, m_viewSize.height);
        else
            size = Size(m_viewSize.width, total);
    }
    setContentSize(size);
    if (m_oldDirection != m_direction) {
        // A new vertical table starts showing its top.
        if (m_direction == Direction::HORIZONTAL)
            setContentOffset(Vec2::ZERO);
        else
            setContentOffset(Vec2(0.0f, minContainerOffset().y));
        m_oldDirection = m_direction;
    }
}

Vec2 ZQTableView::__offsetFromIndex(long idx) {
    // Positions may lag behind a data source that changed without a reload.
    if (idx < 0 || size_t(idx) >= m_vCellsPositions.size()) return Vec2::ZERO;
    const float pos = m_vCellsPositions[size_t(idx)];
    return m_direction == Direction::HORIZONTAL ? Vec2(pos, 0.0f) : Vec2(0.0f, pos);
}

Vec2 ZQTableView::_offsetFromIndex(long idx) {
    Vec2 offset = __offsetFromIndex(idx);
    // Positions count from the start of the list, but node coordinates grow upwards: in a
    // container 150 high, cell 0 of height 50 sits at 150 - 0 - 50 = 100, and cell 2 at 0.
    if (m_dataSource && m_vordering == VerticalFillOrder::TOP_DOWN) {
        const Size cellSize = m_dataSource->tableCellSizeForIndex(this, idx);
        offset.y = (m_container ? m_container->getContentSize().height : 0.0f) - offset.y - cellSize.height;
    }
    return offset;
}

long ZQTableView::__indexFromOffset(Vec2 offset) {
    long low = 0;
    long high = cellCount() - 1;
    // Only the positions that exist can be searched.
    if (m_vCellsPositions.size() < 2)
        high = -1;
    else
        high = std::min(high, long(m_vCellsPositions.size()) - 2);
    const float search = m_direction == Direction::HORIZONTAL ? offset.x : offset.y;
    // Binary search with both ends of a cell included. With positions 0, 50, 100 and 150, a search
    // for 50 tries cell 1 first and returns it, although 50 also ends cell 0.
    while (high >= low) {
        const long index = low + (high - low) / 2;
        const float cellStart = m_vCellsPositions[size_t(index)];
        const float cellEnd = m_vCellsPositions[size_t(index) + 1];
        if (search >= cellStart && search <= cellEnd) return index;
        if (search < cellStart)
            high = index - 1;
        else
            low = index + 1;
    }
    // A point before the first cell gives 0 and one past the last gives -1: with those positions
    // 170 drives low up to 3, while -10 leaves it at 0.
    return low <= 0 ? 0 : -1;
}

long ZQTableView::_indexFromOffset(Vec2 offset) {
    const long maxIdx = cellCount() - 1;
    if (m_vordering == VerticalFillOrder::TOP_DOWN)
        offset.y = (m_container ? m_container->getContentSize().height : 0.0f) - offset.y;
    long index = __indexFromOffset(offset);
    if (index != -1) {
        index = std::max(0L, index);
        if (index > maxIdx) index = -1;
    }
    return index;
}

void ZQTableView::_setIndexForCell(long idx, ZQTableViewCell* cell) {
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(_offsetFromIndex(idx));
    cell->setIdx(idx);
}

void ZQTableView::_addCellIfNecessary(ZQTableViewCell* cell) {
    if (m_container && cell->getParent() != m_container) m_container->addChild(cell);
    m_cellsUsed.pushBack(cell);
    m_indices.insert(cell->getIdx());
    // The cell goes to the end whatever its index, so the list has to be sorted before the next
    // pass trims it from both ends.
    m_isUsedCellsDirty = true;
}

void ZQTableView::_moveCellOutOfSight(ZQTableViewCell* cell) {
    // The used list and the container both let go of the cell below, and the delegate is called in
    // between; the local reference keeps it valid to the end.
    RefPtr<ZQTableViewCell> hold(cell);
    if (m_tableViewDelegate) m_tableViewDelegate->tableCellWillRecycle(this, cell);
    m_cellsFreed.pushBack(cell);
    m_cellsUsed.eraseObject(cell);
    m_isUsedCellsDirty = true;
    // This must come before reset(), which sets the index to -1; the old number would stay in the
    // set and the scroll pass would skip that index.
    m_indices.erase(cell->getIdx());
    cell->reset();
    if (m_container && cell->getParent() == m_container) m_container->removeChild(cell, true);
}

void ZQTableView::scrollViewDidScroll(ZQScrollView*) {
    const long count = cellCount();
    if (count == 0) return;
    if (m_isUsedCellsDirty) {
        m_isUsedCellsDirty = false;
        std::vector<ZQTableViewCell*> sorted(m_cellsUsed.begin(), m_cellsUsed.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](ZQTableViewCell* a, ZQTableViewCell* b) { return a->getIdx() < b->getIdx(); });
        Vector<ZQTableViewCell*> ordered;
        for (ZQTableViewCell* cell : sorted) ordered.pushBack(cell);
        m_cellsUsed = ordered;
    }
    if (m_tableViewDelegate) m_tableViewDelegate->scrollViewDidScroll(this);

    const float scaleX = m_container ? m_container->getScaleX() : 1.0f;
    const float scaleY = m_container ? m_container->getScaleY() : 1.0f;
    if (scaleX == 0.0f || scaleY == 0.0f) return;
    Vec2 offset = -getContentOffset();
    const long maxIdx = std::max(count - 1, 0L);
    // Top-down, the first index is at the upper edge of the view. Take six cells of 50, a view 100
    // high and a content offset of -200: 200 + 100 = 300 flips to 0, which is cell 0; the lower
    // edge at 200 flips to 100, which the search gives to cell 2.
    if (m_vordering == VerticalFillOrder::TOP_DOWN) offset.y += m_viewSize.height / scaleY;
    long startIdx = _indexFromOffset(offset);
    if (startIdx == -1) startIdx = count - 1;
    if (m_vordering == VerticalFillOrder::TOP_DOWN)
        offset.y -= m_viewSize.height / scaleY;
    else
        offset.y += m_viewSize.height / scaleY;
    offset.x += m_viewSize.width / scaleX;
    long endIdx = _indexFromOffset(offset);
    if (endIdx == -1) endIdx = count - 1;

    while (!m_cellsUsed.empty() && m_cellsUsed.front()->getIdx() < startIdx) _moveCellOutOfSight(m_cellsUsed.front());
    while (!m_cellsUsed.empty()) {
        const long idx = m_cellsUsed.back()->getIdx();
        if (!(idx <= maxIdx && idx > endIdx)) break;
        _moveCellOutOfSight(m_cellsUsed.back());
    }
    for (long i = startIdx; i <= endIdx; ++i) {
        if (m_indices.find(i) != m_indices.end()) continue;
        updateCellAtIndex(i);
    }
}

void ZQTableView::scrollViewDidZoom(ZQScrollView*) {}

bool ZQTableView::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisible()) return false;
    const bool touchResult = ZQScrollView::onTouchBegan(touch, event);
    if (m_touches.size() == 1) {
        const long index = m_container ? _indexFromOffset(m_container->convertTouchToNodeSpace(touch)) : -1;
        m_touchedCell = index == -1 ? nullptr : cellAtIndex(index);
        if (m_touchedCell && m_tableViewDelegate) m_tableViewDelegate->tableCellHighlight(this, m_touchedCell.get());
    } else if (m_touchedCell) {
        RefPtr<ZQTableViewCell> cell = m_touchedCell;
        // The member is cleared before the callback, so a delegate that calls back into the table
        // finds no pending tap, while the local reference keeps the cell valid.
        m_touchedCell = nullptr;
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellUnhighlight(this, cell.get());
    }
    return touchResult;
}

void ZQTableView::onTouchMoved(Touch* touch, Event* event) {
    ZQScrollView::onTouchMoved(touch, event);
    // A drag is no tap: once the scroll view reports movement the highlight goes, and onTouchEnded
    // finds no cell to report.
    if (m_touchedCell && isTouchMoved()) {
        RefPtr<ZQTableViewCell> cell = m_touchedCell;
        m_touchedCell = nullptr;
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellUnhighlight(this, cell.get());
    }
}

void ZQTableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) return;
    if (m_touchedCell) {
        RefPtr<ZQTableViewCell> cell = m_touchedCell;
        m_touchedCell = nullptr;
        Rect bb = getBoundingBox();
        // The bounding box is in the parent's coordinates and the touch in world ones, so the
        // origin is converted before they are compared.
        if (m_parent) bb.origin = m_parent->convertToWorldSpace(bb.origin);
        if (bb.containsPoint(touch->getLocation()) && m_tableViewDelegate) {
            m_tableViewDelegate->tableCellUnhighlight(this, cell.get());
            m_tableViewDelegate->tableCellTouched(this, cell.get());
        }
    }
    ZQScrollView::onTouchEnded(touch, event);
}

void ZQTableView::onTouchCancelled(Touch* touch, Event* event) {
    ZQScrollView::onTouchCancelled(touch, event);
    if (m_touchedCell) {
        RefPtr<ZQTableViewCell> cell = m_touchedCell;
        m_touchedCell = nullptr;
        if (m_tableViewDelegate) m_tableViewDelegate->tableCellUnhighlight(this, cell.get());
    }
}
