#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "AppDelegate.h"
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Configuration.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/TestServer.h"

namespace {

class ShellBackground : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Configuration::getInstance()->clear();
        UserData* user = UserData::getInstance();
        user->timeLineMap.clear();
        user->enterBackgroundFlag = false;
        BaiRenGameManager::getInstance()->setIsWaitLastGame(0);
    }
    // A connection object on a loopback listener, with unread bytes in its receive buffer.
    SocketClient* connect() {
        server.reset(new test::TestServer());
        ZQNetWorkManager::getInstance()->Connect("127.0.0.1", server->port());
        SocketClient* s = ZQNetWorkManager::getInstance()->getCurSocket();
        EXPECT_TRUE(s && s->IsConnect());
        const char unread[] = {1, 2, 3, 4, 5};
        if (s) s->InjectRecvBytes(unread, 5);
        return test::found(s, "the connection object");
    }
    // Away for `seconds` on the monotonic clock (the wall clock moves too).
    void away(double seconds) {
        app.applicationDidEnterBackground();
        clock().advance(seconds);
        app.applicationWillEnterForeground();
    }
    eng::Scene* next() { return director()->getNextScene(); }

    AppDelegate app;
    std::unique_ptr<test::TestServer> server;
};

TEST_F(ShellBackground, GoingAwayStopsDrawingAndDropsUnreadFrames) {
    runScene();
    SocketClient* s = connect();
    ASSERT_EQ(s->GetAllReadLength(), 5);
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(s->GetAllReadLength(), 0);
    UserData* user = UserData::getInstance();
    EXPECT_TRUE(user->enterBackgroundFlag);
    EXPECT_EQ(user->enterBackgroundTick, UserData::getMonotonicTime());
    EXPECT_EQ(user->getpEnterEnterBackgroundTime(), UserData::getSystemTime());
    // While away no step runs.
    uint64_t frames = director()->getTotalFrames();
    step(5);
    EXPECT_EQ(director()->getTotalFrames(), frames);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(eng::SimpleAudioEngine::getInstance()->recordsOf("resumeBackgroundMusic").size(), 1u);
}

TEST_F(ShellBackground, ExactlyOneHundredEightySecondsKeepsTheScene) {
    eng::Scene* lobby = runScene();
    SocketClient* s = connect();
    UserData* user = UserData::getInstance();
    user->applyHandleSchduleTime("roomClock", 200, false);
    user->applyHandleSchduleTime("gameOver", 15, false);
    away(180);
    EXPECT_EQ(next(), nullptr);
    EXPECT_TRUE(s->IsConnect());
    EXPECT_EQ(user->getCurTimeOfTimeLine("roomClock").remaining, 20);
    EXPECT_EQ(user->getCurTimeOfTimeLine("gameOver").remaining, -165);
    // The network step waits 2 s from now.
    EXPECT_TRUE(user->enterBackgroundFlag);
    EXPECT_EQ(user->enterBackgroundTick, UserData::getMonotonicTime());
    step();
    EXPECT_EQ(director()->getRunningScene(), lobby);
}

TEST_F(ShellBackground, OneHundredEightyOneSecondsRestartsAtTheLogo) {
    runScene();
    SocketClient* s = connect();
    away(181);
    EXPECT_FALSE(s->IsConnect());
    ASSERT_NE(dynamic_cast<LogoScene*>(next()), nullptr);
    step();
    EXPECT_EQ(director()->getNextScene(), nullptr);
    stepSeconds(2.9f);
    EXPECT_NE(dynamic_cast<LogoScene*>(director()->getRunningScene()), nullptr);
    stepSeconds(0.15f);
    EXPECT_NE(dynamic_cast<LoginScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(ShellBackground, AChangedWallClockNeitherShortensNorStretchesTheAbsence) {
    runScene();
    SocketClient* s = connect();
    UserData* user = UserData::getInstance();
    user->applyHandleSchduleTime("roomClock", 100, false);
    app.applicationDidEnterBackground();
    clock().advance(10);
    clock().setWall(clock().wallSeconds() + 100000);  // the wall clock jumps a day ahead
    app.applicationWillEnterForeground();
    EXPECT_EQ(next(), nullptr);
    EXPECT_TRUE(s->IsConnect());
    EXPECT_EQ(user->getCurTimeOfTimeLine("roomClock").remaining, 90);

    app.applicationDidEnterBackground();
    clock().advanceMonotonicOnly(200);
    clock().setWall(clock().wallSeconds() - 100000);  // and back while 200 s pass
    app.applicationWillEnterForeground();
    EXPECT_NE(dynamic_cast<LogoScene*>(next()), nullptr);
}

TEST_F(ShellBackground, HundredPlayerSceneIsRebuiltAfterAShortAbsence) {
    BaiRenBasicScene* bairen = BaiRenBasicScene::create();
    runScene(bairen);
    SocketClient* s = connect();
    int sequence = ZQNetWorkManager::getInstance()->getSendMsgId();
    app.applicationDidEnterBackground();
    EXPECT_TRUE(consoleContains("rulo--->enterbackgound..."));
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getSendMsgId(), sequence + 1);  // prepared, nothing sent
    EXPECT_EQ(s->GetSendIndex(), SocketClient::kSendHeader);
    clock().advance(30);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(consoleContains("rulo--->EnterForeground..."));
    EXPECT_EQ(BaiRenGameManager::getInstance()->getIsWaitLastGame(), 2);
    BaiRenBasicScene* rebuilt = dynamic_cast<BaiRenBasicScene*>(next());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, bairen);
    EXPECT_TRUE(s->IsConnect());
    step();
    EXPECT_EQ(director()->getRunningScene(), rebuilt);
}

TEST_F(ShellBackground, HundredPlayerSceneAfterALongAbsenceRestartsToo) {
    runScene(BaiRenBasicScene::create());
    SocketClient* s = connect();
    away(200);
    EXPECT_FALSE(s->IsConnect());
    EXPECT_NE(dynamic_cast<LogoScene*>(next()), nullptr);
    EXPECT_EQ(BaiRenGameManager::getInstance()->getIsWaitLastGame(), 0);
}

TEST_F(ShellBackground, DuringTheLogoWithoutAnyConnection) {
    runScene(LogoScene::create());
    away(500);
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getCurSocket(), nullptr);
    EXPECT_NE(dynamic_cast<LogoScene*>(next()), nullptr);
}

TEST_F(ShellBackground, ForegroundWithoutABackgroundStillReducesCountdowns) {
    runScene();
    UserData* user = UserData::getInstance();
    user->applyHandleSchduleTime("sevenRP", 50, false);
    user->setEnterBackTime();
    clock().advance(1000);
    user->enterBackgroundFlag = false;
    app.applicationWillEnterForeground();
    EXPECT_EQ(user->getCurTimeOfTimeLine("sevenRP").remaining, -950);
    EXPECT_EQ(next(), nullptr);  // no absence measured without the flag
    EXPECT_TRUE(user->enterBackgroundFlag);
}

}  // namespace
