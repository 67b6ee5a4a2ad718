// The room-list reply through the lobby's real table opens the chooser by the lobby's own
// openers: the main view's (the entrance arrow goes, the opening date is stored) or, when the
// office window is open, the office window's.
#include <gtest/gtest.h>
#include <string>
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Room/RoomListLayer.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"

namespace {

using test::PayloadWriter;

// One block of rooms of a play type, in the reply's wire order.
PayloadWriter roomBlock(int playType, int rooms) {
    // The caller chooses two things, the play type and the number of rooms; the other fields are
    // fixed filler. The order and width of each write must match the reader, since one wrong width
    // shifts all that follows.
    PayloadWriter w;
    // One block, with the room count last. That count governs both loops below.
    w.writeUnsignedShort(1).writeInt(1001).writeInt(0).writeUnsignedShort(uint16_t(rooms));
    for (int i = 0; i < rooms; ++i) {
        // Rooms get ids from 20 up and names from "room 0", so no two rooms in a reply are alike.
        w.writeInt(20 + i).writeString("room " + std::to_string(i)).writeChar(0).writeChar(1).writeString("");
        w.writeUnsignedShort(0).writeUnsignedShort(3).writeUnsignedShort(uint16_t(playType)).writeUnsignedShort(1);
        w.writeInt(1000).writeUnsignedShort(0).writeChar(0).writeInt(100).writeInt(0);
        w.writeInt(0).writeInt(0).writeChar(0).writeUnsignedShort(0).writeInt(10);
        w.writeChar(0).writeChar(0).writeChar(0).writeInt(0).writeString("");
    }
    // One more char per room follows after the last room, as a run of its own and not inside each
    // room's entry. Three rooms therefore end with three chars.
    for (int i = 0; i < rooms; ++i) w.writeChar(0);
    return w;
}

// The current date as an int, the same form in which login_date is stored, so the two can be
// compared directly.
int today() { return StringTool::stringToint(StringTool::getcurrTime()); }

class LobbyRoutesOpen : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        test::addFrame("Lobby2HappyRoom.png", 400, 300);
        test::addFrame("jian_1.png", 40, 40);
        // 0 stands for a chooser that has not been opened yet. It is written before the lobby is
        // created because the arrow on the entrance depends on it, and because the stored value
        // outlasts a single test.
        defaults()->setIntegerForKey("login_date", 0);
        lobby = LobbyScene::create();
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
        ASSERT_NE(lobby->getpMainView(), nullptr);
        classic = lobby->getpMainView()->getEntrance(1);
        ASSERT_NE(classic, nullptr);
        ASSERT_NE(classic->getChildByTag(MainViewLayer::kArrowTag), nullptr) << "never opened: the arrow shows";
        // A marker child on the entrance. A classic list opened by the main view must remove it
        // along with the arrow.
        classic->addChild(eng::Node::create(), 100, 10086);
    }
    static eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
    RoomListLayer* chooser() { return test::found(dynamic_cast<RoomListLayer*>(lobby->getChildByTag(LobbyTag::RoomList)), "the room chooser"); }

    LobbyScene* lobby = nullptr;
    ZQTouchSprite* classic = nullptr;
};

// Play type 2 belongs to the classic entrance, so opening its list clears that entrance and writes
// today's date over the 0 from SetUp.
TEST_F(LobbyRoutesOpen, AClassicRoomListOpensTheChooserRemovesTheArrowAndStoresTheDate) {
    deliver(Msg::RoomList, roomBlock(2, 3));
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->getpPlayerTypeID(), 2);
    EXPECT_EQ(classic->getChildByTag(MainViewLayer::kArrowTag), nullptr);
    EXPECT_EQ(classic->getChildByTag(10086), nullptr);
    EXPECT_EQ(defaults()->getIntegerForKey("login_date", 0), today());
}

// Play type 4 opens the same chooser and stores the date too, but the classic entrance keeps its
// arrow since it was not the one opened.
TEST_F(LobbyRoutesOpen, AWildcardRoomListLeavesTheArrowButStoresTheDate) {
    deliver(Msg::RoomList, roomBlock(4, 2));
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->getpPlayerTypeID(), 4);
    EXPECT_NE(classic->getChildByTag(MainViewLayer::kArrowTag), nullptr);
    EXPECT_EQ(defaults()->getIntegerForKey("login_date", 0), today());
}

TEST_F(LobbyRoutesOpen, WithTheOfficeWindowOpenTheListOpensThroughItAndTheMainViewIsLeftAlone) {
    // With a window under the office tag the reply takes the other path. The child tagged 1001 is
    // put there to show that the office window did the opening.
    OfficeLayer* office = OfficeLayer::create();
    lobby->addChild(office, 200, LobbyTag::Office);
    office->addChild(eng::Node::create(), 1, 1001);
    deliver(Msg::RoomList, roomBlock(2, 2));
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->getpPlayerTypeID(), 2);
    EXPECT_EQ(office->getChildByTag(1001), nullptr) << "the office window's own child goes first";
    EXPECT_NE(classic->getChildByTag(MainViewLayer::kArrowTag), nullptr);
    // Still the 0 from SetUp: the office path does not write the date, which separates it from the
    // main view's path.
    EXPECT_EQ(defaults()->getIntegerForKey("login_date", 0), 0);
}

}  // namespace
