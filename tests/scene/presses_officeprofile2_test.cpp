// Every press of the classic office window, in the states that tell its outcomes apart, pressed as
// a player would.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Data/UserData.h"
#include "OfficePayloads.h"
#include "PressesOfficeprofileFixture.h"
#include "BaseCore/GlobalView.h"
#include "ProfilePayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Mail/KefuLayer.h"
#include "View/Mail/SetLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "support/Toasts.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "BaseCore/CommDialog.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"

namespace {

using presses::Press;

constexpr int kOfficeTag = 1019;
// The hex bytes are the dotted numbers of the existing note: 0x01014A is 01, 01, 4A, so 1.1.74,
// and 0x4D gives 77. The request strings in the rows begin with the same kind of dotted number,
// but in decimal text.
constexpr int kOfficeInfoType = 0x01014A, kVipDescType = 0x01014D;  // 1.1.74, 1.1.77

// Searches depth first, the root itself before its children, and stops at the first match. When
// several nodes share a name, the caller gets the earliest in child order. A null root gives null,
// so a failed lookup can be passed straight in.
eng::Node* named(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* c : root->getChildren())
        if (eng::Node* hit = named(c, name)) return hit;
    return nullptr;
}

// ---- the classic office window ------------------------------------------------------------------

// The own player 700 at grade 4, lower half, who has seen the office's explanation, in the lobby.
class OfficerWalk : public presses::WalkFixture {
protected:
    void SetUp() override {
        presses::WalkFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(700);
        user->setLevel(4);
        user->setOfficeLevel(1);
        // False means the introduction has been seen. With the key absent, OfficeLayerNew opens
        // its introduction dialog, which swallows presses on the window beneath, as the rows of
        // IntroductionPresses show. PrivilegePresses inherits this setting and presses the
        // window's own buttons, and its reset() leaves the key alone.
        eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", false);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("office_arrow.png", 90, 90);
    }
};

// The window gets on the scene in two ways: bySalary() and byVip() deliver a server message and
// leave the opening to the lobby, while withTasks() builds the window directly and adds it. The
// helpers then find it again by kOfficeTag, so after a close window() gives null instead of a
// stale pointer.
class ClassicOfficePresses : public OfficerWalk {
protected:
    void SetUp() override {
        OfficerWalk::SetUp();
        UserData* user = UserData::getInstance();
        user->setVipGrade(3);
        // With this flag off and no records held, closing the window sends nothing. The two
        // sign-in rows turn the flag on for themselves and reset() turns it off again.
        user->setpNewFlag(false);
        user->continuousArrVector.clear();
        writeArt("res/Images/Common/office_dialog_bg.png", 1800, 950);
        test::addFrame("Common2Button5.png", 300, 100);
        test::addFrame("office_btn_selected.png", 380, 130);
        test::addFrame("office_btn_unselected.png", 380, 130);
        test::addFrame("office_arrow_btn.png", 90, 90);
        // The scene is started last, after the player's data and the art have been set up.
        test::addFrame("office_item_bg.png", 500, 600);
        runScene(LobbyScene::create());
    }

public:
    // Undoes what rows change, so that a row does not depend on the one before: the window, the
    // promotion's in_lobby_key, the sign-in flag and records, and the step, which the top-step row
    // moves to level 9, half 0. A row that changes further shared state needs it restored here as
    // well.
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kOfficeTag)) w->removeFromParent();
        eng::UserDefault::getInstance()->deleteValueForKey("in_lobby_key");
        UserData::getInstance()->setpNewFlag(false);
        UserData::getInstance()->continuousArrVector.clear();
        UserData::getInstance()->setLevel(4);
        UserData::getInstance()->setOfficeLevel(1);
        step();
    }
    // Gives null both when nothing carries the tag and when the node carrying it is another class.
    // The close rows compare this with null to show that the window has gone.
    OfficeLayer* window() { return dynamic_cast<OfficeLayer*>(scene()->getChildByTag(kOfficeTag)); }
    // The window as the office reply opens it in the lobby: the own step (4, lower half) and the
    // next, both bags' claims as given.
    OfficeLayer* bySalary(int dayStatus = 0, int weekStatus = 0) {
        // Half 1 is the lower half and comes before half 0, so the step after (4, 1) is (4, 0),
        // still within grade 4. The own step is the same as the level 4 and office level 1 that
        // SetUp gives the player.
        officetest::Step own, next;
        own.grade = 4, own.half = 1, next.grade = 4, next.half = 0;
        deliver(kOfficeInfoType, officetest::officeInfo({own, next}, dayStatus, weekStatus));
        return test::found(window(), "the classic office window");
    }
    // The window as the VIP descriptions open it in the lobby, on the VIP page.
    OfficeLayer* byVip(const std::vector<officetest::VipLevel>& levels) {
        // Works on an open window as well: the first row of the test delivers the same message
        // after bySalary(), and the window it already holds turns to the VIP page.
        deliver(kVipDescType, officetest::vipDesc(levels));
        return test::found(window(), "the classic office window");
    }
    // The window made with the tasks given, added as its openers add it.
    OfficeLayer* withTasks(const std::vector<int>& statuses) {
        // A status of 1 is a finished task and 0 an open one. {1, 0} leaves the upgrade button
        // disabled and {1, 1} enables it. No office message is delivered on this path.
        std::vector<GameTaskListCell> tasks;
        for (int s : statuses) {
            GameTaskListCell t;
            t.status = s;
            t.name = "task";
            t.target = 10;
            tasks.push_back(t);
        }
        OfficeLayer* w = OfficeLayer::createWithData(tasks);
        w->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        w->setPosition(eng::Vec2::ZERO);
        scene()->addChild(w, 200, kOfficeTag);
        return w;
    }
    eng::Node* upgrade() { return test::found(window(), "the window")->getmRightBg()->getChildByTag(OfficeLayer::kUpgradeTag); }
    // Looks the arrow up by node name within the VIP panel. The rows use the names next, previous
    // and middle.
    eng::Node* vipArrow(const std::string& which) { return named(test::found(window(), "the window")->getmVipBg(), which); }
    // Which page shows: only its own panel is visible.
    void expectPage(const std::string& page) {
        // Compares the visibility of four panels with the one name, so a page that shows together
        // with another fails too. The names understood are salary, tasks, vip and privileges;
        // another word would ask for all four to be hidden.
        OfficeLayer* w = test::found(window(), "the window");
        EXPECT_EQ(w->getmFengLuBg()->isVisible(), page == "salary") << page;
        EXPECT_EQ(w->getpRenWuListView()->isVisible(), page == "tasks") << page;
        EXPECT_EQ(w->getmVipBg()->isVisible(), page == "vip") << page;
        EXPECT_EQ(w->getmTeQuanBg()->isVisible(), page == "privileges") << page;
    }
};

