// The seats of the card table: filling from the start message, the turn clock, the status words,
// the button groups, the opponents' card counts, the card counter, the background and the
// open-hand panel.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Seats/GamePlayerInfo.h"
#include "base/Touch.h"
#include "scene/SeatsTableFixture.h"
#include "unit/cards/CardNotation.h"
#include "support/Found.h"

using namespace seatstest;

namespace {

// Feeds the table start messages, turns, plays and touches and reads the outcome back from labels,
// visibility, toasts and sent requests. The own seat is the entry point for much of it:
// initPlayerData() also fills the two opponents, startToCountdown() runs the one clock for
// whichever side is named, and setPlayerRole() reaches the background. Time advances through
// step() and stepSeconds(), so checks on the clock depend on the sum of the calls before them.
// Tests on requests clear the earlier ones first, so that only their own action counts. A second
// fixture prepares skins before its table is built.
class Seats : public SeatsTable {};

// The ids stand in message order; the other fields are the user ids expected at the seats
// afterwards.
struct SeatCase {
    std::vector<int> ids;
    int own, left, right;
};

TEST_F(Seats, StartMessageSeatsTheOwnPlayerByUserIdAndTheOthersCyclically) {
    // The player after the own one in the list sits on the right and the next one on the left,
    // wrapping at the end. In the first case the own id is at index 2, so index 0 (11) goes right
    // and index 1 (22) left.
    const SeatCase cases[] = {
        {{11, 22, kOwnId}, kOwnId, 22, 11},
        {{kOwnId, 22, 33}, kOwnId, 33, 22},
        {{11, kOwnId, 33}, kOwnId, 11, 33},
    };
    // The same three seats are filled again in each round, so values from the case before must be
    // overwritten.
    for (const SeatCase& c : cases) {
        GameStartData m;
        fillStart(m, c.ids);
        ASSERT_TRUE(seat->initPlayerData(&m));
        EXPECT_EQ(seat->getUserid(), c.own);
        EXPECT_EQ(left()->getUserid(), c.left);
        EXPECT_EQ(right()->getUserid(), c.right);
        EXPECT_EQ(left()->getNickName(), "nick" + std::to_string(c.left));
        EXPECT_EQ(right()->getLeftPokersCount(), 17);
        // The expected win streak is 2 plus the player's index in the message, for example 3 for
        // user 22 in the first case. A streak read at the seat's position instead of the player's
        // index would show up here.
        EXPECT_EQ(left()->getZoneKeepWin(), 2 + int(std::find(c.ids.begin(), c.ids.end(), c.left) - c.ids.begin()));
        EXPECT_EQ(UserData::getInstance()->getUserID(), kOwnId);
    }
}

TEST_F(Seats, StartMessageWithoutTheOwnIdOrWithShortListsIsRefused) {
    GameStartData stranger;
    fillStart(stranger, {11, 22, 33});
    EXPECT_FALSE(seat->initPlayerData(&stranger));
    EXPECT_EQ(UserData::getInstance()->getUserID(), kOwnId) << "the signed-in identity stays";
    // An id still at 0 shows that the refused message has not been applied in part.
    EXPECT_EQ(left()->getUserid(), 0);

    GameStartData shortList;
    fillStart(shortList, {11, kOwnId, 33});
    // One list is now shorter than the ids, while the own id is present. The message must be
    // refused as a whole before an opponent is filled.
    shortList.getPlayerNickNames().pop_back();
    EXPECT_FALSE(seat->initPlayerData(&shortList));
    EXPECT_EQ(right()->getUserid(), 0);

    // These lists agree with each other, but two players do not fill a table of three.
    GameStartData twoPlayers;
    fillStart(twoPlayers, {kOwnId, 22});
    EXPECT_FALSE(seat->initPlayerData(&twoPlayers));
    EXPECT_FALSE(seat->initPlayerData(nullptr));
}

TEST_F(Seats, ResumeTakesTheOpponentsCardsLeft) {
    GameStartData m;
    fillStart(m, {kOwnId, 22, 33});
    m.setResume(true);
    // The counts follow the order of the ids: the own 12 first, then 9 for user 22 on the right
    // and 4 for user 33 on the left.
    m.getCardNum() = {12, 9, 4};
    m.getDoubleScoreFlag() = {2, 0, 0};
    // The doubling buttons are brought up first, so that finding them hidden afterwards is the
    // work of the message.
    seat->setShowJiaBeiFrame(true);
    ASSERT_TRUE(seat->initPlayerData(&m));
    EXPECT_EQ(right()->getLeftPokersCount(), 9);
    EXPECT_EQ(left()->getLeftPokersCount(), 4);
    EXPECT_FALSE(seat->getlJiaBei()->isVisible()) << "a confirmed super double hides the doubling buttons";
}

// The label read at half a second past each whole second.
TEST_F(Seats, ClockShowsTheValueBeforeEachTickAndTimesOutOnceAfterNPlusOneSeconds) {
    seat->startToCountdown(15, kClockOwn);
    EXPECT_TRUE(seat->getClock()->isVisible());
    // The half second keeps the reads away from the moment of a tick, where rounding could decide
    // which label is seen.
    stepSeconds(0.5f);
    EXPECT_EQ(clockText(), "15");
    std::vector<std::string> labels;
    for (int s = 1; s <= 15; ++s) {
        stepSeconds(1.0f);
        labels.push_back(clockText());
    }
    // The first tick still writes 15, so the label reads 15 at 1.5 s, 14 at 2.5 s and 1 at 15.5 s,
    // which makes fifteen labels.
    std::vector<std::string> expected{"15"};
    for (int v = 14; v >= 1; --v) expected.push_back(std::to_string(v));
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(seat->timeOuts, 0);
    // The time-out for 15 seconds falls at the sixteenth tick. The label still shows 1 then, and 0
    // together with the wobble comes one tick later.
    stepSeconds(1.0f);  // 16.5 s
    EXPECT_EQ(seat->timeOuts, 1);
    EXPECT_EQ(clockText(), "1");
    EXPECT_EQ(seat->getClock()->getActionByTag(GamePlayerLayer::kClockShakeTag), nullptr);
    stepSeconds(1.0f);  // 17.5 s
    EXPECT_EQ(clockText(), "0");
    EXPECT_NE(seat->getClock()->getActionByTag(GamePlayerLayer::kClockShakeTag), nullptr) << "the clock wobbles";
    EXPECT_NE(seat->getClock()->getRotation(), 0.f);
    stepSeconds(5.0f);
    EXPECT_EQ(seat->timeOuts, 1) << "one time-out per start";

    // The clock is started again while it still wobbles, so the start has to stop the running
    // action and also undo the rotation it left behind.
    seat->startToCountdown(10, kClockRight);
    step(2);
    EXPECT_EQ(seat->getClock()->getRotation(), 0.f) << "a new start stands the clock upright";
    EXPECT_EQ(seat->getClock()->getActionByTag(GamePlayerLayer::kClockShakeTag), nullptr);
}

TEST_F(Seats, ClockTimeOutReachesTheTableOnceAtNPlusOneSeconds) {
    logic()->setGameState(4);
    logic()->setCurOutCardUser(0);
    // Requests sent while the table was being set up would otherwise be counted below.
    clearRequests();
    seat->startToCountdown(3, kClockOwn);
    // With three seconds the time-out is due at 4 s: nothing may be sent at 3.5 s, one request is
    // there at 4.5 s, and at 8.5 s it is still the only one.
    stepSeconds(3.5f);
    EXPECT_TRUE(requestsOf(0x06010F).empty());
    stepSeconds(1.0f);
    EXPECT_EQ(requestsOf(0x06010F).size(), 1u) << "the table answers the own calling time-out with trustee";
    stepSeconds(4.0f);
    EXPECT_EQ(requestsOf(0x06010F).size(), 1u);
}

// The table opens the card as its popup 154 (the fixture's table has no popup layer to show it on).
TEST_F(Seats, AvatarAreasOpenTheSeatsCards) {
    GameStartData m;
    fillStart(m, {kOwnId, 22, 33});
    ASSERT_TRUE(seat->initPlayerData(&m));
    auto touchAt = [this](float x, float y) {
        // The pointer takes a reference of its own, so the one from new is given back at once and
        // the touch goes away with the lambda.
        eng::RefPtr<eng::Touch> touch(new eng::Touch(0, eng::Vec2(x, y)));
        touch->release();
        // The tag is reset before each touch, so a 154 found afterwards comes from this touch and
        // not from an earlier one.
        logic()->setpGlobelTag(0);
        return seat->onTouchBegan(touch.get(), nullptr);
    };
    EXPECT_FALSE(touchAt(960, 540)) << "the middle of the table passes the touch on";
    EXPECT_EQ(logic()->getpGlobelTag(), 0);
    for (const eng::Vec2& at : {eng::Vec2(100, 100), eng::Vec2(200, 700), eng::Vec2(1600, 700)}) {
        EXPECT_TRUE(touchAt(at.x, at.y));
        EXPECT_EQ(logic()->getpGlobelTag(), 154) << at.x << ", " << at.y;
    }
    // The same point opened a card just above. With the flag set the touch is passed on without
    // opening anything, and the flag is cleared by it.
    seat->setIsCardSelecting(true);
    EXPECT_FALSE(touchAt(100, 100)) << "a touch on the own hand is under way";
    EXPECT_FALSE(seat->getIsCardSelecting());
    EXPECT_EQ(logic()->getpGlobelTag(), 0);
}

TEST_F(Seats, ClockOfOneSecondAndAStartWithoutSeconds) {
    seat->startToCountdown(1, kClockRight);
    EXPECT_EQ(clockText(), "1");
    // With one second the time-out is due at 2 s, so at 1.5 s the label still reads 1 and nothing
    // has been reported.
    stepSeconds(1.5f);
    EXPECT_EQ(clockText(), "1");
    EXPECT_EQ(seat->timeOuts, 0);
    // A start with 0 seconds moves the clock's site and stores the 0, but does not begin a new
    // count. The running one goes on and reaches its time-out between 1.5 and 2.5 s.
    seat->startToCountdown(0, kClockLeft);
    EXPECT_EQ(seat->getClockSite(), kClockLeft);
    EXPECT_EQ(seat->getClockSeconds(), 0);
    stepSeconds(1.0f);
    EXPECT_EQ(seat->timeOuts, 1) << "the running clock went on counting";
}

TEST_F(Seats, ClockPlacesAndNotch) {
    const float W = director()->getVisibleSize().width, H = director()->getVisibleSize().height;
    EXPECT_EQ(GamePlayerLayer::clockPlace(kClockRight), eng::Vec2(W - 499, 607));
    EXPECT_EQ(GamePlayerLayer::clockPlace(kClockLeft), eng::Vec2(499, 607));
    EXPECT_EQ(GamePlayerLayer::clockPlace(kClockCentre), eng::Vec2(W / 2, H / 2 + 200));
    EXPECT_EQ(GamePlayerLayer::clockPlace(kClockInviteWait), eng::Vec2(481, 463));
    EXPECT_EQ(GamePlayerLayer::clockPlace(9), eng::Vec2(681, 463));
    // The place is worked out from the stored setting on each call, so the change shows at once.
    // Both side places move 170 towards the middle, from 499 to 669, and keep their height.
    eng::UserDefault::getInstance()->setBoolForKey("has_notch_key", true);
    EXPECT_EQ(GamePlayerLayer::clockPlace(kClockLeft), eng::Vec2(669, 607));
    EXPECT_EQ(GamePlayerLayer::clockPlace(kClockRight), eng::Vec2(W - 669, 607));

    seat->startToCountdown(5, kClockLeft);
    // After a single frame the clock is still on its way; half a second later it must stand
    // exactly at its place.
    step();
    EXPECT_NE(seat->getClock()->getPosition(), eng::Vec2(669, 607)) << "it slides outside a private room";
    stepSeconds(0.5f);
    EXPECT_EQ(seat->getClock()->getPosition(), eng::Vec2(669, 607));
}

TEST_F(Seats, ClockThatOutlivesItsTableDoesNothing) {
    seat->startToCountdown(3, kClockOwn);
    stepSeconds(1.5f);
    // The extra reference keeps the seat alive after it has left the table, so that its time-out
    // counter can still be read.
    seat->retain();
    seat->removeFromParentAndCleanup(true);
    // Leaving the table has to take the clock's entry out of the timeline as well, or it would go
    // on ticking for a seat that has gone.
    EXPECT_EQ(UserData::getInstance()->getCurTimeOfTimeLine(GamePlayerLayer::kClockKey).name, "");
    // The time-out would have come at 4 s; 1.5 s and these 6 s lead well past it.
    stepSeconds(6.0f);
    EXPECT_EQ(seat->timeOuts, 0);
    // The logic's pointer to the seat is cleared before the last reference of this test is given
    // up, so it cannot be left pointing at a destroyed layer.
    logic()->setpUIGamePlayerLayer(nullptr);
    seat->release();
}

TEST_F(Seats, ThinkingIsQueuedOnTheActingFigureAfterTheFirstSecond) {
    GameStartData m;
    fillStart(m, {kOwnId, 22, 33});
    ASSERT_TRUE(seat->initPlayerData(&m));
    ASSERT_NE(right()->getpPlayerObj(), nullptr);
    seat->startToCountdown(15, kClockRight);
    stepSeconds(2.02f);  // just past the second tick: the figure has not finished its cycle yet
    EXPECT_EQ(right()->getpPlayerObj()->queuedMovement, PlayerObj::kThink);
    EXPECT_NE(left()->getpPlayerObj()->queuedMovement, PlayerObj::kThink);

    logic()->setGameState(1);
    // The turn goes to the left this time, because the right figure already has thinking queued
    // from the first half and could not show that nothing new was added.
    seat->startToCountdown(15, kClockLeft);
    stepSeconds(2.02f);
    EXPECT_NE(left()->getpPlayerObj()->queuedMovement, PlayerObj::kThink) << "no thinking before a hand";
}

TEST_F(Seats, StatusWordsShowAtMostOne) {
    seat->setPlayerStatus(kStatusCalled, kClockLeft);
    seat->setPlayerStatus(kStatusOpened, kClockLeft);
    int visible = 0;
    // Visible marks are counted over the whole set, so an earlier word that was left standing
    // beside the new one is noticed.
    for (eng::Sprite* mark : left()->getStatusMarks()) visible += mark->isVisible();
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(left()->statusMarkFor(kStatusOpened)->isVisible());
    // A status can also take the word away without putting another in its place, as 14 does here.
    seat->setPlayerStatus(14, kClockLeft);
    EXPECT_FALSE(left()->statusMarkFor(kStatusOpened)->isVisible());
    // The site picks the seat whose word is shown; here it is the own seat, and the same word at
    // the right must stay hidden.
    seat->setPlayerStatus(kStatusPassed, kClockOwn);
    EXPECT_TRUE(seat->statusMarkFor(kStatusPassed)->isVisible());
    EXPECT_FALSE(right()->statusMarkFor(kStatusPassed)->isVisible());
}

TEST_F(Seats, ButtonGroupsShowOneAtATime) {
    // The playing buttons are shown first, so that the calling group has something to replace.
    seat->setShowPlayCardFrame(true);
    seat->setShowLandlordFrame(true, 3);
    EXPECT_FALSE(seat->getlchupai()->isVisible());
    EXPECT_TRUE(seat->getlJiaoDiZhu()->isVisible());
    EXPECT_FALSE(seat->getlBuJiaoDiZhu()->isEnabled()) << "the third refusal is not offered";
    seat->setShowLandlordFrame(true, 2);
    EXPECT_TRUE(seat->getlBuJiaoDiZhu()->isEnabled());
    // The refusal is switched off once more, because hideAllBtnFrame() must enable it again and
    // not merely hide the group. Otherwise a later call could begin with a dead button.
    seat->setShowLandlordFrame(true, 3);
    seat->hideAllBtnFrame();
    EXPECT_TRUE(seat->getlBuJiaoDiZhu()->isEnabled());
    seat->setShowJiaBeiFrame(true);
    seat->setShowGameOverFrame(true);
    EXPECT_FALSE(seat->getlJiaBei()->isVisible());
    EXPECT_TRUE(seat->getlContinueGame()->isVisible());
    EXPECT_TRUE(seat->getlTimeTx()->isVisible());
}

TEST_F(Seats, GameOverButtonsAfterTheCountdownRanOutAndWithoutAutomaticContinue) {
    // A value of 16 marks the countdown as run out. The next call to show the group is then
    // swallowed and only clears that mark, and the call after it works normally.
    seat->updateGameOverTime(16);
    EXPECT_TRUE(seat->getIsGameOverTimeUp());
    seat->setShowGameOverFrame(true);
    EXPECT_FALSE(seat->getlContinueGame()->isVisible()) << "the swallowed show";
    EXPECT_FALSE(seat->getIsGameOverTimeUp());
    seat->setShowGameOverFrame(true);
    EXPECT_TRUE(seat->getlContinueGame()->isVisible());
    seat->updateGameOverTime(7);
    EXPECT_EQ(seat->getlTimeTx()->getString(), "(7)");
    // Hiding the group puts the label back to 15, so the next round does not begin with the 7 left
    // from this one.
    seat->setShowGameOverFrame(false);
    EXPECT_EQ(seat->getlTimeTx()->getString(), "(15)");

    // Without automatic continuing there is no countdown to show, and the button's text moves to
    // the middle of the button.
    eng::UserDefault::getInstance()->setBoolForKey("continu_key", false);
    seat->setShowGameOverFrame(true);
    EXPECT_FALSE(seat->getlTimeTx()->isVisible());
    const eng::Size size = seat->getlContinueGame()->getContentSize();
    EXPECT_EQ(seat->getlContinueTx()->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
    // The setting is kept in the user defaults and not in the seat, so it is put back for whatever
    // reads it next.
    eng::UserDefault::getInstance()->setBoolForKey("continu_key", true);
}

TEST_F(Seats, SuperDoubleWithoutTheCardSendsNothingAndSaysSo) {
    seat->setShowJiaBeiFrame(true);
    clearRequests();
    seat->onTouchSpriteDepress(seat->getlSurperJiaBei());
    EXPECT_EQ(test::toastTexts(), std::vector<std::string>{"您还没有超级加倍卡"});
    // A few frames pass before the check, so that a request sent with a short delay would be seen
    // too.
    step(3);
    EXPECT_TRUE(requests().empty()) << "no item-use request without the card";
    EXPECT_TRUE(seat->getlJiaBei()->isVisible()) << "the group stays";
}

TEST_F(Seats, OpponentCountsAfterDealBottomCardsAndPlays) {
    seat->dealNpcPoker(kClockRight, 17, false);
    EXPECT_EQ(right()->getCardCountLabel()->getString(), "17");
    EXPECT_TRUE(right()->getCardCountLabel()->isVisible());
    // The card back is a child of the desk picture and not of the seat, so its visibility is
    // checked apart from the label's.
    EXPECT_TRUE(test::found(seat->getImgDesk()->getChildByTag(NpcPlayer::kRightCardBackTag), "the node tagged NpcPlayer::kRightCardBackTag")->isVisible());
    // The argument is a change and not a total: 17 + 3 gives 20, then 20 - 4 gives 16, and 16 - 16
    // empties the hand, which hides both the label and the card back.
    right()->updateLeftCardCount(3);
    EXPECT_EQ(right()->getCardCountLabel()->getString(), "20");
    right()->updateLeftCardCount(-4);
    EXPECT_EQ(right()->getCardCountLabel()->getString(), "16");
    right()->updateLeftCardCount(-16);
    EXPECT_FALSE(right()->getCardCountLabel()->isVisible());
    EXPECT_FALSE(test::found(seat->getImgDesk()->getChildByTag(NpcPlayer::kRightCardBackTag), "the node tagged NpcPlayer::kRightCardBackTag")->isVisible());
    // Two counts are kept. Taking five from an empty hand leaves the displayed count at 0, while
    // the record goes down to -5.
    right()->updateLeftCardCount(-5);
    EXPECT_EQ(right()->getpCurCardCount(), 0) << "more cards than the seat holds change no count";
    EXPECT_EQ(right()->getLeftPokersCount(), -5) << "the record is not clamped";
    // Dealing to the own side must not end up in the left opponent's count.
    seat->dealNpcPoker(kClockOwn, 17, false);
    EXPECT_EQ(left()->getpCurCardCount(), 0);

    seat->updateLeftCardCount(-3);
    EXPECT_EQ(seat->getLeftPokersCount(), -3);
}

TEST_F(Seats, PointsText) {
    // Up to 99999 the number is written in full. Larger amounts are cut to whole units of ten
    // thousand and never rounded up, so 123456 gives 12 and 1234567 gives 123. From a hundred
    // million the next unit is used, and a minus sign is kept.
    struct Case {
        long long value;
        std::string text;
    } cases[] = {{99999, "99999"}, {123456, "12万"}, {-250000, "-25万"}, {-100000000, "-1亿"}, {1234567, "123万"}};
    for (const Case& c : cases) EXPECT_EQ(SeatRules::pointsText(c.value), c.text) << c.value;
}

TEST_F(Seats, CardCounterCountsPlaysAndSkipsPassesAndNulls) {
    cardtest::Cards played("2 2 2 BJ");
    counter->updataRecord(played.get());
    // The index follows the rank: 1 is the three, 12 the ace, 13 the two, 14 the small joker and
    // 15 the big one. Three of the four twos are gone, so one remains.
    EXPECT_EQ(counter->remainingOf(13), 1);
    EXPECT_EQ(counter->remainingOf(15), 0);
    EXPECT_EQ(counter->remainingOf(14), 1);
    // A pass arrives as an empty list and must leave the counts as they were.
    std::vector<PokerObject*> pass;
    counter->updataRecord(&pass);
    EXPECT_EQ(counter->remainingOf(13), 1);
    cardtest::Cards more("3 3");
    // The null stands between the two threes, so the second one is only counted if the loop skips
    // the gap and goes on. Four minus two leaves 2.
    more.get()->insert(more.get()->begin() + 1, nullptr);
    counter->updataRecord(more.get());
    EXPECT_EQ(counter->remainingOf(1), 2);
    // The strip reads big joker, small joker, 2, A ... 3.
    ASSERT_EQ(counter->getRecordBg()->getChildrenCount(), 15u);
    // The strip runs against the index: column i shows index 15 - i, so column 2 is the two (13)
    // and column 14 the three (1).
    auto column = [this](int i) { return static_cast<eng::Label*>(counter->getRecordBg()->getChildren().at(i)); };
    EXPECT_EQ(column(0)->getString(), "0");
    EXPECT_EQ(column(1)->getString(), "1");
    EXPECT_EQ(column(2)->getString(), "1");
    EXPECT_EQ(column(3)->getString(), "4");
    EXPECT_EQ(column(14)->getString(), "2");
    counter->updataRecord(nullptr);
    EXPECT_EQ(counter->getRecordBg()->getChildrenCount(), 0u) << "no list leaves the strip empty";
    counter->resetRecord();
    EXPECT_EQ(counter->remainingOf(13), 4);
    EXPECT_FALSE(counter->getRecordBg()->isVisible());
}

TEST_F(Seats, CountsBelowZeroAreShownNotUsedAsIndices) {
    cardtest::Cards twos("2 2 2 2");
    // The first play brings the twos down to 0, and a fifth one then takes the count to -1.
    counter->updataRecord(twos.get());
    cardtest::Cards more("2");
    counter->updataRecord(more.get());
    EXPECT_EQ(counter->remainingOf(13), -1) << "counts are not clamped";
    EXPECT_EQ(static_cast<eng::Label*>(counter->getRecordBg()->getChildren().at(2))->getString(), "-1");
}

TEST_F(Seats, SkinNamesFromTheServerArePlainNamesOrTheFallback) {
    // A name with path parts must not lead out of the item folder, so it is replaced by the
    // fallback.
    EXPECT_EQ(GameBgLayer::skinPath("../../etc/passwd"), GameBgLayer::kFallbackSkin);
    EXPECT_EQ(GameBgLayer::skinPath(""), GameBgLayer::kFallbackSkin);
    // The picture has to exist on disk for the name to be taken; the path adds "b.jpg" to the
    // plain name.
    writeArt("res/Images/character/item/20001b.jpg", 8, 8);
    EXPECT_EQ(GameBgLayer::skinPath("20001"), "res/Images/character/item/20001b.jpg");
    // The same rule must hold on the way through the seats, where the name set on the landlord's
    // seat reaches the background by setPlayerRole().
    right()->setBackGround("a/../b");
    seat->setPlayerRole(kClockRight);
    EXPECT_EQ(bg->getBgSprite()->getPictureName(), GameBgLayer::kFallbackSkin);
}

// A table whose player has chosen a skin of his own, with the pictures of that skin, of one other
// skin and of the fallback on disk.
class SkinnedSeats : public SeatsTable {
protected:
    static constexpr const char* kOwnSkin = "res/Images/character/item/30001b.jpg";
    static constexpr const char* kOtherSkin = "res/Images/character/item/20001b.jpg";
    // Pictures and the chosen skin have to be in place before the table is built, because the
    // background picks its first picture at that time.
    void beforeTable() override {
        writeArt(kOwnSkin, 8, 8);
        writeArt(kOtherSkin, 8, 8);
        writeArt(GameBgLayer::kFallbackSkin, 8, 8);
        UserData::getInstance()->setpUsedPicInfo("30001");
    }
};

TEST_F(SkinnedSeats, TheBackgroundFollowsTheLandlordsSkinAndTheWaitingViewsBringTheOwnBack) {
    ASSERT_NE(bg->getBgSprite(), nullptr);
    EXPECT_EQ(bg->getBgSprite()->getPictureName(), kOwnSkin) << "the table opens with the player's own skin";
    // Each step shows another picture than the one before it.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shows;
    } steps[] = {
        {"a landlord whose skin is no plain name",
         [this] {
             right()->setBackGround("a/../b");
             seat->setPlayerRole(kClockRight);
         },
         GameBgLayer::kFallbackSkin},
        {"a landlord with a skin",
         [this] {
             left()->setBackGround("20001");
             seat->setPlayerRole(kClockLeft);
         },
         kOtherSkin},
        {"the wait for the start", [this] { bg->showSelfBg(); }, kOwnSkin},
        {"a landlord without a skin",
         [this] {
             right()->setBackGround("");
             seat->setPlayerRole(kClockRight);
         },
         GameBgLayer::kFallbackSkin},
        {"the final of a match", [this] { bg->updateMatchRoomImg(); }, kOwnSkin},
    };
    // The place is noted once before the first step. Exchanging the picture must not shift the
    // background in any of the steps that follow.
    const eng::Vec2 centre = bg->getBgSprite()->getPosition();
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(bg->getBgSprite()->getPictureName(), s.shows) << s.what;
        EXPECT_EQ(bg->getBgSprite()->getPosition(), centre) << s.what;
    }
}

