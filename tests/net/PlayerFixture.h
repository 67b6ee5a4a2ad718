#pragma once
// The game started through its start entry, watched and played as the desktop program does.
#include <cstdio>
#include <memory>
#include <string>
#include "support/Printed.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "net/EndToEndFixture.h"

namespace test {

class PlayerFixture : public EndToEndFixture {
protected:
    int debugMode() override { return 0; }
    void TearDown() override {
        director()->setSceneChangeObserver(nullptr);
        player.reset();
        watcher.reset();
        EndToEndFixture::TearDown();
    }
    void afterClientFrame() override {
        if (watcher) watcher->frameDone(kStep);
        if (player) {
            if (watcher) player->waitForTheWayBack(watcher->wayBackUntold());
            player->frameDone(kStep);
        }
    }
    // What the program printed so far.
    std::string said() { return printed.text(); }
    // The desktop program's watcher and player, the watcher told of every scene from now on.
    void watchAndPlay(const RunWatcher::Options& watching, const TablePlayer::Options& playing) {
        watcher.reset(new RunWatcher(out, watching));
        player.reset(new TablePlayer(out, playing));
        director()->setSceneChangeObserver([this](eng::Scene* scene) {
            watcher->sceneChanged(scene, (unsigned long long)director()->getTotalFrames());
        });
    }
    // The client's connection goes, as a network that fails would take it; the client is held (no
    // frames) while the server's clock moves on `serverSeconds`. Through the wire relay the server
    // may also not hear of it (`serverHears` false, a network gone silent): the relay carries
    // nothing meanwhile, so the server sends on into the void.
    void cut(float serverSeconds, bool serverHears = true) {
        SocketClient* socket = ZQNetWorkManager::getInstance()->getCurSocket();
        ASSERT_NE(socket, nullptr);
        socket->CloseSocketFor("cut");
        for (float t = 0; t < serverSeconds; t += kStep) {
            if (wire && serverHears) wire->pump();
            serverClock.advance(int64_t(kStep * 1000 + 0.5f));
            server->step(0);
            whileCut();
        }
    }
    // After each of the server's rounds while the client is held (other clients go on).
    virtual void whileCut() {}

    std::unique_ptr<RunWatcher> watcher;
    std::unique_ptr<TablePlayer> player;
    Printed printed;
    FILE* out = printed.file();
};

}  // namespace test
