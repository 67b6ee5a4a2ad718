#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/SceneHelpers.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"

using namespace eng;
using ui::ListView;
using ui::ScrollView;
using ui::Widget;

namespace {

using Log = std::vector<std::string>;

const char* touchName(Widget::TouchEventType t) {
    switch (t) {
        case Widget::TouchEventType::BEGAN:
            return "began";
        case Widget::TouchEventType::MOVED:
            return "moved";
        case Widget::TouchEventType::ENDED:
            return "ended";
        case Widget::TouchEventType::CANCELED:
            return "cancelled";
    }
    return "?";
}

const char* scrollName(ScrollView::EventType t) {
    switch (t) {
        case ScrollView::EventType::SCROLL_TO_TOP:
            return "top";
        case ScrollView::EventType::SCROLL_TO_BOTTOM:
            return "bottom";
        case ScrollView::EventType::SCROLL_TO_LEFT:
            return "left";
        case ScrollView::EventType::SCROLL_TO_RIGHT:
            return "right";
        case ScrollView::EventType::SCROLLING:
            return "scrolling";
    }
    return "?";
}

// A vertical list of 200 x 300 at (100, 100) with rows of 200 x 100 and a margin of 10:
// ten rows make an inner container of 1090.
class ListViewSceneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        list = ListView::create();
        list->setDirection(ScrollView::Direction::VERTICAL);
        list->setTouchEnabled(true);
        list->setBounceEnabled(false);
        list->setScrollBarEnabled(false);
        list->setItemsMargin(10);
        list->setContentSize(Size(200, 300));
        list->setPosition(Vec2(100, 100));
        list->addEventListener([this](Ref*, ListView::EventType t) {
            log.push_back(std::string(t == ListView::EventType::ON_SELECTED_ITEM_START ? "start:" : "end:") +
                          std::to_string(list->getCurSelectedIndex()));
        });
        list->addEventListener([this](Ref*, ScrollView::EventType t) { scrolls.push_back(scrollName(t)); });
        scene->addChild(list);
    }

    ui::Layout* row(int i, bool touch = true) {
        auto* r = ui::Layout::create();
        r->setContentSize(Size(200, 100));
        r->setTouchEnabled(touch);
        r->addTouchEventListener([this, i](Ref*, Widget::TouchEventType t) {
            log.push_back("row" + std::to_string(i) + ":" + touchName(t));
        });
        return r;
    }

    void fill(int n) {
        for (int i = 0; i < n; ++i) list->pushBackCustomItem(row(i));
    }

    // World point at the centre of row i as it is now.
    Vec2 rowCentre(int i) { return test::worldCenter(test::found(list->getItem(i), "item i of the list")); }

    float innerY() const { return list->getInnerContainerPosition().y; }

    Scene* scene = nullptr;
    ListView* list = nullptr;
    Log log;
    Log scrolls;
};

TEST_F(ListViewSceneTest, LayoutIsImmediateAfterEveryItemChange) {
    fill(3);
    // Three rows: 320 high, taller than the view; the first row's top is at the view's top.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 320));
    EXPECT_EQ(innerY(), -20.f);
    EXPECT_EQ(test::found(list->getItem(0), "item 0 of the list")->getPosition(), Vec2(0, 220));
    EXPECT_EQ(test::found(list->getItem(2), "item 2 of the list")->getPosition(), Vec2(0, 0));

    auto* first = row(9);
    list->insertCustomItem(first, 0);
    EXPECT_EQ(list->getItem(0), first);
    EXPECT_EQ(first->getPosition(), Vec2(0, 330));
    EXPECT_EQ(list->getItemsCount(), 4u);

    list->removeItem(0);
    list->removeLastItem();
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));  // never smaller than the view
    EXPECT_EQ(test::found(list->getItem(0), "item 0 of the list")->getPosition(), Vec2(0, 200));
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);

    // An item removed by other means leaves the list.
    test::found(list->getItem(0), "item 0 of the list")->removeFromParent();
    EXPECT_EQ(list->getItemsCount(), 1u);

    // An item that changes its own size is laid out again before the next draw.
    test::found(list->getItem(0), "item 0 of the list")->setContentSize(Size(200, 40));
    step();
    EXPECT_EQ(test::found(list->getItem(0), "item 0 of the list")->getPosition(), Vec2(0, 260));

    // Changing the margin or the size lays out again; no scroll events for layout.
    list->setItemsMargin(0);
    list->setContentSize(Size(200, 50));
    EXPECT_EQ(test::found(list->getItem(0), "item 0 of the list")->getPosition(), Vec2(0, 10));
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(ListViewSceneTest, AppendingAtOnceLaysOutAsAppendingOneByOne) {
    for (auto direction : {ScrollView::Direction::VERTICAL, ScrollView::Direction::HORIZONTAL}) {
        ListView* lists[2];
        for (ListView*& l : lists) {
            l = ListView::create();
            l->setDirection(direction);
            l->setItemsMargin(10);
            l->setContentSize(Size(200, 300));
            scene->addChild(l);
            for (int i = 0; i < 4; ++i) l->pushBackCustomItem(row(i));
            l->jumpToBottom();  // scrolled away from the start: appending keeps where the view is
            l->jumpToRight();
        }
        auto items = [&](ListView* owner) {
            std::vector<Widget*> out;
            for (int i = 0; i < 5; ++i) {
                auto* r = ui::Layout::create();
                r->setContentSize(Size(60.f + 20 * i, 40.f + 30 * i));
                if (i == 2) r->setAnchorPoint(Vec2(0.5f, 0.5f));
                out.push_back(r);
            }
            out.push_back(nullptr);
            out.push_back(owner->getItem(0));  // already an item: not added again
            return out;
        };
        for (Widget* w : items(lists[0])) lists[0]->pushBackCustomItem(w);
        lists[1]->pushBackCustomItems(items(lists[1]));

        ASSERT_EQ(lists[0]->getItemsCount(), 9u);
        ASSERT_EQ(lists[1]->getItemsCount(), 9u);
        EXPECT_EQ(lists[1]->getInnerContainerSize(), lists[0]->getInnerContainerSize());
        EXPECT_EQ(lists[1]->getInnerContainerPosition(), lists[0]->getInnerContainerPosition());
        for (ssize_t i = 0; i < 9; ++i)
            EXPECT_EQ(test::found(lists[1]->getItem(i), "item i of the list")->getPosition(), test::found(lists[0]->getItem(i), "item i of the list")->getPosition());
    }
}

