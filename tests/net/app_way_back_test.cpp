// What the desktop program tells on its way back into the table after the connection was cut.
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "support/Printed.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
#include "TableView.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/GameBasicScene.h"
#include "support/Found.h"
#include "net/PlayerFixture.h"

namespace {

class WayBack : public test::PlayerFixture {
protected:
    // Seed 3's first hand, the own seat calling, grabbing and doubling as typed (the landlord) or
    // not calling (a farmer), then the built-in player; or, with the keyboard kept open, a player
    // who answers nothing more until told, his clock and the table's countdowns deciding for him.
    void sitDown(bool landlord, bool keyboardOpen = false) {
        RunWatcher::Options watching;
        watching.hands = 100;
        TablePlayer::Options options;
        options.keyboard = true;
        options.seed = 3;
        options.refusedPlayChance = options.timeOutChance = options.touchChance = 0;
        watchAndPlay(watching, options);
        if (landlord)
            for (const char* line : {"call", "grab", "double"}) player->addLine(line);
        else
            player->addLine("nocall");
        if (!keyboardOpen) player->closeInput();
        startGame();
        ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 30.f));
    }
    bool printedHas(const std::string& text) { return said().find(text) != std::string::npos; }
};

// How the connection goes and how long the server plays on before the client tries again.
struct Cut {
    const char* name;
    bool landlord;        // the own seat calls and grabs as typed, else it does not call
    bool atTheDeal;       // cut at the deal, else a few plays after the landlord is told
    float serverSeconds;  // the hand's end comes within the 120 s, not within 2 s
    std::vector<const char*> told;  // in this order, after the cut
    const char* notTold = "";       // nor after the cut
};

void PrintTo(const Cut& c, std::ostream* out) { *out << c.name; }

class WayBackCuts : public WayBack, public ::testing::WithParamInterface<Cut> {};

