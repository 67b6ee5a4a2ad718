#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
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
#include "HostClasses.h"
#include "base/Director.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

using test::Screen;

// Adds a create function to ZQFrameBase and no behaviour, so the "window base" row measures the
// base as it is.
class PlainWindow : public ZQFrameBase {
public:
    static PlainWindow* create() { return eng::createAutoreleased<PlainWindow>(); }
};

// Uses the same tag as the rows in other files, since the walk clears up by that tag. The z order
// can be chosen here because the toolkit's parts sit at different heights: 2000 for the common
// dialogs, 6 for the chat bubble, 1000000 for the connecting indicator.
eng::Node* onScene(eng::Node* n, int z = 200) {
    eng::Director::getInstance()->getRunningScene()->addChild(n, z, 4242);
    return n;
}
// Takes the last entry of the scene's child list, which is how a row gets hold of a window that
// GlobalView or ZQToast put up by itself. Call it straight after the showing call, before anything
// else is added; the list must not be empty, as back() is undefined then.
eng::Node* topChild() { return eng::Director::getInstance()->getRunningScene()->getChildren().back(); }

// The item the item-detail window shows.
PropDataStruct& detailItem() {
    // Built on the first call and kept until the program ends, so the reference handed to
    // showItemDetailFrame stays valid however long the window keeps it.
    static PropDataStruct item = [] {
        PropDataStruct p;
        p.propName = "Card";
        p.description = "Description";
        // SetUp writes a picture of this name, 1101.png, among the item art; change the two
        // together.
        p.propPic = "1101";
        return p;
    }();
    return item;
}

// The windows of the toolkit; every other window adds its own row where it is tested.
const bool kToolkitRows = [] {
    auto bgOfFrame = [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<ZQFrameBase*>(n), "the ZQFrameBase")->getpBg(); };
    auto bgOfDialog = [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<CommDialog*>(n), "the CommDialog")->getpBg(); };
    // A null background makes the walk skip the centring and child checks. What is left is the
    // size check for a full window, or, for any other, that it meets the screen at all.
    auto none = [](eng::Node*) -> eng::Node* { return nullptr; };
    // Four rows have fullWindow false: the connecting indicator, the toast, the loading toast and
    // the chat bubble. They are smaller parts, not windows over the whole screen, so the walk does
    // not compare their size with the visible area.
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
         [](eng::Node* n) -> eng::Node* { return test::found(dynamic_cast<ItemInfoDialog*>(n), "the ItemInfoDialog")->getpBg(); }, true, true},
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
             // Built by hand in the usual order: init before the node joins the scene, and
             // autorelease to give up the reference that new made, so that the scene's hold
             // decides how long it lives.
             auto* n = new NetworkLoadingLayer();
             n->init();
             n->autorelease();
             return onScene(n, 1000000);
         },
         none, false, false},
        {"toast",
         [] {
             // 400 characters are far more than one line holds, so the toast has to run into its
             // width limit, which the walk checks. A short text would pass without testing it.
             ZQToast::makeText(std::string(400, 't'), 10);
             return topChild();
         },
         none, false, false},
        {"loading toast",
         [] {
             // A new loading toast is placed by its caller, so the row centres it before adding
             // it.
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
    // Static initialisers of different source files run in no set order, so these rows may come
    // before or after those of the other files. A row must therefore not lean on what another row
    // left behind.
    for (const test::ScreenWindow& row : rows) test::addScreenWindow(row);
    return true;
}();

class ScreensTest : public test::GameFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the set-up would carry on over a half-made fixture.
        if (HasFatalFailure()) return;
        const Screen& s = GetParam();
        // The screen is set before the scene and the windows are made, since they are laid out for
        // the size in force at that time.
        test::applyScreen(s);
        // The sizes below are those of the retina art. On a screen without it they are halved: the
        // dialog background of 1560x940 becomes 780x470, and the close button of 90 becomes 45.
        float k = s.retina ? 1.f : 0.5f;  // the art of each resolution
        writeArt("res/Images/Common/CommonDialogBg.png", int(1560 * k), int(940 * k));
        // The large windows' background, at the size the room rows give it, for every row: without it
        // a row saw it only when a room row had run before it.
        writeArt("res/Images/Common/CommonNeBg.png", int(1870 * k), int(1000 * k));
        test::addFrame("Common2Close.png", 90 * k, 90 * k);
        test::addFrame("Common2Button0.png", 360 * k, 130 * k);
        test::addFrame("Common2Button6.png", 360 * k, 130 * k);
        test::addFrame("CommonToastBg.png", 80 * k, 60 * k);
        test::addFrame("chatBg.png", 520 * k, 120 * k);
        test::addFrame("prop_sale_bg.png", 800 * k, 400 * k);
        for (int i = 1; i <= 4; ++i) test::addFrame("loading_car" + std::to_string(i) + ".png", 120 * k, 80 * k);
        writeArt("res/Images/character/item/1101.png", int(100 * k), int(100 * k));
        // The store has a price for what a charge window offers.
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          host::HostValue("$0.99"));
        runScene();
        // Comes after runScene, because the probe needs a scene to stand in.
        below = addTouchProbe(1);
    }
    // World rectangle of a node's content.
    static eng::Rect worldRect(eng::Node* n) {
        // The node's own rectangle, from (0, 0) to its content size, is carried through the
        // transforms of the node and its ancestors, so scale and anchor are taken into account.
        // Children that stick out of the content size are not.
        const eng::Size& s = n->getContentSize();
        return n->getNodeToWorldTransform().applyRect(eng::Rect(0, 0, s.width, s.height));
    }
    static bool within(const eng::Rect& inner, const eng::Rect& outer) {
        // Leaves room for rounding in the transforms: on a screen 1920 wide a right edge at
        // 1920.005 still counts as inside, one at 1920.02 does not.
        const float e = 0.01f;
        return inner.getMinX() >= outer.getMinX() - e && inner.getMaxX() <= outer.getMaxX() + e &&
               inner.getMinY() >= outer.getMinY() - e && inner.getMaxY() <= outer.getMaxY() + e;
    }
    // Climbs the parent links until it meets the scene. A window that has been closed has no path
    // up to it and gives false, but the node itself must still be alive, so callers hold a
    // reference.
    bool inScene(eng::Node* n) {
        for (eng::Node* p = n; p; p = p->getParent())
            if (p == scene()) return true;
        return false;
    }

    // Counts in began the touches that reach it, so an unchanged count means that what lies above
    // took the touch. Null until SetUp has run to its end.
    test::TouchProbe* below = nullptr;
};

