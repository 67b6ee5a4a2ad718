/*
 * Checks how touches are held back by a single mask and by a cover built from five of them around
 * a hole, and that greying a picture can be undone. A touch probe on the scene plays the controls
 * underneath, and reaches() turns a tap into a yes or no by watching the probe's count. Some tests
 * count the dispatcher's listeners instead, because a mask registers one of its own that must
 * follow its enabled state and its lifetime.
 */
#include <gtest/gtest.h>
#include "2d/ClippingNode.h"
#include "2d/DrawNode.h"
#include "2d/Layer.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CoverDimLayer.h"
#include "BaseCore/MaskNode.h"
#include "BaseCore/ZQShanderFactory.h"
#include "base/EventDispatcher.h"
#include "scene/ToolkitFixture.h"
#include "support/GameFixture.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

namespace {

using toolkit::childOf;

class MasksTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
        controls = test::addTouchProbe(scene(), 0);
    }
    // Whether a tap at p reaches the controls.
    bool reaches(const eng::Vec2& p) {
        int before = controls->began;
        test::tap(p);
        return controls->began > before;
    }
    test::TouchProbe* controls = nullptr;
};

TEST_F(MasksTest, CoverBlocksAroundTheHoleAndLetsTheHoleThrough) {
    CoverDimLayer* cover = CoverDimLayer::create(eng::Vec2(100, 200), eng::Size(300, 150));
    ASSERT_NE(cover, nullptr);
    scene()->addChild(cover, 1000000);
    struct TouchCase {
        eng::Vec2 at;
        bool passes;
        const char* where;
    };
    // The hole spans x 100 to 400 and y 200 to 350; the points lie on each of its four sides and
    // at its centre (250, 275).
    const TouchCase cases[] = {
        {{50, 500}, false, "left strip"},   {{250, 500}, false, "above"},   {{250, 100}, false, "below"},
        {{900, 300}, false, "right strip"}, {{250, 275}, true, "the hole"},
    };
    for (const TouchCase& c : cases) EXPECT_EQ(reaches(c.at), c.passes) << c.where;
}

TEST_F(MasksTest, CoverLayoutOfMasksAndDarkHole) {
    CoverDimLayer* cover = CoverDimLayer::create(eng::Vec2(100, 200), eng::Size(300, 150));
    scene()->addChild(cover, 1000000);
    eng::ui::Layout* masks = cover->getMaskHolder();
    ASSERT_NE(masks, nullptr);
    EXPECT_EQ(masks->getContentSize(), eng::Size(1920, 1080));
    struct MaskCase {
        int tag;
        eng::Rect rect;
        bool touch;
    };
    // The strips fill the 1920 x 1080 screen without overlap. Left and right run the full height,
    // the right one from 100 + 300 = 400 for 1920 - 400 = 1520. The ones above and below are just
    // as wide as the hole, the upper from 200 + 150 = 350 for 1080 - 350 = 730. The fifth lies
    // over the hole with touch off, so taps there go on to the controls.
    const MaskCase cases[] = {
        {100, eng::Rect(0, 0, 100, 1080), true},     {101, eng::Rect(400, 0, 1520, 1080), true},
        {102, eng::Rect(100, 350, 300, 730), true},  {103, eng::Rect(100, 0, 300, 200), true},
        {104, eng::Rect(100, 200, 300, 150), false},
    };
    for (const MaskCase& c : cases) {
        auto* mask = dynamic_cast<MaskNode*>(masks->getChildByTag(c.tag));
        ASSERT_NE(mask, nullptr) << c.tag;
        EXPECT_EQ(mask->getPosition(), c.rect.origin) << c.tag;
        EXPECT_EQ(mask->getContentSize(), c.rect.size) << c.tag;
        EXPECT_EQ(mask->isTouchEnabled(), c.touch) << c.tag;
    }
    eng::ui::Layout* holes = cover->getHoleHolder();
    auto* clip = childOf<eng::ClippingNode>(holes);
    ASSERT_NE(clip, nullptr);
    // Inverted, the clip shows the dark layer everywhere but inside the stencil's shape, which
    // leaves the hole clear.
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getPosition(), eng::Vec2(960, 540));
    auto* dark = childOf<eng::LayerColor>(clip);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getOpacity(), CoverDimLayer::kDimOpacity);
    auto* shape = childOf<eng::DrawNode>(clip->getStencil());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getPosition(), eng::Vec2(100, 200));
    ASSERT_EQ(shape->getPrimitives().size(), 1u);
    const auto& prim = shape->getPrimitives()[0];
    ASSERT_EQ(prim.points.size(), 4u);
    // The points are relative to the shape's position at (100, 200), so this corner equals the
    // hole's size and not a place on the screen.
    EXPECT_EQ(prim.points[1], eng::Vec2(300, 150));
}

