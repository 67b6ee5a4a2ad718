/*
 * Checks the bytes that each request writer puts into the send buffer, without a server. SetUp()
 * opens a connection object that has no connection and fills the user, game, configuration and
 * device data with known, mostly distinct values, so that a swapped field shows up in the hex. A
 * table then pairs writer calls with the expected type and payload, while the separate tests cover
 * the header, the state that writers leave behind, the waiting time of guild commands and a
 * request that is too long. The tests share singletons and one room object, so values set by one
 * call can still be there for the next.
 */
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include "Control/Data/GameRoom.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgGameCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgLobbyRequest.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/Net/MsgMatchRequest.h"
#include "Control/Net/MsgWanRenRequest.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/GameReset.h"

namespace {

// The table's lambdas capture nothing, so the room they use has to live at namespace scope.
// SetUp() renews its game id and GZID but not its name, so a name set by one test stays for later
// tests in the same process.
GameRoom g_room;

// Sends one guild command from a literal text, for the table rows and the tests that don't care
// about the waiting time.
void guild(char sub, int a, int b, int value, const char* text) {
    // Clears the mark of a command still waiting for its reply. Without this, guild rows that
    // follow each other within seven seconds would be dropped and build no frame.
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    // sendGuildCommand() takes the text by reference and may overwrite it, as sub-command 8 does,
    // so it gets a local string and not the literal.
    std::string t = text;
    MsgCommonRequest::sendGuildCommand(sub, a, b, value, t);
}

// A connection object without a connection: every writer fills the send buffer, the send itself
// fails, and the test reads the frame that was built.
class NetWriters : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::FileUtils::getInstance()->setWritablePath(tempDir());
        // Later code reads frames through this object, so a fatal failure here keeps the test body
        // from running without it.
        ASSERT_NE(test::openUnconnectedCapture(), nullptr);

        UserData* user = UserData::getInstance();
        // Four different bytes make the byte order visible: the id is written low byte first and
        // appears in the frames as 78 56 34 12.
        user->setUserID(0x12345678);
        // 77 is 4D in the frames of those guild sub-commands that send the user's own guild.
        user->myGuild.guildId = 77;
        GameGlobalDataManager* g = GameGlobalDataManager::getInstance();
        g->setCurSceneType(1);
        // 1001 is 0x3E9 and appears as E9 03 00 00. g_room gets 1002, EA 03 00 00, so a frame
        // shows whether the game id came from the current game or from the room.
        g->setCurGameId(1001);
        // The play id and the room id below differ, so a writer that mixes them up fails. The
        // substitute rows contain both, first 66 and then 55.
        g->setCurPlayId(0x55);
        g->setPlayRoomId(0x66);
        eng::Configuration* c = eng::Configuration::getInstance();
        // In the log-on frame the value 9 of "game.sp" comes first as four bytes, 09 00 00 00, and
        // the value 5 of "game.op" follows as two, 05 00.
        c->setValue("game.op", eng::Value(5));
        c->setValue("game.sp", eng::Value(9));
        c->setValue("vexel.tavin.version", eng::Value("2.0.1"));
        ZQDataManager* data = ZQDataManager::getInstance();
        // Numbered texts t1 to t10 reveal their order in a frame. The log-on writes t5, t6, t7,
        // t3, t2, then t8, t1 and t4, which is 02 00 74 35 and so on, so the index of a text is
        // not its place on the wire.
        for (int i = 0; i < 10; ++i) data->m_deviceTexts[i] = "t" + std::to_string(i + 1);
        // The values are 11, 12 and 13. The log-on writes the first two as two bytes each, 0B 00
        // and 0C 00, and the third as four bytes, 0D 00 00 00, after the screen size text.
        for (int i = 0; i < 3; ++i) data->m_deviceNumbers[i] = 11 + i;
        g_room.setGameId(1002);
        g_room.setGZID(31);
    }
    SocketClient* socket() {
        // The object is looked up at each call and not kept in a field, because restartProgram()
        // leaves the manager without one.
        return test::found(ZQNetWorkManager::getInstance()->getCurSocket(), "the connection object");
    }
    // Type and payload of the last frame built.
    std::string body() { return test::lastBuiltHex(); }
};

