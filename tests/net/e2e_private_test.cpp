/*
 * Plays a private room end to end with two players on one server: the game client under test and a
 * second, scripted client that speaks the protocol directly. The scripted player logs on first and
 * opens the room, because the password in the server's answer is what the game client then enters
 * in its join form. Both connections advance together inside runUntil, and one frame variable
 * receives each message taken from the scripted side. The hand starts after both players have sent
 * their room action, and it is followed to the result dialog.
 */
#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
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
#include "View/Lobby/MainViewLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "View/Login/LogoScene.h"
#include "View/Room/InviteFightLayer.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "ui/EditBox.h"
#include "net/EndToEndFixture.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/GameReset.h"
#include "support/SceneHelpers.h"

namespace {

using test::findBelow;
using test::shownOnScreen;

class EndToEndPrivate : public test::EndToEndFixture {
protected:
    // The test never reads the second client's socket itself, so its messages are collected here
    // while frames run. The pointer stays null until the lobby has been reached, hence the check.
    void afterClientFrame() override {
        if (raw) raw->readAvailable();
    }
    std::unique_ptr<servertest::TestClient> raw;
};

TEST_F(EndToEndPrivate, APrivateRoomMadeByAnotherPlayerIsJoinedByItsPasswordInTheJoinFormAndAHandIsPlayed) {
    using servertest::Pack;
    using servertest::type;
    startGame();
    ASSERT_TRUE(runUntil([this] { return running<LobbyScene>() != nullptr; }, 10.f));
    // A condition that is never true makes this a plain wait.
    runUntil([] { return false; }, 2.f);

    // Another player, on a client of its own, logs on and makes a private room.
    raw.reset(new servertest::TestClient(server->port()));
    ASSERT_TRUE(raw->connected());
    raw->handshake();
    raw->request(type(2, 1, 1), servertest::logonPayload("", "", 1));
    servertest::Frame f;
    ASSERT_TRUE(runUntil([&] { return raw->take(type(2, 1, 2), f); }, 5.f));
    const int32_t hostId = f.body().s32();
    // Rooms are opened until a password ends in a letter, so that the join form is seen to take one.
    std::string password;
    // Looks at the characters from the fifth on, so the string must hold at least four; the loop
    // below tests for empty first and asserts a length of six.
    auto hasLetter = [](const std::string& p) {
        return std::any_of(p.begin() + 4, p.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); });
    };
    // Each pass opens another room and overwrites the password, so the last room opened is the one
    // joined. The password is the reason text up to its first comma: "30127K,x" would give
    // "30127K", whose K ends the loop.
    for (int tries = 0; tries < 20 && (password.empty() || !hasLetter(password)); ++tries) {
        raw->request(type(6, 1, 52), Pack().s32(3002).s16(1).s16(0).bytes);
        ASSERT_TRUE(runUntil([&] { return raw->take(0, f); }, 5.f));
        servertest::RootResult created = servertest::readRoot(f);
        ASSERT_EQ(created.result, 0);
        password = created.reason.substr(0, created.reason.find(','));
        ASSERT_EQ(password.size(), 6u);
    }
    ASSERT_TRUE(hasLetter(password)) << password;

    // Sound off: the result's sound would need the sound table, which this resource set lacks.
    eng::UserDefault::getInstance()->setBoolForKey("game_music_key", false);
    // The password is typed into the private-room window's join form.
    auto* lobby = running<LobbyScene>();
    ASSERT_TRUE(lobby && lobby->getpMainView());
    lobby->getpMainView()->openInviteFight();
    auto* window =
        dynamic_cast<InviteFightLayer*>(lobby->getpMainView()->getChildByTag(MainViewLayer::kInviteFightTag));
    ASSERT_TRUE(window);
    window->TouchSpriteBtnEvent(test::found(window->getpBg()->getChildByTag(2), "the join button"));
    auto* form = dynamic_cast<CommDialog*>(window->getChildByTag(InviteFightLayer::kJoinFormTag));
    ASSERT_TRUE(form);
    eng::ui::EditBox* box = nullptr;
    // The box sits two levels below the background, so each child is searched for the tag.
    for (eng::Node* c : form->getpBg()->getChildren())
        if (auto* b = dynamic_cast<eng::ui::EditBox*>(c->getChildByTag(InviteFightLayer::kPasswordBoxTag))) box = b;
    ASSERT_TRUE(box);
    box->setText(password.c_str());
    // The handlers are called directly, in the order a user would cause them: text entered,
    // editing ended, form confirmed.
    window->editBoxEditingDidEnd(box);
    window->onJoinGameSure(nullptr);
    ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 15.f));
    EXPECT_TRUE(runUntil([&] { return raw->take(type(6, 1, 57), f); }, 5.f));

    // The first four characters are the room number: "30127K" gives 3012.
    const int32_t roomId = std::stoi(password.substr(0, 4));
    // The same action is sent for both seats, the host's over the raw connection and the player's
    // through the game's own request.
    raw->request(type(6, 1, 55), Pack().s32(3002).s32(roomId).s32(hostId).b(1).b(0).bytes);
    MsgInviteGameRequest::sendRoomUserAction(3002, roomId, UserData::getInstance()->getUserID(), 1, 0);
    ASSERT_TRUE(runUntil([&] { return raw->take(type(7, 1, 1), f); }, 15.f));
    servertest::Unpack deal = f.body();
    deal.s32();  // the game
    const int32_t playId = deal.s32();
    // A zero in the fifth field turns auto-play on for the host, for whom the test sends no plays.
    // The request needs the play id, so it has to follow the deal.
    raw->request(type(6, 1, 15), Pack().s32(1001).s32(2001).s32(playId).s32(hostId).b(0).b(0).bytes);

    GameOverLayer* result = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            result = findBelow<GameOverLayer>(director()->getRunningScene());
            return result && shownOnScreen(result);
        },
        180.f));
    // The id was read from the host's deal, so equality shows that both clients were in the same
    // hand.
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurPlayId(), playId);
    EXPECT_FALSE(serverLogged(password));
}

}  // namespace
