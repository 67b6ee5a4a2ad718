// Every press of the version-update window, the board award dialog, and the share cards, pressed as a
// player would.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "PressesOfficeprofileFixture.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Mail/SetLayer.h"
#include "View/Mail/VersonUpdateLayer.h"
#include "View/Rank/RankShareLayer.h"
#include "View/Rank/ShareLayer.h"
#include "View/Rank/TopAwardInfoDialog.h"
#include "base/Configuration.h"
#include "support/Found.h"

namespace {

using presses::Press;

// Searches depth first and tests root itself before its children, so the first match in child
// order wins. A null root gives null, which lets callers pass the result of getChildByName
// straight in without checking it.
template <class T>
T* firstBelow(eng::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (eng::Node* c : root->getChildren())
        if (T* hit = firstBelow<T>(c)) return hit;
    return nullptr;
}

// A spot in the screen's lower-left corner, outside every window's background, to press there.
eng::Node* cornerOf(eng::Node* scene) {
    // Each call adds a new node straight to the scene, not to the window under test. The name is
    // what lets the fixtures' reset() find it and take it away again; without that, spots would
    // pile up from one press to the next.
    eng::Node* spot = eng::Node::create();
    spot->setContentSize(eng::Size(4, 4));
    spot->setPosition(eng::Vec2(2, 2));
    spot->setName("corner");
    scene->addChild(spot);
    return spot;
}

// ---- the version-update window ------------------------------------------------------------------

class VersionPresses : public presses::WalkFixture {
protected:
    // The base set-up runs first, and the art is registered before the lobby scene starts, so the
    // frames are already there when a window is built.
    void SetUp() override {
        presses::WalkFixture::SetUp();
        windowArt();
        test::addFrame("Common2Close.png", 100, 100);
        test::addFrame("CommonBtnBule.png", 240, 100);
        test::addFrame("CommonRedPointer.png", 30, 30);
        test::addFrame("CommonBgFrame2.png", 60, 60);
        // The configured 2.0.0 differs on purpose from both versions unchanged() expects, V1.0.0
        // and V1.1.0. A window that took its text from this setting would show 2.0.0 and fail
        // there.
        eng::Configuration::getInstance()->setValue("vexel.tavin.version", eng::Value(std::string("2.0.0")));
        runScene(LobbyScene::create());
    }

public:
    // The helpers from here on are public because the row lambdas call them through a
    // VersionPresses reference, and a test class derived from the fixture could not reach
    // protected members that way. Removing the settings window also removes the version window,
    // which sits below it.
    void reset() override {
        if (eng::Node* w = scene()->getChildByName("settings")) w->removeFromParent();
        if (eng::Node* corner = scene()->getChildByName("corner")) corner->removeFromParent();
        step();
    }
    // The version window as the settings window's update button opens it, on that window.
    VersonUpdateLayer* open() {
        VersonUpdateLayer* update = presses::openOnSettings<VersonUpdateLayer>(scene());
        step();
        return update;
    }
    // Null both when the version window has gone and when the settings window has gone, so a check
    // that only the former closed must look for the settings window separately.
    VersonUpdateLayer* update() { return firstBelow<VersonUpdateLayer>(scene()->getChildByName("settings")); }
    eng::Node* corner() { return cornerOf(scene()); }
    // Unchanged: the fixed versions, the red dot on the update button, the claim greyed.
    void unchanged() {
        // ASSERT_NE leaves this function at once on failure, so the lines below never use a null
        // window. It works only in a function returning void.
        VersonUpdateLayer* w = update();
        ASSERT_NE(w, nullptr) << "the version window stays";
        EXPECT_TRUE(test::showsText(w, "当前版本：V1.0.0"));
        EXPECT_TRUE(test::showsText(w, "最新版本：V1.1.0"));
        // Counts direct children of the button that are sprites but not labels, so a caption is
        // never taken for the dot. Exactly one is required: a missing dot gives 0 and a second one
        // added by the press gives 2, and both fail.
        int dots = 0;
        for (eng::Node* c : w->getmUpdate()->getChildren())
            if (dynamic_cast<eng::Sprite*>(c) && !dynamic_cast<eng::Label*>(c)) ++dots;
        EXPECT_EQ(dots, 1) << "the red dot on the update button";
        EXPECT_FALSE(w->getmLingqu()->isEnabled());
        EXPECT_NE(scene()->getChildByName("settings"), nullptr);
    }
};

using VersionPress = Press<VersionPresses>;

// ---- the board award dialog ---------------------------------------------------------------------

class AwardPresses : public presses::WalkFixture {
protected:
    void SetUp() override {
        presses::WalkFixture::SetUp();
        windowArt();
        test::addFrame("Common2Close.png", 100, 100);
        test::addFrame("rank_item_bg.png", 100, 50);
        runScene(LobbyScene::create());
    }

public:
    void reset() override {
        // Loops because a row may leave several dialogs stacked. Each removal makes dialog() find
        // the next one, until it returns null.
        for (TopAwardInfoDialog* d = dialog(); d; d = dialog()) d->removeFromParent();
        if (eng::Node* corner = scene()->getChildByName("corner")) corner->removeFromParent();
        step();
    }
    // A dialog as the award-table reply opens it: on the running scene at 1000, without a tag.
    TopAwardInfoDialog* open(const std::string& award = "A") {
        // Only the first row's text varies between dialogs; the second is "B" in all of them.
        // Passing different awards is how stacked dialogs are told apart.
        TopAwardInfoDialog* d = TopAwardInfoDialog::create(1, 5, "周", {{3, 3, award}, {4, 10, "B"}});
        d->setPosition(eng::Vec2::ZERO);
        scene()->addChild(d, 1000);
        // Half a second passes before the dialog is handed out, so a press does not fall on the
        // very frame it opened.
        stepSeconds(0.5f);
        return d;
    }
    // With several dialogs open this gives the first in child order, not necessarily the top one.
    TopAwardInfoDialog* dialog() { return firstBelow<TopAwardInfoDialog>(scene()); }
    // Looking at direct children is enough, since open() adds each dialog straight to the scene.
    int dialogs() {
        int n = 0;
        for (eng::Node* c : scene()->getChildren())
            if (dynamic_cast<TopAwardInfoDialog*>(c)) ++n;
        return n;
    }
    eng::Node* corner() { return cornerOf(scene()); }
    // The label below root showing the text.
    static eng::Node* showing(eng::Node* root, const std::string& text) {
        // The text must match in full, and root itself is tested too. A null root gives null, so a
        // check on a dialog that has closed fails cleanly instead of crashing. Being static, it
        // can be called by name from the row lambdas, which capture nothing.
        if (!root) return nullptr;
        if (auto* l = dynamic_cast<eng::Label*>(root))
            if (l->getString() == text) return l;
        for (eng::Node* c : root->getChildren())
            if (eng::Node* hit = showing(c, text)) return hit;
        return nullptr;
    }
};

using AwardPress = Press<AwardPresses>;

// ---- the share cards ----------------------------------------------------------------------------

class SharePresses : public presses::WalkFixture {
protected:
    void SetUp() override {
        presses::WalkFixture::SetUp();
        windowArt();
        test::addFrame("Common2Close.png", 100, 100);
        runScene(LobbyScene::create());
    }

public:
    void reset() override {
        // Cards go before the caller, so the window handed to a generic card still exists while
        // that card is removed. The caller has to go too, because generic() adds a new one under
        // the same name and a leftover could be found in its place.
        for (eng::Node* c = card(); c; c = card()) c->removeFromParent();
        for (const char* name : {"corner", "caller"})
            if (eng::Node* n = scene()->getChildByName(name)) n->removeFromParent();
        step();
    }
    // The honour card as the new-items message opens it: on the running scene at 1000.
    RankShareLayer* honour() {
        RankShareLayer* c = RankShareLayer::create(0, 2, "3,30005", "新荣誉");
        scene()->addChild(c, 1000);
        stepSeconds(0.5f);
        return c;
    }
    // The generic card as the profile window opens it: the calling window hidden meanwhile.
    ShareLayer* generic() {
        // A plain node is enough here, since only its visibility is checked. Nothing in this
        // helper hides it, so a hidden caller is the card's doing.
        eng::Node* caller = eng::Node::create();
        caller->setName("caller");
        scene()->addChild(caller, 10);
        ShareLayer* c = ShareLayer::create(caller);
        scene()->addChild(c, 1000);
        stepSeconds(0.5f);
        return c;
    }
    // Returns the common node type because either kind of card may be open; null means neither is.
    eng::Node* card() {
        for (eng::Node* c : scene()->getChildren())
            if (dynamic_cast<RankShareLayer*>(c) || dynamic_cast<ShareLayer*>(c)) return c;
        return nullptr;
    }
    eng::Node* caller() { return scene()->getChildByName("caller"); }
    eng::Node* corner() { return cornerOf(scene()); }
};

using SharePress = Press<SharePresses>;

}  // namespace

