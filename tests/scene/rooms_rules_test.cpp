// The rules of the room windows that depend on numbers and order: remaining-time texts, the seat
// order of score records, the rules text split, the match dialog's closing rules, the boards'
// paging and the private-room forms.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/ClippingNode.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/MaskNode.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/ZQDataManager.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomKinds.h"
#include "View/Room/RoomListLayer.h"
#include "View/Room/RoomPlayListStruct.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "ui/ListView.h"

namespace {

using test::MsgType;
using test::PayloadReader;
using test::PayloadWriter;

// Builds the expected text from the game's own string table, so a change of wording does not break
// the tests; what they check is which key is chosen and which two numbers go in.
std::string fmt(const char* key, int a, int b) {
    return ZQXMLManager::getInstance()->formatZQString(key, "RoomListLayer", a, b);
}
std::string zqText(const char* key) { return ZQXMLManager::getInstance()->getZQStringFromXML(key, "RoomListLayer"); }

// Cases sit on both sides of each limit, and a limit itself belongs to the shorter range: 300,
// 3600 and 86400 seconds still use the form below, one second more uses the next. The forms show
// minutes and seconds, then hours and minutes, then days and hours.
TEST(RoomRemainingTime, EachRangeHasItsForm) {
    struct Case {
        long long s;
        std::string text;
    };
    // The two numbers are remainders within the next larger unit. For 3600 the minutes are 60 % 60
    // = 0, and for 86400 the hours are 24 % 24 = 0, hence the zeros. 90061 is 86400 + 3600 + 60 +
    // 1, so it gives 1 day and 1 hour.
    const Case cases[] = {
        {300, "05分00秒"},
        {61, "01分01秒"},
        {301, fmt("matchInfo_timeAfterUnlessFmt2", 5, 1)},
        {3600, fmt("matchInfo_timeAfterUnlessFmt2", 0, 0)},
        {3601, fmt("matchInfo_timeAfterUnlessFmt3", 1, 0)},
        {86400, fmt("matchInfo_timeAfterUnlessFmt3", 0, 0)},
        {86401, fmt("matchInfo_timeAfterUnlessFmt4", 1, 0)},
        {90061, fmt("matchInfo_timeAfterUnlessFmt4", 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchInfoDialog::remainingText(c.s, ""), c.text) << c.s;
    // Naming a format key replaces the choice by range: 75 seconds would otherwise be a plain
    // clock text like 01分01秒, and here the named form gets 75 / 60 = 1 and 75 % 60 = 15.
    EXPECT_EQ(MatchInfoDialog::remainingText(75, "matchInfo_timeAfterUnlessFmt1"),
              fmt("matchInfo_timeAfterUnlessFmt1", 1, 15));
}

// Players of a record can arrive in any order, yet the columns must end as own, right, left.
// seatPosition gives the index at which the next id goes in among those already placed.
TEST(RoomPlayListOrder, EveryArrivalOrderEndsOwnRightLeft) {
    const int own = 1, right = 2, left = 3;
    std::vector<int> ids = {own, right, left};
    // next_permutation returns false after the last ordering, so starting from sorted ids is what
    // makes the loop cover all six.
    std::sort(ids.begin(), ids.end());
    do {
        std::vector<int> placed;
        for (int id : ids)
            placed.insert(placed.begin() + long(RoomPlayListStruct::seatPosition(placed, id, own, right, left)), id);
        EXPECT_EQ(placed, (std::vector<int>{own, right, left})) << ids[0] << ids[1] << ids[2];
    } while (std::next_permutation(ids.begin(), ids.end()));
}

TEST(InviteRules, LongRulesSplitOnACharacterBoundary) {
    std::string longText;
    for (int i = 0; i < 701; ++i) longText += "汉";  // 2103 bytes
    // Three properties together pin the split down: something is left for the second part, the
    // parts join to the original text, and the first part's byte count is a multiple of 3, the
    // size of each character here.
    std::pair<std::string, std::string> parts = InviteFightLayer::splitRules(longText);
    EXPECT_FALSE(parts.second.empty());
    EXPECT_EQ(parts.first + parts.second, longText);
    EXPECT_EQ(parts.first.size() % 3, 0u) << "no character cut in two";
    // A text of nine bytes stays whole in the first part, so an empty second part means that one
    // label is enough.
    std::pair<std::string, std::string> whole = InviteFightLayer::splitRules("短规则");
    EXPECT_EQ(whole.first, "短规则");
    EXPECT_TRUE(whole.second.empty());
}

// Sets up the lobby with player 900 and offers builders for the store's contents and for the
// server's replies. Tests fill the store first, then create the window that reads from it, then
// deliver replies or call the handlers.
class RoomRules : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UserData::getInstance()->setUserID(900);
        UserData::getInstance()->setNickname("Ann");
        // The lobby's own receive step and table hand the board replies to the windows.
        GameGlobalDataManager::getInstance()->setCurSceneType(2);
        runScene(LobbyScene::create());
    }
    // Where the lobby's windows live: the room chooser on the scene, the match chooser and the
    // private-room window on the main view.
    MainViewLayer* mainView() {
        auto* lobby = dynamic_cast<LobbyScene*>(scene());
        return lobby ? lobby->getpMainView() : nullptr;
    }
    int countOf(int type) { return int(requestsOf(type).size()); }
    // Room i gets the id 100 + i, so item 0 of the chooser is room 100 and item 1 is room 101. The
    // leaders' reply and the board requests refer to these ids.
    void rooms(int n) {
        auto* list = new std::vector<GameRoom*>();
        for (int i = 0; i < n; ++i) {
            auto* r = new GameRoom();
            r->setGZID(100 + i);
            r->setName("room" + std::to_string(i));
            r->setPlayType(2);
            list->push_back(r);
        }
        ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, list);
    }
    // Match 31, alone in the store's list of its kind (1 player-count, 2 timed).
    MatchRoom* match(int kind, long long wait, int signedUp) {
        // A further call for the same kind hands the store a new list. The returned pointer refers
        // to the room now in the store, so a test can watch its wait time run down; it is not the
        // test's to delete.
        auto* list = new std::vector<MatchRoom*>();
        auto* m = new MatchRoom();
        m->setMatchID(31);
        m->setBeginType(kind);
        m->setWaitTime(wait);
        m->setSignupFlag(signedUp);
        list->push_back(m);
        ZQDataManager::getInstance()->m_gameZone.setMatchRooms(kind, list);
        return m;
    }
    MatchRoom* timedMatch(long long wait, int signedUp) { return match(MatchKind::Time, wait, signedUp); }
    // The leaders of rooms 100 (two) and 101 (none); room 101 is flagged for the guide.
    static PayloadWriter leaders() {
        // Two parts: for each of two rooms its id, a text, a leader count and that many leaders,
        // then pairs of room id and flag. The pairs have no count of their own; there are as many
        // as rooms.
        PayloadWriter w;
        w.writeInt(0).writeShort(2);
        w.writeInt(100).writeString("").writeShort(2);
        w.writeInt(1).writeInt(7).writeString("Top").writeString("").writeInt(3).writeChar(2).writeChar(0).writeString(
            "2710");
        w.writeInt(2).writeInt(8).writeString("Next").writeString("").writeInt(3).writeChar(0).writeChar(0).writeString(
            "2710");
        w.writeInt(101).writeString("").writeShort(0);
        w.writeInt(100).writeInt(0).writeInt(101).writeInt(1);
        return w;
    }
    // The guide's layer above the chooser's view, or null.
    static eng::Node* guideLayer(RoomListLayer* chooser) {
        // The layer is recognised by its z order of 200 alone, so another direct child of the
        // chooser with that z order would be taken for the guide.
        for (eng::Node* c : chooser->getChildren())
            if (c->getLocalZOrder() == 200) return c;
        return nullptr;
    }
    // Whether the darkened overlay with its hole is up.
    static bool overlayShown(RoomListLayer* chooser) {
        // The hole is drawn by a clipping node two levels down, so the search goes through the
        // children of the chooser's children.
        for (eng::Node* c : chooser->getChildren())
            for (eng::Node* g : c->getChildren())
                if (dynamic_cast<eng::ClippingNode*>(g)) return true;
        return false;
    }
    PayloadWriter boardPage(int total, int first, int rows) {
        // `first` is the rank of the page's first row, so a second page starts at 11. User ids
        // begin at 500 again on each page, which does not matter here because the paging test
        // counts rows.
        PayloadWriter w;
        w.writeInt(7).writeInt(total).writeString("今日").writeInt(0).writeString("0").writeShort(0);
        w.writeShort(int16_t(rows));
        for (int i = 0; i < rows; ++i) {
            w.writeInt(first + i).writeInt(500 + i).writeString("p").writeString("").writeInt(3).writeChar(2);
            w.writeString("官").writeString("5").writeString("2710");
        }
        for (int i = 0; i < rows; ++i) w.writeChar(0);
        w.writeString("房间连胜榜");
        return w;
    }
};