using ClassicPress = Press<ClassicOfficePresses>;

// The VIP page of the levels given: the arrows named hidden, the last of the presses asks the page
// of the first level given.
ClassicPress vipArrowRow(const std::string& what, std::vector<officetest::VipLevel> levels,
                         std::vector<std::string> presses, int asked, std::vector<std::string> hidden = {}) {
    // The number asked does not follow the levels shown. A single next asks 4 and a single
    // previous asks 0, whether the page starts at level 1, 3, 5 or 14. The count starts from 2,
    // the number the VIP tab asks in its own row, and moves by two a press. The levels given
    // decide which arrows are visible.
    return {what,
            [=](ClassicOfficePresses& t) -> eng::Node* {
                // The lambda runs inside walk(), after this function has returned, so [=] copies
                // the arguments. Capturing by reference would leave it with dangling ones.
                t.byVip(levels);
                // A hidden arrow is looked up first and then checked, so it has to exist and be
                // invisible; an arrow that was not created does not count as hidden.
                for (const std::string& arrow : hidden)
                    EXPECT_FALSE(test::found(t.vipArrow(arrow), arrow)->isVisible()) << arrow;
                // Presses all but the last arrow; the last is returned for the row to press, so
                // the list must not be empty. For {next, next} the first press asks 4 here and the
                // row expects just 6: what is sent while the state is being set up is not part of
                // the expected list.
                for (size_t i = 0; i + 1 < presses.size(); ++i) t.press(t.vipArrow(presses[i]));
                return t.vipArrow(presses.back());
            },
            {"1.1.1 700 72 " + std::to_string(asked) + " 2 \"\""},
            nullptr};
}

}  // namespace