TEST_F(ListViewSceneTest, ATapReachesTheItemAndEndsTheSelection) {
    fill(5);
    test::tap(rowCentre(1));
    EXPECT_EQ(log, (Log{"start:1", "row1:began", "end:1", "row1:ended"}));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(ListViewSceneTest, ADragScrollsCancelsTheItemAndEndsNoSelection) {
    fill(10);
    float y0 = innerY();
    Vec2 from = rowCentre(0);
    test::touchDown(from);
    test::touchMove(from + Vec2(0, 5));  // within the threshold: nothing moves
    EXPECT_EQ(innerY(), y0);
    test::touchMove(from + Vec2(0, 60));
    test::touchMove(from + Vec2(0, 100));
    test::touchUp(from + Vec2(0, 100));
    EXPECT_EQ(log, (Log{"start:0", "row0:began", "row0:moved", "row0:cancelled"}));
    EXPECT_EQ(list->getCurSelectedIndex(), -1);  // the drag picked nothing
    // The threshold-crossing move and the next one scroll: 55 + 40 points.
    EXPECT_EQ(innerY(), y0 + 95);
    EXPECT_EQ(scrolls, (Log{"scrolling", "scrolling"}));
}

TEST_F(ListViewSceneTest, SelectedIndexIsMinusOneUntilPickedAndAfterRemoveAll) {
    fill(3);
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
    test::tap(rowCentre(2));
    EXPECT_EQ(list->getCurSelectedIndex(), 2);
    test::touchDown(rowCentre(0));
    test::touchUp(Vec2(900, 900));  // lifted outside: nothing picked, the earlier pick stays
    EXPECT_EQ(list->getCurSelectedIndex(), 2);
    list->removeAllItems();
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
    EXPECT_EQ(list->getItemsCount(), 0u);
    fill(3);
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
}

TEST_F(ListViewSceneTest, DraggingToTheEndReportsTheBottomOnEveryMoveThere) {
    fill(10);
    // 790 points to scroll, in moves of 100 over the first row.
    Vec2 p = rowCentre(0);
    test::touchDown(p);
    int moves = 0;
    for (float y = p.y + 100; moves < 12; y += 100, ++moves) test::touchMove(Vec2(p.x, y));
    test::touchUp(Vec2(p.x, p.y + 1200));
    EXPECT_EQ(innerY(), 0.f);  // stopped at the bottom (no bounce)
    // The threshold-crossing move scrolls by its whole step; the 8th move reaches the bottom;
    // later moves change nothing and report nothing.
    Log expected;
    for (int i = 0; i < 7; ++i) expected.push_back("scrolling");
    expected.push_back("bottom");
    expected.push_back("scrolling");
    EXPECT_EQ(scrolls, expected);
}

TEST_F(ListViewSceneTest, TimedScrollsAdvanceInTheDirectorsSteps) {
    fill(10);
    const float top = -790.f;
    ASSERT_EQ(innerY(), top);
    list->scrollToBottom(0.5f, false);
    EXPECT_EQ(innerY(), top);  // nothing before the next step
    step(15);                  // half the time at constant speed: half the way
    EXPECT_NEAR(innerY(), top / 2, 0.5f);
    EXPECT_EQ(scrolls.size(), 15u);
    step(15);
    EXPECT_EQ(innerY(), 0.f);
    EXPECT_FALSE(list->isAutoScrolling());
    ASSERT_EQ(scrolls.size(), 31u);
    EXPECT_EQ(scrolls[29], "bottom");
    EXPECT_EQ(scrolls[30], "scrolling");
    step(5);
    EXPECT_EQ(scrolls.size(), 31u);

    // Attenuated: faster at the start, there on time.
    scrolls.clear();
    list->scrollToTop(0.5f, true);
    step(15);
    EXPECT_LT(innerY(), top / 2 - 100);
    step(15);
    EXPECT_EQ(innerY(), top);
    EXPECT_EQ(scrolls.back(), "scrolling");
    EXPECT_EQ(scrolls[scrolls.size() - 2], "top");

    // Percent scrolls and jumps.
    list->scrollToPercentVertical(50, 0.01f, false);
    step(1);
    EXPECT_NEAR(innerY(), top / 2, 1e-3f);
    scrolls.clear();
    list->jumpToBottom();
    EXPECT_EQ(innerY(), 0.f);
    EXPECT_EQ(scrolls, (Log{"bottom", "scrolling"}));
}

TEST_F(ListViewSceneTest, HorizontalListsReportLeftAndRight) {
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    for (int i = 0; i < 4; ++i) {
        auto* r = row(i);
        r->setContentSize(Size(100, 80));
        list->pushBackCustomItem(r);
    }
    // Four columns of 100 with margins of 10: 430 wide, centred vertically.
    EXPECT_EQ(list->getInnerContainerSize(), Size(430, 300));
    EXPECT_EQ(test::found(list->getItem(1), "item 1 of the list")->getPosition(), Vec2(110, 110));
    list->scrollToPercentHorizontal(100, 0, false);
    EXPECT_EQ(list->getInnerContainerPosition().x, -230.f);
    list->jumpToLeft();
    EXPECT_EQ(scrolls, (Log{"right", "scrolling", "left", "scrolling"}));
}

TEST_F(ListViewSceneTest, BouncePullsPastTheEdgeAndSpringsBack) {
    list->setBounceEnabled(true);
    fill(10);
    const float top = innerY();
    // Rows cover the list: a drag down at the top pulls past the edge at half speed.
    Vec2 p = rowCentre(0);
    test::touchDown(p);
    test::touchMove(p - Vec2(0, 20));
    test::touchMove(p - Vec2(0, 60));
    test::touchUp(p - Vec2(0, 60));
    EXPECT_EQ(innerY(), top - 30);
    EXPECT_EQ(scrolls.back(), "scrolling");
    stepSeconds(ScrollView::kBounceBackTime);
    EXPECT_EQ(innerY(), top);
}

TEST_F(ListViewSceneTest, RowsWithoutTouchLetTheListScrollButPickNothing) {
    for (int i = 0; i < 10; ++i) list->pushBackCustomItem(row(i, false));
    float y0 = innerY();
    test::drag(rowCentre(1), rowCentre(1) + Vec2(0, 90), 3);
    EXPECT_EQ(innerY(), y0 + 90);  // the list's own touch: every move of 30 scrolls
    test::tap(rowCentre(1));
    EXPECT_TRUE(log.empty());
}

TEST_F(ListViewSceneTest, AButtonInsideARowSelectsTheRow) {
    fill(3);
    auto* b = ui::Button::create("res/none/btn.png");
    b->setPosition(Vec2(100, 50));
    b->addTouchEventListener(
        [this](Ref*, Widget::TouchEventType t) { log.push_back(std::string("btn:") + touchName(t)); });
    test::found(list->getItem(1), "item 1 of the list")->addChild(b);
    test::tap(test::worldCenter(b));
    EXPECT_EQ(log, (Log{"start:1", "btn:began", "end:1", "btn:ended"}));
}

TEST_F(ListViewSceneTest, ARowRemovingTheListInItsCallbackIsSafe) {
    fill(3);
    test::found(list->getItem(0), "item 0 of the list")->addTouchEventListener([this](Ref*, Widget::TouchEventType t) {
        if (t == Widget::TouchEventType::ENDED) list->removeFromParent();
    });
    step();  // only the scene holds the list now
    test::tap(rowCentre(0));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    step();
}

TEST_F(ListViewSceneTest, ScrollViewChildrenGoIntoTheInnerContainer) {
    auto* sv = ScrollView::create();
    sv->setDirection(ScrollView::Direction::VERTICAL);
    sv->setBounceEnabled(true);
    sv->setBackGroundImageScale9Enabled(true);
    sv->setContentSize(Size(1200, 400));
    sv->setAnchorPoint(Vec2(0.5f, 0.5f));
    sv->setInnerContainerSize(Size(900, 550));
    EXPECT_EQ(sv->getInnerContainerSize(), Size(1200, 550));  // never narrower than the view
    auto* child = Node::create();
    sv->addChild(child, 0, 7);
    EXPECT_EQ(child->getParent(), sv->getInnerContainer());
    EXPECT_EQ(sv->getChildByTag(7), child);
    EXPECT_EQ(sv->getChildrenCount(), 1u);
    sv->removeAllChildren();
    EXPECT_EQ(sv->getChildrenCount(), 0u);
    EXPECT_EQ(static_cast<Node*>(sv)->getChildrenCount(), 1u);  // the inner container itself
    EXPECT_EQ(sv->getInnerContainerPosition(), Vec2(0, -150));
}

}  // namespace
