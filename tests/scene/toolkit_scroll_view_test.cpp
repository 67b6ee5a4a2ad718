/*
 * Drives a scroll view with synthetic touches and stepped frames and checks where its content ends
 * up. Each test starts with a 400 x 400 vertical view at (100, 100) over content 2000 high, so the
 * offset runs from -1600 to 0 and touches are given in world coordinates. Stepping frames lets
 * flings, springs and tweens run; the offset, the schedules and the recorded callbacks are then
 * read back. The clipping test draws the scene with its own renderer and reads the scissor state
 * in the middle of drawing.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "2d/Layer.h"
#include "2d/Scene.h"
#include "BaseCore/ZQScrollView.h"
#include "BaseCore/ZQScrollViewDelegate.h"
#include "base/Director.h"
#include "platform/Device.h"
#include "renderer/Renderer.h"
#include "support/EngineFixture.h"
#include "support/Recorders.h"
#include "support/SceneHelpers.h"

using namespace eng;

namespace {

struct Counter : ZQScrollViewDelegate {
    int scrolls = 0;
    int zooms = 0;
    void scrollViewDidScroll(ZQScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ZQScrollView*) override { ++zooms; }
};

class ScrollViewTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        view = test::RecordingScrollView::create(Size(400, 400));
        view->setDirection(ZQScrollView::Direction::VERTICAL);
        view->setContentSize(Size(400, 2000));
        view->setPosition(100, 100);
        view->setDelegate(&counter);
        scene->addChild(view);
    }
    // Offset 0 shows the bottom of the content and -1600 its top, so a finger moving up raises the
    // value.
    float y() const { return view->getContentOffset().y; }

    Scene* scene = nullptr;
    test::RecordingScrollView* view = nullptr;
    // The view is given this member's address, so it has to live as long as the fixture.
    // Googletest builds a new fixture for each test, which starts both counts at zero.
    Counter counter;
};

TEST_F(ScrollViewTest, SetUpAndContainerRules) {
    EXPECT_EQ(view->getViewSize(), Size(400, 400));
    EXPECT_EQ(view->getContentSize(), Size(400, 2000));
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_TRUE(view->isTouchEnabled());
    // The lower end is view size minus content size: 400 - 2000 = -1600. The widths are equal,
    // which leaves 0 as the only x.
    EXPECT_TRUE(view->minContainerOffset().equals(Vec2(0, -1600)));
    EXPECT_TRUE(view->maxContainerOffset().equals(Vec2::ZERO));

    Node* child = Node::create();
    view->addChild(child, 3, 77);
    // The view hands the child on to its container, so the child's parent is not the view.
    EXPECT_EQ(child->getParent(), view->getContainer());
    EXPECT_EQ(view->getContainer()->getChildByTag(77), child);

    Node* old = view->getContainer();
    // A null container is ignored and the current one stays.
    view->setContainer(nullptr);
    EXPECT_EQ(view->getContainer(), old);

    Node* fresh = Node::create();
    fresh->setContentSize(Size(400, 900));
    view->setContainer(fresh);
    EXPECT_EQ(view->getContainer(), fresh);
    EXPECT_EQ(fresh->getParent(), view);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_TRUE(fresh->getAnchorPoint().equals(Vec2::ZERO));
    EXPECT_FALSE(fresh->isIgnoreAnchorPointForPosition());
    // The content size is that of the container, so swapping the container changes it from 2000 to
    // 900.
    EXPECT_EQ(view->getContentSize(), Size(400, 900));
}

TEST_F(ScrollViewTest, DragOutsideTheBoundsMovesByAThirdOfTheFinger) {
    test::touchDown(Vec2(300, 300));
    test::touchMove(Vec2(300, 310));  // crosses the threshold, moves nothing
    EXPECT_FLOAT_EQ(y(), 0);
    test::touchMove(Vec2(300, 330));  // inside the range: full movement
    EXPECT_FLOAT_EQ(y(), 20);
    test::touchMove(Vec2(300, 350));  // now above 0: 35 %
    EXPECT_FLOAT_EQ(y(), 27);
    // The offset before a move picks its rate. At 27 the list is still outside, so all 100 points
    // count at 35 %, although it lands inside at -8; the next move starts inside and counts in
    // full.
    test::touchMove(Vec2(300, 250));
    EXPECT_FLOAT_EQ(y(), 27 - 35);
    test::touchMove(Vec2(300, 150));  // back inside
    EXPECT_FLOAT_EQ(y(), -8 - 100);
    test::touchUp(Vec2(300, 150));
}

TEST_F(ScrollViewTest, StartThresholdIsSevenSixtiethsOfAnInch) {
    struct Case {
        int dpi;
        float total;
        bool scrolls;
    };
    // 0.04375 inch: 7 points at 160 dpi, 14 at 320.
    const Case cases[] = {{160, 6.4f, false}, {160, 7.5f, true}, {320, 13.f, false}, {320, 15.f, true}};
    for (const Case& c : cases) {
        Device::setDPI(c.dpi);
        view->setContentOffset(Vec2(0, -800));
        test::touchDown(Vec2(300, 300));
        // Four equal moves, each shorter than the threshold, show that the distance adds up: 7.5
        // points come as 1.875 each and pass 7 only with the last.
        for (int i = 1; i <= 4; ++i) test::touchMove(Vec2(300, 300 - c.total * i / 4));
        EXPECT_EQ(view->isTouchMoved(), c.scrolls) << c.dpi << " " << c.total;
        EXPECT_FLOAT_EQ(y(), -800) << "the crossing move applies nothing";
        // A drag that has started applies these 10 points in full. After 6.4 points they are the
        // crossing move themselves, 16.4 against 7, so the offset still stays.
        test::touchMove(Vec2(300, 300 - c.total - 10));
        EXPECT_FLOAT_EQ(y(), c.scrolls ? -810.f : -800.f) << c.dpi << " " << c.total;
        test::touchCancel(Vec2(300, 300));
    }
}

TEST_F(ScrollViewTest, FlingOfTwentyPerFrameEndsAfterFiftyNineFrames) {
    // Moves the lower end to 400 - 100000 = -99600, far from where the fling will stop.
    view->setContentSize(Size(400, 100000));
    test::touchDown(Vec2(300, 300));
    test::touchMove(Vec2(300, 290));
    // The last 20 points before the lift become the distance of the fling's first frame.
    test::touchMove(Vec2(300, 270));
    test::touchUp(Vec2(300, 270));
    ASSERT_FLOAT_EQ(y(), -20);
    EXPECT_TRUE(view->isScheduled(&ZQScrollView::deaccelerateScrolling));
    step(58);
    EXPECT_TRUE(view->isScheduled(&ZQScrollView::deaccelerateScrolling));
    step(1);
    EXPECT_FALSE(view->isScheduled(&ZQScrollView::deaccelerateScrolling));
    // Each frame moves by the current distance, which then shrinks to 95 %. The 59th move is about
    // 1.02 and leaves 0.97, too little to go on; the sum is about 380.6, so the list rests near
    // -400.6.
    double travelled = 0, d = 20;
    for (int i = 0; i < 59; ++i, d *= 0.95) travelled += d;
    EXPECT_NEAR(y(), -20 - travelled, 0.05);
    EXPECT_LE(std::fabs(view->getScrollDistance().y), 1.f);
}

TEST_F(ScrollViewTest, AFingerDownCatchesAFling) {
    view->setContentOffset(Vec2(0, -800));
    test::touchDown(Vec2(300, 300));
    test::touchMove(Vec2(300, 290));
    test::touchMove(Vec2(300, 270));
    test::touchUp(Vec2(300, 270));
    step(5);
    // The catch means something only if the fling is still running at this point.
    ASSERT_TRUE(view->isScheduled(&ZQScrollView::deaccelerateScrolling));
    // The finger lands and drags before the next frame: from then on only the finger moves the list.
    test::touchDown(Vec2(300, 300));
    test::touchMove(Vec2(300, 290));
    test::touchMove(Vec2(300, 270));
    const float held = y();
    step(10);
    EXPECT_FLOAT_EQ(y(), held) << "the list keeps flying under a held finger";
    EXPECT_FALSE(view->isScheduled(&ZQScrollView::deaccelerateScrolling));
    test::touchCancel(Vec2(300, 270));
}

TEST_F(ScrollViewTest, WithoutBounceADragStopsAtTheEdges) {
    view->setBounceable(false);
    test::drag(Vec2(300, 200), Vec2(300, 480), 7);
    EXPECT_FLOAT_EQ(y(), 0);
    view->setContentOffset(Vec2(0, -1500));
    // Only 100 points are left below -1500, so most of this 330-point drag is cut off.
    test::drag(Vec2(300, 480), Vec2(300, 150), 11);
    EXPECT_FLOAT_EQ(y(), -1600);
    // Without bounce a direct set is clamped as well: x has no room to move and 99 lies above the
    // upper end.
    view->setContentOffset(Vec2(30, 99));
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, 0)));
}

TEST_F(ScrollViewTest, ShortContentEndsTopAlignedAfterTheBounce) {
    // Content shorter than the view turns the range round: the lower end becomes 400 - 300 = 100,
    // above the upper end 0. The list settles at 100, where the content's top edge, 100 + 300,
    // meets the view's.
    view->setContentSize(Size(400, 300));
    test::drag(Vec2(300, 300), Vec2(300, 240), 6);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(y(), 100);  // view height - content height
    EXPECT_FALSE(view->isScheduled(&ZQScrollView::deaccelerateScrolling));
}

TEST_F(ScrollViewTest, PulledPastTheTopSpringsBack) {
    test::drag(Vec2(300, 300), Vec2(300, 380), 8);
    // Makes sure the drag left the range, so that the 0 below is a return and not the starting
    // value.
    ASSERT_GT(y(), 0);
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, ThirdFingerMovesNothingAndAFourthIsRefused) {
    test::touchDown(Vec2(200, 300), 0);
    test::touchDown(Vec2(300, 300), 1);
    // A second finger turns the drag into a pinch.
    EXPECT_FALSE(view->isDragging());
    test::touchDown(Vec2(400, 300), 2);
    EXPECT_EQ(view->held, (std::set<int>{0, 1, 2}));
    test::touchDown(Vec2(450, 300), 3);
    EXPECT_EQ(view->held, (std::set<int>{0, 1, 2})) << "a fourth finger is refused";
    // Finger 0 travels 200 points, yet with three fingers held the list neither scrolls nor zooms.
    test::touchMove(Vec2(200, 100), 0);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
    for (int id = 0; id < 4; ++id) test::touchUp(Vec2(300, 300), id);
    EXPECT_TRUE(view->held.empty());
    EXPECT_FALSE(view->isDragging());
    // Every finger let go: the next one drags alone.
    test::drag(Vec2(300, 200), Vec2(300, 150), 5, 5);
    EXPECT_LT(y(), 0);
}

TEST_F(ScrollViewTest, PinchStaysWithinTheZoomBounds) {
    test::touchDown(Vec2(250, 300), 0);
    test::touchDown(Vec2(350, 300), 1);
    // The gap doubles from 100 to 200, but the maximum scale has not been raised, so the zoom
    // stays at 1.
    test::touchMove(Vec2(450, 300), 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
    test::touchUp(Vec2(450, 300), 1);
    test::touchUp(Vec2(250, 300), 0);
}

TEST_F(ScrollViewTest, PinchKeepsThePointBetweenTheFingers) {
    view->setPosition(0, 0);
    view->setDirection(ZQScrollView::Direction::BOTH);
    view->setMaxScale(2);
    test::touchDown(Vec2(100, 200), 0);
    test::touchDown(Vec2(200, 200), 1);
    test::touchMove(Vec2(300, 200), 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    EXPECT_EQ(counter.zooms, 1);
    // The gap grows from 100 to 200, which gives scale 2. The point that stays put is (150, 200),
    // midway between the fingers before the move and not after it; the container's origin
    // therefore goes to (150 - 2 x 150, 200 - 2 x 200) = (-150, -200).
    EXPECT_TRUE(view->getContainer()->convertToWorldSpace(Vec2(150, 200)).equals(Vec2(150, 200), 1e-3f));
    test::touchUp(Vec2(300, 200), 1);
    test::touchUp(Vec2(100, 200), 0);

    // Without fingers the zoom centres on the view.
    view->setZoomScale(1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAndReportsEveryFrame) {
    view->setContentOffset(Vec2(0, -600), true);
    // The call only starts the movement; the offset changes with the frames that follow.
    EXPECT_FLOAT_EQ(y(), 0);
    stepSeconds(0.1f);
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -600);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(y(), -600);
    EXPECT_FALSE(view->isScheduled(&ZQScrollView::performedAnimatedScroll));
    EXPECT_GE(counter.scrolls, 9);
}

TEST_F(ScrollViewTest, AnimatedZoomRunsThroughTheTween) {
    view->setMaxScale(3);
    view->setZoomScale(2, true);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    // A duration of 0 takes effect at once: no frame is stepped before the check.
    view->setZoomScaleInDuration(3, 0);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 3);
}

TEST_F(ScrollViewTest, NodeVisibilityFollowsTheOffset) {
    Node* n = Node::create();
    n->setContentSize(Size(50, 50));
    n->setPosition(10, 1900);
    view->addChild(n);
    // The node covers y 1900 to 1950. At offset 0 the view shows 0 to 400 of the content, at -1600
    // it shows 1600 to 2000.
    EXPECT_FALSE(view->isNodeVisible(n));
    view->setContentOffset(Vec2(0, -1600));
    EXPECT_TRUE(view->isNodeVisible(n));
}

TEST_F(ScrollViewTest, ViewRectTakesTheAncestorsScales) {
    EXPECT_EQ(view->getViewRect(), Rect(100, 100, 400, 400));
    Node* holder = Node::create();
    holder->setScale(0.5f);
    holder->setPosition(20, 10);
    scene->addChild(holder);
    // Keeps the view alive between the two parents, when the scene has released it and the holder
    // has not yet taken it.
    RefPtr<ZQScrollView> hold(view);
    view->removeFromParentAndCleanup(false);
    holder->addChild(view);
    // The holder scales position and size alike: 20 + 0.5 x 100 = 70, 10 + 0.5 x 100 = 60 and 0.5
    // x 400 = 200.
    EXPECT_EQ(view->getViewRect(), Rect(70, 60, 200, 200));
    holder->setScaleX(-0.5f);
    // Mirrored, the view runs left from 20 - 50 = -30 to -230. The rect keeps a positive width and
    // starts at the left end.
    EXPECT_EQ(view->getViewRect(), Rect(-230, 60, 200, 200));
}

TEST_F(ScrollViewTest, TouchModeWatchesWithoutSwallowing) {
    struct Under : Layer {
        int began = 0;
        bool onTouchBegan(Touch*, Event*) override { return ++began, true; }
    };
    auto* under = createAutoreleased<Under>();
    under->setTouchEnabled(true);
    // The layer lies below the view, so it sees a touch only if the view lets it through.
    scene->addChild(under, -1);
    test::tap(Vec2(300, 300));
    EXPECT_EQ(under->began, 1);

    test::touchDown(Vec2(300, 300));
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    test::touchUp(Vec2(300, 300));
    view->setTouchEnabled(true);
    // The finger held when touches went off was let go: another finger drags alone, where a
    // second finger beside a held one would pinch.
    test::drag(Vec2(300, 200), Vec2(300, 150), 5, 1);
    EXPECT_LT(y(), 0);
}

// Records the scissor state the view leaves on the screen for what it draws.
struct ScissorProbe : Renderer {
    std::vector<Node*> probes;
    std::vector<bool> enabled;
    std::vector<Rect> rects;
    int pushes = 0, pops = 0;
    // The scissor state changes during drawing, so it has to be read at the moment a watched node
    // is drawn. The entries follow the drawing order, not the order of probes.
    void drawNode(Node* node, const AffineTransform&, uint32_t) override {
        for (Node* p : probes) {
            if (p != node) continue;
            GLView* v = Director::getInstance()->getOpenGLView();
            enabled.push_back(v->isScissorEnabled());
            rects.push_back(v->getScissorRect());
        }
    }
    void pushScissor(const Rect&) override { ++pushes; }
    void popScissor() override { ++pops; }
};

TEST_F(ScrollViewTest, DrawingIsClippedToTheViewAndNestedClipsIntersect) {
    Node* inside = Node::create();
    view->addChild(inside);
    Node* after = Node::create();
    // Order 5 draws this node after the view, which shows whether the clip was taken off again.
    scene->addChild(after, 5);

    ZQScrollView* inner = ZQScrollView::create(Size(400, 400));
    inner->setPosition(200, 250);  // in the outer container, which sits at (100, 100)
    view->addChild(inner);
    Node* deep = Node::create();
    inner->addChild(deep);

    ScissorProbe probe;
    probe.probes = {inside, deep, after};
    director()->drawScene(&probe);
    ASSERT_EQ(probe.enabled.size(), 3u);
    EXPECT_TRUE(probe.enabled[0]);
    EXPECT_EQ(probe.rects[0], Rect(100, 100, 400, 400));
    EXPECT_TRUE(probe.enabled[1]);
    // The inner view starts at (100 + 200, 100 + 250) and would reach (700, 750); the outer one
    // ends at (500, 500), which leaves 200 x 150.
    EXPECT_EQ(probe.rects[1], Rect(300, 350, 200, 150));
    EXPECT_FALSE(probe.enabled[2]);
    EXPECT_EQ(probe.pushes, 2);
    EXPECT_EQ(probe.pops, 2);

    view->setClippingToBounds(false);
    // Emptied so that the indices below refer to the second drawing.
    probe.enabled.clear();
    probe.rects.clear();
    director()->drawScene(&probe);
    EXPECT_FALSE(probe.enabled[0]);
    EXPECT_EQ(probe.rects[1], Rect(300, 350, 400, 400));
}

TEST_F(ScrollViewTest, PauseAndResumeReachTheContainersChildren) {
    Node* child = Node::create();
    view->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    step(2);
    EXPECT_EQ(ticks, 2);
    view->pause(nullptr);
    step(2);
    EXPECT_EQ(ticks, 2);
    view->resume(nullptr);
    step(1);
    // Frames missed during the pause are not made up for: one step gives 3, not 5.
    EXPECT_EQ(ticks, 3);
}

}  // namespace
