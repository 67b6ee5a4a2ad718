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
#include "2d/Label.h"
#include "AppStart.h"
#include "BaseCore/CommDialog.h"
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
#include "View/GameScene/Effects/PlaneAnimatin.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/TopBarLayer.h"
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

// Two or more triples in sequence, bare or with wings, as the server reads them.
bool isPlane(const ddzserver::Weight& w) {
    return w.type == ddzserver::kTripleRun ||
           ((w.type == ddzserver::kTripleWithOne || w.type == ddzserver::kTripleWithPair) && w.count >= 8);
}

// The first seed from which the server's own players, playing every seat of a classic table, play
// both a bomb and a plane in the first hand dealt.
uint64_t seedWithBombAndPlane() {
    for (uint64_t s = 1; s < 5000; ++s) {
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
        const auto& played = t.lastResult().playedTypes;
        bool bomb = std::any_of(played.begin(), played.end(), [](const auto& w) { return w.type == ddzserver::kBomb; });
        if (bomb && std::any_of(played.begin(), played.end(), isPlane)) return s;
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

// What the server told the client of one hand, from its deal 7.1.1 to its result 7.1.4.
struct HandSeen {
    bool called = false;   // a call of the bidding, 7.1.13
    bool doubled = false;  // a doubling decision, 7.1.18
    bool bomb = false, plane = false, passed = false;
    int32_t winner = 0;
    int winnerCards = 0;         // the cards the winner played over the hand
    bool endedByWinner = false;  // the last play of the hand was the winner's
    int64_t balance = -1;        // the player's balance in the result
};

std::vector<HandSeen> handsSeen(const std::vector<test::ServerFrame>& frames, int32_t self) {
    using test::MsgType;
    std::vector<HandSeen> hands;
    std::vector<std::pair<int32_t, size_t>> plays;  // player and cards, in the current hand
    for (const test::ServerFrame& f : frames) {
        test::PayloadReader r(f.payload);
        if (f.type == MsgType(7, 1, 1)) {
            hands.emplace_back();
            plays.clear();
        }
        if (hands.empty()) continue;
        HandSeen& h = hands.back();
        if (f.type == MsgType(7, 1, 13)) h.called = true;
        if (f.type == MsgType(7, 1, 18)) h.doubled = true;
        if (f.type == MsgType(7, 1, 3)) {
            r.readInt();
            int32_t player = r.readInt();
            size_t cards = r.readData().size();
            r.readInt();
            r.readData();
            int type = r.readChar();
            plays.emplace_back(player, cards);
            h.passed = h.passed || cards == 0;
            h.bomb = h.bomb || type == ddzserver::kBomb;
            h.plane = h.plane || isPlane(ddzserver::Weight{type, 0, int(cards)});
        }
        if (f.type == MsgType(7, 1, 4)) {
            const test::HandResultFields result = test::readHandResult(f.payload, self);
            h.winner = result.winner;
            h.balance = result.balance;
            for (const auto& play : plays) {
                if (play.first == h.winner) h.winnerCards += int(play.second);
            }
            auto last = std::find_if(plays.rbegin(), plays.rend(), [](const auto& p) { return p.second > 0; });
            h.endedByWinner = last != plays.rend() && last->first == h.winner;
        }
    }
    return hands;
}

// The requests the client sent, by type, from the first connection on. Heartbeats, which go out by
// the clock wherever the game is, are left out, and a request repeated at once counts once; the
// auto-play switch 6.1.15 tells on from off.
std::vector<std::string> requestOrder(const std::vector<test::ClientFrame>& frames) {
    std::vector<std::string> order;
    for (const test::ClientFrame& f : frames) {
        if (!f.handshake && f.type == test::MsgType::heartbeat()) continue;
        std::string name = f.handshake ? "handshake" : f.type.toString();
        if (f.type == test::MsgType(6, 1, 15)) {
            test::PayloadReader r(f.payload);
            for (int i = 0; i < 4; ++i) r.readInt();
            name += r.readChar() == 0 ? " on" : " off";
        }
        if (order.empty() || order.back() != name) order.push_back(name);
    }
    return order;
}

class EndToEndWholeHand : public EndToEndPlays {
protected:
    uint64_t chooseSeed() override { return seedWithBombAndPlane(); }
    bool watchesTheWire() override { return true; }

    // Frames until the hand's result dialog shows; whether a bomb and a plane were seen on the table.
    GameOverLayer* playToResult(bool* sawBomb, bool* sawPlane) {
        GameOverLayer* result = nullptr;
        runUntil(
            [&] {
                eng::Scene* scene = director()->getRunningScene();
                *sawBomb = *sawBomb || findBelow<BombsLayer>(scene) != nullptr;
                *sawPlane = *sawPlane || findBelow<PlaneAnimatin>(scene) != nullptr;
                result = findBelow<GameOverLayer>(scene);
                return result && shownOnScreen(result);
            },
            120.f);
        return result && shownOnScreen(result) ? result : nullptr;
    }
};

TEST_F(EndToEndWholeHand, LogOnQuickStartAHandWithABombAndAPlaneContinueAndLeaveToTheLobby) {
    ASSERT_NE(seed, 0u);
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 10.f));
    runUntil([] { return false; }, 2.f);
    BottomBarLayer* bar = findBelow<BottomBarLayer>(director()->getRunningScene());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(test::tapNode(bar->getChildByTag(34)));
    ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 15.f));

    // The first hand, played by the server for the player too (debug mode 3), to its result.
    bool sawBomb = false, sawPlane = false;
    GameOverLayer* result = playToResult(&sawBomb, &sawPlane);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(sawBomb);
    EXPECT_TRUE(sawPlane);

    // The player continues from the result to a second hand, and leaves from its result.
    // A lost hand that broke a win streak comes with its notice; the player confirms it first.
    if (CommDialog* notice = findBelow<CommDialog>(director()->getRunningScene())) {
        ASSERT_TRUE(test::tapNode(notice->getmMidBtn()));
        ASSERT_TRUE(runUntil([this] { return !findBelow<CommDialog>(director()->getRunningScene()); }, 2.f));
        runUntil([] { return false; }, 0.5f);  // buttons take no second press within a third of a second
    }
    ASSERT_TRUE(test::tapNode(result->getChildByTag(GameOverLayer::kContinueTag)));
    ASSERT_TRUE(runUntil([this] { return !findBelow<GameOverLayer>(director()->getRunningScene()); }, 5.f));
    bool bomb2 = false, plane2 = false;
    ASSERT_NE(playToResult(&bomb2, &plane2), nullptr);
    GameLogicManager::getInstance()->exitGame(nullptr);
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 15.f));

    int32_t self = 0;
    for (const std::string& line : serverLog) {
        size_t at = line.find("logged on as ");
        if (at != std::string::npos) self = std::stoi(line.substr(at + 13));
    }
    ASSERT_NE(self, 0);
    std::vector<HandSeen> hands = handsSeen(wire->answers(), self);
    ASSERT_EQ(hands.size(), 2u);
    const HandSeen& first = hands[0];
    EXPECT_TRUE(first.called);
    EXPECT_TRUE(first.doubled);
    EXPECT_TRUE(first.bomb);
    EXPECT_TRUE(first.plane);
    EXPECT_TRUE(first.passed);
    // The hand ends with the winner's last card: all of a farmer's 17 or the landlord's 20.
    EXPECT_TRUE(first.endedByWinner);
    EXPECT_TRUE(first.winnerCards == 17 || first.winnerCards == 20) << first.winnerCards;
    EXPECT_TRUE(hands[1].endedByWinner);

    const std::vector<std::string> scenesInOrder = {typeid(LogoScene).name(),    typeid(LoginScene).name(),
                                                    typeid(LoadingScene).name(), typeid(LobbyScene).name(),
                                                    typeid(LoadingScene).name(), typeid(GameBasicScene).name(),
                                                    typeid(LoadingScene).name(), typeid(LobbyScene).name()};
    EXPECT_EQ(scenes, scenesInOrder);

    const std::vector<std::string> lobbyEntry = {"3.1.28", "1.1.1", "17.3.12", "1.1.70", "1.1.1"};
    std::vector<std::string> expected = {"handshake", "2.1.1", "17.3.6"};
    expected.insert(expected.end(), lobbyEntry.begin(), lobbyEntry.end());
    // Quick start and the table's entry, each hand's auto-play switched off with the deal and on again
    // (debug mode 3) around the task list, the continue, the leave and the lobby entered once more.
    for (const char* type : {"6.1.16", "6.1.4", "17.3.6", "1.1.70", "6.1.15 off", "1.1.76", "6.1.15 on", "6.1.11",
                             "6.1.15 off", "1.1.76", "6.1.15 on", "6.1.2"}) {
        expected.push_back(type);
    }
    // The guild information came on the first entry (in no guild): the lobby does not ask again.
    expected.insert(expected.end(), lobbyEntry.begin() + 1, lobbyEntry.end());
    EXPECT_EQ(requestOrder(wire->requests()), expected);

    // The gold the lobby shows is the balance the server gave in the last result.
    ASSERT_GT(hands[1].balance, 0);
    ASSERT_LE(hands[1].balance, 99999);  // shown as plain digits
    const std::string balance = std::to_string(hands[1].balance);
    TopBarLayer* top = findBelow<TopBarLayer>(director()->getRunningScene());
    ASSERT_NE(top, nullptr);
    eng::Label* shown = findBelow<eng::Label>(top->getChildByTag(21));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(runUntil([&] { return shown->getString() == balance; }, 2.f)) << shown->getString();
    EXPECT_EQ(UserData::getInstance()->getGameGold(), balance);
    EXPECT_NE(balance, "20000");
    EXPECT_FALSE(serverLogged("refused"));
    // The broadcasts the lobby received meanwhile run through its banner.
    runUntil([] { return UserData::getInstance()->getFlashMsgList().empty(); }, 60.f);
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
