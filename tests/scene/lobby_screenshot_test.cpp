// Screenshots of the login screen and the lobby through the engine's capture. Set
// DDZ_SCREENSHOT_DIR to keep the pictures for a look.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include "BaseCore/VisibleRect.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/AccountUtils.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Login/LoginScene.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoRenderer.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"

namespace {

#ifdef DDZ_HAVE_CAIRO

constexpr int kWidth = 1920, kHeight = 1080;

class LobbyScreenshots : public test::GameFixture {
protected:
    LobbyScreenshots() { options().connect = false; }
    void SetUp() override {
        test::GameFixture::SetUp();
        eng::GLView* view = director()->getOpenGLView();
        view->setFrameSize(kWidth, kHeight);
        // As the application sets it without the retina flag.
        view->setDesignResolutionSize(960, 540, eng::ResolutionPolicy::FIXED_HEIGHT);
        UserData* user = UserData::getInstance();
        user->setpIsMyGameRetina(false);
        user->setNickname("玩家小明");
        user->setGameGold("1234567");
        user->setGameDiamond("88");
        user->guildInfo = MyGuildInfoStruct();
        MsgCommonRequest::m_IsOnSendGuildCommnad = false;
        eng::CairoRenderer::installAsFrameSource();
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
    // Share of pixels that are not black in the rendered frame, and whether there is ink at a
    // design point (the centre of a node).
    double litShare() {
        eng::CairoRenderer r;
        EXPECT_TRUE(r.renderScene(kWidth, kHeight));
        long lit = 0, all = 0;
        for (int y = 0; y < kHeight; y += 8)
            for (int x = 0; x < kWidth; x += 8, ++all) {
                eng::Color4B c = r.getPixel(x, y);
                lit += c.r > 40 || c.g > 40 || c.b > 40;
            }
        return double(lit) / double(all);
    }
    bool inkAt(const eng::Node* node) {
        eng::CairoRenderer r;
        EXPECT_TRUE(r.renderScene(kWidth, kHeight));
        eng::Vec2 p = test::worldCenter(node);
        float scale = kHeight / 540.f;
        eng::Color4B c = r.getPixel(int(p.x * scale), kHeight - 1 - int(p.y * scale));
        return c.r > 40 || c.g > 40 || c.b > 40;
    }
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
    EXPECT_TRUE(inkAt(holder->getChildByTag(LoginScene::kQuickStartBtnTag))) << "the quick-start button shows";
    EXPECT_TRUE(inkAt(holder->getChildByTag(LoginScene::kFacebookBtnTag)));
    EXPECT_GT(litShare(), 0.5) << "not a black screen";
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
    EXPECT_TRUE(inkAt(view->getpTopBar()->getpHeadFrame())) << "the top bar's head";
    EXPECT_TRUE(inkAt(view->getpBottomBar()->getpShopBtn())) << "the bottom bar's shop";
    EXPECT_TRUE(inkAt(view->getEntrance(3))) << "the match entrance";
    EXPECT_GT(litShare(), 0.3) << "not a black screen";
}

#endif

}  // namespace
