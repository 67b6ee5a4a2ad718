/*
 * Delivers server frames to a running network scene and checks which ones the global dispatcher
 * handles itself and which it hands on. The scene's update polls the connection through
 * dealNetRecv, and the outcome is read from the user data, from the text on screen, or from the
 * two lists in which the scene records what reached it. The log serves as a second witness: counts
 * of "unrouted" and "dropped by" lines tell a handled frame from one that was lost. The console is
 * cleared before delivery, so these counts cover just the frames under test.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetRecvExecute.h"
#include "scene/GlobalPayloads.h"
#include "support/GameFixture.h"

// The global dispatcher's tables, through the receive step of a running network scene.

namespace {

constexpr int kOwn = 500;

// A network scene that polls the connection every frame and records what reaches it.
struct RecordingScene : eng::Scene, NetRecvExecute {
    static RecordingScene* create() { return eng::createAutoreleased<RecordingScene>(); }
    // Scheduling the update here makes the engine call update once a frame. Without it dealNetRecv
    // would not run and a delivered frame would stay unread in the connection.
    bool init() override {
        if (!eng::Scene::init()) return false;
        scheduleUpdate();
        return true;
    }
    void update(float dt) override { dealNetRecv(dt); }
    void onMsgRecv(int type) override { msgs.push_back(type); }
    void onRootMsgRecv(int type, int, int, std::string, int) override { roots.push_back(type); }
    // Types in order of arrival. A frame that the dispatcher consumes leaves no entry in either
    // list.
    std::vector<int> msgs, roots;
};

// Fills the full field layout even where a test has no use for a field, as zeros and an empty
// text, so that the kind alone decides what happens and not a payload cut short.
test::PayloadWriter commonEvent(int kind, const std::string& text) {
    test::PayloadWriter w;
    w.writeInt(kOwn).writeShort(int16_t(kind)).writeInt(0).writeString(text).writeInt(0).writeInt(0).writeString("");
    return w;
}

class DispatchRoutes : public test::GameFixture {
protected:
    RecordingScene* enter() {
        // Set before the scene runs, so the id in the payloads already matches the own user when
        // the first frame is handled.
        UserData::getInstance()->setUserID(kOwn);
        RecordingScene* s = RecordingScene::create();
        runScene(s);
        return s;
    }
};

// A frame through a row of each of the dispatcher's tables reaches that row's handler, and never the
// scene: what the handler shows or holds is seen.
TEST_F(DispatchRoutes, AFrameThroughARowOfEachTableReachesItsHandler) {
    struct Case {
        const char* row;
        int type;
        test::PayloadWriter payload;
        // Evaluated both before and after the delivery, so it must read state without changing it.
        std::function<bool(RecordingScene*)> reached;
    };
    const Case cases[] = {
        {"the global dispatch: the common event", Msg::CommonEvent, globaltest::commonEvent(kOwn, 2, 0, "4321"),
         [](RecordingScene*) { return UserData::getInstance()->getGameGold() == "4321"; }},
        {"the global dispatch: the maintenance notice", Msg::Maintenance, globaltest::maintenance("down at three"),
         [](RecordingScene* s) { return test::showsText(s, "down at three"); }},
        {"the common events: a notice", Msg::CommonEvent, globaltest::commonEvent(kOwn, 4, 0, "a notice for all"),
         [](RecordingScene* s) { return test::showsText(s, "a notice for all"); }},
        {"the common events: the diamonds", Msg::CommonEvent, globaltest::commonEvent(kOwn, 3, 0, "55"),
         [](RecordingScene*) { return UserData::getInstance()->getGameDiamond() == "55"; }},
        {"the common events: a paid broadcast's price, outside the lobby too", Msg::CommonEvent,
         globaltest::commonEvent(kOwn, 24, 1, "on air", 300, 2),
         [](RecordingScene*) {
             // The last two arguments of the payload come back here: 300 as the amount and 2 as
             // its type.
             UserData* u = UserData::getInstance();
             return u->getMoneyNum() == 300 && u->getMoneyType() == 2;
         }},
        {"the root results: logged in elsewhere", Msg::RootResult,
         globaltest::rootResult(Msg::RootResult, kOwn, 1, "logged in elsewhere"),
         [](RecordingScene* s) { return test::showsText(s, "logged in elsewhere"); }},
        {"the root results: a room refused", Msg::RootResult, globaltest::rootResult(Msg::EnterGame, kOwn, 1, "the room is full"),
         [](RecordingScene* s) { return test::showsText(s, "the room is full"); }},
        {"the user results: an item", Msg::UserResult, globaltest::userResult(kOwn, 16, 1, "a sword", 7, "pic", "Sword"),
         [](RecordingScene* s) { return test::showsText(s, "a sword"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A new scene for each row starts with empty lists and without the texts that an earlier
        // row put on screen.
        RecordingScene* s = enter();
        clearConsole();
        // The effect must be absent beforehand, or the check after the delivery would pass without
        // a frame being handled. The assertion ends the whole test at the first row for which this
        // fails.
        ASSERT_FALSE(c.reached(s));
        deliver(c.type, c.payload);
        step();
        EXPECT_TRUE(c.reached(s));
        EXPECT_TRUE(s->msgs.empty()) << "the frame never reaches the scene";
        EXPECT_TRUE(s->roots.empty());
        EXPECT_EQ(logCount("unrouted"), 0);
        EXPECT_EQ(logCount(" dropped by "), 0);
    }
}

TEST_F(DispatchRoutes, AnEventKindWithoutARowLogsOneUnroutedLineWithTheKind) {
    RecordingScene* s = enter();
    clearConsole();
    deliver(Msg::CommonEvent, commonEvent(18, "nothing to do"));
    EXPECT_EQ(logCount("unrouted event kind 18 in the common events"), 1);
    // The shorter text matches any unrouted line, so a count of 1 next to the full line above
    // rules out a second one with other wording.
    EXPECT_EQ(logCount("unrouted"), 1);
    deliver(Msg::CommonEvent, commonEvent(2, "4321"));
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "4321");
    EXPECT_EQ(logCount("unrouted"), 1) << "a kind with a row is not unrouted";
    EXPECT_TRUE(s->msgs.empty()) << "the common event never reaches the scene";
}

TEST_F(DispatchRoutes, MissesOfTheGlobalTablesGoToTheSceneWithoutAnUnroutedLine) {
    RecordingScene* s = enter();
    clearConsole();
    deliver(Msg::PlayCards, test::PayloadWriter().writeInt(1));
    // A root result for a type without a row, one whose row passes it on, one whose row consumes it.
    deliverRoot(Msg::RoomList, kOwn, 0);
    deliverRoot(Msg::ContinueGame, kOwn, 1, "no seat");
    deliverRoot(Msg::EnterGame, kOwn, 0);
    EXPECT_EQ(s->msgs, std::vector<int>{Msg::PlayCards});
    // Exact equality covers order and absence together: three root results were delivered, and the
    // one for EnterGame, consumed by its row, is missing.
    EXPECT_EQ(s->roots, (std::vector<int>{Msg::RoomList, Msg::ContinueGame}));
    EXPECT_EQ(logCount("unrouted"), 0);
}

}  // namespace
