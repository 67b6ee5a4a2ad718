/*
 * Checks the ready-made forms of CommDialog, their layout, and who is called when a button closes
 * or keeps the dialog. A ScreenLayer plays the window that opened the dialog: it lies below it,
 * counts the touches that get through and records each callback. Dialogs are shown under tag 900,
 * by which the tests find or remove them. The last two tests follow ownership, using a global
 * count of living layers to see whether a dialog holds its target and lets it go again.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQTouchSprite.h"
#include "scene/ToolkitFixture.h"
#include "support/Found.h"

namespace {

using toolkit::childOf;
using toolkit::countOf;

// Constructions minus destructions, so a layer that was freed or leaked can be noticed without
// touching it.
int g_layersAlive = 0;
// Counts close callbacks outside the layer, so it can still be read when the layer may already be
// gone.
int g_closed = 0;

// A screen layer that owns callbacks and counts what reaches it.
class ScreenLayer : public eng::Layer {
public:
    // The new layer is autoreleased, so it lasts beyond the next frames only if a parent or a
    // dialog holds it.
    static ScreenLayer* create() { return eng::createAutoreleased<ScreenLayer>(); }
    ScreenLayer() { ++g_layersAlive; }
    ~ScreenLayer() override { --g_layersAlive; }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++touches;
        return true;
    }
    void onLeft(eng::Ref* sender) {
        ++lefts;
        lastSender = sender;
    }
    void onRight(eng::Ref*) { ++rights; }
    // Counted twice, in the layer and globally, because one test looks at the result after the
    // layer has left the scene.
    void onClosed(eng::Ref* sender) {
        ++closed;
        ++g_closed;
        lastSender = sender;
    }
    // Removes the dialog it was pressed in, as callers do by tag.
    void onRemoveDialog(eng::Ref*) {
        ++lefts;
        if (eng::Scene* s = eng::Director::getInstance()->getRunningScene()) s->removeChildByTag(900);
    }
    int touches = 0, lefts = 0, rights = 0, closed = 0;
    // Compared by address; it holds no reference to the sender.
    eng::Ref* lastSender = nullptr;
};

class CommDialogTest : public toolkit::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Reset before the screen layer is created, so each test starts with a count of exactly 1.
        g_layersAlive = 0;
        g_closed = 0;
        runScene();
        screen = ScreenLayer::create();
        screen->setTouchEnabled(true);
        scene()->addChild(screen, 10);
    }
    // Tag 900 is shared with shown() and onRemoveDialog, so the three have to change together.
    void show(CommDialog* d) { scene()->addChild(d, 2000, 900); }
    CommDialog* shown() { return dynamic_cast<CommDialog*>(scene()->getChildByTag(900)); }
    // The buttons of the dialog, left to right (the close button excluded).
    static std::vector<ZQTouchSprite*> buttons(CommDialog* d) {
        std::vector<ZQTouchSprite*> out;
        for (eng::Node* c : d->getpBg()->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(c))
                if (b != d->getmClose()) out.push_back(b);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
        return out;
    }
    static std::string buttonText(ZQTouchSprite* b) { return test::found(childOf<eng::Label>(b), "the Label child")->getString(); }
    // A press a little after the previous one, as the buttons' debounce wants.
    void press(eng::Node* n) {
        // The wait is simulated time, so a press also moves on whatever animation the dialog is
        // running.
        stepSeconds(0.35f);
        test::tapNode(n);
        step();
    }

    ScreenLayer* screen = nullptr;
};

TEST_F(CommDialogTest, PresetsHaveTheirCloseButtonMessageAndButtons) {
    // One row for each creator: whether a close button and a message exist, the button texts from
    // left to right, and whether the dialog keeps its middle button for later access.
    struct Preset {
        const char* name;
        CommDialog* dialog;
        bool close;
        bool message;
        std::vector<std::string> buttons;
        bool midKept;
    };
    auto left = zq_press_selector(ScreenLayer::onLeft);
    auto right = zq_press_selector(ScreenLayer::onRight);
    // All dialogs are created up front and checked without a frame step in between, since none of
    // them has a parent to hold it.
    std::vector<Preset> presets = {
        {"one+message", CommDialog::creatOneBtnOneMessage("OK", "msg"), false, true, {"OK"}, false},
        {"one+message+callback",
         CommDialog::creatOneBtnOneMessageWithCallBack("Go", "msg", screen, left),
         false,
         true,
         {"Go"},
         true},
        {"one", CommDialog::createOneBtn("One", screen, left, true), true, false, {"One"}, true},
        {"common", CommDialog::createCommon(), true, false, {}, false},
        {"two", CommDialog::createTwoBtn("L", "R", screen, left, right), true, false, {"L", "R"}, false},
        {"two+message",
         CommDialog::creatTwoBtnOneMessage("L", "R", "msg", screen, left, right),
         true,
         true,
         {"L", "R"},
         false},
    };
    for (const Preset& p : presets) {
        CommDialog* d = p.dialog;
        ASSERT_NE(d, nullptr) << p.name;
        EXPECT_EQ(d->getOpacity(), 200) << p.name;
        EXPECT_EQ(d->getParent(), nullptr) << p.name;  // the creators do not show it
        eng::Sprite* bg = d->getpBg();
        EXPECT_EQ(bg->getPosition(), eng::Vec2(960, 540)) << p.name;
        EXPECT_EQ(bg->getContentSize(), eng::Size(1255, 715)) << p.name;
        EXPECT_EQ(d->getmClose() != nullptr, p.close) << p.name;
        if (d->getmClose()) {
            // The background is 1255 by 715, so the close button sits 10 from its right edge and
            // 12 from its top.
            EXPECT_EQ(d->getmClose()->getPosition(), eng::Vec2(1245, 703)) << p.name;
            EXPECT_EQ(d->getmClose()->getLocalZOrder(), 4) << p.name;
        }
        // The message label is found by tag 101, which keeps it apart from other labels on the
        // background.
        eng::Label* message = childOf<eng::Label>(bg, 101);
        EXPECT_EQ(message != nullptr, p.message) << p.name;
        if (message) {
            EXPECT_EQ(message->getString(), "msg");
            EXPECT_EQ(message->getPosition(), eng::Vec2(1255 * 0.5f, 715 * 0.55f));
            EXPECT_EQ(message->getTextColor(), eng::Color4B(255, 225, 84, 255));
        }
        auto list = buttons(d);
        // Fatal on purpose, because the loop below uses the same index for both lists.
        ASSERT_EQ(list.size(), p.buttons.size()) << p.name;
        for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(buttonText(list[i]), p.buttons[i]) << p.name;
        // Having one button is not enough: the plain message form shows a button too, yet
        // getmMidBtn returns null for it.
        EXPECT_EQ(d->getmMidBtn() != nullptr, p.midKept) << p.name;
        // No frame has run yet, so this is the scale the dialog starts with.
        EXPECT_FLOAT_EQ(bg->getScale(), 0.9f) << p.name;
    }
}

TEST_F(CommDialogTest, ButtonPlacesAndColours) {
    CommDialog* one = CommDialog::creatOneBtnOneMessage("OK", "m");
    ZQTouchSprite* single = buttons(one).at(0);
    // The x is the whole number 627, not the exact half of 1255, which is 627.5.
    EXPECT_EQ(single->getPosition(), eng::Vec2(627, 75));
    EXPECT_EQ(single->getNormalFile(), "Common2Button0.png");
    eng::Label* text = childOf<eng::Label>(single);
    ASSERT_NE(text, nullptr) << "the Label child";
    EXPECT_EQ(text->getTextColor(), eng::Color4B(88, 17, 1, 255));
    // Works out to 180 and 71.5, a little above the middle of a button 130 high.
    EXPECT_EQ(text->getPosition(), eng::Vec2(360 * 0.5f, 130 * 0.55f));
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 60);

    // Both callbacks may be null here, since the buttons are looked at and not pressed.
    CommDialog* two = CommDialog::createTwoBtn("L", "R", screen, nullptr, nullptr);
    auto list = buttons(two);
    EXPECT_EQ(list.at(0)->getPosition(), eng::Vec2(342, 75));
    EXPECT_EQ(list.at(0)->getNormalFile(), "Common2Button6.png");
    EXPECT_EQ(test::found(childOf<eng::Label>(list.at(0)), "the Label child")->getTextColor(), eng::Color4B(0, 43, 88, 255));
    EXPECT_EQ(list.at(1)->getPosition(), eng::Vec2(897, 75));
    EXPECT_EQ(list.at(1)->getNormalFile(), "Common2Button0.png");
}

TEST_F(CommDialogTest, ButtonWithoutCallbackClosesAndRunsTheCloseCallback) {
    // This creator is used because it keeps the middle button even when the callback is null, so
    // the test can press it.
    CommDialog* d = CommDialog::creatOneBtnOneMessageWithCallBack("OK", "m", screen, nullptr);
    d->setCloseCallBackFunc(screen, zq_press_selector(ScreenLayer::onClosed));
    show(d);
    // Gives the freshly shown dialog time before the first press.
    stepSeconds(0.3f);
    press(d->getmMidBtn());
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(screen->closed, 1);
    // Comparing the address is enough; the dialog has already left the scene at this point.
    EXPECT_EQ(screen->lastSender, d);  // the closing dialog is the argument
}

TEST_F(CommDialogTest, ButtonWithCallbackLeavesTheDialogOpen) {
    CommDialog* d = CommDialog::createTwoBtn("L", "R", screen, zq_press_selector(ScreenLayer::onLeft),
                                             zq_press_selector(ScreenLayer::onRight));
    show(d);
    stepSeconds(0.3f);
    auto list = buttons(d);
    press(list.at(0));
    press(list.at(1));
    // A button with a callback leaves closing to that callback, so after two presses the dialog is
    // still there.
    EXPECT_EQ(shown(), d);
    EXPECT_EQ(screen->lefts, 1);
    EXPECT_EQ(screen->rights, 1);

    CommDialog* d2 = CommDialog::createOneBtn("X", screen, zq_press_selector(ScreenLayer::onRemoveDialog), false);
    // The first dialog goes before the second is shown, because both use tag 900 and a lookup
    // would be ambiguous.
    scene()->removeChildByTag(900);
    show(d2);
    // The middle button is read before the press; afterwards the dialog has been removed and d2
    // must not be used.
    press(d2->getmMidBtn());
    EXPECT_EQ(shown(), nullptr);  // removed by its own callback
}

TEST_F(CommDialogTest, TouchesOutsideNeitherCloseNorReachBelow) {
    show(CommDialog::creatOneBtnOneMessage("OK", "m"));
    // The background spans about 332 to 1588 across and 182 to 898 up at full scale, so both taps
    // land outside it.
    test::tap(eng::Vec2(20, 20));
    test::tap(eng::Vec2(1900, 1000));
    step();
    EXPECT_NE(shown(), nullptr);
    EXPECT_EQ(screen->touches, 0);
}

TEST_F(CommDialogTest, RemovingByTagSkipsTheCloseCallbackTheCloseButtonRunsIt) {
    CommDialog* d = CommDialog::createCommon();
    d->setCloseCallBackFunc(screen, zq_press_selector(ScreenLayer::onClosed));
    show(d);
    // Removal from outside bypasses the closing path, so code that removes a dialog by tag cannot
    // rely on the close callback.
    scene()->removeChildByTag(900);
    EXPECT_EQ(screen->closed, 0);

    // A second dialog is needed, since the first one was given up with its removal.
    CommDialog* d2 = CommDialog::createCommon();
    d2->setCloseCallBackFunc(screen, zq_press_selector(ScreenLayer::onClosed));
    show(d2);
    stepSeconds(0.3f);
    press(d2->getmClose());
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(screen->closed, 1);
}

TEST_F(CommDialogTest, LongMessageWrapsAt900AndIsCentredInItsBox) {
    // The run of 300 letters has no break inside it, so it has to be split within the word; the
    // space then offers an ordinary break.
    CommDialog* d = CommDialog::creatOneBtnOneMessage("OK", std::string(300, 'a') + " " + std::string(30, 'b'));
    eng::Label* message = childOf<eng::Label>(d->getpBg(), 101);
    ASSERT_NE(message, nullptr) << "the Label child";
    // The size is that of the fixed text box and does not shrink or grow with the text.
    EXPECT_EQ(message->getContentSize(), eng::Size(900, 500));
    EXPECT_GT(message->getLines().size(), 1u);
    // Lines start at the left edge of the box; the centring is vertical.
    EXPECT_EQ(message->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    EXPECT_EQ(message->getVerticalAlignment(), eng::TextVAlignment::CENTER);
    EXPECT_FLOAT_EQ(message->getSystemFontSize(), 48);
}

TEST_F(CommDialogTest, ShowFramePutsItOnTheRunningSceneWithoutTag) {
    CommDialog* d = CommDialog::creatOneBtnOneMessage("OK", "m");
    d->ShowFrame();
    // The parent is checked directly, because without a tag shown() would not find this dialog.
    EXPECT_EQ(d->getParent(), scene());
    EXPECT_EQ(d->getLocalZOrder(), 2000);
    EXPECT_EQ(d->getTag(), eng::Node::INVALID_TAG);
}

TEST_F(CommDialogTest, CallbacksNeverReachAWindowThatLeftTheScene) {
    // The dialog sits on the scene while its opener is removed (and would be freed).
    CommDialog* d = CommDialog::createTwoBtn("L", "R", screen, zq_press_selector(ScreenLayer::onLeft), nullptr);
    d->setCloseCallBackFunc(screen, zq_press_selector(ScreenLayer::onClosed));
    show(d);
    stepSeconds(0.3f);
    // The scene drops its reference here, leaving the dialog as the holder of the layer.
    screen->removeFromParent();
    step();
    ASSERT_EQ(g_layersAlive, 1);  // held by the dialog, not freed under it
    // The layer is alive but outside the scene, so the press must be refused and reported, not
    // delivered.
    press(buttons(d).at(0));
    EXPECT_EQ(screen->lefts, 0);
    EXPECT_TRUE(consoleContains("target has left the scene"));
    stepSeconds(0.35f);
    test::tapNode(d->getmClose());  // the dialog goes, and with it the last hold on the layer
    // Closing keeps to the same rule: the close callback is skipped when its target is no longer
    // in the scene.
    EXPECT_EQ(g_closed, 0);
    EXPECT_EQ(shown(), nullptr);
    // Lets pending releases run before the layers are counted.
    step(2);
    EXPECT_EQ(g_layersAlive, 0);  // and let go with the dialog
}

// The window owns the dialog as its child. If the dialog also held its window, the two would keep
// each other alive and neither would be freed.
TEST_F(CommDialogTest, DialogInsideItsTargetDoesNotKeepItAlive) {
    ScreenLayer* window = ScreenLayer::create();
    scene()->addChild(window, 200);
    CommDialog* d = CommDialog::createOneBtn("X", window, zq_press_selector(ScreenLayer::onLeft), false);
    window->addChild(d, 10);
    stepSeconds(0.3f);
    // Shows that the callback still arrives without that hold, because the window is in the scene.
    press(d->getmMidBtn());
    EXPECT_EQ(window->lefts, 1);
    // Frees the window and the dialog in it, so the count falls from 2 to 1 and neither pointer
    // may be used below.
    window->removeFromParent();
    step();
    EXPECT_EQ(g_layersAlive, 1);  // only the screen layer of the fixture
}

}  // namespace
