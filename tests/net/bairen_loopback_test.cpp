// A hundred-player round over the loopback connection: the lobby's entry, the scene's own second
// enter reply, betting, others' chips, the round result with its timeline, a charge result, and leaving.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatchNode.h"
#include "BaseCore/CommDialog.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Data/BaiRenInfos.h"
#include "Control/Data/UserData.h"
#include "View/BaiRen/BaiRenAccountsLayer.h"
#include "View/BaiRen/BaiRenAwardPool.h"
#include "View/BaiRen/BaiRenBanker.h"
#include "View/BaiRen/BaiRenBasicScene.h"
#include "View/BaiRen/BaiRenCardsLayer.h"
#include "View/BaiRen/BaiRenChips.h"
#include "View/BaiRen/BaiRenDirection.h"
#include "View/BaiRen/BaiRenGameManager.h"
#include "View/BaiRen/BaiRenOther.h"
#include "View/BaiRen/BaiRenSelfer.h"
#include "View/BaiRen/BaiRenTimeer.h"
#include "View/BaiRen/PokerHands.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Rank/ShareLayer.h"
#include "View/Login/LoadingScene.h"
#include "base/UserDefault.h"
#include "scene/BaiRenFixture.h"
#include "scene/ShopPayloads.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/Toasts.h"

namespace {

using namespace bairentest;

class BaiRenLoopback : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        prepareTable(resRoot());
        runScene(LobbyScene::create());
    }
    BaiRenBasicScene* bairen() { return dynamic_cast<BaiRenBasicScene*>(scene()); }
    // The table, or null while the scene has none.
    BaiRenCardsLayer* findTable() { return bairen() ? bairen()->getCardsLayer() : nullptr; }
    BaiRenCardsLayer* table() { return test::found(findTable(), "the baccarat table"); }
    BaiRenChips* chips() { return table()->getChipser(); }
    BaiRenDirection* area(int i) { return table()->getDirections().at(size_t(i)); }
    // The lobby's entry and the scene's own enter reply to the request it sends on entering.
    void enter(const EnterState& state = EnterState()) {
        deliver(kEnterResult, enterReply(1, 1, state));
        step();
        ASSERT_NE(findTable(), nullptr) << "the lobby replaced itself by the table";
        ASSERT_EQ(requestsOf(kEnter).size(), 1u) << "the scene asks for the table again";
        deliver(kEnterResult, enterReply(1, 1, state));
    }
    // Chips of a slot still lying on the table (not flown away).
    int lyingInSlot(int slot) {
        const std::vector<int> begin = chips()->getChipsbeginTag(), end = chips()->getChipsendTag();
        int n = 0;
        for (eng::Node* chip : chips()->getHolder()->getChildren())
            if (chip->getTag() > begin[size_t(slot)] && chip->getTag() <= end[size_t(slot)]) ++n;
        return n;
    }
    // The settlement window, or null when none is open.
    BaiRenAccountsLayer* findSettlement(int tag = BaiRenCardsLayer::kAccountsTag) {
        return dynamic_cast<BaiRenAccountsLayer*>(table()->getChildByTag(tag));
    }
    BaiRenAccountsLayer* settlement(int tag = BaiRenCardsLayer::kAccountsTag) {
        return test::found(findSettlement(tag), "the settlement window");
    }
};

TEST_F(BaiRenLoopback, TheSecondEnterReplyGivesTheSameTable) {
    EnterState state;
    state.totals[0] = "6400";
    state.ownBets[0] = "100";
    state.seats = {{40, "p1", 2}, {41, "p2", 5}};
    enter(state);
    EXPECT_EQ(BaiRenGameManager::getInstance()->getRoomId(), 77);
    EXPECT_EQ(BaiRenGameManager::getInstance()->getPlayType(), 11);
    EXPECT_EQ(BaiRenGameManager::getInstance()->getIsWaitLastGame(), 0);
    EXPECT_EQ(chips()->chipsIn(0), 9) << "one pile of 6400, not two";
    EXPECT_EQ(area(0)->getMyBets(), 100) << "own bets set, not added twice";
    EXPECT_EQ(table()->getTimer()->getTimerStata(), kTimerBetting);
    EXPECT_EQ(test::found(table()->getUserSite(40), "the seat of 40")->getUserInfos()->getSeat(), 2);
    EXPECT_EQ(test::found(table()->getUserSite(41), "the seat of 41")->getUserInfos()->getSeat(), 5);
    EXPECT_EQ(BaiRenOther::sitNeedMoney, 5000);
    EXPECT_EQ(BaiRenOther::sitNeedMoneyStr, "5000");
    EXPECT_EQ(table()->getAwardPool()->getAmountLabel()->getString(), "1:234<");
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "5000");
}