TEST_P(ScreensTest, EveryWindowFitsTheScreenAndBehavesModally) {
    const eng::Size visible = director()->getVisibleSize();
    // The checks take the visible area to start at (0, 0).
    const eng::Rect screen(eng::Vec2::ZERO, visible);
    const eng::Vec2 centre(visible.width / 2, visible.height / 2);
    // One hundredth of each side: (19.2, 10.8) at 1920x1080. That is outside the background of a
    // centred window, so it stands for a tap beside the window.
    const eng::Vec2 corner(visible.width * 0.01f, visible.height * 0.01f);
    // With no rows the loop would run zero times and the test would pass having checked nothing.
    ASSERT_FALSE(test::screenWindows().empty());
    for (const test::ScreenWindow& c : test::screenWindows()) {
        SCOPED_TRACE(std::string(GetParam().name) + ": " + c.name);
        // The reference keeps the node alive when a tap below closes the window; inScene and
        // removeFromParent are still called on it after that.
        eng::RefPtr<eng::Node> window(c.open());
        ASSERT_TRUE(window) << c.name;
        stepSeconds(0.5f);  // the opening animations are over
        ASSERT_TRUE(inScene(window.get()));

        if (eng::Node* bg = c.background(window.get())) {
            eng::Rect r = worldRect(bg);
            EXPECT_NEAR(r.getMidX(), centre.x, 0.5f);
            // centreHeight is a share of the visible height: 0.5 puts the middle of the background
            // at 540 of 1080.
            EXPECT_NEAR(r.getMidY(), visible.height * c.centreHeight, 0.5f);
            EXPECT_TRUE(within(r, screen));
            // Buttons and texts lie on the screen.
            for (eng::Node* child : bg->getChildren()) {
                if (!child->isVisible()) continue;
                // Of the background's direct children, the visible buttons and labels must lie
                // wholly on the screen. Other pictures may hang over the edge, and nodes deeper
                // down are not looked at.
                if (dynamic_cast<ZQTouchSprite*>(child) || dynamic_cast<eng::Label*>(child)) {
                    EXPECT_TRUE(within(worldRect(child), screen)) << "child at z " << child->getLocalZOrder();
                }
            }
        } else if (!c.fullWindow) {
            EXPECT_TRUE(screen.intersectsRect(worldRect(window.get())));
        }
        if (c.fullWindow) {
            // A window that takes every touch has to cover the whole visible area, not just its
            // background.
            EXPECT_EQ(window->getContentSize(), visible);
        }

        // Toasts stay within 3/5 of the window in their text.
        if (window->getTag() == ZQToast::kToastTag) {
            // The toast's position is its left edge, so half its width is added to reach the
            // middle: a toast 1000 wide on a screen of 1920 stands at x 460.
            EXPECT_NEAR(window->getPositionX() + window->getContentSize().width / 2, visible.width / 2, 0.5f);
            // At 1920 wide the text may take 1152. The 160 design units on top are for the rest of
            // the box, and the half point is for rounding.
            EXPECT_LE(window->getContentSize().width,
                      visible.width * 3 / 5 + VisibleRect::getSinglePointByDesign(160) + 0.5f);
        }

        // The probe goes on counting through the whole walk, so each row compares with the count
        // at its own start.
        int before = below->began;
        // The centre comes first because the corner tap may close the window; a centre tap after
        // that would go to the scene below and say nothing about the window.
        test::tap(centre);
        test::tap(corner);
        // Both taps must be held back, even the one that closes the window. The connecting
        // indicator is named apart because it blocks touches without being a full window. Nothing
        // is asserted for the toasts and the chat bubble.
        if (c.fullWindow || dynamic_cast<NetworkLoadingLayer*>(window.get())) {
            EXPECT_EQ(below->began, before);
        }
        // Fails both ways: when a window that should close stays, and when one that should stay is
        // gone.
        EXPECT_EQ(inScene(window.get()), !c.cornerTapCloses);
        window->removeFromParent();
        // Clears a node with the rows' tag that is still in the scene once the window itself is
        // out, so that it cannot cover the next row.
        scene()->removeChildByTag(4242);
        GlobalView::getInstance()->close();
        // A press in a window may have started a request and its wait layer, which takes every touch.
        GlobalView::getInstance()->closeLoading();
        step();
    }
}

