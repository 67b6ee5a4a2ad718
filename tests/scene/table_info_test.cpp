/*
 * Feeds hand-built server notices to a table scene and checks what the scene keeps, shows, queues
 * or logs. A test enters a table, passes a payload to deliver under a message number, and then
 * reads the seats, windows, shared managers or console lines. Good payloads stand beside ones that
 * end early or announce too much, which must seat or open nothing. UserData and
 * GameInviteDataManager are singletons, so what a test leaves in them outlasts its scene.
 */
#include <gtest/gtest.h>
#include <array>
#include <string>
#include <utility>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "Control/Data/FlashMsg.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "scene/TablePayloads.h"
#include "support/Recorders.h"
#include "ui/ListView.h"

namespace {

using namespace tabletest;

constexpr int kEnterRoom = 0x060139, kGameInfo = 0x010136, kGameInfoNew = 0x010150, kFlash = 0x010209,
              kPlayList = 0x060138;

class TableInfo : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        privateRoom();
    }
};

TEST_F(TableInfo, EnteringPlayersAreSeatedByTheirSeatNumber) {
    GameBasicScene* table = enterTable(3, 9);
    deliver(kEnterRoom, enterRoomPayload({2, kOwn, "me", 1, 30}));
    const EnterRoomNotifyStruct& kept = table->getLastEnterRoomNotify();
    EXPECT_EQ(kept.furtherNumbers, (std::array<int, 8>{-7, 100, 101, 102, 103, 104, 105, 106}))
        << "the numbers the table does not use are kept all the same";
    EXPECT_EQ(kept.backGround, "bg");
    EXPECT_EQ(kept.iconShowPic, "7");
    EXPECT_EQ(kept.officeGrade, 2);
    EXPECT_EQ(kept.officeLevel, 1);
    EXPECT_EQ(seats()->getInviteSeatId(), 2);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getGameZoneId(), 9);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getRoomId(), 88);
    EXPECT_EQ(seats()->getInvitePoints(), 30);
    EXPECT_EQ(UserData::getInstance()->getTotalPlay(), 42);

    // With the own player in seat 2, seat 3 must land on the right and seat 1 on the left. The
    // points -5 and 7 show that a score keeps its sign.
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
    // The flag cuts the payload short. The notice names a usable seat and user, so its missing
    // bytes alone must keep righty from being seated.
    deliver(kEnterRoom, enterRoomPayload({3, kRight, "righty", 1, 5}, true));
    EXPECT_TRUE(consoleContains("EnterRoomNotify dropped by GameBasicScene::parseEnterRoomNotify: enter-room notice is cut short"));
    EXPECT_NE(test::found(seats()->getnpcRight(), "the right seat")->getUserid(), kRight);
    // This notice is complete, but seat 0 and user 0 name no one, so neither neighbour may take on
    // its name.
    deliver(kEnterRoom, enterRoomPayload({0, 0, "nobody", 1, 5}));
    EXPECT_NE(test::found(seats()->getnpcRight(), "the right seat")->getNickName(), "nobody");
    EXPECT_NE(test::found(seats()->getnpcLeft(), "the left seat")->getNickName(), "nobody");
}

// -1 travels as the byte 0xFF and -128 as 0x80. Read as unsigned they would come out as 255 and
// 128, so both the log line and the kept struct are compared with the negative numbers.
TEST_F(TableInfo, ARoomActionReadsItsBytesSignedAndLogsItsSixFields) {
    struct Case {
        int act, seat, reason;
        const char* line;
    } cases[] = {
        {12, -1, -2, "GameBasicScene::parseRoomUserAction----GamezoneID=5,RoomID=77,UserID=1001,Act=12,ToSeat=-1,reasonType=-2"},
        {-1, 2, -128, "GameBasicScene::parseRoomUserAction----GamezoneID=5,RoomID=77,UserID=1001,Act=-1,ToSeat=2,reasonType=-128"},
    };
    GameBasicScene* table = enterTable(3, 9);
    for (const Case& c : cases) {
        PayloadWriter w;
        w.writeInt(5).writeInt(77).writeInt(kOwn).writeChar(int8_t(c.act)).writeChar(int8_t(c.seat));
        w.writeChar(int8_t(c.reason));
        deliver(Msg::RoomUserAction, w);
        EXPECT_EQ(logCount(c.line), 1) << c.line;
        const RoomUserActionStruct& kept = table->getLastRoomUserAction();
        EXPECT_EQ(kept.Act, c.act);
        EXPECT_EQ(kept.ToSeat, c.seat);
        EXPECT_EQ(kept.reasonType, c.reason);
    }
}