TEST_F(Seats, CardCounterResumeCountsAndAShortList) {
    // Entry i of the list belongs to index i + 1, so counts[2] is read back as remainingOf(3), and
    // the last two entries are the jokers with one card each.
    std::vector<int> counts(15, 4);
    counts[2] = 3;
    counts[13] = counts[14] = 1;
    counter->updataReopenRecord(counts);
    EXPECT_EQ(counter->remainingOf(3), 3);
    // The big joker stood at 1 from the list before. A short list must replace that with 0 and not
    // leave the old count standing.
    counter->updataReopenRecord({1, 2});
    EXPECT_EQ(counter->remainingOf(2), 2);
    EXPECT_EQ(counter->remainingOf(15), 0) << "a missing entry counts as 0";
}

TEST_F(Seats, CardCounterButtonDuringCallingExplainsAndPlayingShowsTheCounts) {
    logic()->setGameState(4);
    // The right to use the counter is granted up front, so the difference between the two touches
    // comes from the game state alone.
    counter->setpIsCanUseInRound(true);
    counter->touchRecordBtn();
    // During calling the touch opens the explaining panel in place of the button, while the strip
    // with the counts stays closed.
    EXPECT_FALSE(counter->getRecordBg()->isVisible());
    EXPECT_TRUE(counter->isPanelOpen());
    EXPECT_FALSE(counter->getpBtn()->isVisible());
    stepSeconds(5.0f);
    EXPECT_FALSE(counter->isPanelOpen()) << "the panel closes by itself";
    logic()->setGameState(9);
    counter->touchRecordBtn();
    EXPECT_TRUE(counter->getRecordBg()->isVisible());
    EXPECT_TRUE(counter->getIsUsedRecord());
}

