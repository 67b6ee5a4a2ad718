// The hundred-player scene's windows and readers: chat, the players without a seat, a player's
// card, the jackpot information, the results history, the rules, the charge messages.
#include <gtest/gtest.h>
#include "BaseCore/SuperRichText.h"
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Menu.h"
#include "2d/Scale9Sprite.h"
#include "BaiRenFixture.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/TalkDialog.h"
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/FlashMsg.h"
#include "HostClasses.h"
#include "ShopLobbyFixture.h"
#include "ShopPayloads.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenAwardPoolTipLayer.h"
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenChatLayer.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenKinds.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenWinLine.h"
#include "View/BaiRen/ChatAMessageItem.h"
#include "View/BaiRen/ChatAMessageList.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/BaiRen/DNPerSonInfoLayer.h"
#include "View/BaiRen/NoSeatUserLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/Shop/QuickChargeMenu.h"
#include "support/Found.h"
#include "support/Toasts.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"
#include "2d/Sprite.h"

namespace {

using namespace bairentest;

// Adds one toast check to the shared scene fixture. The tests below mostly follow one path:
// enter() brings up the table, deliver() hands the scene a server message built by a payload
// writer, and the result is read from the nodes on the scene or from the recorded client requests.
// Where requests are counted, clearRequests() comes after the setup, because entering may have
// sent some of its own.
class BaiRenSceneTest : public BaiRenScene {
protected:
    // Exactly one toast shows, with this text, for this long.
    void expectOneToast(const std::string& text, float seconds) {
        // The step runs inside the watcher, so the toast has to appear during that one step. A
        // test that steps again between its delivery and this call may find nothing here.
        const std::vector<test::ToastSeen> toasts = test::watchToasts([this] { step(); });
        // A failed ASSERT leaves only this helper, not the test that called it. It still guards
        // the two reads of toasts[0] below.
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].text, text);
        EXPECT_NEAR(toasts[0].seconds, seconds, 0.1f);
    }
};

// Runs five entry replies through a fresh scene each. A refusal must leave a reason in UserDefault
// and move on to LoadingScene; a reply that is no refusal for this mode must leave the scene as it
// was, with no table built.
TEST_F(BaiRenSceneTest, ARefusedEntryGoesBackToTheLobbyWithItsReasonAndAWaitForTheLastRoundStays) {
    struct Case {
        int result;
        int mode;
        const char* reason;  // null: the scene stays, nothing kept
    };
    // The bare 7 gets the same text as Full. The last row repeats the GoldShort result of the
    // first with another mode, which shows that the mode is checked too: the same result then
    // changes nothing.
    const Case cases[] = {
        {WanRenEnter::GoldShort, WanRenMode::Hundred, "进入万人场失败 金币不足。"},
        {WanRenEnter::Full, WanRenMode::Hundred, "您上局尚未结束，请稍后再进。"},
        {7, WanRenMode::Hundred, "您上局尚未结束，请稍后再进。"},
        {WanRenEnter::WaitLastGame, WanRenMode::Hundred, nullptr},
        {WanRenEnter::GoldShort, WanRenMode::Other, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << ", mode " << c.mode);
        // A refused case has already left the scene, so each case needs a new one. m_scene has to
        // follow it, as the staying cases compare the running scene with it.
        runScene(m_scene = BaiRenBasicScene::create());
        // UserDefault outlives the scene. Without this reset the WaitLastGame case would read the
        // text stored by the case before it and fail.
        eng::UserDefault::getInstance()->setStringForKey("wanren_err", "");
        deliver(kEnterResult, enterReply(c.result, c.mode));
        step();
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("wanren_err", ""), c.reason ? c.reason : "");
        if (c.reason) {
            EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
        } else {
            EXPECT_EQ(scene(), m_scene);
            // Staying in the scene is not the same as entering: no table may exist yet.
            EXPECT_EQ(table(), nullptr);
        }
    }
}

// duplicateKey() gives -1 when no message type is routed twice; otherwise the failure prints the
// value it returned, which helps to find the double entry.
TEST_F(BaiRenSceneTest, ItsRoutingTableNamesNoTypeTwice) {
    EXPECT_EQ(BaiRenBasicScene::msgRoutes().duplicateKey(), -1);
}

// Player 31 is the own player. The first message seats him in chair 3, the second answers a move
// to chair 5 with code 8, and the move must leave both chairs untouched and explain itself in a
// toast.
TEST_F(BaiRenSceneTest, AChangeOfChairAfterBettingIsRefusedAndTheSeatStays) {
    enter();
    deliver(kSeat, seatMessage(1, 1, {31, "me", 3}));
    ASSERT_NE(table()->getUserSite(31), nullptr);
    deliver(kSeat, seatMessage(8, 1, {31, "me", 5}));
    EXPECT_EQ(test::found(table()->getUserSite(31), "the own chair")->getUserInfos()->getSeat(), 3);
    // Chairs count from 1 and the list from 0, so chair 5 is at index 4. A user id of 0 marks a
    // chair nobody sits on.
    EXPECT_EQ(table()->getOtherPlayers().at(4)->getUserInfos()->getUserId(), 0) << "chair 5 stays empty";
    expectOneToast("大人，您已下注，无法换座，只有在未下注时才能换座！", 4.0f);
}