// An enter state in the rest phase with a banker: the banker's record takes the banker's seat, not
// a chair; the timer rests and betting stays closed, so a touch on an area sends no bet.
TEST_F(BaiRenLoopback, AnEnterStateInTheRestPhaseSeatsTheBankerAndKeepsBettingClosed) {
    EnterState state;
    state.phase = kTimerRest;
    state.seconds = 9;
    state.banker = 42;
    state.seats = {{42, "banker", 0}, {40, "p1", 2}};
    enter(state);
    ASSERT_NE(table()->getBanker()->getUserInfos(), nullptr);
    EXPECT_EQ(table()->getBanker()->getUserInfos()->getUserId(), 42);
    EXPECT_EQ(table()->getBanker()->getLabelName()->getString(), "banker");
    EXPECT_EQ(table()->getUserSite(42), nullptr) << "the banker sits in no chair";
    EXPECT_EQ(test::found(table()->getUserSite(40), "the seat of 40")->getUserInfos()->getSeat(), 2);
    EXPECT_EQ(table()->getTimer()->getTimerStata(), kTimerRest);
    EXPECT_EQ(table()->getSelfer()->getCurDownClip(), 0) << "no chip while betting is closed";
    clearRequests();
    tapOn(test::found(area(0)->getPicture()->getChildByTag(BaiRenDirection::kTouchTag), "the touch area")
              ->getChildren()
              .at(0));
    EXPECT_TRUE(requestsOf(kBet).empty());
}

// The player who holds the bank gets no chips: his chip row stays hidden when betting opens and a
// touch on an area bets nothing; another banker leaves him his chips. The bank changes hands with
// the next enter state.
TEST_F(BaiRenLoopback, ThePlayerWhoHoldsTheBankHasNoChipsToBet) {
    for (int banker : {42, 31}) {
        SCOPED_TRACE(testing::Message() << "banker " << banker);
        EnterState state;
        state.phase = kTimerRest;
        state.banker = banker;
        state.seats = {{31, "me", 0, "5000"}};
        if (banker != 31) state.seats.push_back({banker, "banker", 0});
        if (!findTable()) enter(state);
        else deliver(kEnterResult, enterReply(1, 1, state));
        ASSERT_NE(table()->getBanker()->getUserInfos(), nullptr);
        EXPECT_EQ(table()->getBanker()->getUserInfos()->getUserId(), banker);
        deliver(kBetStart, betStart());
        EXPECT_EQ(test::found(table()->getSelfer()->getChipRow(), "the chip row")->isVisible(), banker != 31);
        clearRequests();
        tapOn(test::found(area(1)->getPicture()->getChildByTag(BaiRenDirection::kTouchTag), "the touch area")
                  ->getChildren()
                  .at(0));
        EXPECT_EQ(requestsOf(kBet).size(), banker != 31 ? 1u : 0u);
    }
}

TEST_F(BaiRenLoopback, ABetGoesOutByteForByteAndItsReplyMovesTheOwnGold) {
    enter();
    deliver(kBetStart, betStart());
    ASSERT_NE(test::found(bairen(), "the baccarat scene")->getBetBanner(), nullptr);
    stepSeconds(1.45f);
    EXPECT_EQ(test::found(bairen(), "the baccarat scene")->getBetBanner(), nullptr) << "the banner is gone after 1.4 s";
    ASSERT_TRUE(tapOn(test::found(area(2)->getPicture()->getChildByTag(BaiRenDirection::kTouchTag), "the touch area")
                          ->getChildren()
                          .at(0)));
    ASSERT_EQ(requestsOf(kBet).size(), 1u);
    // Room 77, play type 11, user 31, area tag 3, the chosen chip: gold 5000 affords 100 at most.
    EXPECT_EQ(test::hexBody(requestsOf(kBet)[0]), "2E 01 10 4D 00 00 00 0B 1F 00 00 00 03 03 00 31 30 30");
    EXPECT_EQ(chips()->chipsIn(2), 3) << "the touch flies its chips at once";

    deliver(kBetResult, betReply(1, 11, 31, 3, "100"));
    EXPECT_EQ(area(2)->getMyBets(), 100);
    EXPECT_EQ(chips()->chipsIn(6), 1) << "the confirmed bet flies into the own slot";
    EXPECT_EQ(table()->getSelfer()->getUserInfos()->getUserClip(), "4900");
    EXPECT_EQ(BaiRenGameManager::getInstance()->getMyMoney(), 4900);

    deliver(kBetResult, betReply(0, 11, 31, 2, "100", "refused"));
    EXPECT_EQ(chips()->chipsIn(2), 3) << "a refused bet's chips lie until the clean-up";
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "refused") << "the server's reason";
    EXPECT_EQ(area(1)->getMyBets(), 0) << "a refused bet is no own bet";
    EXPECT_EQ(table()->getSelfer()->getUserInfos()->getUserClip(), "4900");

    // A second own bet on the same area adds to the own total there.
    deliver(kBetResult, betReply(1, 11, 31, 3, "100"));
    EXPECT_EQ(area(2)->getMyBets(), 200);
    EXPECT_TRUE(test::showsText(area(2), "200")) << "the area's own total";
    EXPECT_EQ(table()->getSelfer()->getUserInfos()->getUserClip(), "4800");
}

