// The room windows in a real lobby: a board row opens the player's profile, a room reply goes on
// after a one-room block, every score record opens its own window, the match dialog's rules rows,
// the older score-record window and the chest details.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/ZQTouchSprite.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Room/ChestDetailLayer.h"
#include "View/Room/InviteRecordLayer.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomChestLayer.h"
#include "View/Room/RoomListLayer.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "ui/ListView.h"

namespace {

using test::PayloadWriter;

// Message types handed to deliver: a leader-board page built by boardPage, a reply of room blocks
// built with writeRoom, and one score record. Each goes with its own payload layout, so a number
// and its writer calls have to change together.
constexpr int kBoardPage = 0x030102, kRoomList = 0x060124, kPlayList = 0x060138;

// Runs the room windows inside a live lobby scene. Player 900 is the one signed in, so a record or
// board row with that id is the player's own.
class RoomsFixes : public test::GameFixture {
protected:
    // The user id is set before the lobby is created, so anything the lobby reads of the player
    // while it is built sees 900. If the create fails, the fatal assertion ends SetUp and gtest
    // skips the test body, so no test runs with a null lobby.
    void SetUp() override {
        GameFixture::SetUp();
        UserData::getInstance()->setUserID(900);
        lobby = LobbyScene::create();
        ASSERT_TRUE(lobby);
        runScene(lobby);
    }
    // A classic room list of two rooms and its chooser on the lobby, the guide already seen.
    RoomListLayer* openChooser() {
        // The vector and its rooms are allocated here and handed to the store with setGameRooms;
        // nothing in the fixture deletes them.
        auto* list = new std::vector<GameRoom*>();
        for (int i = 0; i < 2; ++i) {
            auto* r = new GameRoom();
            r->setGZID(100 + i);
            r->setPlayType(2);
            list->push_back(r);
        }
        ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, list);
        // False marks the guide as already shown. With the flag unset the guide's layer could lie
        // over the heads and lock the list, which the board tests do not want.
        eng::UserDefault::getInstance()->setBoolForKey("roomList_rank_key4", false);
        RoomListLayer* chooser = RoomListLayer::create(2);
        lobby->addChild(chooser, 200, LobbyTag::RoomList);
        return chooser;
    }
    // A win-streak board page of `rows` rows of user ids 500, 501, ...
    static PayloadWriter boardPage(int total, int rows) {
        // `total` is the length of the whole board and `rows` the part sent in this page. With 25
        // and 10 the window learns that 15 rows are still to come, which is what makes it page on.
        PayloadWriter w;
        w.writeInt(7).writeInt(total).writeString("今日").writeInt(0).writeString("0").writeShort(0);
        w.writeShort(int16_t(rows));
        for (int i = 0; i < rows; ++i) {
            w.writeInt(1 + i).writeInt(500 + i).writeString("p").writeString("").writeInt(3).writeChar(2);
            w.writeString("官").writeString("5").writeString("2710");
        }
        // The flags follow in a pass of their own after the last row, one per row. Writing them
        // inside the row loop would shift every value after the first row.
        for (int i = 0; i < rows; ++i) w.writeChar(0);
        w.writeString("房间连胜榜");
        return w;
    }
    // Appends one room to a block. The three arguments are what differs between rooms; the other
    // fields are fixed fillers, kept in the order and width the reply is read in, since a changed
    // width would shift the rest of the reply.
    static void writeRoom(PayloadWriter& w, int id, int playType, int enterFortune) {
        w.writeInt(id).writeString("r").writeChar(0).writeChar(0).writeString("");
        w.writeUnsignedShort(0).writeUnsignedShort(0).writeUnsignedShort(uint16_t(playType)).writeUnsignedShort(0);
        w.writeInt(enterFortune).writeUnsignedShort(0).writeChar(0).writeInt(10).writeInt(0).writeInt(0).writeInt(0);
        w.writeChar(0).writeUnsignedShort(0).writeInt(0).writeChar(0).writeChar(0).writeChar(0).writeInt(0);
        w.writeString("");
    }
    // Keeps the order of the scene's children, so with equal z orders the window opened first
    // comes first. The test on further records relies on this for its indexes 0 and 1.
    std::vector<eng::Node*> records() {
        std::vector<eng::Node*> found;
        for (eng::Node* c : scene()->getChildren())
            if (dynamic_cast<LobbyInviteRecordLayer*>(c)) found.push_back(c);
        return found;
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(RoomsFixes, ABoardRowOpensItsPlayersProfileAndTheLoadingRowNothing) {
    RoomListLayer* chooser = openChooser();
    ASSERT_NE(chooser, nullptr) << "the room chooser";
    // The board has to be open before a page arrives, because the page fills the list that this
    // tap creates.
    chooser->rankBgClick(test::found(test::found(chooser->getpListView()->getItem(0), "item 0 of the list")->getChildByName("headBg1"), "the node headBg1"),
                         eng::ui::Widget::TouchEventType::ENDED);
    deliver(kBoardPage, boardPage(25, 10));
    eng::ui::ListView* list = chooser->getlianRankListView();
    ASSERT_TRUE(list);
    // Ten of 25 rows are loaded, so reaching the bottom appends a loading row as the eleventh
    // item.
    chooser->rankListviewScrollEvent(list, eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
    ASSERT_EQ(list->getItemsCount(), 11u) << "ten rows and the loading row";

    // The handler is passed the list and the event but no row, so it takes the row from the list's
    // current selection. Index 10 is the eleventh item: 0 to 9 are players.
    list->setCurSelectedIndex(10);
    chooser->rankListItemClick(list, eng::ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_FALSE(scene()->getChildByTag(LobbyTag::Profile)) << "the loading row has no player";

    clearRequests();
    // Item 1 was written with user id 500 + 1 = 501, the id looked for in the requests below. This
    // goes through a real tap, unlike the direct handler call for the loading row.
    ASSERT_TRUE(tapOn(list->getItem(1)));
    auto* profile = dynamic_cast<UserInfoLayer2*>(scene()->getChildByTag(LobbyTag::Profile));
    ASSERT_TRUE(profile) << "a tapped row opens the profile";
    EXPECT_EQ(profile->getLocalZOrder(), 300);
    EXPECT_EQ(profile->getPosition(), eng::Vec2::ZERO);
    const std::vector<test::ClientFrame> asked = requestsOf(Msg::RequestInfo);
    ASSERT_FALSE(asked.empty()) << "the profile asks for its player";
    for (const test::ClientFrame& f : asked) {
        test::PayloadReader ask = f.reader();
        EXPECT_EQ(ask.readLongLong(), 501) << "the second row's player, in every request of the profile";
    }
    // A fresh reader starts at the front of the frame again, so the eight-byte player id has to be
    // read past before the next value.
    test::PayloadReader first = asked[0].reader();
    first.readLongLong();
    EXPECT_EQ(first.readChar(), 56) << "the player's information first";
}

TEST_F(RoomsFixes, ARoomReplyGoesOnAfterAOneRoomBlock) {
    // With no gold the player cannot meet the 5000 that room 31 asks for, so trying to start it
    // shows up as a request. That request is the sign that the one-room block was acted on.
    UserData::getInstance()->setGameGold("0");
    PayloadWriter w;
    // Two blocks follow, each with two leading ints, a room count, its rooms and a closing char.
    // The first holds one room of play type 2, the second two rooms of type 4. A handler that
    // stopped after starting the lone room would miss the second block.
    w.writeUnsignedShort(2);
    w.writeInt(1001).writeInt(0).writeUnsignedShort(1);
    writeRoom(w, 31, 2, 5000);
    w.writeChar(0);
    w.writeInt(1001).writeInt(0).writeUnsignedShort(2);
    writeRoom(w, 41, 4, 0);
    writeRoom(w, 42, 4, 0);
    // The 0 closes the second block as the one above closed the first; the 1 is written once for
    // the whole reply.
    w.writeChar(0).writeChar(1);
    clearRequests();
    deliver(kRoomList, w);
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    EXPECT_FALSE(zone.getGameRooms(2)) << "the one-room block is not stored";
    ASSERT_TRUE(zone.getGameRooms(4)) << "the block after it is";
    ASSERT_EQ(zone.getGameRooms(4)->size(), 2u);
    // No field in writeRoom carries a 1, and rooms 41 and 42 differ only in id, so this level is
    // worked out on receipt and not copied from a room field.
    EXPECT_EQ((*zone.getGameRooms(4)).at(1)->getOfficeLevl(), 1);
    EXPECT_TRUE(dynamic_cast<RoomListLayer*>(scene()->getChildByTag(LobbyTag::RoomList))) << "and opens its chooser";
    EXPECT_FALSE(requests().empty()) << "the one room was started: short of gold, the quick charge is asked";
}

TEST_F(RoomsFixes, EveryScoreRecordOpensAFurtherWindowOnTop) {
    PayloadWriter w;
    w.writeInt(7002).writeInt(3301).writeString("12-27 18:40").writeString("欢乐,3,8").writeShort(0).writeShort(0);
    deliver(kPlayList, w);
    ASSERT_EQ(records().size(), 1u);
    eng::Node* first = records()[0];
    // The same payload is sent again, so even an identical record has to open a second window
    // instead of refreshing or replacing the first.
    deliver(kPlayList, w);
    std::vector<eng::Node*> open = records();
    ASSERT_EQ(open.size(), 2u) << "the open record stays";
    EXPECT_EQ(open[0], first);
    EXPECT_EQ(open[1]->getLocalZOrder(), 1000);
    // Being last among the children matters because the drawing order of siblings with equal z
    // order follows their place in that list.
    EXPECT_EQ(scene()->getChildren().back(), open[1]) << "the newer one on top";
}

TEST_F(RoomsFixes, ARulesRowHoldsOneLabelOrTwoHalvesOfALongText) {
    MatchInfoDialog* dialog = MatchInfoDialog::createWithData(1, 31);
    ASSERT_TRUE(dialog);
    std::string longText;
    // The character takes three bytes in UTF-8, so the text has 701 * 3 = 2103 bytes. The middle
    // byte, 1051, falls one byte into the 351st character, so a plain cut in half would break it.
    for (int i = 0; i < 701; ++i) longText += "规";
    struct Case {
        std::string text;
        size_t labels;
    };
    for (const Case& c : {Case{"按时参赛", 1}, Case{longText, 2}}) {
        SCOPED_TRACE(c.labels);
        eng::ui::Widget* row = dialog->createRuleCell(c.text);
        ASSERT_TRUE(row);
        // The labels are joined in child order, so the comparison below also fails if the two
        // halves are added the wrong way round.
        std::string joined;
        size_t labels = 0;
        for (eng::Node* child : row->getChildren()) {
            auto* l = dynamic_cast<eng::Label*>(child);
            if (!l) continue;
            ++labels;
            joined += l->getString();
            EXPECT_EQ(l->getTextColor(), eng::Color4B(135, 64, 42, 255));
            // Both halves must wrap at the same width, 960 - 36 = 924 units before scaling by D,
            // or the long text would show a step where it was divided.
            EXPECT_FLOAT_EQ(l->getMaxLineWidth(), D(960 - 36));
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(joined, c.text) << "no character lost or cut";
    }
}

TEST_F(RoomsFixes, TheChestDetailsShowEachKindOnAPanelOfItsFullSize) {
    // A small frame picture, and none at all: either way the panel is stretched to its size.
    for (const bool art : {true, false}) {
        SCOPED_TRACE(art ? "a small frame picture" : "no frame picture");
        // The frame is far smaller than the panel of 1160 by 205, so a panel that simply took its
        // picture's size would fail the size check.
        if (art) test::addFrame("roomlistchestlabel.png", 300, 80);
        RoomChestLayer* chests = RoomChestLayer::create();
        ASSERT_TRUE(chests);
        lobby->addChild(chests, 1000, LobbyTag::RoomChest);
        ZQTouchSprite* more = nullptr;
        // The button is found by its text among the background's children; it is the way into the
        // details window.
        for (eng::Node* c : chests->getpBg()->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(c))
                if (test::showsText(b, zqText("roomlist_chest_btn", "RoomListLayer"))) more = b;
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(more));
        ChestDetailLayer* detail = nullptr;
        for (eng::Node* c : scene()->getChildren())
            if (auto* d = dynamic_cast<ChestDetailLayer*>(c)) detail = d;
        ASSERT_TRUE(detail);
        // Indexed by kind - 1: gold is kind 1 and sits highest at 580, silver is at 362 and copper
        // lowest at 145. The kind is also the panel's tag.
        const float heights[] = {580, 362, 145};
        const char* names[] = {"roomlist_chest_goldName", "roomlist_chest_silverName", "roomlist_chest_copperName"};
        for (int kind = 1; kind <= 3; ++kind) {
            SCOPED_TRACE(kind);
            eng::Node* panel = detail->getpBg()->getChildByTag(kind);
            ASSERT_TRUE(panel);
            EXPECT_EQ(panel->getContentSize(), DS(1160, 205));
            EXPECT_FLOAT_EQ(panel->getPositionY(), D(heights[kind - 1]));
            auto* name = dynamic_cast<eng::Label*>(panel->getChildByName("name"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->getString(), zqText(names[kind - 1], "RoomListLayer"));
            // Measured inside the panel: 0.3 * 1160 = 348 across and 0.76 * 205 = 155.8 up, before
            // scaling.
            EXPECT_EQ(name->getPosition(), eng::Vec2(0.3f * D(1160), 0.76f * D(205))) << "on the panel's left";
        }
        // The details window is a child of the scene, not of the chest window, so both have to be
        // removed. The frame leaves the shared cache too, or the second pass would still find a
        // picture.
        detail->removeFromParent();
        chests->removeFromParent();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("roomlistchestlabel.png");
    }
}

TEST_F(RoomsFixes, TheOlderRecordWindowShowsThePrivateRoomsOwnValues) {
    // These values differ on purpose from those in the record, which says 欢乐, 100 and one hand.
    // The description must read 赖子, 200 and 8, which shows that it comes from this manager.
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    invite->setPlayTypeName("赖子");
    invite->setBaseFortone(200);
    invite->setPlayCount(8);
    RoomPlayListStruct record;
    record.TimeStr = "12-27";
    record.RoomInfoStr = "欢乐,3,100";
    record.UserCount = 3;
    // UserID, NickName and TScore run in parallel, one entry per player, and each row of Score
    // holds one hand in the same column order. Player 900 is in column 0, so the first total is
    // -5.
    record.UserID = {900, 501, 502};
    record.NickName = {"Ann", "Bob", "Cy"};
    record.TScore = {-5, 0, 5};
    record.PlayCount = 1;
    record.Score = {{-5, 0, 5}};
    InviteRecordLayer* window = InviteRecordLayer::createWithData(record);
    ASSERT_TRUE(window);
    scene()->addChild(window, 1000);
    eng::Node* bg = window->getpBg();
    EXPECT_TRUE(test::showsText(bg, ZQXMLManager::getInstance()->getZQStringFromXML("btn_in_jilu", "Other")));
    auto* desc = dynamic_cast<eng::Label*>(bg->getChildByName("description"));
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getString(), ZQXMLManager::getInstance()->formatZQString("invite_record_nameFmt", "FriendLayer",
                                                                             std::string("赖子"), 200, 8));
    auto* total = dynamic_cast<eng::Label*>(bg->getChildByName("total1"));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->getString(), "-5");
    EXPECT_EQ(total->getTextColor(), eng::Color4B(178, 117, 98, 255));
    EXPECT_FLOAT_EQ(total->getPositionX(), D(620));
    auto* header = dynamic_cast<eng::Label*>(bg->getChildByName("header"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->getTextColor(), eng::Color4B(120, 77, 54, 255));
    auto* hands = dynamic_cast<eng::ui::ListView*>(bg->getChildByName("hands"));
    ASSERT_TRUE(hands);
    ASSERT_EQ(hands->getItemsCount(), 1u);
    auto* own = dynamic_cast<eng::Label*>(test::found(hands->getItem(0), "item 0 of the list")->getChildByName("score1"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getTextColor(), eng::Color4B(185, 117, 96, 255));
    EXPECT_FLOAT_EQ(own->getPositionX(), D(515));

    // Score still holds its one row, so the note in place of the header shows that the window goes
    // by PlayCount.
    record.PlayCount = 0;
    InviteRecordLayer* empty = InviteRecordLayer::createWithData(record);
    ASSERT_TRUE(empty);
    scene()->addChild(empty, 1000);
    EXPECT_FALSE(empty->getpBg()->getChildByName("header"));
    EXPECT_TRUE(test::showsText(empty, ZQXMLManager::getInstance()->getZQStringFromXML("intive_null", "Other")));
}

}  // namespace
