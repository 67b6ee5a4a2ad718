// More presses of the room windows, as a player makes them through the touch path: a rules text
// longer than its view scrolled by a drag, the match board's pages asked as its list reaches the
// bottom, the room chooser's first-time guide, the lobby's running props tapped after one ran out.
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "base/UserDefault.h"
#include "View/Lobby/TopPropItemUseLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "platform/FileUtils.h"
#include "support/SceneHelpers.h"
#include "ui/ListView.h"
#include "View/Room/RoomListLayer.h"
#include "BoardsPayloads.h"
#include "PressesRoomsFixture.h"
#include "RoomsPayloads.h"

namespace {

using presses::buttonTagged;

class PrivateRoomRules : public presses::PressesRooms {
protected:
    // The packaged text table with the rules text repeated, in a folder searched first, as a
    // downloaded table would replace it.
    void lengthenRules(int times) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        std::string table = files->getStringFromFile(ZQXMLManager::kTextTablePath);
        const std::string open = "<string name=\"invite_discription_label\">";
        const size_t from = table.find(open);
        ASSERT_NE(from, std::string::npos);
        const size_t start = from + open.size();
        const size_t end = table.find("</string>", start);
        ASSERT_NE(end, std::string::npos);
        const std::string rules = table.substr(start, end - start);
        std::string longer;
        for (int i = 0; i < times; ++i) longer += rules;
        table.replace(start, end - start, longer);
        const std::string overrides = tempDir() + "texts/";
        files->createDirectory(overrides + "res/XML");
        ASSERT_TRUE(files->writeStringToFile(table, overrides + ZQXMLManager::kTextTablePath));
        files->addSearchPath(overrides, true);
        ZQXMLManager::destroyInstance();
        m_rules = longer;
    }
    InviteFightLayer* window() { return dynamic_cast<InviteFightLayer*>(mainView()->getChildByTag(1004)); }
    std::string m_rules;
};

// The rules view is a list the player drags: a text taller than the view is read by scrolling it,
// in one label while short enough, in two halves past a hundred lines of 21 bytes.
TEST_F(PrivateRoomRules, ALongRulesTextScrollsByADrag) {
    struct Row {
        const char* what;
        int times;
        size_t labels;
    };
    for (const Row& row : {Row{"one label", 7, 1}, Row{"two halves", 9, 2}}) {
        SCOPED_TRACE(row.what);
        mainView()->removeChildByTag(1004);
        lengthenRules(row.times);
        ASSERT_EQ(m_rules.size() / 21 + 1 > 100, row.labels == 2);
        eng::UserDefault::getInstance()->setStringForKey("InviteLimit1", "1");
        eng::UserDefault::getInstance()->setStringForKey("InviteLimit2", "1");
        mainView()->openInviteFight();
        step();
        ASSERT_TRUE(window());
        pressOn(buttonTagged(window()->getpBg(), 3), "the rules button");
        eng::Node* view = test::found(window()->getChildByTag(7), "the rules view");
        auto* list = presses::findBelow<eng::ui::ListView>(view, [](eng::ui::ListView*) { return true; });
        ASSERT_TRUE(list) << "the rules stand in a list";
        ASSERT_EQ(list->getItemsCount(), 1u);
        std::vector<eng::Label*> labels;
        for (eng::Node* n : list->getItems().at(0)->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n)) labels.push_back(l);
        ASSERT_EQ(labels.size(), row.labels);
        std::string shown;
        for (eng::Label* l : labels) shown += l->getString();
        EXPECT_EQ(shown, m_rules) << "the whole text, none of it lost at the split";
        ASSERT_GT(list->getItems().at(0)->getContentSize().height, list->getContentSize().height)
            << "the text is taller than the view";

        // Dragging up brings the lower lines in.
        stepSeconds(0.5f);
        const float before = list->getInnerContainerPosition().y;
        const eng::Vec2 from = test::worldCenter(list);
        dragFrom(from, from + eng::Vec2(0, list->getContentSize().height * 0.4f), 6);
        stepSeconds(1.0f);
        EXPECT_GT(list->getInnerContainerPosition().y, before + 50) << "the drag scrolls the text up";
        EXPECT_TRUE(window()->getChildByTag(7)) << "a drag inside leaves the view open";
    }
}

class MatchBoardPaging : public presses::PressesRooms {
protected:
    void SetUp() override {
        PressesRooms::SetUp();
        roomstest::Match cup;
        cup.id = 31;
        cup.type = 1;
        cup.name = "Day Cup";
        deliver(0x060229, roomstest::matchList({cup}));
        pressOn(buttonTagged(chooser(), 9), "the ranking button");
        clearRequests();
    }
    RoomListLayer* chooser() { return dynamic_cast<RoomListLayer*>(mainView()->getChildByTag(1003)); }
    eng::ui::ListView* board() { return test::found(chooser()->getmatchRankListView(), "the match board's list"); }
    // The board's request (3.1.1) as the server decodes it: code 1, board 9, the start, ten rows.
    static std::string pageAsk(int start) {
        test::PayloadWriter w;
        w.writeInt(900).writeChar(1).writeInt(9).writeShort(int16_t(start)).writeShort(10).writeInt(1001).writeInt(0);
        return test::hex(w.bytes());
    }
    // The player drags the list up until its last row stands in view, then waits past the pause
    // before the next page is asked.
    void dragToTheBottom() {
        for (int i = 0; i < 10; ++i) {
            const eng::Vec2 from = test::worldCenter(board()) - eng::Vec2(0, 150);
            dragFrom(from, from + eng::Vec2(0, 300), 6);
            stepSeconds(0.3f);
        }
    }
    std::vector<std::string> asks() { return sent(boardstest::kTopScoreRequest); }
};