// A bet reply moves the own gold and the own bet for this mode's play, whatever user id it
// carries (the server need not fill it); its message shows whatever it is for.
TEST_F(BaiRenLoopback, ABetReplyOfThisPlayMovesTheOwnGoldWhateverItsUserId) {
    struct Case {
        const char* what;
        int playType, userId;
        int bets;          // the own bet on the area afterwards
        const char* gold;  // the own gold afterwards
    };
    const Case cases[] = {
        {"another play", 12, 31, 0, "5000"},
        {"the user id left unfilled", 11, 0, 100, "4900"},
        {"the own bet", 11, 31, 200, "4800"},
    };
    enter();
    deliver(kBetStart, betStart());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(kBetResult, betReply(1, c.playType, c.userId, 3, "100", c.what));
        ASSERT_FALSE(test::toastTexts().empty());
        EXPECT_EQ(test::toastTexts().back(), c.what);
        EXPECT_EQ(area(2)->getMyBets(), c.bets);
        EXPECT_EQ(table()->getSelfer()->getUserInfos()->getUserClip(), c.gold);
    }
}

TEST_F(BaiRenLoopback, GoldBelowSevenHundredAsksForTheQuickChargeMenu) {
    for (const char* gold : {"699", "700"}) {
        SCOPED_TRACE(gold);
        UserData::getInstance()->setGameGold(gold);
        EnterState state;
        state.ownGold = gold;
        if (!findTable()) enter(state);
        else deliver(kEnterResult, enterReply(1, 1, state));
        table()->getSelfer()->updateClips(gold);
        table()->getSelfer()->chooseBets(nullptr);
        clearRequests();
        ASSERT_TRUE(
            tapOn(test::found(area(0)->getPicture()->getChildByTag(BaiRenDirection::kTouchTag), "the touch area")
                      ->getChildren()
                      .at(0)));
        if (std::string(gold) == "699") {
            EXPECT_TRUE(requestsOf(kBet).empty());
            ASSERT_EQ(requestsOf(kChargeMenuRequest).size(), 1u);
            EXPECT_EQ(test::hexBody(requestsOf(kChargeMenuRequest)[0]).substr(0, 8), "64 01 01");
        } else {
            EXPECT_TRUE(requestsOf(kChargeMenuRequest).empty());
            ASSERT_EQ(requestsOf(kBet).size(), 1u);
        }
    }
}