// A player entering with seat 0 has no chair and is held in the last entry of getOtherPlayers().
// Sitting down must copy him to his chair and clear that entry, or he would be found twice.
TEST_F(BaiRenSceneTest, APlayerWhoSitsDownLeavesTheUnseatedPlayersSlot) {
    EnterState state;
    state.seats = {{40, "p1", 0}};
    enter(state);
    ASSERT_FALSE(table()->getOtherPlayers().empty());
    // The pointer is taken before the message and read after it, so the test relies on the slot
    // being emptied in place and not deleted.
    BaiRenOther* unseated = table()->getOtherPlayers().back();
    ASSERT_EQ(unseated->getUserInfos()->getUserId(), 40);
    deliver(kSeat, seatMessage(1, 1, {40, "p1", 2}));
    // Chair 2 is index 1.
    EXPECT_EQ(table()->getOtherPlayers().at(1)->getUserInfos()->getUserId(), 40);
    EXPECT_EQ(unseated->getUserInfos()->getUserId(), 0);
    EXPECT_EQ(unseated->getUserInfos()->getSeat(), 0);
}

// Sends a match notice and a broadcast list twice, first while no table exists and then after
// entering. Both passes expect the same outcome, so neither handler may depend on the table.
TEST_F(BaiRenSceneTest, MatchNoticesAndBroadcastsArriveWithOrWithoutATable) {
    for (const bool withTable : {false, true}) {
        SCOPED_TRACE(withTable ? "with a table" : "before the table");
        if (withTable) enter();
        // The queue lives in the UserData singleton and keeps the messages of the first pass, so
        // the test compares growth and not the absolute size.
        const size_t before = UserData::getInstance()->getFlashMsgList().size();
        // Each log line below must occur once per pass; lines left from the first pass would make
        // the count 2.
        clearConsole();
        test::PayloadWriter notice;
        // Of the two strings only the second, the notice text, is expected in the toast.
        notice.writeChar(1).writeInt(2).writeString("cup").writeInt(3).writeString("the match begins").writeInt(4);
        deliver(0x060235, notice);
        test::PayloadWriter list;
        // The list starts with the delay and the number of entries, then each entry gives id,
        // type, content, language and position. The count must match the entries written, as it
        // tells the reader how many follow.
        list.writeInt(30).writeShort(2);
        list.writeInt(7).writeChar(1).writeString("first").writeChar(0).writeString("1");
        list.writeInt(8).writeChar(2).writeString("second").writeChar(1).writeString("2,3");
        deliver(0x010209, list);
        const std::vector<FlashMsg*> queue = UserData::getInstance()->getFlashMsgList();
        ASSERT_EQ(queue.size(), before + 2) << "every screen's broadcast is queued";
        EXPECT_EQ(queue.back()->getContent(), "second");
        // The first line belongs to the whole list; the others carry values that only the second
        // entry has, so a count of 1 also shows that reading stayed aligned past the first entry.
        for (const char* line : {"delay = 30, count = 2", "msgId = 8", "type = 2", "content = second", "language = 1",
                                 "showPos = 2,3"})
            EXPECT_EQ(logCount(line), 1) << line;
        EXPECT_EQ(logCount("held back"), 0);
        expectOneToast("the match begins", 5.0f);
    }
}

