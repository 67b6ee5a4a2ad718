/*
 * Checks the short text toasts and the loading toast with its growing dots by advancing time in a
 * running scene and reading the nodes they build. ZQToast's make functions put the toast into the
 * running scene themselves and take it out again, so the tests find toasts by their tag. A
 * ToastLoading is created and added by the test. Sizes are checked against the label's own size,
 * so the tests do not depend on exact font metrics.
 */
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Placeholders.h"
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "BaseCore/ToastLoading.h"
#include "BaseCore/ZQToast.h"
#include "scene/ToolkitFixture.h"
#include "support/Found.h"

namespace {

using toolkit::childOf;

// Starts a scene for each test, because a toast made with no scene running is dropped.
class ToastTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        runScene();
    }
    // Searches the scene again on each call, because a holder from an earlier list may be gone
    // once time has passed. Toasts come out in child order, the oldest first.
    std::vector<eng::LayerColor*> toasts() {
        std::vector<eng::LayerColor*> out;
        for (eng::Node* c : scene()->getChildren())
            if (c->getTag() == ZQToast::kToastTag) out.push_back(dynamic_cast<eng::LayerColor*>(c));
        return out;
    }
    // The label hangs below the frame and not directly below the holder, so both steps are needed.
    // The result is null when there is no label.
    static eng::Label* labelOf(eng::Node* holder) { return childOf<eng::Label>(childOf<eng::Scale9Sprite>(holder)); }
};

TEST_F(ToastTest, ToastIsCentredSlidesUpStaysAndGoes) {
    ZQToast::makeText("hello", 3);
    auto list = toasts();
    ASSERT_EQ(list.size(), 1u);
    eng::LayerColor* holder = list[0];
    EXPECT_EQ(holder->getLocalZOrder(), ZQToast::kToastZOrder);
    EXPECT_EQ(holder->getOpacity(), 0);
    eng::Label* label = labelOf(holder);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "hello");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 36);
    eng::Size size = holder->getContentSize();
    // The holder is the text plus 80 on each side, and 25 above and below.
    EXPECT_FLOAT_EQ(size.width, label->getContentSize().width + 160);
    EXPECT_FLOAT_EQ(size.height, label->getContentSize().height + 50);
    // The position is the holder's lower left corner. Half the width is taken off to centre it
    // across, while its lower edge, not its middle, starts at half the window height.
    EXPECT_FLOAT_EQ(holder->getPositionX(), 960 - size.width / 2);
    EXPECT_FLOAT_EQ(holder->getPositionY(), 540);
    // The frame fills the holder and the label sits at its centre.
    eng::Scale9Sprite* frame = childOf<eng::Scale9Sprite>(holder);
    ASSERT_NE(frame, nullptr) << "the Scale9Sprite child";
    EXPECT_EQ(frame->getContentSize(), size);
    EXPECT_EQ(frame->getPictureName(), "CommonToastBg.png");
    EXPECT_EQ(label->getPosition(), eng::Vec2(size.width / 2, size.height / 2));

    // The slide takes 0.1 seconds and raises the toast by a tenth of its starting height, from 540
    // to 594.
    stepSeconds(0.1f);
    EXPECT_NEAR(holder->getPositionY(), 540 * 1.1f, 1e-3);
    // This makes 2.9 seconds in all, when a three second toast must still be there. The next step
    // reaches 3.2 seconds, when it must be gone.
    stepSeconds(2.8f);
    EXPECT_EQ(toasts().size(), 1u);
    stepSeconds(0.3f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastTest, LongTextWrapsAtThreeFifthsOfTheWindow) {
    ZQToast::makeText(std::string(2000, 'x'), 3);
    eng::LayerColor* holder = toasts().at(0);
    eng::Label* label = labelOf(holder);
    ASSERT_NE(label, nullptr) << "the toast's label";
    // Three fifths of 1920 is 1152. The limit is on the label, so the holder is wider by its
    // padding.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 1920 * 3 / 5.f);
    EXPECT_GT(label->getLines().size(), 10u);
    EXPECT_GT(holder->getContentSize().height, 10 * 36);
}

