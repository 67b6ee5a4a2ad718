// The lobby's landscape as a player drags it through the touch path: a quick release flings it on
// with a slowing speed until the end holds it, a drag past the end with bounce eases back, and while
// the loading scene shows no press reaches anything.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "View/Lobby/Scroller.h"
#include "View/Login/LoadingScene.h"
#include "support/SceneHelpers.h"
#include "PressesRoomsFixture.h"

namespace {

using test::PayloadWriter;

class LandscapeDrags : public presses::PressesRooms {
protected:
    // Three ground pictures 1201 wide: each stands 1200 wide, the landscape 3600.
    void SetUp() override {
        PressesRooms::SetUp();
        for (int i = 1; i <= 3; ++i) test::addFrame("Lobby2Bg" + std::to_string(i) + ".png", 1201, 700);
        runScene(LobbyScene::create());
        stepSeconds(0.5f);
        clearRequests();
    }
    float shown() { return mainView()->getpScrollLayer()->getPositionX(); }
    // Its right end in view.
    float leftmost() { return -(3600.f - director()->getVisibleSize().width); }
    eng::Vec2 start() {
        return eng::Vec2(director()->getVisibleSize().width * 0.5f, director()->getVisibleSize().height * 0.45f);
    }
    // Moves the finger by the offsets, one frame after each, and leaves it down.
    void moveBy(eng::Vec2& at, float dx, int moves) {
        for (int i = 0; i < moves; ++i) {
            at = at + eng::Vec2(dx, 0);
            test::touchMove(at);
            step();
        }
    }
    eng::Node* mailEntrance() { return test::found(mainView()->getpScrollLayer()->getChildByTag(7), "the mail entrance"); }
    // Drags the landscape, the finger held still before lifting, until the node stands mid-screen.
    void bringIntoView(eng::Node* node) {
        const float width = director()->getVisibleSize().width;
        for (int i = 0; i < 12; ++i) {
            const float x = test::worldCenter(node).x;
            if (x > width * 0.3f && x < width * 0.7f) return;
            eng::Vec2 at = start();
            test::touchDown(at);
            moveBy(at, x < width * 0.3f ? 60.f : -60.f, 5);
            stepSeconds(0.2f);
            test::touchUp(at);
            stepSeconds(1.0f);
        }
    }
    static std::string firstMailPage() {
        PayloadWriter w;
        w.writeShort(3).writeInt(0).writeShort(1).writeShort(20);
        return hexOf(w);
    }
    // Where a fling ends, frame by frame as the lobby steps its scroller (0.7 of the frame time):
    // the speed is eight times the distance from the mean of the last positions (at most five) to
    // the position, and it falls by 200 a second inside the range, 1000 outside, until it crosses
    // zero; with no bounce the range's ends stop it.
    static float flingEnd(std::vector<float> samples, float pos, float min, float max) {
        if (samples.size() > 5) samples.erase(samples.begin(), samples.end() - 5);
        int32_t sum = 0;
        for (float s : samples) sum += std::abs(int32_t(s));
        float speed = (float(sum / int32_t(samples.size())) + pos) * 8;
        const float dt = 0.7f / 60;
        for (int frame = 0; frame < 100000; ++frame) {
            const float a = (pos < min || pos > max) ? 1000.f : 200.f;
            const float next = speed >= 0 ? speed - a * dt : speed + a * dt;
            if (next * float(int32_t(speed)) <= 0) break;
            speed = next;
            pos += dt * next;
            if (pos < min) return min;
            if (pos > max) return max;
        }
        return pos;
    }
};

// A quick release flings the landscape on in the direction of the last movement, slowing down;
// a fling that reaches the right end stops there.
TEST_F(LandscapeDrags, AQuickReleaseFlingsOnUntilTheSpeedIsSpent) {
    const float min = leftmost();
    eng::Vec2 at = start();
    test::touchDown(at);
    moveBy(at, -50.f, 4);
    test::touchUp(at);
    step();
    const float first = shown();
    EXPECT_LT(first, -200.f) << "the landscape goes on moving left";
    step();
    const float second = shown();
    stepSeconds(0.5f);
    const float later = shown();
    step();
    EXPECT_LT(later - shown(), first - second) << "the fling slows down";
    stepSeconds(10.f);
    EXPECT_NEAR(shown(), flingEnd({-50, -100, -150, -200}, -200, min, 0), 1.f);

    // From there, a fling far larger than what is left stops at the right end.
    const float from = shown();
    at = start() + eng::Vec2(300, 0);
    test::touchDown(at);
    moveBy(at, -150.f, 4);
    test::touchUp(at);
    stepSeconds(10.f);
    ASSERT_LT(flingEnd({from - 150, from - 300, from - 450, from - 600}, std::max(from - 600, min), -1e9f, 0), min)
        << "the fling would carry past the end";
    EXPECT_NEAR(shown(), min, 0.5f) << "the right end stops the fling";
    stepSeconds(2.f);
    EXPECT_NEAR(shown(), min, 0.5f) << "and it stays there";
}

// With bounce allowed, a drag past an end moves at half the finger's speed, and the landscape eases
// back to the end once the finger is lifted.
TEST_F(LandscapeDrags, WithBounceADragPastTheEndMovesHalfAndEasesBack) {
    mainView()->getpScroller()->setpAllowBounce(true);
    eng::Vec2 at = start();
    test::touchDown(at);
    step();
    moveBy(at, 40.f, 4);
    EXPECT_NEAR(shown(), 80.f, 0.5f) << "half of 160";
    stepSeconds(0.2f);
    test::touchUp(at);
    step();
    stepSeconds(0.3f);
    const float easing = shown();
    EXPECT_GT(easing, 0.f);
    stepSeconds(8.f);
    EXPECT_FLOAT_EQ(shown(), 0.f) << "back at the end exactly";
}

// While the loading scene shows, no touch or key reaches anything; the scene it leads to takes the
// player's presses again.
TEST_F(LandscapeDrags, NothingTakesAPressWhileLoadingAndTheNextSceneDoes) {
    for (int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        LoadingScene* loading = LoadingScene::createWithTag(kind);
        ASSERT_TRUE(loading);
        director()->replaceScene(loading);
        step();
        ASSERT_EQ(scene(), loading);
        test::TouchProbe* probe = test::addTouchProbe(loading, 10);
        step();
        clearRequests();
        test::tap(test::worldCenter(probe));
        test::drag(start(), start() + eng::Vec2(-200, 0), 4);
        test::pressBack();
        step();
        EXPECT_EQ(probe->began, 0) << "the touches are not taken";
        EXPECT_EQ(scene(), loading);
        stepSeconds(1.0f);
        ASSERT_TRUE(dynamic_cast<LobbyScene*>(scene())) << "the lobby follows";
        stepSeconds(0.5f);
        EXPECT_TRUE(requestsOf(0x020103).empty()) << "the back key pressed while loading logs nothing out";
        EXPECT_FLOAT_EQ(shown(), 0.f) << "the drag while loading moved nothing";
        bringIntoView(mailEntrance());
        clearRequests();
        tapOn(mailEntrance());
        step();
        EXPECT_EQ(sent(0x040101), std::vector<std::string>{firstMailPage()}) << "the lobby takes the tap";
    }
}

}  // namespace
