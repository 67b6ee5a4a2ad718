#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>
#include "AppStart.h"
#include "Clock.h"
#include "Control/Data/UserData.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "DesktopHost.h"
#include "HostRegistry.h"
#include "NativeCallbacks.h"
#include "ProtectedStorage.h"
#include "Server.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "base/Configuration.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/GameReset.h"
#include "support/SceneHelpers.h"

namespace {

template <class T>
T* findBelow(eng::Node* node) {
    if (!node) return nullptr;
    if (T* hit = dynamic_cast<T*>(node)) return hit;
    for (eng::Node* child : node->getChildren()) {
        if (T* hit = findBelow<T>(child)) return hit;
    }
    return nullptr;
}

bool shownOnScreen(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node != nullptr;
}

// The whole system started through its start entry, as the desktop program starts it, against the
// local game server run in the test program on a free port. Both run on the fixture's fixed step: the
// server's clock moves with the client's.
class EndToEnd : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::resetGameSingletons();
        host::HostRegistry::getInstance()->clear();
        host::NativeCallbacks::clearAll();
        host::ProtectedStorage::setDefaultFolder(tempDir() + "secrets/");
        eng::FileUtils::getInstance()->createDirectory(tempDir() + "sdcard/");
        host::DesktopHostSettings settings;
        settings.writablePath = tempDir();
        desktop.reset(new host::DesktopHost(settings));

        ddzserver::ServerOptions options;
        options.port = 0;
        options.seed = 7;
        options.timing.botDelayMs = 200;
        options.log = [this](const std::string& line) { serverLog.push_back(line); };
        server.reset(new ddzserver::Server(serverClock, options));
        std::string error;
        ASSERT_TRUE(server->listen(&error)) << error;

        director()->setSceneChangeObserver([this](eng::Scene* scene) { scenes.push_back(typeid(*scene).name()); });
    }
    void TearDown() override {
        director()->setSceneChangeObserver(nullptr);
        if (ZQNetWorkManager* net = ZQNetWorkManager::peekInstance()) net->closeSocket();
        if (server) {
            server->step(0);
            server->close();
        }
        server.reset();
        host::NativeCallbacks::clearAll();
        desktop.reset();
        host::HostRegistry::getInstance()->clear();
        host::ProtectedStorage::setDefaultFolder("");
        EngineFixture::TearDown();
        test::resetGameSingletons();
    }

    // Starts the game with the shipped configuration pointed at the test's server, logging on by
    // itself and playing by itself at the table, as scripts/run.sh configures it.
    void startGame() {
        startApplication();
        eng::Configuration* config = eng::Configuration::getInstance();
        config->setValue("vexel.tavin.socketip", eng::Value("127.0.0.1"));
        config->setValue("vexel.tavin.socketport", eng::Value(int(server->port())));
        config->setValue("vexel.tavin.autoLogin", eng::Value(true));
        config->setValue("vexel.tavin.debugmode", eng::Value(3));
    }

    // One frame of the client, then one round of the server with its clock moved as far.
    void frame() {
        step();
        serverClock.advance(int64_t(kStep * 1000 + 0.5f));
        server->step(0);
    }
    // Frames until the condition holds, at most `seconds` of them; whether it held.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds / kStep); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool serverLogged(const std::string& text) const {
        for (const std::string& line : serverLog) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    template <class T>
    T* running() {
        return dynamic_cast<T*>(director()->getRunningScene());
    }
    // The scenes entered so far, by class, in order.
    template <class T>
    bool entered() const {
        return std::find(scenes.begin(), scenes.end(), typeid(T).name()) != scenes.end();
    }

    ddzserver::ManualClock serverClock;
    std::unique_ptr<ddzserver::Server> server;
    std::unique_ptr<host::DesktopHost> desktop;
    std::vector<std::string> serverLog;
    std::vector<std::string> scenes;
};

TEST_F(EndToEnd, TheGuestLogOnIsAnsweredByTheLocalServer) {
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LoginScene>() != nullptr; }, 4.f));
    EXPECT_TRUE(entered<LogoScene>());
    ASSERT_TRUE(runUntil([this] { return serverLogged("logged on as"); }, 5.f));
    // A device with no remembered account logs on as a new guest (kind 1) and the server answers it.
    EXPECT_TRUE(serverLogged("(kind 1)"));
    EXPECT_TRUE(runUntil([] { return ZQNetWorkManager::getInstance()->isHandshakeAnswered(); }, 1.f));
    EXPECT_FALSE(serverLogged("refused"));
    EXPECT_EQ(server->clientCount(), 1u);
}

TEST_F(EndToEnd, TheLobbysQuickStartPlaysAHandToItsResultAndContinuesToTheNext) {
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 10.f));
    EXPECT_TRUE(entered<LoginScene>());
    EXPECT_TRUE(entered<LoadingScene>());
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "20000");  // the server's opening balance

    // The quick-start button of the bottom bar, tapped as a player would once the lobby has settled.
    runUntil([] { return false; }, 2.f);
    BottomBarLayer* bar = findBelow<BottomBarLayer>(director()->getRunningScene());
    ASSERT_NE(bar, nullptr);
    eng::Node* quickStart = bar->getChildByTag(34);
    ASSERT_TRUE(shownOnScreen(quickStart));
    test::tapNode(quickStart);

    // A one-room block starts the game: through the loading scene to the card table.
    ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 15.f));
    EXPECT_TRUE(serverLogged("sits down in room"));

    // Debug mode 3: the server plays for the player; the hand runs to its result dialog.
    GameOverLayer* result = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            result = findBelow<GameOverLayer>(director()->getRunningScene());
            return result && shownOnScreen(result);
        },
        120.f));
    EXPECT_FALSE(result->isMatchResult());
    EXPECT_NE(result->getShowScore(), 0);

    // The balance on the own seat is the one the server sent, and the lobby's gold follows it.
    GamePlayerLayer* own = findBelow<GamePlayerLayer>(director()->getRunningScene());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(runUntil([&] { return UserData::getInstance()->getGameGold() == own->getEnterCash(); }, 2.f));
    EXPECT_NE(own->getEnterCash(), "20000");
    long long balance = std::stoll(own->getEnterCash());
    // The change of the hand less at most the table fee of the room.
    EXPECT_LE(balance, 20000 + result->getShowScore());
    EXPECT_GE(balance, 20000 + result->getShowScore() - 1000);

    // Debug mode 3 stays at the table: the result's countdown continues to the next hand by itself.
    ASSERT_TRUE(runUntil([this] { return !findBelow<GameOverLayer>(director()->getRunningScene()); }, 30.f));
    ASSERT_TRUE(runUntil(
        [&] {
            result = findBelow<GameOverLayer>(director()->getRunningScene());
            return result && shownOnScreen(result);
        },
        120.f));
    ASSERT_NE(running<GameBasicScene>(), nullptr);
    own = findBelow<GamePlayerLayer>(director()->getRunningScene());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(runUntil([&] { return UserData::getInstance()->getGameGold() == own->getEnterCash(); }, 2.f));
    long long second = std::stoll(own->getEnterCash());
    EXPECT_LE(second, balance + result->getShowScore());
    EXPECT_GE(second, balance + result->getShowScore() - 1000);
    EXPECT_FALSE(serverLogged("refused"));
}

}  // namespace
