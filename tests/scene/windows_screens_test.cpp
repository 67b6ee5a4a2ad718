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
#include "Control/Data/PropDataStruct.h"
#include "base/Director.h"
#include "support/GameFixture.h"

namespace {

using test::Screen;

class PlainWindow : public ZQFrameBase {
public:
    static PlainWindow* create() { return eng::createAutoreleased<PlainWindow>(); }
};

eng::Node* onScene(eng::Node* n, int z = 200) {
    eng::Director::getInstance()->getRunningScene()->addChild(n, z, 4242);
    return n;
}
eng::Node* topChild() { return eng::Director::getInstance()->getRunningScene()->getChildren().back(); }

// The item the item-detail window shows.
PropDataStruct& detailItem() {
    static PropDataStruct item = [] {
        PropDataStruct p;
        p.propName = "Card";
        p.description = "Description";
        p.propPic = "1101";
        return p;
    }();
    return item;
}

// The windows of the toolkit; every other window adds its own row where it is tested.
const bool kToolkitRows = [] {
    auto bgOfFrame = [](eng::Node* n) -> eng::Node* { return dynamic_cast<ZQFrameBase*>(n)->getpBg(); };
    auto bgOfDialog = [](eng::Node* n) -> eng::Node* { return dynamic_cast<CommDialog*>(n)->getpBg(); };
    auto none = [](eng::Node*) -> eng::Node* { return nullptr; };
    const test::ScreenWindow rows[] = {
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
         [] {
             GlobalView::getInstance()->showItemDetailFrame(detailItem());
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
    for (const test::ScreenWindow& row : rows) test::addScreenWindow(row);
    return true;
}();

class ScreensTest : public test::GameFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        const Screen& s = GetParam();
        test::applyScreen(s);
        float k = s.retina ? 1.f : 0.5f;  // the art of each resolution
        writeArt("res/Images/Common/CommonDialogBg.png", int(1560 * k), int(940 * k));
        test::addFrame("Common2Close.png", 90 * k, 90 * k);
        test::addFrame("Common2Button0.png", 360 * k, 130 * k);
        test::addFrame("Common2Button6.png", 360 * k, 130 * k);
        test::addFrame("CommonToastBg.png", 80 * k, 60 * k);
        test::addFrame("chatBg.png", 520 * k, 120 * k);
        test::addFrame("prop_sale_bg.png", 800 * k, 400 * k);
        for (int i = 1; i <= 4; ++i) test::addFrame("loading_car" + std::to_string(i) + ".png", 120 * k, 80 * k);
        writeArt("res/Images/character/item/1101.png", int(100 * k), int(100 * k));
        runScene();
        below = addTouchProbe(1);
    }
    // World rectangle of a node's content.
    static eng::Rect worldRect(eng::Node* n) {
        const eng::Size& s = n->getContentSize();
        return n->getNodeToWorldTransform().applyRect(eng::Rect(0, 0, s.width, s.height));
    }
    static bool within(const eng::Rect& inner, const eng::Rect& outer) {
        const float e = 0.01f;
        return inner.getMinX() >= outer.getMinX() - e && inner.getMaxX() <= outer.getMaxX() + e &&
               inner.getMinY() >= outer.getMinY() - e && inner.getMaxY() <= outer.getMaxY() + e;
    }
    bool inScene(eng::Node* n) {
        for (eng::Node* p = n; p; p = p->getParent())
            if (p == scene()) return true;
        return false;
    }

    test::TouchProbe* below = nullptr;
};

TEST_P(ScreensTest, EveryWindowFitsTheScreenAndBehavesModally) {
    const eng::Size visible = director()->getVisibleSize();
    const eng::Rect screen(eng::Vec2::ZERO, visible);
    const eng::Vec2 centre(visible.width / 2, visible.height / 2);
    const eng::Vec2 corner(visible.width * 0.01f, visible.height * 0.01f);
    ASSERT_FALSE(test::screenWindows().empty());
    for (const test::ScreenWindow& c : test::screenWindows()) {
        SCOPED_TRACE(std::string(GetParam().name) + ": " + c.name);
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
            EXPECT_TRUE(screen.intersectsRect(worldRect(window.get())));
        }
        if (c.fullWindow) {
            EXPECT_EQ(window->getContentSize(), visible);
        }

        // Toasts stay within 3/5 of the window in their text.
        if (window->getTag() == ZQToast::kToastTag) {
            EXPECT_NEAR(window->getPositionX() + window->getContentSize().width / 2, visible.width / 2, 0.5f);
            EXPECT_LE(window->getContentSize().width,
                      visible.width * 3 / 5 + VisibleRect::getSinglePointByDesign(160) + 0.5f);
        }

        int before = below->began;
        test::tap(centre);
        test::tap(corner);
        if (c.fullWindow || dynamic_cast<NetworkLoadingLayer*>(window.get())) {
            EXPECT_EQ(below->began, before);
        }
        EXPECT_EQ(inScene(window.get()), !c.cornerTapCloses);
        window->removeFromParent();
        scene()->removeChildByTag(4242);
        GlobalView::getInstance()->close();
        step();
    }
}

TEST_P(ScreensTest, GuideHoleLetsTouchesThroughAtEverySize) {
    eng::Size visible = director()->getVisibleSize();
    eng::Vec2 hole(visible.width * 0.4f, visible.height * 0.4f);
    eng::Size size(visible.width * 0.2f, visible.height * 0.2f);
    scene()->addChild(CoverDimLayer::create(hole, size), 1000000);
    test::tap(hole + eng::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(below->began, 1);
    test::tap(eng::Vec2(visible.width * 0.1f, visible.height * 0.9f));
    test::tap(eng::Vec2(visible.width * 0.9f, visible.height * 0.1f));
    EXPECT_EQ(below->began, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest, ::testing::ValuesIn(test::screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return test::screenTestName(info.param); });

}  // namespace
