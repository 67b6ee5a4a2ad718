/*
 * Runs the lobby scene against a fake host and with the server connection switched off, calling
 * button and timer handlers directly and then reading the scene tree, the host calls and the type
 * of the last built request. One fixture opens a running lobby before each test; the other opens
 * none, because its test has to set the previous scene type before it builds a scene. Menus, masks
 * and toasts move on engine time, so a test must step the clock before it checks where something
 * ended up.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include "BaseCore/MaskNode.h"
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "HostClasses.h"
#include "View/GameScene/Seats/GameSetLayer.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/FuncFoldMenuLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Mail/SetLayer.h"
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "View/Login/PhoneLoginLayer.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"

namespace {

// Gives each test a running lobby for user 31. The base SetUp comes first, and the texts are
// written before the lobby is created so that they are there for whatever it builds.
class LobbyExtras : public test::GameFixture {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the base
    // SetUp already sees the choice.
    LobbyExtras() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        writeTexts(
            "<Other><string name=\"room_zhunru\">暂未开放</string></Other><UserInfoLayer><string "
            "name=\"u_login_list\">手机号登录</string><string "
            "name=\"u_bing_list\">绑定手机</string></UserInfoLayer><OfficeLayer><string "
            "name=\"office_upGrade_tip\">升官啦</string></OfficeLayer><VipLayer><string "
            "name=\"vip_txt_award_title\">VIP奖励</string><string name=\"vip_txt_name_num\">%s "
            "x%d</string></VipLayer>");
        test::openUnconnectedCapture();
        ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
        UserData::getInstance()->setUserID(31);
        lobby = LobbyScene::create();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the lobby
        // without checking it again.
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
    }
    // A plain pointer that holds no reference: it is good only while the scene itself lives.
    LobbyScene* lobby = nullptr;
};

class AdOnEntry : public test::GameFixture {
protected:
    AdOnEntry() { options().connect = false; }
};

TEST_F(AdOnEntry, TheLoginAfterTheLobbyAndTheLobbyAfterTheHundredPlayerGameShowAnInterstitial) {
    struct Case {
        bool login;
        int previous;
        bool ad;
    };
    // Each kind of scene has one previous type that brings the ad and shares Table as the one that
    // does not, so an ad shown on every entry would fail two of the four rows.
    const Case cases[] = {{true, SceneType::Lobby, true},
                          {true, SceneType::Table, false},
                          {false, SceneType::BaiRen, true},
                          {false, SceneType::Table, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.login ? "login after " : "lobby after ") + std::to_string(c.previous));
        test::openUnconnectedCapture();
        // The previous type has to be in place before the scene is built and run. The console and
        // the recorded calls are cleared just before that too, so the counts below belong to this
        // case alone.
        GameGlobalDataManager::getInstance()->setCurSceneType(c.previous);
        clearConsole();
        fakeHost().clearCalls();
        eng::Scene* scene = nullptr;
        if (c.login) {
            auto* login = new LoginScene();
            ASSERT_TRUE(login->init());
            login->autorelease();
            scene = login;
        } else {
            scene = LobbyScene::create();
        }
        ASSERT_TRUE(scene);
        runScene(scene);
        // The ad is checked twice, by its log line and by the call that reaches the host; a log
        // line without the call would fail the second check.
        EXPECT_EQ(logCount("===========>> show Google AD"), c.ad ? 1 : 0);
        EXPECT_EQ(fakeHost().countOf(host::kAdmobHelperClass, "showInterstitialAd"), c.ad ? 1u : 0u);
    }
}

TEST_F(LobbyExtras, ExitGameToastsTheNotOpenTextForEightTenthsOfASecond) {
    lobby->exitGame(nullptr);
    // Time advances in frames of 1/60 s while the toast is watched, so the tolerance of 0.05 s
    // below equals three frames.
    std::vector<test::ToastSeen> seen = test::watchToasts([this] { stepSeconds(1.0f / 60); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, ZQXMLManager::getInstance()->getZQStringFromXML("room_zhunru", "Other"));
    // The literal backs up the lookup above: if the text were not found, both sides of that
    // comparison could be equally wrong.
    EXPECT_EQ(seen[0].text, "暂未开放");
    EXPECT_NEAR(seen[0].seconds, 0.8f, 0.05f);
}

TEST_F(LobbyExtras, GoToLoginReplacesTheLobbyByTheSplash) {
    lobby->goToLogin();
    // Replacing a scene takes effect at the next frame: the splash is first only the next scene
    // and becomes the running one after the step.
    EXPECT_NE(dynamic_cast<LogoScene*>(director()->getNextScene()), nullptr);
    step();
    EXPECT_NE(dynamic_cast<LogoScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(LobbyExtras, OnBindOpensThePhoneWindowInItsBindingForm) {
    // Rules out scene type 1 first, so the result below holds for a lobby that is not in that
    // state.
    ASSERT_NE(GameGlobalDataManager::getInstance()->getCurSceneType(), 1);
    lobby->onBind(nullptr);
    PhoneLoginLayer* window = nullptr;
    for (eng::Node* child : lobby->getChildren())
        if (auto* w = dynamic_cast<PhoneLoginLayer*>(child)) window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLocalZOrder(), 1000);
    EXPECT_TRUE(
        test::showsText(window, ZQXMLManager::getInstance()->getZQStringFromXML("u_bing_list", "UserInfoLayer")));
    // The same window class has a login form, so finding the class is not enough; the login title
    // must be absent as well.
    EXPECT_FALSE(
        test::showsText(window, ZQXMLManager::getInstance()->getZQStringFromXML("u_login_list", "UserInfoLayer")));
}

TEST_F(LobbyExtras, BackgroundTicksSetThePlayFlagAndAskForTheNotification) {
    UserData::getInstance()->setPlayFlag(false);
    lobby->changeFlagOnBackground(0);
    EXPECT_TRUE(UserData::getInstance()->getPlayFlag());
    // The first tick must leave the host alone, which ties the single notification counted below
    // to the second tick.
    EXPECT_EQ(fakeHost().countOf(host::kPlatformUtilsClass, "showNotification"), 0u);
    lobby->loadOfficeListDataOnBackground(0);
    EXPECT_EQ(fakeHost().countOf(host::kPlatformUtilsClass, "showNotification"), 1u);
}

TEST_F(LobbyExtras, TheVipAwardViewShowsTheTitleAndTheItemCells) {
    writeArt("res/Images/Common/award_item_bg.png", 270, 272);
    // Records are split by a bar and their fields by colons. The first record's 3 and Gold go
    // through the "%s x%d" text and come out as "Gold x3"; for the second only the name is
    // checked.
    lobby->showVipAwardView("1:3:Gold:gold.png:1|2:5:Card:card.png:0", "thanks");
    EXPECT_TRUE(test::showsText(lobby, "VIP奖励"));
    EXPECT_TRUE(test::showsText(lobby, "Gold x3"));
    EXPECT_TRUE(test::showsText(lobby, "Card"));
}

TEST_F(LobbyExtras, TheUpgradeGuideMasksAllButTheOfficeHoleUntilTheOfficePress) {
    writeArt("res/Images/Common/OfficeTipBg.png", 400, 200);
    BottomBarLayer* bar = lobby->getpMainView()->getpBottomBar();
    ASSERT_NE(bar, nullptr);
    size_t before = bar->getChildrenCount();
    bar->showUpGradeTip();
    // The guide adds two children to the bar, itself and its shade, and a second call while it is
    // up must add nothing.
    ASSERT_EQ(bar->getChildrenCount(), before + 2);
    bar->showUpGradeTip();
    EXPECT_EQ(bar->getChildrenCount(), before + 2) << "one guide at a time";
    eng::Node* guide = nullptr;
    for (eng::Node* child : bar->getChildren())
        if (child->getLocalZOrder() == 201) guide = child;
    ASSERT_NE(guide, nullptr);
    for (int tag = 100; tag <= 104; ++tag) {
        SCOPED_TRACE(tag);
        auto* mask = dynamic_cast<MaskNode*>(guide->getChildByTag(tag));
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->isTouchEnabled(), tag == 100) << "only the left piece takes touches";
    }
    eng::Node* hole = guide->getChildByTag(104);
    ASSERT_NE(hole, nullptr) << "the node tagged 104";
    // Position and size are given in design units and converted by the same helper on the expected
    // side, so the check does not depend on the screen size.
    EXPECT_EQ(hole->getPosition(), VisibleRect::getVec2ByDesign(730, 10));
    EXPECT_EQ(hole->getContentSize(), VisibleRect::getSizeByDesign(200, 200));
    EXPECT_TRUE(test::showsText(guide, "升官啦"));

    // A bare node tagged 15 is enough to stand for the office button, since the handler is given
    // only the node that was pressed.
    eng::Node office;
    office.setTag(15);
    bar->onTouchSpriteDepress(&office);
    EXPECT_EQ(bar->getChildrenCount(), before) << "the office press removes the guide and its shade";
}

TEST_F(LobbyExtras, TheFoldMenuFoldsOutStaggeredAndBackAndItsButtonsOpenTheirFeatures) {
    // The frames are registered before the menu is created, so its sprites have pictures to find.
    for (const char* frame :
         {"lb_top_menu_open.png", "lb_top_menu_close.png", "lb_func_menu_bg.png", "lb_func_menu_backbag.png",
          "lb_func_menu_achi.png", "lb_func_menu_daily.png", "lb_func_menu_rank.png", "lb_func_menu_set.png"})
        test::addFrame(frame, 120, 120);
    FuncFoldMenuLayer* menu = FuncFoldMenuLayer::create();
    ASSERT_NE(menu, nullptr);
    lobby->addChild(menu, 50);
    eng::Node* top = menu->getChildByTag(FuncFoldMenuLayer::kTopButtonTag);
    ASSERT_NE(top, nullptr);
    for (int tag = 23; tag <= 27; ++tag) {
        ASSERT_NE(menu->getChildByTag(tag), nullptr);
        EXPECT_FALSE(test::found(menu->getChildByTag(tag), "the node tagged tag")->isVisible());
    }
    menu->onTouchSpriteDepress(top);
    EXPECT_TRUE(menu->isOpen());
    // The buttons start one after another and each moves for 0.3 s. At 0.31 s the first has
    // arrived, while the last, which started at 0.24 s, is due at 0.54 s; the next 0.3 s brings
    // the clock to 0.61 s.
    stepSeconds(0.3f + 0.01f);
    EXPECT_EQ(test::found(menu->getChildByTag(23), "the node tagged 23")->getPosition(), VisibleRect::getVec2ByDesign(1800, 860));
    EXPECT_NE(test::found(menu->getChildByTag(27), "the node tagged 27")->getPosition(), VisibleRect::getVec2ByDesign(1800, 300))
        << "the last button starts 0.24 s later";
    stepSeconds(0.3f);
    EXPECT_EQ(test::found(menu->getChildByTag(27), "the node tagged 27")->getPosition(), VisibleRect::getVec2ByDesign(1800, 300));

    menu->onTouchSpriteDepress(test::found(menu->getChildByTag(FuncFoldMenuLayer::kBackpackTag), "the node tagged FuncFoldMenuLayer::kBackpackTag"));
    EXPECT_EQ(test::lastBuiltType(), 0x110306);
    menu->onTouchSpriteDepress(test::found(menu->getChildByTag(FuncFoldMenuLayer::kDailyTag), "the node tagged FuncFoldMenuLayer::kDailyTag"));
    EXPECT_EQ(test::lastBuiltType(), 0x010101);
    menu->onTouchSpriteDepress(test::found(menu->getChildByTag(FuncFoldMenuLayer::kSettingsTag), "the node tagged FuncFoldMenuLayer::kSettingsTag"));
    SetLayer* settings = nullptr;
    // The settings window is a child of the lobby and not of the menu, so the search runs over the
    // lobby's children.
    for (eng::Node* child : lobby->getChildren()) {
        if (auto* s = dynamic_cast<SetLayer*>(child)) settings = s;
        EXPECT_EQ(dynamic_cast<GameSetLayer*>(child), nullptr) << "the lobby's settings, not the table's";
    }
    ASSERT_NE(settings, nullptr) << "the settings window beside the menu";
    EXPECT_EQ(settings->getLocalZOrder(), 200);
    EXPECT_EQ(settings->getTag(), eng::Node::INVALID_TAG);

    // The same button folds the menu back. The open flag drops at once, but the buttons are hidden
    // and back under the top button only when the staggered move has ended, hence the 0.6 s wait.
    menu->onTouchSpriteDepress(top);
    EXPECT_FALSE(menu->isOpen());
    stepSeconds(0.6f);
    for (int tag = 23; tag <= 27; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(test::found(menu->getChildByTag(tag), "the node tagged tag")->isVisible());
        EXPECT_EQ(test::found(menu->getChildByTag(tag), "the node tagged tag")->getPosition(), top->getPosition());
    }
}

}  // namespace
