#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>
#include "2d/Node.h"
#include "AppStart.h"
#include "Clock.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "DesktopHost.h"
#include "HostRegistry.h"
#include "NativeCallbacks.h"
#include "ProtectedStorage.h"
#include "Server.h"
#include "base/Configuration.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/FrameCodec.h"
#include "support/Loopback.h"
#include "support/WireRelay.h"

namespace test {

// The first node of class T at or below node, depth first.
template <class T>
T* findBelow(eng::Node* node) {
    if (!node) return nullptr;
    if (T* hit = dynamic_cast<T*>(node)) return hit;
    for (eng::Node* child : node->getChildren()) {
        if (T* hit = findBelow<T>(child)) return hit;
    }
    return nullptr;
}

// Whether the node and all its ancestors are visible.
inline bool shownOnScreen(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node != nullptr;
}

// The whole system started through its start entry, as the desktop program starts it, against the
// local game server run in the test program on a free port. Both run on the fixture's fixed step: the
// server's clock moves with the client's.
class EndToEndFixture : public test::EngineFixture {
protected:
    // The seed the server deals its first table from.
    virtual uint64_t chooseSeed() { return 7; }
    // Runs after each client frame, before the server's round (a second, raw client reads there).
    virtual void afterClientFrame() {}
    // Whether the client reaches the server through a relay that decodes what passes (`wire`).
    virtual bool watchesTheWire() { return false; }
    // The configuration's debug mode: 3 has the server play the own seat and the table continue.
    virtual int debugMode() { return 3; }
    // How long the server's seats think.
    virtual int64_t botDelayMs() { return 200; }
    // Whether the server's doubling ends with the landlord's open-hand step or straight in the play.
    virtual bool openHandStep() { return true; }
    void SetUp() override {
        EngineFixture::SetUp();
        seed = chooseSeed();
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
        options.timing.botDelayMs = botDelayMs();
        options.openHandStep = openHandStep();
        options.log = [this](const std::string& line) { serverLog.push_back(line); };
        server.reset(new ddzserver::Server(serverClock, options));
        std::string error;
        ASSERT_TRUE(server->listen(&error)) << error;
        if (watchesTheWire()) wire.reset(new test::WireRelay(server->port()));

        director()->setSceneChangeObserver([this](eng::Scene* scene) { scenes.push_back(typeid(*scene).name()); });
    }
    void TearDown() override {
        director()->setSceneChangeObserver(nullptr);
        if (ZQNetWorkManager* net = ZQNetWorkManager::peekInstance()) net->closeSocket();
        if (server) {
            server->step(0);
            wire.reset();
            server->close();
        }
        server.reset();
        host::NativeCallbacks::clearAll();
        desktop.reset();
        host::HostRegistry::getInstance()->clear();
        host::ProtectedStorage::setDefaultFolder("");
        EngineFixture::TearDown();
    }

    // Starts the game with the shipped configuration pointed at the test's server, logging on by
    // itself, as scripts/run.sh configures it (by default playing by itself at the table).
    void startGame() {
        startApplication();
        eng::Configuration* config = eng::Configuration::getInstance();
        config->setValue("vexel.tavin.socketip", eng::Value("127.0.0.1"));
        config->setValue("vexel.tavin.socketport", eng::Value(int(wire ? wire->port() : server->port())));
        config->setValue("vexel.tavin.autoLogin", eng::Value(true));
        config->setValue("vexel.tavin.debugmode", eng::Value(debugMode()));
    }

    // One frame of the client, then one round of the server with its clock moved as far.
    void frame() {
        step();
        afterClientFrame();
        if (wire) wire->pump();
        // The server's clock, like the client's, moves once what was sent has arrived.
        test::settleLoopback();
        serverClock.advance(int64_t(kStep * 1000 + 0.5f));
        server->step(0);
        if (wire) wire->pump();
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
    std::unique_ptr<test::WireRelay> wire;
    std::unique_ptr<host::DesktopHost> desktop;
    std::vector<std::string> serverLog;
    std::vector<std::string> scenes;
};

// What the end-to-end checks take from a hand result (7.1.4), in its layout: the hand, the winner,
// the landlord and whether he won, the table fee, and the score, balance and cards left the result
// gives `self` (balance and cards left -1 when it names no such seat).
struct HandResultFields {
    int32_t playId = 0;
    int32_t winner = 0;
    bool landlordWon = false;
    int32_t landlord = 0;
    int32_t fee = 0;
    int32_t score = 0;
    int64_t balance = -1;
    int cardsLeft = -1;
};
inline HandResultFields readHandResult(const Bytes& payload, int32_t self) {
    HandResultFields out;
    PayloadReader r(payload);
    out.playId = r.readInt();
    out.winner = r.readInt();
    r.readString();
    r.readString();
    out.landlordWon = r.readChar() == 1;
    r.readUnsignedShort();
    r.readString();
    out.landlord = r.readInt();
    r.readChar();
    r.readChar();
    r.readInt();
    r.readInt();
    r.readChar();
    r.readChar();
    out.fee = r.readInt();
    r.readChar();
    const int seats = r.readChar();
    for (int i = 0; i < seats && !r.overrun(); ++i) {
        const int32_t user = r.readInt();
        const int32_t score = r.readInt();
        const int32_t balance = r.readInt();
        r.readInt();
        r.readShort();
        const size_t left = r.readData().size();
        if (user == self) {
            out.score = score;
            out.balance = balance;
            out.cardsLeft = int(left);
        }
        r.readChar();
        r.readInt();
        r.readInt();
        r.readInt();
        r.readString();
        r.readUnsignedShort();
        r.readUnsignedShort();
        r.readUnsignedShort();
        r.readChar();
        r.readInt();
    }
    return out;
}

}  // namespace test
