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
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "base/Configuration.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/GameReset.h"

namespace {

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

}  // namespace