TEST_F(ClassicOfficePresses, TabsUpgradeClaimArrowsAndClose) {
    // A row holds a label, a function that sets up the state and returns the node to press, the
    // requests that press must send, and a check run afterwards, or nullptr for none. An empty
    // request list means that the press sends nothing.
    const std::vector<ClassicPress> rows = {
        {"salary tab with the office list held: the salary page again, nothing sent",
         [](ClassicOfficePresses& t) -> eng::Node* {
             // The office message comes first so that the window holds its list before the VIP
             // message turns the page. Going back to the salary tab then needs no request. The
             // next row opens by the VIP message alone, has no list, and so has to ask with
             // 1.1.75.
             OfficeLayer* w = t.bySalary();
             t.deliver(kVipDescType, officetest::vipDesc({{3, "a"}, {4, "b"}}));
             t.expectPage("vip");
             return w->getmFengLu();
         },
         {},
         [](ClassicOfficePresses& t) {
             t.expectPage("salary");
             EXPECT_NE(t.window()->getmDayBg(), nullptr);
             EXPECT_NE(t.window()->getmBtn_get(), nullptr);
         }},
        {"salary tab with no office list: asks it, the page stays",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.byVip({{3, "a"}, {4, "b"}})->getmFengLu(); },
         {"1.1.75"},
         [](ClassicOfficePresses& t) { t.expectPage("vip"); }},
        {"task tab without tasks below the top step: asks the task list, the page stays",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.bySalary()->getmRenWu(); },
         {"1.1.76 0 2"},
         [](ClassicOfficePresses& t) { t.expectPage("salary"); }},
        {"task tab without tasks at the top step: the none notice, no promotion section, nothing sent",
         [](ClassicOfficePresses& t) -> eng::Node* {
             // Level 9 with half 0 is the top step, from which there is no promotion. It is set
             // before the window is made, and reset() puts 4 and 1 back for the rows that follow.
             UserData::getInstance()->setLevel(9);
             UserData::getInstance()->setOfficeLevel(0);
             return t.withTasks({})->getmRenWu();
         },
         {},
         [](ClassicOfficePresses& t) {
             t.expectPage("tasks");
             EXPECT_NE(named(t.window()->getmRightBg(), "office_renwu_none"), nullptr);
             // The button is still in the tree at the top step and merely invisible, so this tests
             // visibility and not absence.
             EXPECT_FALSE(test::found(t.upgrade(), "the upgrade button")->isVisible());
         }},
        {"task tab with an open task: its rows, the upgrade disabled, nothing sent",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.withTasks({1, 0})->getmRenWu(); },
         {},
         [](ClassicOfficePresses& t) {
             t.expectPage("tasks");
             EXPECT_EQ(t.window()->getpRenWuListView()->getItems().size(), 2u);
             // ASSERT_NE leaves just this lambda when the cast fails. That is enough to keep the
             // two checks below from using a null pointer.
             auto* up = dynamic_cast<ZQTouchSprite*>(t.upgrade());
             ASSERT_NE(up, nullptr);
             EXPECT_TRUE(up->isVisible());
             EXPECT_FALSE(up->isEnabled());
         }},
        {"upgrade with an open task: nothing",
         [](ClassicOfficePresses& t) -> eng::Node* {
             // The task tab is pressed during setup to bring up the page the upgrade button
             // belongs to. The row's own press then lands on a disabled button: no request goes
             // out and in_lobby_key stays unset.
             t.press(t.withTasks({1, 0})->getmRenWu());
             return t.upgrade();
         },
         {},
         [](ClassicOfficePresses&) { EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", false)); }},
        {"upgrade with every task finished: the promotion",
         [](ClassicOfficePresses& t) -> eng::Node* {
             // With both tasks finished, the press sends 1.1.72 and also stores in_lobby_key as
             // true. The row above checks the same key as false, so the pair ties the flag to a
             // promotion that was really sent.
             t.press(t.withTasks({1, 1})->getmRenWu());
             return t.upgrade();
         },
         {"1.1.72 0"},
         [](ClassicOfficePresses&) { EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", false)); }},
        {"upgrade with no tasks below the top step: the promotion",
         [](ClassicOfficePresses& t) -> eng::Node* {
             OfficeLayer* w = t.withTasks({1});
             t.press(w->getmRenWu());
             return t.upgrade();
         },
         {"1.1.72 0"},
         nullptr},
        {"privilege tab: asks the first privilege page, nothing on screen changes",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.bySalary()->getmTeQuan(); },
         {"1.1.1 700 73 1 2 \"\""},
         [](ClassicOfficePresses& t) { t.expectPage("salary"); }},
        {"VIP tab: asks the first VIP page",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.bySalary()->getmVip(); },
         {"1.1.1 700 72 2 2 \"\""},
         [](ClassicOfficePresses& t) { t.expectPage("salary"); }},
        vipArrowRow("VIP next arrow: two levels on", {{3, "a"}, {4, "b"}}, {"next"}, 4),
        vipArrowRow("VIP previous arrow: two levels back", {{3, "a"}, {4, "b"}}, {"previous"}, 0),
        vipArrowRow("VIP middle arrow: as the previous", {{3, "a"}, {4, "b"}}, {"middle"}, 0),
        vipArrowRow("VIP next twice: four levels on", {{3, "a"}, {4, "b"}}, {"next", "next"}, 6),
        vipArrowRow("VIP page of one level: the previous arrow alone", {{5, "a"}}, {"previous"}, 0, {"next", "middle"}),
        vipArrowRow("VIP page ending at the top level: no way on", {{14, "a"}, {15, "b"}}, {"previous"}, 0,
                    {"next", "middle"}),
        vipArrowRow("VIP page from level 1: no way back", {{1, "a"}, {2, "b"}}, {"next"}, 4, {"previous"}),
        {"claim with a bag unclaimed: asks the salary",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.bySalary(1, 0)->getmBtn_get(); },
         {"1.1.1 700 71 0 0 \"\""},
         [](ClassicOfficePresses& t) { EXPECT_NE(t.window(), nullptr); }},
        {"both bags claimed: no claim button, the salary tab asks nothing",
         [](ClassicOfficePresses& t) -> eng::Node* {
             // A status of 1 is a claimed bag. With 1 and 1 the claim button is hidden, while the
             // row above passes 1 and 0, where one open bag is enough for the button to show and
             // ask the salary.
             OfficeLayer* w = t.bySalary(1, 1);
             EXPECT_FALSE(w->getmBtn_get()->isVisible());
             return w->getmFengLu();
         },
         {},
         [](ClassicOfficePresses& t) { EXPECT_FALSE(t.window()->getmBtn_get()->isVisible()); }},
        {"close with no sign-in pending: the window goes, nothing sent",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.bySalary()->getpClose(); },
         {},
         [](ClassicOfficePresses& t) { EXPECT_EQ(t.window(), nullptr); }},
        {"close with a sign-in pending and sign-in records: asks the sign-in with the stored code",
         [](ClassicOfficePresses& t) -> eng::Node* {
             UserData::getInstance()->setpNewFlag(true);
             // One default-made record is enough for the stored code to be used; the row fills in
             // none of its fields. The expected request ends in the k9 stored on the next line.
             UserData::getInstance()->continuousArrVector.resize(1);
             eng::UserDefault::getInstance()->setStringForKey("SignFlagCode", "k9");
             return t.bySalary()->getpClose();
         },
         {"1.1.1 700 65 1001 0 \"k9\""},
         [](ClassicOfficePresses& t) { EXPECT_EQ(t.window(), nullptr); }},
        {"close with a sign-in pending and no records: asks the sign-in with no code",
         [](ClassicOfficePresses& t) -> eng::Node* {
             // No records are added here, and that is the difference from the row above. reset()
             // does not delete SignFlagCode, so the empty code expected at the end of the request
             // comes from the missing records, not from clearing the stored value.
             UserData::getInstance()->setpNewFlag(true);
             return t.bySalary()->getpClose();
         },
         {"1.1.1 700 65 1001 0 \"\""},
         [](ClassicOfficePresses& t) { EXPECT_EQ(t.window(), nullptr); }},
    };
    // TEST_F makes a class derived from the fixture, so *this is not exactly a
    // ClassicOfficePresses. The cast hands walk() the fixture type that the rows' lambdas take.
    // The other tests here do the same.
    walk(static_cast<ClassicOfficePresses&>(*this), rows);
}

// ---- the office introduction dialog -------------------------------------------------------------

