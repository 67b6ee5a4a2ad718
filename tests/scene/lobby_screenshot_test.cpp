// Screenshots of the login screen and the lobby through the engine's capture. Set
// DDZ_SCREENSHOT_DIR to keep the pictures for a look. Each test reads what the capture drew: the
// screen's main elements are drawn and on screen, and those kept apart do not lie on one another.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCommonRequest.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Login/LoginScene.h"
#include "2d/Label.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoRenderer.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {


constexpr int kWidth = 1920, kHeight = 1080;

class LobbyScreenshots : public test::GameFixture {
protected:
    LobbyScreenshots() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        if (HasFatalFailure()) return;
        eng::GLView* view = director()->getOpenGLView();
        view->setFrameSize(kWidth, kHeight);
        // As the application sets it without the retina flag.
        view->setDesignResolutionSize(960, 540, eng::ResolutionPolicy::FIXED_HEIGHT);
        UserData* user = UserData::getInstance();
        user->setpIsMyGameRetina(false);
        user->setNickname("玩家小明");
        user->setGameGold("1234567");
        user->setGameDiamond("88");
        user->myGuild = MyGuildInfoStruct();
        MsgCommonRequest::m_IsOnSendGuildCommnad = false;
        lobbyArt();
        renderer = eng::CairoRenderer::installAsFrameSource();
    }
    void TearDown() override {
        eng::ScreenCapture::setFrameSource(nullptr);
        test::GameFixture::TearDown();
    }
    // Grey art of plausible sizes for the half-size screen, so that the layouts take their real
    // places (missing art would stand in at one size for all).
    void lobbyArt() {
        writeArt("res/Images/Login/login_bg.jpg", 960, 540);
        writeArt("res/Images/Login/login_logo_role.png", 420, 300);
        writeArt("res/Images/Login/login_start_qucky.png", 220, 64);
        writeArt("res/Images/Login/login_fb_btn.png", 220, 64);
        writeArt("res/Images/Login/login_mobile_btn.png", 220, 64);
        test::addFrame("login_input_cursor.png", 2, 20);
        for (const char* ground : {"Lobby2Bg1.png", "Lobby2Bg2.png", "Lobby2Bg3.png"}) test::addFrame(ground, 960, 540);
        test::addFrame("Lobby1MontainBg.png", 960, 200);
        test::addFrame("Lobby2BlueSky.png", 64, 64);
        test::addFrame("Lobby1Cloud1.png", 160, 60);
        test::addFrame("Lobby1Cloud2.png", 120, 50);
        // The entrances with their names and animals.
        test::addFrame("Lobby2HappyRoom.png", 200, 190);
        test::addFrame("Lobby2MatchRoom.png", 210, 170);
        test::addFrame("Lobby2RascalRoom.png", 200, 180);
        test::addFrame("Lobby2InviteRoom.png", 200, 180);
        test::addFrame("Lobby2GuildRoom.png", 200, 180);
        test::addFrame("Lobby1ButtonMail.png", 70, 70);
        for (const char* name : {"Lobby1HappyRoomText.png", "Lobby1MatchRoomText.png", "Lobby1RascalRoomText.png",
                                 "Lobby1InviteRoomText.png", "Lobby1GonghuText.png"})
            test::addFrame(name, 120, 34);
        test::addFrame("Lobby1EmailText.png", 60, 18);
        for (const char* animal : {"dizhu_1.png", "dog_1.png", "cat_1.png", "bird_1.png", "jian_1.png"})
            test::addFrame(animal, 36, 36);
        test::addFrame("CommonRedPointer.png", 16, 16);
        // The top bar.
        writeArt("res/Images/character/head/2710.png", 80, 80);
        writeArt("res/Images/character/head/head_12.png", 64, 64);
        writeArt("res/Images/Common/xingguang.png", 20, 20);
        writeArt("res/Images/Common/guang_bg.png", 70, 70);
        writeArt("res/Images/Common/CommonTipLeft.png", 60, 40);
        test::addFrame("Lobby1NameBg.png", 210, 44);
        test::addFrame("Lobby1CoinBg.png", 150, 36);
        test::addFrame("Lobby1DiamBg.png", 150, 36);
        test::addFrame("CommonVip1.png", 60, 50);
        for (const char* button : {"tableBtn.png", "hall_icon_giftbag.png", "fuLiBtn.png"}) test::addFrame(button, 60, 60);
        // The feature buttons.
        for (const char* button : {"Lobby2ButtonOffice.png", "Lobby2ButtonRank.png", "Lobby2ButtonCharge.png",
                                   "Lobby2ButtonShop.png", "Lobby2ButtonFriends.png", "Lobby2ButtonBackpack.png",
                                   "Lobby2ButtonSign.png", "Lobby2ButtonAlive.png", "Lobby1Push1.png",
                                   "Lobby1Push2.png", "dailyTaskBtn.png"})
            test::addFrame(button, 70, 70);
        writeArt("res/Images/Common/CommomLaba.png", 70, 70);
        test::addFrame("Lobby1ButtonNotice.png", 62, 66);
        test::addFrame("Lobby1ButtonStart.png", 150, 56);
    }
    // Captures the screen after the next draw; returns the file, kept when asked for.
    std::string capture(const std::string& name) {
        eng::ScreenCapture::captureScreen(name);
        step();
        std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
        if (const char* keep = std::getenv("DDZ_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return path;
    }
    // What the last capture drew, in design points of the half-size screen.
    test::DrawnLayout drawn() const { return test::DrawnLayout(*renderer, eng::Size(960, 540)); }

    std::shared_ptr<eng::CairoRenderer> renderer;
};

TEST_F(LobbyScreenshots, TheLoginScreenShowsItsButtonsAndVersion) {
    LoginScene* login = new LoginScene();
    ASSERT_TRUE(login->init());
    login->autorelease();
    runScene(login);
    step(3);
    std::string file = capture("login-scene.png");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    eng::Node* holder = login->getChildByTag(LoginScene::kButtonHolderTag);
    ASSERT_NE(holder, nullptr);
    eng::Label* version = nullptr;
    for (eng::Node* n : login->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(n)) version = label;
    const std::vector<test::DrawnLayout::Element> elements = {
        {holder->getChildByTag(LoginScene::kQuickStartBtnTag), "the quick-start button"},
        {holder->getChildByTag(LoginScene::kFacebookBtnTag), "the Facebook button"},
        {version, "the version"}};
    drawn().expectOnScreen(elements);
    drawn().expectApart(elements);
}

TEST_F(LobbyScreenshots, TheLobbyShowsItsBarsAndEntrances) {
    LobbyScene* lobby = LobbyScene::create();
    ASSERT_NE(lobby, nullptr);
    runScene(lobby);
    stepSeconds(1.2f);  // the mask has faded
    EXPECT_EQ(lobby->getpMot(), nullptr);
    std::string file = capture("lobby-scene.png");
    ASSERT_TRUE(std::filesystem::exists(file));
    MainViewLayer* view = lobby->getpMainView();
    ASSERT_NE(view, nullptr);
    TopBarLayer* top = view->getpTopBar();
    BottomBarLayer* bottom = view->getpBottomBar();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The top bar: who the player is and what the player owns.
    drawn().expectOnScreen({{top->getpNameLabel(), "the name"},
                            {top->getpGoldLabel(), "the gold"},
                            {top->getpDiamondLabel(), "the diamonds"}});
    drawn().expectApart({{top->getpHeadFrame(), "the head"},
                         {top->getpNameLabel(), "the name"},
                         {top->getChildByTag(21), "the gold counter"},
                         {top->getChildByTag(22), "the diamond counter"},
                         {top->getpTableBtn(), "the prize wheel"},
                         {bottom->getpDailyBtn(), "the daily tasks"}});
    // The entrances standing in the first stretch of the landscape.
    const std::vector<test::DrawnLayout::Element> entrances = {{view->getEntrance(1), "the classic entrance"},
                                                               {view->getEntrance(3), "the match entrance"},
                                                               {view->getEntrance(2), "the wildcard entrance"},
                                                               {view->getEntrance(7), "the mail entrance"}};
    drawn().expectOnScreen(entrances);
    drawn().expectApart(entrances);
    // The feature buttons along the bottom, the notices at the left edge and quick start.
    const std::vector<test::DrawnLayout::Element> buttons = {{bottom->getpOfficeBtn(), "the office button"},
                                                             {bottom->getpSigninBtn(), "the sign-in button"},
                                                             {bottom->getpActivityBtn(), "the activities button"},
                                                             {bottom->getChildByTag(16), "the charge button"},
                                                             {bottom->getpShopBtn(), "the shop button"},
                                                             {bottom->getpPushpBtn(), "the fold button"},
                                                             {bottom->getpNoticeBtn(), "the notices button"},
                                                             {bottom->getChildByTag(34), "quick start"}};
    drawn().expectOnScreen(buttons);
    drawn().expectApart(buttons);
    // No entrance hides under a button of the bars.
    for (const auto& entrance : entrances)
        for (const auto& button : buttons) EXPECT_TRUE(drawn().apart(entrance.first, button.first, entrance.second + " and " + button.second));
}


// Each feature button shows the art it names, from the lobby's sheet (the horn from its own
// picture): missing art would stand in at one size for all, so the size tells the picture.
TEST_F(LobbyScreenshots, EachBarButtonShowsItsOwnArt) {
    LobbyScene* lobby = LobbyScene::create();
    ASSERT_NE(lobby, nullptr);
    runScene(lobby);
    MainViewLayer* view = lobby->getpMainView();
    ASSERT_NE(view, nullptr);
    BottomBarLayer* bottom = view->getpBottomBar();
    ASSERT_NE(bottom, nullptr);
    const eng::Size button(70, 70);
    const std::vector<std::pair<int, eng::Size>> art = {
        {BottomBarLayer::kOfficeButton, button},   {BottomBarLayer::kRankButton, button},
        {BottomBarLayer::kChargeButton, button},   {BottomBarLayer::kShopButton, button},
        {BottomBarLayer::kHornButton, button},     {BottomBarLayer::kFriendButton, button},
        {BottomBarLayer::kBackpackButton, button}, {BottomBarLayer::kSignInButton, button},
        {BottomBarLayer::kActivityButton, button}, {BottomBarLayer::kFoldButton, button},
        {BottomBarLayer::kDailyTaskButton, button}, {BottomBarLayer::kNoticeButton, eng::Size(62, 66)},
        {BottomBarLayer::kQuickStartButton, eng::Size(150, 56)}};
    for (const auto& [tag, size] : art) {
        SCOPED_TRACE(tag);
        const eng::Size shown = test::found(bottom->getChildByTag(tag), "the bar button")->getContentSize();
        EXPECT_FLOAT_EQ(shown.width, size.width);
        EXPECT_FLOAT_EQ(shown.height, size.height);
    }
}


}  // namespace