// One row of the table: a label for failure messages, the call to make and the frame it must
// build.
struct WriterCase {
    const char* name;
    // The call runs inside the test, after SetUp(), so building the table at program start touches
    // none of the singletons.
    std::function<void()> call;
    // Two-digit upper-case hex with single spaces, compared as text. The four header bytes are
    // left out because their sequence word depends on the message counters and would change from
    // row to row.
    const char* bytes;  // from the type on
};

// Numbers are written low byte first and a text follows its two-byte length, so "pw" is 02 00 70
// 77. Some rows show fields that depend on the arguments: a phone log-on, type 3, repeats the
// account where type 1 writes an empty text, and a pass writes the text "0" and four FF bytes and
// then ends. Guild sub-command 3 ignores its arguments 9, 9, 9 and writes 1 and 10. Sub-command 8
// puts 500 in the guild id's place and drops "hi", because no stamp is stored for index 3.
const WriterCase kWriters[] = {
    {"logon_phone", [] { MsgLogonRequest::sendLogon("acc", "pw", 3); },
     "02 01 01 03 00 61 63 63 02 00 70 77 03 09 00 00 00 05 00 E9 03 00 00 01 61 47 0F 00 05 00 32 2E 30 2E 31 05 00 "
     "41 44 56 47 41 0B 00 0C 00 07 00 38 30 30 78 34 38 30 0D 00 00 00 02 00 74 35 02 00 74 36 02 00 74 37 02 00 74 "
     "33 02 00 74 32 03 00 61 63 63 02 00 74 38 00 00 00 00 02 00 74 31 02 00 74 34"},
    {"logon_account", [] { MsgLogonRequest::sendLogon("acc", "pw", 1); },
     "02 01 01 03 00 61 63 63 02 00 70 77 01 09 00 00 00 05 00 E9 03 00 00 01 61 47 0F 00 05 00 32 2E 30 2E 31 05 00 "
     "41 44 56 47 41 0B 00 0C 00 07 00 38 30 30 78 34 38 30 0D 00 00 00 02 00 74 35 02 00 74 36 02 00 74 37 02 00 74 "
     "33 02 00 74 32 00 00 02 00 74 38 00 00 00 00 02 00 74 31 02 00 74 34"},
    {"logon_out", [] { MsgLogonRequest::sendLogonOut(); }, "02 01 03 78 56 34 12 01"},
    {"enter_no_room", [] { MsgGameCommonRequest::enterGame(nullptr, "backmatch", false); },
     "06 01 04 E9 03 00 00 78 56 34 12 00 00 00 00 00 09 00 62 61 63 6B 6D 61 74 63 68"},
    {"enter_room_guided", [] { MsgGameCommonRequest::enterGame(&g_room, "no", true); },
     "06 01 04 EA 03 00 00 78 56 34 12 1F 00 00 00 06 02 00 6E 6F"},
    {"leave", [] { MsgGameCommonRequest::sendLeaveGame(); }, "06 01 02 E9 03 00 00 78 56 34 12 04 00 31 30 30 31 00"},
    {"substitute_on", [] { MsgGameCommonRequest::sendSubstituteRequest(0, 1); },
     "06 01 0F E9 03 00 00 66 00 00 00 55 00 00 00 78 56 34 12 00 01"},
    {"substitute_off", [] { MsgGameCommonRequest::sendSubstituteRequest(1, 5); },
     "06 01 0F E9 03 00 00 66 00 00 00 55 00 00 00 78 56 34 12 01"},
    {"chat", [] { MsgGameCommonRequest::sendChatRequest("nick", 0, 0, 1, "hi"); },
     "06 01 0E E9 03 00 00 78 56 34 12 00 02 00 68 69 04 00 6E 69 63 6B 00 00 00 00 01"},
    {"item_use_target", [] { MsgGameCommonRequest::sendItemUseReq(10011110, 42); },
     "11 03 0A E6 C1 98 00 E9 03 00 00 55 00 00 00 2A 00 00 00"},
    {"continue", [] { MsgGameCommonRequest::sendContinueGame(); },
     "06 01 0B E9 03 00 00 78 56 34 12 00 00 02 00 6E 6F"},
    {"quick_start", [] { MsgGameCommonRequest::sendQuickStartGame(); },
     "06 01 06 78 56 34 12 00 00 00 00 E9 03 00 00 66 00 00 00 00 00 02 00 6E 6F"},
    {"call", [] { MsgLordGameRequest::sendSelfCallLord(true); }, "07 01 0D 55 00 00 00 78 56 34 12 01 00"},
    {"no_call", [] { MsgLordGameRequest::sendSelfCallLord(false); }, "07 01 0D 55 00 00 00 78 56 34 12 00 00"},
    {"grab", [] { MsgLordGameRequest::sendSelfGrabLord(true); }, "07 01 0E 55 00 00 00 78 56 34 12 01 00 00 00 00"},
    {"open_hand", [] { MsgLordGameRequest::sendSelfMingPai(true, "\x13\x23"); },
     "07 01 0F 55 00 00 00 78 56 34 12 02 00 13 23"},
    {"open_hand_off", [] { MsgLordGameRequest::sendSelfMingPai(false, "\x13"); },
     "07 01 0F 55 00 00 00 78 56 34 12 00 00"},
    {"no_open_hand", [] { MsgLordGameRequest::sendSelfNoMingPai(); },
     "07 01 11 55 00 00 00 78 56 34 12 E9 78 56 34 12"},
    {"play", [] { MsgLordGameRequest::sendTurnOutPoker("\x33\x34\x35", "\x33\x34\x45", 7, 3); },
     "07 01 03 55 00 00 00 78 56 34 12 03 00 33 34 35 00 00 00 00 03 00 33 34 45 07 03"},
    {"pass", [] { MsgLordGameRequest::sendTurnOutPoker("0"); },
     "07 01 03 55 00 00 00 78 56 34 12 01 00 30 FF FF FF FF"},
    {"double", [] { MsgLordGameRequest::sendJiaBei(1); }, "07 01 12 55 00 00 00 78 56 34 12 01 00 00 00 00 00"},
    {"info_fb", [] { MsgCommonRequest::sendRequestInfo(-1, 90, 1, 0, "id:tok"); },
     "01 01 01 FF FF FF FF FF FF FF FF 5A 01 00 00 00 00 00 00 00 06 00 69 64 3A 74 6F 6B"},
    {"info_sign", [] { MsgCommonRequest::sendRequestInfoSigin(0x12345678, 65, 1001, 0, "flag"); },
     "01 01 01 78 56 34 12 00 00 00 00 41 E9 03 00 00 00 00 00 00 04 00 66 6C 61 67"},
    {"media", [] { MsgCommonRequest::sendRequestMediaURL(1, 99, 0, 2); }, "01 01 06 01 63 00 00 00 00 00 00 00 02"},
    {"nickname", [] { MsgCommonRequest::sendRequestNickName("Bob"); },
     "01 01 04 78 56 34 12 00 00 03 00 42 6F 62 FF FF FF FF FF FF 00 00 FF FF FF FF FF 01 00 00 FF FF FF FF FF FF FF "
     "FF FF 00 00 00 00 00 00 00 00 00 00 00 00 FF"},
    {"gender", [] { MsgCommonRequest::sendRequestGender(2); },
     "01 01 04 78 56 34 12 00 00 00 00 02 FF FF FF FF FF 00 00 FF FF FF FF FF FF 00 00 FF FF FF FF FF FF FF FF FF 00 "
     "00 00 00 00 00 00 00 00 00 00 00 FF"},
    {"location", [] { MsgCommonRequest::sendSaveLocation("p", "c", "n", "cc"); },
     "01 01 2E 01 00 00 00 01 00 70 01 00 63 01 00 6E 02 00 63 63"},
    {"head", [] { MsgCommonRequest::sendRequestHeadInfoSave("h", "f", ""); },
     "01 01 2E 03 00 00 00 01 00 68 01 00 66 00 00"},
    {"fb_info", [] { MsgCommonRequest::sendSaveFBInfo("a@b", ""); }, "01 01 2E 05 00 00 00 03 00 61 40 62 00 00"},
    {"icons", [] { MsgCommonRequest::sendRequestIconList(2); }, "01 01 41 E9 03 00 00 02"},
    {"buddy", [] { MsgCommonRequest::sendBuddyInfoReq(4, 5, 10, 0, "x"); },
     "01 01 40 04 05 00 00 00 0A 00 00 00 00 00 00 00 01 00 78"},
    {"horn", [] { MsgCommonRequest::sendBigHorn(1, "hello"); }, "01 01 31 01 00 05 00 68 65 6C 6C 6F"},
    {"level_up", [] { MsgCommonRequest::sendUserLevelUp(31); }, "01 01 48 1F 00 00 00"},
    {"office_list", [] { MsgCommonRequest::sendOfficeInfoList(); }, "01 01 4B"},
    {"task_list", [] { MsgCommonRequest::sendGameTaskList(31, 2); }, "01 01 4C 1F 00 00 00 02"},
    {"chest", [] { MsgCommonRequest::sendRequestChestList(0, 1, 1105); },
     "01 01 3C 00 00 00 00 01 E9 03 00 00 51 04 00 00"},
    {"store", [] { MsgCommonRequest::sendMagicStoreReq(1006); }, "11 0B 01 00 E9 03 00 00 EE 03 00 00 02"},
    {"buy", [] { MsgCommonRequest::sendBuyMagicReq(1, 2, 3, 4); },
     "11 03 01 01 00 00 00 02 00 00 00 03 00 00 00 01 00 00 00 00 00 E9 03 00 00 00 00 00 00 04 00 00 00"},
    {"used", [] { MsgCommonRequest::sendUsedMagic(1, 77); }, "11 03 0E 01 4D 00 00 00"},
    {"sale_all", [] { MsgCommonRequest::sendSaleAllPropReq(); }, "11 0B 05 E9 03 00 00"},
    {"backpack", [] { MsgCommonRequest::sendBackpackList(1004, ""); },
     "11 03 06 78 56 34 12 E9 03 00 00 EC 03 00 00 00 00"},
    {"sale", [] { MsgCommonRequest::sendBackpackItemSaleReq(5, 3); }, "11 03 08 05 00 00 00 E9 03 00 00 03 00 00 00"},
    {"use_info", [] { MsgCommonRequest::sendBackpackUseInfo(); }, "11 03 0C 78 56 34 12 E9 03 00 00"},
    {"item_use", [] { MsgCommonRequest::sendItemUseReq(10011107); }, "11 03 0A E3 C1 98 00 E9 03 00 00 55 00 00 00"},
    {"item_use2", [] { MsgCommonRequest::sendItemUseReq2(10011301, 2, "t"); },
     "11 03 0A A5 C2 98 00 E9 03 00 00 00 00 00 00 00 00 00 00 02 00 00 00 01 00 74"},
    {"wheel", [] { MsgCommonRequest::sendTurnplateReq(1, 0, ""); }, "11 0A 01 E9 03 00 00 01 00 00 00 00 00 00"},
    {"notices", [] { MsgCommonRequest::sendNoticeList(3, 0, 2, 20); }, "04 01 01 03 00 00 00 00 00 02 00 14 00"},
    {"activity", [] { MsgCommonRequest::sendRequestActivity(0, 1001, 0, 0, 0, ""); },
     "08 01 01 00 E9 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"hall", [] { MsgCommonRequest::sendHallReq(2, 31); }, "06 01 10 E9 03 00 00 02 1F 00 00 00"},
    {"top_score", [] { MsgCommonRequest::sendTopScoreList(1, 9, 1, 10); },
     "03 01 01 78 56 34 12 01 09 00 00 00 01 00 0A 00 E9 03 00 00 00 00 00 00"},
    {"guild_1", [] { guild(1, 2, 0, 0, ""); },
     "03 01 1C 78 56 34 12 00 00 00 00 01 02 00 00 00 0A 00 00 00 00 00 00 00 00 00"},
    {"guild_3", [] { guild(3, 9, 9, 9, ""); },
     "03 01 1C 78 56 34 12 00 00 00 00 03 01 00 00 00 0A 00 00 00 00 00 00 00 00 00"},
    {"guild_7", [] { guild(7, 1, 10, 2, "s1"); },
     "03 01 1C 78 56 34 12 4D 00 00 00 07 01 00 00 00 0A 00 00 00 02 00 00 00 02 00 73 31"},
    {"guild_8", [] { guild(8, 3, 500, 0, "hi"); },
     "03 01 1C 78 56 34 12 F4 01 00 00 08 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"guild_11", [] { guild(11, 1, 900, 0, ""); },
     "03 01 1C 78 56 34 12 4D 00 00 00 0B 01 00 00 00 84 03 00 00 00 00 00 00 00 00"},
    {"guild_16", [] { guild(16, 5, 6, 7, ""); },
     "03 01 1C 78 56 34 12 4D 00 00 00 10 05 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"guild_19", [] { guild(19, 0, 0, 0, ""); },
     "03 01 1C 78 56 34 12 00 00 00 00 13 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"guild_5", [] { guild(5, 1, 2, 3, "notice"); },
     "03 01 1C 78 56 34 12 4D 00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 00 06 00 6E 6F 74 69 63 65"},
    {"invite_hall", [] { MsgInviteGameRequest::sendHallReq(1001, 1); }, "06 01 10 E9 03 00 00 01"},
    {"join_room", [] { MsgInviteGameRequest::sendEnterInviteRoom("123456"); }, "06 01 33 06 00 31 32 33 34 35 36"},
    {"create_room", [] { MsgInviteGameRequest::sendCreateInviteRoom(5, 2, 3); }, "06 01 34 05 00 00 00 02 00 03 00"},
    {"room_action", [] { MsgInviteGameRequest::sendRoomUserAction(1, 2, 3, 4, 2); },
     "06 01 37 01 00 00 00 02 00 00 00 03 00 00 00 04 02"},
    {"buddy_ids", [] { MsgInviteGameRequest::sendGetBuddyListReq(); }, "01 01 46"},
    {"match_list", [] { MsgMatchRequest::sendIMatchListReq(2, 0); }, "06 02 28 E9 03 00 00 02 00 02 00"},
    {"match_info", [] { MsgMatchRequest::sendIMatchInfoReq(88, 2, 0, 0); },
     "06 02 2A 58 00 00 00 02 00 00 00 00 00 00 00 00"},
    {"match_signup", [] { MsgMatchRequest::sendIMatchSignup(88, 1, "nick", 3, 0); },
     "06 02 2C 58 00 00 00 01 04 00 6E 69 63 6B 03 00 00 00 00"},
    {"rooms", [] { MsgLobbyRequest::requestRoomDatas(7, 2); }, "06 01 23 01 00 E9 03 00 00 02 00 00 00 00"},
    {"wanren_enter", [] { MsgWanRenRequest::enterWanRen(0x12345678, 1, 1, ""); },
     "2E 01 01 78 56 34 12 01 01 01 00 39 00 00"},
    {"wanren_action", [] { MsgWanRenRequest::WanRenLogicAction(5, 6, 3, 8, "t"); },
     "2E 01 02 05 00 00 00 06 00 00 00 03 08 01 00 74"},
    {"wanren_bet", [] { MsgWanRenRequest::WanRenBetReq(5, 1, 0x12345678, 2, "1000"); },
     "2E 01 10 05 00 00 00 01 78 56 34 12 02 04 00 31 30 30 30"},
    {"wanren_info", [] { MsgWanRenRequest::WanRenUserInfoReq(5, 6, 7); },
     "2E 01 14 05 00 00 00 06 00 00 00 07 00 00 00"},
    {"wanren_chat", [] { MsgWanRenRequest::WanRenSendChatReq(6, 5, "hey"); },
     "2E 01 17 06 00 00 00 0B 05 00 00 00 03 00 68 65 79"},
    {"charge_center", [] { MsgChargeRequest::requestChargeCenterMenu(0, 2); },
     "64 01 01 78 56 34 12 00 02 00 00 00 01 05 00 09 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"charge_fast", [] { MsgChargeRequest::requestFasterChargeMenu(2, 2, 8, 2, 2); },
     "64 01 01 78 56 34 12 02 02 00 00 00 08 05 00 09 00 00 00 02 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00"},
    {"gold_exchange", [] { MsgChargeRequest::requestJinbiChange(300); },
     "64 01 12 78 56 34 12 2C 01 00 00 00 00 00 00 04 00 00 00 00 09 00 00 00 00 00 00 00 00 00"},
    {"order", [] { MsgChargeRequest::requestChargeOrder(301, 3, "", "", 600, "", "", 2); },
     "64 01 12 78 56 34 12 2D 01 00 00 00 00 00 00 03 00 00 00 00 09 00 58 02 00 00 00 00 00 00 02"},
    {"pay_report", [] { MsgChargeRequest::requestChargeOrderReport(301, 0, "B", "", 0, "C", "A"); },
     "64 01 12 78 56 34 12 2D 01 00 00 00 00 00 00 00 01 00 42 00 00 09 00 00 00 00 00 01 00 43 01 00 41"},
    {"pay_report_malformed", [] { MsgChargeRequest::requestChargeOrderReport(301, 0, "", "", -1, "", ""); },
     "64 01 12 78 56 34 12 2D 01 00 00 00 00 00 00 00 00 00 00 00 09 00 FF FF FF FF 00 00 00 00"},
};

TEST_F(NetWriters, EveryWriterWritesExactlyItsFields) {
    // All rows run within one fixture, so what a writer stores, such as the log-on account or the
    // current room, is still there for the rows after it. Moving a row can therefore matter.
    for (const WriterCase& c : kWriters) {
        SCOPED_TRACE(c.name);
        // Empties the buffer first, so a writer that sends nothing is not compared with the frame
        // of the row before it.
        socket()->ClearSendBuffer();
        c.call();
        EXPECT_EQ(body(), c.bytes);
        // The length field counts the bytes after the 4-byte header.
        const unsigned char* f = socket()->GetSendBuffer();
        // The length is built from its low and high byte. For "logon_out" the type and payload
        // take 8 bytes, so the field holds 8 and the send index stands at 12.
        EXPECT_EQ(long(f[0] | (f[1] << 8)), socket()->GetSendIndex() - 4);
    }
}

TEST_F(NetWriters, HeaderCarriesTheSequenceWordOfThePreparedCounters) {
    ZQNetWorkManager* m = ZQNetWorkManager::getInstance();
    // The word combines the counters with the receive id shifted left by nine bits: 3 << 9 is
    // 0x0600, written as 00 06. The send id reads 1 after the call, while the low nine bits of the
    // word are still 0.
    m->setRecvMsgId(3);
    m->setSendMsgId(0);
    MsgLordGameRequest::sendJiaBei(0);
    EXPECT_EQ(m->getSendMsgId(), 1);
    // 17 is three type bytes and 14 payload bytes: play id 4, user id 4 and six more.
    EXPECT_EQ(test::hex(socket()->GetSendBuffer(), 4), "11 00 00 06");  // L 17, word 3 << 9
    // A receive id of -1 shifted by nine leaves 0xFE00 in the low 16 bits, hence 00 FE. The send
    // id is set back to 0 because the request above raised it.
    m->setRecvMsgId(-1);
    m->setSendMsgId(0);
    MsgInviteGameRequest::sendGetBuddyListReq();
    EXPECT_EQ(test::hex(socket()->GetSendBuffer(), 7), "03 00 00 FE 01 01 46");  // no payload: L 3
}

TEST_F(NetWriters, LogonStoresTheAccountAndThePhoneFlag) {
    MsgLogonRequest::sendLogon("13800000000", "secret", 3);
    EXPECT_EQ(ZQDataManager::getInstance()->getLoginAccount(), "13800000000");
    // The fallback is the opposite of the expected value, here and in the check below, so a key
    // that was not written fails the test.
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("is_phone_login_key", false));
    // Log-on type 2 has to write false over the flag that type 3 has just set, not merely leave it
    // alone.
    MsgLogonRequest::sendLogon("guest", "x", 2);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("is_phone_login_key", true));
}

