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
#include "View/GameScene/Effects/GameOverLayer.h"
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

class EndToEnd : public test::EndToEndFixture {};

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

TEST_F(EndToEnd, TheLobbysQuickStartPlaysAHandToItsResultAndContinuesToTheNext) {
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 10.f));
    EXPECT_TRUE(entered<LoginScene>());
    EXPECT_TRUE(entered<LoadingScene>());
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "20000");  // the server's opening balance

    // The quick-start button of the bottom bar, tapped as a player would once the lobby has settled.
    runUntil([] { return false; }, 2.f);
    BottomBarLayer* bar = findBelow<BottomBarLayer>(director()->getRunningScene());
    ASSERT_NE(bar, nullptr);
    eng::Node* quickStart = bar->getChildByTag(34);
    ASSERT_TRUE(shownOnScreen(quickStart));
    test::tapNode(quickStart);

    // A one-room block starts the game: through the loading scene to the card table.
    ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 15.f));
    EXPECT_TRUE(serverLogged("sits down in room"));

    // Debug mode 3: the server plays for the player; the hand runs to its result dialog.
    GameOverLayer* result = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            result = findBelow<GameOverLayer>(director()->getRunningScene());
            return result && shownOnScreen(result);
        },
        120.f));
    EXPECT_FALSE(result->isMatchResult());
    EXPECT_NE(result->getShowScore(), 0);

    // The balance on the own seat is the one the server sent, and the lobby's gold follows it.
    GamePlayerLayer* own = findBelow<GamePlayerLayer>(director()->getRunningScene());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(runUntil([&] { return UserData::getInstance()->getGameGold() == own->getEnterCash(); }, 2.f));
    EXPECT_NE(own->getEnterCash(), "20000");
    long long balance = std::stoll(own->getEnterCash());
    // The change of the hand less at most the table fee of the room.
    EXPECT_LE(balance, 20000 + result->getShowScore());
    EXPECT_GE(balance, 20000 + result->getShowScore() - 1000);

    // Debug mode 3 stays at the table: the result's countdown continues to the next hand by itself.
    ASSERT_TRUE(runUntil([this] { return !findBelow<GameOverLayer>(director()->getRunningScene()); }, 30.f));
    ASSERT_TRUE(runUntil(
        [&] {
            result = findBelow<GameOverLayer>(director()->getRunningScene());
            return result && shownOnScreen(result);
        },
        120.f));
    ASSERT_NE(running<GameBasicScene>(), nullptr);
    own = findBelow<GamePlayerLayer>(director()->getRunningScene());
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(runUntil([&] { return UserData::getInstance()->getGameGold() == own->getEnterCash(); }, 2.f));
    long long second = std::stoll(own->getEnterCash());
    EXPECT_LE(second, balance + result->getShowScore());
    EXPECT_GE(second, balance + result->getShowScore() - 1000);
    EXPECT_FALSE(serverLogged("refused"));
}

}  // namespace
