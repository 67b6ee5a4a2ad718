#include <gtest/gtest.h>
#include <string>
#include "Control/GameInviteDataManager.h"
#include "scene/TableFlowFixture.h"

namespace {

using namespace tabletest;

constexpr int kEnterRoom = 0x060139;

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

}  // namespace
