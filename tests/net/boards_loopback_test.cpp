// The leaderboard over the loopback connection: the lobby's first request, pages, tabs, the page
// timers and the award dialogs, as the server and the player see them.
#include <gtest/gtest.h>
#include <tuple>
#include <vector>
#include "2d/Label.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/ZQDataManager.h"
#include "Control/Data/GameRoom.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/TopAwardInfoDialog.h"
#include "View/Room/RoomListLayer.h"
#include "scene/BoardsPayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"

namespace {

using namespace boardstest;
using Ask = std::tuple<int, int, int, int>;  // mode, board, start, count

class BoardsLoopback : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        lobby = LobbyScene::create();
        runScene(lobby);
        clearRequests();
    }
    std::vector<Ask> asks() {
        std::vector<Ask> out;
        for (const test::ClientFrame& f : requestsOf(kTopScoreRequest)) {
            test::PayloadReader r = f.reader();
            r.readInt();
            const int mode = r.readChar();
            const int board = r.readInt();
            const int start = r.readShort();
            out.emplace_back(mode, board, start, r.readShort());
        }
        return out;
    }
    RankLayer* findWindow() { return dynamic_cast<RankLayer*>(scene()->getChildByTag(LobbyTag::Leaderboards)); }
    RankLayer* window() { return test::found(findWindow(), "the leaderboard window"); }
    static eng::Node* tagged(int tag) {
        eng::Node* node = eng::Node::create();
        node->setTag(tag);
        return node;
    }
    void press(int tag) { window()->onTouchSpritePree(tagged(tag)); }
    void scrollToBottom() { window()->listviewScrollEvent(nullptr, eng::ui::ScrollView::EventType::SCROLL_TO_BOTTOM); }
    size_t items(int type) { return test::found(window()->listOf(type), "the board's list")->getItemsCount(); }
    // The lobby's leaderboard button, answered with the first match page.
    void open(int total = 35) {
        lobby->getpMainView()->getpBottomBar()->onTouchSpriteDepress(tagged(26));
        ASSERT_FALSE(asks().empty());
        ASSERT_EQ(asks().back(), Ask(1, 9, 1, 10));
        deliver(kTopScore, boardPage(9, total, 1, 10, 4, {}, {}, 0, "1,2,3"));
        ASSERT_NE(findWindow(), nullptr);
        clearRequests();
    }
    // A row's nickname colour, red or not.
    bool redName(int type, int index) {
        eng::Node* row =
            test::found(test::found(window()->listOf(type), "the board's list")->getItem(index), "the row");
        auto* nick = dynamic_cast<eng::Label*>(row->getChildren().at(0)->getChildByName("nickname"));
        return nick && nick->getTextColor().r == 255 && nick->getTextColor().g == 0;
    }
    // The room chooser of play 2, with one room.
    RoomListLayer* openChooser() {
        auto* list = new std::vector<GameRoom*>();
        auto* room = new GameRoom();
        room->setGZID(100);
        room->setPlayType(2);
        list->push_back(room);
        ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, list);
        RoomListLayer* chooser = RoomListLayer::create(2);
        scene()->addChild(chooser, 200, LobbyTag::RoomList);
        return chooser;
    }
    LobbyScene* lobby = nullptr;
};

TEST_F(BoardsLoopback, TheLobbyButtonOpensTheMatchBoardAndATabAsksItsFirstPageUntilItComes) {
    open();
    EXPECT_EQ(window()->getCurType(), 9);
    EXPECT_EQ(items(9), 10u);
    EXPECT_TRUE(test::found(window()->listOf(9), "the match board's list")->isVisible());
    press(RankLayer::kTabDay);
    EXPECT_EQ(window()->getCurType(), 9) << "the window waits for the page";
    // A page that cannot be read is dropped: the tab is not dead for it.
    deliver(kTopScore, test::PayloadWriter().writeInt(1));
    press(RankLayer::kTabDay);
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(1, 1, 1, 10), Ask(1, 1, 1, 10)}));
    press(RankLayer::kTabDay);
    ASSERT_EQ(asks().size(), 3u) << "an unanswered page leaves the tab asking";
    deliver(kTopScore, boardPage(1, 35, 1, 10, 2));
    EXPECT_EQ(window()->getCurType(), 1);
    EXPECT_EQ(items(1), 10u);
    deliver(kTopScore, boardPage(1, 35, 1, 10, 2));
    EXPECT_EQ(items(1), 10u) << "the first page asked again is not shown twice";
    EXPECT_FALSE(test::found(window()->listOf(9), "the match board's list")->isVisible());
    clearRequests();
    press(RankLayer::kTabMatch);
    EXPECT_TRUE(asks().empty()) << "a stored board is drawn from its rows";
    EXPECT_EQ(window()->getCurType(), 9);
}