TEST_F(BaiRenLoopback, AChargeResultTellsItsNoticeInYellowAboveTheMiddleOfItsDialog) {
    enter();
    deliver(Msg::ChargeResult, shoptest::chargeResult(1, 2, "90000", 0, 0, false));
    auto* dialog = dynamic_cast<CommDialog*>(scene()->getChildByName("chargeResultDialog"));
    ASSERT_NE(dialog, nullptr);
    eng::Sprite* bg = dialog->getpBg();
    ASSERT_NE(bg, nullptr);
    eng::Label* notice = dynamic_cast<eng::Label*>(bg->getChildByName("chargeResultText"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "notice");
    EXPECT_EQ(notice->getTextColor(), eng::Color4B(255, 225, 84, 255));
    EXPECT_EQ(notice->getPosition(), eng::Vec2(0.5f * bg->getContentSize().width, 0.6f * bg->getContentSize().height));
}

TEST_F(BaiRenLoopback, OthersBetsFlyFromTheirSeatsAndTheUnseatedPileSkipsTheOwnChips) {
    EnterState state;
    state.seats = {{40, "p1", 1}};
    enter(state);
    deliver(kBetStart, betStart());
    deliver(kBetResult, betReply(1, 11, 31, 1, "300"));
    ASSERT_EQ(area(0)->getLastTimeBets(), 300);
    deliver(kAreaBets, areaBets({{1, "12000"}, {2, "800"}}, {{1, "800", 2}, {0, "1000", 1}, {0, "200", 1}}));
    EXPECT_EQ(area(0)->getBets(), 12000);
    EXPECT_EQ(area(1)->getBets(), 800);
    EXPECT_EQ(chips()->chipsIn(1), 6) << "seat 1's 800";
    EXPECT_EQ(chips()->chipsIn(0), 6)
        << "the unseated 1000 less the own 300 is 700: 3 chips; the 200 after it, the own bets already taken off: 3";
    EXPECT_EQ(area(0)->getLastTimeBets(), 0);
}

// Seated, the player's bets come back as his chair's: his chair shows the money left, and the
// unseated players' pile carries none of his bets to take off.
TEST_F(BaiRenLoopback, ASeatedPlayersBetsFlyFromHisChairWhichShowsTheMoneyLeft) {
    enter();
    deliver(kSeat, seatMessage(1, 1, {31, "me", 3, "5000"}));
    BaiRenOther* chair = test::found(table()->getUserSite(31), "the own chair");
    auto* gold = dynamic_cast<eng::Label*>(chair->getChildByTag(BaiRenOther::kGoldTag));
    ASSERT_NE(gold, nullptr);
    deliver(kBetStart, betStart());
    deliver(kBetResult, betReply(1, 11, 31, 1, "300"));
    EXPECT_EQ(gold->getString(), "5000") << "the chair waits for its own flight";
    deliver(kAreaBets, areaBets({{1, "1300"}}, {{3, "300", 1}, {0, "1000", 1}}));
    EXPECT_EQ(gold->getString(), "4700");
    EXPECT_EQ(chips()->chipsIn(0), 9) << "the chair's 300: 3 chips; the unseated 1000 whole: 6";
}

TEST_F(BaiRenLoopback, TheRoundEndRunsOnItsTimeline) {
    UserData::getInstance()->setGameGold("5000");
    enter();
    deliver(kBetStart, betStart());
    deliver(kAreaBets, areaBets({{1, "800"}, {2, "800"}, {3, "800"}, {4, "800"}},
                                {{0, "800", 1}, {0, "800", 2}, {0, "800", 3}, {0, "800", 4}}));
    for (int a = 0; a < 4; ++a) ASSERT_EQ(chips()->chipsIn(a), 6);
    deliver(kRoundResult, roundResult(RoundResult()));
    // t = 0: five hands, the ties to the banker.
    ASSERT_NE(table()->getBanker()->getPokerHands(), nullptr);
    EXPECT_EQ(test::found(area(0)->getPokerHands(), "the hand of area 0")->getPokerDouble(), 3);
    EXPECT_EQ(test::found(area(1)->getPokerHands(), "the hand of area 1")->getPokerDouble(), -2)
        << "a tie loses with the banker's multiple negated";
    EXPECT_EQ(test::found(area(2)->getPokerHands(), "the hand of area 2")->getPokerDouble(), -2);
    EXPECT_EQ(test::found(area(3)->getPokerHands(), "the hand of area 3")->getPokerDouble(), 4);
    ASSERT_NE(findSettlement(), nullptr);
    EXPECT_FALSE(settlement()->getContentLayer()->isVisible());
    stepSeconds(1.2f);
    EXPECT_EQ(table()->getBackCards()->getChildrenCount(), 0u) << "fifteen cards dealt by 1.12 s";
    stepSeconds(6.75f);  // 7.95 s
    EXPECT_EQ(lyingInSlot(1), 6);
    stepSeconds(0.1f);  // 8.05 s: the losing areas' chips go to the banker
    EXPECT_EQ(chips()->chipsIn(1), 0);
    EXPECT_EQ(chips()->chipsIn(2), 0);
    EXPECT_EQ(chips()->chipsIn(0), 6);
    stepSeconds(1.0f);  // 9.05 s: the banker's piles to the winning areas
    EXPECT_EQ(chips()->chipsIn(0), 12);
    EXPECT_EQ(chips()->chipsIn(3), 12);
    EXPECT_EQ(table()->getSelfer()->getLabelClip()->getString(), "5000") << "the gold waits for the refresh";
    stepSeconds(1.0f);  // 10.05 s: the sweep and the gold refresh
    EXPECT_EQ(lyingInSlot(0), 0);
    EXPECT_EQ(table()->getSelfer()->getLabelClip()->getString(), "6200");
    EXPECT_FALSE(settlement()->isClosable());
    const size_t hidden = settlement()->getChildrenCount();
    stepSeconds(1.0f);  // 11.05 s: the settlement is revealed, its content half a second later
    ASSERT_NE(findSettlement(), nullptr);
    EXPECT_EQ(settlement()->getChildrenCount(), hidden + 1) << "the dim layer with the banner";
    EXPECT_FALSE(settlement()->getContentLayer()->isVisible());
    stepSeconds(0.5f);  // 11.55 s
    EXPECT_TRUE(settlement()->getContentLayer()->isVisible());
    EXPECT_TRUE(
        test::found(settlement()->getChildByTag(BaiRenAccountsLayer::kShareTag), "the share button")->isVisible())
        << "a win offers the share";
    stepSeconds(1.0f);  // 12.55 s: the chip layer is emptied
    EXPECT_EQ(chips()->getHolder()->getChildrenCount(), 0u);
    EXPECT_NE(area(0)->getPokerHands(), nullptr);
    stepSeconds(0.5f);  // 13.05 s: the table is cleared
    EXPECT_EQ(area(0)->getPokerHands(), nullptr);
    EXPECT_EQ(table()->getTimer()->getTimerStata(), kTimerRest);
    stepSeconds(3.9f);  // 16.95 s
    EXPECT_NE(findSettlement(), nullptr);
    stepSeconds(0.2f);  // 17.15 s: it closes itself
    EXPECT_EQ(findSettlement(), nullptr);
}

// Once its hand is turned, each area tells what the own bet on it did; at the payout only an area
// that won with own bets on it glows.
TEST_F(BaiRenLoopback, EachAreaTellsWhatTheOwnBetDidAndOnlyAWonOneGlows) {
    enter();
    deliver(kBetStart, betStart());
    deliver(kBetResult, betReply(1, 11, 31, 1, "100"));
    deliver(kBetResult, betReply(1, 11, 31, 2, "100"));
    deliver(kRoundResult, roundResult(RoundResult()));
    struct Case {
        const char* text;
        eng::Color4B colour;
        size_t glows;
    } cases[] = {
        {"x3  +300", eng::Color4B(254, 245, 6, 255), 1},     // won, multiple 3
        {"x2  -200", eng::Color4B(183, 237, 237, 255), 0},   // tied, pays the banker's 2
        {"未下注", eng::Color4B(255, 255, 255, 255), 0},     // lost, nothing bet
        {"未下注", eng::Color4B(255, 255, 255, 255), 0},     // won, nothing bet
    };
    auto part = [this](int a, int tag) { return test::found(area(a)->getPicture()->getChildByTag(tag), "an area's part"); };
    stepSeconds(7.95f);
    for (int a = 0; a < 4; ++a) {
        SCOPED_TRACE(a);
        auto* result = dynamic_cast<eng::Label*>(part(a, BaiRenDirection::kResultTag));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getString(), cases[a].text);
        EXPECT_EQ(result->getTextColor(), cases[a].colour);
        EXPECT_EQ(part(a, BaiRenDirection::kWinHolderTag)->getChildrenCount(), 0u);
    }
    stepSeconds(0.1f);  // 8.05 s: the payout's first phase
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(part(a, BaiRenDirection::kWinHolderTag)->getChildrenCount(), cases[a].glows) << a;
}

