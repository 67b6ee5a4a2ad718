#pragma once
// The game started through its start entry, watched and played as the desktop program does.
#include <cstdio>
#include <memory>
#include <string>
#include "support/Printed.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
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
        if (player) player->frameDone(kStep);
    }
    // What the program printed so far.
    std::string said() { return printed.text(); }

    std::unique_ptr<RunWatcher> watcher;
    std::unique_ptr<TablePlayer> player;
    Printed printed;
    FILE* out = printed.file();
};

}  // namespace test