TEST_F(NetWriters, EnterGameWithARoomMakesItTheCurrentRoom) {
    g_room.setName("happy");
    MsgGameCommonRequest::enterGame(&g_room, "no", false);
    // The name is checked beside the id to show that more of the room than its id arrives.
    EXPECT_EQ(ZQDataManager::getInstance()->m_curGameRoom.getGZID(), 31);
    EXPECT_EQ(ZQDataManager::getInstance()->m_curGameRoom.getName(), "happy");
}

TEST_F(NetWriters, WritersDoNothingBeforeAConnectionObjectExists) {
    // SetUp() has already opened a connection object, so the program state is reset to get back to
    // the point before one exists. The writers must then return without a crash and without making
    // one, which the null check confirms.
    restartProgram();  // no connection object yet
    MsgLordGameRequest::sendSelfCallLord(true);
    MsgCommonRequest::sendOfficeInfoList();
    EXPECT_EQ(ZQNetWorkManager::getInstance()->getCurSocket(), nullptr);
}

TEST_F(NetWriters, HundredPlayerEntryWritesZeroWithoutAConfiguredSp) {
    // Removes the "game.sp" value that SetUp() stored. The last text of the frame then becomes
    // "0", 01 00 30, where the table row "wanren_enter" has "9", 01 00 39.
    eng::Configuration::getInstance()->clear();
    MsgWanRenRequest::enterWanRen(1, 1, 1, "");
    EXPECT_EQ(body(), "2E 01 01 01 00 00 00 01 01 01 00 30 00 00");
}