TEST_F(BaiRenLoopback, WithTheJackpotThePayoutWaitsFourteenSeconds) {
    enter();
    deliver(kBetStart, betStart());
    deliver(kAreaBets, areaBets({{2, "800"}}, {{0, "800", 2}}));
    RoundResult r;
    r.jackpotKind = 2;
    r.ownJackpot = "1200";
    r.winners = {{50, "lucky", "1200", 1}};
    deliver(kRoundResult, roundResult(r));
    ASSERT_NE(findSettlement(BaiRenCardsLayer::kJackpotAccountsTag), nullptr);
    EXPECT_EQ(settlement(BaiRenCardsLayer::kJackpotAccountsTag)->getIsJiangChi(), 2);
    stepSeconds(6.95f);
    EXPECT_EQ(table()->getChildByTag(BaiRenAwardPool::kDrawLayerTag), nullptr);
    stepSeconds(0.1f);  // 7.05 s: the draw
    EXPECT_NE(table()->getChildByTag(BaiRenAwardPool::kDrawLayerTag), nullptr);
    stepSeconds(2.5f);  // 9.55 s
    EXPECT_FALSE(settlement(BaiRenCardsLayer::kJackpotAccountsTag)->isClosable());
    stepSeconds(0.1f);  // 9.65 s: the jackpot settlement is revealed
    EXPECT_TRUE(settlement(BaiRenCardsLayer::kJackpotAccountsTag)->getChildrenCount() > 0);
    stepSeconds(0.5f);
    EXPECT_TRUE(settlement(BaiRenCardsLayer::kJackpotAccountsTag)->isClosable());
    stepSeconds(3.8f);  // 13.95 s: the payout has not begun
    EXPECT_EQ(chips()->chipsIn(1), 6);
    stepSeconds(0.1f);  // 14.05 s: the tied area pays the banker
    EXPECT_EQ(chips()->chipsIn(1), 0);
    EXPECT_NE(findSettlement(BaiRenCardsLayer::kJackpotAccountsTag), nullptr);
    stepSeconds(0.5f);  // 14.55 s: the jackpot settlement has closed itself
    EXPECT_EQ(findSettlement(BaiRenCardsLayer::kJackpotAccountsTag), nullptr);
}