// Follows four chat lines through a ticker of three reused items. Lines one to three fill items 0,
// 1 and 2, and line four takes item 0 again. Only the line sent with site 5 also opens a bubble.
TEST_F(BaiRenSceneTest, ChatLinesGoToTheTickerAndBubblesByTheSendersSite) {
    EnterState state;
    state.seats = {{40, "p1", 5}};
    enter(state);
    ChatAMessageList* ticker = table()->getChatAMessageList();
    deliver(kChatLine, chatLine(40, 0, "one"));
    EXPECT_EQ(countOnScene<TalkDialog>(), 0) << "site 0 shows no bubble";
    EXPECT_TRUE(test::found(ticker->getItem(0), "item 0 of the list")->isVisible());
    EXPECT_EQ(test::found(ticker->getItem(0), "item 0 of the list")->getLabel()->getString(), "p：one");
    // The item already exists before its first line and is merely hidden, which is why the test
    // asks for visibility and not for null.
    EXPECT_FALSE(test::found(ticker->getItem(1), "item 1 of the list")->isVisible());
    deliver(kChatLine, chatLine(40, 5, "two"));
    TalkDialog* bubble = onScene<TalkDialog>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getPosition(), DP(1430, 600));
    EXPECT_TRUE(bubble->isFlippedX());
    deliver(kChatLine, chatLine(40, 0, "three"));
    deliver(kChatLine, chatLine(40, 0, "four"));
    EXPECT_EQ(test::found(ticker->getItem(0), "item 0 of the list")->getLabel()->getString(), "p：four") << "the fourth line reuses the first item";
    // Rows stand 58 units apart with the newest lowest: after four lines item 0 (four) is at 124,
    // item 2 (three) at 182 and item 1 (two) at 240. Position follows age, not the item's index.
    EXPECT_EQ(test::found(ticker->getItem(0), "item 0 of the list")->getPositionY(), DP(16, 124).y);
    EXPECT_EQ(test::found(ticker->getItem(2), "item 2 of the list")->getPositionY(), DP(16, 182).y);
    EXPECT_EQ(test::found(ticker->getItem(1), "item 1 of the list")->getPositionY(), DP(16, 240).y);
    EXPECT_EQ(test::found(ticker->getItem(1), "item 1 of the list")->getLabel()->getOpacity(), 127) << "the oldest row is half transparent";
    // The wait goes half a second past the eleven, leaving room for frame steps.
    stepSeconds(11.5f);
    EXPECT_FALSE(test::found(ticker->getItem(0), "item 0 of the list")->isVisible()) << "a line stays about eleven seconds";
}

// The plate is max(317, text + 90) design units wide, so texts up to 227 units share the smallest
// plate. One short and one very long line take the two sides of that limit.
TEST_F(BaiRenSceneTest, ATickerLinesPlateIsNinetyWiderThanItsTextButNeverBelow317) {
    enter();
    ChatAMessageList* ticker = table()->getChatAMessageList();
    const std::string lines[] = {"ok", std::string(60, 'w')};
    for (size_t i = 0; i < 2; ++i) {
        deliver(kChatLine, chatLine(40, 0, lines[i]));
        ChatAMessageItem* item = ticker->getItem(int(i));
        ASSERT_NE(item, nullptr) << "item i of the list";
        const float text = item->getLabel()->getContentSize().width;
        const eng::Size plate = item->getPlate()->getContentSize();
        SCOPED_TRACE(lines[i]);
        EXPECT_FLOAT_EQ(plate.height, D(48));
        if (i == 0) {
            // Checks the premise first: were the font to make this text wider than 227 units, the
            // expectation below would be testing the wrong branch.
            ASSERT_LT(text + D(90), D(317)) << "a short line";
            EXPECT_FLOAT_EQ(plate.width, D(317));
        } else {
            ASSERT_GT(text + D(90), D(317)) << "a long line";
            EXPECT_FLOAT_EQ(plate.width, text + D(90));
        }
    }
    // A line's text and plate stand on one middle line, 14.4 below its row's point: a fifth up from
    // the bottom of the line's 48 units, which its row point holds at their middle.
    ChatAMessageItem* newest = ticker->getItem(1);
    ASSERT_NE(newest, nullptr);
    // Label, plate and row point are compared in world space because their positions are given
    // relative to their own parents.
    const eng::Vec2 row = ticker->convertToWorldSpace(DP(16, 124));
    const eng::Vec2 text = newest->getLabel()->getParent()->convertToWorldSpace(newest->getLabel()->getPosition());
    const eng::Vec2 plate = newest->getPlate()->getParent()->convertToWorldSpace(newest->getPlate()->getPosition());
    // Half of 48 is 24, and 24 - 14.4 = 9.6, which is the fifth of the height; 0.3 * 48 gives the
    // 14.4.
    EXPECT_NEAR(text.y, row.y - 0.3f * D(48), 0.01f);
    EXPECT_NEAR(plate.y, text.y, 0.01f);
    EXPECT_NEAR(text.x, row.x + D(10), 0.01f);
    EXPECT_NEAR(plate.x, row.x, 0.01f);
    // Without retina the same widths in design units: half the points.
    test::applyScreen(test::screens().back());
    // Made after the screen change, so it is sized for the new screen: 317 becomes 158.5 points
    // and the margin of 90 becomes 45.
    ChatAMessageItem* half = ChatAMessageItem::create();
    scene()->addChild(half);
    half->setMessageStr("ok");
    EXPECT_FLOAT_EQ(half->getPlate()->getContentSize().width, 317 / 2.f);
    half->setMessageStr(lines[1]);
    EXPECT_FLOAT_EQ(half->getPlate()->getContentSize().width, half->getLabel()->getContentSize().width + 90 / 2.f);
}