// At 1920x1080 the hole starts at (768, 432) and measures 384x216, so the first tap lands at (960,
// 540), in its middle. The other two go to (192, 972) and (1728, 108), well outside it.
TEST_P(ScreensTest, GuideHoleLetsTouchesThroughAtEverySize) {
    eng::Size visible = director()->getVisibleSize();
    eng::Vec2 hole(visible.width * 0.4f, visible.height * 0.4f);
    eng::Size size(visible.width * 0.2f, visible.height * 0.2f);
    scene()->addChild(CoverDimLayer::create(hole, size), 1000000);
    test::tap(hole + eng::Vec2(size.width / 2, size.height / 2));
    // The scene and its probe are new for each test, so the count starts at 0 and 1 means that
    // this one tap came through. It must still be 1 after the two taps on the dimmed part.
    EXPECT_EQ(below->began, 1);
    test::tap(eng::Vec2(visible.width * 0.1f, visible.height * 0.9f));
    test::tap(eng::Vec2(visible.width * 0.9f, visible.height * 0.1f));
    EXPECT_EQ(below->began, 1);
}

// GoogleTest needs the generated names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest, ::testing::ValuesIn(test::screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return test::screenTestName(info.param); });

// The window classes of the source tree: every class that derives, directly or not, from the
// window base or the common dialog.
std::set<std::string> windowClassesInSource() {
    namespace fs = std::filesystem;
    const fs::path classes = fs::path(DDZ_SOURCE_DIR) / "Classes";
    // Group 1 is the class name and group 2 the list of bases up to the brace, which may run over
    // several lines. "class A : public B, public C {" gives "A" and "public B, public C ". A
    // forward declaration has no colon and does not match; an enum class with an underlying type
    // does, but its "base" is no window, so it drops out later.
    const std::regex declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    // Takes the last word before each comma or the end of the list, which passes over "public" and
    // any namespace: "public eng::Layer, public B" gives Layer and B.
    const std::regex baseName(R"((\w+)\s*(?:,|$))");
    std::map<std::string, std::vector<std::string>> bases;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(classes)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterators point into this string, so it has to be a named object that outlives
        // the loop; the same goes for the list of bases below.
        const std::string s = text.str();
        for (std::sregex_iterator d(s.begin(), s.end(), declaration), end; d != end; ++d) {
            const std::string list = (*d)[2];
            for (std::sregex_iterator b(list.begin(), list.end(), baseName); b != end; ++b)
                bases[(*d)[1]].push_back((*b)[1]);
        }
    }
    std::set<std::string> windows{"ZQFrameBase", "CommDialog"};
    // Passes repeat until one adds nothing, because the map is in alphabetical order and a class
    // may come up before its base. GiftBagLayer, for one, is met before GiftPackLayer, so it can
    // only join in a later pass than its base.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [cls, of] : bases)
            if (!windows.count(cls) &&
                std::any_of(of.begin(), of.end(), [&](const std::string& b) { return windows.count(b) > 0; })) {
                windows.insert(cls);
                grew = true;
            }
    }
    return windows;
}