// The jackpot takes one chip from every area that paid a player holding the bank, none when the
// system banks; an area the banker paid gives one either way.
TEST_F(BaiRenLoopback, TheJackpotTakesItsCutOfABankOnlyAPlayerHolds) {
    for (int banker : {0, 42}) {
        SCOPED_TRACE(testing::Message() << "banker " << banker);
        EnterState state;
        state.banker = banker;
        if (banker) state.seats = {{banker, "banker", 0}};
        if (!findTable()) enter(state);
        else deliver(kEnterResult, enterReply(1, 1, state));
        deliver(kBetStart, betStart());
        // Area 0 beats the banker, area 1 ties and pays him; nobody bet on areas 2 and 3.
        deliver(kAreaBets, areaBets({{1, "800"}, {2, "800"}}, {{0, "800", 1}, {0, "800", 2}}));
        deliver(kRoundResult, roundResult(RoundResult()));
        eng::Node* holder = chips()->getHolder();
        stepSeconds(7.95f);
        const size_t before = holder->getChildrenCount();
        stepSeconds(0.1f);  // 8.05 s: area 1's chips fly to the banker
        EXPECT_EQ(chips()->chipsIn(1), 0);
        EXPECT_EQ(holder->getChildrenCount(), before + (banker ? 1u : 0u)) << "the cut of the paying area";
        stepSeconds(1.9f);  // 9.95 s
        const size_t paid = holder->getChildrenCount();
        stepSeconds(0.1f);  // 10.05 s: the sweep, and the cut of the area the banker paid
        EXPECT_EQ(holder->getChildrenCount(), paid + 1u);
        stepSeconds(8.0f);
    }
}

// A round the player sat out (own result below 0) shows no settlement and leaves his gold; with no
// bets on the table the three payout phases follow at once, so the table clears three seconds early.
TEST_F(BaiRenLoopback, ARoundThePlayerSatOutPaysOutAtOnceAndClearsWithoutASettlement) {
    EnterState state;
    state.seats = {{40, "p1", 2}};
    enter(state);
    deliver(kBetStart, betStart());
    RoundResult r;
    r.ownResult = -1;
    r.ownGold = "1";
    r.golds = {{0, "8000000"}, {40, "61000"}};
    deliver(kRoundResult, roundResult(r));
    EXPECT_EQ(findSettlement(), nullptr);
    eng::Label* seatGold =
        dynamic_cast<eng::Label*>(test::found(table()->getUserSite(40), "the seat of 40")->getChildByTag(BaiRenOther::kGoldTag));
    ASSERT_NE(seatGold, nullptr);
    stepSeconds(7.95f);
    EXPECT_EQ(seatGold->getString(), "5万") << "the gold waits for the refresh";
    stepSeconds(0.1f);  // 8.05 s: nothing to pay, the gold refresh comes at once
    EXPECT_EQ(seatGold->getString(), "6.1万");
    EXPECT_EQ(table()->getSelfer()->getLabelClip()->getString(), "5000") << "a round sat out leaves the own gold";
    EXPECT_EQ(UserData::getInstance()->getGameGold(), "5000");
    stepSeconds(2.9f);  // 10.95 s
    EXPECT_NE(table()->getTimer()->getTimerStata(), kTimerRest);
    EXPECT_NE(area(0)->getPokerHands(), nullptr);
    stepSeconds(0.1f);  // 11.05 s: cleared two seconds after the reveal step, with nothing to reveal
    EXPECT_EQ(table()->getTimer()->getTimerStata(), kTimerRest);
    EXPECT_EQ(area(0)->getPokerHands(), nullptr);
    EXPECT_EQ(findSettlement(), nullptr);
}

// The jackpot settlement shows each winner with what he won, and offers its share only to a
// player who won from the jackpot.
TEST_F(BaiRenLoopback, TheJackpotSettlementShowsItsWinnersAndSharesOnlyWhatThePlayerWon) {
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"1200", 2}};
    for (const auto& [won, mode] : cases) {
        SCOPED_TRACE(won);
        if (!findTable()) enter();
        deliver(kBetStart, betStart());
        RoundResult r;
        r.jackpotKind = 2;
        r.ownJackpot = won;
        r.winners = {{50, "lucky", "3400", 1}};
        deliver(kRoundResult, roundResult(r));
        EXPECT_EQ(settlement(BaiRenCardsLayer::kJackpotAccountsTag)->getIsJiangChi(), mode);
        EXPECT_TRUE(test::showsText(settlement(BaiRenCardsLayer::kJackpotAccountsTag), "lucky"));
        EXPECT_TRUE(test::showsText(settlement(BaiRenCardsLayer::kJackpotAccountsTag), "3400"));
        EXPECT_EQ(settlement()->getIsJiangChi(), 0) << "the round's own settlement beside it";
    }
}

TEST_F(BaiRenLoopback, BettingThatOpensDuringThePayoutStopsTheLastRound) {
    enter();
    deliver(kBetStart, betStart());
    deliver(kAreaBets, areaBets({{1, "800"}}, {{0, "800", 1}}));
    deliver(kRoundResult, roundResult(RoundResult()));
    stepSeconds(9.0f);
    deliver(kBetStart, betStart());
    EXPECT_EQ(findSettlement(), nullptr) << "the open settlement goes";
    EXPECT_EQ(area(0)->getPokerHands(), nullptr);
    deliver(kAreaBets, areaBets({{1, "800"}}, {{0, "800", 1}}));
    stepSeconds(8.0f);
    EXPECT_EQ(table()->getTimer()->getTimerStata(), kTimerBetting) << "no clean-up of the last round sets the rest";
    EXPECT_EQ(chips()->chipsIn(0), 6) << "nor moves the new round's chips";
}

