// The client's frame time while a hand is played: the whole system started through its start
// entry against the local server in the same process, on a fixed step, the table playing by itself
// (debug mode 3). Each iteration is one client frame and one server round; the frames measured are
// those spent at the card table.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include "AppStart.h"
#include "Clock.h"
#include "DesktopHost.h"
#include "ProtectedStorage.h"
#include "Server.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "2d/AnimationCache.h"
#include "2d/SpriteFrameCache.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Clock.h"
#include "base/Configuration.h"
#include "base/Console.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/UserDefault.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "support/GameReset.h"

namespace {

constexpr float kStep = 1.f / 60;

template <class T>
T* findBelow(eng::Node* node) {
    if (!node) return nullptr;
    if (T* hit = dynamic_cast<T*>(node)) return hit;
    for (eng::Node* child : node->getChildren())
        if (T* hit = findBelow<T>(child)) return hit;
    return nullptr;
}

struct Game {
    eng::ManualClock clock;
    ddzserver::ManualClock serverClock;
    std::unique_ptr<ddzserver::Server> server;
    std::unique_ptr<host::DesktopHost> desktop;

    // Each repetition starts the system afresh, as a new program would: the scenes go first (their
    // windows still talk to the singletons), then the server, then every game and engine singleton
    // back to its defaults, and the clock that is about to go is no longer the engine's.
    ~Game() {
        eng::Director::destroyInstance();
        eng::AutoreleasePool::getInstance()->clear();
        server.reset();
        test::resetGameSingletons();
        eng::HttpClient::destroyInstance();
        eng::UserDefault::destroyInstance();
        eng::Configuration::destroyInstance();
        eng::SimpleAudioEngine::destroyInstance();
        eng::SpriteFrameCache::destroyInstance();
        eng::AnimationCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        desktop.reset();
        eng::setConsoleSink(nullptr);
        eng::Clock::setInstance(nullptr);
    }

    bool start() {
        eng::Clock::setInstance(&clock);
        eng::setConsoleSink([](const std::string&) {});
        char tmpl[] = "/tmp/ddz-bench-XXXXXX";
        const char* dir = mkdtemp(tmpl);
        if (!dir) return false;
        const std::string root = std::string(dir) + "/";
        // The shipped resources, from DDZ_RESOURCES or the checkout the program is run in.
        const char* res = std::getenv("DDZ_RESOURCES");
        eng::FileUtils::getInstance()->addSearchPath(res ? res : "Resources");
        eng::FileUtils::getInstance()->setWritablePath(root + "writable/");
        eng::FileUtils::getInstance()->setExternalStorageRoot(root + "sdcard/");
        host::ProtectedStorage::setDefaultFolder(root + "secrets/");
        host::DesktopHostSettings settings;
        settings.writablePath = root + "writable/";
        desktop.reset(new host::DesktopHost(settings));
        ddzserver::ServerOptions options;
        options.port = 0;
        options.seed = 7;
        options.timing.botDelayMs = 200;
        options.log = [](const std::string&) {};
        server.reset(new ddzserver::Server(serverClock, options));
        std::string error;
        if (!server->listen(&error)) return false;
        startApplication();
        eng::Configuration* config = eng::Configuration::getInstance();
        config->setValue("vexel.tavin.socketip", eng::Value("127.0.0.1"));
        config->setValue("vexel.tavin.socketport", eng::Value(int(server->port())));
        config->setValue("vexel.tavin.autoLogin", eng::Value(true));
        config->setValue("vexel.tavin.debugmode", eng::Value(3));
        return true;
    }
    void frame() {
        clock.advance(kStep);
        eng::Director::getInstance()->step(kStep);
        serverClock.advance(int64_t(kStep * 1000 + 0.5f));
        server->step(0);
    }
    template <class F>
    bool runUntil(F done, float seconds) {
        for (int i = 0; i < int(seconds / kStep); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    eng::Scene* scene() { return eng::Director::getInstance()->getRunningScene(); }
    // The lobby's quick start, tapped at its centre.
    bool tapQuickStart() {
        BottomBarLayer* bar = findBelow<BottomBarLayer>(scene());
        eng::Node* button = bar ? bar->getChildByTag(34) : nullptr;
        if (!button) return false;
        const eng::Size size = button->getContentSize();
        const eng::Vec2 at = button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(0, at);
        events->injectTouchEnded(0, at);
        return true;
    }
};

void BM_ClientFrameDuringAHand(benchmark::State& state) {
    Game game;
    if (!game.start() || !game.runUntil([&] { return dynamic_cast<LobbyScene*>(game.scene()) != nullptr; }, 15.f)) {
        state.SkipWithError("the lobby was not reached");
        return;
    }
    game.runUntil([] { return false; }, 2.f);
    if (!game.tapQuickStart() ||
        !game.runUntil([&] { return dynamic_cast<GameBasicScene*>(game.scene()) != nullptr; }, 20.f)) {
        state.SkipWithError("the table was not reached");
        return;
    }
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_ClientFrameDuringAHand)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