// The popup is hidden, not removed, after a phrase is sent or a tap falls outside. The chat
// pointer therefore stays valid through the whole test, and a second press must show the same
// layer again.
TEST_F(BaiRenSceneTest, TheChatPopupOpensOnceSendsOnePhraseAndHidesOnAnOutsideTap) {
    enter();
    bairen()->onChatPro(nullptr);
    BaiRenChatLayer* chat = bairen()->getChatLayer();
    ASSERT_NE(chat, nullptr);
    step();
    clearRequests();
    ASSERT_TRUE(tapOn(chat->getpListView()->getItems().at(2)));
    ASSERT_EQ(requestsOf(kChat).size(), 1u);
    // Read in sending order; the 31 is the own player and the 77 the room.
    test::PayloadReader r = requestsOf(kChat)[0].reader();
    EXPECT_EQ(r.readInt(), 31);
    EXPECT_EQ(r.readChar(), 11);
    EXPECT_EQ(r.readInt(), 77);
    EXPECT_EQ(r.readString(), "友谊的小船说翻就翻");
    EXPECT_FALSE(chat->isVisible());
    bairen()->onChatPro(nullptr);
    EXPECT_EQ(countOnScene<BaiRenChatLayer>(), 1) << "a second press shows the same popup";
    EXPECT_TRUE(chat->isVisible());
    // The point is given in the background's own space, near its bottom edge and off the phrase
    // items, then converted because tapAt takes screen points.
    tapAt(chat->getBackground()->convertToWorldSpace(eng::Vec2(20, 4)));
    EXPECT_TRUE(chat->isVisible()) << "a tap inside, beside the phrases, keeps it";
    tapAt(eng::Vec2(1800, 1000));
    EXPECT_FALSE(chat->isVisible());
}

// Covers the request for the list, a failed reply, a list of seven and an empty one. Rows are list
// items, and the players of a row are that item's children.
TEST_F(BaiRenSceneTest, ThePlayersWithoutASeatComeThreeToARow) {
    enter();
    clearRequests();
    bairen()->onNoSeatPro(nullptr);
    ASSERT_EQ(requestsOf(kAction).size(), 1u);
    // Integers are written low byte first: 4D 00 00 00 is room 77 and 1F 00 00 00 is player 31.
    // The jackpot and charge tests expect the same bytes except for the 08, which is 09 and 0A
    // there.
    EXPECT_EQ(test::hexBody(requestsOf(kAction)[0]), "2E 01 02 4D 00 00 00 1F 00 00 00 00 08 00 00");
    deliver(kNoSeat, noSeatList(0, {{50, "a", 0}}));
    EXPECT_EQ(onScene<NoSeatUserLayer>(), nullptr) << "a result other than 1 shows nothing";
    std::vector<Seated> seven;
    // Seven players give rows of 3, 3 and 1, hence three items with one child in the last. The
    // gold 12000 is shown in units of ten thousand, 1.2万.
    for (int i = 0; i < 7; ++i) seven.push_back({60 + i, "n" + std::to_string(i), 0, "12000", "4:0", "0", i == 0 ? 3 : 0, 0});
    deliver(kNoSeat, noSeatList(1, seven));
    NoSeatUserLayer* list = onScene<NoSeatUserLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLocalZOrder(), 1001);
    ASSERT_EQ(list->getpListView()->getItems().size(), 3u);
    EXPECT_EQ(list->getpListView()->getItems().at(2)->getChildrenCount(), 1u);
    EXPECT_TRUE(test::showsText(list, "7"));
    EXPECT_TRUE(test::showsText(list, "1.2万"));
    // The first window has to go before the next reply, or onScene could find it in place of the
    // empty list.
    list->removeFromParent();
    deliver(kNoSeat, noSeatList(1, {}));
    ASSERT_NE(onScene<NoSeatUserLayer>(), nullptr) << "an empty list still opens";
    EXPECT_TRUE(test::found(onScene<NoSeatUserLayer>(), "the NoSeatUserLayer")->getpListView()->getItems().empty());
}

// Opens the window on the first and the last test screen, since positions and sizes scale with the
// screen, and closes it through the button both times; a tap outside is tried afterwards.
TEST_F(BaiRenSceneTest, TheNoSeatListHasItsOwnFrameAndClosesByTheButtonOnItsCornerOrATapOutside) {
    // The frame picture is larger than the list's frame: the window sizes it, whatever the art.
    writeArt("res/Images/Common/CommonDialogBg.png", 1560, 940);
    test::addFrame("Common2Close.png", 90, 90);
    enter();
    for (const test::Screen& screen : {test::screens().front(), test::screens().back()}) {
        SCOPED_TRACE(screen.name);
        test::applyScreen(screen);
        deliver(kNoSeat, noSeatList(1, {{60, "a", 0}, {61, "b", 0}, {62, "c", 0}, {63, "d", 0}}));
        NoSeatUserLayer* list = onScene<NoSeatUserLayer>();
        ASSERT_NE(list, nullptr);
        eng::Sprite* frame = list->getmBg();
        // The art written above is 1560 by 940, so a frame that took its size from the picture
        // would fail here.
        EXPECT_EQ(frame->getContentSize(), DS(1255, 714));
        ASSERT_NE(list->getpClose(), nullptr);
        EXPECT_EQ(list->getpClose()->getParent(), frame);
        // The button's point lies 10 units left of and 11 below the corner of the 1255 by 714
        // frame.
        EXPECT_EQ(list->getpClose()->getPosition(), DP(1245, 703)) << "on the frame's top right corner";
        EXPECT_FLOAT_EQ(list->getpListView()->getItemsMargin(), D(16));
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(list->getpClose()));
        step();
        EXPECT_EQ(onScene<NoSeatUserLayer>(), nullptr) << "the button where it shows closes the list";
    }
    deliver(kNoSeat, noSeatList(1, {{60, "a", 0}}));
    ASSERT_NE(onScene<NoSeatUserLayer>(), nullptr);
    stepSeconds(0.35f);
    tapAt(eng::Vec2(5, 5));
    step();
    EXPECT_EQ(onScene<NoSeatUserLayer>(), nullptr) << "so does a tap outside the frame";
}

