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
#include "net/EndToEndFixture.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/GameReset.h"
#include "support/SceneHelpers.h"

namespace {

using test::findBelow;
using test::shownOnScreen;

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

class EndToEndPlays : public test::EndToEndFixture {};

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
