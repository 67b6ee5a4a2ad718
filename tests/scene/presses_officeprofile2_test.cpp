// Every press of the classic office window, in the states that tell its outcomes apart, pressed as
// a player would.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scale9Sprite.h"
#include "2d/Scene.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/GameTaskListCell.h"
#include "Control/Data/UserData.h"
#include "OfficePayloads.h"
#include "PressesOfficeprofileFixture.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeInfoDialogNew.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "ui/ListView.h"

namespace {

using presses::Press;

constexpr int kOfficeTag = 1019;
constexpr int kOfficeInfoType = 0x01014A, kVipDescType = 0x01014D;  // 1.1.74, 1.1.77

eng::Node* named(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (eng::Node* c : root->getChildren())
        if (eng::Node* hit = named(c, name)) return hit;
    return nullptr;
}

// ---- the classic office window ------------------------------------------------------------------

class ClassicOfficePresses : public presses::WalkFixture {
protected:
    void SetUp() override {
        presses::WalkFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(700);
        user->setLevel(4);
        user->setOfficeLevel(1);
        user->setVipGrade(3);
        user->setpNewFlag(false);
        user->continuousArrVector.clear();
        eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", false);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/office_dialog_bg.png", 1800, 950);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("Common2Button5.png", 300, 100);
        test::addFrame("office_btn_selected.png", 380, 130);
        test::addFrame("office_btn_unselected.png", 380, 130);
        test::addFrame("office_arrow.png", 90, 90);
        test::addFrame("office_arrow_btn.png", 90, 90);
        test::addFrame("office_item_bg.png", 500, 600);
        runScene(LobbyScene::create());
    }

public:
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kOfficeTag)) w->removeFromParent();
        eng::UserDefault::getInstance()->deleteValueForKey("in_lobby_key");
        UserData::getInstance()->setpNewFlag(false);
        UserData::getInstance()->continuousArrVector.clear();
        UserData::getInstance()->setLevel(4);
        UserData::getInstance()->setOfficeLevel(1);
        step();
    }
    OfficeLayer* window() { return dynamic_cast<OfficeLayer*>(scene()->getChildByTag(kOfficeTag)); }
    // The window as the office reply opens it in the lobby: the own step (4, lower half) and the
    // next, both bags' claims as given.
    OfficeLayer* bySalary(int dayStatus = 0, int weekStatus = 0) {
        officetest::Step own, next;
        own.grade = 4, own.half = 1, next.grade = 4, next.half = 0;
        deliver(kOfficeInfoType, officetest::officeInfo({own, next}, dayStatus, weekStatus));
        return test::found(window(), "the classic office window");
    }
    // The window as the VIP descriptions open it in the lobby, on the VIP page.
    OfficeLayer* byVip(const std::vector<officetest::VipLevel>& levels) {
        deliver(kVipDescType, officetest::vipDesc(levels));
        return test::found(window(), "the classic office window");
    }
    // The window made with the tasks given, added as its openers add it.
    OfficeLayer* withTasks(const std::vector<int>& statuses) {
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
    eng::Node* vipArrow(const std::string& which) { return named(test::found(window(), "the window")->getmVipBg(), which); }
    // Which page shows: only its own panel is visible.
    void expectPage(const std::string& page) {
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
    return {what,
            [=](ClassicOfficePresses& t) -> eng::Node* {
                t.byVip(levels);
                for (const std::string& arrow : hidden)
                    EXPECT_FALSE(test::found(t.vipArrow(arrow), arrow)->isVisible()) << arrow;
                for (size_t i = 0; i + 1 < presses.size(); ++i) t.press(t.vipArrow(presses[i]));
                return t.vipArrow(presses.back());
            },
            {"1.1.1 700 72 " + std::to_string(asked) + " 2 \"\""},
            nullptr};
}

}  // namespace

TEST_F(ClassicOfficePresses, TabsUpgradeClaimArrowsAndClose) {
    const std::vector<ClassicPress> rows = {
        {"salary tab with the office list held: the salary page again, nothing sent",
         [](ClassicOfficePresses& t) -> eng::Node* {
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
             UserData::getInstance()->setLevel(9);
             UserData::getInstance()->setOfficeLevel(0);
             return t.withTasks({})->getmRenWu();
         },
         {},
         [](ClassicOfficePresses& t) {
             t.expectPage("tasks");
             EXPECT_NE(named(t.window()->getmRightBg(), "office_renwu_none"), nullptr);
             EXPECT_FALSE(test::found(t.upgrade(), "the upgrade button")->isVisible());
         }},
        {"task tab with an open task: its rows, the upgrade disabled, nothing sent",
         [](ClassicOfficePresses& t) -> eng::Node* { return t.withTasks({1, 0})->getmRenWu(); },
         {},
         [](ClassicOfficePresses& t) {
             t.expectPage("tasks");
             EXPECT_EQ(t.window()->getpRenWuListView()->getItems().size(), 2u);
             auto* up = dynamic_cast<ZQTouchSprite*>(t.upgrade());
             ASSERT_NE(up, nullptr);
             EXPECT_TRUE(up->isVisible());
             EXPECT_FALSE(up->isEnabled());
         }},
        {"upgrade with an open task: nothing",
         [](ClassicOfficePresses& t) -> eng::Node* {
             t.press(t.withTasks({1, 0})->getmRenWu());
             return t.upgrade();
         },
         {},
         [](ClassicOfficePresses&) { EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", false)); }},
        {"upgrade with every task finished: the promotion",
         [](ClassicOfficePresses& t) -> eng::Node* {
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
             UserData::getInstance()->continuousArrVector.resize(1);
             eng::UserDefault::getInstance()->setStringForKey("SignFlagCode", "k9");
             return t.bySalary()->getpClose();
         },
         {"1.1.1 700 65 1001 0 \"k9\""},
         [](ClassicOfficePresses& t) { EXPECT_EQ(t.window(), nullptr); }},
        {"close with a sign-in pending and no records: asks the sign-in with no code",
         [](ClassicOfficePresses& t) -> eng::Node* {
             UserData::getInstance()->setpNewFlag(true);
             return t.bySalary()->getpClose();
         },
         {"1.1.1 700 65 1001 0 \"\""},
         [](ClassicOfficePresses& t) { EXPECT_EQ(t.window(), nullptr); }},
    };
    walk(static_cast<ClassicOfficePresses&>(*this), rows);
}

// ---- the office introduction dialog -------------------------------------------------------------

namespace {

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
    OfficeInfoDialogNew* dialog() {
        OfficeLayerNew* w = office();
        if (!w) return nullptr;
        for (eng::Node* c : w->getChildren())
            if (auto* d = dynamic_cast<OfficeInfoDialogNew*>(c)) return d;
        return nullptr;
    }
    // The dialog's own close button: the one it shows, above its board.
    eng::Node* closeButton() {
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