// The send counter tells whether a command went out, since a dropped one leaves it unchanged. The
// time comes from the fixture's clock, so the test doesn't really wait.
TEST_F(NetWriters, GuildCommandsWaitSevenSecondsForTheirReply) {
    ZQNetWorkManager* m = ZQNetWorkManager::getInstance();
    std::string text;
    MsgCommonRequest::sendGuildCommand(19, 0, 0, 0, text);
    int sent = m->getSendMsgId();
    clock().advance(6.0);
    MsgCommonRequest::sendGuildCommand(2, 0, 0, 0, text);
    EXPECT_EQ(m->getSendMsgId(), sent) << "a second command within 7 s without a reply is dropped";
    // This makes exactly 7 seconds since the first command, so the limit itself already lets a
    // command through. It also shows that the dropped attempt did not restart the wait, as just
    // one second has passed since then.
    clock().advance(1.0);
    MsgCommonRequest::sendGuildCommand(2, 0, 0, 0, text);
    EXPECT_EQ(m->getSendMsgId(), sent + 1) << "after 7 s it goes";
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;  // a guild reply arrived
    // No time has passed since the last command, so the cleared flag alone lets this one go.
    MsgCommonRequest::sendGuildCommand(3, 0, 0, 0, text);
    EXPECT_EQ(m->getSendMsgId(), sent + 2) << "after a reply it goes at once";
}