// The class names of a node and of every node below it.
void classesBelow(eng::Node* node, std::set<std::string>& out) {
    int status = 0;
    // typeid of the dereferenced node gives the class it was created as, so base classes never
    // show up here and need an entry in leftOut. The name comes from malloc, hence std::free,
    // which also accepts the null of a failed call.
    char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    // The demangled name includes its namespace while the header scan keeps bare names, so the two
    // match for classes at global scope. PlainWindow comes out as "(anonymous
    // namespace)::PlainWindow" and matches no class of the scan.
    if (name && status == 0) out.insert(name);
    std::free(name);
    for (eng::Node* child : node->getChildren()) classesBelow(child, out);
}

// The window classes no screen row opens, each with why.
const std::map<std::string, std::string>& leftOut() {
    // The keys must be spelt as the header scan finds them. The reasons are for the reader; the
    // test looks at the keys alone.
    static const std::map<std::string, std::string> kLeftOut = {
        {"ZQFrameBase",
         "the base of the windows, no window itself: walked bare as the \"window base\" row through a class of this "
         "file"},
        {"GuildDialog", "the frame of the guild dialogs, no create of its own: walked through the guild dialogs' rows"},
        {"ProfileDialog",
         "the frame of the profile dialogs, no create of its own: walked through the honour, figure and head-frame "
         "rows"},
        {"GiftPackLayer", "the base of the gift bag and the table's fast charge, no create of its own"},
        {"LevelUpLayer",
         "its background takes the size of its picture office_up_level_bg.png, which the repository lacks: "
         "over the 100-point stand-in its confirm button at (965, 273) on the background runs to x 2055 at "
         "1920x1080 and 1440x1080; with a picture of the width its title at (995, 956) implies it fits. The "
         "art, not the layout; its centring is checked in office_screens_test"},
        {"BackpackLayer",
         "it puts the claim-count line at (465, -48) and the time line at (65, -99), below the "
         "background CommonNeBg.png: they lie on the screen at 1920x1080 and 2340x1080 only under a picture at "
         "most 882 high, and the walk's stand-in, the room rows' 1870x1000, puts them at y -8 and -59. The "
         "art's height, not the layout"},
        {"ChargeLayer",
         "it puts the three log buttons at y -98 (anchor at their foot), below the background "
         "CommonNeBg.png: on the screen at 1920x1080 and 2340x1080 only under a picture at most 884 high; the "
         "walk's 1000-high stand-in puts their foot at y -58. The art's height, not the layout"},
        {"DailyTaskLayer",
         "it puts the reset note at (795, -66), below the background CommonNeBg.png: on the screen at "
         "1920x1080 and 2340x1080 only under a picture at most 896 high; the walk's 1000-high stand-in puts "
         "its foot at y -52. The art's height, not the layout"},
        {"InviteFriendLayer",
         "it puts the page arrows at (830, -70) and (1107, -70), below the background CommonNeBg.png: "
         "with 100-point stand-in arrows they lie on the screen at 1920x1080 and 2340x1080 only under a "
         "picture at most 840 high; the walk's 1000-high stand-in puts their foot at y -80. The art's height, "
         "not the layout"},
        {"RoomChestLayer",
         "it puts the note at (273, -40) and the detail button at (1542, -60) below the background "
         "CommonNeBg.png: on the screen at 1920x1080 and 2340x1080 only under a picture at most 830 high; the "
         "walk's 1000-high stand-in puts the button's foot at y -85. The art's height, not the layout"},
        {"GameFastChargeLayer",
         "its close button stands at (1644, 758) on the background picture gift_bag_bg_new.png, which the "
         "repository lacks, of no known size: over the 100-point stand-in it lies off the screen at "
         "every size (x 2509 at 1920x1080). The art, not the layout"},
        {"GiftBagLayer",
         "its close button stands at (1644, 758) on the background picture gift_bag_bg.png, which the "
         "repository lacks, of no known size: over the 100-point stand-in it lies off the screen at "
         "every size (x 2509 at 1920x1080). The art, not the layout"},
        {"NextLevelLayer",
         "its background takes the picture office_up_level_bg.png, which the repository lacks and no size is "
         "known for it: over the 100-point stand-in the close button at (1815, 984) lies off the screen at "
         "every size and the confirm button at (965, 273) at 1920x1080 and 1440x1080. The art, not the layout"},
        {"VipLayer",
         "its right arrow stands at (1848, 404) on the background CommonNeBg.png: the 100-point stand-in arrow "
         "on the walk's 1870-wide stand-in ends 3 points past the right edge at 1920x1080 and 1440x1080; it "
         "fits for a picture at least 1876 wide or an arrow at most 94 wide. The art, not the layout"},
        {"OfficeLayer",
         "its close button stands at (1715, 875) on the background picture office_dialog_bg.png, which the "
         "repository lacks, of no known size: over the 100-point stand-in it lies off the screen at "
         "every size (x 2575 at 1920x1080). The art, not the layout; a corner tap closes it at every size"},
    };
    return kLeftOut;
}