// Goes through the whole closing path for four matches: the close button, the notice it may open,
// and the notice's left button with the withdrawal it may send.
TEST_F(RoomRules, ClosingASignedUpTimedMatchFollowsTheNinetySecondRule) {
    // Within 90 s of a timed match the sign-up stays: the close button opens a notice whose left
    // button only closes it. Further off, or for a player-count match, that button withdraws.
    const std::string locked = "比赛即将开始，报名已无法取消，请耐心等待开赛。";
    const std::string refunded = zqText("matchQuite_tipStr2");
    struct Case {
        int kind;
        long long wait;
        bool closes;
        const char* left;
        // Held by reference, so the two message strings above have to outlive the table of cases.
        const std::string& message;
        bool quits;
    };
    // 90 and 91 mark the edge: at 90 seconds the sign-up is locked, at 91 it can still be
    // withdrawn. The last case shows that the limit concerns timed matches: a player-count match
    // at 60 seconds withdraws, though its close button also opens the notice first.
    const Case cases[] = {
        {MatchKind::Time, 60, false, "坚决离开", locked, false},
        {MatchKind::Time, 90, false, "坚决离开", locked, false},
        {MatchKind::Time, 91, true, "确定", refunded, true},
        {MatchKind::People, 60, false, "确定", refunded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.wait << " s");
        match(c.kind, c.wait, 1);
        // Type 1 makes the match chooser and type 2 the room chooser. The dialog must be added to
        // it under kMatchDialogTag, the tag by which the checks below look for it.
        RoomListLayer* chooser = RoomListLayer::create(1);
        mainView()->addChild(chooser, 200, MainViewLayer::kMatchListTag);
        MatchInfoDialog* dialog = MatchInfoDialog::createWithData(c.kind, 31);
        chooser->addChild(dialog, 300, RoomListLayer::kMatchDialogTag);
        step();
        dialog->close(nullptr);
        EXPECT_EQ(chooser->getChildByTag(RoomListLayer::kMatchDialogTag) == nullptr, c.closes);
        // close has removed the dialog in this case, so the old pointer must not be used any more;
        // a new dialog takes its place for the notice checks.
        if (c.closes) {
            // The sign-up button still opens the notice.
            dialog = MatchInfoDialog::createWithData(c.kind, 31);
            chooser->addChild(dialog, 300, RoomListLayer::kMatchDialogTag);
            step();
            dialog->TouchSpriteBtnEvent(test::found(dialog->getChildByTag(MatchInfoDialog::kSignUpButtonTag), "the node tagged MatchInfoDialog::kSignUpButtonTag"));
        }
        auto* notice = dynamic_cast<CommDialog*>(dialog->getChildByTag(MatchInfoDialog::kQuitNoticeTag));
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->getButtonText(), c.left);
        EXPECT_EQ(notice->getMessage(), c.message);
        clearRequests();
        // Calls the handler of the notice's left button directly. The notice goes in each case,
        // while the dialog stays until the chooser is removed, even when a withdrawal was sent.
        dialog->onMatchQuiteSure(nullptr);
        EXPECT_FALSE(dialog->getChildByTag(MatchInfoDialog::kQuitNoticeTag));
        EXPECT_EQ(chooser->getChildByTag(RoomListLayer::kMatchDialogTag), dialog);
        // The count is checked in both directions: one request carrying match id 31 when the
        // withdrawal is allowed, none when the sign-up is locked.
        std::vector<test::ClientFrame> quits = requestsOf(0x06022C);
        ASSERT_EQ(quits.size(), c.quits ? 1u : 0u);
        if (c.quits) {
            PayloadReader r = quits[0].reader();
            EXPECT_EQ(r.readInt(), 31);
            EXPECT_EQ(r.readUnsignedChar(), 2);
        }
        // The next case adds a chooser and dialog under the same tags, so this one has to be gone
        // first.
        chooser->removeFromParent();
        step();
    }
}