TEST_F(NetWriters, GuildCommandRemembersItsArgumentsAndSendsTheStoredStampWithAnApplication) {
    UserData* user = UserData::getInstance();
    // Sub-command 8 uses its first number, 3, as the index of a stored stamp and its second, 500,
    // as the guild to apply to.
    user->myGuild.memberStamps[3] = "st";
    std::string text = "hello";
    MsgCommonRequest::m_IsOnSendGuildCommnad = false;
    MsgCommonRequest::sendGuildCommand(8, 3, 500, 0, text);
    EXPECT_EQ(user->lastGuildOp, 8);
    EXPECT_EQ(user->lastGuildArg1, 3);
    EXPECT_EQ(user->lastGuildArg2, 500);
    // F4 01 00 00 is 500 in the place of the user's own guild id, and 02 00 73 74 is the stamp
    // "st". The index 3 itself is not sent; the number fields after the sub-command are zero.
    EXPECT_EQ(body(), "03 01 1C 78 56 34 12 F4 01 00 00 08 00 00 00 00 00 00 00 00 00 00 00 00 02 00 73 74")
        << "the stamp kept under the row index goes, not the caller's text";
    EXPECT_EQ(text, "st") << "the caller's string takes the stamp";
    EXPECT_EQ(user->myGuild.memberStamps[3], "st") << "the stored stamp stays";
    // Looking up index 4 adds an empty stamp to the map, so code that counts or walks the stamps
    // must expect entries made by a mere application.
    guild(8, 4, 500, 0, "");
    EXPECT_EQ(user->myGuild.memberStamps.count(4), 1u) << "an empty entry is made for an index without one";
    socket()->ClearSendBuffer();
    guild(6, 1, 2, 3, "");
    // An empty buffer stands at 4 because the header's place is reserved. The index would be
    // higher if the type had been written.
    EXPECT_EQ(socket()->GetSendIndex(), 4) << "an unknown sub-command sends nothing";
    // The sub-command is remembered before it is known to be sendable, so lastGuildOp does not
    // prove that a frame went out.
    EXPECT_EQ(user->lastGuildOp, 6);
}

TEST_F(NetWriters, ARequestThatCannotFitIsNotSent) {
    ZQNetWorkManager::getInstance()->SendPrepare();
    SocketClient* s = socket();
    // The text's own length, 65534, still fits its two-byte field. With those two bytes and the
    // three of the type the frame comes to 65539, more than the 65535 that the header's length
    // field can hold.
    std::string big(0xFFFE, 'x');
    s->WriteChar(1);
    s->WriteChar(1);
    s->WriteChar(49);
    s->WriteString(big);
    EXPECT_TRUE(s->IsSendOverflow());
    // The overflow mark makes the send fail as a whole, so no shortened request goes out.
    EXPECT_FALSE(s->SendCommand());
    // SendPrepare() starts a new frame and has to clear the mark, or one oversized request would
    // block those after it.
    ZQNetWorkManager::getInstance()->SendPrepare();
    EXPECT_FALSE(s->IsSendOverflow()) << "the next request starts clean";
}

}  // namespace
