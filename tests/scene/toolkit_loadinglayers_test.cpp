/*
 * Checks three layers that cover the scene while the game waits, connects or reconnects: their
 * layout and texts, the car animation and the touches they hold back. The fixture registers the
 * four car frames and puts a touch probe below the layers, so a test can tell whether a tap got
 * through. The connecting indicator is tested both by calling AnimationSchedule directly, for
 * exact times, and by letting frames run.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "2d/Animate.h"
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/LayerColor.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/LoadingLayer.h"
#include "BaseCore/MDZZLayer.h"
#include "BaseCore/NetworkLoadingLayer.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "scene/ToolkitFixture.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

using toolkit::childOf;

class LoadingLayersTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
        for (int i = 1; i <= 4; ++i) addFrame("loading_car" + std::to_string(i) + ".png", 120, 80);
        below = test::addTouchProbe(scene(), 10);
    }
    static std::string text(const char* key) {
        return ZQXMLManager::getInstance()->getZQStringFromXML(key, "NetworkTip");
    }
    // The visible car frames' numbers.
    static std::vector<int> visibleCars(NetworkLoadingLayer* layer) {
        std::vector<int> out;
        // A frame that has no sprite is skipped like a hidden one, so the result lists just the
        // frames that exist and show.
        for (int i = 1; i <= 4; ++i)
            if (eng::Sprite* car = layer->getCarSprite(i))
                if (car->isVisible()) out.push_back(i);
        return out;
    }
    test::TouchProbe* below = nullptr;
};

TEST_F(LoadingLayersTest, WaitLayerShowsFrameCarAndText) {
    // The sheet has to be written before init, which is expected to load it; the probe frame in it
    // shows further down that this happened.
    writeSheet(LoadingLayer::kLoadingSheet, {"loading_sheet_probe.png"});
    auto* layer = new LoadingLayer();
    ASSERT_TRUE(layer->init());
    layer->autorelease();
    scene()->addChild(layer, 1122336, 1122336);
    EXPECT_EQ(layer->getOpacity(), 0);
    eng::Scale9Sprite* frame = childOf<eng::Scale9Sprite>(layer);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), eng::Size(600, 158));
    EXPECT_EQ(frame->getPosition(), eng::Vec2(960, 539));
    eng::Sprite* car = childOf<eng::Sprite>(layer);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getPosition(), eng::Vec2(794, 539));
    eng::Label* label = childOf<eng::Label>(layer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), text("request_msg_tip"));
    // Two empty strings would pass the comparison above.
    EXPECT_FALSE(label->getString().empty());
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(label->getPosition(), eng::Vec2(888, 539));
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 42);
    // The layer loaded its sheet, once: one removal takes the sheet's frames away again.
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    EXPECT_NE(cache->getSpriteFrameByName("loading_sheet_probe.png"), nullptr);
    // The wheels turn forever: after several cycles the car still animates through the four frames.
    std::set<std::string> shown;
    // The names are gathered in a set, so repeats fall away and the set must end up holding
    // exactly the four pictures.
    for (int i = 0; i < 200; ++i) {
        step();
        shown.insert(car->getPictureName());
    }
    EXPECT_EQ(car->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(shown,
              (std::set<std::string>{"loading_car1.png", "loading_car2.png", "loading_car3.png", "loading_car4.png"}));
    cache->removeSpriteFramesFromFile(LoadingLayer::kLoadingSheet);
    EXPECT_EQ(cache->getSpriteFrameByName("loading_sheet_probe.png"), nullptr);
}

TEST_F(LoadingLayersTest, ConnectingIndicatorPicksOneCarFrameByElapsedTime) {
    auto* layer = new NetworkLoadingLayer();
    ASSERT_TRUE(layer->init());
    layer->autorelease();
    scene()->addChild(layer, 1000000, 1000000);
    EXPECT_EQ(test::found(childOf<eng::Label>(layer), "the Label child")->getString(), text("reconnect_tip"));
    EXPECT_EQ(test::found(childOf<eng::Scale9Sprite>(layer), "the Scale9Sprite child")->getPosition(), eng::Vec2(960, 539));
    struct FrameCase {
        float dt;
        int frame;
    };
    // Each step adds dt to the elapsed time of the 0.8 s cycle (bounds inclusive).
    const FrameCase cases[] = {{0.2f, 1}, {0.0001f, 2}, {0.1999f, 2}, {0.2f, 3},
                               {0.1f, 4}, {0.1f, 1},    {2.75f, 2},   {0.8f, 2}};
    float elapsed = 0;
    for (const FrameCase& c : cases) {
        layer->AnimationSchedule(c.dt);
        // The test keeps its own copy of the clock, wrapped at 0.8. The two are compared within
        // 1e-4, since repeated float additions round.
        elapsed += c.dt;
        while (elapsed >= 0.8f) elapsed -= 0.8f;
        EXPECT_EQ(visibleCars(layer), std::vector<int>{c.frame}) << "after dt " << c.dt;
        EXPECT_NEAR(layer->getElapsed(), elapsed, 1e-4);
    }
    EXPECT_EQ(layer->getCarSprite(3)->getPosition(), eng::Vec2(794, 539));
}

TEST_F(LoadingLayersTest, ConnectingIndicatorExactBoundsAndWrap) {
    struct BoundCase {
        float elapsed;
        int frame;
    };
    // A fresh layer for each case starts at zero, so one call lands on the bound itself without
    // the rounding of earlier steps. 0.8 is the full cycle and gives frame 1 again.
    for (BoundCase c : {BoundCase{0.2f, 1}, BoundCase{0.2001f, 2}, BoundCase{0.4f, 2}, BoundCase{0.6f, 3},
                        BoundCase{0.7f, 4}, BoundCase{0.8f, 1}}) {
        auto* layer = new NetworkLoadingLayer();
        layer->init();
        layer->autorelease();
        scene()->addChild(layer);
        layer->AnimationSchedule(c.elapsed);
        EXPECT_EQ(visibleCars(layer), std::vector<int>{c.frame}) << c.elapsed;
        layer->removeFromParent();
    }
}

TEST_F(LoadingLayersTest, ConnectingIndicatorRunsOnItsOwnUpdateAndMakesEachFrameOnce) {
    auto* layer = new NetworkLoadingLayer();
    layer->init();
    layer->autorelease();
    scene()->addChild(layer);
    // One second is longer than the 0.8 s cycle, so all four cars have been made before the
    // children are counted.
    stepSeconds(1.0f);
    size_t children = layer->getChildrenCount();
    EXPECT_EQ(children, 2u + 4u);  // frame, text and the four cars
    stepSeconds(3.0f);
    EXPECT_EQ(layer->getChildrenCount(), children);
    EXPECT_EQ(visibleCars(layer).size(), 1u);
    layer->removeFromParent();
    // Removing the layer must take its update timer off the scheduler as well.
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

TEST_F(LoadingLayersTest, ReconnectTipIsADarkLayerWithTheBadSignalToast) {
    auto* tip = new MDZZLayer();
    ASSERT_TRUE(tip->init());
    tip->autorelease();
    scene()->addChild(tip, 1001, 1);
    EXPECT_EQ(tip->getOpacity(), 128);
    eng::LayerColor* toast = childOf<eng::LayerColor>(tip, 1001);
    ASSERT_NE(toast, nullptr);
    EXPECT_FLOAT_EQ(toast->getPositionX(), 960 - toast->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(toast->getPositionY(), 540);
    eng::Label* label = childOf<eng::Label>(childOf<eng::Scale9Sprite>(toast));
    ASSERT_NE(label, nullptr) << "the Label child";
    EXPECT_EQ(label->getString(), text("bad_signal_tip"));
}

TEST_F(LoadingLayersTest, EachLayerTakesEveryTouchWhileShown) {
    std::vector<eng::Node*> layers;
    auto* a = new LoadingLayer();
    a->init();
    layers.push_back(a);
    auto* b = new NetworkLoadingLayer();
    b->init();
    layers.push_back(b);
    auto* c = new MDZZLayer();
    c->init();
    layers.push_back(c);
    // One layer at a time stands above the probe, so each has to stop both taps alone.
    for (eng::Node* layer : layers) {
        layer->autorelease();
        scene()->addChild(layer, 5000);
        test::tap(eng::Vec2(100, 100));
        test::tap(eng::Vec2(1800, 1000));
        EXPECT_EQ(below->began, 0);
        layer->removeFromParent();
    }
    // With the layers gone the same tap arrives, which proves that the zero above came from the
    // layers and not from a deaf probe.
    test::tap(eng::Vec2(100, 100));
    EXPECT_EQ(below->began, 1);
}

}  // namespace