TEST_F(Seats, TimeLimitedCounterBadge) {
    // 90000 s are 25 hours, one day and one hour, and the days are rounded up, which gives 2.
    logic()->setnSevenDayRPTime(90000);
    counter->addTimeDickByRec();
    EXPECT_EQ(counter->getlRecordLastTime()->getString(), "剩2天");
    // 3661 s are one hour, one minute and one second; below a day the badge changes to a running
    // clock.
    logic()->setnSevenDayRPTime(3661);
    counter->addTimeDickByRec();
    EXPECT_EQ(counter->getlRecordLastTime()->getString(), "01:01:01");
    // The first tick writes the starting value again, so the label is unchanged after 1.1 s and
    // drops by a second only after 2.1 s.
    stepSeconds(1.1f);
    EXPECT_EQ(counter->getlRecordLastTime()->getString(), "01:01:01");
    stepSeconds(1.0f);
    EXPECT_EQ(counter->getlRecordLastTime()->getString(), "01:01:00");
}

TEST_F(Seats, CardCounterUseWithoutTheItemSendsNothing) {
    clearRequests();
    counter->onTouchSpriteDepress(counter->getpBtn());
    EXPECT_EQ(test::toastTexts(), std::vector<std::string>{"金币不足，无法使用记牌器"});
    // The frames give a delayed request the chance to go out before the list is found empty.
    step(3);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Seats, RoomBarNumbers) {
    // A multiple of 0 is displayed as 1, while the other values appear as they are.
    bar->updateMultiple(0);
    EXPECT_EQ(bar->getMultipleLabel()->getString(), "1");
    bar->updateMultiple(24);
    EXPECT_EQ(bar->getMultipleLabel()->getString(), "24");
    bar->updateBase(0);
    EXPECT_EQ(bar->getBaseLabel()->getString(), "");
    EXPECT_TRUE(bar->getKeepWinBadge()->isVisible()) << "a classic room shows the win-streak badge";
    EXPECT_FALSE(bar->getNameLabel()->isVisible());
    bar->showKeepwinTip("first");
    // The first tip is still up after these frames, so the second call meets a tip on display and
    // must not replace its text.
    step(60);
    bar->showKeepwinTip("second");
    ASSERT_NE(bar->getKeepWinTip(), nullptr);
    EXPECT_EQ(static_cast<eng::Label*>(bar->getKeepWinTip()->getChildren().at(0))->getString(), "first");
    // The reference keeps the tip alive after the bar has let go of it; its parent could not be
    // read safely otherwise.
    const eng::RefPtr<eng::Node> tip(bar->getKeepWinTip());
    stepSeconds(2.5f);
    EXPECT_EQ(bar->getKeepWinTip(), nullptr);
    EXPECT_EQ(tip->getParent(), nullptr) << "the tip left the bar";
}

