/*
 * Checks the static helpers of VisibleRect, which depend on two pieces of shared state. The
 * ByDesign functions scale by the retina flag in UserData, while the edge points and node
 * alignment follow the visible area of the current view. The fixture sets up a 1920 x 1080 view
 * before each test, and a test that needs another flag or view changes it before calling the
 * helpers. The anchor functions return fixed fractions.
 */
#include <gtest/gtest.h>
#include "BaseCore/VisibleRect.h"
#include "Control/Data/UserData.h"
#include "base/Director.h"
#include "support/EngineFixture.h"

namespace {

class VisibleRectTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        view()->setFrameSize(1920, 1080);
        view()->setDesignResolutionSize(1920, 1080, eng::ResolutionPolicy::FIXED_HEIGHT);
    }
    void TearDown() override {
        // The flag belongs to a singleton that outlives the fixture, so the false set by some
        // tests must not stay behind.
        UserData::getInstance()->setpIsMyGameRetina(true);
        test::EngineFixture::TearDown();
    }
    eng::GLView* view() { return director()->getOpenGLView(); }
    void retina(bool on) { UserData::getInstance()->setpIsMyGameRetina(on); }
};

struct ScaleCase {
    bool retina;
    float design;
    float expected;
};

TEST_F(VisibleRectTest, DesignValuesAreKeptWithRetinaAndHalvedWithout) {
    // Without retina a value is halved and nothing else: the sign is kept, and 75 gives 37.5 with
    // no rounding to whole points.
    const ScaleCase cases[] = {
        {true, 1920, 1920}, {false, 1920, 960},   {false, 75, 37.5f}, {false, -30, -15},
        {true, -30, -30},   {false, 0.5f, 0.25f}, {true, 0, 0},
    };
    for (const ScaleCase& c : cases) {
        retina(c.retina);
        EXPECT_FLOAT_EQ(VisibleRect::getSinglePointByDesign(c.design), c.expected)
            << c.design << " retina " << c.retina;
    }
}

TEST_F(VisibleRectTest, PointsAndSizesScaleEachCoordinateAlone) {
    retina(false);
    eng::Size s = VisibleRect::getSizeByDesign(1255, 715);
    EXPECT_FLOAT_EQ(s.width, 627.5f);
    EXPECT_FLOAT_EQ(s.height, 357.5f);
    eng::Vec2 p = VisibleRect::getVec2ByDesign(-10, 75);
    EXPECT_FLOAT_EQ(p.x, -5);
    EXPECT_FLOAT_EQ(p.y, 37.5f);
    eng::Vec2 q = VisibleRect::getVec2ByDesignVec2(eng::Vec2(1493, 875));
    EXPECT_FLOAT_EQ(q.x, 746.5f);
    EXPECT_FLOAT_EQ(q.y, 437.5f);
    retina(true);
    EXPECT_FLOAT_EQ(VisibleRect::getSizeByDesign(1255, 715).width, 1255);
}

// Each row names a function and the fraction of the visible width and height it should return. The
// expected point has no offset, so the visible area is taken to start at (0, 0).
TEST_F(VisibleRectTest, VisibleAreaPointsFollowTheView) {
    struct PointCase {
        const char* name;
        eng::Vec2 (*fn)();
        float fx, fy;
    };
    const PointCase cases[] = {
        {"left", &VisibleRect::left, 0, 0.5f},
        {"right", &VisibleRect::right, 1, 0.5f},
        {"top", &VisibleRect::top, 0.5f, 1},
        {"bottom", &VisibleRect::bottom, 0.5f, 0},
        {"center", &VisibleRect::center, 0.5f, 0.5f},
        {"leftTop", &VisibleRect::leftTop, 0, 1},
        {"rightTop", &VisibleRect::rightTop, 1, 1},
        {"leftBottom", &VisibleRect::leftBottom, 0, 0},
        {"rightBottom", &VisibleRect::rightBottom, 1, 0},
    };
    // The new frame size must take effect without setting the design resolution again. At 2340
    // wide, center is (1170, 540).
    view()->setFrameSize(2340, 1080);  // fixed height: 2340 x 1080 visible
    for (const PointCase& c : cases) {
        eng::Vec2 p = c.fn();
        EXPECT_FLOAT_EQ(p.x, 2340 * c.fx) << c.name;
        EXPECT_FLOAT_EQ(p.y, 1080 * c.fy) << c.name;
    }
    eng::Rect r = VisibleRect::getVisibleRect();
    EXPECT_FLOAT_EQ(r.size.width, 2340);
    EXPECT_FLOAT_EQ(r.size.height, 1080);
}

TEST_F(VisibleRectTest, CenterIsReadAgainAfterTheViewChanges) {
    eng::Vec2 before = VisibleRect::center();
    view()->setFrameSize(1440, 1080);
    // With the width fixed, the height follows the frame's shape: 1920 x 1080 / 1440 = 1440. The
    // centre must therefore move from 540 up to 720, which a value stored at the first call would
    // miss.
    view()->setDesignResolutionSize(1920, 1080, eng::ResolutionPolicy::FIXED_WIDTH);  // 1920 x 1440
    eng::Vec2 after = VisibleRect::center();
    EXPECT_FLOAT_EQ(before.y, 540);
    EXPECT_FLOAT_EQ(after.x, 960);
    EXPECT_FLOAT_EQ(after.y, 720);
}

TEST_F(VisibleRectTest, AnchorsAreFractionsOfTheNodeSize) {
    EXPECT_EQ(VisibleRect::anchLeft(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(VisibleRect::anchRight(), eng::Vec2(1, 0.5f));
    EXPECT_EQ(VisibleRect::anchTop(), eng::Vec2(0.5f, 1));
    EXPECT_EQ(VisibleRect::anchBottom(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(VisibleRect::anchCenter(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(VisibleRect::anchLeftTop(), eng::Vec2(0, 1));
    EXPECT_EQ(VisibleRect::anchRightTop(), eng::Vec2(1, 1));
    EXPECT_EQ(VisibleRect::anchLeftBottom(), eng::Vec2(0, 0));
    EXPECT_EQ(VisibleRect::anchRightBottom(), eng::Vec2(1, 0));
}

TEST_F(VisibleRectTest, AlignKindsPlaceByTheVisibleSize) {
    struct AlignCase {
        int kind;
        float x, y;
    };
    // Node 200 x 100 on a 1920 x 1080 visible area, offset (10, 20).
    const AlignCase cases[] = {
        {0, 100 + 10, 540 + 20},
        {1, -100 + 10, 540 + 20},
        {2, 960 + 10, 540 + 20},
        {3, 860 + 10, 1080 - 50 + 20},
        {4, 860 + 10, -50 + 20},
        {7, 10, 20},
        {-1, 10, 20},
    };
    for (const AlignCase& c : cases) {
        // The table holds plain integers and casts them here, so that 7 and -1 can be passed as
        // well.
        eng::Vec2 p =
            VisibleRect::getNodeAlignPos(static_cast<NodeAlignMent>(c.kind), eng::Size(200, 100), eng::Vec2(10, 20));
        EXPECT_FLOAT_EQ(p.x, c.x) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(p.y, c.y) << "kind " << c.kind;
    }
    // Kinds 1 and 4 put a node outside the visible area.
    EXPECT_LT(VisibleRect::getNodeAlignPos(NodeAlignOutLeft, eng::Size(200, 100), eng::Vec2::ZERO).x, 0);
    EXPECT_LT(VisibleRect::getNodeAlignPos(NodeAlignOutBottom, eng::Size(200, 100), eng::Vec2::ZERO).y, 0);
}

}  // namespace