TEST_F(BoardsLoopback, AShortFirstPageThatComesTwiceIsShownOnce) {
    open();
    struct Case {
        int tab, board, rows;
    };
    // One row is the edge: the page's first place is then also the last place held.
    const Case cases[] = {{RankLayer::kTabDay, 1, 1}, {RankLayer::kTabSeason, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        press(c.tab);
        deliver(kTopScore, boardPage(c.board, c.rows, 1, c.rows, 2));
        deliver(kTopScore, boardPage(c.board, c.rows, 1, c.rows, 2));
        ASSERT_EQ(window()->getCurType(), c.board);
        EXPECT_EQ(items(c.board), size_t(c.rows));
    }
}

TEST_F(BoardsLoopback, AScrollAsksTheNextPageAfterItsWaitAndItsFlagsLandOnItsOwnRows) {
    open();
    press(RankLayer::kTabDay);
    deliver(kTopScore, boardPage(1, 35, 1, 10, 2));
    clearRequests();
    scrollToBottom();
    scrollToBottom();
    EXPECT_EQ(items(1), 11u) << "one loading row";
    stepSeconds(1.0f);
    EXPECT_TRUE(asks().empty());
    stepSeconds(0.2f);
    ASSERT_EQ(asks(), std::vector<Ask>({Ask(1, 1, 11, 10)}));
    deliver(kTopScore, boardPage(1, 35, 11, 10, 2, {}, {0, 0, 1}));
    EXPECT_EQ(items(1), 20u) << "the loading row goes";
    EXPECT_TRUE(redName(1, 11));
    EXPECT_FALSE(redName(1, 12)) << "the page's third flag greys its own third row";
    EXPECT_TRUE(redName(1, 2)) << "the first page's rows keep theirs";
}

TEST_F(BoardsLoopback, PagingStopsAtOneHundredRowsAndAtTheBoardsTotal) {
    open(35);
    press(RankLayer::kTabSeason);
    deliver(kTopScore, boardPage(2, 500, 1, 10, 7));
    for (int start = 11; start <= 91; start += 10) {
        clearRequests();
        scrollToBottom();
        stepSeconds(1.2f);
        ASSERT_EQ(asks(), std::vector<Ask>({Ask(1, 2, start, 10)}));
        deliver(kTopScore, boardPage(2, 500, start, 10, 7));
    }
    EXPECT_EQ(items(2), 100u);
    clearRequests();
    scrollToBottom();
    stepSeconds(1.2f);
    EXPECT_TRUE(asks().empty()) << "no page past place 100";
    EXPECT_EQ(items(2), 100u);

    press(RankLayer::kTabMatch);
    scrollToBottom();
    stepSeconds(1.2f);
    ASSERT_EQ(asks().size(), 1u);
    deliver(kTopScore, boardPage(9, 35, 11, 10, 4));
    deliver(kTopScore, boardPage(9, 35, 21, 5, 4));
    clearRequests();
    scrollToBottom();
    stepSeconds(1.2f);
    EXPECT_TRUE(asks().empty()) << "25 rows are not a whole page";
}

TEST_F(BoardsLoopback, ATabPressedBeforeThePageTimerFiresStillAsksTheScrolledBoard) {
    open();
    press(RankLayer::kTabDay);
    deliver(kTopScore, boardPage(1, 35, 1, 10, 2));
    clearRequests();
    scrollToBottom();
    stepSeconds(0.5f);
    press(RankLayer::kTabMatch);
    EXPECT_EQ(window()->getCurType(), 9);
    scrollToBottom();
    stepSeconds(0.7f);
    ASSERT_EQ(asks(), std::vector<Ask>({Ask(1, 1, 11, 10)})) << "its own board with its own start, and only once";
    deliver(kTopScore, boardPage(1, 35, 11, 10, 2));
    EXPECT_EQ(window()->getCurType(), 1) << "the page shows the board it names";
    EXPECT_EQ(items(1), 20u);
    EXPECT_EQ(items(9), 10u);
}

TEST_F(BoardsLoopback, TheAskButtonOpensOneAwardDialogPerReply) {
    open();
    press(RankLayer::kTabRenqi);
    deliver(kTopScore, boardPage(6, 5, 1, 5, 1));
    clearRequests();
    press(RankLayer::kAsk);
    EXPECT_EQ(asks(), std::vector<Ask>({Ask(2, 6, 0, 0)}));
    deliver(kTopAward, awardTable(6, 5, "周", {{{1, 1}, "100金"}, {{2, 10}, "10金"}}));
    deliver(kTopAward, awardTable(7, 3, "天", {}));
    std::vector<TopAwardInfoDialog*> dialogs;
    for (eng::Node* child : scene()->getChildren())
        if (auto* d = dynamic_cast<TopAwardInfoDialog*>(child)) dialogs.push_back(d);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), 1000);
    EXPECT_TRUE(test::showsText(dialogs[0], "人气榜前5名有奖励，每周结算，周发放")) << "the number comes first";
    EXPECT_TRUE(test::showsText(dialogs[0], "第1名"));
    EXPECT_TRUE(test::showsText(dialogs[0], "第2-10名"));
    EXPECT_TRUE(test::showsText(dialogs[1], "连胜榜规则"));
    EXPECT_TRUE(test::showsText(dialogs[1], "每天结算一次，前3名可获得奖励\n共3个名次")) << "backslash-n breaks the line";
}