namespace {

// Sets up the same player as OfficerWalk but does not derive from it, because OfficerWalk marks
// the introduction as seen and these rows need the key to be absent.
class IntroductionPresses : public presses::WalkFixture {
protected:
    void SetUp() override {
        presses::WalkFixture::SetUp();
        UserData::getInstance()->setUserID(700);
        UserData::getInstance()->setLevel(4);
        UserData::getInstance()->setOfficeLevel(1);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/CommonNewMagicBg.png", 1500, 700);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("Common2Close.png", 100, 100);
        test::addFrame("NewMagicItemBg.png", 200, 260);
        runScene(LobbyScene::create());
    }

public:
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kOfficeTag)) w->removeFromParent();
        // Deleting the key, not setting it to true, gives the state of a device that has not yet
        // opened the office. The row for a second entry stores false itself before opening.
        eng::UserDefault::getInstance()->deleteValueForKey("first_officeLayer_key");
        step();
    }
    OfficeLayerNew* office() { return dynamic_cast<OfficeLayerNew*>(scene()->getChildByTag(kOfficeTag)); }
    // The office window as its button opens it, entering for the first time on this device.
    OfficeLayerNew* open() {
        OfficeLayerNew* w = OfficeLayerNew::create(3);
        w->setPosition(eng::Vec2::ZERO);
        scene()->addChild(w, 200, kOfficeTag);
        step();
        return w;
    }
    // The dialog is a direct child of the office window, so null can mean that the dialog closed
    // or that the whole window went. A row that cares about the difference has to check office()
    // as well, as the first one does.
    OfficeInfoDialogNew* dialog() {
        OfficeLayerNew* w = office();
        if (!w) return nullptr;
        for (eng::Node* c : w->getChildren())
            if (auto* d = dynamic_cast<OfficeInfoDialogNew*>(c)) return d;
        return nullptr;
    }
    // The dialog's own close button: the one it shows, above its board.
    eng::Node* closeButton() {
        // The button has no name or tag to go by here, so it is picked out among the dialog's
        // direct children by type, visibility and a local z-order of 1000. A change of that
        // z-order in the dialog makes this return null.
        OfficeInfoDialogNew* d = test::found(dialog(), "the introduction dialog");
        for (eng::Node* c : d->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(c); b && b->isVisible() && b->getLocalZOrder() == 1000) return b;
        return nullptr;
    }
};

using IntroductionPress = Press<IntroductionPresses>;

}  // namespace

TEST_F(IntroductionPresses, ShownOnceClosedOnlyByItsCloseButton) {
    const std::vector<IntroductionPress> rows = {
        {"first entry: the dialog shows and the flag is stored; its close button closes it alone",
         [](IntroductionPresses& t) -> eng::Node* {
             t.open();
             EXPECT_NE(t.dialog(), nullptr);
             // The default passed is true, so reading false proves that opening the window stored
             // the value. With a default of false, a missing key would pass unnoticed.
             EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("first_officeLayer_key", true));
             return t.closeButton();
         },
         {},
         [](IntroductionPresses& t) {
             EXPECT_EQ(t.dialog(), nullptr);
             EXPECT_NE(t.office(), nullptr) << "the office window stays";
         }},
        {"a second entry: no dialog, the window's own buttons answer",
         [](IntroductionPresses& t) -> eng::Node* {
             eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", false);
             t.open();
             EXPECT_EQ(t.dialog(), nullptr);
             // The third row presses the same button with the dialog open and expects nothing.
             // This row shows that the button does send a request once the dialog is out of the
             // way, here for step 7.
             return t.office()->getBtn_tequan();
         },
         {"1.1.1 700 79 7 0 \"\""},
         nullptr},
        {"a press on the window beneath the dialog: swallowed, the dialog stays",
         [](IntroductionPresses& t) -> eng::Node* { return t.open()->getBtn_tequan(); },
         {},
         [](IntroductionPresses& t) { EXPECT_NE(t.dialog(), nullptr); }},
    };
    walk(static_cast<IntroductionPresses&>(*this), rows);
}

// ---- the office window's privileges page, its bags and the card dialogs -------------------------