// After a sign-up a confirmation lies over the dialog, and closing it may take the dialog along.
// The limit is 900 seconds: at 901 both go, at 900 the dialog stays to show the wait.
TEST_F(RoomRules, ConfirmationOfAFarMatchClosesTheDialogToo) {
    for (long long wait : {901LL, 900LL}) {
        SCOPED_TRACE(wait);
        timedMatch(wait, 1);
        RoomListLayer* chooser = RoomListLayer::create(1);
        mainView()->addChild(chooser, 200, MainViewLayer::kMatchListTag);
        // The reply handler opens the dialog by itself and puts the confirmation in it, so unlike
        // the test above nothing is added by hand.
        chooser->onMatchReqCallBack(31);
        auto* dialog = dynamic_cast<MatchInfoDialog*>(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(dialog->getChildByTag(MatchInfoDialog::kConfirmTag));
        dialog->onMatchReqSucDlgClose(nullptr);
        EXPECT_FALSE(dialog->getChildByTag(MatchInfoDialog::kConfirmTag));
        EXPECT_EQ(chooser->getChildByTag(RoomListLayer::kMatchDialogTag) == nullptr, wait > 900);
        chooser->removeFromParent();
        step();
    }
}

TEST_F(RoomRules, UnjoinedTimedMatchDialogClosesWhenTheTimeRunsOut) {
    // The pointer is kept because the countdown changes the stored room itself. Three seconds are
    // long enough to see the dialog still open after 2.1 and short enough for it to be gone after
    // 5.1 in total.
    MatchRoom* m = timedMatch(3, 0);
    RoomListLayer* chooser = RoomListLayer::create(1);
    mainView()->addChild(chooser, 200, MainViewLayer::kMatchListTag);
    MatchInfoDialog* dialog = MatchInfoDialog::createWithData(2, 31);
    chooser->addChild(dialog, 300, RoomListLayer::kMatchDialogTag);
    dialog->updateInfo();
    stepSeconds(2.1f);
    EXPECT_TRUE(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
    // At least one second must have been taken off the 3 by now; a wait still at 3 would mean that
    // the countdown does not run.
    EXPECT_LE(m->getWaitTime(), 2);
    stepSeconds(3.f);
    EXPECT_FALSE(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
}

TEST_F(RoomRules, LeadersFillTheHeadsAndTheFlaggedRoomStartsTheGuideOnce) {
    // Three rooms are listed but the reply names two: room 100 with two leaders and room 101 with
    // none. The first leader goes into headBg1 of room 100 and the second into headBg2.
    rooms(3);
    RoomListLayer* chooser = RoomListLayer::create(2);
    scene()->addChild(chooser, 200, LobbyTag::RoomList);
    deliver(0x030104, leaders());
    eng::ui::Widget* first = chooser->getpListView()->getItem(0);
    ASSERT_NE(first, nullptr) << "item 0 of the list";
    EXPECT_TRUE(test::showsText(first->getChildByName("headBg1"), "Top"));
    EXPECT_TRUE(test::showsText(first->getChildByName("headBg2"), "Next"));
    // The default passed is true, so a key that was never written fails the check; it passes
    // because showing the guide stored false.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("roomList_rank_key4", true)) << "the guide was shown";
    ASSERT_TRUE(chooser->getChildByTag(100) == nullptr);
    eng::Node* blocker = nullptr;
    // The blocking node with tag 100 belongs to the guide's layer, not to the chooser itself,
    // which the check before this rules out.
    for (eng::Node* c : chooser->getChildren())
        if (c->getLocalZOrder() == 200) blocker = c->getChildByTag(100);
    ASSERT_TRUE(dynamic_cast<MaskNode*>(blocker));
    EXPECT_TRUE(test::found(dynamic_cast<MaskNode*>(blocker), "the MaskNode")->isTouchEnabled()) << "left of the hole is blocked";
    // A list without a direction cannot be scrolled, so the rooms keep their place under the hole
    // while the guide is up.
    EXPECT_EQ(chooser->getpListView()->getDirection(), eng::ui::ScrollView::Direction::NONE);
}

TEST_F(RoomRules, TheGuideEndsOnAHeadInTheHoleAndHoldsBackTouchesLeftOfIt) {
    // Art of the sizes the game's sheets give, so that the first room's heads straddle the hole's
    // left edge (x 100).
    for (int i = 1; i <= 6; ++i) test::addFrame("roomlist_roombg" + std::to_string(i) + ".png", 400, 520);
    test::addFrame("listRankName.png", 140, 570);
    test::addFrame("listHeadBg.png", 128, 128);
    rooms(3);
    RoomListLayer* chooser = RoomListLayer::create(2);
    scene()->addChild(chooser, 200, LobbyTag::RoomList);
    stepSeconds(0.2f);
    deliver(0x030104, leaders());
    eng::Node* guide = guideLayer(chooser);
    ASSERT_TRUE(guide);
    ASSERT_TRUE(overlayShown(chooser));

    // Both counts are taken before showGuide is called again, to catch a second layer on the
    // chooser as well as extra parts in the existing one.
    const size_t children = chooser->getChildrenCount();
    const size_t guideParts = guide->getChildrenCount();
    chooser->showGuide();
    EXPECT_EQ(chooser->getChildrenCount(), children) << "a second guide changes nothing";
    EXPECT_EQ(guideLayer(chooser), guide);
    EXPECT_EQ(guide->getChildrenCount(), guideParts);

    eng::Node* head = test::found(chooser->getpListView()->getItem(0), "item 0 of the list")->getChildByName("headBg2");
    ASSERT_TRUE(head);
    const eng::Vec2 at = test::worldCenter(head);
    const float left = head->convertToWorldSpace(eng::Vec2::ZERO).x;
    // These three lines check the layout the test depends on: the head begins left of the hole,
    // which starts at x 100, while its centre lies inside. If they fail, the taps below would
    // prove nothing.
    ASSERT_LT(left, 95.f);
    ASSERT_GT(at.x, 100.f);
    ASSERT_LT(at.x, 230.f);
    clearRequests();
    // Halfway between the head's left edge and the hole's: with the edge at 80 the tap lands at
    // 90, on the head but outside the hole. So it is the blocker that stops it, not a miss.
    tapAt(eng::Vec2((left + 100) / 2, at.y));
    EXPECT_EQ(countOf(0x030101), 0) << "a touch left of the hole reaches no head";
    EXPECT_EQ(guideLayer(chooser), guide);

    // The head tapped belongs to item 0, room 100, yet the request must name 101, the room flagged
    // in the reply. While the guide is up, the flag decides whose board opens.
    tapAt(at);
    std::vector<test::ClientFrame> asked = requestsOf(0x030101);
    ASSERT_EQ(asked.size(), 1u) << "the head in the hole opens a board";
    PayloadReader r = asked[0].reader();
    r.readInt();
    EXPECT_EQ(r.readChar(), 3);
    EXPECT_EQ(r.readInt(), 101) << "the flagged room's board";
    EXPECT_FALSE(guideLayer(chooser));
    EXPECT_FALSE(overlayShown(chooser));
    // Ending the guide has to undo its lock on the list; if touch or direction were not restored,
    // the rooms could no longer be scrolled.
    EXPECT_TRUE(chooser->getpListView()->isTouchEnabled());
    EXPECT_EQ(chooser->getpListView()->getDirection(), eng::ui::ScrollView::Direction::HORIZONTAL);
}

TEST_F(RoomRules, RoomBoardPagesByTensAndAClosedBoardIsLeftAlone) {
    rooms(2);
    eng::UserDefault::getInstance()->setBoolForKey("roomList_rank_key4", false);
    RoomListLayer* chooser = RoomListLayer::create(2);
    scene()->addChild(chooser, 200, LobbyTag::RoomList);
    // Item 1 is room 101. Its head can be tapped although no leaders have been delivered, and the
    // request carries that room's id.
    eng::Node* head = test::found(chooser->getpListView()->getItem(1), "item 1 of the list")->getChildByName("headBg2");
    ASSERT_TRUE(head);
    clearRequests();
    chooser->rankBgClick(head, eng::ui::Widget::TouchEventType::ENDED);
    std::vector<test::ClientFrame> asked = requestsOf(0x030101);
    ASSERT_EQ(asked.size(), 1u);
    PayloadReader r = asked[0].reader();
    r.readInt();
    EXPECT_EQ(r.readChar(), 3);
    EXPECT_EQ(r.readInt(), 101);
    // The last value is the rank of the first row wanted: 1 for a new board, and 11 further down
    // once ten rows are shown.
    EXPECT_EQ(r.readShort(), 1);
    ASSERT_TRUE(chooser->getlianRankListView());

    // The log is emptied first so that the counts below cover this one page. The header's search
    // text does not match the row lines, which have \"for\" before the dashes.
    clearConsole();
    deliver(0x030102, boardPage(25, 1, 10));
    EXPECT_EQ(chooser->getlianRankListView()->getItemsCount(), 10u);
    EXPECT_EQ(logCount("RoomListLayer parseRankListData----->> topType = 7,totalTopCount = 25,timeStr = 今日,myNo = "
                       "0,myScore = 0,awardCount = 0"),
              1);
    EXPECT_EQ(logCount("parseRankListData----->> "), 1) << "the header once, with the chooser's prefix";
    EXPECT_EQ(logCount("RoomListLayer parseRankListData for----->> "), 10) << "one line a row";
    EXPECT_EQ(logCount("RoomListLayer parseRankListData for----->> no = 2,userID = 501,nickName = p,iconID = 3,vip = "
                       "2,iconShow = ,officeName = 官,score = 5,iconFramePic = 2710"),
              1);
    clearRequests();
    // The handler gets null for the list, so it has to work with the board list the chooser keeps.
    // The second call comes while the first is still waiting and must add neither a row nor a
    // request.
    chooser->rankListviewScrollEvent(nullptr, eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
    chooser->rankListviewScrollEvent(nullptr, eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
    EXPECT_EQ(chooser->getlianRankListView()->getItemsCount(), 11u) << "one loading row";
    // The request is looked for after 1.2 seconds because it goes out after a wait and not at the
    // moment of the scroll.
    stepSeconds(1.2f);
    asked = requestsOf(0x030101);
    ASSERT_EQ(asked.size(), 1u) << "a second scroll within the wait asks nothing";
    PayloadReader page = asked[0].reader();
    page.readInt();
    page.readChar();
    page.readInt();
    EXPECT_EQ(page.readShort(), 11);

    // Ranks 11 to 20 and then 21 to 25 complete the board: 10 + 10 + 5 = 25 items. A loading row
    // left behind would make it 26.
    deliver(0x030102, boardPage(25, 11, 10));
    deliver(0x030102, boardPage(25, 21, 5));
    EXPECT_EQ(chooser->getlianRankListView()->getItemsCount(), 25u);
    clearRequests();
    chooser->rankListviewScrollEvent(nullptr, eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
    stepSeconds(1.2f);
    EXPECT_TRUE(requestsOf(0x030101).empty()) << "25 rows are all";

    // The board closes; a late page and a pending next page touch nothing.
    eng::Node* board = chooser->getChildByTag(RoomListLayer::kRoomBoardTag);
    ASSERT_TRUE(board);
    board->removeFromParent();
    // The chooser's pointer to the list must become null with the board, because both the page
    // handler and the scroll handler go by it; otherwise they would reach into a removed list.
    EXPECT_FALSE(chooser->getlianRankListView());
    // A total of 40 with ten rows would call for another page if a board were open, so the silence
    // that follows comes from the closed board and not from a finished one.
    deliver(0x030102, boardPage(40, 1, 10));
    chooser->rankListviewScrollEvent(nullptr, eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM);
    stepSeconds(1.2f);
    EXPECT_TRUE(requestsOf(0x030101).empty());
}

TEST_F(RoomRules, CreateFormChoosesTypeAndLengthAndTheBackKeyClosesFormsInOrder) {
    // Choices are hit by position, so their pictures need a real size for a touch at a choice's
    // centre to land on it.
    for (const char* f : {"invite_huanle.png", "invite_laizi.png", "invite_jushu.png", "invite_creat_btn.png"})
        test::addFrame(f, 300, 160);
    InviteFightLayer* window = InviteFightLayer::create();
    mainView()->addChild(window, 200, MainViewLayer::kInviteFightTag);
    PayloadWriter offer;
    // One game type, 7002, and two lengths: number 21 with 8 hands and number 22 with 16. Each
    // length takes four values, its number third and its hands last.
    offer.writeShort(1).writeInt(7002).writeChar(2).writeString("欢乐");
    offer.writeShort(2).writeChar(0).writeInt(0).writeChar(21).writeShort(8);
    offer.writeChar(5).writeInt(3000).writeChar(22).writeShort(16);
    deliver(0x060131, offer);
    auto* form = dynamic_cast<FightCreateRoomLayer*>(window->getChildByTag(InviteFightLayer::kCreateFormTag));
    ASSERT_TRUE(form) << "the offer opens the create form";
    stepSeconds(0.5f);  // the form has opened
    eng::Node* bg = form->getpBg();
    EXPECT_TRUE(bg->getChildByTag(8));
    EXPECT_FALSE(bg->getChildByTag(9)) << "one type offered, one type shown";
    // Tag 12 is the second length, as the touch on it below selects level 2; a third would have
    // tag 13, and only two are offered.
    EXPECT_TRUE(bg->getChildByTag(12));
    EXPECT_FALSE(bg->getChildByTag(13));
    window->selectTouchLogic(test::worldCenter(test::found(bg->getChildByTag(12), "the node tagged 12")));
    EXPECT_EQ(window->getSelectedLevel(), 2);
    window->selectTouchLogic(eng::Vec2(1, 1));
    EXPECT_EQ(window->getSelectedLevel(), 2) << "a touch on nothing changes nothing";
    clearRequests();
    window->onCresteBtnEvent(nullptr);
    std::vector<test::ClientFrame> create = requestsOf(0x060134);
    ASSERT_EQ(create.size(), 1u);
    PayloadReader r = create[0].reader();
    EXPECT_EQ(r.readInt(), 7002);
    EXPECT_EQ(r.readShort(), 2);
    // 22 is the number the offer gave to the second length, so the touch on tag 12 has reached the
    // request; 21 would mean that the first was still selected.
    EXPECT_EQ(r.readShort(), 22);

    // The join form is opened before the create form, so the back key meets them in reverse. The
    // selection was 2 and must fall back to 1 with the new form, or a choice from the last form
    // would be sent unseen.
    window->showCreateJoinGame();
    window->showCreateInviteRoom();
    EXPECT_EQ(window->getSelectedLevel(), 1) << "a new form starts at the first choice";
    // False means that the key was used up by closing a form; true means that no form was left to
    // close. One call closes one form.
    EXPECT_FALSE(window->onKeyBoardBack()) << "the create form goes first";
    EXPECT_FALSE(window->getChildByTag(InviteFightLayer::kCreateFormTag));
    EXPECT_FALSE(window->onKeyBoardBack()) << "then the join form";
    EXPECT_FALSE(window->getChildByTag(InviteFightLayer::kJoinFormTag));
    EXPECT_TRUE(window->onKeyBoardBack()) << "then the table may be left";
}

TEST_F(RoomRules, MatchBoardReadsAFlagPerRowAndNoClosingText) {
    RoomListLayer* chooser = RoomListLayer::create(1);
    mainView()->addChild(chooser, 200, MainViewLayer::kMatchListTag);
    // The handler takes the board's number from the sender's tag, so a bare node with tag 9 is
    // enough to press the button. It lives on the stack and must not be added to a parent.
    eng::Node ranking;
    ranking.setTag(9);
    clearRequests();
    chooser->TouchSpriteBtnEvent(&ranking);
    std::vector<test::ClientFrame> asked = requestsOf(0x030101);
    ASSERT_EQ(asked.size(), 1u);
    PayloadReader r = asked[0].reader();
    r.readInt();
    // Board kind 1 is the match board, where the room board asks with kind 3. The 9 that follows
    // is the sender's tag.
    EXPECT_EQ(r.readChar(), 1);
    EXPECT_EQ(r.readInt(), 9);
    ASSERT_TRUE(chooser->getmatchRankListView());
    PayloadWriter w;
    // The fourth value is the player's own rank, 2, and comes back at the end of the test in the
    // line for the current rank. The last short is the number of rows in this page.
    w.writeInt(9).writeInt(2).writeString("本周").writeInt(2).writeString("").writeShort(0).writeShort(2);
    w.writeInt(1).writeInt(501).writeString("a").writeString("").writeInt(3).writeChar(0);
    w.writeString("").writeString("3,1,0").writeString("2710");
    w.writeInt(2).writeInt(900).writeString("me").writeString("").writeInt(3).writeChar(1);
    w.writeString("").writeString("2,1").writeString("2710");
    // One flag per row and then the payload ends. boardPage adds a closing text here for a room
    // board; trying to read one for a match board would run past the end.
    w.writeChar(0).writeChar(1);
    deliver(0x030102, w);
    eng::ui::ListView* list = chooser->getmatchRankListView();
    ASSERT_EQ(list->getItemsCount(), 2u);
    // The score text is split at its commas into three columns: 3,1,0 fills them, so both 3 and 0
    // appear. The second row's 2,1 has two pieces, and then no column is filled, not even the
    // first.
    EXPECT_TRUE(test::showsText(list->getItem(0), "3"));
    EXPECT_TRUE(test::showsText(list->getItem(0), "0"));
    EXPECT_FALSE(test::showsText(list->getItem(1), "2")) << "a score of two pieces fills no column";
    EXPECT_EQ(chooser->getCur_match_rank()->getString(),
              ZQXMLManager::getInstance()->formatZQString("rank_cur_rank", "RankLayer", 2));
}

TEST_F(RoomRules, RecordWithoutHandsShowsOnlyItsNote) {
    // PlayCount and Score keep their defaults, so the record has players and totals but no hands.
    // The window must then leave out both the header and the list and show its note instead.
    RoomPlayListStruct record;
    record.UserCount = 2;
    record.UserID = {900, 501};
    record.NickName = {"Ann", "Bob"};
    record.TScore = {3, -3};
    LobbyInviteRecordLayer* window = LobbyInviteRecordLayer::createWithData(record);
    ASSERT_TRUE(window);
    scene()->addChild(window, 1000);
    EXPECT_TRUE(test::showsText(window, ZQXMLManager::getInstance()->getZQStringFromXML("intive_null", "Other")));
    EXPECT_FALSE(window->getpBg()->getChildByName("header"));
    EXPECT_FALSE(window->getpBg()->getChildByName("hands"));
    // Zero counts as not negative and gets a plus sign; the minus sign comes with the number
    // itself, so none is added for -12.
    EXPECT_EQ(LobbyInviteRecordLayer::scoreText(0), "+0");
    EXPECT_EQ(LobbyInviteRecordLayer::scoreText(12), "+12");
    EXPECT_EQ(LobbyInviteRecordLayer::scoreText(-12), "-12");
}

}  // namespace