TEST_F(BaiRenLoopback, ARebuiltSceneHoldsTheTableMessagesUntilItsEntry) {
    enter();
    BaiRenGameManager::getInstance()->setIsWaitLastGame(2);
    director()->replaceScene(BaiRenBasicScene::create());
    step();
    ASSERT_NE(bairen(), nullptr);
    EXPECT_EQ(findTable(), nullptr);
    clearConsole();
    deliver(kAreaBets, areaBets({{1, "800"}}, {}));
    EXPECT_EQ(logCount("held back"), 1);
    deliver(kEnterResult, enterReply(10, 1));
    EXPECT_EQ(findTable(), nullptr) << "result 10 inside the scene changes nothing";
    EXPECT_EQ(BaiRenGameManager::getInstance()->getIsWaitLastGame(), 2);
    deliver(kEnterResult, enterReply(1, 1));
    ASSERT_NE(findTable(), nullptr);
    EXPECT_EQ(BaiRenGameManager::getInstance()->getIsWaitLastGame(), 0);
    deliver(kAreaBets, areaBets({{1, "800"}}, {}));
    EXPECT_EQ(area(0)->getBets(), 800);
}

TEST_F(BaiRenLoopback, LeavingIsRefusedWhileOwnBetsStandInTheBettingPhase) {
    enter();
    deliver(kBetStart, betStart());
    deliver(kBetResult, betReply(1, 11, 31, 1, "100"));
    clearRequests();
    test::pressBack();
    step();
    EXPECT_TRUE(requestsOf(kAction).empty());
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "本局尚未结束，请稍后再试。");
    ASSERT_NE(bairen(), nullptr);
    table()->clear(nullptr);  // the rest state
    test::pressBack();
    step(2);
    ASSERT_EQ(requestsOf(kAction).size(), 1u);
    EXPECT_EQ(test::hexBody(requestsOf(kAction)[0]), "2E 01 02 4D 00 00 00 1F 00 00 00 00 01 00 00");
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
}

TEST_F(BaiRenLoopback, ResultTenInsideTheSceneLeavesTheBackButtonWorking) {
    enter();
    deliver(kEnterResult, enterReply(10, 1));
    ASSERT_NE(bairen(), nullptr);
    clearRequests();
    test::pressBack();
    step(2);
    EXPECT_EQ(requestsOf(kAction).size(), 1u);
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
}

TEST_F(BaiRenLoopback, ARefusedEnterInsideTheSceneGoesBackToTheLobbyWithItsReason) {
    const std::pair<int, const char*> cases[] = {{9, "进入万人场失败 金币不足。"}, {11, "您上局尚未结束，请稍后再进。"}};
    for (const auto& [result, text] : cases) {
        SCOPED_TRACE(result);
        enter();
        deliver(kEnterResult, enterReply(result, 1));
        step();
        const LoadingScene* loading = dynamic_cast<LoadingScene*>(scene());
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getKind(), 3);
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("wanren_err", ""), text);
        for (int i = 0; i < 600 && !dynamic_cast<LobbyScene*>(scene()); ++i) step();
        ASSERT_NE(dynamic_cast<LobbyScene*>(scene()), nullptr);
        EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("wanren_err", "x"), "") << "the reason is told once";
        bool told = false;
        for (const test::ToastSeen& toast : test::watchToasts([this] { step(); }))
            if (toast.text == text) {
                told = true;
                EXPECT_NEAR(toast.seconds, 5.0f, 0.1f);
            }
        EXPECT_TRUE(told);
        clearRequests();
    }
}

TEST_F(BaiRenLoopback, TheLobbyTellsWhyAnEntryWasRefused) {
    const std::pair<int, const char*> cases[] = {{9, "大人，您金币不足，请充值后再进！"},
                                                 {11, "大人，当前房间已达人数上限，请稍后再进！"},
                                                 {10, "大人，您上局尚未结束，请在结束上局游戏后再进！"},
                                                 {12, "大人，您上局尚未结束，请在结束上局游戏后再进！"}};
    for (const auto& [result, text] : cases) {
        deliver(kEnterResult, enterReply(result, 1));
        EXPECT_NE(dynamic_cast<LobbyScene*>(scene()), nullptr) << result;
        ASSERT_FALSE(test::toastTexts().empty());
        EXPECT_EQ(test::toastTexts().back(), text) << result;
    }
    const size_t toasts = test::toastTexts().size();
    deliver(kEnterResult, enterReply(1, 2));
    step();
    EXPECT_NE(dynamic_cast<LobbyScene*>(scene()), nullptr) << "kind 2 is ignored";
    EXPECT_EQ(test::toastTexts().size(), toasts);
}