namespace {

// By the same reading as above, 0x49 is 73 and 0x51 is 81; the third constant, 0x000007, is 0.0.7.
constexpr int kTaskListType = 0x010149, kPrivilegesType = 0x010151, kCommonEventType = 0x000007;  // 1.1.73, 1.1.81

// The search of named(), by tag. Tags are small numbers that several nodes can share, so callers
// start from the narrowest root they have, such as one dialog or one list row, and not from the
// scene.
eng::Node* tagged(eng::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (eng::Node* c : root->getChildren())
        if (eng::Node* hit = tagged(c, tag)) return hit;
    return nullptr;
}

// Despite the name, the root itself is tested first, and then its descendants, depth first. A null
// root gives null, which lets countShown() and service() pass on a lookup that found nothing.
template <class T>
T* firstBelow(eng::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (eng::Node* c : root->getChildren())
        if (T* hit = firstBelow<T>(c)) return hit;
    return nullptr;
}

// Two kinds of dialog are met here, in different places: the count dialog is a child of the office
// window with tag 1000, while the card-use view and the card detail are children of the scene.
// That is why there are two lookups, and why reset() has to clear the scene's dialogs apart from
// the window.
class PrivilegePresses : public OfficerWalk {
protected:
    void SetUp() override {
        OfficerWalk::SetUp();
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        test::addFrame("office_week_bag.png", 120, 120);
        test::addFrame("office_teitem_bg.png", 200, 260);
        test::addFrame("office_award_bg.png", 800, 330);
        test::addFrame("office_tequan_bg.png", 1700, 360);
        test::addFrame("office_item_btn.png", 200, 80);
        for (const char* f : {"backpack_btn_min.png", "backpack_btn_sub.png", "backpack_btn_add.png", "backpack_btn_max.png"})
            test::addFrame(f, 90, 90);
        test::addFrame("backpack_content_bg2.png", 1100, 150);
        test::addFrame("backpack_itembg1.png", 240, 270);
        test::addFrame("backpack_itembg2.png", 240, 270);
        runScene(LobbyScene::create());
    }

public:
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kOfficeTag)) w->removeFromParent();
        // Walks a copy of the child list, because removeFromParent() changes the scene's own list
        // and would upset a loop running over it.
        for (eng::Node* c : std::vector<eng::Node*>(scene()->getChildren().begin(), scene()->getChildren().end()))
            if (dynamic_cast<CommDialog*>(c)) c->removeFromParent();
        eng::UserDefault::getInstance()->deleteValueForKey("in_lobby_key");
        eng::UserDefault::getInstance()->deleteValueForKey("in_office_key");
        step();
    }
    OfficeLayerNew* office() { return dynamic_cast<OfficeLayerNew*>(scene()->getChildByTag(kOfficeTag)); }
    // The office window as its button opens it, with its tasks: one of zone 55 that a task card
    // finishes three steps at a time, nine steps short; the cards given.
    OfficeLayerNew* open(const std::vector<officetest::Card>& cards = {}) {
        OfficeLayerNew* w = OfficeLayerNew::create(3);
        w->setPosition(eng::Vec2::ZERO);
        scene()->addChild(w, 200, kOfficeTag);
        officetest::Task zone;
        // The need works out as 10 - 1 = 9 steps, and at 3 steps a card that is 3 cards. The count
        // rows rest on this: with five cards held, the maximum button still stops at 3.
        zone.zoneId = 55, zone.cardStep = 3, zone.target = 10, zone.progress = 1;
        deliver(kTaskListType, officetest::taskList(1, 100, {zone}, cards));
        // The window's own task-list request is answered: its wait goes.
        GlobalView::getInstance()->closeLoading();
        return w;
    }
    // The privileges page as its button and the reply draw it.
    OfficeLayerNew* page(const std::vector<officetest::Privilege>& cells, const std::vector<officetest::Award>& week,
                         const std::vector<officetest::Award>& day) {
        OfficeLayerNew* w = open();
        // The press comes before the reply, as in play: the button asks for the page and the
        // delivered message draws it. Requests sent here belong to the setup and are not in the
        // rows' expected lists.
        press(w->getBtn_tequan());
        deliver(kPrivilegesType, officetest::privileges(cells, week, day));
        GlobalView::getInstance()->closeLoading();
        return w;
    }
    // The bag buttons of a panel (tag 4 the week's, 5 the day's), in drawing order.
    std::vector<eng::Node*> bags(int tag) {
        std::vector<eng::Node*> out;
        // The lambda calls itself through the std::function, which it captures by reference; that
        // holds because both live until bags() returns. The cast keeps to touchable sprites, so
        // another node with the same tag, such as a plain panel, is passed over.
        std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
            if (n->getTag() == tag && dynamic_cast<ZQTouchSprite*>(n)) out.push_back(n);
            for (eng::Node* c : n->getChildren()) walk(c);
        };
        walk(test::found(office(), "the office window")->getmBg());
        return out;
    }
    eng::ui::ListView* cells() { return dynamic_cast<eng::ui::ListView*>(named(office()->getmBg(), "privileges")); }
    // The card count dialog of the task row.
    CommDialog* countDialog() { return dynamic_cast<CommDialog*>(test::found(office(), "the office")->getChildByTag(1000)); }
    std::string countShown() {
        // A missing dialog ends up as a null box and so as the text (no box). The row then fails
        // on a readable mismatch instead of crashing.
        auto* box = firstBelow<eng::ui::EditBox>(countDialog());
        return box ? box->getText() : "(no box)";
    }
    // The dialog on the running scene holding a button of the tag.
    eng::Node* sceneDialogButton(int tag) {
        // The first dialog holding the tag wins. The card-use view and the detail can be up
        // together, so the rows tell them apart by tag: 10 is the use button of the view and 11
        // the confirmation of the detail.
        for (eng::Node* c : scene()->getChildren())
            if (dynamic_cast<CommDialog*>(c))
                if (eng::Node* b = tagged(c, tag)) return b;
        return nullptr;
    }
};

using PrivilegePress = Press<PrivilegePresses>;

officetest::Card taskCard() {
    officetest::Card card;
    // The count of 5 is more than the 3 cards the zone's task can take, so the maximum is set by
    // the need and not by the stock. The useId 77 is what the confirm row expects in the request.
    card.itemId = 10011302, card.useId = 77, card.count = 5;
    return card;
}

// The privileges page of the own step, the arrows pressed in turn (true the right one), the last
// by the row: the step asked.
PrivilegePress arrowRow(const std::string& what, std::vector<bool> rights, int asked) {
    // The player's own step, level 4 in the lower half, is asked as 7, so one press right gives 8
    // and one left gives 6. Two presses right give 9 although no reply follows the first: the
    // second press counts on from the step last asked. The list of presses must not be empty.
    return {what,
            [=](PrivilegePresses& t) -> eng::Node* {
                OfficeLayerNew* w = t.page({}, {}, {});
                auto arrow = [w](bool right) -> eng::Node* { return right ? w->getBtn_right_arrow() : w->getBtn_left_arrow(); };
                for (size_t i = 0; i + 1 < rights.size(); ++i) t.press(arrow(rights[i]));
                return arrow(rights.back());
            },
            {"1.1.1 700 79 " + std::to_string(asked) + " 0 \"\""},
            nullptr};
}

