#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "2d/Sprite.h"
#include "AppStart.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "Control/AccountUtils.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "DesktopHost.h"
#include "NativeCallbacks.h"
#include "ProtectedStorage.h"
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "base/Configuration.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

// The system started through its start entry with the packaged resources, driven by the
// fixture's stepped clock, with the desktop host answering the host calls.
class ShellStart : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host::HostRegistry::getInstance()->clear();
        host::NativeCallbacks::clearAll();
        host::ProtectedStorage::setDefaultFolder(tempDir() + "secrets/");
        sdcard = tempDir() + "sdcard/";
        eng::FileUtils::getInstance()->createDirectory(sdcard);
        host::DesktopHostSettings settings;
        settings.writablePath = tempDir();
        desktop.reset(new host::DesktopHost(settings));
    }
    void TearDown() override {
        host::NativeCallbacks::clearAll();
        desktop.reset();
        host::HostRegistry::getInstance()->clear();
        host::ProtectedStorage::setDefaultFolder("");
        EngineFixture::TearDown();
    }
    template <class T>
    T* running() {
        return dynamic_cast<T*>(director()->getRunningScene());
    }
    std::string logPath() { return sdcard + "ZoqaPMKLog.log"; }
    // Ends the program the way the desktop program does.
    void exitProgram() {
        director()->end();
        EXPECT_TRUE(director()->isEnded());
        restartProgram();  // the director and every singleton go
        EXPECT_EQ(eng::Director::peekInstance(), nullptr);
    }

    std::unique_ptr<host::DesktopHost> desktop;
    std::string sdcard;
};

TEST_F(ShellStart, LogoForThreeSecondsThenTheLoginScene) {
    startApplication();
    EXPECT_TRUE(consoleContains("startApplication"));
    EXPECT_EQ(director()->getRunningScene(), nullptr);  // the first scene enters on the first step

    step();
    LogoScene* logo = running<LogoScene>();
    ASSERT_NE(logo, nullptr);
    ASSERT_EQ(logo->getChildrenCount(), 1u);
    eng::Node* picture = logo->getChildren().at(0);
    EXPECT_NE(dynamic_cast<eng::Sprite*>(picture), nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), 2);
    eng::Size visible = director()->getVisibleSize();
    EXPECT_EQ(picture->getContentSize().width, visible.width);
    EXPECT_EQ(picture->getContentSize().height, visible.height);
    EXPECT_FLOAT_EQ(picture->getPosition().x, visible.width / 2);
    EXPECT_FLOAT_EQ(picture->getPosition().y, visible.height / 2);
    // The shipped configuration: small design, the local game server, logging off.
    EXPECT_EQ(director()->getOpenGLView()->getDesignResolutionSize().width, 960);
    EXPECT_EQ(eng::Configuration::getInstance()->getString("vexel.tavin.socketip"), "127.0.0.1");
    EXPECT_EQ(eng::Configuration::getInstance()->getInt("vexel.tavin.socketport"), 27001);
    // The host's device information arrived through its callback on that first step.
    EXPECT_EQ(ZQDataManager::getInstance()->m_deviceTexts[0], host::DesktopHostSettings::defaultDevice().t1);

    stepSeconds(2.9f);
    EXPECT_EQ(running<LogoScene>(), logo);
    stepSeconds(0.15f);
    LoginScene* login = running<LoginScene>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurSceneType(), 1);
    step(30);
    EXPECT_EQ(running<LoginScene>(), login);

    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(logPath()));
    exitProgram();
}

TEST_F(ShellStart, WritesTheLogFileWhenLoggingIsOn) {
    // The packaged configuration with logging switched on, in a folder searched first.
    std::string packaged = eng::FileUtils::getInstance()->getStringFromFile("configs/gameconfig.plist");
    const std::string off = "<key>vexel.tavin.writelog</key>\n\t\t<false/>";
    size_t at = packaged.find(off);
    ASSERT_NE(at, std::string::npos);
    packaged.replace(at, off.size(), "<key>vexel.tavin.writelog</key>\n\t\t<true/>");
    std::string overrides = tempDir() + "override/";
    eng::FileUtils::getInstance()->createDirectory(overrides + "configs");
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(packaged, overrides + "configs/gameconfig.plist"));
    eng::FileUtils::getInstance()->addSearchPath(overrides, true);

    startApplication();
    step();
    ASSERT_NE(running<LogoScene>(), nullptr);
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(logPath());
    EXPECT_NE(text.find("-[Info]-[non]-[----->Start of this app ]\n"), std::string::npos);
    EXPECT_EQ(text.find("当前为Debug版本"), std::string::npos);  // the shipped level lets Error and Net through only
    stepSeconds(3.05f);
    ASSERT_NE(running<LoginScene>(), nullptr);
    step(10);
    text = eng::FileUtils::getInstance()->getStringFromFile(logPath());
    EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 1);
    exitProgram();
}

}  // namespace
