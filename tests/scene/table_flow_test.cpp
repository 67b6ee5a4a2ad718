/*
 * Plays a three-seat card table from the server's side: tests feed it encoded messages, let
 * simulated time run, and check the controller's state, the seats' buttons and clocks, and the
 * requests sent back. A test usually enters a table, brings it to a known phase with dealt() or
 * biddingDone(), empties the request log and then performs the action it is about. User data,
 * stored keys and manager flags live in singletons that outlast a table, so tests set what they
 * depend on and often put flags back. Waits are chosen to fall just before or just after a timer
 * is due, so changing one delay can upset several later checks in the same test.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ToastLoading.h"
#include "View/WindowTags.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Data/QVChargeData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "View/BaiRen/DNGameRuleDialog.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Seats/MingPaiLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "BaseCore/VisibleRect.h"
#include "ui/ImageView.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/Login/LoadingScene.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventKeyboard.h"
#include "base/UserDefault.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"
#include "support/Toasts.h"

namespace {

using namespace tabletest;

// Adds nothing to the shared fixture. It exists because googletest takes the suite name from the
// fixture class.
class TableHand : public TableFlow {};

TEST_F(TableHand, EntryAsksForASeatTheBackpackAndTheFriends) {
    enterTable();
    // The whole list is compared, so an extra request fails here just as a missing or reordered
    // one does.
    EXPECT_EQ(requestTypes(), (std::vector<int>{0x060104, 0x110306, 0x010146}));
    // 6.1.4: room game id, own user id, room zone, no guide mark, mode "no".
    EXPECT_EQ(test::hexBody(sentOf(0x060104).at(0)), "06 01 04 E9 03 00 00 E9 03 00 00 4D 00 00 00 00 02 00 6E 6F");
    EXPECT_EQ(logic()->getpUIgameScene(), scene());
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
}

TEST_F(TableHand, StartDealsAndOffersTheCallAfterTheDelay) {
    enterTable();
    // An id different from the one in the start message, so the request below shows which of the
    // two was read when it was built.
    GameGlobalDataManager::getInstance()->setCurPlayId(77);
    clearRequests();
    deliver(kStart, startPayload(StartMsg()));
    // The trustee-off request goes out before the new ids are read: it carries the old play id.
    ClientFrame off = sentOf(0x06010F).at(0);
    PayloadReader r = off.reader();
    // The two skipped integers are the game id and the zone; the play id and the user id follow.
    r.readInt();
    r.readInt();
    EXPECT_EQ(r.readInt(), 77);
    EXPECT_EQ(r.readInt(), kOwn);
    // 1 switches the trustee off, and the frame ends there. The request that switches it on has 0
    // here and a further byte telling whether the clock caused it.
    EXPECT_EQ(r.readUnsignedChar(), 1);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurPlayId(), kPlay);
    EXPECT_EQ(logic()->getGameState(), kGameStateCallLord);
    EXPECT_EQ(handSize(), 17u);
    EXPECT_EQ(logic()->getLeftUserId(), kLeft);
    EXPECT_EQ(logic()->getRightUserId(), kRight);
    EXPECT_EQ(logic()->getStepTime(), 30);
    EXPECT_EQ(logic()->getJiaBeiTime(), 10);
    // The two waits bracket the deal delay: nothing is offered at 1.0 s, and the call button is up
    // by 2.1 s.
    stepSeconds(1.0f);
    EXPECT_FALSE(seats()->getlJiaoDiZhu()->isVisible()) << "not before the deal delay";
    stepSeconds(1.1f);
    EXPECT_TRUE(seats()->getlJiaoDiZhu()->isVisible());
    // Clock sites follow the turn order: 0 is the own seat, 1 the right, 2 the left, and 3 is the
    // shared clock of the doubling phase.
    EXPECT_EQ(seats()->getClockSite(), 0);
    EXPECT_EQ(seats()->getClockSeconds(), 30);
}

// Runs one hand through its phases in order, each step relying on the state the previous one left.
// The running multiple goes 2, 4 with the bomb, 8 with the rocket, and is then replaced by the
// value from the result.
TEST_F(TableHand, AWholeHandToTheResultAndTheAutomaticContinue) {
    GameBasicScene* table = enterTable();
    biddingDone();
    EXPECT_EQ(logic()->getLandLordId(), kOwn);
    EXPECT_EQ(handSize(), 20u) << "the closing grab gives the landlord the bottom cards";
    EXPECT_EQ(logic()->getGameState(), kGameStatePlaying);
    EXPECT_EQ(logic()->getMultiple(), 2) << "as landlord: the sum of both farmers' multiples";
    EXPECT_TRUE(seats()->getlchupai()->isVisible());
    EXPECT_EQ(seats()->getClockSite(), 0);

    // U leads a single 3, R passes ("0" played), L plays a bomb, U passes, R plays the rocket.
    deliver(kPlayCards, playPayload(kOwn, bytes({0x11}), kRight, bytes({0x11})));
    // The landlord's 20 cards less the one just played: the hand shrinks on the server's message,
    // not on a local move.
    EXPECT_EQ(handSize(), 19u);
    EXPECT_EQ(logic()->GetLastPlayPokers(), (kWeightValue{0, 0, 0}));
    EXPECT_EQ(seats()->getClockSite(), 1);
    // The text "0" is a pass. The turn goes on to the left seat, but the play to beat is still the
    // own three.
    deliver(kPlayCards, playPayload(kRight, "0", kLeft, ""));
    EXPECT_EQ(logic()->getLastOutCardUser(), 0) << "a pass leaves the last player";
    EXPECT_EQ(leftSeatCards(), 17);
    deliver(kPlayCards, playPayload(kLeft, bytes({0x19, 0x29, 0x39, 0x49}), kOwn, bytes({0x19, 0x29, 0x39, 0x49})));
    EXPECT_EQ(logic()->getMultiple(), 4) << "a bomb doubles";
    EXPECT_EQ(leftSeatCards(), 13);
    EXPECT_EQ(logic()->GetLastPlayPokers().type, 4);
    EXPECT_EQ(logic()->getLastOutCardUser(), 2);
    deliver(kPlayCards, playPayload(kOwn, "0", kRight, ""));
    deliver(kPlayCards, playPayload(kRight, bytes({0x51, 0x52}), kLeft, bytes({0x51, 0x52})));
    EXPECT_EQ(logic()->getMultiple(), 8) << "the rocket doubles";
    EXPECT_EQ(logic()->GetLastPlayPokers().type, 14);

    // Emptied here so that the continue and quick-start requests counted further down can come
    // from the timers after the result alone.
    clearRequests();
    deliver(kGameOver,
            gameOverPayload(
                {{kOwn, -200, 800, "", 2}, {kRight, 100, 1100, "", 1}, {kLeft, 100, 1100, bytes({0x19, 0x29}), 1}}));
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
    EXPECT_TRUE(logic()->getIsGameOver());
    EXPECT_EQ(logic()->getMultiple(), 4) << "the own final multiple from the result";
    // The third value of the own row, the cash after the hand.
    EXPECT_EQ(seats()->getEnterCash(), "800");

    // The result waits for the task list with the upgrade cost -2.
    eng::Node* result = table->getGlobalUINode()->getChildByTag(kPopupHandResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(logic()->getpGlobelTag(), kPopupHandResult);
    // Waiting alone must not bring the window up: three seconds is longer than its whole delay
    // would be once the task list is in.
    stepSeconds(3.0f);
    EXPECT_FALSE(result->isVisible());
    deliver(kTaskList, taskListPayload(-2));
    // The window is due 1.8 + 0.5 = 2.3 s after the task list, so it is hidden at 2.0 s and
    // visible at 2.5 s.
    stepSeconds(2.0f);
    EXPECT_FALSE(result->isVisible()) << "shown 1.8 s after the task list, after its own 0.5 s";
    stepSeconds(0.5f);
    EXPECT_TRUE(result->isVisible());
    // The countdown, started by the result window as it shows, continues by itself after 16 s.
    stepSeconds(15.5f);
    EXPECT_TRUE(sentOf(0x06010B).empty());
    // The countdown began at about 2.3 s, so 0.2 s of it had passed when the window was checked.
    // The waits bring it to 15.7 s, still short of 16, and then to 16.7 s, past it.
    stepSeconds(1.0f);
    // Has to be an ASSERT, because the next line indexes the list and would read past its end if
    // nothing had been sent.
    ASSERT_EQ(sentOf(0x06010B).size(), 1u);
    EXPECT_EQ(test::hexBody(sentOf(0x06010B)[0]), "06 01 0B E9 03 00 00 E9 03 00 00 00 00 02 00 6E 6F");
    EXPECT_TRUE(logic()->getIsXuJu());
    // Still idle 15 s after continuing: one quick start.
    stepSeconds(15.5f);
    EXPECT_EQ(sentOf(0x060106).size(), 1u);
}

// Without an invitation the countdown starts with the window, and closing the window begins it
// anew. With an invitation it runs neither before nor after the close.
TEST_F(TableHand, TheResultsCloseButtonRestartsOrStopsTheCountdown) {
    struct Case {
        bool invited;
        bool counting;  // after the close
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        GameBasicScene* table = enterTable();
        dealt();
        GameInviteDataManager::getInstance()->setIsInvitedAtPLaying(c.invited);
        deliver(kGameOver,
                gameOverPayload({{kOwn, 200, 1200, "", 1}, {kRight, -100, 900, "", 2}, {kLeft, -100, 900, "", 2}}));
        deliver(kTaskList, taskListPayload(-2));
        // Just past the 2.3 s the window needs after the task list.
        stepSeconds(2.4f);
        auto* result = dynamic_cast<GameOverLayer*>(table->getGlobalUINode()->getChildByTag(kPopupHandResult));
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->isVisible());
        EXPECT_EQ(table->isScheduled(&GameBasicScene::updataGameOverTime), !c.invited)
            << "the window's appearance starts the countdown where the room allows it";
        // Uses up part of the countdown, so that the 15 seconds found after the close prove a
        // restart and not the old countdown running on.
        stepSeconds(3.0f);
        // The window leaves its parent here, so the result pointer is not used again; the check
        // that follows looks it up by tag.
        result->close(nullptr);
        EXPECT_EQ(table->getGlobalUINode()->getChildByTag(kPopupHandResult), nullptr);
        EXPECT_EQ(table->isScheduled(&GameBasicScene::updataGameOverTime), c.counting) << c.invited;
        if (c.counting) {
            EXPECT_EQ(UserData::getInstance()->getCurTimeOfTimeLine("gameOver").remaining, 15) << "begun again";
        }
        // The flag sits in a singleton and would otherwise carry over to whatever runs next.
        GameInviteDataManager::getInstance()->setIsInvitedAtPLaying(false);
    }
}

// With no hand running there is nothing to lose, so the exit request goes out at once and no
// question opens.
TEST_F(TableHand, LeavingWhileIdleGoesToTheLobbyWithoutAQuestion) {
    enterTable();
    clearRequests();
    logic()->TopMenuReturnCallback(nullptr);
    ASSERT_EQ(sentOf(0x060102).size(), 1u);
    EXPECT_EQ(logic()->getpUIgameScene(), nullptr);
    // The controller has already let go of the table, but the scene change itself takes some
    // frames to show.
    step(3);
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
}

TEST_F(TableHand, LeavingDuringAHandAsksFirst) {
    enterTable();
    dealt();
    clearRequests();
    logic()->TopMenuReturnCallback(nullptr);
    // Nothing may be sent before the player has answered, otherwise the seat would be given up by
    // opening the question.
    EXPECT_TRUE(sentOf(0x060102).empty());
    EXPECT_EQ(logic()->getpGlobelTag(), kPopupLeave);
    GameBasicScene* table = logic()->getpUIgameScene();
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->getGlobalUINode()->getChildByTag(kPopupLeave), nullptr);
}

// Messages carry the id of the hand they belong to. With hand 500 running, a call and a play
// marked 501 are both ignored, though everything else in them is valid.
TEST_F(TableHand, AStalePlayIdChangesNothing) {
    enterTable();
    dealt();
    deliver(kCall, callPayload(kOwn, 1, kRight, 2, kPlay + 1));
    EXPECT_EQ(logic()->getLandLordId(), 0);
    EXPECT_EQ(logic()->getGameState(), kGameStateCallLord);
    deliver(kPlayCards, playPayload(kOwn, bytes({0x11}), kRight, bytes({0x11}), kPlay + 1));
    EXPECT_EQ(handSize(), 17u);
}

TEST_F(TableHand, AStrangersMessageIsDroppedAndNeverLandsOnTheOwnSeat) {
    enterTable();
    biddingDone();
    const size_t before = handSize();
    // 9999 sits on none of the three seats. If an unknown id fell back to site 0, the own hand
    // would lose a card, and the turn would pass to the right seat named in the message.
    deliver(kPlayCards, playPayload(9999, bytes({0x11}), kRight, bytes({0x11})));
    EXPECT_EQ(handSize(), before);
    EXPECT_EQ(logic()->getCurOutCardUser(), 0);
    EXPECT_TRUE(logContains("not at this table"));
}

TEST_F(TableHand, AStartWithoutTheOwnUserOrWithTwoPlayersIsRefused) {
    enterTable();
    StartMsg stranger;
    // The right number of players, but the own id is not among them. The table must neither start
    // nor take over one of these ids as its own.
    stranger.ids = {kLeft, kRight, 4004};
    deliver(kStart, startPayload(stranger));
    EXPECT_EQ(UserData::getInstance()->getUserID(), kOwn);
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
    StartMsg two;
    // The own user is present this time, so the refusal comes from the count alone.
    two.ids = {kOwn, kRight};
    deliver(kStart, startPayload(two));
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
    EXPECT_EQ(handSize(), 0u);
}

TEST_F(TableHand, ARedealWithinTheDelayLeavesOnePendingCallForTheNewHand) {
    enterTable();
    deliver(kStart, startPayload(StartMsg()));
    // Still inside the deal delay, so the first hand's call is pending when the second start
    // arrives.
    stepSeconds(1.0f);
    StartMsg again;
    again.playId = kPlay + 1;
    again.first = kRight;
    deliver(kStart, startPayload(again));
    // 2.2 s after the first deal, when its call would have appeared, but 1.2 s after the second,
    // whose delay is still running.
    stepSeconds(1.2f);
    EXPECT_FALSE(seats()->getlJiaoDiZhu()->isVisible()) << "the first deal's call is gone";
    // Now 2.2 s after the second deal. Its first caller is the right seat, so the clock goes to
    // site 1 and the own button stays hidden.
    stepSeconds(1.0f);
    EXPECT_EQ(seats()->getClockSite(), 1) << "the new first caller's clock";
    EXPECT_FALSE(seats()->getlJiaoDiZhu()->isVisible());
}

TEST_F(TableHand, TheDealDelayDoesNotRestartAClockOnceTheBiddingMovedOn) {
    enterTable();
    deliver(kStart, startPayload(StartMsg()));
    // Both calls arrive before any time passes, so the deal's delayed call is still due when the
    // turn has reached the left seat. Firing unchecked, it would pull the clock back to the first
    // caller at site 0.
    deliver(kCall, callPayload(kOwn, 0, kRight, 1));
    deliver(kCall, callPayload(kRight, 0, kLeft, 1));
    stepSeconds(2.1f);
    EXPECT_EQ(seats()->getClockSite(), 2);
    EXPECT_EQ(logic()->getpNoCallCount(), 2);
}

// A call naming the open-hand or the play phase moves the state on only on the own turn; on an
// opponent's turn it stays in the calling or grabbing.
TEST_F(TableHand, TheBiddingStateLagsOnOpponentsTurns) {
    // The action is the phase the server names next: 1 calling, 2 grabbing, 3 doubling, 4 open
    // hand, 5 playing. Doubling is entered even on an opponent's turn, because all seats answer it
    // together.
    struct Case {
        int flag, next, action, state;
    } cases[] = {{0, kRight, 4, kGameStateCallLord}, {1, kRight, 4, kGameStateGrabLord},
                 {0, kRight, 5, kGameStateCallLord}, {0, kOwn, 4, kGameStateMingPai},
                 {0, kOwn, 5, kGameStatePlaying},    {0, kRight, 3, kGameStateJiaBei}};
    enterTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Deals again at the same table, so each case starts from the calling phase whatever state
        // the previous one reached.
        dealt();
        deliver(kCall, callPayload(kLeft, c.flag, c.next, c.action));
        EXPECT_EQ(logic()->getGameState(), c.state);
    }
}

// The own turn to bid after an opponent's bid runs the whole turn time, however the bid went.
TEST_F(TableHand, TheOwnTurnToBidRunsTheWholeTurnTime) {
    // The steps are held as std::function because they capture the fixture to reach deliver(),
    // which a plain function pointer could not do.
    struct Case {
        const char* what;
        std::function<void()> bids;
    } cases[] = {
        {"the left declined to call", [this] { deliver(kCall, callPayload(kLeft, 0, kOwn, 1)); }},
        {"the left called", [this] { deliver(kCall, callPayload(kLeft, 1, kOwn, 2)); }},
        {"the right declined to grab",
         [this] {
             deliver(kCall, callPayload(kLeft, 1, kRight, 2));
             // The argument order differs between the helpers: grabPayload takes the next action
             // before the next player, callPayload the player before the action. All are integers,
             // so a swap would compile.
             deliver(kGrab, grabPayload(kRight, 0, 2, kOwn));
         }},
    };
    enterTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMsg start;
        // The left seat opens because the own player comes right after it in turn order.
        start.first = kLeft;
        dealt(start);
        c.bids();
        EXPECT_EQ(seats()->getClockSite(), 0);
        // The full step time from the start message, 30 seconds.
        EXPECT_EQ(seats()->getClockSeconds(), 30);
    }
}

// Follows the multiple as a farmer sees it: 2 after the grab, unchanged by the other farmer's
// double, 4 once the landlord doubles. A farmer settles with the landlord alone, so the other
// farmer's choice does not count.
TEST_F(TableHand, DoublingMultiples) {
    enterTable();
    dealt();
    deliver(kCall, callPayload(kRight, 1, kLeft, 2));
    deliver(kGrab, grabPayload(kLeft, 1, 2, kRight));
    EXPECT_EQ(logic()->getMultiple(), 2);
    // The right seat's refusal closes the grabbing, so this message also brings the bottom cards.
    // They go to the left seat, the last to grab, and the own hand stays at 17.
    deliver(kGrab, grabPayload(kRight, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
    EXPECT_EQ(logic()->getLandLordId(), kLeft);
    EXPECT_EQ(logic()->getGameState(), kGameStateJiaBei);
    EXPECT_EQ(seats()->getClockSite(), 3) << "one clock for all seats";
    EXPECT_EQ(seats()->getClockSeconds(), 10);
    EXPECT_EQ(handSize(), 17u);
    deliver(kJiaBei, jiaBeiPayload(kRight, 1, 0));
    EXPECT_EQ(logic()->getMultiple(), 2) << "the other farmer's double";
    deliver(kJiaBei, jiaBeiPayload(kLeft, 1, 0));
    EXPECT_EQ(logic()->getMultiple(), 4) << "the landlord's double";
    // An answer of 1 means doubled; 3 stands for a player who gave none. The action 4 in this last
    // message moves the table to the open-hand phase.
    deliver(kJiaBei, jiaBeiPayload(kOwn, 3, 4));
    EXPECT_EQ(logic()->getGameState(), kGameStateMingPai);
    EXPECT_EQ(seats()->getClockSite(), 2);
    // 30 seconds for the turn plus 10 for the doubling.
    EXPECT_EQ(seats()->getClockSeconds(), 40) << "an opponent landlord: turn plus doubling time";
}

TEST_F(TableHand, ASeatThatNeverAnsweredTheDoublingSaysNotDoubledAndTheLandlordOpensHisHand) {
    enterTable();
    dealt();
    deliver(kCall, callPayload(kRight, 1, kLeft, 2));
    deliver(kGrab, grabPayload(kLeft, 1, 2, kRight));
    deliver(kGrab, grabPayload(kRight, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
    deliver(kJiaBei, jiaBeiPayload(kRight, 1, 0));
    deliver(kJiaBei, jiaBeiPayload(kLeft, 1, 0));
    deliver(kJiaBei, jiaBeiPayload(kOwn, 3, 4));
    // The own seat, which did not answer, must show exactly one of the two marks, and so must the
    // right seat, which doubled.
    EXPECT_TRUE(seats()->statusMarkFor(kStatusNotDoubled)->isVisible()) << "the own player never answered";
    EXPECT_FALSE(seats()->statusMarkFor(kStatusDoubled)->isVisible());
    EXPECT_TRUE(logic()->rightSeat()->statusMarkFor(kStatusDoubled)->isVisible());
    EXPECT_FALSE(logic()->rightSeat()->statusMarkFor(kStatusNotDoubled)->isVisible());

    // Taken before the hand is opened, to show that opening raises the table's multiple and leaves
    // the figures kept at the two opponents' seats alone.
    const int leftMultiple = logic()->leftSeat()->getPlayMultile();
    const int rightMultiple = logic()->rightSeat()->getPlayMultile();
    ASSERT_EQ(logic()->getMultiple(), 4);
    // The left seat is the landlord here. Its three cards have to appear in the panel, and the
    // opened mark belongs to its seat alone.
    deliver(kMingPai, openHandPayload(kLeft, bytes({0x15, 0x16, 0x17})));
    EXPECT_EQ(logic()->getMultiple(), 8) << "an open hand doubles the multiple";
    EXPECT_EQ(logic()->leftSeat()->getPlayMultile(), leftMultiple);
    EXPECT_EQ(logic()->rightSeat()->getPlayMultile(), rightMultiple);
    EXPECT_TRUE(logic()->leftSeat()->statusMarkFor(kStatusOpened)->isVisible());
    EXPECT_FALSE(logic()->rightSeat()->statusMarkFor(kStatusOpened)->isVisible());
    MingPaiLayer* panel = MingPaiLayer::ofTable();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMyCards().size(), 3u);
    ASSERT_NE(panel->getpMingpaiPanel(), nullptr);
    EXPECT_TRUE(panel->getpMingpaiPanel()->isVisible());
    EXPECT_EQ(panel->getpMingpaiPanel()->getPosition(), VisibleRect::getVec2ByDesign(330, 1041))
        << "above the left seat, the opener's";
}

// Starts from 7 diamonds with 20 in each award entry: one entry gives 27, two give 47. A payload
// that ends too early credits nothing, so the total stays 7 and no partial sum such as 27 appears.
TEST_F(TableHand, DiamondsWonAreCreditedFromTheResultsAwardList) {
    const std::vector<OverRow> rows = {{kOwn, 200, 0, "", 1}, {kRight, -100, 0, "", 0}, {kLeft, -100, 0, "", 0}};
    struct Case {
        const char* what;
        Bytes payload;
        const char* diamonds;
    } cases[] = {
        {"one entry", gameOverPayload(rows, 0, kPlay, 0, 0, 20).bytes(), "27"},
        {"two entries add up", gameOverPayload(rows, 0, kPlay, 0, 0, 20, 2).bytes(), "47"},
        // The diamonds were won all the same; the result of the other hand is then dropped.
        {"another hand's result", gameOverPayload(rows, 0, kPlay - 1, 0, 0, 20).bytes(), "27"},
        {"cut short", gameOverPayload(rows, 0, kPlay, 0, 0, 20, 2).bytes(), "7"},
    };
    // Takes three bytes off the "cut short" payload. The index ties this line to the order of the
    // table above.
    cases[3].payload.resize(cases[3].payload.size() - 3);
    for (const Case& c : cases) {
        // The total is kept outside the table, so without this reset the cases would add up.
        UserData::getInstance()->setGameDiamond("7");
        enterTable();
        biddingDone();
        deliver(kGameOver, c.payload);
        EXPECT_EQ(UserData::getInstance()->getGameDiamond(), c.diamonds) << c.what;
    }
}

TEST_F(TableHand, TheFirstHandTellsOnceThatThreeRefusalsRedeal) {
    // The key begins with the user id, so the hint is remembered separately for each account. The
    // spelling is part of the stored name and has to match.
    const std::string key = std::to_string(kOwn) + "-fristGameKey";
    eng::UserDefault::getInstance()->setBoolForKey(key.c_str(), true);  // the player's first hand
    enterTable();
    deliver(kStart, startPayload(StartMsg()));
    const std::vector<std::string> shown = test::toastTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "3人不叫地主则重新发牌！"), shown.end());
    // The default passed is true, so reading false proves that a value was written and not that
    // the key is missing.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey(key.c_str(), true)) << "told once";
    // Long enough for the first hand's toasts to disappear, so that the empty list below speaks
    // for the second start alone.
    stepSeconds(8.0f);
    StartMsg next;
    next.playId = kPlay + 1;
    deliver(kStart, startPayload(next));
    EXPECT_TRUE(test::toastTexts().empty()) << "the next hand says nothing";
}

// What the clock sends depends on phase and turn. Calling, grabbing and leading hand over to the
// trustee; following another's play is answered with a pass, which a leader may not do. Doubling
// and an opponent's turn send nothing, marked by type 0.
TEST_F(TableHand, TimeOutAnswersForTheOwnPlayer) {
    struct Case {
        int state, turn;
        bool leads;
        int expectType;
    } cases[] = {
        {kGameStateCallLord, 0, true, 0x06010F}, {kGameStateGrabLord, 0, true, 0x06010F},
        {kGameStateJiaBei, 0, true, 0},          {kGameStatePlaying, 0, true, 0x06010F},
        {kGameStatePlaying, 0, false, 0x070103}, {kGameStatePlaying, 1, false, 0},
    };
    enterTable();
    biddingDone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state * 10 + c.turn);
        logic()->setGameState(c.state);
        logic()->setCurOutCardUser(c.turn);
        if (c.leads) {
            // No last player and no last play: the own player leads and has nothing to beat.
            logic()->setLastOutCardUser(-1);
            logic()->clearLastPlayPokers();
        } else {
            logic()->setLastOutCardUser(1);
            // Type 14 is the rocket, laid by the right seat, so the own player is following and
            // not leading.
            logic()->SetLastPlayPokers(kWeightValue{14, 15, 2});
        }
        clearRequests();
        logic()->onClockTimeOut();
        std::vector<int> types = requestTypes();
        if (c.expectType == 0) {
            EXPECT_TRUE(types.empty());
            continue;
        }
        ASSERT_EQ(types.size(), 1u);
        EXPECT_EQ(types[0], c.expectType);
        if (c.expectType == 0x06010F) {
            PayloadReader r = sentOf(0x06010F).at(0).reader();
            // Skips game id, zone, play id and user id to reach the two flags: 0 for trustee on,
            // then 1 for the clock. The menu sends 0 in that second place.
            for (int i = 0; i < 4; ++i) r.readInt();
            EXPECT_EQ(r.readUnsignedChar(), 0);
            EXPECT_EQ(r.readUnsignedChar(), 1) << "caused by the clock";
        } else {
            // The pass reads as play id 500, user 1001, the one-character text "0" with its length
            // in front, and -1.
            EXPECT_EQ(test::hexBody(sentOf(0x070103).at(0)), "07 01 03 F4 01 00 00 E9 03 00 00 01 00 30 FF FF FF FF");
        }
    }
}

TEST_F(TableHand, TrusteeMessagesOnlyAboutTheOwnPlayer) {
    enterTable();
    biddingDone();
    PayloadWriter on;
    // The last byte is 0 for trustee on and 1 for off. Switching it on hides the play buttons,
    // though it is still the own turn.
    on.writeInt(kGameId).writeInt(kZone).writeInt(kPlay).writeInt(kOwn).writeChar(0);
    deliver(kTrustee, on);
    EXPECT_FALSE(seats()->getlchupai()->isVisible());
    PayloadWriter other;
    // An "off" for the right seat is the message that would bring the own buttons back if the user
    // id were not compared.
    other.writeInt(kGameId).writeInt(kZone).writeInt(kPlay).writeInt(kRight).writeChar(1);
    deliver(kTrustee, other);
    EXPECT_FALSE(seats()->getlchupai()->isVisible());
    PayloadWriter off;
    off.writeInt(kGameId).writeInt(kZone).writeInt(kPlay).writeInt(kOwn).writeChar(1);
    deliver(kTrustee, off);
    EXPECT_TRUE(seats()->getlchupai()->isVisible()) << "the own turn's buttons come back";
}

// Waiting for the next hand, the waiting toast goes with the server's trustee news about the own
// player, and stays through news about another.
TEST_F(TableHand, TheWaitingToastGoesWithTrusteeNewsAboutTheOwnPlayer) {
    GameBasicScene* table = enterTable();
    dealt();
    // Ends the hand first, as the waiting toast belongs to the time between hands.
    deliver(kGameOver, gameOverPayload({{kOwn, 10, 0, "", 1}, {kRight, -5, 0, "", 2}, {kLeft, -5, 0, "", 2}}));
    logic()->showWaitForStartToast();
    auto waiting = [&] {
        int n = 0;
        // Counts by type and not by the controller's pointer, so a toast left behind in the popup
        // node would still be noticed.
        for (eng::Node* c : table->getGlobalUINode()->getChildren()) n += dynamic_cast<ToastLoading*>(c) != nullptr;
        return n;
    };
    ASSERT_EQ(waiting(), 1) << "waiting for the start";
    deliver(kTrustee, trusteePayload(kRight, 1));
    EXPECT_EQ(waiting(), 1) << "news about another player";
    deliver(kTrustee, trusteePayload(kOwn, 1));
    EXPECT_EQ(waiting(), 0) << "news about the own player";
}

TEST_F(TableHand, ChatFromAnOpponentShowsABubble) {
    GameBasicScene* table = enterTable();
    dealt();
    PayloadWriter w;
    w.writeInt(1).writeInt(kRight).writeChar(0).writeString("hi").writeString("R").writeInt(0);
    deliver(kChat, w);
    // The bubble hangs on the scene itself, not on the node that holds the popups, so closing
    // popups is a separate matter.
    EXPECT_NE(table->getChildByTag(kTableChatBubble), nullptr);
}

TEST_F(TableHand, ExitByAnyRoadLetsGoOfTheLayers) {
    enterTable();
    dealt();
    // Replaces the scene directly, without the menu's leave path, so the clean-up has to come from
    // the table's own exit.
    director()->replaceScene(eng::Scene::create());
    step(2);
    EXPECT_EQ(logic()->getpUIgameScene(), nullptr);
    EXPECT_EQ(logic()->getpUIGamePlayerLayer(), nullptr);
    EXPECT_EQ(logic()->getpUIMyCardLayer(), nullptr);
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
    // Calls that may arrive late, from an animation, a timer or the menu, when the layers are
    // gone. There is nothing to compare: the check is that they and the remaining timers run
    // through without a crash.
    logic()->onLaiZiAnimEnd();
    logic()->showTimeAndBtn(nullptr);
    logic()->TopMenuReturnCallback(nullptr);
    stepSeconds(3.0f);
}

TEST_F(TableHand, RequestLayouts) {
    enterTable();
    // Fixed ids make the expected bytes readable: play 500 is F4 01 00 00, game 1001 is E9 03 00
    // 00, zone 77 is 4D 00 00 00.
    GameGlobalDataManager::getInstance()->setCurPlayId(kPlay);
    GameGlobalDataManager::getInstance()->setCurGameId(kGameId);
    GameGlobalDataManager::getInstance()->setPlayRoomId(kZone);
    // The request type is written high byte first, integers low byte first, and a text has a
    // two-byte length in front: 04 00 62 61 63 6B is "back". The senders capture nothing, which is
    // what lets them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*send)();
        int type;
        const char* body;
    } cases[] = {
        {"trustee from the menu", [] { logic()->TopMenuTrusteeCallback(nullptr); }, 0x06010F,
         "06 01 0F E9 03 00 00 4D 00 00 00 F4 01 00 00 E9 03 00 00 00 00"},
        {"pass", [] { logic()->requestPass(); }, 0x070103, "07 01 03 F4 01 00 00 E9 03 00 00 01 00 30 FF FF FF FF"},
        {"no open hand", [] { logic()->requestNoMinPai(); }, 0x070111,
         "07 01 11 F4 01 00 00 E9 03 00 00 E9 E9 03 00 00"},
        {"back into a hand", [] { logic()->requestBackGame(); }, 0x060104,
         "06 01 04 E9 03 00 00 E9 03 00 00 4D 00 00 00 00 04 00 62 61 63 6B"},
        {"continue", [] { logic()->requestContinueGame(); }, 0x06010B,
         "06 01 0B E9 03 00 00 E9 03 00 00 00 00 02 00 6E 6F"},
        {"quick start while idle", [] { logic()->sendQuickStartGame(); }, 0x060106,
         "06 01 06 E9 03 00 00 00 00 00 00 E9 03 00 00 4D 00 00 00 00 00 02 00 6E 6F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew before each sender, because the quick start goes out in the idle state alone.
        logic()->setGameState(kGameStateIdle);
        clearRequests();
        c.send();
        std::vector<ClientFrame> sent = sentOf(c.type);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(test::hexBody(sent[0]), c.body);
    }
    logic()->setGameState(kGameStatePlaying);
    clearRequests();
    logic()->sendQuickStartGame();
    EXPECT_TRUE(requests().empty()) << "a quick start only while idle";
}

TEST_F(TableHand, PopupBookkeeping) {
    GameBasicScene* table = enterTable();
    // Closing with nothing open must be harmless and leave the front tag at 0.
    logic()->closeFrontGlobalUI();
    EXPECT_EQ(logic()->getpGlobelTag(), 0);
    logic()->showToast("a", 1, false);
    eng::Node* first = logic()->getpUIToast();
    logic()->showToast("b", 1, false);
    // A second toast replaces the first. The old pointer is compared and never followed, since its
    // node may be gone.
    EXPECT_NE(logic()->getpUIToast(), first);
    int toasts = 0;
    for (eng::Node* n : table->getGlobalUINode()->getChildren())
        if (n == logic()->getpUIToast()) ++toasts;
    EXPECT_EQ(toasts, 1);
    eng::Node* popup = eng::Node::create();
    table->openGlobalUI(popup, 150);
    // Opening the same node twice must leave it where it is, under the popup node.
    table->openGlobalUI(popup, 150);
    EXPECT_EQ(popup->getParent(), table->getGlobalUINode());
    logic()->setpGlobelTag(150);
    table->closeAllUI();
    // closeAllUI has to clear the children, the front tag and the toast pointer together. A tag
    // left behind would make the back key act on a popup that no longer exists.
    EXPECT_EQ(logic()->getpGlobelTag(), 0);
    EXPECT_TRUE(table->getGlobalUINode()->getChildren().empty());
    EXPECT_EQ(logic()->getpUIToast(), nullptr) << "the toast went with the popups";
    step(2);
    // The toast went with the popups frames ago, so this must find nothing and not reach for the
    // old node.
    logic()->removeToast();
    // A window that went by itself is not touched again.
    eng::Node* gone = eng::Node::create();
    table->openGlobalUI(gone, 157);
    // The window leaves without telling the table. The node may be destroyed by the time
    // holdsPopup gets its address, so the table must have dropped its own entry by then.
    gone->removeFromParent();
    step(2);
    EXPECT_FALSE(table->holdsPopup(gone));
}

}  // namespace

namespace {

using namespace tabletest;

// A second suite on the same fixture. The anonymous namespace is reopened further down, and within
// one source file that is the same namespace, so later tests can still use this class.
class TableScene : public TableFlow {};

TEST_F(TableScene, TheOrderResultReachesThePayToolOnlyOnSuccess) {
    enterTable();
    QVChargeData* item = eng::createAutoreleased<QVChargeData>();
    // An item is selected before any order result arrives, so the missing payment in the first
    // half is due to the failed result and not to an empty selection.
    PlantformChargeUtils::getInstance()->setSelectedMenuData(item);
    auto pays = [this] {
        int n = 0;
        // Looks for "pay" or "Pay" in the recorded host calls, so the count does not depend on the
        // exact method name.
        for (const host::HostCall& c : fakeHost().calls())
            if (c.method.find("pay") != std::string::npos || c.method.find("Pay") != std::string::npos) ++n;
        return n;
    };
    deliverRoot(0x640112, kOwn, 1, "order-1");
    EXPECT_EQ(pays(), 0) << "a failed order";
    EXPECT_EQ(test::toastTexts(), std::vector<std::string>{"order-1"}) << "the player is told why";
    // Lets the failure toast run out, otherwise its text would still be listed after the
    // successful order.
    stepSeconds(6.0f);
    deliverRoot(0x640112, kOwn, 0, "order-2");
    EXPECT_EQ(pays(), 1);
    EXPECT_TRUE(test::toastTexts().empty()) << "the order text is no message";
}

TEST_F(TableScene, RootResultsAtTheTable) {
    GameBasicScene* table = enterTable();
    deliverRoot(0x010101, kOwn, 1, "info", 0);
    EXPECT_NE(table->getChildByTag(kTableDialog), nullptr) << "result 1: toast and dialog";
    // Cleared away so that a dialog found after the next message could have come from that message
    // alone.
    table->removeChildByTag(kTableDialog);
    deliverRoot(0x010101, kOwn, 1, "info", 2);
    EXPECT_EQ(table->getChildByTag(kTableDialog), nullptr) << "another reason type: nothing";
    deliverRoot(0x06022C, kOwn, 1, "a|the middle|c", 9);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(test::toastTexts().empty());
    // The text arrives as parts separated by a bar, and the player sees the second one.
    EXPECT_EQ(test::toastTexts().back(), "the middle");
}

TEST_F(TableScene, BackKey) {
    GameBasicScene* table = enterTable();
    dealt();
    // The hand result in front closes nothing.
    logic()->setpGlobelTag(kPopupHandResult);
    // A bare node is enough, as the back key goes by the front tag and not by the kind of window.
    table->openGlobalUI(eng::Node::create(), kPopupHandResult);
    clearRequests();
    table->onKeyReleased(eng::KEY_BACK, nullptr);
    EXPECT_NE(table->getGlobalUINode()->getChildByTag(kPopupHandResult), nullptr);
    // The result stays open but no longer counts as being in front. That is why the next press
    // takes the leave path instead of meeting the same window again.
    EXPECT_EQ(logic()->getpGlobelTag(), 0);
    // With no popup in front it leaves as the menu does: during a hand it asks.
    table->onKeyReleased(eng::KEY_BACK, nullptr);
    EXPECT_EQ(logic()->getpGlobelTag(), kPopupLeave);
    EXPECT_TRUE(sentOf(0x060102).empty());
    // The question in front is closed by the next press.
    table->onKeyReleased(eng::KEY_BACK, nullptr);
    EXPECT_EQ(table->getGlobalUINode()->getChildByTag(kPopupLeave), nullptr);
    EXPECT_EQ(logic()->getpGlobelTag(), 0);
    // During the first-game guide only a toast.
    UserData::getInstance()->setIsInGuide(true);
    table->onKeyReleased(eng::KEY_BACK, nullptr);
    EXPECT_EQ(logic()->getpGlobelTag(), 0);
    UserData::getInstance()->setIsInGuide(false);
}

TEST_F(TableScene, APropUseReportLowersTheOwnCountAndCoolsDown) {
    enterTable();
    dealt();
    BackpackDataStruct egg;
    // The same id appears in the report below; the match between them decides which backpack entry
    // is lowered.
    egg.FID = 10011108;
    egg.MagicCount = 1;
    UserData::getInstance()->magicVector = {egg};
    PayloadWriter w;
    w.writeChar(0).writeString("").writeInt(0).writeInt(10011108).writeInt(kOwn).writeInt(kRight);
    deliver(0x11030B, w);
    // The used-up entry stays in the backpack with a count of 0 instead of being removed.
    EXPECT_EQ(test::found(UserData::getInstance()->getMagicByFID(10011108), "the egg in the backpack")->MagicCount, 0);
    // Props are blocked as soon as the report arrives and are free again by 5.1 s.
    EXPECT_FALSE(logic()->getpCanDaoju());
    stepSeconds(5.1f);
    EXPECT_TRUE(logic()->getpCanDaoju());
    PayloadWriter failed;
    // A first byte of 2 reports a failure for lack of diamonds, which is remembered under a stored
    // key. The default passed below is false, so true means it was written.
    failed.writeChar(2).writeString("no diamonds").writeInt(0).writeInt(10011108).writeInt(kOwn).writeInt(kRight);
    deliver(0x11030B, failed);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("diamond_null_key", false));
}

}  // namespace

namespace {

using namespace tabletest;

// The pass arrives as the character "0". Taken for a card byte it would be 0x30 and would lower
// some rank's count.
TEST_F(TableScene, APassWithTheStringZeroTouchesNeitherTheCounterNorTheOpenHand) {
    GameBasicScene* table = enterTable();
    biddingDone();
    PockerRecordLayer* counter = table->getpPockerRecordLayer();
    ASSERT_NE(counter, nullptr);
    std::vector<int> before;
    for (int n = 0; n <= 15; ++n) before.push_back(counter->remainingOf(n));
    deliver(kPlayCards, playPayload(kOwn, bytes({0x11}), kRight, bytes({0x11})));
    deliver(kPlayCards, playPayload(kRight, "0", kLeft, ""));
    std::vector<int> after;
    for (int n = 0; n <= 15; ++n) after.push_back(counter->remainingOf(n));
    // Card 0x11 is a three and is counted at index 1. The own play is thus the one difference
    // expected after both messages.
    before[1] -= 1;  // the three that was played
    EXPECT_EQ(after, before);
    EXPECT_EQ(logic()->getLastOutCardUser(), 0);
}

}  // namespace

namespace {

using namespace tabletest;

TEST_F(TableScene, ABestWinRecordHoldsTheContinueUntilItsButton) {
    enterTable();
    biddingDone();
    deliver(kGameOver, gameOverPayload({{kOwn, 100, 900, "", 1}, {kRight, -50, 0, "", 2}, {kLeft, -50, 0, "", 2}}));
    // Three parts separated by commas, the second naming a picture. This one contains path
    // characters, so it must not be used to build a file path.
    eng::UserDefault::getInstance()->setStringForKey("WinMax", "x,../../etc,50");
    clearRequests();
    logic()->GameOverContinueCallBack(nullptr);
    EXPECT_TRUE(sentOf(0x06010B).empty()) << "the dialog first";
    CommDialog* dialog = nullptr;
    for (eng::Node* n : scene()->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(n)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    // The record is emptied once the dialog is up, so the same win is not announced again.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("WinMax", ""), "");
    bool fallback = false;
    for (eng::Node* n : dialog->getpBg()->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(n))
            fallback = fallback || s->getPictureName() == "res/Images/character/item/1101.png";
    EXPECT_TRUE(fallback) << "a server name that is not plain takes the fallback picture";
    GameBasicScene* table = logic()->getpUIgameScene();
    // Passes the dialog's middle button as the sender, as a tap would. This is what releases the
    // continue request held back until now.
    table->onWinMaxPro(dialog->getmMidBtn());
    step(2);
    EXPECT_EQ(sentOf(0x06010B).size(), 1u);
    // The continue was asked for twice, before the dialog and by its button, yet a single quick
    // start follows.
    stepSeconds(15.5f);
    EXPECT_EQ(sentOf(0x060106).size(), 1u) << "the quick-start retry armed at the first continue";
}

TEST_F(TableScene, ABestWinRecordTooShortToShowContinuesAtOnce) {
    enterTable();
    // Two parts where the dialog needs three. The continue must still go out, or an incomplete
    // record would leave the player stuck after the result.
    eng::UserDefault::getInstance()->setStringForKey("WinMax", "x,1117");
    clearRequests();
    logic()->GameOverContinueCallBack(nullptr);
    EXPECT_EQ(sentOf(0x06010B).size(), 1u);
}

// A table that replaces another (the lobby's retry, a resume) must not reach the old table's toast.
TEST_F(TableHand, ANewTableLetsGoOfTheToastOfTheOneItReplaces) {
    enterTable();
    // Thirty seconds, so the toast is still up when its table is replaced.
    logic()->showToast("waiting", 30, false);
    // Both tables exist for a while, as the new one is created before the old one leaves. The old
    // one's exit must therefore not clear the controller's pointer to the new scene.
    GameBasicScene* next = GameBasicScene::create();
    ASSERT_NE(next, nullptr);
    director()->replaceScene(next);
    step(2);
    EXPECT_EQ(logic()->getpUIgameScene(), next);
    // Climbs from a node to its parents until it meets the table. Running out of parents, or
    // starting from null, gives false.
    auto onTable = [](eng::Node* node, eng::Node* table) {
        while (node && node != table) node = node->getParent();
        return node == table;
    };
    // Whatever toast the controller holds now is the new table's.
    if (eng::Node* toast = logic()->getpUIToast()) {
        EXPECT_TRUE(onTable(toast, next));
    }
    logic()->removeToast();
    logic()->showToast("again", 30, false);
    ASSERT_NE(logic()->getpUIToast(), nullptr);
    EXPECT_TRUE(onTable(logic()->getpUIToast(), next));
}

// The rules item opens the rules of the table's own game: the wildcard rules in a wildcard room.
TEST_F(TableHand, TheRulesItemOpensTheRulesOfTheRoomsGame) {
    // Room type 2 is expected to open rules of kind 1, and the wildcard room, type 4, kind 2.
    for (int roomType : {2, 4}) {
        enterTable(roomType);
        logic()->TopMenuRuleCallback();
        DNGameRuleDialog* rules = nullptr;
        for (eng::Node* child : scene()->getChildren())
            if (auto* r = dynamic_cast<DNGameRuleDialog*>(child)) rules = r;
        ASSERT_NE(rules, nullptr) << "room type " << roomType;
        EXPECT_EQ(rules->getKind(), roomType == 4 ? 2 : 1);
        EXPECT_EQ(rules->getLocalZOrder(), 1000);
    }
}

}  // namespace

namespace {

using namespace tabletest;

// The black mask over the table as it is built fades by 20 every tenth of a second and goes.
TEST_F(TableScene, TheMaskFadesInStepsOfTwentyAndIsGoneAfterASecond) {
    // The table is built by hand here, so the room type has to be set first and the mask can be
    // examined before any frame has run.
    logic()->setCurRoomType(2);
    GameBasicScene* table = GameBasicScene::create();
    ASSERT_NE(table, nullptr);
    // Holds its own reference, because the table lets go of the mask during the test and its
    // parent and opacity are still read afterwards.
    eng::RefPtr<eng::Scale9Sprite> mask(table->getpMot());
    ASSERT_NE(mask.get(), nullptr);
    EXPECT_EQ(mask->getParent(), table);
    EXPECT_EQ(mask->getLocalZOrder(), 1000) << "over every layer of the table";
    EXPECT_EQ(mask->getOpacity(), 200);
    EXPECT_EQ(mask->getContentSize(), eng::Director::getInstance()->getVisibleSize());
    runScene(table);
    std::vector<int> shades;
    float elapsed = 0, gone = -1;
    // Stops when the mask is gone or after 120 frames. In the second case gone stays at -1 and the
    // time check below fails, instead of the loop running forever.
    for (int frame = 0; frame < 120 && gone < 0; ++frame) {
        step();
        elapsed += kStep;
        // Opacity is noted when it changes, not on each frame. The first comparison is with 200,
        // since back() may not be called on the empty list.
        if (!mask->getParent())
            gone = elapsed;
        else if (shades.empty() ? mask->getOpacity() != 200 : mask->getOpacity() != shades.back())
            shades.push_back(mask->getOpacity());
    }
    // From 200 in steps of 20 there are ten steps. The tenth would reach 0, but the mask is
    // removed with it, so 20 is the last shade seen.
    EXPECT_EQ(shades, (std::vector<int>{180, 160, 140, 120, 100, 80, 60, 40, 20}));
    // Ten steps of a tenth of a second; the tolerance absorbs the rounding to whole frames.
    EXPECT_NEAR(gone, 1.0f, 0.05f);
    EXPECT_EQ(table->getpMot(), nullptr);
}

}  // namespace