// A page whose panel of the tag (4 the week's, 5 the day's) holds the bags given: its bag button
// at the index asks the item.
PrivilegePress bagRow(const std::string& what, std::vector<officetest::Award> bags, int tag, size_t index, int asked) {
    return {what,
            [=](PrivilegePresses& t) -> eng::Node* {
                // The bags go to the panel under test and the other one is left empty, so the
                // request can come from one panel only.
                t.page({}, tag == 4 ? bags : std::vector<officetest::Award>{}, tag == 5 ? bags : std::vector<officetest::Award>{});
                auto shown = t.bags(tag);
                EXPECT_EQ(shown.size(), bags.size());
                // The index follows the drawing order, which is not the order of the message: with
                // items 11 and 12 given, index 0 asks 12. When too few bags are drawn, null is
                // returned instead of reading past the end.
                return index < shown.size() ? shown[index] : nullptr;
            },
            {"1.1.1 700 78 " + std::to_string(asked) + " 0 \"\""},
            nullptr};
}

// The count dialog of the zone's task, the given buttons pressed first, the last one pressed by the row.
PrivilegePress countRow(const std::string& what, std::vector<int> tags, std::string shown) {
    // Tags 6 and 7 are the minimum and maximum buttons, 8 and 9 minus and plus. Starting with 6 or
    // 7 fixes the count whatever the dialog opened with: {6, 9} goes 1, 2, and {7, 9} stays at 3.
    // The expected list is empty because changing the count sends nothing.
    return {what,
            [=](PrivilegePresses& t) -> eng::Node* {
                OfficeLayerNew* w = t.open({taskCard()});
                // Tag 10000 is the button in the task's list row that opens the count dialog, so
                // it has to be pressed before countDialog() can find anything.
                t.press(tagged(w->getpRenWuListView()->getItem(0), 10000));
                for (size_t i = 0; i + 1 < tags.size(); ++i) EXPECT_TRUE(t.press(tagged(t.countDialog(), tags[i]))) << tags[i];
                return tagged(t.countDialog(), tags.back());
            },
            {},
            [=](PrivilegePresses& t) { EXPECT_EQ(t.countShown(), shown); }};
}

}  // namespace

TEST_F(PrivilegePresses, ArrowsBagsAndCardDialogs) {
    const std::vector<PrivilegePress> rows = {
        arrowRow("right arrow: the next step's page", {true}, 8),
        arrowRow("left arrow: the step before", {false}, 6),
        arrowRow("right arrow twice: two steps on", {true, true}, 9),
        bagRow("week bag: its item's information", {{2, "b", 1, "bag", 3301}}, 4, 0, 3301),
        bagRow("day bag: its item's information", {{2, "b", 1, "bag", 3302}}, 5, 0, 3302),
        bagRow("two week bags: the first asks the second's item", {{2, "b", 1, "bag", 11}, {2, "b", 1, "bag", 12}}, 4, 0, 12),
        {"a week-bag privilege cell: its item's information",
         [](PrivilegePresses& t) -> eng::Node* {
             officetest::Privilege bag;
             // A rowKind of 2 makes the cell a week bag that asks about its item. The next row
             // leaves rowKind at its default and expects no request, though it has an itemId too.
             bag.rowKind = 2, bag.itemId = 4401;
             t.page({bag}, {}, {});
             return t.cells() ? t.cells()->getItem(0) : nullptr;
         },
         {"1.1.1 700 78 4401 0 \"\""},
         nullptr},
        {"a picture privilege cell: nothing",
         [](PrivilegePresses& t) -> eng::Node* {
             officetest::Privilege picture;
             picture.itemId = 4402;
             t.page({picture}, {}, {});
             return t.cells() ? t.cells()->getItem(0) : nullptr;
         },
         {},
         nullptr},
        countRow("count dialog, maximum: the cards the task still needs", {7}, "3"),
        countRow("count dialog, plus past the need: stays", {7, 9}, "3"),
        countRow("count dialog, minimum: one", {7, 6}, "1"),
        countRow("count dialog, minus at one: stays", {6, 8}, "1"),
        countRow("count dialog, plus from one: two", {6, 9}, "2"),
        {"count dialog, confirm: the task card used on the task, the count shown",
         [](PrivilegePresses& t) -> eng::Node* {
             OfficeLayerNew* w = t.open({taskCard()});
             t.press(tagged(w->getpRenWuListView()->getItem(0), 10000));
             // Sets the count to 3 before confirming. In the expected request 77 is the card's
             // useId and 3 this count.
             t.press(tagged(t.countDialog(), 7));
             return presses::labelledButton(t.countDialog(), "确定");
         },
         {"17.3.10 77 1001 0 0 3 \"1:2:0:10\""},
         [](PrivilegePresses& t) { EXPECT_NE(t.countDialog(), nullptr) << "stays until the result"; }},
        {"card-use view, use: the first card's reward asked",
         [](PrivilegePresses& t) -> eng::Node* {
             officetest::Card a, b;
             // The two cards differ in itemId, the last number of the request, so the expected
             // string shows which card was taken: 10011304 without a choice, and 10011306 in the
             // next row after the second is chosen.
             a.itemId = 10011304, a.count = 2, b.itemId = 10011306, b.count = 1;
             t.press(t.open({a, b})->getBtn_upGrade());
             return t.sceneDialogButton(10);
         },
         {"1.1.1 700 74 1 10011304 \"\""},
         [](PrivilegePresses&) { EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("in_office_key", true)); }},
        {"card-use view, the second card chosen, use: its reward asked",
         [](PrivilegePresses& t) -> eng::Node* {
             officetest::Card a, b;
             a.itemId = 10011304, a.count = 2, b.itemId = 10011306, b.count = 1;
             t.press(t.open({a, b})->getBtn_upGrade());
             auto* list = dynamic_cast<eng::ui::ListView*>(named(t.scene(), "cards"));
             EXPECT_TRUE(list && t.press(list->getItem(1))) << "the second card";
             // The choice is read from the names of the background nodes, which equal their frame
             // names: backpack_itembg2.png for the chosen card and backpack_itembg1.png for the
             // other. Both are checked, so a first card that kept its mark would fail.
             EXPECT_NE(named(list->getItem(1), "backpack_itembg2.png"), nullptr) << "the second card shows chosen";
             EXPECT_NE(named(list->getItem(0), "backpack_itembg1.png"), nullptr) << "the first not";
             return t.sceneDialogButton(10);
         },
         {"1.1.1 700 74 1 10011306 \"\""},
         nullptr},
        {"card detail, confirm: the chosen card used",
         [](PrivilegePresses& t) -> eng::Node* {
             officetest::Card a;
             // The useId differs from the itemId on purpose of the check: the reward is asked by
             // itemId, while the final use request carries 88.
             a.itemId = 10011304, a.useId = 88, a.count = 2;
             t.press(t.open({a})->getBtn_upGrade());
             t.press(t.sceneDialogButton(10));
             // The detail dialog opens on this event and not on the press of the use button, so
             // its confirmation, tag 11, can be looked up only after the delivery.
             t.deliver(kCommonEventType, officetest::event(25, 0, "1101:1:gold:1101:1", 0, 0, "title#body"));
             return t.sceneDialogButton(11);
         },
         {"17.3.10 88 1001 0"},
         nullptr},
    };
    walk(static_cast<PrivilegePresses&>(*this), rows);
}