TEST_F(BoardsLoopback, OneMatchPageReadsTheSameForTheBoardAndTheRoomChooser) {
    const test::PayloadWriter page = boardPage(9, 12, 1, 2, 1, {{1, "a", "", "x"}}, {1, 0}, 2, "7,8,9");
    deliver(kTopScore, page);
    ASSERT_NE(findWindow(), nullptr) << "a page with no window open opens one";
    EXPECT_EQ(items(9), 2u);
    EXPECT_FALSE(redName(9, 0)) << "the flag byte after the rows";
    EXPECT_TRUE(redName(9, 1));
    EXPECT_TRUE(test::showsText(window(), "9")) << "the third match column";
    window()->removeFromParent();

    RoomListLayer* chooser = openChooser();
    chooser->showMatchRankDialog();
    deliver(kTopScore, page);
    ASSERT_NE(chooser->getmatchRankListView(), nullptr);
    EXPECT_EQ(chooser->getmatchRankListView()->getItemsCount(), 2u);
    EXPECT_EQ(findWindow(), nullptr) << "the chooser took it";
    EXPECT_TRUE(test::showsText(chooser->getmatchRankListView(), "9")) << "the third match column";
}

TEST_F(BoardsLoopback, TheRoomBoardsPageClosesWithTheTitleTheChooserShows) {
    RoomListLayer* chooser = openChooser();
    ASSERT_GT(chooser->getpListView()->getItemsCount(), 0u);
    chooser->rankBgClick(chooser->getpListView()->getItem(0)->getChildByName("headBg1"),
                         eng::ui::Widget::TouchEventType::ENDED);
    deliver(kTopScore, boardPage(7, 12, 1, 2));
    ASSERT_NE(chooser->getlianRankListView(), nullptr);
    EXPECT_EQ(chooser->getlianRankListView()->getItemsCount(), 2u);
    EXPECT_TRUE(test::showsText(chooser, "房间连胜榜"));
}

}  // namespace