// The server's reply about player 40 opens the card, and its place depends on the chair he sits
// on, here chair 4. Taps inside and outside are both tried.
TEST_F(BaiRenSceneTest, APlayersCardStandsBesideTheChairAndATapOutsideClosesIt) {
    EnterState state;
    state.seats = {{40, "p1", 4}};
    enter(state);
    clearRequests();
    eng::Node* head = test::found(table()->getUserSite(40), "the chair of player 40")->getChildByTag(BaiRenOther::kHeadTag);
    ASSERT_NE(head, nullptr);
    test::PayloadWriter info;
    info.writeInt(40).writeString("p1").writeString("3:1").writeChar(1).writeString("25000").writeString("");
    info.writeShort(2).writeChar(0).writeString("0").writeShort(1).writeChar(0);
    deliver(kUserInfoResult, info);
    DNPerSonInfoLayer* card = onScene<DNPerSonInfoLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCard()->getPosition(), DP(1422, 753));
    EXPECT_TRUE(test::showsText(card, "保密"));
    // 25000 / 10000 = 2.5, shown with the unit 万.
    EXPECT_TRUE(test::showsText(card, "2.5万"));
    tapAt(test::worldCenter(card->getCard()));
    EXPECT_NE(onScene<DNPerSonInfoLayer>(), nullptr) << "a tap inside keeps it";
    tapAt(eng::Vec2(10, 10));
    EXPECT_EQ(onScene<DNPerSonInfoLayer>(), nullptr);
}

// Taps the same head twice, with game state 0 and then 1; only the second tap may send a request.
// Two players are seated so that a request naming the wrong one would show.
TEST_F(BaiRenSceneTest, ATapOnASeatedHeadAsksForThatPlayersInformationOnceTheTableIsRead) {
    EnterState state;
    state.seats = {{40, "p1", 4}, {41, "p2", 1}};
    enter(state);
    eng::Node* frame = test::found(table()->getUserSite(41), "the chair of player 41")->getChildByTag(BaiRenOther::kHeadTag);
    ASSERT_NE(frame, nullptr);
    // The head picture is the child tagged 1 inside the frame tagged kHeadTag; the tap is aimed at
    // the picture.
    eng::Node* head = frame->getChildByTag(1);
    ASSERT_NE(head, nullptr);
    BaiRenGameManager::getInstance()->setGameStata(0);
    clearRequests();
    ASSERT_TRUE(tapOn(head));
    EXPECT_TRUE(requests().empty()) << "not before the table state is read";
    BaiRenGameManager::getInstance()->setGameStata(1);
    stepSeconds(0.35f);
    ASSERT_TRUE(tapOn(head));
    const std::vector<test::ClientFrame> asked = requestsOf(kUserInfo);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(requests().size(), 1u) << "and nothing else";
    test::PayloadReader r = asked[0].reader();
    EXPECT_EQ(r.readInt(), 77) << "the room";
    EXPECT_EQ(r.readInt(), 31) << "the own player";
    EXPECT_EQ(r.readInt(), 41) << "the touched player, not his neighbour";
}

