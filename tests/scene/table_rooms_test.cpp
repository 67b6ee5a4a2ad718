/*
 * Drives the card table through its room kinds by feeding it server messages and checking what the
 * table then holds, shows and sends. A test usually enters a table, delivers a start, resume or
 * result payload, lets time pass where an animation or timer matters, and reads the logic state,
 * the seat views, the open dialog or the recorded requests. Room, match and player data live in
 * singleton managers that tests fill directly, so the order of filling, entering and dealing
 * matters. Requests are cleared just before the action under test, so that counts cover that
 * action alone.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "View/WindowTags.h"
#include "Control/Data/BackpackDataStruct.h"
#include "Control/Data/MagicUseInfo.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "View/GameScene/Cards/PokerObject.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/Login/LoadingScene.h"
#include "View/Room/InviteFightLayer.h"
#include "audio/SimpleAudioEngine.h"
#include "base/EventKeyboard.h"
#include "scene/TablePayloads.h"
#include "support/Found.h"

namespace {

using namespace tabletest;

// 7.1.21, the start of a match hand; the own VIP grade 6.
PayloadWriter matchStartPayload() {
    // The fields carry no names, only a position, so a value added, dropped or written in another
    // width shifts all that follow it.
    PayloadWriter w;
    w.writeInt(kGameId).writeInt(kPlay).writeShort(20).writeShort(10).writeInt(kOwn).writeString("");
    w.writeShort(0).writeShort(0).writeInt(0).writeChar(0).writeString(ownCards()).writeInt(40).writeChar(3);
    // One row per seat, the own one first. The own row differs from the other two where a test
    // looks: VIP grade 6 against 0 and 250 points against 100, so a value taken from the wrong row
    // shows up as a failure.
    for (int id : {kOwn, kRight, kLeft}) {
        w.writeInt(id).writeString("n").writeInt(1).writeInt(0).writeChar(int8_t(id == kOwn ? 6 : 0)).writeString("9");
        w.writeString("1").writeString("1%").writeInt(4).writeString("t").writeString("r").writeShort(id == kOwn ? 3 : 1);
        w.writeInt(id == kOwn ? 250 : 100).writeInt(5);
    }
    for (int j = 0; j < 3; ++j) w.writeChar(0);
    for (int j = 0; j < 3; ++j) {
        w.writeShort(0);
        for (int k = 0; k < 7; ++k) w.writeInt(0);
        w.writeString("").writeString("");
    }
    for (int j = 0; j < 3; ++j) w.writeChar(0);
    w.writeString("round 1");
    return w;
}

class TableRooms : public TableFlow {};

TEST_F(TableRooms, ResumeInThePlayingPhaseRebuildsTheTable) {
    enterTable();
    // The hand is the dealt one less its first card, plus the three bottom cards: 17 - 1 + 3 = 19.
    // It must agree with the count of 19 in the own row below.
    std::string own = ownCards().substr(1) + bytes({0x31, 0x32, 0x33});  // 19 cards, the 3 led before
    deliver(kResume, resumePayload(5, kOwn, kOwn, kOwn, bytes({0x11}), bytes({0x11}), own,
                                   {{kOwn, 19}, {kRight, 17}, {kLeft, 2}}));
    EXPECT_EQ(logic()->getGameState(), kGameStatePlaying);
    EXPECT_EQ(logic()->getLandLordId(), kOwn);
    EXPECT_EQ(handSize(), 19u);
    EXPECT_EQ(logic()->getStepTime(), 15);
    EXPECT_EQ(logic()->getJiaBeiTime(), 15) << "a negative doubling time takes the turn time";
    // The payload names the own player as the one who played last and the one to move, so nobody
    // has beaten his card. The table therefore restores an empty last play with user 0, which
    // leaves him free to lead anything.
    EXPECT_EQ(logic()->GetLastPlayPokers(), (kWeightValue{0, 0, 0})) << "the own last play: the own player leads";
    EXPECT_EQ(logic()->getLastOutCardUser(), 0);
    EXPECT_EQ(logic()->getMultiple(), 4);
    EXPECT_EQ(leftSeatCards(), 2);
    EXPECT_TRUE(seats()->getBaojingImg1()->isVisible()) << "the left opponent's low-cards light";
    EXPECT_EQ(seats()->getClockSite(), 0);
    EXPECT_TRUE(seats()->getlchupai()->isVisible());
}

TEST_F(TableRooms, ResumeInTheDoublingPhaseStartsTheClockForAll) {
    enterTable();
    deliver(kResume, resumePayload(3, kRight, kLeft, 0, "", "", ownCards(), {{kOwn, 17}, {kRight, 17}, {kLeft, 20}}));
    EXPECT_EQ(logic()->getGameState(), kGameStateJiaBei);
    // Site 3 is the clock shared by the whole table, while site 0 in the playing test above is the
    // own seat's. Here the turn belongs to the right player, yet the own doubling buttons show as
    // well.
    EXPECT_EQ(seats()->getClockSite(), 3);
    EXPECT_TRUE(seats()->getlJiaBei()->isVisible()) << "in an ordinary room the doubling buttons show for anybody";
}

// A restored table sounds the low-cards warning, and once more 1.3 s later, when an opponent holds two
// cards or fewer; his light shows below three. (The own seat counts 17 once the seats are filled, so
// the own hand's size never sounds it here.)
TEST_F(TableRooms, AResumedTableWarnsOfLowCardsOnlyWhenASeatIsLow) {
    // The row of threes marks the border: three cards still give no sound and no light. With two
    // cards on the right the count is 2, the first sound and its repeat, and only the right light
    // shows.
    struct Case {
        int own, right, left;
        int warnings;
        bool rightLight, leftLight;
    } cases[] = {
        {17, 17, 17, 0, false, false}, {3, 3, 3, 0, false, false}, {17, 2, 17, 2, true, false},
        {17, 17, 1, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("own " + std::to_string(c.own) + ", right " + std::to_string(c.right) + ", left " +
                     std::to_string(c.left) + " cards");
        enterTable();
        // The audio record outlives a case, so it is emptied after entering and before the resume.
        // Otherwise the sounds of an earlier case would be added to this one's count.
        eng::SimpleAudioEngine::getInstance()->clearRecord();
        // The hand string is cut to the same length as the own row's count, so both parts of the
        // payload tell the same story.
        deliver(kResume, resumePayload(5, kRight, kRight, 0, "", "", ownCards().substr(0, size_t(c.own)),
                                       {{kOwn, c.own}, {kRight, c.right}, {kLeft, c.left}}));
        // Long enough to take in the repeat at 1.3 s, so a warning that sounds only once gives 1
        // and fails.
        stepSeconds(1.5f);
        int warnings = 0;
        // Other effects may play as well, so only files with the warning's name in them are
        // counted; each match adds 1 as a converted bool.
        for (const eng::AudioRecord& r : eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect"))
            warnings += r.file.find("baojin") != std::string::npos;
        EXPECT_EQ(warnings, c.warnings) << "the low-cards warning";
        EXPECT_EQ(seats()->getBaojingImg2()->isVisible(), c.rightLight) << "the right opponent's light";
        EXPECT_EQ(seats()->getBaojingImg1()->isVisible(), c.leftLight) << "the left opponent's light";
    }
}

// The own seat's action buttons the player can see (the button and every parent shown).
std::vector<std::string> seenButtons(GamePlayerLayer* seat) {
    // A node's own flag says nothing about a hidden parent, so the walk goes up to the root and
    // stops at the first hidden one. A button that does not exist counts as unseen.
    auto seen = [](eng::Node* n) {
        if (!n) return false;
        for (; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    };
    // The result keeps the order of this table, and the tests compare whole vectors, so expected
    // lists must name the buttons in the same order.
    const std::pair<const char*, eng::Node*> buttons[] = {
        {"call", seat->getlJiaoDiZhu()},   {"no call", seat->getlBuJiaoDiZhu()}, {"grab", seat->getlGrapLord()},
        {"no grab", seat->getlNotGrapLord()}, {"open", seat->getlMingpai()},     {"no open", seat->getlBuMingpai()},
        {"double", seat->getlJiaBei()},    {"no double", seat->getlBuJiaBei()},  {"play", seat->getlchupai()},
        {"pass", seat->getlUnOut()},
    };
    std::vector<std::string> out;
    for (const auto& b : buttons)
        if (seen(b.second)) out.push_back(b.first);
    return out;
}

TEST_F(TableRooms, AResumedHandOffersTheButtonsOfItsPhase) {
    // Doubling is given with the right player next and still offers the own buttons, since that
    // phase does not wait for a turn. Comparing the full list also proves that no button of
    // another phase is showing.
    struct Case {
        int phase, next;
        int state;
        std::vector<std::string> buttons;
    } cases[] = {
        {HandPhase::Call, kOwn, kGameStateCallLord, {"call", "no call"}},
        {HandPhase::Grab, kOwn, kGameStateGrabLord, {"grab", "no grab"}},
        {HandPhase::Double, kRight, kGameStateJiaBei, {"double", "no double"}},
        {HandPhase::OpenHand, kOwn, kGameStateMingPai, {"open", "no open"}},
        {HandPhase::Over, kRight, kGameStateIdle, {}},
    };
    for (const Case& c : cases) {
        enterTable();
        deliver(kResume, resumePayload(c.phase, c.next, kRight, 0, "", "", ownCards(),
                                       {{kOwn, 17}, {kRight, 17}, {kLeft, 17}}));
        EXPECT_EQ(logic()->getGameState(), c.state) << "phase " << c.phase;
        EXPECT_EQ(seenButtons(seats()), c.buttons) << "phase " << c.phase;
    }
}

// The own player calls and both others decline to grab, so the last grab message makes him
// landlord and carries the three bottom cards. The state turns to doubling at once, but clock and
// buttons come only when the reveal of the wildcard has finished.
TEST_F(TableRooms, WildcardRoomHandWaitsForTheReveal) {
    enterTable(4);
    StartMsg m;
    m.laizi = 7;
    dealt(m);
    EXPECT_EQ(getLaiziNumber(), 7);
    deliver(kCall, callPayload(kOwn, 1, kRight, 2));
    deliver(kGrab, grabPayload(kRight, 0, 2, kLeft));
    deliver(kGrab, grabPayload(kLeft, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
    EXPECT_EQ(logic()->getGameState(), kGameStateJiaBei);
    EXPECT_NE(seats()->getClockSite(), 3) << "no clock while the wildcard is chosen";
    // Four seconds outlast the reveal; the check before it and the one after it together pin the
    // clock to the reveal's end.
    stepSeconds(4.0f);
    EXPECT_EQ(seats()->getClockSite(), 3) << "the doubling clock once the reveal ended";
    EXPECT_TRUE(seats()->getlJiaBei()->isVisible());
}

TEST_F(TableRooms, AHandOverDuringTheRevealShowsNoButtonsAtItsEnd) {
    enterTable(4);
    StartMsg m;
    m.laizi = 7;
    dealt(m);
    deliver(kCall, callPayload(kOwn, 1, kRight, 2));
    deliver(kGrab, grabPayload(kRight, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
    // No time is stepped between the grab and this result, so the reveal is still running when the
    // hand ends. The four seconds after it let the reveal finish, and its end must not bring up
    // doubling buttons in a table that is already idle.
    deliver(kGameOver, gameOverPayload({{kOwn, 10, 10, "", 1}, {kRight, 0, 0, "", 2}, {kLeft, 0, 0, "", 2}}));
    stepSeconds(4.0f);
    EXPECT_FALSE(seats()->getlJiaBei()->isVisible());
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
}

TEST(TableWildcards, CountedCardsWithoutARealTwinCarryTheMark) {
    // Each real card can vouch for one counted card. The real 0x11 covers the first counted 0x11
    // and the real 0x12 covers the 0x12, so the second 0x11 is left over and gets bit 8 of the
    // colour; it is the one the real 0x17 was played as.
    std::vector<PokerObject*> real{new PokerObject(0x11, false), new PokerObject(0x12, false),
                                   new PokerObject(0x17, false)};
    std::vector<PokerObject*> counted{new PokerObject(0x11, false), new PokerObject(0x11, false),
                                      new PokerObject(0x12, false)};
    GameLogicManager::updateLaiziCards(&real, &counted);
    EXPECT_FALSE(counted[0]->getPokerColor() & 8);
    EXPECT_TRUE(counted[1]->getPokerColor() & 8) << "the second three stands for the wildcard";
    EXPECT_FALSE(counted[2]->getPokerColor() & 8);
    // The test created the cards and frees them itself. The checks above are EXPECT, not ASSERT,
    // so a failed one does not return early and skip this.
    for (PokerObject* p : real) delete p;
    for (PokerObject* p : counted) delete p;
}

// A table in a private room of eight hands. The data sits in a singleton that outlasts a test, so
// it is written again before each one. The password is an unusual string, so finding it in a
// console line can only mean that it was logged.
class PrivateRoom : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setGameZoneId(5);
        invite->setRoomId(77);
        invite->setPassWordStr("secret-pw-913");
        invite->setPlayCount(8);
        invite->setCurPlayTurn(0);
        invite->setBaseMultiple(2);
        invite->setBaseFortone(100);
    }
};

TEST_F(PrivateRoom, AGuestsHandContinuesWithTheRoomActionAndNeverLogsThePassword) {
    // The second argument decides the role in these tests: with 9 the own player is a guest, with
    // 8 he is the host.
    enterTable(3, 9);
    EXPECT_FALSE(seats()->getIsInviteHost());
    dealt();
    EXPECT_EQ(GameInviteDataManager::getInstance()->getCurPlayTurn(), 1);
    // The same start arrives a second time, as with a repeated message. The turn count went from 0
    // to 1 with the first and must stay there, or the series would end a hand early.
    deliver(kStart, startPayload(StartMsg()));
    EXPECT_EQ(GameInviteDataManager::getInstance()->getCurPlayTurn(), 1) << "the same play counts once";
    EXPECT_EQ(logic()->getMultiple(), 1);
    EXPECT_EQ(logic()->getBaseMultiple(), 2);
    deliver(kGameOver, gameOverPayload({{kOwn, 10, 0, "", 1}, {kRight, -5, 0, "", 2}, {kLeft, -5, 0, "", 2}}));
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle) << "a guest waits idle";
    clearRequests();
    logic()->GameOverContinueCallBack(nullptr);
    EXPECT_TRUE(sentOf(0x06010B).empty());
    ASSERT_EQ(sentOf(kRoomAction).size(), 1u);
    // Numbers go out low byte first: 05 is the zone, 4D is room 77, and E9 03 is 0x03E9 = 1001,
    // the own id. Then come action 0A, which is 10, and seat 0. Staying sends action 1 and leaving
    // action 3 in the same layout.
    EXPECT_EQ(test::hexBody(sentOf(kRoomAction)[0]), "06 01 37 05 00 00 00 4D 00 00 00 E9 03 00 00 0A 00");
    for (const std::string& line : consoleLines()) EXPECT_EQ(line.find("secret-pw-913"), std::string::npos) << line;
}

TEST_F(PrivateRoom, TheHostWaitsAndLogsInToVoiceWithoutLoggingThePassword) {
    enterTable(3, 8);
    EXPECT_EQ(logic()->getGameState(), kGameStateInviteWait);
    EXPECT_TRUE(seats()->getIsInviteHost());
    EXPECT_NE(scene()->getChildByTag(kTableInvitePassword), nullptr);
    for (const std::string& line : consoleLines()) EXPECT_EQ(line.find("secret-pw-913"), std::string::npos) << line;
}

TEST_F(PrivateRoom, RoomActions) {
    enterTable(3, 9);
    dealt();
    // The id 9999 sits in none of the three seats. A lookup that fell back to a default seat would
    // remove the own player, so the message must be refused and logged instead.
    deliver(kRoomAction, roomAction(9999, 4));
    EXPECT_TRUE(consoleContains("not at this table")) << "a stranger's removal never lands on the own seat";
    deliver(kRoomAction, roomAction(kOwn, 11, 3));
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
    EXPECT_TRUE(logic()->getIsInviteFightOver());
    EXPECT_NE(scene()->getChildByTag(kTableInviteEnd), nullptr) << "the wait-time-up notice";
}

TEST_F(PrivateRoom, TheHostsLeaveQuestionByTheSeriesProgress) {
    // With no hand played the text says that the series has not begun, whatever was paid. After 2
    // of 8 hands six remain, so of 80 paid 80 * 6 / 8 = 60 is left, in diamonds for cash type 2
    // and in gold for 3. A cash of 0 stands for payment by room card.
    struct Case {
        int played, cashType, cash;
        const char* text;
    } cases[] = {{0, 2, 80, "还没有开始对局"}, {2, 2, 80, "剩余60钻石"}, {2, 3, 80, "剩余60金币"}, {2, 2, 0, "房卡"}};
    enterTable(3, 8);
    for (const Case& c : cases) {
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setCurPlayTurn(c.played);
        invite->setRoomCashType(c.cashType);
        invite->setRoomCash(c.cash);
        // The question of the previous case is not closed here, so the one found under the tag
        // must be the newly made one for its text to match.
        logic()->TopMenuReturnCallback(nullptr);
        CommDialog* d =
            dynamic_cast<CommDialog*>(logic()->getpUIgameScene()->getGlobalUINode()->getChildByTag(kPopupLeave));
        ASSERT_NE(d, nullptr);
        EXPECT_NE(d->getMessage().find(c.text), std::string::npos) << d->getMessage();
    }
}

class MatchTable : public TableFlow {
protected:
    // The first part of three of a thirty-player match, its hand dealt.
    GameMatchDataManager* matchHandDealt() {
        // The standing of the match is filled in before the table is entered and the hand dealt.
        // The start then writes its own values into the same singleton, so a test that wants other
        // points must set them after this call.
        GameMatchDataManager* match = GameMatchDataManager::getInstance();
        match->setCurPart(1);
        match->setPartCount(3);
        match->setPlayerCount(30);
        enterTable(1, 0);
        deliver(0x070115, matchStartPayload());
        return match;
    }
};

TEST_F(MatchTable, AMatchHandWithItsViews) {
    GameMatchDataManager* match = matchHandDealt();
    EXPECT_EQ(logic()->getGameState(), kGameStateCallLord);
    EXPECT_TRUE(seats()->getlJiaoDiZhu()->isVisible()) << "at once in a match";
    EXPECT_EQ(match->getPoint(), 250);
    EXPECT_EQ(logic()->getMultiple(), 3);
    EXPECT_NE(scene()->getChildByTag(kTableMatchRanking), nullptr);

    // With argument 0 the own player goes on and the table waits in the state between match hands;
    // with 1, in the next test, he is out and the table turns idle. That state later decides
    // whether leaving sends a withdrawal.
    deliver(kMatchOver, matchOverPayload(0));
    EXPECT_EQ(logic()->getGameState(), kGameStateMatchHandOver);
    EXPECT_EQ(match->getRank(), 2);
    EXPECT_EQ(match->getPoint(), 320);
    EXPECT_EQ(logic()->getMultiple(), 6);

    match->setStatus(7);
    match->setStopCount(9);
    match->setPromotionCount(12);
    logic()->showMatchStatusView();
    EXPECT_NE(scene()->getChildByTag(kTableMatchNotice), nullptr) << "the waiting view";

    clearRequests();
    logic()->exitMatch(nullptr);
    ASSERT_EQ(sentOf(0x06022C).size(), 1u) << "withdrawn while the match runs";
    // Fields can only be read in order, so the integer and the string that are not checked must
    // still be read to reach the VIP grade. The 6 comes from the own row of the start payload.
    PayloadReader withdrawal = sentOf(0x06022C)[0].reader();
    withdrawal.readInt();
    EXPECT_EQ(withdrawal.readUnsignedChar(), 2) << "the withdrawal";
    withdrawal.readString();
    EXPECT_EQ(withdrawal.readUnsignedChar(), 6) << "the VIP grade the hand's start gave";
    EXPECT_EQ(sentOf(0x060102).size(), 1u);
}

TEST_F(MatchTable, AnOwnRowThatIsOutEndsTheMatchForThePlayer) {
    enterTable(1, 0);
    deliver(0x070115, matchStartPayload());
    deliver(kMatchOver, matchOverPayload(1));
    EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
    clearRequests();
    logic()->exitMatch(nullptr);
    EXPECT_TRUE(sentOf(0x06022C).empty()) << "no withdrawal once idle";
}

}  // namespace

namespace {

using namespace tabletest;

class KeepWin : public TableFlow {
protected:
    void offerCoupon(const std::string& picture, int owned, int perUse) {
        // Coupon and rule belong together through their equal FID. Both lists are replaced, not
        // extended, so exactly one coupon and one rule exist afterwards. MagicID is the number of
        // this record in the backpack, distinct from the FID that names its kind.
        UserData* user = UserData::getInstance();
        BackpackDataStruct coupon;
        coupon.FID = 10011117;
        coupon.MagicID = 4321;
        coupon.MagicCount = owned;
        coupon.MagicPic = picture;
        user->magicVector = {coupon};
        MagicUseInfo rule;
        rule.FID = 10011117;
        rule.value1 = 300;
        rule.value2 = 1;
        rule.useCount = perUse;
        user->magicUseVector = {rule};
    }
    // The coupon picture of the open offer.
    std::string offerPicture() {
        // The picture lies two levels down, inside a frame on the dialog's background, and the
        // first sprite found there is taken. With no dialog or no picture the result is empty,
        // which matches none of the expected paths.
        CommDialog* d = logic()->getpDialog();
        if (!d || !d->getpBg()) return "";
        for (eng::Node* frame : d->getpBg()->getChildren())
            for (eng::Node* child : frame->getChildren())
                if (auto* s = dynamic_cast<eng::Sprite*>(child)) return s->getPictureName();
        return "";
    }
    // The prop-use rules come with the start of the hand, so the offer is made after it.
    void endHand(int keepWinCount, const std::string& picture = "1117") {
        biddingDone();
        offerCoupon(picture, 2, 1);
        deliver(
            kGameOver,
            gameOverPayload({{kOwn, 100, 900, "", 1, keepWinCount}, {kRight, -50, 0, "", 2}, {kLeft, -50, 0, "", 2}}));
    }
};

TEST_F(KeepWin, TheCouponPictureIsAPlainNameOrTheFallback) {
    struct Case {
        const char* name;
        bool art;
        const char* shown;
    } cases[] = {{"1117", true, "res/Images/character/item/1117.png"},
                 {"../../secret", true, "res/Images/character/item/1101.png"},
                 {"1118", false, "res/Images/character/item/1101.png"}};
    // Art exists only for 1117 and for the fallback 1101. The name 1118 is well formed but has no
    // file, so it ends at the fallback; the name with path parts must end there too and never
    // reach the path it spells.
    writeArt("res/Images/character/item/1117.png", 10, 10);
    writeArt("res/Images/character/item/1101.png", 10, 10);
    enterTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endHand(1, c.name);
        EXPECT_EQ(offerPicture(), c.shown);
        // Closing the offer matters for the next case as well: the dialog pointer must be empty
        // again, or an old picture could be read as the new one.
        logic()->canceluseKeepWin(nullptr);
        EXPECT_EQ(logic()->getpDialog(), nullptr);
    }
}

TEST_F(KeepWin, UsingACouponThatHasGoneSendsNothing) {
    enterTable();
    endHand(1);
    ASSERT_NE(logic()->getpDialog(), nullptr);
    UserData::getInstance()->magicVector.clear();  // a newer prop list without the coupon
    clearRequests();
    // The coupon is looked up when the button is used, not remembered from the moment of the
    // offer. With the list emptied in between there is no record id to send, yet the dialog still
    // closes.
    logic()->useKeepWin(nullptr);
    EXPECT_TRUE(sentOf(0x11030A).empty());
    EXPECT_EQ(logic()->getpDialog(), nullptr);
}

TEST_F(KeepWin, UsingTheCouponSendsItsRecordId) {
    enterTable();
    endHand(1);
    clearRequests();
    logic()->useKeepWin(nullptr);
    ASSERT_EQ(sentOf(0x11030A).size(), 1u);
    // The server is told the record, 4321, not the kind 10011117. It is the first field of the
    // request.
    EXPECT_EQ(sentOf(0x11030A)[0].reader().readInt(), 4321);
}

TEST_F(KeepWin, NoOfferWithoutAStreakOrInAMatch) {
    enterTable();
    // The coupon is owned just as in the tests above, so the count of 0 in the own row is what
    // withholds the offer.
    endHand(0);
    EXPECT_EQ(logic()->getpDialog(), nullptr);
}

// A lost hand with no keeps left tells of the streak it broke; with no streak there is nothing to tell.
TEST_F(KeepWin, ALostStreakIsToldOnlyWhenThereWasOne) {
    // All three hands are lost with no keeps left, the 2 and the 0 in the own row; only the length
    // of the broken streak changes. A streak of one is already worth telling.
    struct Case {
        int keepWins;
        bool told;
    } cases[] = {{3, true}, {1, true}, {0, false}};
    writeTexts("<GameOverLayer><string name=\"m_over_nokeepwin_tips\">您的%d连胜已中断</string></GameOverLayer>");
    enterTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepWins);
        biddingDone();
        deliver(
            kGameOver,
            gameOverPayload({{kOwn, -100, 900, "", 2, 0, c.keepWins}, {kRight, 50, 0, "", 1}, {kLeft, 50, 0, "", 1}}));
        CommDialog* notice = logic()->getpDialog();
        ASSERT_EQ(notice != nullptr, c.told);
        if (!notice) continue;
        EXPECT_TRUE(test::showsText(notice, "您的" + std::to_string(c.keepWins) + "连胜已中断"));
        // The notice is closed so that the next case, which may expect none, does not find this
        // one.
        logic()->canceluseKeepWin(nullptr);
    }
}

// The start of a hand tells what the next wins bring only while the player is on a streak; with
// none the reward list is not read, so a count standing without its entries still deals the hand.
TEST_F(KeepWin, AStartTellsTheStreaksNextRewardOnlyDuringAStreak) {
    // The first case announces three rewards but carries none of them: reading the list there
    // would run past the entries and spoil the rest of the message. The last case has a complete
    // entry and still shows no tip, since the streak is 0.
    struct Case {
        int keepWins, rewards, countedOnly;
        const char* tip;
    } cases[] = {{0, 0, 3, nullptr}, {2, 1, 0, "再赢2局可得100gold"}, {0, 1, 0, nullptr}};
    GameBasicScene* table = enterTable();
    int playId = kPlay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepWins);
        StartMsg m;
        // Each start needs a play id of its own, because a start with a known id may be taken as a
        // repeat. The ids run from kPlay + 1 to kPlay + 3, and the check on the current id proves
        // that the hand was accepted.
        m.playId = ++playId;
        m.keepWins = c.keepWins;
        m.rewards = c.rewards;
        m.extraRewards = c.countedOnly;
        dealt(m);
        EXPECT_EQ(GameGlobalDataManager::getInstance()->getCurPlayId(), playId) << "the hand was dealt";
        EXPECT_EQ(handSize(), 17u);
        eng::Node* tip = table->getRoomInfo()->getKeepWinTip();
        ASSERT_EQ(tip != nullptr, c.tip != nullptr);
        if (tip) {
            // The unchecked cast relies on the text label being the tip's first child.
            EXPECT_EQ(static_cast<eng::Label*>(tip->getChildren().at(0))->getString(), c.tip);
        }
        stepSeconds(1.0f);  // the tip goes three seconds after the start
    }
}

}  // namespace

namespace {

using namespace tabletest;

TEST_F(PrivateRoom, TheInviteFriendsWindowAndThePrivateRoomWindowAtTheTable) {
    GameBasicScene* table = enterTable(3, 8);
    logic()->GameInviteFriendCallBack(nullptr);
    EXPECT_NE(table->getGlobalUINode()->getChildByTag(kPopupInviteFriends), nullptr);
    EXPECT_EQ(logic()->getpGlobelTag(), kPopupInviteFriends);
    // The friends window must be gone before the back key is tried, since an open window could
    // take the key for itself.
    table->closeAllUI();
    InviteFightLayer* window = InviteFightLayer::create();
    ASSERT_NE(window, nullptr);
    table->addChild(window, 1000, kTableInviteWindow);
    clearRequests();
    table->onKeyReleased(eng::KEY_BACK, nullptr);
    EXPECT_EQ(sentOf(0x060102).size(), 1u) << "with none of its views open the back key leaves the table";
}

}  // namespace

namespace {

using namespace tabletest;

CommDialog* leaveQuestion() {
    // Null means either that no question is open or that there is no table scene any more, so it
    // can also be called after the player has left.
    GameBasicScene* table = GameLogicManager::getInstance()->getpUIgameScene();
    return table ? dynamic_cast<CommDialog*>(table->getGlobalUINode()->getChildByTag(kPopupLeave)) : nullptr;
}

// Finds a dialog button by its caption among the direct children of the background and returns the
// first match, or null.
ZQTouchSprite* buttonShowing(CommDialog* d, const std::string& text) {
    for (eng::Node* c : test::found(d, "the dialog")->getpBg()->getChildren())
        if (auto* b = dynamic_cast<ZQTouchSprite*>(c))
            if (test::showsText(b, text)) return b;
    return nullptr;
}

TEST_F(PrivateRoom, AGuestIsAlwaysAskedWithoutACloseButtonAndWhoStaysIsMadeReady) {
    // The guest gets the same question whether idle or in a hand. Nothing may be sent until he
    // answers; staying then sends no leave, only the room action with 01, and hides the ready
    // button because he is already made ready.
    for (bool duringAHand : {false, true}) {
        SCOPED_TRACE(duringAHand ? "during a hand" : "idle");
        enterTable(3, 9);
        if (duringAHand) dealt();
        clearRequests();
        logic()->TopMenuReturnCallback(nullptr);
        CommDialog* d = leaveQuestion();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getMessage(), "牌局还在进行中，离开将由系统代打，确定离开吗？");
        ASSERT_NE(d->getmClose(), nullptr);
        EXPECT_FALSE(d->getmClose()->isVisible()) << "the guest must choose";
        EXPECT_TRUE(requests().empty());
        ZQTouchSprite* stay = buttonShowing(d, "取消");
        ASSERT_NE(stay, nullptr);
        ASSERT_NE(buttonShowing(d, "离开"), nullptr);
        stepSeconds(0.35f);
        ASSERT_TRUE(tapOn(stay));
        EXPECT_EQ(leaveQuestion(), nullptr);
        EXPECT_TRUE(sentOf(0x060102).empty()) << "the guest stays";
        ASSERT_EQ(sentOf(kRoomAction).size(), 1u);
        EXPECT_EQ(test::hexBody(sentOf(kRoomAction)[0]), "06 01 37 05 00 00 00 4D 00 00 00 E9 03 00 00 01 00")
            << "the ready action";
        EXPECT_FALSE(seats()->getlReady()->isVisible());
    }
}

TEST_F(MatchTable, LeavingDuringAMatchHandShowsTheStandingAndTheWarning) {
    // A rank of 0 means not yet ranked and shows as two dashes. The gold line appears with win
    // type 0 and is left out with 1, so the lists have five and four lines, and the closing
    // question differs too.
    struct Case {
        int rank, winType;
        std::vector<std::string> lines;  // from the top
    } cases[] = {
        {12, 0, {"当前排名：12/30", "当前积分：470", "当前金币：23000", "中途退出将无法获得比赛奖励", "确定退出比赛吗？"}},
        {0, 1, {"当前排名：--/30", "当前积分：470", "中途退出将无法获得比赛奖励", "退出后比赛成绩作废，确定退出吗？"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        GameMatchDataManager* match = matchHandDealt();
        // Set after the deal, because the start of the hand puts 250 points into the same manager.
        match->setRank(c.rank);
        match->setPoint(470);
        match->setWinType(c.winType);
        seats()->setEnterCash("23000");
        clearRequests();
        logic()->TopMenuReturnCallback(nullptr);
        EXPECT_TRUE(requests().empty());
        CommDialog* d = leaveQuestion();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getMessage(), "");
        std::vector<eng::Label*> labels;
        // The standing is drawn as separate labels, which is why the dialog's own message is
        // empty. They are told from captions and other labels by their colour, so a new text
        // colour in the dialog must be changed here as well.
        for (eng::Node* n : d->getpBg()->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n))
                if (l->getColor() == eng::Color3B(248, 219, 124)) labels.push_back(l);
        // The order of children need not be the order on screen. Positions grow upwards, so the
        // highest comes first and the list reads from the top.
        std::sort(labels.begin(), labels.end(),
                  [](eng::Label* a, eng::Label* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<std::string> lines;
        for (eng::Label* l : labels) lines.push_back(l->getString());
        EXPECT_EQ(lines, c.lines);
        const float top = d->getpBg()->getContentSize().height;
        // Front and back of an empty vector are undefined, and the comparison above does not stop
        // the test, so this check must.
        ASSERT_FALSE(labels.empty());
        // The first and last lines keep their places, 150 and 430 below the top, whether four or
        // five lines are shown.
        EXPECT_FLOAT_EQ(labels.front()->getPositionY(), top - 150);
        EXPECT_FLOAT_EQ(labels.back()->getPositionY(), top - 430);
        EXPECT_FLOAT_EQ(labels.back()->getSystemFontSize(), 36) << "the tip is the smaller line";
        EXPECT_FLOAT_EQ(labels.front()->getSystemFontSize(), 46);
    }
}

// The host's leave once the series is played out, or with a hand count the series cannot hold:
// idle he leaves at once, otherwise he is asked the ordinary question.
TEST_F(PrivateRoom, AHostPastTheSeriesLeavesAtOnceWhenIdleAndIsAskedOtherwise) {
    enum State { Idle, HandShown, HandOver };
    // With 8 of 8 hands played the host is asked unless the table is idle. A count outside 0 to 8,
    // such as 9 or -1, lets him leave without a question even while a hand is shown.
    struct Case {
        const char* state;
        int played;
        State at;
        bool asked;
    } cases[] = {
        {"series played out, the room over", 8, Idle, false},
        {"series played out, a hand shown", 8, HandShown, true},
        {"series played out, after the hand's end", 8, HandOver, true},
        {"more hands than the series, a hand shown", 9, HandShown, false},
        {"fewer than none, a hand shown", -1, HandShown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        // Leaving a private room sets these values to 0, so a case that ended in a leave would
        // hand the next one an empty room. They are restored before the table is entered.
        invite->setGameZoneId(5);
        invite->setRoomId(77);
        invite->setPlayCount(8);
        enterTable(3, 8);
        dealt();
        // A result alone does not make the host's table idle, unlike a guest's; it takes the room
        // action that closes the room as well. The assertion below confirms the state before the
        // leave is tried.
        if (c.at != HandShown)
            deliver(kGameOver, gameOverPayload({{kOwn, 10, 0, "", 1}, {kRight, -5, 0, "", 2}, {kLeft, -5, 0, "", 2}}));
        if (c.at == Idle) deliver(kRoomAction, roomAction(kOwn, 11, 3));
        ASSERT_EQ(logic()->getGameState() == kGameStateIdle, c.at == Idle);
        // Must follow the deal, which itself raises the turn count.
        invite->setCurPlayTurn(c.played);
        clearRequests();
        logic()->TopMenuReturnCallback(nullptr);
        if (c.asked) {
            CommDialog* d = leaveQuestion();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->getMessage(), "牌局还在进行中，离开将由系统代打，确定离开吗？");
            EXPECT_TRUE(sentOf(0x060102).empty());
        } else {
            EXPECT_EQ(leaveQuestion(), nullptr);
            EXPECT_EQ(sentOf(0x060102).size(), 1u) << "left without a question";
        }
        // Gives a leave that was sent time to change the scene before the next case enters a
        // table.
        step(3);
    }
}

// Leaving a private room tells the room, forgets the room and logs out of its voice chat.
TEST_F(PrivateRoom, LeavingThePrivateRoomTellsTheRoomAndForgetsIt) {
    enterTable(3, 9);
    dealt();
    clearRequests();
    logic()->TopMenuReturnCallback(nullptr);
    CommDialog* d = leaveQuestion();
    ASSERT_NE(d, nullptr);
    ZQTouchSprite* leave = buttonShowing(d, "离开");
    ASSERT_NE(leave, nullptr);
    // The voice chat is reached through a Java object, so the fake host must have one to hand out
    // before the button is tapped; the log-out is a call on that side.
    fakeHost().answer("com/brisa/PMK/yaya/YunvaUtils", "getObject", "()Ljava/lang/Object;",
                      host::HostValue::newObject());
    // Earlier calls may already be on record, so the check is for one more than before, not for a
    // total of one.
    const size_t logoutsBefore = fakeHost().callsOf("logout").size();
    stepSeconds(0.35f);
    ASSERT_TRUE(tapOn(leave));
    EXPECT_EQ(sentOf(0x060102).size(), 1u) << "the leave request";
    ASSERT_EQ(sentOf(kRoomAction).size(), 1u);
    EXPECT_EQ(test::hexBody(sentOf(kRoomAction)[0]), "06 01 37 05 00 00 00 4D 00 00 00 E9 03 00 00 03 00")
        << "zone 5, room 77, the own id, the leave action, seat 0";
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // The room action above still carries zone 5 and room 77, so it has to be built before these
    // values are wiped. Clearing first would send a leave for room 0.
    EXPECT_EQ(invite->getGameZoneId(), 0);
    EXPECT_EQ(invite->getRoomId(), 0);
    EXPECT_EQ(invite->getPlayCount(), 0);
    EXPECT_EQ(invite->getPassWordStr(), "");
    EXPECT_EQ(fakeHost().callsOf("logout").size(), logoutsBefore + 1) << "the voice chat's log-out";
    step(3);
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
}

// Leaving a match while idle forgets the match before the leave goes out, and asks nothing.
TEST_F(MatchTable, LeavingAMatchWhileIdleClearsTheMatch) {
    // No hand is dealt here, so the table stays idle and the match data is exactly what is set
    // now. In a running hand the same menu button would open the question with the standing
    // instead.
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    match->setCurPart(2);
    match->setPartCount(3);
    match->setPlayerCount(30);
    match->setRank(12);
    match->setPoint(470);
    enterTable(1, 0);
    ASSERT_EQ(logic()->getGameState(), kGameStateIdle);
    clearRequests();
    logic()->TopMenuReturnCallback(nullptr);
    EXPECT_EQ(leaveQuestion(), nullptr);
    EXPECT_EQ(sentOf(0x060102).size(), 1u);
    EXPECT_EQ(match->getRank(), 0);
    EXPECT_EQ(match->getPoint(), 0);
    EXPECT_EQ(match->getCurPart(), 0);
    EXPECT_EQ(match->getPlayerCount(), 0);
    step(3);
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
}

}  // namespace
