#include <gtest/gtest.h>
#include <string>
#include "BaseCore/WindowTags.h"
#include "Control/Data/FlashMsg.h"
#include "Control/GameInviteDataManager.h"
#include "scene/TableFlowFixture.h"
#include "support/Recorders.h"

namespace {

using namespace tabletest;

constexpr int kEnterRoom = 0x060139, kGameInfo = 0x010136, kGameInfoNew = 0x010150, kFlash = 0x010209;

class TableInfo : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setGameZoneId(5);
        invite->setRoomId(77);
        invite->setPlayCount(8);
    }
};

struct Entrant {
    int seat;
    int uid;
    const char* name;
    int status;
    int points;
};

// All 28 fields; `cut` leaves the last ones off.
PayloadWriter enterRoomPayload(const Entrant& e, bool cut = false) {
    PayloadWriter w;
    w.writeInt(9).writeInt(88).writeChar(int8_t(e.seat)).writeInt(e.uid).writeChar(0).writeString(e.name);
    w.writeChar(3).writeInt(12).writeInt(4).writeString("5000").writeString("60%").writeInt(42);
    w.writeString("title").writeString("region").writeChar(int8_t(e.status)).writeInt(e.points);
    w.writeShort(2).writeChar(1);
    if (cut) return w;
    w.writeShort(0);
    for (int i = 0; i < 7; ++i) w.writeInt(i);
    w.writeString("bg").writeString("7");
    return w;
}

TEST_F(TableInfo, EnteringPlayersAreSeatedByTheirSeatNumber) {
    enterTable(3, 9);
    deliver(kEnterRoom, enterRoomPayload({2, kOwn, "me", 1, 30}));
    EXPECT_EQ(seats()->getInviteSeatId(), 2);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getGameZoneId(), 9);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getRoomId(), 88);
    EXPECT_EQ(seats()->getInvitePoints(), 30);
    EXPECT_EQ(UserData::getInstance()->getTotalPlay(), 42);

    struct Case {
        Entrant e;
        bool right;
    } cases[] = {{{3, kRight, "righty", 1, -5}, true}, {{1, kLeft, "lefty", 0, 7}, false}};
    for (const Case& c : cases) {
        deliver(kEnterRoom, enterRoomPayload(c.e));
        NpcPlayer* seat = c.right ? seats()->getnpcRight() : seats()->getnpcLeft();
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->getUserid(), c.e.uid);
        EXPECT_EQ(seat->getNickName(), c.e.name);
        EXPECT_EQ(seat->getInvitePoints(), c.e.points);
        EXPECT_EQ(seat->getInviteSeatId(), c.e.seat);
    }
}

TEST_F(TableInfo, AShortOrUnknownEnterNoticeSeatsNobody) {
    enterTable(3, 9);
    deliver(kEnterRoom, enterRoomPayload({2, kOwn, "me", 1, 30}));
    deliver(kEnterRoom, enterRoomPayload({3, kRight, "righty", 1, 5}, true));
    EXPECT_TRUE(consoleContains("enter-room notice shorter than its fields"));
    EXPECT_NE(seats()->getnpcRight()->getUserid(), kRight);
    deliver(kEnterRoom, enterRoomPayload({0, 0, "nobody", 1, 5}));
    EXPECT_NE(seats()->getnpcRight()->getNickName(), "nobody");
    EXPECT_NE(seats()->getnpcLeft()->getNickName(), "nobody");
}

PayloadWriter gameInfoNewPayload(bool cut = false) {
    PayloadWriter w;
    w.writeInt(kRight).writeInt(kGameId).writeString("55%").writeInt(30).writeInt(60).writeShort(4).writeInt(16);
    w.writeString("9000");
    if (cut) return w;
    for (int i = 1; i <= 7; ++i) w.writeInt(i * 10);
    return w;
}

TEST_F(TableInfo, TheNewerGameRecordGoesToTheOpenProfileOnly) {
    GameBasicScene* table = enterTable();
    deliver(kGameInfoNew, gameInfoNewPayload());
    EXPECT_FALSE(consoleContains("unrouted message"));
    test::RecordingProfile* profile = test::RecordingProfile::create();
    table->addChild(profile, 100, kTableUserInfo);
    deliver(kGameInfoNew, gameInfoNewPayload(true));
    EXPECT_EQ(profile->gameInfoCalls, 0) << "a record cut short is dropped";
    EXPECT_TRUE(consoleContains("game record shorter than its fields"));
    deliver(kGameInfoNew, gameInfoNewPayload());
    ASSERT_EQ(profile->gameInfoCalls, 1);
    EXPECT_EQ(profile->lastGameInfoText, "2002 55% 4 9000 70");
}

TEST_F(TableInfo, TheOlderGameRecordIsOnlyLogged) {
    enterTable();
    PayloadWriter w;
    w.writeInt(kRight).writeInt(kGameId).writeShort(2).writeInt(300).writeString("t").writeString("50%");
    w.writeInt(5).writeInt(10).writeString("3p").writeString("3t");
    const size_t children = scene()->getChildrenCount();
    deliver(kGameInfo, w);
    EXPECT_TRUE(consoleContains("UserID=2002, GameID=1001, PlayType=2, Point=300"));
    EXPECT_EQ(scene()->getChildrenCount(), children);
}

TEST_F(TableInfo, BroadcastsForTheTableAreQueued) {
    enterTable();
    PayloadWriter w;
    w.writeInt(0).writeShort(2);
    w.writeInt(1).writeChar(0).writeString("for both").writeChar(0).writeString("1,2");
    w.writeInt(2).writeChar(0).writeString("lobby only").writeChar(0).writeString("1");
    const size_t before = UserData::getInstance()->getFlashMsgList().size();
    deliver(kFlash, w);
    const std::vector<FlashMsg*> queue = UserData::getInstance()->getFlashMsgList();
    ASSERT_EQ(queue.size(), before + 1);
    EXPECT_EQ(queue.back()->getContent(), "for both");
    // The queue holds its messages; the banner lets go of them as it shows them.
    for (FlashMsg* m : queue) m->release();
    UserData::getInstance()->setFlashMsgList({});
}

}  // namespace
