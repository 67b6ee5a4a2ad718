/*
 * Checks the time limit between button presses, then the touch button that relies on it.
 * IsButtonInterval is first called directly under a clock set by hand. After that, test windows
 * record the calls they get while touches are sent to buttons in a scene. A button clicks when
 * touched and calls its target on release, if the interval allows it and the target is still in
 * the scene. The interval is shared by all buttons, so a test with several taps lets it pass
 * whenever the next press is meant to run.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Layer.h"
#include "2d/Scene.h"
#include "BaseCore/ZQTouchSprite.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Clock.h"
#include "base/UserDefault.h"
#include "support/EngineFixture.h"
#include "support/SceneHelpers.h"
#include "ui/ImageView.h"

using namespace eng;

namespace {

// Release times in seconds of the monotonic clock and whether each press may run.
struct PressRun {
    const char* name;
    // First reading of the clock. Two rows choose it so that the gap spans a certain number of
    // whole seconds.
    double start;
    // Offsets from start, in rising order, with one entry in pass for each.
    std::vector<double> times;
    std::vector<bool> pass;
};

class DebounceTest : public test::EngineFixture {};

TEST_F(DebounceTest, ReleasesCloserThanAThirdOfASecondRunOnlyTheFirst) {
    // A release runs only when more than 330000 microseconds have passed since the last one,
    // whether that one ran or not. In the first row 0.62 comes 0.32 after the refused 0.30 and is
    // refused as well; in the second, 0.65 comes 0.35 after it and runs.
    const PressRun runs[] = {
        // A refused release restarts the interval too.
        {"third at 0.62", 1000, {0, 0.30, 0.62}, {true, false, false}},
        {"third at 0.65", 1000, {0, 0.30, 0.65}, {true, false, true}},
        {"steady run", 1000, {0, 0.2, 0.4, 0.6, 0.8, 1.2}, {true, false, false, false, false, true}},
        {"exactly 330000 us", 1000, {0, 0.33}, {true, false}},
        {"just below", 1000, {0, 0.329999}, {true, false}},
        {"just above", 1000, {0, 0.330001}, {true, true}},
        {"seconds differ by 2", 10.9, {0, 1.2}, {true, true}},
        {"seconds differ by 3", 10.0, {0, 3.0}, {true, true}},
        {"same frame", 1000, {0, 0, 0.5}, {true, false, true}},
    };
    for (const PressRun& run : runs) {
        // Each run gets its own clock, and its first release must pass even though the time jumps
        // back to the start value.
        ManualClock clock(run.start);
        Clock::setInstance(&clock);
        double now = 0;
        for (size_t i = 0; i < run.times.size(); ++i) {
            // The times are offsets from the start, so the clock moves by the difference. Two
            // equal times move it by nothing, as for two releases in one frame.
            clock.advanceMonotonicOnly(run.times[i] - now);
            now = run.times[i];
            EXPECT_EQ(IsButtonInterval(), run.pass[i]) << run.name << " at " << now;
        }
    }
    // The clocks above lived only inside the loop. The fixture's clock has to be put back, or the
    // engine would keep a pointer to a destroyed one.
    Clock::setInstance(&this->clock());
}

// Only the monotonic clock counts. Half a second is enough even with the wall clock an hour back,
// and a tenth is too little even with it two hours ahead.
TEST_F(DebounceTest, AChangedWallClockNeitherBlocksNorReleasesPresses) {
    EXPECT_TRUE(IsButtonInterval());
    clock().setWall(clock().wallSeconds() - 3600);  // set back an hour
    clock().advanceMonotonicOnly(0.5);
    EXPECT_TRUE(IsButtonInterval());
    clock().setWall(clock().wallSeconds() + 7200);  // and forward two
    clock().advanceMonotonicOnly(0.1);
    EXPECT_FALSE(IsButtonInterval());
}

// A window whose buttons call back into it.
struct Window : Layer {
    std::vector<std::string> presses;
    // Filled together with presses, so the same index belongs to the same call.
    std::vector<Ref*> senders;
    // Belongs to the test and is written from the destructor, so it must outlive the window.
    bool* destroyed = nullptr;
    bool closeOnPress = false;
    ~Window() override {
        if (destroyed) *destroyed = true;
    }
    virtual void onPress(Ref* sender) {
        presses.push_back("window");
        senders.push_back(sender);
        // Comes last, after the call has been recorded, because leaving the parent gives up the
        // scene's hold on this window.
        if (closeOnPress) removeFromParent();
    }
};
// Does not call the base method, so its journal shows which of the two versions ran.
struct SpecialWindow : Window {
    void onPress(Ref* sender) override {
        presses.push_back("special");
        senders.push_back(sender);
    }
};

class TouchSpriteTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        window = createAutoreleased<Window>();
        scene->addChild(window);
    }
    // The parent and the target are separate, so a test can put a button outside the window it
    // calls. The selector always names Window::onPress, even for a derived target.
    ZQTouchSprite* button(Node* parent, const Vec2& at, Ref* target) {
        ZQTouchSprite* b =
            ZQTouchSprite::createWithFile("res/Images/Common/btn.png", target, zq_press_selector(Window::onPress));
        b->setPosition(at);
        parent->addChild(b);
        return b;
    }
    // Lists all effects played so far in the test, so the counts add up from tap to tap.
    std::vector<AudioRecord> clicks() const { return SimpleAudioEngine::getInstance()->recordsOf("playEffect"); }
    // Lets the debounce interval pass.
    void pause() { stepSeconds(0.4f); }

    Scene* scene = nullptr;
    Window* window = nullptr;
};

TEST_F(TouchSpriteTest, DownClicksAndReleaseOverTheButtonRunsThePress) {
    ZQTouchSprite* b = button(window, Vec2(300, 300), window);
    test::touchDown(Vec2(300, 300));
    ASSERT_EQ(clicks().size(), 1u);
    EXPECT_EQ(clicks()[0].file, ZQTouchSprite::kClickSound);
    EXPECT_TRUE(window->presses.empty());
    test::touchUp(Vec2(300, 300));
    EXPECT_EQ(window->presses, (std::vector<std::string>{"window"}));
    EXPECT_EQ(window->senders[0], b);

    // With the interval over, the next release can be refused only for being lifted outside the
    // button.
    pause();
    test::touchDown(Vec2(300, 300));
    test::touchUp(Vec2(700, 700));  // lifted outside: cancelled
    EXPECT_EQ(window->presses.size(), 1u);
    EXPECT_EQ(clicks().size(), 2u);
}

TEST_F(TouchSpriteTest, ClickSoundFollowsTheStoredSwitch) {
    // Silences the click but leaves the press itself working.
    UserDefault::getInstance()->setBoolForKey("game_music_key", false);
    button(window, Vec2(300, 300), window);
    test::tap(Vec2(300, 300));
    EXPECT_TRUE(clicks().empty());
    EXPECT_EQ(window->presses.size(), 1u);
}

TEST_F(TouchSpriteTest, NullTargetOnlyClicks) {
    ZQTouchSprite* b = ZQTouchSprite::createWithFile("res/b.png", nullptr, zq_press_selector(Window::onPress));
    b->setPosition(300, 300);
    window->addChild(b);
    test::tap(Vec2(300, 300));
    EXPECT_EQ(clicks().size(), 1u);
    EXPECT_TRUE(window->presses.empty());
}

// The second button is refused because the first was pressed 0.2 seconds before, and that refusal
// starts the interval again. Only after a pause of 0.4 seconds does a press run.
TEST_F(TouchSpriteTest, OneDebounceForAllButtons) {
    button(window, Vec2(300, 300), window);
    button(window, Vec2(600, 300), window);
    test::tap(Vec2(300, 300));
    stepSeconds(0.2f);
    test::tap(Vec2(600, 300));
    EXPECT_EQ(window->presses.size(), 1u);
    stepSeconds(0.2f);  // 0.2 s after the refused one: refused again
    test::tap(Vec2(300, 300));
    EXPECT_EQ(window->presses.size(), 1u);
    pause();
    test::tap(Vec2(600, 300));
    EXPECT_EQ(window->presses.size(), 2u);
}

// The selector names the base method, but the call goes through the target object, so the override
// runs.
TEST_F(TouchSpriteTest, VirtualSelectorResolvesThroughTheTarget) {
    auto* special = createAutoreleased<SpecialWindow>();
    scene->addChild(special);
    button(special, Vec2(300, 300), special);
    test::tap(Vec2(300, 300));
    EXPECT_EQ(special->presses, (std::vector<std::string>{"special"}));
}

// The button is a child of the window it closes, so both leave the scene in the middle of the
// button's own press. The window must be gone by the end of the next frame.
TEST_F(TouchSpriteTest, WindowClosingItselfFromItsButton) {
    bool destroyed = false;
    window->destroyed = &destroyed;
    window->closeOnPress = true;
    button(window, Vec2(300, 300), window);
    test::tap(Vec2(300, 300));
    EXPECT_EQ(window->getParent(), nullptr);
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchSpriteTest, ARemovedWindowIsNeverCalledBack) {
    bool destroyed = false;
    auto* target = createAutoreleased<Window>();
    target->destroyed = &destroyed;
    scene->addChild(target);
    // The button lives elsewhere in the scene and outlives its target's stay.
    button(scene, Vec2(300, 300), target);
    // The target leaves the scene but is not destroyed, since the button still holds it. That is
    // why a tap can check the target and skip the call without touching freed memory.
    target->removeFromParent();
    step();
    EXPECT_FALSE(destroyed);  // held while the button is in the scene
    test::tap(Vec2(300, 300));
    EXPECT_TRUE(target->presses.empty());
    EXPECT_TRUE(consoleContains("target has left the scene"));
    // Removing the button drops the last hold on the target, which is then destroyed.
    scene->removeAllChildren();
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchSpriteTest, AButtonThatComesBackTakesTouchesAgain) {
    ZQTouchSprite* b = button(window, Vec2(300, 300), window);
    // Without this reference the button could be destroyed on removal and could not be added
    // again.
    RefPtr<ZQTouchSprite> hold(b);
    b->removeFromParent();
    test::tap(Vec2(300, 300));
    EXPECT_TRUE(window->presses.empty());
    window->addChild(b);
    // Keeps the result of the second tap independent of the first one.
    pause();
    test::tap(Vec2(300, 300));
    EXPECT_EQ(window->presses.size(), 1u);
}

TEST_F(TouchSpriteTest, SwallowsTheTouch) {
    struct Under : Layer {
        int began = 0;
        bool onTouchBegan(Touch*, Event*) override { return ++began, true; }
    };
    auto* under = createAutoreleased<Under>();
    under->setTouchEnabled(true);
    scene->addChild(under, -1);
    ZQTouchSprite* b = button(window, Vec2(300, 300), window);
    EXPECT_TRUE(b->isSwallowTouches());
    test::tap(Vec2(300, 300));
    EXPECT_EQ(under->began, 0);
    // A tap beside the button reaches the layer below. This proves that the layer does listen, so
    // the zero above means that the button kept the touch.
    test::tap(Vec2(900, 900));
    EXPECT_EQ(under->began, 1);
}

TEST_F(TouchSpriteTest, DisablingReachesChildButtonsOnly) {
    ZQTouchSprite* cross =
        ZQTouchSprite::createCrossButton("res/bg.png", "res/fg.png", window, zq_press_selector(Window::onPress));
    ASSERT_NE(cross, nullptr);
    ASSERT_EQ(cross->getChildrenCount(), 1u);
    auto* inner = dynamic_cast<ui::Button*>(cross->getChildren().at(0));
    ASSERT_NE(inner, nullptr);
    // The inner button lets the touch through, so it does not keep it from the button around it.
    EXPECT_FALSE(inner->isSwallowTouches());
    EXPECT_TRUE(inner->getPosition().equals(Vec2(50, 50)));
    cross->setEnabled(false);
    EXPECT_FALSE(cross->isEnabled());
    EXPECT_FALSE(cross->isBright());
    EXPECT_FALSE(inner->isEnabled());
    EXPECT_FALSE(inner->isBright());
    cross->setEnabled(true);
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_TRUE(inner->isBright());

    ZQTouchSprite* framed = ZQTouchSprite::createCrossButtonWithSpriteFrameName("bg.png", "fg.png", window,
                                                                                zq_press_selector(Window::onPress));
    ASSERT_NE(framed, nullptr);
    auto* picture = dynamic_cast<ui::ImageView*>(framed->getChildren().at(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->getPosition().equals(Vec2(50, 55)));
    // Here the inner picture is an ImageView, not a button, so disabling the outer button leaves
    // it enabled and bright.
    framed->setEnabled(false);
    EXPECT_TRUE(picture->isEnabled());
    EXPECT_TRUE(picture->isBright());
}

TEST_F(TouchSpriteTest, DisabledButtonTakesNoPress) {
    ZQTouchSprite* b = button(window, Vec2(300, 300), window);
    b->setEnabled(false);
    test::tap(Vec2(300, 300));
    // A disabled button does not even click, unlike one with a null target.
    EXPECT_TRUE(clicks().empty());
    EXPECT_TRUE(window->presses.empty());
}

}  // namespace