// The table told nothing of what happened after the cut: the hand's line says what the table and
// the result show (the role from the result's changes when the landlord was settled while away),
// and a count the table could not see is said to be the one before the cut. A hand taken up again
// is told as it stands then, once.
TEST_P(WayBackCuts, TheWayBackTellsWhatTheTableKnows) {
    sitDown(GetParam().landlord);
    if (GetParam().atTheDeal) {
        ASSERT_TRUE(runUntil([this] { return printedHas("dealt to you"); }, 60.f)) << said();
    } else {
        ASSERT_TRUE(runUntil([this] { return printedHas("landlord: "); }, 60.f)) << said();
        runUntil([] { return false; }, 6.f);
    }
    cut(GetParam().serverSeconds);
    ASSERT_TRUE(runUntil([this] { return watcher->handsPlayed() >= 1; }, 200.f)) << said();
    const std::string all = said();
    size_t at = all.find("closed: cut\n");
    ASSERT_NE(at, std::string::npos) << all;
    for (const char* text : GetParam().told) {
        at = all.find(text, at);
        ASSERT_NE(at, std::string::npos) << text << "\n" << all;
    }
    EXPECT_EQ(all.find("back at the table", all.find("back at the table") + 1), std::string::npos) << all;
    if (*GetParam().notTold) {
        EXPECT_EQ(all.find(GetParam().notTold, all.find("closed: cut")), std::string::npos) << all;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, WayBackCuts,
    ::testing::Values(
        // Seed 3: the server, playing the own seat while it is away, calls with its rocket, and wins.
        Cut{"LandlordSettledAndHandWonWhileAway",
            true,
            true,
            120.f,
            {"connected to ", "hand 1: the landlord won (you played the landlord, 20 cards played), score +"}},
        Cut{"FarmerWhoseHandEndedWhileAway",
            false,
            false,
            120.f,
            {"hand 1: the farmers won (you played a farmer, 2 cards played before the cut), score +"}},
        // The server's last play shows on the restored table: told with the way back, not as a play
        // of now.
        Cut{"HandTakenUpAgain",
            true,
            false,
            2.f,
            {"connected to ",
             "\nback at the table, cards left: you 13, right 8, left 17; on the table: right 9 9\nleft passes\n",
             "\nright passes\n", "(you played the landlord, 19 cards played)"},
            "right plays 9 9\n"}),
    [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

// Cut while the grabbing goes on: whatever was answered while away shows on no seat, so
// no answer of the grabbing is told after the cut, only the landlord the restored table names.
TEST_F(WayBack, AGrabbingAnsweredWhileAwayIsNotGuessed) {
    sitDown(true);
    ASSERT_TRUE(runUntil([this] { return printedHas("right calls\n"); }, 60.f)) << said();
    cut(2.f);
    ASSERT_TRUE(runUntil([this] { return printedHas("\nlandlord: "); }, 60.f)) << said();
    const std::string all = said();
    const size_t cutAt = all.find("closed: cut\n");
    ASSERT_NE(cutAt, std::string::npos) << all;
    const std::string after = all.substr(cutAt, all.find("\nlandlord: ") - cutAt);
    EXPECT_EQ(after.find(" grab"), std::string::npos) << all;
}

// The hand's end and the task list that shows its result come together: a cut between them loses the
// second. The way back brings it, the result shows, and its continue deals the next hand.
TEST_F(WayBack, ACutBetweenTheHandsEndAndItsResultStillLeadsToTheNextHand) {
    sitDown(false);
    ASSERT_TRUE(runUntil([this] { return watcher->handsPlayed() >= 1; }, 200.f)) << said();
    cut(2.f);
    ASSERT_TRUE(runUntil([this] { return watcher->handsPlayed() >= 2; }, 200.f)) << said();
    const std::string all = said();
    const size_t at = all.find("closed: cut\n");
    ASSERT_NE(at, std::string::npos) << all;
    EXPECT_EQ(all.find("back at the table", at), std::string::npos) << "no hand to take up again\n" << all;
    EXPECT_NE(all.find("dealt to you", at), std::string::npos) << all;
    EXPECT_TRUE(serverLogged("sits down again in room")) << all;
}

// A continue whose hand is dealt and played out while the connection is gone: the way back shows
// that hand's result, and the player takes his time over it. The next hand comes when he (or the
// result's countdown) continues, not before, and its cards stay in his hand.
class SlowAtTheResult : public WayBack {
protected:
    bool watchesTheWire() override { return true; }
    GameOverLayer* resultShown() {
        GameOverLayer* result = test::findBelow<GameOverLayer>(director()->getRunningScene());
        return result && test::shownOnScreen(result) ? result : nullptr;
    }
};

TEST_F(SlowAtTheResult, TheNextHandWaitsForTheContinueAndKeepsItsCards) {
    ASSERT_NO_FATAL_FAILURE(sitDown(false, true));
    ASSERT_TRUE(runUntil([this] { return watcher->handsPlayed() >= 1 && resultShown(); }, 200.f)) << said();
    player->addLine("continue");
    ASSERT_TRUE(runUntil([this] { return !resultShown(); }, 10.f)) << said();
    const size_t sentBefore = wire->requests().size();
    cut(90.f);
    ASSERT_TRUE(runUntil([this] { return watcher->handsPlayed() >= 2 && resultShown(); }, 30.f)) << said();
    const size_t missed = said().find("\nhand 2: ");
    ASSERT_NE(missed, std::string::npos) << said();
    ASSERT_TRUE(runUntil([&] { return said().find("\nlandlord: ", missed) != std::string::npos; }, 60.f)) << said();
    EXPECT_NE(said().find("\ndealt to you: ", missed), std::string::npos) << said();
    const size_t held = tableview::handCards().size();
    EXPECT_TRUE(held == 17 || held == 20) << held << " cards held at the landlord's turn-up\n" << said();
    // No quick start the player did not ask for: the deal came with the continue.
    for (size_t i = sentBefore; i < wire->requests().size(); ++i)
        EXPECT_FALSE(wire->requests()[i].type == test::MsgType(6, 1, 6)) << "a quick start after the way back\n" << said();
}

class ServerGone : public WayBack, public ::testing::WithParamInterface<bool> {};

// While the server is gone the lobby's taps come to nothing: the tap is told once, and the taps
// that follow are counted when the lobby is left, not told every time.
TEST_P(ServerGone, FromTheLobbyATapIsToldOnceAndItsRepeatsCounted) {
    RunWatcher::Options watching;
    watching.wildcardRoom = GetParam();
    watcher.reset(new RunWatcher(out, watching));
    director()->setSceneChangeObserver([this](eng::Scene* scene) {
        watcher->sceneChanged(scene, (unsigned long long)director()->getTotalFrames());
    });
    startGame();
    ASSERT_TRUE(runUntil([this] { return printedHas("scene LobbyScene"); }, 30.f)) << said();
    server->close();
    for (float t = 0; t < 75.f && !watcher->gaveUp(); t += kStep) {
        step();
        afterClientFrame();
    }
    const std::string all = said();
    const char* tap = GetParam() ? "tapping the wildcard rooms' entrance\n" : "tapping quick start\n";
    const size_t first = all.find(tap);
    ASSERT_NE(first, std::string::npos) << all;
    EXPECT_EQ(all.find(tap, first + 1), std::string::npos) << all;
    EXPECT_EQ(all.find("tapping", first + 1), std::string::npos) << all;
    // The give-up ends the lobby's taps: they are counted then.
    const size_t counted = all.find(GetParam() ? "tapped the wildcard rooms' entrance " : "tapped quick start ");
    const size_t gaveUp = all.find("gave up connecting to ");
    ASSERT_NE(counted, std::string::npos) << all;
    EXPECT_LT(counted, gaveUp) << all;
    EXPECT_NE(all.find(" more times\n", counted), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Rooms, ServerGone, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Wildcard" : "QuickStart");
                         });

}  // namespace