TEST_F(TableInfo, TheNewerGameRecordGoesToTheOpenProfileOnly) {
    GameBasicScene* table = enterTable();
    deliver(kGameInfoNew, gameInfoNewPayload());
    EXPECT_FALSE(consoleContains("unrouted"));
    test::RecordingProfile* profile = test::RecordingProfile::create();
    // The record reaches the profile as a child of the table under this tag, so it has to be
    // attached before the next delivery.
    table->addChild(profile, 100, kTableUserInfo);
    deliver(kGameInfoNew, gameInfoNewPayload(true));
    EXPECT_EQ(profile->gameInfoCalls, 0) << "a record cut short is dropped";
    EXPECT_TRUE(consoleContains("the game record is cut short"));
    deliver(kGameInfoNew, gameInfoNewPayload());
    // A count of one also shows that the record delivered before the profile was open was not
    // stored and handed over later.
    ASSERT_EQ(profile->gameInfoCalls, 1);
    EXPECT_EQ(profile->lastGameInfoText, "2002 55% 4 9000 70");
}

TEST_F(TableInfo, TheOlderGameRecordIsOnlyLogged) {
    enterTable();
    PayloadWriter w;
    w.writeInt(kRight).writeInt(kGameId).writeShort(2).writeInt(300).writeString("t").writeString("50%");
    w.writeInt(5).writeInt(10).writeString("3p").writeString("3t");
    // Counted after the table is entered and before the delivery, so an equal count afterwards
    // means that the record added no window to the scene.
    const size_t children = scene()->getChildrenCount();
    deliver(kGameInfo, w);
    EXPECT_TRUE(consoleContains("UserID=2002, GameID=1001, PlayType=2, Point=300"));
    EXPECT_EQ(scene()->getChildrenCount(), children);
}

TEST_F(TableInfo, BroadcastsForTheTableAreQueued) {
    enterTable();
    PayloadWriter w;
    // The frame announces two messages, and the last string of each tells where it is meant to
    // appear: "1,2" lets the first into the queue, "1" keeps the second out.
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
    // The list is shared and its messages were just released, so it must be emptied here, or a
    // later reader would find pointers to messages that may be gone.
    UserData::getInstance()->setFlashMsgList({});
}

std::string labelText(eng::Node* parent, const std::string& name) {
    auto* l = parent ? dynamic_cast<eng::Label*>(parent->getChildByName(name)) : nullptr;
    return l ? l->getString() : std::string("<none>");
}

