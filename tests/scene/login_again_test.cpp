// A log-out and a new log-on in one run: what the first log-in left behind is gone again.
#include <gtest/gtest.h>
#include <string>
#include "Control/Data/UserData.h"
#include "Control/Net/MsgCodes.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Login/LoginScene.h"
#include "base/EventKeyboard.h"
#include "scene/RoomsPayloads.h"
#include "scene/SocialPayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

using test::PayloadWriter;

constexpr int kOwn = 515;

// The profile reply of the log-on, as the server writes it.
PayloadWriter profile() {
    PayloadWriter w;
    w.writeInt(kOwn).writeChar(0).writeString("pw").writeString("Nick").writeInt(1).writeInt(0).writeChar(0);
    w.writeChar(2).writeShort(7).writeString("100").writeString("5").writeString("r").writeString("l");
    w.writeString("p").writeString("reg").writeChar(0).writeString("1|2|3|4|5").writeString("");
    w.writeChar(4).writeChar(0).writeString("").writeString("").writeString("").writeString("");
    w.writeString("").writeChar(0).writeChar(0).writeLongLong(0).writeChar(0).writeChar(0);
    return w;
}

class LogOnAgain : public test::GameFixture {
protected:
    void openLogin() {
        auto* login = new LoginScene();
        ASSERT_TRUE(login->init());
        login->autorelease();
        runScene(login);
    }
    // On the running login scene the player presses the quick start: the scene opens its own
    // connection with the handshake and the log-on; the server answers both, and the lobby
    // follows the loading scene.
    void logOn() {
        LoginScene* login = dynamic_cast<LoginScene*>(scene());
        ASSERT_NE(login, nullptr);
        eng::Node* holder = login->getChildByTag(LoginScene::kButtonHolderTag);
        ASSERT_NE(holder, nullptr);
        stepSeconds(0.35f);
        requests();  // what the last scene sent, the log-out among it
        ASSERT_TRUE(tapOn(holder->getChildByTag(LoginScene::kQuickStartBtnTag)));
        for (int i = 0; i < 300 && !server().hasFrame(); ++i) step();
        server().expectHandshake();
        server().answerHandshake(kChannelId);
        for (int i = 0; i < 300 && requestsOf(Msg::Logon).empty(); ++i) step();
        ASSERT_FALSE(requestsOf(Msg::Logon).empty());
        deliver(Msg::LogonProfile, profile());
        for (int i = 0; i < 60 && !dynamic_cast<LobbyScene*>(scene()); ++i) step(1, 0.04f);
        ASSERT_NE(dynamic_cast<LobbyScene*>(scene()), nullptr);
    }
    int guildCommandsSent() { return int(requestsOf(Msg::GuildCommand).size()); }
    // The first page of the guild list, as the guild window asks for it.
    void askTheGuild() {
        std::string text;
        MsgCommonRequest::sendGuildCommand(GuildOp::ListPage, 0, 0, 0, text);
    }
    static GameZone& rooms() { return ZQDataManager::getInstance()->m_gameZone; }
};

TEST_F(LogOnAgain, ANewLogOnStartsWithoutTheRoomsTheGuildAndTheGuildCommandOfTheLastOne) {
    openLogin();
    logOn();
    // What a first log-in leaves: the rooms of a kind, the own guild, a page of the guild list and
    // a guild command in flight.
    deliver(Msg::RoomList, roomstest::roomList(2, 2));
    ASSERT_NE(rooms().getGameRooms(2), nullptr);
    deliver(Msg::GuildInfo, socialtest::guildInfo(1, 3, "standing"));
    ASSERT_EQ(UserData::getInstance()->myGuild.guildId, 77);
    clearRequests();
    askTheGuild();
    deliver(Msg::GuildInfoList, socialtest::guildList({{5}, {6}}));
    ASSERT_EQ(UserData::getInstance()->guildList.size(), 2u);
    askTheGuild();
    askTheGuild();
    ASSERT_EQ(guildCommandsSent(), 2) << "one command at a time";

    // The back key of the lobby closes what the lobby opened on entry, then logs out; the player
    // logs on again.
    for (int i = 0; i < 10 && dynamic_cast<LobbyScene*>(scene()); ++i) {
        test::found(dynamic_cast<LobbyScene*>(scene()), "the LobbyScene")->onKeyReleased(eng::KEY_BACK, nullptr);
        step();
    }
    logOn();
    EXPECT_EQ(rooms().getGameRooms(2), nullptr);
    EXPECT_EQ(UserData::getInstance()->myGuild.guildId, -2);
    EXPECT_EQ(UserData::getInstance()->myGuild.guildName, "");
    EXPECT_TRUE(UserData::getInstance()->guildList.empty());
    askTheGuild();
    EXPECT_EQ(guildCommandsSent(), 3) << "the command of the last log-in holds nothing back";
}

}  // namespace