// Seats four players through the enter state and checks picture and name colour on each chair.
TEST_F(BaiRenSceneTest, AChairShowsTheHeadNumberBeforeTheColonAndAVipNameInRed) {
    // Pictures are written for these numbers only. There is none for 9, so the chair with "9:1"
    // must show head_12 instead.
    for (const char* head : {"head_5", "head_7", "head_11", "head_12"})
        writeArt(std::string("res/Images/character/head/") + head + ".png", 90, 90);
    struct Chair {
        Seated seated;
        const char* picture;
        bool red;
    };
    // "5:3" gives 5, and "7" without a colon is taken whole. The first two rows both carry 2 ahead
    // of the last field, yet only the first name is red; their last fields differ, 0 against 1.
    const std::vector<Chair> chairs = {
        {{40, "a", 1, "50000", "5:3", "0", 2, 0}, "head_5", true},
        {{41, "b", 2, "50000", "", "0", 2, 1}, "head_11", false},
        {{42, "c", 3, "50000", "7", "0", 1, 0}, "head_7", true},
        {{43, "d", 4, "50000", "9:1", "0", 0, 0}, "head_12", false},
    };
    EnterState state;
    for (const Chair& c : chairs) state.seats.push_back(c.seated);
    enter(state);
    for (const Chair& c : chairs) {
        SCOPED_TRACE(c.seated.name);
        BaiRenOther* chair = table()->getUserSite(c.seated.userId);
        ASSERT_NE(chair, nullptr);
        auto* head = dynamic_cast<eng::Sprite*>(test::found(chair->getChildByTag(BaiRenOther::kHeadTag), "the node tagged BaiRenOther::kHeadTag")->getChildByTag(1));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getPictureName(), std::string("res/Images/character/head/") + c.picture + ".png");
        auto* name = dynamic_cast<eng::Label*>(chair->getChildByTag(BaiRenOther::kNameTag));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), c.seated.name);
        const eng::Color4B colour = c.red ? eng::Color4B(255, 0, 0, 255) : eng::Color4B(255, 255, 255, 255);
        EXPECT_EQ(name->getTextColor(), colour);
    }
}

// The banker's card opens straight from the call, with no request answered in between, so the
// state check is the one thing holding it back.
TEST_F(BaiRenSceneTest, TheBankersCardOpensOnlyOnceTheTableStateIsRead) {
    BaiRenGameManager::getInstance()->setGameStata(0);
    enter();
    // Set again because entering may have changed the state; the refusal below needs it to be 0 at
    // the moment of the call.
    BaiRenGameManager::getInstance()->setGameStata(0);
    table()->getBanker()->showAUserInfos(nullptr);
    EXPECT_EQ(onScene<DNPerSonInfoLayer>(), nullptr);
    BaiRenGameManager::getInstance()->setGameStata(1);
    table()->getBanker()->showAUserInfos(nullptr);
    DNPerSonInfoLayer* card = onScene<DNPerSonInfoLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCard()->getPosition(), DP(786, 795));
    EXPECT_TRUE(test::showsText(card, "888888")) << "the system banker's gold, unformatted";
    EXPECT_TRUE(test::showsText(card, "账号：100"));
}

// The tap sends a request, and the tip opens with the server's reply. The last winner comes from
// that reply, the pool from what was known on entering.
TEST_F(BaiRenSceneTest, TheJackpotShowsItsRatioAndLastWinner) {
    enter();
    clearRequests();
    table()->getAwardPool()->showTipDialog(nullptr);
    ASSERT_EQ(requestsOf(kAction).size(), 1u);
    EXPECT_EQ(test::hexBody(requestsOf(kAction)[0]), "2E 01 02 4D 00 00 00 1F 00 00 00 00 09 00 00");
    test::PayloadWriter prize;
    prize.writeInt(0).writeInt(50).writeString("lucky").writeString("2:0").writeString("1500000").writeShort(1);
    prize.writeChar(0).writeString("0").writeShort(0);
    deliver(kJackpotInfo, prize);
    BaiRenAwardPoolTipLayer* tip = onScene<BaiRenAwardPoolTipLayer>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(test::showsText(tip, "开奖牌型：三公      开奖比例：12.5%"));
    EXPECT_TRUE(test::showsText(tip, "lucky"));
    // 1500000 / 10000 = 150.
    EXPECT_TRUE(test::showsText(tip, "x150万"));
    // 123456789 is 1.23456789 hundred million. The digits are cut after 1.234, as rounding would
    // give 1.235, and the colon stands where the point belongs.
    EXPECT_TRUE(test::showsText(tip, "1:234<")) << "the pool of the enter state stands beside the coin, as the node shows it";
    EXPECT_FALSE(test::showsText(tip, "123456789")) << "never as raw digits";
}

// Each round is four values, one per area. The first round 2, 1, 0, 2 must read lose, win, win,
// lose, so 2 is a loss and both 0 and 1 are shown as wins.
TEST_F(BaiRenSceneTest, TheResultsHistoryMarksEachAreaAndAnyTapClosesIt) {
    enter();
    clearRequests();
    bairen()->onWinLinePro(nullptr);
    ASSERT_EQ(requestsOf(kAction).size(), 1u);
    test::PayloadWriter trend;
    trend.writeChar(0).writeInt(0).writeShort(2).writeChar(2).writeChar(1).writeChar(0).writeChar(2);
    trend.writeChar(1).writeChar(1).writeChar(1).writeChar(1);
    deliver(kTrend, trend);
    BaiRenWinLine* history = onScene<BaiRenWinLine>();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->getWinLines().size(), 2u);
    // Rows are the panel's children at z order 101. Collecting stops after the first row that
    // yields names; the second round would give four wins and spoil the comparison.
    std::vector<std::string> marks;
    for (eng::Node* row : history->getPanel()->getChildren())
        if (row->getLocalZOrder() == 101 && marks.empty())
            for (eng::Node* mark : row->getChildren())
                if (!mark->getName().empty()) marks.push_back(mark->getName());
    EXPECT_EQ(marks, (std::vector<std::string>{"lose", "win", "win", "lose"}));
    tapAt(eng::Vec2(10, 10));
    EXPECT_EQ(onScene<BaiRenWinLine>(), nullptr);
}