// The board pages by ten: each time its list is dragged to the bottom a loading row is appended
// and, after a pause, the next ten are asked; a page still coming, a page short of ten, the whole
// board shown or a hundred rows stop it.
TEST_F(MatchBoardPaging, TheBottomOfTheListAsksForTheNextTen) {
    deliver(boardstest::kTopScore, boardstest::boardPage(9, 35, 1, 10, 4));
    ASSERT_EQ(board()->getItemsCount(), 10u);
    dragToTheBottom();
    stepSeconds(1.5f);
    ASSERT_EQ(board()->getItemsCount(), 11u) << "a loading row below the ten";
    EXPECT_TRUE(test::showsText(board()->getItems().back(), presses::text("mail_getmoreing", "MailLayer")));
    EXPECT_EQ(asks(), std::vector<std::string>{pageAsk(11)});

    clearRequests();
    dragToTheBottom();
    stepSeconds(1.5f);
    EXPECT_TRUE(asks().empty()) << "nothing more while a page is coming";

    deliver(boardstest::kTopScore, boardstest::boardPage(9, 35, 11, 10, 4));
    EXPECT_EQ(board()->getItemsCount(), 20u) << "the loading row gives way to the rows";
    EXPECT_TRUE(test::showsText(board()->getItems().back(), "p20"));
    dragToTheBottom();
    stepSeconds(1.5f);
    EXPECT_EQ(asks(), std::vector<std::string>{pageAsk(21)});

    clearRequests();
    deliver(boardstest::kTopScore, boardstest::boardPage(9, 35, 21, 5, 4));
    ASSERT_EQ(board()->getItemsCount(), 25u);
    dragToTheBottom();
    stepSeconds(1.5f);
    EXPECT_TRUE(asks().empty()) << "a page short of ten was the last";
    EXPECT_EQ(board()->getItemsCount(), 25u);
}

TEST_F(MatchBoardPaging, AWholeBoardShownAsksForNoMore) {
    deliver(boardstest::kTopScore, boardstest::boardPage(9, 20, 1, 10, 4));
    deliver(boardstest::kTopScore, boardstest::boardPage(9, 20, 11, 10, 4));
    ASSERT_EQ(board()->getItemsCount(), 20u);
    dragToTheBottom();
    stepSeconds(1.5f);
    EXPECT_TRUE(asks().empty());
}

class RoomGuidePresses : public presses::PressesRooms {
protected:
    // Six classic rooms, ids 20 to 25, entry gold 1000; the first time the chooser is seen.
    void SetUp() override {
        PressesRooms::SetUp();
        for (int i = 1; i <= 6; ++i) test::addFrame("roomlist_roombg" + std::to_string(i) + ".png", 400, 520);
        test::addFrame("listRankName.png", 140, 570);
        test::addFrame("listHeadBg.png", 128, 128);
        eng::UserDefault::getInstance()->setBoolForKey("roomList_rank_key4", true);
        test::PayloadWriter w;
        w.writeUnsignedShort(1).writeInt(1001).writeInt(0).writeUnsignedShort(6);
        for (int i = 0; i < 6; ++i) roomstest::room(w, 20 + i, "room " + std::to_string(i), 2, 1000);
        for (int i = 0; i < 6; ++i) w.writeChar(0);
        deliver(0x060124, w);
        stepSeconds(0.2f);
        clearRequests();
    }
    RoomListLayer* chooser() { return dynamic_cast<RoomListLayer*>(scene()->getChildByTag(1031)); }
    // The leaders of the first two rooms, the first room marked.
    static test::PayloadWriter leaders() {
        test::PayloadWriter w;
        w.writeInt(0).writeShort(2);
        w.writeInt(20).writeString("").writeShort(2);
        w.writeInt(1).writeInt(7).writeString("Top").writeString("").writeInt(3).writeChar(2).writeChar(0);
        w.writeString("2710");
        w.writeInt(2).writeInt(8).writeString("Next").writeString("").writeInt(3).writeChar(0).writeChar(0);
        w.writeString("2710");
        w.writeInt(21).writeString("").writeShort(0);
        w.writeInt(20).writeInt(1).writeInt(21).writeInt(0);
        return w;
    }
    eng::Node* guide() {
        for (eng::Node* c : chooser()->getChildren())
            if (c->getLocalZOrder() == 200) return c;
        return nullptr;
    }
    // Drags the room list to the left by half the screen; how far its rows moved.
    float dragList() {
        eng::ui::ListView* list = chooser()->getpListView();
        const float before = list->getInnerContainerPosition().x;
        const eng::Vec2 from(director()->getVisibleSize().width * 0.7f, test::worldCenter(list).y);
        dragFrom(from, from - eng::Vec2(director()->getVisibleSize().width * 0.4f, 0), 6);
        stepSeconds(1.0f);
        return before - list->getInnerContainerPosition().x;
    }
};