// The screen walk above opens every row at every size; here every window class of the source must
// be one of them or be left out with its reason, so a new window without a row fails.
class WindowClasses : public ScreensTest {};

// Opens the rows again for itself, so it does not depend on the walk having run before it.
TEST_P(WindowClasses, EveryWindowClassIsWalkedOrLeftOutWithItsReason) {
    std::set<std::string> walked;
    for (const test::ScreenWindow& c : test::screenWindows()) {
        SCOPED_TRACE(c.name);
        eng::RefPtr<eng::Node> window(c.open());
        ASSERT_TRUE(window);
        stepSeconds(0.5f);
        // Read after the half second, so nodes added while the window opens are counted, and
        // before the window is taken down.
        classesBelow(window.get(), walked);
        window->removeFromParent();
        scene()->removeChildByTag(4242);
        GlobalView::getInstance()->close();
        // A press in a window may have started a request and its wait layer, which takes every touch.
        GlobalView::getInstance()->closeLoading();
        step();
    }
    const std::set<std::string> classes = windowClassesInSource();
    // Had no header been read, the set would hold just its two starting names.
    EXPECT_GT(classes.size(), 50u) << "the source tree was not read";
    for (const std::string& cls : classes) {
        const bool isWalked = walked.count(cls) > 0;
        const bool isLeftOut = leftOut().count(cls) > 0;
        EXPECT_TRUE(isWalked || isLeftOut) << cls << " has no screen row (test::addScreenWindow) and is not left out";
        // An entry has to go once its class gets a row, or the list would keep a reason that no
        // longer holds.
        EXPECT_FALSE(isWalked && isLeftOut) << cls << " is walked: it is left out no longer";
    }
    // Catches entries whose class was renamed or removed from the headers.
    for (const auto& entry : leftOut()) EXPECT_TRUE(classes.count(entry.first)) << "no window class " << entry.first;
}

// WindowClasses inherits the set-up of ScreensTest but not its instantiation, so it needs this
// one, and runs at the first screen only.
INSTANTIATE_TEST_SUITE_P(FirstSize, WindowClasses, ::testing::Values(test::screens().front()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return test::screenTestName(info.param); });

}  // namespace