// Both toasts start at the same height, and neither moves or shortens the other. At 1.2 seconds
// the one second toast has gone, and at 2.2 seconds the other has too.
TEST_F(ToastTest, ToastsStackAndLeaveOnTheirOwnSchedules) {
    ZQToast::makeText("first", 1);
    ZQToast::makeText("second", 2);
    auto list = toasts();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getPosition(), eng::Vec2(960 - list[0]->getContentSize().width / 2, 540));
    EXPECT_EQ(test::found(labelOf(list[1]), "the toast's label")->getString(), "second");  // newest drawn last
    stepSeconds(1.2f);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(test::found(labelOf(toasts()[0]), "the toast's label")->getString(), "second");
    stepSeconds(1.0f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastTest, ZeroSecondsStillSlidesThenGoes) {
    ZQToast::makeText("quick", 0);
    // Three frames reach only the middle of the slide, so the toast must still be there. The next
    // 0.05 seconds finish the slide, and with no time to stay it leaves at once.
    step(3);  // 0.05 s
    ASSERT_EQ(toasts().size(), 1u);
    stepSeconds(0.05f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastTest, HeightFractionPlacesTheLowerEdgeAndSlidesByATenth) {
    ZQToast::makeTextWithHeight("low", 4, 0.3f);
    eng::LayerColor* holder = toasts().at(0);
    // The lower edge starts at 324 and ends at 356.4. The slide is a tenth of that starting
    // height, not a tenth of the window, which would end at 432.
    EXPECT_FLOAT_EQ(holder->getPositionY(), 1080 * 0.3f);
    stepSeconds(0.1f);
    EXPECT_NEAR(holder->getPositionY(), 1080 * 0.33f, 1e-3);
}

TEST_F(ToastTest, WithoutRetinaPaddingAndFontAreHalved) {
    // Must come before makeText, since the sizes are worked out when the toast is made. Font 36
    // becomes 18, and the padding of 160 by 50 becomes 80 by 25.
    toolkit::applyScreen({"960x540", 1920, 1080, false});
    ZQToast::makeText("half", 3);
    eng::LayerColor* holder = toasts().at(0);
    eng::Label* label = labelOf(holder);
    ASSERT_NE(label, nullptr) << "the toast's label";
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 18);
    EXPECT_FLOAT_EQ(holder->getContentSize().width - label->getContentSize().width, 80);
    EXPECT_FLOAT_EQ(holder->getContentSize().height - label->getContentSize().height, 25);
    EXPECT_FLOAT_EQ(holder->getPositionY(), 270);
}

TEST_F(ToastTest, FrameMakersUseTheirFrameAndTheSmallerPadding) {
    toolkit::ToolkitFixture::addFrame("OtherBg.png", 50, 50);
    ZQToast::makeTextWithSpriteFrameName("framed", "OtherBg.png", 7, 4.8f);
    writePng("res/Images/toastbg.png", 40, 40);
    ZQToast::makeText("filed", "res/Images/toastbg.png", 0, 2);
    auto list = toasts();
    ASSERT_EQ(list.size(), 2u);
    for (eng::LayerColor* holder : list) {
        eng::Label* label = labelOf(holder);
        ASSERT_NE(label, nullptr) << "the toast's label";
        // Toasts made with a frame of their own get 20 of padding in height, against the 50 of a
        // plain toast.
        EXPECT_FLOAT_EQ(holder->getContentSize().height - label->getContentSize().height, 20);
    }
    EXPECT_EQ(test::found(childOf<eng::Scale9Sprite>(list[0]), "the Scale9Sprite child")->getPictureName(), "OtherBg.png");
    EXPECT_EQ(test::found(childOf<eng::Scale9Sprite>(list[1]), "the Scale9Sprite child")->getPictureName(), "res/Images/toastbg.png");
}