// The same three results arrive in three orders, and the labels must still read own, right, left:
// +10, -3 and -7 join to "+10-3-7". A win carries a plus sign.
TEST_F(TableInfo, TheHandHistoryIsInSeatOrderAndWaitsAfterTheSeriesEnd) {
    GameBasicScene* table = enterTable(3, 9);
    dealt();
    using Rows = std::vector<std::pair<int, int>>;
    struct Case {
        Rows players;
    } cases[] = {{{{kLeft, -7}, {kRight, -3}, {kOwn, 10}}},
                 {{{kRight, -3}, {kLeft, -7}, {kOwn, 10}}},
                 {{{kOwn, 10}, {kLeft, -7}, {kRight, -3}}}};
    for (const Case& c : cases) {
        deliver(kPlayList, playListPayload(c.players, c.players));
        auto* window =
            dynamic_cast<LobbyInviteRecordLayer*>(table->getGlobalUINode()->getChildByTag(kPopupInviteRecord));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(logic()->getpGlobelTag(), kPopupInviteRecord);
        eng::Node* bg = window->getpBg();
        EXPECT_EQ(labelText(bg, "total1") + labelText(bg, "total2") + labelText(bg, "total3"), "+10-3-7");
        auto* hands = dynamic_cast<eng::ui::ListView*>(bg->getChildByName("hands"));
        ASSERT_NE(hands, nullptr);
        ASSERT_EQ(hands->getItemsCount(), 1u);
        eng::Node* row = hands->getItem(0);
        EXPECT_EQ(labelText(row, "score1") + labelText(row, "score2") + labelText(row, "score3"), "+10-3-7");
        // Closing and stepping takes this window away, so that the next case's lookup by tag finds
        // the window of its own delivery.
        table->closeAllUI();
        step();
    }

    // The flag has to be set before the list arrives. The list is then held without a window until
    // the button's callback opens it, and +4 proves that the totals are those of this delivery.
    logic()->setIsInviteFightOver(true);
    deliver(kPlayList, playListPayload({{kOwn, 4}, {kRight, -2}, {kLeft, -2}}, {}));
    EXPECT_EQ(table->getGlobalUINode()->getChildByTag(kPopupInviteRecord), nullptr) << "waits for the button";
    logic()->GameOverInviteRecordCallBack(nullptr);
    auto* window = dynamic_cast<LobbyInviteRecordLayer*>(table->getGlobalUINode()->getChildByTag(kPopupInviteRecord));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(labelText(window->getpBg(), "total1"), "+4");
}

TEST_F(TableInfo, AHandHistoryAnnouncingMoreThanItHoldsOpensNothing) {
    GameBasicScene* table = enterTable(3, 9);
    PayloadWriter w;
    // 30000 still fits a positive short and no entry follows it, so the list is refused for
    // announcing too much and not for a negative count.
    w.writeInt(9).writeInt(88).writeString("t").writeString("r").writeShort(30000);
    deliver(kPlayList, w);
    EXPECT_EQ(table->getGlobalUINode()->getChildByTag(kPopupInviteRecord), nullptr);
    EXPECT_TRUE(consoleContains("RoomPlayList dropped by GameBasicScene::parseRoomPlayList: the player list announces 30000 entries"));
}

TEST_F(TableInfo, PrivateRoomRepliesGoToTheOpenRoomWindows) {
    GameBasicScene* table = enterTable(3, 9);
    deliver(0x060131, PayloadWriter().writeShort(0).writeShort(0));
    deliver(0x01013F, PayloadWriter().writeShort(0));
    EXPECT_FALSE(consoleContains("unrouted"));

    test::RecordingInviteFight* room = test::RecordingInviteFight::create();
    ASSERT_NE(room, nullptr);
    table->addChild(room, 1000, kTableInviteWindow);
    test::RecordingInviteFriends* friends = test::RecordingInviteFriends::create();
    ASSERT_NE(friends, nullptr);
    table->openGlobalUI(friends, kPopupInviteFriends);
    deliver(0x060131, PayloadWriter().writeShort(0).writeShort(0));
    deliver(0x01013F, PayloadWriter().writeShort(0));
    // Each window has seen just its own message number, and once: the replies delivered before the
    // windows were open were not stored for them.
    EXPECT_EQ(room->dataTypes, (std::vector<int>{0x060131}));
    EXPECT_EQ(friends->dataTypes, (std::vector<int>{0x01013F}));

    // A refused hall request is answered by the room window itself.
    deliverRoot(0x060110, kOwn, 1, "no hall");
    EXPECT_TRUE(test::showsText(room, "no hall"));
}

}  // namespace
