#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetRecvExecute.h"
#include "support/GameFixture.h"

// The global dispatcher's tables, through the receive step of a running network scene.

namespace {

constexpr int kOwn = 500;

// A network scene that polls the connection every frame and records what reaches it.
struct RecordingScene : eng::Scene, NetRecvExecute {
    static RecordingScene* create() { return eng::createAutoreleased<RecordingScene>(); }
    bool init() override {
        if (!eng::Scene::init()) return false;
        scheduleUpdate();
        return true;
    }
    void update(float dt) override { dealNetRecv(dt); }
    void onMsgRecv(int type) override { msgs.push_back(type); }
    void onRootMsgRecv(int type, int, int, std::string, int) override { roots.push_back(type); }
    std::vector<int> msgs, roots;
};

test::PayloadWriter commonEvent(int kind, const std::string& text) {
    test::PayloadWriter w;
    w.writeInt(kOwn).writeShort(int16_t(kind)).writeInt(0).writeString(text).writeInt(0).writeInt(0).writeString("");
    return w;
}

class DispatchRoutes : public test::GameFixture {
protected:
    RecordingScene* enter() {
        UserData::getInstance()->setUserID(kOwn);
        RecordingScene* s = RecordingScene::create();
        runScene(s);
        return s;
    }
};

TEST_F(DispatchRoutes, EveryTableOfTheDispatcherNamesEachKeyOnce) {
    struct Case {
        const char* table;
        size_t rows;
        int duplicate;
    };
    const Case cases[] = {
        {"global", NetRecvExecute::globalRoutes().rows().size(), NetRecvExecute::globalRoutes().duplicateKey()},
        {"root", NetRecvExecute::rootRoutes().rows().size(), NetRecvExecute::rootRoutes().duplicateKey()},
        {"event", NetRecvExecute::eventRoutes().rows().size(), NetRecvExecute::eventRoutes().duplicateKey()},
        {"user result", NetRecvExecute::userResultRoutes().rows().size(),
         NetRecvExecute::userResultRoutes().duplicateKey()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_GT(c.rows, 0u);
        EXPECT_EQ(c.duplicate, -1);
    }
    EXPECT_EQ(NetRecvExecute::globalRoutes().rows().size(), 15u) << "fifteen types are read globally";
}

TEST_F(DispatchRoutes, AnEventKindWithoutARowLogsOneUnroutedLineWithTheKind) {
    RecordingScene* s = enter();
    clearConsole();
    deliver(Msg::CommonEvent, commonEvent(18, "nothing to do"));
    EXPECT_EQ(logCount("unrouted event kind 18 in the common events"), 1);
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
    EXPECT_EQ(s->roots, (std::vector<int>{Msg::RoomList, Msg::ContinueGame}));
    EXPECT_EQ(logCount("unrouted"), 0);
}

}  // namespace
