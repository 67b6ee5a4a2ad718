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
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "DesktopHost.h"
#include "HostRegistry.h"
#include "NativeCallbacks.h"
#include "ProtectedStorage.h"
#include "Rules.h"
#include "Server.h"
#include "Table.h"
#include "TestClient.h"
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
#include "base/UserDefault.h"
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
class EndToEndPrivate : public test::EngineFixture {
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
        if (raw) raw->readAvailable();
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
    std::unique_ptr<servertest::TestClient> raw;
    ddzserver::ManualClock serverClock;
    std::unique_ptr<ddzserver::Server> server;
    std::unique_ptr<host::DesktopHost> desktop;
    std::vector<std::string> serverLog;
    std::vector<std::string> scenes;
};

TEST_F(EndToEndPrivate, APrivateRoomMadeByAnotherPlayerIsJoinedByItsPasswordAndAHandIsPlayed) {
    using servertest::Pack;
    using servertest::type;
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 10.f));
    runUntil([] { return false; }, 2.f);

    // Another player, on a client of its own, logs on and makes a private room.
    raw.reset(new servertest::TestClient(server->port()));
    ASSERT_TRUE(raw->connected());
    raw->handshake();
    raw->request(type(2, 1, 1), servertest::logonPayload("", "", 1));
    servertest::Frame f;
    ASSERT_TRUE(runUntil([&] { return raw->take(type(2, 1, 2), f); }, 5.f));
    const int32_t hostId = f.body().s32();
    raw->request(type(6, 1, 52), Pack().s32(3002).s16(1).s16(0).bytes);
    ASSERT_TRUE(runUntil([&] { return raw->take(0, f); }, 5.f));
    servertest::Unpack root = f.body();
    root.b(), root.b(), root.b(), root.s32();
    ASSERT_EQ(root.b(), 0);
    const std::string reason = root.text();
    const std::string password = reason.substr(0, reason.find(','));
    ASSERT_EQ(password.size(), 6u);

    // Sound off: the result's sound would need the sound table, which this resource set lacks.
    eng::UserDefault::getInstance()->setBoolForKey("game_music_key", false);
    MsgInviteGameRequest::sendEnterInviteRoom(password);
    ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 15.f));
    EXPECT_TRUE(runUntil([&] { return raw->take(type(6, 1, 57), f); }, 5.f));

    const int32_t roomId = std::stoi(password.substr(0, 4));
    raw->request(type(6, 1, 55), Pack().s32(3002).s32(roomId).s32(hostId).b(1).b(0).bytes);
    MsgInviteGameRequest::sendRoomUserAction(3002, roomId, UserData::getInstance()->getUserID(), 1, 0);
    ASSERT_TRUE(runUntil([&] { return raw->take(type(7, 1, 1), f); }, 15.f));
    servertest::Unpack deal = f.body();
    deal.s32();  // the game
    const int32_t playId = deal.s32();
    raw->request(type(6, 1, 15), Pack().s32(1001).s32(2001).s32(playId).s32(hostId).b(0).b(0).bytes);

    GameOverLayer* result = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            result = findBelow<GameOverLayer>(director()->getRunningScene());
            return result && shownOnScreen(result);
        },
        180.f));
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurPlayId(), playId);
    EXPECT_FALSE(serverLogged(password));
}

}  // namespace