// While the guide shows, the room list holds still and the screen left of the hole takes no touch;
// the chooser's buttons and the heads in the hole still answer, and a head ends the guide.
TEST_F(RoomGuidePresses, TheGuideHoldsTheListUntilAHeadIsTouched) {
    deliver(0x030104, leaders());
    ASSERT_TRUE(guide()) << "the first leaders with a marked room show the guide";
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("roomList_rank_key4", true));
    EXPECT_TRUE(test::showsText(guide(), "点击房间旁边任意头像，可查看该房间的连胜排名"));
    EXPECT_LT(std::abs(dragList()), 1.f) << "the list does not scroll under the guide";

    pressOn(buttonTagged(chooser(), 3), "the wheel button");
    EXPECT_TRUE(scene()->getChildByTag(1032)) << "the chooser's buttons still answer";
    scene()->removeChildByTag(1032);
    step();

    eng::Node* head = test::found(chooser()->getpListView()->getItem(0), "the first room")->getChildByName("headBg2");
    ASSERT_TRUE(head);
    const eng::Vec2 at = test::worldCenter(head);
    ASSERT_GT(at.x, 100.f);
    ASSERT_LT(at.x, 230.f) << "the head stands in the hole";
    tapAt(eng::Vec2(50, at.y));
    step();
    EXPECT_TRUE(sent(boardstest::kTopScoreRequest).empty()) << "left of the hole the touch is held back";
    EXPECT_TRUE(guide());

    pressOn(head, "the head in the hole");
    test::PayloadWriter board;
    board.writeInt(900).writeChar(3).writeInt(20).writeShort(1).writeShort(10).writeInt(1001).writeInt(0);
    EXPECT_EQ(sent(boardstest::kTopScoreRequest), std::vector<std::string>{test::hex(board.bytes())})
        << "the marked room's board";
    EXPECT_FALSE(guide()) << "the head ends the guide";
    for (eng::Node* c : chooser()->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(c)) d->removeFromParent();
    step();
    EXPECT_GT(dragList(), 50.f) << "the list scrolls again";

    deliver(0x030104, leaders());
    EXPECT_FALSE(guide()) << "the guide shows once";
}

class PropEffectPresses : public presses::PressesRooms {
protected:
    // Only the shared item picture is there: every prop shows it.
    void SetUp() override {
        PressesRooms::SetUp();
        const std::string folder = tempDir() + "items/";
        eng::FileUtils::getInstance()->createDirectory(folder + "res/Images/character/item");
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("x", folder + "res/Images/character/item/1101.png"));
        eng::FileUtils::getInstance()->addSearchPath(folder, true);
    }
    TopPropItemUseLayer* props() { return test::found(mainView()->getpPropItemUseLayer(), "the running props"); }
    std::vector<std::string> bubbleAfterTapping(int slot) {
        pressOn(props()->getChildByTag(slot), "a prop's icon");
        eng::Node* bubble = props()->getChildByTag(TopPropItemUseLayer::kBubbleTag);
        return bubble ? test::textsIn(bubble) : std::vector<std::string>{};
    }
};

// When the first prop runs out the row closes up: each icon then tells of the prop now in its
// place, and its clock counts that prop's time.
TEST_F(PropEffectPresses, AfterOneRunsOutEachIconTellsOfItsOwnProp) {
    test::PayloadWriter w;
    w.writeShort(3);
    w.writeInt(2001).writeInt(2).writeString("2001").writeInt(5);
    w.writeInt(2002).writeInt(600).writeString("2002").writeInt(7);
    w.writeInt(1001607).writeInt(300).writeString("1001607").writeInt(10);
    deliver(0x11030D, w);
    ASSERT_TRUE(props()->getChildByTag(2));
    EXPECT_EQ(bubbleAfterTapping(0), std::vector<std::string>{"使用中：经验加成5%，最高5%"});

    stepSeconds(2.5f);
    EXPECT_FALSE(props()->getChildByTag(2)) << "two icons are left";
    EXPECT_EQ(bubbleAfterTapping(0), std::vector<std::string>{"使用中：经验加成7%，最高7%"});
    EXPECT_EQ(bubbleAfterTapping(1), std::vector<std::string>{"使用中：对局输了不扣金币"});
    auto* clock = dynamic_cast<eng::Label*>(props()->getChildByTag(101));
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->getString().substr(0, 5), "00:04") << "the second icon counts the no-loss card's five minutes";
}

}  // namespace