// An accepted entry of a kind that carries no table state still leads to the scene, which waits
// for the table until its own entry is answered.
TEST_F(BaiRenLoopback, AnEntryWithoutATableStateLeadsToTheSceneWhichAsksForItsTable) {
    deliver(kEnterResult, enterReply(1, 3));
    step();
    ASSERT_NE(bairen(), nullptr);
    EXPECT_EQ(findTable(), nullptr);
    EXPECT_EQ(requestsOf(kEnter).size(), 1u);
    deliver(kEnterResult, enterReply(1, 1));
    ASSERT_NE(findTable(), nullptr);
    EXPECT_EQ(BaiRenGameManager::getInstance()->getRoomId(), 77);
}

TEST_F(BaiRenLoopback, SittingNeedsTheSitDownMinimum) {
    for (const char* gold : {"4999", "5000"}) {
        SCOPED_TRACE(gold);
        EnterState state;
        state.ownGold = gold;
        UserData::getInstance()->setGameGold(gold);
        if (!findTable()) enter(state);
        else deliver(kEnterResult, enterReply(1, 1, state));
        clearRequests();
        BaiRenOther* chair = table()->getOtherPlayers().at(2);
        ASSERT_TRUE(
            tapOn(test::found(chair->getChildByTag(BaiRenOther::kSitMenuTag), "the sit menu")->getChildren().at(0)));
        if (std::string(gold) == "4999") {
            EXPECT_TRUE(requestsOf(kAction).empty());
            ASSERT_FALSE(test::toastTexts().empty());
            EXPECT_EQ(test::toastTexts().back(), "大人，您当前的金币不足5000，无法入坐！");
        } else {
            ASSERT_EQ(requestsOf(kAction).size(), 1u);
            EXPECT_EQ(test::hexBody(requestsOf(kAction)[0]), "2E 01 02 4D 00 00 00 1F 00 00 00 03 03 00 00");
        }
    }
    deliver(kSeat, seatMessage(1, 1, {31, "me", 3}));
    EXPECT_EQ(test::found(table()->getUserSite(31), "the seat of 31")->getUserInfos()->getSeat(), 3);
    deliver(kSeat, seatMessage(1, 1, {31, "me", 5}));
    EXPECT_EQ(test::found(table()->getUserSite(31), "the seat of 31")->getUserInfos()->getSeat(), 5)
        << "a change of chair leaves the old one";
    EXPECT_EQ(table()->getOtherPlayers().at(2)->getUserInfos()->getUserId(), 0);
    deliver(kSeat, seatMessage(9, 2, {31, "me", 5}));
    EXPECT_EQ(table()->getUserSite(31), nullptr);
    ASSERT_FALSE(test::toastTexts().empty());
    EXPECT_EQ(test::toastTexts().back(), "大人，您的金币不足5000，已被系统下座！");
}

TEST_F(BaiRenLoopback, CardBytesOutsideTheDeckAreSkippedAndAShortRoundStillSettles) {
    enter();
    deliver(kBetStart, betStart());
    RoundResult r;
    r.players.clear();
    r.hands = {{0, std::string("\x00\x37\x02\x03\x04\x05\x06\x07\x08", 9), 1, 1, 1}, {9, "\x01\x02\x03", 1, 9, 1}};
    deliver(kRoundResult, roundResult(r));
    ASSERT_NE(table()->getBanker()->getPokerHands(), nullptr);
    EXPECT_EQ(table()->getBanker()->getPokerHands()->getPokerHands().size(), 6u) << "0 and 55 skipped, six kept";
    EXPECT_EQ(area(0)->getPokerHands(), nullptr) << "hand index 9 names no area";
    ASSERT_NE(findSettlement(), nullptr) << "a list of the own entry alone still settles";
    stepSeconds(17.5f);
    EXPECT_EQ(findSettlement(), nullptr);
    EXPECT_EQ(table()->getTimer()->getTimerStata(), kTimerRest);
}

TEST_F(BaiRenLoopback, TheRoundAsksForAShareByItselfOnce) {
    // A round whose jackpot stayed shut still carries the winners' head frames before the share byte.
    struct Case {
        size_t winners;
        int share;
    };
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.winners << " winners, share " << c.share);
        if (!findTable()) enter();
        deliver(kBetStart, betStart());
        RoundResult r;
        r.share = c.share;
        r.winners.assign(c.winners, {50, "w", "300", 1});
        deliver(kRoundResult, roundResult(r));
        EXPECT_EQ(UserData::getInstance()->getBaiRenShare(), c.share);
        stepSeconds(11.6f);
        EXPECT_EQ(UserData::getInstance()->getBaiRenShare(), 0) << "the flag is spent";
        stepSeconds(0.2f);
        std::vector<eng::Node*> cards;
        for (eng::Node* child : scene()->getChildren())
            if (dynamic_cast<ShareLayer*>(child)) cards.push_back(child);
        EXPECT_EQ(cards.size(), size_t(c.share));
        for (eng::Node* card : cards) card->removeFromParent();
        stepSeconds(8.0f);
    }
}

}  // namespace