TEST_F(Seats, OpenHandPanelTakesPlayedCardsAsAMultiset) {
    cardtest::Cards opened("9 9 9 K 3");
    left()->setUserid(22);
    logic()->setLandLordId(22);
    left()->noticficationMingpai(opened.get());
    EXPECT_TRUE(panel->getpMingpaiPanel()->isVisible());
    EXPECT_EQ(panel->getMyCards().size(), 5u);
    EXPECT_EQ(panel->getpMingpaiPanel()->getPosition(), eng::Vec2(330, 1041));
    // The play is made from the values of two of the three nines. Each played card takes only one
    // card away, so of five cards three remain, the third nine among them.
    cardtest::Cards pair(std::vector<int>{opened.get()->at(0)->getPokerValue(), opened.get()->at(1)->getPokerValue()});
    seat->updateMingpaiDataById(22, pair.get());
    EXPECT_EQ(panel->copyBytes().size(), 3u);
    // These are 21 cards, one more than the panel accepts, so rebuilding it has to leave the three
    // cards from before.
    cardtest::Cards many("3 3 3 3 4 4 4 4 5 5 5 5 6 6 6 6 7 7 7 7 8");
    panel->wakeupMingpaiDirt(many.get());
    panel->initPlayersCard();
    EXPECT_EQ(panel->getMyCards().size(), 3u) << "more than twenty cards are not shown";
    left()->cleanPoker();
    EXPECT_FALSE(panel->getpMingpaiPanel()->isVisible());
}