TEST_F(VersionPresses, ButtonsDoNothingClosedByCloseOrATouchOutside) {
    // Each row holds a description, a function that opens the window and returns the node to
    // press, a list left empty throughout, and the check made after the press.
    const std::vector<VersionPress> rows = {
        {"the update button: nothing sent, the window as it was",
         [](VersionPresses& t) -> eng::Node* { return t.open()->getmUpdate(); },
         {},
         [](VersionPresses& t) { t.unchanged(); }},
        {"the disabled claim button: nothing sent, the window as it was",
         [](VersionPresses& t) -> eng::Node* { return t.open()->getmLingqu(); },
         {},
         [](VersionPresses& t) { t.unchanged(); }},
        {"a touch on its background: it stays",
         [](VersionPresses& t) -> eng::Node* { return t.open()->getpBg(); },
         {},
         [](VersionPresses& t) { t.unchanged(); }},
        {"the close button: the window goes, the settings stay",
         [](VersionPresses& t) -> eng::Node* { return t.open()->getpClose(); },
         {},
         [](VersionPresses& t) {
             EXPECT_EQ(t.update(), nullptr);
             EXPECT_NE(t.scene()->getChildByName("settings"), nullptr);
         }},
        {"a touch outside its background: the window goes, the settings stay",
         [](VersionPresses& t) -> eng::Node* {
             // The window must be open before the press, but the node returned is the corner spot,
             // so the touch lands away from the window's background.
             t.open();
             return t.corner();
         },
         {},
         [](VersionPresses& t) {
             EXPECT_EQ(t.update(), nullptr);
             EXPECT_NE(t.scene()->getChildByName("settings"), nullptr);
         }},
    };
    // Inside the test, this has the generated test class as its type. The cast gives back the
    // fixture type that the rows are written for.
    walk(static_cast<VersionPresses&>(*this), rows);
}

