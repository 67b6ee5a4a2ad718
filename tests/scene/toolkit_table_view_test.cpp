/*
 * Checks a table view that holds cells only for the indices in or touching its view and recycles
 * the others through a free queue. A counting data source and a logging delegate sit on either
 * side of it: a test changes the source, calls the table or touches it, and compares indices in
 * use, positions, requests and log entries. The source has to be changed before the table is
 * created or told of an insert, a removal or a reload, because the table works from the source's
 * numbers then.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BaseCore/ZQTableView.h"
#include "BaseCore/ZQTableViewCell.h"
#include "BaseCore/ZQTableViewDataSource.h"
#include "BaseCore/ZQTableViewDelegate.h"
#include "support/EngineFixture.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

// Cells of a fixed width; heights all equal or one per index. Cells come from the free queue
// first, as the screens built on the table do.
struct Source : ZQTableViewDataSource {
    long count = 100;
    float height = 100;
    std::vector<float> heights;
    int created = 0;
    int requests = 0;

    Size tableCellSizeForIndex(ZQTableView*, long idx) override {
        // When heights is filled it needs an entry for each index below count; left empty, it
        // gives all cells the same height.
        return Size(300, heights.empty() ? height : heights[size_t(idx)]);
    }
    ZQTableViewCell* tableCellAtIndex(ZQTableView* table, long) override {
        ++requests;
        // A new cell is made only when the queue is empty, so created measures how well the table
        // reuses its cells.
        ZQTableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = ZQTableViewCell::create();
            ++created;
        }
        return cell;
    }
    long numberOfCellsInTableView(ZQTableView*) override { return count; }
};

struct Delegate : ZQTableViewDelegate {
    std::vector<std::string> log;
    void tableCellTouched(ZQTableView*, ZQTableViewCell* c) override {
        // The index is written down at the time of the call, so the entry stays as it is when the
        // cell is recycled or renumbered later.
        log.push_back("touched" + std::to_string(c->getIdx()));
    }
    void tableCellHighlight(ZQTableView*, ZQTableViewCell* c) override {
        log.push_back("high" + std::to_string(c->getIdx()));
    }
    void tableCellUnhighlight(ZQTableView*, ZQTableViewCell* c) override {
        log.push_back("low" + std::to_string(c->getIdx()));
    }
    void tableCellWillRecycle(ZQTableView*, ZQTableViewCell* c) override {
        log.push_back("recycle" + std::to_string(c->getIdx()));
    }
};

std::set<long> usedIdx(ZQTableView* t) {
    std::set<long> out;
    for (ZQTableViewCell* c : t->getUsedCells()) out.insert(c->getIdx());
    return out;
}

// Both ends are included: range(96, 99) holds four indices.
std::set<long> range(long from, long to) {
    std::set<long> out;
    for (long i = from; i <= to; ++i) out.insert(i);
    return out;
}

class TableViewTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    ZQTableView* makeTable(float viewHeight = 400) {
        ZQTableView* t = ZQTableView::create(&source, Size(300, viewHeight));
        t->setDelegate(&delegate);
        t->setPosition(100, 100);
        scene->addChild(t);
        return t;
    }
    // Every used cell has its own index and the index set says exactly which.
    static void expectConsistent(ZQTableView* t) {
        // A set alone would hide two cells with the same index. Indices 5, 5 and 6 give a multiset
        // of three but a set of two, and the sizes differ.
        std::multiset<long> all;
        for (ZQTableViewCell* c : t->getUsedCells()) all.insert(c->getIdx());
        EXPECT_EQ(std::set<long>(all.begin(), all.end()).size(), all.size());
        EXPECT_EQ(t->getUsedIndices(), usedIdx(t));
    }

    Scene* scene = nullptr;
    Source source;
    Delegate delegate;
};

TEST_F(TableViewTest, StartsAtItsTopHoldingOnlyTheVisibleCells) {
    ZQTableView* t = makeTable();
    // The content is 100 x 100 = 10000 high, so its top shows at 400 - 10000 = -9600. This fill
    // order puts index 0 at the bottom, which leaves 96 to 99 in view.
    EXPECT_TRUE(t->getContentOffset().equals(Vec2(0, -9600)));
    EXPECT_EQ(t->getContentSize(), Size(300, 10000));
    EXPECT_EQ(t->getUsedIndices(), range(96, 99));
    EXPECT_EQ(source.created, 4);
    for (ZQTableViewCell* c : t->getUsedCells()) {
        EXPECT_EQ(c->getParent(), t->getContainer());
        EXPECT_TRUE(c->getPosition().equals(Vec2(0, 100.f * c->getIdx()))) << c->getIdx();
    }
    expectConsistent(t);
}

TEST_F(TableViewTest, ScrollingThroughAllCellsReusesAHandfulOfCells) {
    ZQTableView* t = makeTable();
    // Steps of 50 alternate between cell edges lying on the view's edges and cells cut in half,
    // where five are in view.
    for (float y = -9600; y <= 0; y += 50) {
        t->setContentOffset(Vec2(0, y));
        // Four cells fill the view; a cell edge on a view edge counts the neighbour too.
        ASSERT_LE(t->getUsedCells().size(), 6u) << y;
        expectConsistent(t);
    }
    EXPECT_EQ(t->getUsedIndices(), range(0, 3));
    EXPECT_LE(source.created, 6);
    // No cell gets lost on the way: each one created is either in use or waiting in the queue.
    EXPECT_EQ(t->getUsedCells().size() + t->getFreeCells().size(), size_t(source.created));

    // The view now shows 4950 to 5350, which cuts cells 49 and 53 in half.
    t->setContentOffset(Vec2(0, -4950));
    EXPECT_EQ(t->getUsedIndices(), range(49, 53));
    for (ZQTableViewCell* c : t->getFreeCells()) EXPECT_EQ(c->getIdx(), -1);
}

TEST_F(TableViewTest, MapsOffsetsToCellsInBothFillOrders) {
    ZQTableView* t = makeTable();
    struct Case {
        float y;
        long bottomUp;
        long topDown;
    };
    // A value shared by two cells goes to the one the binary search meets first.
    const Case cases[] = {
        {-1, 0, -1},   {0, 0, 99},       {50, 0, 99},    {100, 0, 98},      {9600, 96, 3},
        {9650, 96, 3}, {9999.5f, 99, 0}, {10000, 99, 0}, {10000.5f, -1, 0},
    };
    // The two ends differ: an offset below 0 falls to index 0, while one past the content's end
    // gives -1.
    for (const Case& c : cases) EXPECT_EQ(t->indexFromOffset(Vec2(0, c.y)), c.bottomUp) << c.y;
    t->setVerticalFillOrder(ZQTableView::VerticalFillOrder::TOP_DOWN);
    // Top-down, the search runs on 10000 - y: 9650 becomes 350 and finds index 3, while -1 becomes
    // 10001 and lies past the end.
    for (const Case& c : cases) EXPECT_EQ(t->indexFromOffset(Vec2(0, c.y)), c.topDown) << c.y;
}

TEST_F(TableViewTest, CellPositionsFollowTheCellSizes) {
    source.count = 3;
    source.heights = {50, 150, 100};
    ZQTableView* t = makeTable();
    // Each entry is the sum of the heights before it, and the last one is the total: 50, 50 + 150,
    // 200 + 100.
    EXPECT_EQ(t->getCellPositions(), (std::vector<float>{0, 50, 200, 300}));
    EXPECT_EQ(t->getContentSize(), Size(300, 300));
    EXPECT_TRUE(t->offsetFromIndex(1).equals(Vec2(0, 50)));
    t->setVerticalFillOrder(ZQTableView::VerticalFillOrder::TOP_DOWN);
    // Top-down, a cell's lower edge is the total minus its start minus its height: 300 - 0 - 50 =
    // 250, then 300 - 50 - 150 = 100 and 300 - 200 - 100 = 0.
    EXPECT_TRUE(t->offsetFromIndex(0).equals(Vec2(0, 250)));
    EXPECT_TRUE(t->offsetFromIndex(1).equals(Vec2(0, 100)));
    EXPECT_TRUE(t->offsetFromIndex(2).equals(Vec2(0, 0)));
}

TEST_F(TableViewTest, TopDownPutsIndexZeroAtTheTopAndReloadsCellsInUse) {
    ZQTableView* t = makeTable();
    std::set<ZQTableViewCell*> before(t->getUsedCells().begin(), t->getUsedCells().end());
    t->setVerticalFillOrder(ZQTableView::VerticalFillOrder::TOP_DOWN);
    EXPECT_EQ(t->getUsedIndices(), range(0, 3));
    ZQTableViewCell* first = t->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getPosition().equals(Vec2(0, 9900)));
    EXPECT_TRUE(t->getContentOffset().equals(Vec2(0, -9600)));
    // The same four cells came back from the free queue.
    EXPECT_EQ(std::set<ZQTableViewCell*>(t->getUsedCells().begin(), t->getUsedCells().end()), before);
    EXPECT_EQ(source.created, 4);
    // Setting the same order again changes nothing.
    delegate.log.clear();
    t->setVerticalFillOrder(ZQTableView::VerticalFillOrder::TOP_DOWN);
    // A reload would have logged recycled cells, so an empty log shows that none took place.
    EXPECT_TRUE(delegate.log.empty());
}

TEST_F(TableViewTest, ReloadFreesEveryCellAndDequeueIsFirstInFirstOut) {
    ZQTableView* t = makeTable();
    std::vector<ZQTableViewCell*> order;
    for (long i = 96; i <= 99; ++i) order.push_back(t->cellAtIndex(i));
    // With nothing left to show, the reload cannot take the recycled cells straight back, and the
    // whole queue stays there to be checked.
    source.count = 0;
    source.requests = 0;
    delegate.log.clear();
    t->reloadData();
    EXPECT_EQ(source.requests, 0);
    EXPECT_TRUE(t->getUsedCells().empty());
    EXPECT_TRUE(t->getUsedIndices().empty());
    EXPECT_EQ(t->getContentSize(), Size::ZERO);
    // The delegate hears of each cell before its index is set to -1, so the log still has the old
    // indices.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"recycle96", "recycle97", "recycle98", "recycle99"}));
    ASSERT_EQ(t->getFreeCells().size(), 4u);
    for (ZQTableViewCell* c : t->getFreeCells()) {
        EXPECT_EQ(c->getIdx(), -1);
        EXPECT_EQ(c->getParent(), nullptr);
    }
    for (ZQTableViewCell* expected : order) EXPECT_EQ(t->dequeueCell(), expected);
    EXPECT_EQ(t->dequeueCell(), nullptr);
}

TEST_F(TableViewTest, ZeroCellsGiveNoContentAndNoRequest) {
    source.count = 0;
    ZQTableView* t = makeTable();
    EXPECT_EQ(t->getContentSize(), Size::ZERO);
    EXPECT_EQ(source.requests, 0);
    t->setContentOffset(Vec2(0, -50));
    t->updateCellAtIndex(0);
    EXPECT_EQ(source.requests, 0);
    EXPECT_EQ(t->indexFromOffset(Vec2(0, 0)), -1);
    test::tap(Vec2(200, 300));
    EXPECT_TRUE(delegate.log.empty());
}

TEST_F(TableViewTest, OutOfRangeInsertAndRemoveChangeNothing) {
    ZQTableView* t = makeTable();
    const std::set<long> before = t->getUsedIndices();
    const int requests = source.requests;
    // The count has not been raised, so index 100 is one past the last cell and is turned away.
    t->insertCellAtIndex(source.count);
    t->insertCellAtIndex(-1);
    t->removeCellAtIndex(-1);
    t->removeCellAtIndex(source.count);
    t->removeCellAtIndex(10);  // not in use
    t->updateCellAtIndex(-1);
    t->updateCellAtIndex(source.count);
    EXPECT_EQ(t->getUsedIndices(), before);
    EXPECT_EQ(source.requests, requests);
    // One more than the number of cells, as the last entry marks the end of the content.
    EXPECT_EQ(t->getCellPositions().size(), 101u);
}

TEST_F(TableViewTest, InsertAndRemoveKeepOneCellPerIndex) {
    ZQTableView* t = makeTable();
    ZQTableViewCell* old97 = t->cellAtIndex(97);
    ASSERT_NE(old97, nullptr);
    // The source has to report the new count before the table is told of the insert.
    source.count = 101;
    t->insertCellAtIndex(97);
    // The cells at 97 to 99 move up to 98 to 100 and a new one takes 97. Nothing is recycled yet,
    // so five are in use.
    EXPECT_EQ(usedIdx(t), range(96, 100));
    EXPECT_EQ(old97->getIdx(), 98);
    EXPECT_EQ(t->getContentSize(), Size(300, 10100));
    expectConsistent(t);
    // Setting the same offset makes the table choose its cells again. The view shows 9600 to
    // 10000, so 100 drops out, and 95 comes in because its upper edge lies at 9600.
    t->setContentOffset(t->getContentOffset());
    EXPECT_EQ(usedIdx(t), range(95, 99));
    expectConsistent(t);

    source.count = 100;
    // This takes out the cell inserted above; 98 and 99 each move down by one, which gives old97
    // its first index back.
    t->removeCellAtIndex(97);
    EXPECT_EQ(old97->getIdx(), 97);
    EXPECT_EQ(usedIdx(t), range(95, 98));
    expectConsistent(t);
}

TEST_F(TableViewTest, UpdateCellAtIndexReplacesTheCellShown) {
    ZQTableView* t = makeTable();
    ZQTableViewCell* old = t->cellAtIndex(98);
    ASSERT_NE(old, nullptr);
    delegate.log.clear();
    t->updateCellAtIndex(98);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"recycle98"}));
    // The data source took the recycled cell straight back.
    EXPECT_EQ(t->cellAtIndex(98), old);
    // The queue was empty before the update, so the recycled cell was the only one to take and no
    // fifth cell came into use.
    EXPECT_EQ(t->getUsedCells().size(), 4u);
    expectConsistent(t);
}

class TableTouchTest : public TableViewTest {
protected:
    void SetUp() override {
        TableViewTest::SetUp();
        source.count = 10;
        // The content is 1000 high and shown at offset -600, so content y 700 lies at world y 100
        // + 700 - 600 = 200. Cell 5 only touches the view with its upper edge.
        table = makeTable();  // cells 5..9 visible; cell 7 spans world y 200..300
        delegate.log.clear();
    }
    ZQTableView* table = nullptr;
};

TEST_F(TableTouchTest, TapWithinTheThresholdReportsTheCellWhereItBegan) {
    ASSERT_EQ(table->getUsedIndices(), range(5, 9));
    test::touchDown(Vec2(200, 250));
    test::touchMove(Vec2(200, 255));
    // The cell is the one found when the finger landed, so the lift over cell 8 still reports 7.
    // The highlight is taken off before the touch is reported.
    test::touchUp(Vec2(200, 390));  // over cell 8 now, still over the table
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"high7", "low7", "touched7"}));
    EXPECT_FALSE(table->isDragging());
}

TEST_F(TableTouchTest, DragPastTheThresholdReportsNothing) {
    // The finger passes the threshold on its way, which turns the tap into a scroll: cell 7 loses
    // its highlight and is not reported as touched.
    test::drag(Vec2(200, 250), Vec2(200, 190), 6);
    std::vector<std::string> touches;
    for (const std::string& e : delegate.log)
        if (e.rfind("recycle", 0) != 0) touches.push_back(e);
    EXPECT_EQ(touches, (std::vector<std::string>{"high7", "low7"}));
    // The lower end is 400 - 1000 = -600, so the drag has pulled the list past it.
    EXPECT_LT(table->getContentOffset().y, -600);
}

TEST_F(TableTouchTest, LiftOutsideTheTableReportsNothing) {
    test::touchDown(Vec2(200, 450));
    // The finger landed over cell 9, but 520 lies above the table's upper edge at 500, so no touch
    // is reported.
    test::touchUp(Vec2(200, 520));
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"high9"}));
}

TEST_F(TableTouchTest, TouchOutsideTheViewIsRefused) {
    test::tap(Vec2(50, 250));
    // The first tap was left of the table's edge at x 100; this one is under its lower edge at y
    // 100.
    test::tap(Vec2(200, 90));
    EXPECT_TRUE(delegate.log.empty());
    table->setVisible(false);
    test::tap(Vec2(200, 250));
    EXPECT_TRUE(delegate.log.empty());
}

TEST_F(TableTouchTest, CancelUnhighlights) {
    test::touchDown(Vec2(200, 150));
    test::touchCancel(Vec2(200, 150));
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"high6", "low6"}));
    // The cancelled touch was let go: another finger's tap is a single tap again.
    test::tap(Vec2(200, 150), 1);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"high6", "low6", "high6", "low6", "touched6"}));
}

TEST_F(TableTouchTest, TappedCellMayReloadTheTable) {
    struct Reloading : Delegate {
        ZQTableView* t = nullptr;
        void tableCellTouched(ZQTableView* table, ZQTableViewCell* c) override {
            // Logged before the reload, which recycles the cell and sets its index to -1.
            Delegate::tableCellTouched(table, c);
            t->reloadData();
        }
    } reloading;
    reloading.t = table;
    table->setDelegate(&reloading);
    test::tap(Vec2(200, 250));
    // The reload runs inside the touch callback. It recycles 5 to 9 in order, which makes 9 the
    // last entry, and then fills the same range again.
    EXPECT_EQ(reloading.log.back(), "recycle9");
    EXPECT_EQ(table->getUsedIndices(), range(5, 9));
}

}  // namespace