// The open-hand panel's row from left to right: each card's rank, with "*" for the landlord mark.
std::vector<std::string> openRow(MingPaiLayer* panel) {
    // The copied vector holds on to the sprites while the plain pointers in the row are sorted and
    // read.
    eng::Vector<CardSprite*> cards = panel->getMyCards();
    std::vector<CardSprite*> row(cards.begin(), cards.end());
    // The order on screen is what counts here, and it is taken from the x positions, because the
    // order of the panel's list need not match it.
    std::sort(row.begin(), row.end(),
              [](CardSprite* a, CardSprite* b) { return a->getPositionX() < b->getPositionX(); });
    std::vector<std::string> shown;
    for (CardSprite* c : row) {
        const bool marked = c->getFace() && c->getFace()->getChildByTag(CardSprite::kTagLord);
        shown.push_back(cardtest::rankName(c->getPoker()->getPokerNum()) + (marked ? "*" : ""));
    }
    return shown;
}

TEST_F(Seats, TheOpenHandPanelShowsTheRowHighestFirstWithTheLandlordMarkOnTheLastCard) {
    left()->setUserid(22);
    logic()->setLandLordId(22);
    cardtest::Cards opened("3 K 2 9 BJ 9 A");
    left()->noticficationMingpai(opened.get());
    EXPECT_EQ(openRow(panel), (std::vector<std::string>{"BJ", "2", "A", "K", "9", "9", "3*"}));
    // Each play takes its cards out of the row; the mark moves to the new last card.
    struct Play {
        std::vector<int> cards;  // indices into the opened cards
        std::vector<std::string> row;
    } plays[] = {
        {{0}, {"BJ", "2", "A", "K", "9", "9*"}},
        {{3, 5}, {"BJ", "2", "A", "K*"}},
        {{1, 2, 4, 6}, {}},
    };
    // The plays build on one another. Index 0 removes the three and the mark goes to the last
    // nine; indices 3 and 5 remove both nines and it goes to the king; the last play empties the
    // row.
    for (const Play& p : plays) {
        std::vector<int> played;
        // The play is built anew from the values, so the panel has to find its cards by value and
        // not by comparing objects.
        for (int i : p.cards) played.push_back(opened.get()->at(size_t(i))->getPokerValue());
        cardtest::Cards cards(played);
        seat->updateMingpaiDataById(22, cards.get());
        EXPECT_EQ(openRow(panel), p.row);
    }
    // Twenty opened cards: a row centred on the panel above the left seat.
    cardtest::Cards twenty("3 3 3 3 4 4 4 4 5 5 5 5 6 6 6 6 7 7 7 7");
    // The panel is opened again after its row was played empty, now with twenty cards, the largest
    // number it shows.
    left()->noticficationMingpai(twenty.get());
    eng::Vector<CardSprite*> row = panel->getMyCards();
    ASSERT_EQ(row.size(), 20u);
    // First and last card lie equally far from the panel's origin on opposite sides, so the row is
    // centred on it.
    EXPECT_FLOAT_EQ(row.at(0)->getPositionX(), -row.at(19)->getPositionX());
    EXPECT_LT(row.at(0)->getPositionX(), row.at(19)->getPositionX());
    EXPECT_EQ(panel->getpMingpaiPanel()->getPosition(), eng::Vec2(330, 1041));
}