// ---- the own profile's nickname dialog and gender -----------------------------------------------

namespace {

constexpr int kProfileTag = 1005;

// Serves both the nickname and the gender rows. Both open the own profile with open(); the
// nickname rows go on through the rename dialog, the gender rows through the close button and its
// confirmation.
class NicknamePresses : public presses::WalkFixture {
protected:
    void SetUp() override {
        presses::WalkFixture::SetUp();
        windowArt();
        writeArt("res/Images/Common/CommonEditBg.png", 1000, 110);
        test::addFrame("user_ren_bg.png", 360, 560);
        test::addFrame("UserInfoGenderUnSelect.png", 60, 60);
        test::addFrame("UserInfoGenderSelect.png", 60, 60);
        runScene(LobbyScene::create());
    }

public:
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kProfileTag)) w->removeFromParent();
        for (eng::Node* c : std::vector<eng::Node*>(scene()->getChildren().begin(), scene()->getChildren().end()))
            if (dynamic_cast<CommDialog*>(c)) c->removeFromParent();
        // The nickname rows compare the whole list of toasts, and the accepted ones expect it
        // empty, so a toast left over from an earlier row would fail the next.
        stepSeconds(6);  // the toasts go
    }
    UserInfoLayer2* profile() { return dynamic_cast<UserInfoLayer2*>(scene()->getChildByTag(kProfileTag)); }
    // The own profile as the top bar opens it, its information come, gender 1.
    UserInfoLayer2* open() {
        UserInfoLayer2* w = UserInfoLayer2::createWithUserid("700", -2);
        w->setPosition(eng::Vec2::ZERO);
        scene()->addChild(w, 200, kProfileTag);
        profiletest::Basic b;
        deliver(profiletest::kBasic, profiletest::basic(b));
        deliver(profiletest::kGameInfoNew, profiletest::gameInfoNew(700, 40));
        GlobalView::getInstance()->closeLoading();
        return w;
    }
    // The nickname dialog as the server's answer to the rename inquiry opens it, the name typed.
    eng::Node* typed(const std::string& name) {
        UserInfoLayer2* w = open();
        // The dialog and its edit box are there only after this event, so both are read from the
        // window afterwards. If either is missing, the row gets no node to press.
        deliver(profiletest::kCommonEvent, profiletest::event(700, 23, 0, "改名需要100金币"));
        CommDialog* dialog = w->getmDialog();
        if (!dialog || !w->getmNewNameEdit()) return nullptr;
        // The text is put straight into the edit box, so names the rules forbid reach the confirm
        // button, whose checks are what the rows test.
        w->getmNewNameEdit()->setText(name);
        return presses::labelledButton(dialog, "确定");
    }
};

using NicknamePress = Press<NicknamePresses>;

// The user-information update's fields after the nickname, each saying "unchanged" (255 reads -1).
const std::string kUnchangedRest = " -1 -1 -1 \"\" -1 -1 1 \"\" -1 -1 -1 \"\" \"\" \"\" \"\" \"\" \"\" -1";

// A refusal means three things together: no request, exactly this one toast, and the dialog still
// open. Comparing the whole list also catches a second rule adding its own toast.
NicknamePress refused(const std::string& what, const std::string& name, const std::string& toast) {
    return {what, [=](NicknamePresses& t) { return t.typed(name); }, {},
            [=](NicknamePresses& t) {
                EXPECT_EQ(test::toastTexts(), std::vector<std::string>{toast});
                EXPECT_NE(t.profile()->getmDialog(), nullptr) << "the dialog stays";
            }};
}

// The request is the full user-information update with the name as its second text. The fields
// after it come from kUnchangedRest, so a rename that touched another of them would fail.
NicknamePress accepted(const std::string& what, const std::string& name) {
    return {what, [=](NicknamePresses& t) { return t.typed(name); },
            {"1.1.4 700 \"\" \"" + name + "\"" + kUnchangedRest},
            [=](NicknamePresses& t) {
                EXPECT_EQ(test::toastTexts(), std::vector<std::string>{});
                EXPECT_EQ(t.profile()->getmDialog(), nullptr) << "the dialog goes";
            }};
}

}  // namespace