// The caller gets a placed and tagged toast but has to add it to a scene. With no action running,
// nothing fades it in or takes it away.
TEST_F(ToastTest, CreateToastIsNotShownAndHasNoActions) {
    eng::LayerColor* holder = ZQToast::createToast("alone", 9);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getParent(), nullptr);
    EXPECT_EQ(holder->getTag(), ZQToast::kToastTag);
    EXPECT_EQ(holder->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(holder->getPositionY(), 540);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastTest, MissingFrameArtStillShowsTheText) {
    // With placeholders off the frame really has no picture. The label is still found through the
    // Scale9Sprite, so that node is made even without art.
    eng::Placeholders::setEnabled(false);
    ZQToast::makeTextWithSpriteFrameName("no art", "Missing.png", 0, 1);
    eng::Label* label = labelOf(toasts().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "no art");
}

TEST_F(ToastTest, NoRunningSceneShowsNothingAndDoesNotCrash) {
    // SetUp has already started a scene, so the program is started afresh to get back to the state
    // without one.
    restartProgram();  // no scene runs yet
    ZQToast::makeText("nowhere", 1);
    EXPECT_TRUE(consoleContains("ZQToast: no running scene for the toast \"nowhere\""));
}

TEST_F(ToastTest, LoadingToastDotsGrowEverySecondAndStartAgain) {
    ToastLoading* t = ToastLoading::create("wait", 0);
    ASSERT_NE(t, nullptr);
    scene()->addChild(t);
    struct Tick {
        float at;
        const char* text;
    };
    // The text keeps a length of ten: four letters, then six places that hold dots or spaces. One
    // dot is added each second up to six, and second 7 starts again with none, so a round takes
    // seven seconds.
    const Tick ticks[] = {{0, "wait      "}, {1, "wait.     "}, {2, "wait..    "},
                          {6, "wait......"}, {7, "wait      "}, {8, "wait.     "}};
    float now = 0;
    for (const Tick& tick : ticks) {
        // Goes a millisecond past the whole second, so that the tick due then has surely run. That
        // margin is kept in now, so it does not add up: from 1.001 the next step is 1.0, which
        // gives 2.001.
        if (tick.at > now) stepSeconds(tick.at - now + 0.001f), now = tick.at + 0.001f;
        EXPECT_EQ(t->getpLabel()->getString(), tick.text) << "at " << tick.at;
    }
}

TEST_F(ToastTest, LoadingToastLayoutOfBothMakers) {
    ToastLoading* plain = ToastLoading::create("wait", 0);
    EXPECT_EQ(plain->getpBg(), nullptr);
    EXPECT_EQ(plain->getpLabel()->getTextColor(), eng::Color4B(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(plain->getpLabel()->getSystemFontSize(), 46);
    // With a centred anchor that is not ignored, setting the position places the middle of the
    // toast, not its lower left corner.
    EXPECT_EQ(plain->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(plain->isIgnoreAnchorPointForPosition());
    eng::Size size = plain->getContentSize();
    EXPECT_FLOAT_EQ(size.width, plain->getpLabel()->getContentSize().width + 160);
    EXPECT_FLOAT_EQ(size.height, plain->getpLabel()->getContentSize().height + 50);

    // The longer maker adds a background of the toast's own size and takes colour and font size
    // from its arguments, where the short one uses black and 46.
    ToastLoading* framed = ToastLoading::create("wait", 0, eng::Color3B(10, 20, 30), "", 40);
    ASSERT_NE(framed->getpBg(), nullptr);
    EXPECT_EQ(framed->getpBg()->getContentSize(), framed->getContentSize());
    EXPECT_EQ(framed->getpLabel()->getFontName(), "res/Fonts/FounderSemiBold.ttf");
    EXPECT_EQ(framed->getpLabel()->getTextColor(), eng::Color4B(10, 20, 30, 255));
    EXPECT_FLOAT_EQ(framed->getpLabel()->getSystemFontSize(), 40);
}

TEST_F(ToastTest, LoadingToastStopsTickingWhenItLeaves) {
    ToastLoading* t = ToastLoading::create("wait", 0);
    // Keeps the toast alive after it leaves the scene, so that its label can still be read at the
    // end.
    eng::RefPtr<ToastLoading> keep(t);
    scene()->addChild(t);
    stepSeconds(1.01f);
    t->removeFromParent();
    stepSeconds(3);
    // One tick ran before the removal. Had the ticking gone on for three more seconds, there would
    // be more dots.
    EXPECT_EQ(t->getpLabel()->getString(), "wait.     ");
}

}  // namespace