TEST_F(AwardPresses, ClosedByItsButtonOrATouchOutsideNeverByATouchOnIt) {
    const std::vector<AwardPress> rows = {
        {"the close button: the dialog goes",
         [](AwardPresses& t) -> eng::Node* { return t.open()->getpClose(); },
         {},
         [](AwardPresses& t) { EXPECT_EQ(t.dialogs(), 0); }},
        {"a touch outside its frame: the dialog goes",
         [](AwardPresses& t) -> eng::Node* {
             t.open();
             return t.corner();
         },
         {},
         [](AwardPresses& t) { EXPECT_EQ(t.dialogs(), 0); }},
        {"a touch on its frame: it stays, nothing sent",
         [](AwardPresses& t) -> eng::Node* { return t.open()->getpBg(); },
         {},
         [](AwardPresses& t) { EXPECT_EQ(t.dialogs(), 1); }},
        {"a touch on an award row: it stays, the rows as they were",
         [](AwardPresses& t) -> eng::Node* { return showing(t.open(), "A"); },
         {},
         [](AwardPresses& t) {
             EXPECT_EQ(t.dialogs(), 1);
             EXPECT_NE(showing(t.dialog(), "A"), nullptr);
             EXPECT_NE(showing(t.dialog(), "B"), nullptr);
         }},
        {"two stacked, the top one's close: the one below stays",
         [](AwardPresses& t) -> eng::Node* {
             // Both dialogs sit at order 1000, so the later one lies on top. Finding "first"
             // afterwards shows which of the two closed; the count alone could not.
             t.open("first");
             return t.open("second")->getpClose();
         },
         {},
         [](AwardPresses& t) {
             EXPECT_EQ(t.dialogs(), 1);
             EXPECT_NE(showing(t.dialog(), "first"), nullptr);
         }},
    };
    walk(static_cast<AwardPresses&>(*this), rows);
}