TEST_F(Seats, InAWildcardRoomTheOpenHandsWildcardsStandAtTheLeftOnceEach) {
    logic()->setCurRoomType(4);
    // Both room type and wildcard rank are set before the hand is opened, since the row is
    // arranged when the cards arrive.
    setLaiziNumber(cardtest::rankOf("7"));
    right()->setUserid(33);
    logic()->setLandLordId(33);
    // Sorted, the row reads 2 9 7s 7h 3; the sevens move to the front one after the other.
    cardtest::Cards opened("2 7s 9 7h 3");
    right()->noticficationMingpai(opened.get());
    // Moving the spade seven to the front gives 7s 2 9 7h 3, and moving the heart seven then gives
    // 7h 7s 2 9 3. The three stays last and keeps the mark, and no seven appears twice.
    EXPECT_EQ(openRow(panel), (std::vector<std::string>{"7", "7", "2", "9", "3*"}));
    eng::Vector<CardSprite*> cards = panel->getMyCards();
    std::vector<CardSprite*> row(cards.begin(), cards.end());
    std::sort(row.begin(), row.end(),
              [](CardSprite* a, CardSprite* b) { return a->getPositionX() < b->getPositionX(); });
    ASSERT_EQ(row.size(), 5u);
    // The suit is read from the lowest three bits of the colour, where 3 is the heart and 4 the
    // spade; other bits are masked out.
    EXPECT_EQ(row[0]->getPoker()->getPokerColor() & 7, 3) << "the heart seven, moved last, stands first";
    EXPECT_EQ(row[1]->getPoker()->getPokerColor() & 7, 4);
    EXPECT_EQ(panel->getpMingpaiPanel()->getPosition(), eng::Vec2(1590, 1041)) << "above the right seat";
    setLaiziNumber(0);
}

}  // namespace