// Sends 70 rounds against a limit of 64, so 70 - 64 = 6 are dropped and the log must say so once.
TEST_F(BaiRenSceneTest, TheResultsHistoryKeepsTheRoundsItsPanelShowsAndSaysWhatItDropped) {
    enter();
    test::PayloadWriter trend;
    trend.writeChar(0).writeInt(0).writeShort(70);
    for (int i = 0; i < 70; ++i) trend.writeChar(1).writeChar(2).writeChar(1).writeChar(2);
    clearConsole();
    deliver(kTrend, trend);
    BaiRenWinLine* history = onScene<BaiRenWinLine>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->getWinLines().size(), 64u);
    EXPECT_EQ(logCount("6 rounds past the 64 the panel shows are dropped"), 1);
}

// No table is entered, so the rules must open without one. Unlike the other windows here, this one
// ignores taps outside and closes through its button alone.
TEST_F(BaiRenSceneTest, HelpOpensTheHundredPlayerRules) {
    bairen()->onHelpPro(nullptr);
    DNGameRuleDialog* rules = onScene<DNGameRuleDialog>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getKind(), 0);
    EXPECT_EQ(rules->getLocalZOrder(), 1000);
    tapAt(eng::Vec2(5, 5));
    EXPECT_NE(onScene<DNGameRuleDialog>(), nullptr) << "a tap outside does not close it";
    rules->onCloseBtnClick(nullptr);
    EXPECT_EQ(onScene<DNGameRuleDialog>(), nullptr);
}

// One reply must reach four places: the stored gold, the dialog text, the own bar and a follow-up
// request. The bar shows 90000 as 9万, while UserData keeps the raw digits.
TEST_F(BaiRenSceneTest, AChargeResultShowsItsDialogAndRefreshesTheOwnBar) {
    enter();
    clearRequests();
    test::PayloadWriter w;
    w.writeInt(0).writeChar(1).writeString("done").writeChar(2).writeChar(0).writeString("").writeString("");
    w.writeString("90000").writeString("").writeInt(0).writeString("").writeInt(0).writeString("").writeString("");
    w.writeInt(0).writeChar(0);
    deliver(0x640103, w);
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "90000");
    EXPECT_TRUE(test::showsText(scene(), "done"));
    EXPECT_EQ(table()->getSelfer()->getLabelClip()->getString(), "9万");
    ASSERT_EQ(requestsOf(kAction).size(), 1u);
    EXPECT_EQ(test::hexBody(requestsOf(kAction)[0]), "2E 01 02 4D 00 00 00 1F 00 00 00 00 0A 00 00");
}

// Walks the whole purchase: menu request, menu, choice of channel, order, and the order's reply.
// The pay tool may start only on a reply with result 0.
TEST_F(BaiRenSceneTest, TheChargeButtonOpensTheQuickChargeMenuAndItsOrderStartsThePayToolOnSuccess) {
    std::string store = "$0.99";
    // The lambda holds store by reference, so assigning to store later changes what the host
    // answers without installing a new answer. The variable must outlive the calls.
    fakeHost().answerWith(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          [&store](const host::HostArgs&) { return host::HostValue(store); });
    test::addFrame("Common2Button0.png", 300, 100);
    enter();
    clearRequests();
    bairen()->onChargePro(nullptr);
    ASSERT_EQ(requestsOf(kChargeMenuRequest).size(), 1u);
    test::PayloadReader r = requestsOf(kChargeMenuRequest)[0].reader();
    r.readInt();
    EXPECT_EQ(r.readUnsignedChar(), 2);
    deliver(0x640110, shoptest::quickMenu({19, 35}));
    auto* menu = dynamic_cast<QuickChargeMenu*>(scene()->getChildByName(QuickChargeMenu::kName));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getItems().size(), 2u);
    EXPECT_EQ(bairen()->getFasterChargeMenus().size(), 2u);
    EXPECT_EQ(menu->getItems().at(0)->getPosition(), 0) << "the table's items keep position 0";
    ASSERT_NE(bairen()->getpChargeInfoSuperTxt(), nullptr);
    EXPECT_EQ(bairen()->getpChargeInfoSuperTxt()->getName(), "quickChargeInfo") << "the scene holds the information line";
    // The scene's own handlers answer the menu's buttons: a channel shows its store price, or its
    // own amount while the store has none; then pay orders the second channel.
    EXPECT_EQ(shoptest::payPrice(menu->getpBg()), "$0.99");
    // The literal is split after the third byte because a hex escape takes every hex digit that
    // follows; joined, the 6 would become part of it. The three bytes are the full-width yen sign
    // in UTF-8.
    const std::vector<std::pair<const char*, std::string>> presses = {
        {"$1.99", "$1.99"}, {"", "\xEF\xBF\xA5" "6.00"}};  // the store's price, then none
    for (const auto& p : presses) {
        store = p.first;
        // The same channel is pressed both times with another store price, so the price must be
        // asked for on each press and not remembered from the first.
        bairen()->typeCallBack(test::found(menu->getpBg()->getChildByTag(100001), "the node tagged 100001"));
        EXPECT_EQ(shoptest::payPrice(menu->getpBg()), p.second) << "store \"" << p.first << "\"";
    }
    clearRequests();
    bairen()->onPaySpritePro(test::found(menu->getpBg()->getChildByTag(10086), "the node tagged 10086"));
    ASSERT_EQ(requestsOf(0x640112).size(), 1u);
    test::PayloadReader order = requestsOf(0x640112)[0].reader();
    order.readInt();
    EXPECT_EQ(order.readInt(), 71) << "the channel chosen through the scene";
    // From here on menu points to a closed window and must not be used.
    EXPECT_EQ(scene()->getChildByName(QuickChargeMenu::kName), nullptr) << "the menu closes once the order is sent";
    EXPECT_EQ(bairen()->getpChargeInfoSuperTxt(), nullptr) << "the line goes with its menu";
    fakeHost().answer(host::kPayToolClass, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", host::HostValue());
    // The refusal comes first, so that an empty call list proves it started nothing. After the
    // success below, the single call can only belong to the accepted order.
    deliverRoot(0x640112, 31, 1, "no stock");
    EXPECT_TRUE(fakeHost().callsOf("pay").empty());
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "no stock");
    deliverRoot(0x640112, 31, 0, "ORDER-1");
    EXPECT_EQ(fakeHost().callsOf("pay").size(), 1u);
}

