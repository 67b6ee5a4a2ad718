/*
 * Checks how a ZQFrameBase window builds itself, animates open, reacts to touches and leaves the
 * scene. TestWindow runs one of three init paths and counts runs of close(); open() puts it on the
 * running scene under tag 77, which isOpen() looks up. A touch probe made in SetUp counts what
 * gets past the window. The background starts at scale 0, so tests that need its full area or its
 * button step 0.3 s before touching.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "2d/Layer.h"
#include "2d/Placeholders.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchOneByOne.h"
#include "scene/ToolkitFixture.h"
#include "support/GameFixture.h"

namespace {

// A window whose close override records that its clean-up ran.
class TestWindow : public ZQFrameBase {
public:
    enum class Init { Large, Middle, Small };
    static TestWindow* make(Init kind, int* closes, int presetMode = 0) {
        auto* w = new TestWindow();
        w->m_closes = closes;
        // The mode must be set before init, which places the close button from it. 0 means no
        // preset, and a large window then ends up with mode 1.
        if (presetMode) w->setpFrameMode(presetMode);
        bool ok = kind == Init::Large ? w->init() : kind == Init::Middle ? w->initMiddleFrame() : w->initSmallFrame();
        if (!ok) {
            delete w;
            return nullptr;
        }
        w->autorelease();
        return w;
    }
    void close(eng::Ref* sender) override {
        if (m_closes) ++*m_closes;
        ZQFrameBase::close(sender);
    }

private:
    int* m_closes = nullptr;
};

class FrameBaseTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
        below = test::addTouchProbe(scene(), 10);
    }
    TestWindow* open(TestWindow::Init kind = TestWindow::Init::Large, int presetMode = 0) {
        TestWindow* w = TestWindow::make(kind, &closes, presetMode);
        w->setPosition(0, 0);
        scene()->addChild(w, 200, 77);
        return w;
    }
    bool isOpen() { return scene()->getChildByTag(77) != nullptr; }

    test::TouchProbe* below = nullptr;
    int closes = 0;
};

TEST_F(FrameBaseTest, BuildsDimLayerBackgroundAndCloseButton) {
    TestWindow* w = open();
    EXPECT_EQ(w->getOpacity(), 220);
    EXPECT_EQ(w->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(w->getContentSize(), eng::Size(1920, 1080));
    eng::Sprite* bg = w->getpBg();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getParent(), w);
    EXPECT_EQ(bg->getLocalZOrder(), 1);
    EXPECT_EQ(bg->getPosition(), eng::Vec2(960, 540));
    EXPECT_EQ(bg->getContentSize(), eng::Size(1560, 940));
    ZQTouchSprite* close = w->getpClose();
    ASSERT_NE(close, nullptr);
    // The button hangs on the background, not on the window, so (1493, 875) counts from the corner
    // of the 1560 x 940 background: 67 in from the right edge, 65 from the top.
    EXPECT_EQ(close->getParent(), bg);
    EXPECT_EQ(close->getLocalZOrder(), 1003);
    EXPECT_EQ(close->getPosition(), eng::Vec2(1493, 875));
    EXPECT_EQ(w->getpFrameMode(), 1);
    EXPECT_TRUE(w->getTouchClose());
}

TEST_F(FrameBaseTest, FrameModeSetsOnlyTheCloseButtonPlace) {
    struct ModeCase {
        TestWindow::Init kind;
        int preset;
        int alpha;
        int mode;
        eng::Vec2 close;
    };
    // Middle sits 25 in from both edges, at (1535, 915); small uses ratios, giving about (1528.8,
    // 893). With preset 3 a large window keeps alpha 220 but takes the small window's button
    // place. Mode 9 has no place, so the button stays at (0, 0).
    const ModeCase cases[] = {
        {TestWindow::Init::Large, 0, 220, 1, eng::Vec2(1493, 875)},
        {TestWindow::Init::Middle, 0, 200, 2, eng::Vec2(1560 - 25, 940 - 25)},
        {TestWindow::Init::Small, 0, 200, 3, eng::Vec2(1560 * 0.98f, 940 * 0.95f)},
        {TestWindow::Init::Large, 3, 220, 3, eng::Vec2(1560 * 0.98f, 940 * 0.95f)},
        {TestWindow::Init::Large, 9, 220, 9, eng::Vec2(0, 0)},
    };
    for (const ModeCase& c : cases) {
        TestWindow* w = TestWindow::make(c.kind, nullptr, c.preset);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getOpacity(), c.alpha) << "mode " << c.mode;
        EXPECT_EQ(w->getpFrameMode(), c.mode);
        EXPECT_EQ(w->getpBg()->getContentSize(), eng::Size(1560, 940));
        EXPECT_NEAR(w->getpClose()->getPositionX(), c.close.x, 1e-3) << "mode " << c.mode;
        EXPECT_NEAR(w->getpClose()->getPositionY(), c.close.y, 1e-3) << "mode " << c.mode;
    }
}

TEST_F(FrameBaseTest, ClosesOnlyWhenTheTouchStartsAndEndsOutside) {
    struct TouchCase {
        const char* name;
        eng::Vec2 from, to;
        bool closes;
    };
    // The background centred on (960, 540) covers x 180 to 1740 and y 70 to 1010; both outside
    // points miss it.
    const eng::Vec2 inside(960, 540), outside(50, 50), outside2(1900, 1060);
    const TouchCase cases[] = {
        {"inside to inside", inside, inside, false},
        {"inside to outside", inside, outside, false},
        {"outside to inside", outside, inside, false},
        {"outside to outside", outside, outside2, true},
    };
    for (const TouchCase& c : cases) {
        closes = 0;
        open();
        stepSeconds(0.3f);
        test::touchDown(c.from);
        test::touchMove(c.to);
        test::touchUp(c.to);
        step();
        EXPECT_EQ(isOpen(), !c.closes) << c.name;
        EXPECT_EQ(closes, 0) << c.name;  // a tap outside never runs close()
        // Three of the cases leave their window up. It would still carry tag 77, and isOpen()
        // could find it in the next round.
        scene()->removeChildByTag(77);
    }
    EXPECT_EQ(below->began, 0);  // the window swallowed every touch
}

TEST_F(FrameBaseTest, TouchCloseOffKeepsTheWindowAndStillSwallows) {
    TestWindow* w = open();
    w->setTouchClose(false);
    stepSeconds(0.3f);
    test::tap(eng::Vec2(30, 30));
    step();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(below->began, 0);
}

TEST_F(FrameBaseTest, CloseButtonClosesOnceEvenWhenPressedTwice) {
    TestWindow* w = open();
    stepSeconds(0.3f);
    // Read before the first tap, because the second has to hit the same spot after the window has
    // gone. No step runs between the taps, so the window must stop taking touches within the first
    // one.
    eng::Vec2 at = test::worldCenter(w->getpClose());
    test::tap(at);
    test::tap(at);
    step();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(below->began, 1);  // the second tap found no window any more
}

TEST_F(FrameBaseTest, ClosingRemovesTheWindowsListeners) {
    // The extra reference keeps the window alive once close() takes it off the scene, so its
    // listeners and button can still be examined.
    eng::RefPtr<TestWindow> w(open());
    EXPECT_FALSE(director()->getEventDispatcher()->getListenersForTarget(w.get()).empty());
    w->close(nullptr);
    EXPECT_TRUE(director()->getEventDispatcher()->getListenersForTarget(w.get()).empty());
    EXPECT_FALSE(w->getpClose()->isEnabled());
}

TEST_F(FrameBaseTest, OpeningScalesTheBackgroundUpWithBackOut) {
    TestWindow* w = open();
    EXPECT_FLOAT_EQ(w->getpBg()->getScale(), 0);
    float peak = 0;
    for (int i = 0; i < 12; ++i) {
        step();
        peak = std::max(peak, w->getpBg()->getScale());
    }
    EXPECT_GT(peak, 1.0f);  // back-out overshoots
    EXPECT_FLOAT_EQ(w->getpBg()->getScale(), 1.0f);
}

TEST_F(FrameBaseTest, EnteringSwitchesTheDispatcherBackOn) {
    director()->getEventDispatcher()->setEnabled(false);
    open();
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
    // No wait is needed, as (30, 30) lies outside the background even at full size. With the
    // dispatcher still off, the tap would do nothing and the window would stay.
    test::tap(eng::Vec2(30, 30));
    EXPECT_FALSE(isOpen());
}

TEST_F(FrameBaseTest, MissingBackgroundArtGivesAnEmptyFrameOfTheDialogSize) {
    std::filesystem::remove(m_resRoot + ZQFrameBase::kBackgroundFile);
    // Has to come before open(): with placeholders left on, one could take the place of the
    // deleted file and hide the fallback size.
    eng::Placeholders::setEnabled(false);
    TestWindow* w = open();
    ASSERT_NE(w->getpBg(), nullptr);
    EXPECT_EQ(w->getpBg()->getContentSize(), eng::Size(1255, 715));
    EXPECT_TRUE(consoleContains("CommonDialogBg.png"));
}

TEST_F(FrameBaseTest, SlideOpeningMovesTheBackgroundBack) {
    TestWindow* w = open();
    w->runOpenAction1();
    // The slide starts at x 1440 and must be back at 960 within 0.75 s.
    EXPECT_FLOAT_EQ(w->getpBg()->getPositionX(), 960 * 1.5f);
    stepSeconds(0.75f);
    EXPECT_NEAR(w->getpBg()->getPositionX(), 960, 1e-3);
}

}  // namespace