// Kept out of the table above because the touch starts in one place and ends in another, while a
// row names a single node to press.
TEST_F(AwardPresses, ATouchStartedOnTheFrameAndLiftedOutsideKeepsIt) {
    TopAwardInfoDialog* d = open();
    const eng::Rect frame = d->getpBg()->getBoundingBox();
    stepSeconds(0.4f);
    // A bounding box is given in the parent's coordinates, so the parent does the conversion; the
    // frame itself would add its own offset again. A box at (100, 50) sized 200 by 100 has its
    // middle at (200, 100) in the parent's space.
    dragFrom(d->getpBg()->getParent()->convertToWorldSpace(eng::Vec2(frame.getMidX(), frame.getMidY())),
             eng::Vec2(5, 5));
    // Two steps after the lift give a wrongly triggered close time to show in the count.
    step(2);
    EXPECT_EQ(dialogs(), 1);
}

TEST_F(SharePresses, TheHonourCardClosesOnlyByItsButtonTheGenericOneAlsoByATouchOutside) {
    const std::vector<SharePress> rows = {
        {"honour card, the close button: the card goes",
         [](SharePresses& t) -> eng::Node* { return t.honour()->getpClose(); },
         {},
         [](SharePresses& t) { EXPECT_EQ(t.card(), nullptr); }},
        {"honour card, a touch on it: it stays",
         [](SharePresses& t) -> eng::Node* { return t.honour()->getpBg(); },
         {},
         [](SharePresses& t) { EXPECT_NE(t.card(), nullptr); }},
        {"honour card, a touch outside its frame: it stays",
         [](SharePresses& t) -> eng::Node* {
             // The same press as in the last generic row, with the opposite result: this card
             // ignores touches outside its frame.
             t.honour();
             return t.corner();
         },
         {},
         [](SharePresses& t) { EXPECT_NE(t.card(), nullptr); }},
        {"generic card, the close button: the card goes, the calling window shows again",
         [](SharePresses& t) -> eng::Node* {
             ShareLayer* c = t.generic();
             // Checked before the press. Without it, the later check that the caller is visible
             // would also pass for a card that never hid it.
             EXPECT_FALSE(t.caller()->isVisible()) << "hidden while the card is open";
             return c->getpClose();
         },
         {},
         [](SharePresses& t) {
             EXPECT_EQ(t.card(), nullptr);
             EXPECT_TRUE(t.caller()->isVisible());
         }},
        {"generic card, a touch on its frame: it stays, the calling window still hidden",
         [](SharePresses& t) -> eng::Node* { return t.generic()->getpBg(); },
         {},
         [](SharePresses& t) {
             // Both halves matter: the card must stay, and the touch must not bring the caller
             // back while the card is still open.
             EXPECT_NE(t.card(), nullptr);
             EXPECT_FALSE(t.caller()->isVisible());
         }},
        {"generic card, a touch outside its frame: the card goes, the calling window shows again",
         [](SharePresses& t) -> eng::Node* {
             t.generic();
             return t.corner();
         },
         {},
         [](SharePresses& t) {
             EXPECT_EQ(t.card(), nullptr);
             EXPECT_TRUE(t.caller()->isVisible());
         }},
    };
    walk(static_cast<SharePresses&>(*this), rows);
}
