/*
 * Checks the game test fixture itself: its connection to a test server, its record of client
 * requests, its delivery of server messages, its touch helpers and the reset of the game's
 * singletons. A delivered message travels through the client's socket to the running scene, which
 * reads it while the frame is current; requests go the other way and are recorded for the test to
 * decode. The user data is a singleton shared by the whole process, so tests set the user id they
 * depend on.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/ItemInfoDialog.h"
#include "BaseCore/WindowLookup.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "support/GameFixture.h"
#include "support/GameReset.h"

namespace {

// A scene that reads messages itself, as the lobby and the table do.
class ReceivingScene : public eng::Scene, public NetRecvExecute {
public:
    static ReceivingScene* create() { return eng::createAutoreleased<ReceivingScene>(); }
    void onEnter() override {
        eng::Scene::onEnter();
        // Messages are pulled in update(), so without this scheduling the scene would run but read
        // nothing.
        scheduleUpdate();
    }
    void update(float dt) override { dealNetRecv(dt); }
    void onMsgRecv(int type) override {
        types.push_back(type);
        // The value is read from the socket's current frame, so it has to be taken inside this
        // handler. Frames delivered to this scene must begin with an int.
        firstInts.push_back(ZQNetWorkManager::getInstance()->getCurSocket()->ReadInt());
    }
    // Keeps the fields in parallel lists, one entry per reply at the same index; the last argument
    // is not recorded.
    void onRootMsgRecv(int type, int userId, int result, std::string reason, int) override {
        roots.push_back(type);
        rootUsers.push_back(userId);
        rootResults.push_back(result);
        rootReasons.push_back(reason);
    }
    std::vector<int> types, firstInts, roots, rootUsers, rootResults;
    std::vector<std::string> rootReasons;
};

class GameFixtureTest : public test::GameFixture {};

TEST_F(GameFixtureTest, StandsConnectedAfterTheHandshake) {
    EXPECT_EQ(network()->getChannelID(), kChannelId);
    EXPECT_TRUE(network()->getCurSocket()->IsConnect());
    EXPECT_FALSE(network()->getIsNotLogin());
    EXPECT_TRUE(server().hasClient());
    // The handshake's own traffic does not appear among the requests, so a test starts with an
    // empty record.
    EXPECT_TRUE(requests().empty());
}

TEST_F(GameFixtureTest, RecordsTheRequestsSentDecoded) {
    // The four bytes of this id all differ, so a swapped byte order would show when it is read
    // back.
    UserData::getInstance()->setUserID(0x12345678);
    MsgLordGameRequest::sendSelfCallLord(true);
    MsgLordGameRequest::sendSelfCallLord(false);
    ASSERT_EQ(requestTypes(), (std::vector<int>{0x07010D, 0x07010D}));
    std::vector<test::ClientFrame> calls = requestsOf(0x07010D);
    ASSERT_EQ(calls.size(), 2u);
    test::PayloadReader r = calls[0].reader();
    // Another int stands before the user id and has to be read to reach it.
    r.readInt();
    EXPECT_EQ(r.readInt(), 0x12345678);
    // Eight characters are three spaced byte pairs: the message type 0x07010D with its high byte
    // first.
    EXPECT_EQ(test::hexBody(calls[1]).substr(0, 8), "07 01 0D");
    clearRequests();
    EXPECT_TRUE(requests().empty());
}

TEST_F(GameFixtureTest, DeliverHandsTheFrameToTheRunningReceiver) {
    ReceivingScene* s = ReceivingScene::create();
    runScene(s);
    deliver(0x010149, test::PayloadWriter().writeInt(77));
    deliver(0x07010D, test::PayloadWriter().writeInt(78));
    EXPECT_EQ(s->types, (std::vector<int>{0x010149, 0x07010D}));
    EXPECT_EQ(s->firstInts, (std::vector<int>{77, 78}));
    deliverRoot(0x020101, 900, -1, "no such player", 3);
    EXPECT_EQ(s->roots, (std::vector<int>{0x020101}));
    EXPECT_EQ(s->rootUsers, (std::vector<int>{900}));
    EXPECT_EQ(s->rootResults, (std::vector<int>{-1}));
    EXPECT_EQ(s->rootReasons, (std::vector<std::string>{"no such player"}));
}

TEST_F(GameFixtureTest, DeliverOnAPlainSceneReachesTheGlobalHandlers) {
    runScene();
    // The maintenance notice is a global message: it shows on whatever scene runs.
    deliver(0x040000, test::PayloadWriter().writeString("back at noon"));
    EXPECT_NE(scene()->getChildByTag(GlobalView::kStartGameFailedTag), nullptr);
}

TEST_F(GameFixtureTest, ResetBringsEverySingletonBackToItsDefaults) {
    const int defaultId = UserData::getInstance()->getUserID();
    // The default is read and not assumed, and adding 5 makes the id differ from it, so the final
    // comparison cannot pass unless the reset did its work.
    UserData::getInstance()->setUserID(defaultId + 5);
    test::resetGameSingletons();
    EXPECT_EQ(UserData::getInstance()->getUserID(), defaultId);
}

TEST_F(GameFixtureTest, TouchProbeCountsWhatReachesIt) {
    runScene();
    test::TouchProbe* probe = addTouchProbe();
    tapAt(eng::Vec2(100, 200));
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(probe->ended, 1);
    EXPECT_EQ(probe->lastPoint, eng::Vec2(100, 200));
    // The counts run on from the tap: the drag brings began to 2 with five moves, and the tap on
    // the probe brings it to 3. A tap on a null node reports false and adds nothing.
    dragFrom(eng::Vec2(10, 10), eng::Vec2(60, 10), 5);
    EXPECT_EQ(probe->began, 2);
    EXPECT_EQ(probe->moved, 5);
    EXPECT_TRUE(tapOn(probe));
    EXPECT_FALSE(tapOn(nullptr));
    EXPECT_EQ(probe->began, 3);
}

TEST(GameFixtureHex, SpacedUpperCasePairs) {
    EXPECT_EQ(test::hex(test::Bytes{0x07, 0xAB, 0x00}), "07 AB 00");
    // Where char is signed, \xff is negative; it must still print as the two digits FF.
    EXPECT_EQ(test::hex(std::string("\x01\xff", 2)), "01 FF");
    EXPECT_EQ(test::hex(test::Bytes{}), "");
}

class UnconnectedFixtureTest : public test::GameFixture {
protected:
    // googletest runs the constructor before SetUp, so the option is already in place when SetUp
    // runs.
    UnconnectedFixtureTest() { options().connect = false; }
};

TEST_F(UnconnectedFixtureTest, LeavesTheServerListeningOnly) {
    EXPECT_EQ(network()->getCurSocket(), nullptr);
    EXPECT_FALSE(server().hasClient());
    connect();
    EXPECT_TRUE(server().hasClient());
}

// A window test needs nothing beyond the fixture: the server's answer opens the item detail, the
// player sees its texts, and a tap outside closes it without reaching what lies below.
class ItemDetailWindow : public test::GameFixture {};

TEST_F(ItemDetailWindow, OpensOnTheServersAnswerAndClosesOnATapOutside) {
    UserData::getInstance()->setUserID(500);
    runScene();
    test::TouchProbe* below = addTouchProbe();
    test::PayloadWriter result;
    // The payload has no field names, so the order and width of these writes have to match what
    // the client reads. The first int is the user id set above.
    result.writeInt(500).writeChar(16).writeChar(1).writeString("a fine item").writeInt(7);
    result.writeString("10011107").writeString("Counter");
    deliver(0x010108, result);
    auto* detail = findWindow<ItemInfoDialog>(GlobalView::kItemDetailTag);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(test::showsText(detail, "Counter"));
    stepSeconds(0.5f);
    tapAt(eng::Vec2(5, 5));
    EXPECT_EQ(findWindow<ItemInfoDialog>(GlobalView::kItemDetailTag), nullptr);
    // The probe lies under the window and counted nothing, so the tap that closed the window was
    // also used up by it.
    EXPECT_EQ(below->began, 0);
    EXPECT_TRUE(requests().empty());
}

}  // namespace
