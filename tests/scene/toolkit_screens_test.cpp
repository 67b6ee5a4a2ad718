/*
 * Opens a table of windows on screens of several sizes and checks where each one lies and which
 * touches it takes or lets pass. The fixture applies the screen given by the test parameter,
 * writes pictures of the matching resolution and puts a counting layer below the windows. Each row
 * of windowCases() carries a function that opens the window and one that finds its framed part.
 * The main test runs all rows on one scene, so each pass has to clear up before the next. A second
 * test taps through the hole of a CoverDimLayer at the same sizes.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/CoverDimLayer.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ItemInfoDialog.h"
#include "BaseCore/LoadingLayer.h"
#include "BaseCore/MDZZLayer.h"
#include "BaseCore/NetworkLoadingLayer.h"
#include "BaseCore/TalkDialog.h"
#include "BaseCore/ToastLoading.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "scene/ToolkitFixture.h"

namespace {

using toolkit::Screen;

// ZQFrameBase with nothing added, so its row tests the behaviour of the base alone.
class PlainWindow : public ZQFrameBase {
public:
    static PlainWindow* create() { return eng::createAutoreleased<PlainWindow>(); }
};

class CountingLayer : public eng::Layer {
public:
    static CountingLayer* create() { return eng::createAutoreleased<CountingLayer>(); }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// One window kind: how to open it on the running scene, where its background is, and what it does
// with a tap in a corner of the screen.
struct WindowCase {
    const char* name;
    std::function<eng::Node*()> open;                  // returns the node now on the running scene
    std::function<eng::Node*(eng::Node*)> background;  // the framed part, null for none
    bool fullWindow;                                   // a window-sized layer that takes every touch
    // Whether the window has left the scene after the taps; the main test taps the centre first
    // and the corner second.
    bool cornerTapCloses;
};

eng::Node* onScene(eng::Node* n, int z = 200) {
    eng::Director::getInstance()->getRunningScene()->addChild(n, z, 4242);
    return n;
}
// To be called right after a window was opened, as it relies on that window being the last child
// of the scene.
eng::Node* topChild() { return eng::Director::getInstance()->getRunningScene()->getChildren().back(); }

// The rows keep a reference to item, so it must outlive the vector. Nothing is opened until a
// row's open() is called.
std::vector<WindowCase> windowCases(PropDataStruct& item) {
    auto bgOfFrame = [](eng::Node* n) -> eng::Node* { return dynamic_cast<ZQFrameBase*>(n)->getpBg(); };
    auto bgOfDialog = [](eng::Node* n) -> eng::Node* { return dynamic_cast<CommDialog*>(n)->getpBg(); };
    auto none = [](eng::Node*) -> eng::Node* { return nullptr; };
    return {
        {"window base", [] { return onScene(PlainWindow::create()); }, bgOfFrame, true, true},
        {"common dialog, one button",
         [] { return onScene(CommDialog::creatOneBtnOneMessage("OK", "a message of some length"), 2000); }, bgOfDialog,
         true, false},
        {"common dialog, two buttons",
         [] { return onScene(CommDialog::creatTwoBtnOneMessage("L", "R", "m", nullptr, nullptr, nullptr), 2000); },
         bgOfDialog, true, false},
        {"common dialog, empty", [] { return onScene(CommDialog::createCommon(), 2000); }, bgOfDialog, true, false},
        {"lost connection",
         [] {
             GlobalView::getInstance()->showDisconnectDialogOneButton();
             return topChild();
         },
         bgOfDialog, true, false},
        {"start game failed",
         [] {
             GlobalView::getInstance()->showStartGameFailed("reason");
             return topChild();
         },
         bgOfDialog, true, false},
        {"item detail",
         [&item] {
             GlobalView::getInstance()->showItemDetailFrame(item);
             return topChild();
         },
         [](eng::Node* n) -> eng::Node* { return dynamic_cast<ItemInfoDialog*>(n)->getpBg(); }, true, true},
        {"wait layer",
         [] {
             GlobalView::getInstance()->showLoading();
             return topChild();
         },
         none, true, false},
        {"reconnect tip",
         [] {
             GlobalView::getInstance()->showNetReconnectTipView(1);
             return topChild();
         },
         none, true, false},
        {"connecting indicator",
         [] {
             auto* n = new NetworkLoadingLayer();
             n->init();
             n->autorelease();
             return onScene(n, 1000000);
         },
         none, false, false},
        {"toast",
         [] {
             // A long text, so that the toast runs into the width limit checked by the main test.
             ZQToast::makeText(std::string(400, 't'), 10);
             return topChild();
         },
         none, false, false},
        {"loading toast",
         [] {
             ToastLoading* t = ToastLoading::create("wait", 0, eng::Color3B::WHITE, "", 46);
             t->setPosition(VisibleRect::center());
             return onScene(t);
         },
         none, false, false},
        {"chat bubble",
         [] {
             TalkDialog* t = TalkDialog::create();
             t->setPosition(VisibleRect::center());
             onScene(t, 6);
             t->showChatContent(2, "a line of chat");
             return static_cast<eng::Node*>(t);
         },
         none, false, false},
    };
}

class ScreensTest : public toolkit::ToolkitFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        const Screen& s = GetParam();
        // Set before the pictures and the scene are made, so that both are built for this screen.
        toolkit::applyScreen(s);
        float k = s.retina ? 1.f : 0.5f;  // the art of each resolution
        // With the half-size art the background of 1560 x 940 is written as 780 x 470.
        writePng("res/Images/Common/CommonDialogBg.png", int(1560 * k), int(940 * k));
        addFrame("Common2Close.png", 90 * k, 90 * k);
        addFrame("Common2Button0.png", 360 * k, 130 * k);
        addFrame("Common2Button6.png", 360 * k, 130 * k);
        addFrame("prop_sale_bg.png", 800 * k, 400 * k);
        for (int i = 1; i <= 4; ++i) addFrame("loading_car" + std::to_string(i) + ".png", 120 * k, 80 * k);
        writePng("res/Images/character/item/1101.png", int(100 * k), int(100 * k));
        runScene();
        below = CountingLayer::create();
        below->setTouchEnabled(true);
        scene()->addChild(below, 1);
        item.MagicName = "Card";
        item.MagicDesc = "Description";
        item.MagicPic = "1101";
    }
    // World rectangle of a node's content.
    static eng::Rect worldRect(eng::Node* n) {
        // Applying the node's world transform to its whole content box takes in the scales and
        // positions of its parents, so nodes at any depth can be compared with the screen.
        const eng::Size& s = n->getContentSize();
        return n->getNodeToWorldTransform().applyRect(eng::Rect(0, 0, s.width, s.height));
    }
    static bool within(const eng::Rect& inner, const eng::Rect& outer) {
        const float e = 0.01f;
        return inner.getMinX() >= outer.getMinX() - e && inner.getMaxX() <= outer.getMaxX() + e &&
               inner.getMinY() >= outer.getMinY() - e && inner.getMaxY() <= outer.getMaxY() + e;
    }
    bool inScene(eng::Node* n) {
        // Walks up the parents; a window that was closed has lost its parent, so the walk ends at
        // null.
        for (eng::Node* p = n; p; p = p->getParent())
            if (p == scene()) return true;
        return false;
    }

    CountingLayer* below = nullptr;
    PropDataStruct item;
};

TEST_P(ScreensTest, EveryWindowFitsTheScreenAndBehavesModally) {
    const eng::Size visible = director()->getVisibleSize();
    const eng::Rect screen(eng::Vec2::ZERO, visible);
    const eng::Vec2 centre(visible.width / 2, visible.height / 2);
    // One percent in from the lower left, (19.2, 10.8) on 1920 x 1080, which is still inside a
    // window-sized layer.
    const eng::Vec2 corner(visible.width * 0.01f, visible.height * 0.01f);
    PropDataStruct& itemRef = item;
    for (const WindowCase& c : windowCases(itemRef)) {
        SCOPED_TRACE(std::string(GetParam().name) + ": " + c.name);
        // The reference keeps the window alive after a tap has closed it, as its parents are still
        // looked up below.
        eng::RefPtr<eng::Node> window(c.open());
        ASSERT_TRUE(window) << c.name;
        stepSeconds(0.5f);  // the opening animations are over
        ASSERT_TRUE(inScene(window.get()));

        if (eng::Node* bg = c.background(window.get())) {
            eng::Rect r = worldRect(bg);
            EXPECT_NEAR(r.getMidX(), centre.x, 0.5f);
            EXPECT_NEAR(r.getMidY(), centre.y, 0.5f);
            EXPECT_TRUE(within(r, screen));
            // Buttons and texts lie on the screen.
            for (eng::Node* child : bg->getChildren()) {
                if (!child->isVisible()) continue;
                if (dynamic_cast<ZQTouchSprite*>(child) || dynamic_cast<eng::Label*>(child)) {
                    EXPECT_TRUE(within(worldRect(child), screen)) << "child at z " << child->getLocalZOrder();
                }
            }
        } else if (!c.fullWindow) {
            // A window without a framed part that is not window-sized has only to overlap the
            // screen.
            EXPECT_TRUE(screen.intersectsRect(worldRect(window.get())));
        }
        if (c.fullWindow) {
            EXPECT_EQ(window->getContentSize(), visible);
        }

        // Toasts stay within 3/5 of the window in their text.
        if (window->getTag() == ZQToast::kToastTag) {
            // The toast's position is its left edge, so half its width is added to get its middle.
            EXPECT_NEAR(window->getPositionX() + window->getContentSize().width / 2, visible.width / 2, 0.5f);
            // On a 1920 wide screen the text may take 1152; the 160 design units on top leave room
            // for what surrounds the text.
            EXPECT_LE(window->getContentSize().width,
                      visible.width * 3 / 5 + VisibleRect::getSinglePointByDesign(160) + 0.5f);
        }

        int before = below->began;
        test::tap(centre);
        test::tap(corner);
        // The connecting indicator is not listed as window-sized but must hold back both taps all
        // the same.
        if (c.fullWindow || dynamic_cast<NetworkLoadingLayer*>(window.get())) {
            EXPECT_EQ(below->began, before);
        }
        EXPECT_EQ(inScene(window.get()), !c.cornerTapCloses);
        // The window may have closed itself already. The tag and GlobalView::close() clear what
        // else the row may have left, and a frame runs before the next row opens.
        window->removeFromParent();
        scene()->removeChildByTag(4242);
        GlobalView::getInstance()->close();
        step();
    }
}

TEST_P(ScreensTest, GuideHoleLetsTouchesThroughAtEverySize) {
    eng::Size visible = director()->getVisibleSize();
    // On 1920 x 1080 the hole starts at (768, 432) and measures 384 x 216, so the first tap lands
    // in the middle of the screen at (960, 540).
    eng::Vec2 hole(visible.width * 0.4f, visible.height * 0.4f);
    eng::Size size(visible.width * 0.2f, visible.height * 0.2f);
    scene()->addChild(CoverDimLayer::create(hole, size), 1000000);
    test::tap(hole + eng::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(below->began, 1);
    // One tap to the upper left and one to the lower right of the hole; the count must stay where
    // the first tap put it.
    test::tap(eng::Vec2(visible.width * 0.1f, visible.height * 0.9f));
    test::tap(eng::Vec2(visible.width * 0.9f, visible.height * 0.1f));
    EXPECT_EQ(below->began, 1);
}

// Three shapes of screen with the full-size art, then the widest one again with the half-size art.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest,
                         ::testing::Values(Screen{"1920x1080", 1920, 1080, true}, Screen{"2340x1080", 2340, 1080, true},
                                           Screen{"1440x1080", 1440, 1080, true},
                                           Screen{"2340x1080 half", 2340, 1080, false}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so "2340x1080 half" becomes 2340x1080_half. The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