TEST_F(MasksTest, MaskTakesTouchesInsideItsRectangleOnly) {
    eng::Node* holder = eng::Node::create();
    scene()->addChild(holder, 10);
    MaskNode* mask = MaskNode::create();
    mask->setPosition(500, 500);
    mask->setContentSize(eng::Size(200, 100));
    holder->addChild(mask);
    // The mask covers x 500 to 700 and y 500 to 600: the first point is its middle, the others lie
    // to the left and above.
    EXPECT_FALSE(reaches({600, 550}));
    EXPECT_TRUE(reaches({400, 550}));
    EXPECT_TRUE(reaches({600, 650}));
}

TEST_F(MasksTest, InvisibleOrDetachedMaskTakesNothing) {
    MaskNode* mask = MaskNode::create();
    // The mask has no parent to hold it yet, so the test keeps its own reference.
    eng::RefPtr<MaskNode> keep(mask);
    EXPECT_TRUE(reaches({100, 100}));  // no parent
    scene()->addChild(mask);
    EXPECT_FALSE(reaches({100, 100}));
    mask->setVisible(false);
    EXPECT_TRUE(reaches({100, 100}));  // still enabled, but invisible
    mask->setVisible(true);
    mask->setTouchEnabled(false);
    EXPECT_TRUE(reaches({100, 100}));
}

TEST_F(MasksTest, EnablingTwiceRegistersOneListener) {
    MaskNode* mask = MaskNode::create();
    scene()->addChild(mask);
    // Taken with the new mask already enabled, so its listener is in the count: enabling again
    // must not add one, disabling must take one away.
    size_t count = director()->getEventDispatcher()->getListenerCount();
    mask->setTouchEnabled(true);
    mask->setTouchEnabled(true);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), count);
    EXPECT_EQ(mask->getTouchListener()->getFixedPriority(), MaskNode::kPriority);
    mask->setTouchEnabled(false);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), count - 1);
    mask->setTouchEnabled(true);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), count);
}

TEST_F(MasksTest, DestroyedMaskLeavesNoListener) {
    size_t count = director()->getEventDispatcher()->getListenerCount();
    {
        MaskNode* mask = MaskNode::create();
        scene()->addChild(mask);
        EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), count + 1);
        mask->removeFromParent();
    }
    // The count is read after a frame, so that references left in the autorelease pool are gone by
    // then.
    step();
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), count);
    EXPECT_TRUE(reaches({100, 100}));
}

TEST_F(MasksTest, GreyAndBackRestoresTheNormalLook) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("chatBg.png");
    ZQShanderFactory::convSpriteGray(sprite);
    EXPECT_EQ(sprite->getProgramState(), eng::Sprite::ProgramState::GREY);
    ZQShanderFactory::convSpriteNormal(sprite);
    EXPECT_EQ(sprite->getProgramState(), eng::Sprite::ProgramState::NORMAL);

    // The same round trip for the widget, whose look is read from its Scale9Sprite renderer.
    eng::ui::ImageView* view = eng::ui::ImageView::create("res/Images/Common/CommonDialogBg.png");
    ASSERT_NE(view, nullptr);
    ZQShanderFactory::convImageViewGray(view);
    EXPECT_EQ(view->getImageRenderer()->getState(), eng::Scale9Sprite::State::GRAY);
    ZQShanderFactory::convImageViewNormal(view);
    EXPECT_EQ(view->getImageRenderer()->getState(), eng::Scale9Sprite::State::NORMAL);
    ZQShanderFactory::convSpriteGray(nullptr);  // nothing to grey
}

}  // namespace