// The battery answer changes right after the scene is up. At 19.5 seconds the old value must still
// show, and at 19.5 + 0.6 = 20.1 the next refresh must have picked up 57.
TEST_F(BaiRenSceneTest, TheStatusCornerRefreshesEveryTwentySeconds) {
    EXPECT_EQ(bairen()->getBatteryBar()->getPercent(), 0) << "a host that cannot tell shows an empty bar";
    EXPECT_EQ(bairen()->getClockLabel()->getString().size(), 5u) << "hours and minutes";
    fakeHost().answer(host::kPlatformUtilsClass, "getBatteryPersent", "()I", host::HostValue(57));
    stepSeconds(19.5f);
    EXPECT_EQ(bairen()->getBatteryBar()->getPercent(), 0);
    stepSeconds(0.6f);
    EXPECT_EQ(bairen()->getBatteryBar()->getPercent(), 57);
}

// Runs the scene with the music setting off, then on, then replaces it by an empty scene. The
// setting is written before each scene is created, since it is read as the scene starts.
TEST_F(BaiRenSceneTest, EnteringPlaysTheMusicOnlyWhenItIsOnAndLeavingStopsIt) {
    writeArt("res/Audio/bairen/Music_Bg_Bairen.mp3", 1, 1);
    eng::UserDefault::getInstance()->setBoolForKey("bg_music_key", false);
    runScene(BaiRenBasicScene::create());
    EXPECT_TRUE(eng::SimpleAudioEngine::getInstance()->recordsOf("playBackgroundMusic").empty());
    eng::UserDefault::getInstance()->setBoolForKey("bg_music_key", true);
    runScene(BaiRenBasicScene::create());
    EXPECT_EQ(eng::SimpleAudioEngine::getInstance()->recordsOf("playBackgroundMusic").size(), 1u);
    // Replacing the earlier scenes may already have recorded stops, so only the one added by
    // leaving is counted.
    const size_t stops = eng::SimpleAudioEngine::getInstance()->recordsOf("stopBackgroundMusic").size();
    runScene(eng::Scene::create());
    EXPECT_EQ(eng::SimpleAudioEngine::getInstance()->recordsOf("stopBackgroundMusic").size(), stops + 1);
}

// The number of dots is random, 3 to 5 per batch, and two batches are made on entering, so the
// total must lie between 6 and 10.
TEST_F(BaiRenSceneTest, TheTableWandersThreeToFiveLightDotsEachTime) {
    enter();
    int dots = 0;
    // The dots are told from other children of the table by their additive blending, where source
    // and destination factor are both 1 (GL_ONE), together with z order 0. Another sprite with
    // both would be counted as a dot.
    for (eng::Node* child : table()->getChildren())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child))
            if (sprite->getBlendFunc() == eng::BlendFunc{1, 1} && sprite->getLocalZOrder() == 0) ++dots;
    EXPECT_GE(dots, 6) << "once by the table, once by the scene";
    EXPECT_LE(dots, 10);
}

}  // namespace
