#include <algorithm>
#include <arpa/inet.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <typeinfo>
#include <vector>
#include "AppStart.h"
#include "Clock.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "DesktopHost.h"
#include "HostRegistry.h"
#include "NativeCallbacks.h"
#include "ProtectedStorage.h"
#include "Rules.h"
#include "Server.h"
#include "Table.h"
#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Flow/GameLogicManager.h"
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

// The first seed from which the server's own players, playing every seat of a classic table, play
// a bomb in the first hand dealt.
uint64_t seedWithBomb() {
    for (uint64_t s = 1; s < 2000; ++s) {
        ddzserver::Table t(ddzserver::RoomConfig(), s, [](int32_t, int, const ddzserver::Bytes&) {});
        for (int i = 0; i < 3; ++i) {
            ddzserver::Seat seat;
            seat.userId = 1 + i;
            t.setSeat(i, seat);
        }
        ddzserver::TableTiming timing;
        timing.botDelayMs = 200;
        t.setTiming(timing);
        int64_t now = 0;
        t.startHand(now);
        while (t.phase() != ddzserver::Table::Phase::Over && now < 600000) t.tick(now += 100);
        for (const ddzserver::Weight& w : t.lastResult().playedTypes) {
            if (w.type == ddzserver::kBomb) return s;
        }
    }
    return 0;
}

// Shuts the server's end of every connection a client has made to `port`, as a network that fails
// between them would; the listening socket stays.
int cutConnectionsTo(uint16_t port) {
    int cut = 0;
    for (int fd = 0; fd < 4096; ++fd) {
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        sockaddr_in local{}, peer{};
        socklen_t length = sizeof(local);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET) continue;
        length = sizeof(peer);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (ntohs(local.sin_port) != port) continue;
        if (shutdown(fd, SHUT_RDWR) == 0) ++cut;
    }
    return cut;
}

// The whole system started through its start entry, as the desktop program starts it, against the
// local game server run in the test program on a free port. Both run on the fixture's fixed step: the
// server's clock moves with the client's.
class EndToEndPlays : public test::EngineFixture {
protected:
    virtual uint64_t chooseSeed() { return 7; }
    void SetUp() override {
        EngineFixture::SetUp();
        seed = chooseSeed();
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
        options.seed = seed;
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

    uint64_t seed = 7;
    ddzserver::ManualClock serverClock;
    std::unique_ptr<ddzserver::Server> server;
    std::unique_ptr<host::DesktopHost> desktop;
    std::vector<std::string> serverLog;
    std::vector<std::string> scenes;
};

class EndToEndBomb : public EndToEndPlays {
protected:
    uint64_t chooseSeed() override { return seedWithBomb(); }
};

TEST_F(EndToEndBomb, AHandWithABombIsShownAndTheLeaveRoadReturnsToTheLobby) {
    ASSERT_NE(seed, 0u);
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 10.f));
    runUntil([] { return false; }, 2.f);
    BottomBarLayer* bar = findBelow<BottomBarLayer>(director()->getRunningScene());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(test::tapNode(bar->getChildByTag(34)));
    ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 15.f));

    // The bomb's animation, seen on the table at some frame of the hand.
    bool sawBomb = false;
    GameOverLayer* result = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            eng::Scene* scene = director()->getRunningScene();
            sawBomb = sawBomb || findBelow<BombsLayer>(scene) != nullptr;
            result = findBelow<GameOverLayer>(scene);
            return result && shownOnScreen(result);
        },
        120.f));
    EXPECT_TRUE(sawBomb);

    GamePlayerLayer* own = findBelow<GamePlayerLayer>(director()->getRunningScene());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(runUntil([&] { return UserData::getInstance()->getGameGold() == own->getEnterCash(); }, 2.f));
    const std::string balance = own->getEnterCash();
    EXPECT_NE(balance, "20000");

    // Leaving from the result: the confirmed leave of the table's menu.
    GameLogicManager::getInstance()->exitGame(nullptr);
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 15.f));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), balance);
    EXPECT_FALSE(serverLogged("refused"));
}

TEST_F(EndToEndPlays, AConnectionCutMidHandIsMadeAgainAndTheSameHandPlaysOnToItsResult) {
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 10.f));
    runUntil([] { return false; }, 2.f);
    BottomBarLayer* bar = findBelow<BottomBarLayer>(director()->getRunningScene());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(test::tapNode(bar->getChildByTag(34)));
    ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 15.f));
    GameGlobalDataManager* global = GameGlobalDataManager::getInstance();
    ASSERT_TRUE(runUntil([&] { return global->getCurPlayId() != 0; }, 15.f));
    const int playId = global->getCurPlayId();
    runUntil([] { return false; }, 4.f);  // into the bidding or the play
    ASSERT_EQ(findBelow<GameOverLayer>(director()->getRunningScene()), nullptr);

    ASSERT_EQ(cutConnectionsTo(server->port()), 1);
    ASSERT_TRUE(runUntil([this] { return serverLogged(" closed: "); }, 2.f));
    ASSERT_TRUE(runUntil([this] { return serverLogged("re-connection of"); }, 20.f));
    EXPECT_TRUE(serverLogged("accepted"));
    EXPECT_FALSE(serverLogged("refused"));
    EXPECT_EQ(server->clientCount(), 1u);

    // The resumed hand is the one that was cut, and it plays on to its result at the same table.
    GameOverLayer* result = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            result = findBelow<GameOverLayer>(director()->getRunningScene());
            return result && shownOnScreen(result);
        },
        120.f));
    EXPECT_EQ(global->getCurPlayId(), playId);
    EXPECT_NE(running<GameBasicScene>(), nullptr);
    EXPECT_NE(result->getShowScore(), 0);
}

}  // namespace