TEST_F(NicknamePresses, TheNicknameDialogsConfirm) {
    // Six Chinese characters pass and seven are refused, the two sides of the limit the toast
    // names. The character rows meet two different toasts: the hyphen, space and at sign give the
    // plain one, the full-width mark and the yen sign the one with a 1.
    const std::vector<NicknamePress> rows = {
        refused("an empty name", "", "昵称不能为空！"),
        refused("seven Chinese characters: past the length", "一二三四五六七", "昵称不能超过6个字！"),
        refused("a hyphen", "ab-c", "昵称格式不对！"),
        refused("a space", "ab c", "昵称格式不对！"),
        refused("an at sign: the character rule first", "ab@c", "昵称格式不对！"),
        refused("a full-width exclamation mark", "张三！", "昵称格式不对1！"),
        refused("a yen sign", "张¥三", "昵称格式不对1！"),
        accepted("six Chinese characters", "一二三四五六"),
        accepted("letters, digits and an underscore", "Ann_2"),
    };
    walk(static_cast<NicknamePresses&>(*this), rows);
}

namespace {

// The own profile of gender 1, its gender box pressed the times given, then the close button; the
// row presses the confirmation's button of the caption, or, with no caption, the close button.
NicknamePress genderRow(const std::string& what, int toggles, const std::string& answer, std::vector<std::string> sent,
                        int genderAfter) {
    return {what,
            [=](NicknamePresses& t) -> eng::Node* {
                // Set again for each row, because the saved row leaves the player's gender at 2
                // and reset() does not restore it.
                UserData::getInstance()->setGender(1);
                UserInfoLayer2* w = t.open();
                for (int i = 0; i < toggles; ++i) EXPECT_TRUE(t.press(w->getmMaleCheckBox()));
                // No caption means that no confirmation is expected: the close button becomes the
                // row's own press, and the profile must go at once.
                if (answer.empty()) return w->getpClose();
                t.press(w->getpClose());
                // Closing with a changed gender must not take the window away yet. This is checked
                // before the answer, since the check at the end sees the profile gone in either
                // case.
                EXPECT_NE(t.profile(), nullptr) << "waits for the answer";
                return presses::labelledButton(w->getpCommonDialog(), answer);
            },
            sent,
            [=](NicknamePresses& t) {
                EXPECT_EQ(t.profile(), nullptr) << "the profile closes";
                EXPECT_EQ(UserData::getInstance()->getGender(), genderAfter);
                int dialogs = 0;
                // Adds the comparison's result, 0 or 1, so the sum is the number of dialogs still
                // on the scene.
                for (eng::Node* c : t.scene()->getChildren()) dialogs += dynamic_cast<CommDialog*>(c) != nullptr;
                EXPECT_EQ(dialogs, 0) << "no confirmation left";
            }};
}

}  // namespace

TEST_F(NicknamePresses, TheGenderBoxAndItsConfirmation) {
    // One toggle turns gender 1 into 2 and a second turns it back, which leaves nothing to
    // confirm. In the saved row's request both leading texts are empty and the 2 after them is the
    // new gender, where kUnchangedRest has -1.
    const std::vector<NicknamePress> rows = {
        genderRow("changed, saved: the gender sent and kept", 1, "确定",
                  {"1.1.4 700 \"\" \"\" 2 -1 -1 \"\" -1 -1 -1 \"\" -1 -1 -1 \"\" \"\" \"\" \"\" \"\" \"\" -1"}, 2),
        genderRow("changed, cancelled: nothing sent, the gender stays", 1, "取消", {}, 1),
        genderRow("changed and changed back: closes at once, nothing sent", 2, "", {}, 1),
    };
    walk(static_cast<NicknamePresses&>(*this), rows);
}

// ---- the customer-service window's close --------------------------------------------------------

namespace {

class ServicePresses : public presses::WalkFixture {
protected:
    void SetUp() override {
        presses::WalkFixture::SetUp();
        windowArt();
        test::addFrame("Common2Close.png", 100, 100);
        runScene(LobbyScene::create());
    }

public:
    void reset() override {
        // The service window sits on the settings window, so removing the settings takes it away
        // too.
        if (eng::Node* w = scene()->getChildByName("settings")) w->removeFromParent();
        step();
    }
    // The customer-service window as the settings window's button opens it, on that window.
    KefuLayer* open() {
        KefuLayer* service = presses::openOnSettings<KefuLayer>(scene());
        step();
        return service;
    }
    // Looks below the settings window, so null also comes back when the settings themselves are
    // gone. The close row therefore checks separately that they are still there.
    KefuLayer* service() { return firstBelow<KefuLayer>(scene()->getChildByName("settings")); }
};

using ServicePress = Press<ServicePresses>;

}  // namespace

TEST_F(ServicePresses, ClosedByItsButtonNotByATouchOnIt) {
    // The two rows press different parts of the same window, and neither sends a request. The
    // second would fail if a touch on the background counted as a close.
    const std::vector<ServicePress> rows = {
        {"the close button: the window goes, the settings stay",
         [](ServicePresses& t) -> eng::Node* { return t.open()->getpClose(); },
         {},
         [](ServicePresses& t) {
             EXPECT_EQ(t.service(), nullptr);
             EXPECT_NE(t.scene()->getChildByName("settings"), nullptr);
         }},
        {"a touch on its background: it stays",
         [](ServicePresses& t) -> eng::Node* { return t.open()->getpBg(); },
         {},
         [](ServicePresses& t) { EXPECT_NE(t.service(), nullptr); }},
    };
    walk(static_cast<ServicePresses&>(*this), rows);
}
