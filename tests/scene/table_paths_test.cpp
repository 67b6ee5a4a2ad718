// Paths of the card table a player meets: the special hands (flights, badges, multiples, the
// single-card sounds and the figures' hit reaction), the turn clock after a play, the host
// removing a player, the waiting toast's reward line and the drop-down menu's taps.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/GameInviteDataManager.h"
#include "View/GameScene/Effects/BombBlastLayer.h"
#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/RocketLayer.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "View/GameScene/Seats/GameSetMenu.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "View/WindowTags.h"
#include "audio/SimpleAudioEngine.h"
#include "extension/ArmatureAnimation.h"
#include "scene/TablePayloads.h"
#include "support/Found.h"
#include "support/SceneHelpers.h"

namespace {

using namespace tabletest;

// The message number under which seated() delivers each player's entry into the host's room.
constexpr int kEnterRoom = 0x060139;

// A play the server reports: who, which cards (played as they count), whose turn follows.
struct Play {
    int uid;
    // One byte per card, or the text "0" for a pass. That character is byte 0x30, which no hand in
    // these tests uses as a card.
    std::string cards;
    int next;
};

// A hand played to its last play, with the landlord who leads it.
struct Hand {
    const char* what;
    int landlord;
    // Delivered in order once the bidding is done; when empty, the last play leads.
    std::vector<Play> before;
    Play last;
};

// The low half of a card byte is its rank, counted from 1 for a three: 0x12 is a four and 0x1D a
// two. These four share the rank 9, a jack, and differ only in the high half.
const std::string kBomb = bytes({0x19, 0x29, 0x39, 0x49});
const std::string kRocket = bytes({0x51, 0x52});

// Drives the table from the server's side. Bids and plays go in as delivered messages, the logic
// and the scene react to them, and the helpers read the outcome back from the popup layer, the
// figures' animations, the audio record and the room bar. Sites are numbered alike throughout: 0
// own, 1 right, 2 left.
class TablePaths : public TableFlow {
protected:
    GameBasicScene* table() { return logic()->getpUIgameScene(); }
    // A pass ("0") counts no card.
    void play(const Play& p) { deliver(kPlayCards, playPayload(p.uid, p.cards, p.next, p.cards == "0" ? "" : p.cards)); }
    void playAll(const std::vector<Play>& plays) {
        for (const Play& p : plays) play(p);
    }
    // A fresh hand with its landlord bid, the plays before, then the last one; the multiple before
    // the last play.
    int playHand(const Hand& hand) {
        enterTable();
        biddingDone(hand.landlord);
        playAll(hand.before);
        // Read after the earlier plays and before the last one, so the caller can tell what the
        // last play alone did to the multiple.
        const int multiple = logic()->getMultiple();
        play(hand.last);
        return multiple;
    }
    // The hand's animations in the table's popup layer, of one class.
    template <class T>
    std::vector<T*> opened() {
        // The pointers are not owned. They hold only while the layers stay in the popup layer, so
        // use them before an animation has had time to end.
        std::vector<T*> out;
        for (eng::Node* n : table()->getGlobalUINode()->getChildren())
            if (T* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    // The seats a bomb or a rocket hit, by where its explosions stand: 0 own, 1 right, 2 left.
    static std::vector<int> seatsAt(const std::vector<eng::Vec2>& points) {
        // The right seat's point is the left one's mirror image across the visible width: at a
        // width of 1280 it would stand at x = 851 against 429. A point that matches no seat
        // becomes -1, so a stray explosion fails the comparison instead of being dropped. Sorting
        // makes the order of the explosions irrelevant.
        const float w = eng::Director::getInstance()->getVisibleSize().width;
        std::vector<int> out;
        for (const eng::Vec2& p : points) {
            if (p == eng::Vec2(210, 39)) out.push_back(0);
            else if (p == eng::Vec2(w - 429, 594)) out.push_back(1);
            else if (p == eng::Vec2(429, 594)) out.push_back(2);
            else out.push_back(-1);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<int> bombHits(BombsLayer* bomb) {
        std::vector<eng::Vec2> points;
        // A bomb has up to two blasts. A missing one is skipped, so a bomb with a single target
        // gives a list of one seat.
        for (int i = 0; i < 2; ++i)
            if (BombBlastLayer* b = bomb->getBlast(i)) points.push_back(b->getPosition());
        return seatsAt(points);
    }
    // A missile's turn names the seat it falls on.
    static std::vector<int> rocketHits(RocketLayer* rocket) {
        std::vector<int> out;
        for (int i = 0; i < 2; ++i) {
            eng::Sprite* m = rocket->getMissile(i);
            if (!m) continue;
            // The angles are compared exactly, which works only as long as the missile is given
            // these very values. Changing an angle in the layer means changing it here too, or the
            // seat reads as -1.
            const float r = m->getRotation();
            out.push_back(r == -31.3f ? 0 : r == 198.05f ? 1 : r == -18.05f ? 2 : -1);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    Player* seatOf(int site) {
        // The casts are needed because the branches have different classes and the conditional
        // operator wants one common type.
        return site == 0   ? static_cast<Player*>(seats())
               : site == 1 ? static_cast<Player*>(seats()->getnpcRight())
                           : static_cast<Player*>(seats()->getnpcLeft());
    }
    std::string movementOf(int site) {
        Player* p = seatOf(site);
        // No figure's movement is called "?", so a seat without a figure or animation simply
        // counts as not playing.
        if (!p || !p->getpPlayerObj() || !p->getpPlayerObj()->getAnimation()) return "?";
        return p->getpPlayerObj()->getAnimation()->getCurrentMovementID();
    }
    std::vector<int> seatsPlaying(const std::string& movement) {
        std::vector<int> out;
        // The sites are visited in rising order, so the result compares directly with lists such
        // as {1, 2}.
        for (int site : {0, 1, 2})
            if (movementOf(site) == movement) out.push_back(site);
        return out;
    }
    // The sound files of the effects played since the record was cleared.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const eng::AudioRecord& r : eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect"))
            out.push_back(r.file);
        return out;
    }
    RoomInfo* bar() { return test::found(dynamic_cast<RoomInfo*>(table()->getChildByTag(RoomInfo::kTag)), "the room bar"); }
};

// ---------------------------------------------------------------------------------------------
// The special hands

TEST_F(TablePaths, WhereABombOrARocketLandsByWhoPlaysItAndWhatItFollows) {
    // The landlord's bomb or rocket hits both farmers. A farmer's one that leads has no target and
    // shows only the badge. When it follows a play, his bomb lands on the landlord, even over the
    // other farmer's cards, while his rocket lands on the other farmer if it beats that farmer's
    // play and on the landlord if it follows the rocket player's own.
    struct Case {
        Hand hand;
        std::vector<int> hit;  // empty: the doubling badge alone
    } cases[] = {
        {{"a farmer's bomb that leads", kOwn, {}, {kLeft, kBomb, kOwn}}, {}},
        {{"a farmer's bomb over the landlord", kOwn, {{kOwn, bytes({0x11}), kRight}}, {kRight, kBomb, kLeft}}, {0}},
        {{"a farmer's bomb over the other farmer flies at the landlord", kRight,
          {{kRight, bytes({0x41}), kLeft}, {kLeft, bytes({0x45}), kOwn}}, {kOwn, kBomb, kRight}},
         {1}},
        {{"the landlord's bomb that leads", kLeft, {}, {kLeft, kBomb, kOwn}}, {0, 1}},
        {{"the landlord's bomb over a farmer", kOwn,
          {{kOwn, bytes({0x11}), kRight}, {kRight, bytes({0x45}), kLeft}, {kLeft, "0", kOwn}}, {kOwn, kBomb, kRight}},
         {1, 2}},
        {{"the landlord's rocket", kOwn, {}, {kOwn, kRocket, kRight}}, {1, 2}},
        {{"a farmer's rocket that leads", kOwn, {}, {kLeft, kRocket, kOwn}}, {}},
        {{"a farmer's rocket over his own play", kOwn,
          {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}, {kLeft, bytes({0x45}), kOwn}, {kOwn, "0", kRight},
           {kRight, "0", kLeft}},
          {kLeft, kRocket, kOwn}},
         {0}},
        {{"a farmer's rocket over the other farmer's play", kOwn,
          {{kOwn, bytes({0x11}), kRight}, {kRight, bytes({0x45}), kLeft}}, {kLeft, kRocket, kOwn}},
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand.what);
        const bool rocket = c.hand.last.cards == kRocket;
        const int multiple = playHand(c.hand);
        EXPECT_EQ(logic()->getMultiple(), multiple * 2) << "the multiple doubles";
        std::vector<BombsLayer*> bombs = opened<BombsLayer>();
        std::vector<RocketLayer*> rockets = opened<RocketLayer>();
        if (c.hit.empty()) {
            EXPECT_TRUE(bombs.empty() && rockets.empty());
            EXPECT_EQ(opened<X2Layer>().size(), 1u) << "the badge in place of the flight";
        } else {
            // These two must end the test on failure, as the code below takes the first element of
            // one of the lists. The sum rules out a second flight, and the rocket count tells
            // whether the one found is of the right kind.
            ASSERT_EQ(bombs.size() + rockets.size(), 1u);
            ASSERT_EQ(rockets.size(), rocket ? 1u : 0u);
            EXPECT_TRUE(opened<X2Layer>().empty());
            // While the explosions stand, or the missiles fall.
            stepSeconds(rocket ? 1.3f : 1.0f);
            EXPECT_EQ(rocket ? rocketHits(rockets[0]) : bombHits(bombs[0]), c.hit);
        }
        // The logic's multiple is doubled as soon as the play arrives, but the bar is read only
        // here, when the animation has had time to end. A multiple of 3 before the play has to
        // read 6 in both places.
        stepSeconds(4.0f);
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(bar()->getMultipleLabel()->getString(), std::to_string(multiple * 2))
            << "the bar shows the new multiple once the animation ends";
    }
}

TEST_F(TablePaths, TheFiguresOnTheOtherSideOfABombReact) {
    struct Case {
        Hand hand;
        // Seconds from the play to the reaction: 0.6 for a bomb and 1.2 for a rocket.
        float after;
        std::vector<int> react;
    } cases[] = {
        {{"the own landlord's bomb", kOwn, {}, {kOwn, kBomb, kRight}}, 0.6f, {1, 2}},
        {{"the left landlord's rocket", kLeft, {}, {kLeft, kRocket, kOwn}}, 1.2f, {0, 1}},
        {{"a farmer's bomb at the right landlord", kRight, {{kRight, bytes({0x41}), kLeft}}, {kLeft, kBomb, kOwn}},
         0.6f, {1}},
        {{"the own farmer's bomb at the left landlord", kLeft, {{kLeft, bytes({0x41}), kOwn}}, {kOwn, kBomb, kRight}},
         0.6f, {2}},
        {{"a farmer's bomb at the own landlord", kOwn, {{kOwn, bytes({0x11}), kRight}}, {kRight, kBomb, kLeft}},
         0.6f, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand.what);
        playHand(c.hand);
        // Stops a tenth of a second short of the delay; the next step ends 0.05 seconds past it.
        // For a bomb that means nobody reacts at 0.5 and the right figures do at 0.65, so a
        // reaction that comes too early fails as well as one too late.
        stepSeconds(c.after - 0.1f);
        EXPECT_TRUE(seatsPlaying("zha").empty()) << "not before the delay";
        stepSeconds(0.15f);
        // The landlord's play moves both farmers. A farmer's bomb moves the landlord alone; the
        // other farmer stays still.
        EXPECT_EQ(seatsPlaying("zha"), c.react);
    }
}

TEST_F(TablePaths, ASingleFourOrTwoHasItsOwnSoundLeadingOrFollowingTheLeftSeat) {
    // The file number is the card's low half less one: 0x12 gives 1 and 0x1D, which is 13, gives
    // 12. A leading four or two takes the plain file, and a four that follows a play takes the one
    // ending in _t. The left seat's two over a play keeps the usual voice line. In the last case
    // both others have passed, so the right seat leads again.
    struct Case {
        const char* what;
        std::vector<Play> before;
        Play single;
        const char* sound;  // null: the usual voice line
    } cases[] = {
        {"a four that leads", {}, {kOwn, bytes({0x12}), kRight}, "res/Audio/mp3/one_poker_1.mp3"},
        {"a two that leads", {}, {kOwn, bytes({0x1D}), kRight}, "res/Audio/mp3/one_poker_12.mp3"},
        {"a three that leads", {}, {kOwn, bytes({0x11}), kRight}, nullptr},
        {"the left seat's four over a play", {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}},
         {kLeft, bytes({0x42}), kOwn}, "res/Audio/mp3/one_poker_1_t.mp3"},
        {"the left seat's two over a play", {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}},
         {kLeft, bytes({0x4D}), kOwn}, nullptr},
        {"the own four after the left seat played",
         {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}, {kLeft, bytes({0x41}), kOwn}},
         {kOwn, bytes({0x12}), kRight}, "res/Audio/mp3/one_poker_1_t.mp3"},
        {"the right seat's two after the left seat passed",
         {{kOwn, bytes({0x11}), kRight}, {kRight, bytes({0x41}), kLeft}, {kLeft, "0", kOwn}, {kOwn, "0", kRight}},
         {kRight, bytes({0x4D}), kLeft}, "res/Audio/mp3/one_poker_12.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable();
        biddingDone(kOwn);
        playAll(c.before);
        // Cleared after the earlier plays, so only the sounds of the tested single are counted.
        eng::SimpleAudioEngine::getInstance()->clearRecord();
        play(c.single);
        std::vector<std::string> specials, lines;
        for (const std::string& f : effectsPlayed()) {
            // The special names must be tested first: "/one_poker_" also contains "/one_", and the
            // other order would count them as voice lines.
            if (f.find("/one_poker_") != std::string::npos) specials.push_back(f);
            else if (f.find("/one_") != std::string::npos) lines.push_back(f);
        }
        if (c.sound) {
            EXPECT_EQ(specials, std::vector<std::string>{c.sound});
            EXPECT_TRUE(lines.empty()) << "the special sound stands in for the voice line";
        } else {
            EXPECT_TRUE(specials.empty());
            EXPECT_EQ(lines.size(), 1u) << "the usual voice line";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The turn clock after a play

TEST_F(TablePaths, TheOwnTurnAfterAHandThatCannotBeBeatenRunsFiveSeconds) {
    // Five seconds are given only when the player himself has to answer a rocket. A hand that can
    // be beaten, a free lead, trustee play and an opponent's turn all keep the usual 30.
    struct Case {
        const char* what;
        bool trustee;
        std::vector<Play> plays;
        int site, seconds;
        // Whether the row of play buttons shows: only on an own turn that the player handles
        // himself, so neither in trustee play nor while an opponent is to act.
        bool buttons;
    } cases[] = {
        {"after a rocket", false, {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}, {kLeft, kRocket, kOwn}}, 0, 5,
         true},
        {"after a single four", false,
         {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}, {kLeft, bytes({0x42}), kOwn}}, 0, 30, true},
        {"leading after both passed", false,
         {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}, {kLeft, "0", kOwn}}, 0, 30, true},
        {"after a rocket in trustee play", true,
         {{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}, {kLeft, kRocket, kOwn}}, 0, 30, false},
        {"an opponent's turn after a rocket", false, {{kOwn, kRocket, kRight}}, 1, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable();
        biddingDone(kOwn);
        // Delivered before the plays, so the seat is already in trustee play when the turn comes
        // round to it.
        if (c.trustee) deliver(kTrustee, trusteePayload(kOwn, 0));
        playAll(c.plays);
        EXPECT_EQ(seats()->getClockSite(), c.site);
        EXPECT_EQ(seats()->getClockSeconds(), c.seconds);
        EXPECT_EQ(seats()->getlchupai()->isVisible(), c.buttons);
    }
}

TEST_F(TablePaths, OnlyTheOwnSeatsClockIsShortened) {
    enterTable();
    biddingDone(kOwn);
    // Asking for the short clock is not enough; the site has to be the own one too. An id that
    // sits nowhere, 9999, falls back to the own seat and gets the 5 seconds, while -1 goes to site
    // 3 and keeps 30.
    const struct {
        int user;
        bool shortClock;
        int site, seconds;
    } cases[] = {{kOwn, true, 0, 5},   {kOwn, false, 0, 30},  {kRight, true, 1, 30},
                 {kLeft, true, 2, 30}, {9999, true, 0, 5},    {-1, true, 3, 30}};
    for (const auto& c : cases) {
        logic()->showClockByUserId(c.user, c.shortClock, false);
        EXPECT_EQ(seats()->getClockSite(), c.site) << c.user;
        EXPECT_EQ(seats()->getClockSeconds(), c.seconds) << c.user << (c.shortClock ? " short" : "");
    }
}

// ---------------------------------------------------------------------------------------------
// The host removes a player

class TableKick : public TablePaths {
protected:
    void SetUp() override {
        TablePaths::SetUp();
        GameInviteDataManager::getInstance()->setPlayCount(8);
    }
    // The host's room with the own player at seat 2, the right opponent at 3 and the left at 1.
    void seated() {
        // Room type 3, zone 9; the zone comes back in the removal request that the confirm button
        // sends.
        enterTable(3, 9);
        seats()->setIsInviteHost(true);
        deliver(kEnterRoom, enterRoomPayload({2, kOwn, "me", 1, 30}));
        deliver(kEnterRoom, enterRoomPayload({3, kRight, "righty", 1, 0}));
        deliver(kEnterRoom, enterRoomPayload({1, kLeft, "lefty", 1, 0}));
        // The refresh comes last, when the host flag, the three entries and the idle state are in
        // place, so the kick buttons reflect all of them.
        logic()->setGameState(kGameStateIdle);
        seats()->updateKnockStatus();
    }
    CommDialog* question() {
        // Null means that no question is open, and the tests use it as the sign that one was
        // closed.
        return dynamic_cast<CommDialog*>(table()->getGlobalUINode()->getChildByTag(kPopupKnockOut));
    }
    static ZQTouchSprite* buttonShowing(CommDialog* d, const char* key) {
        // The button is found by its wording, not by its place in the dialog. A key without text
        // would match nothing useful, so an empty text never counts as a match and the caller gets
        // null.
        const std::string text = ZQXMLManager::getInstance()->getZQStringFromXML(key, "GameScene");
        for (eng::Node* c : test::found(d, "the dialog")->getpBg()->getChildren())
            if (auto* b = dynamic_cast<ZQTouchSprite*>(c))
                if (!text.empty() && test::showsText(b, text)) return b;
        return nullptr;
    }
    void press(eng::Node* n) {
        stepSeconds(0.35f);
        // A failed ASSERT leaves only this helper, not the test that called it. The test runs on
        // with the failure recorded, so its later checks may fail as a consequence.
        ASSERT_TRUE(tapOn(n));
    }
};

TEST_F(TableKick, TheKickButtonAsksAndTheConfirmSendsTheRemovalOfThatSeat) {
    seated();
    NpcPlayer* left = seats()->getnpcLeft();
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(left->getlKnock()->isVisible());
    press(left->getlKnock());
    CommDialog* d = question();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(logic()->getpGlobelTag(), kPopupKnockOut);
    EXPECT_TRUE(sentOf(kRoomAction).empty()) << "nothing before the answer";
    ZQTouchSprite* sure = buttonShowing(d, "g_Game_Invite_Konck_Notice_Sure");
    ASSERT_NE(sure, nullptr);
    // Emptied after the question is up, so the one request counted below is the answer's.
    clearRequests();
    press(sure);
    EXPECT_EQ(question(), nullptr);
    // Numbers travel with the low byte first: 58 00 00 00 is 88 and BB 0B 00 00 is 3003, the left
    // player's id.
    ASSERT_EQ(sentOf(kRoomAction).size(), 1u);
    // Zone 9, room 88 (the own entry), the left player, action 4, his seat 1.
    EXPECT_EQ(test::hexBody(sentOf(kRoomAction)[0]), "06 01 37 09 00 00 00 58 00 00 00 BB 0B 00 00 04 01");
    EXPECT_EQ(logic()->getLeftUserId(), kLeft) << "the seat waits for the server";
    // The seat is emptied by the server's message and not by the request, so a removal that is
    // never answered leaves the player in place.
    deliver(kRoomAction, roomAction(kLeft, 4));
    EXPECT_EQ(logic()->getLeftUserId(), 0);
    EXPECT_FALSE(left->getlKnock()->isVisible());
}

TEST_F(TableKick, TheQuestionsLeftButtonAsksNothing) {
    seated();
    press(test::found(seats()->getnpcRight(), "the right seat")->getlKnock());
    ASSERT_NE(question(), nullptr);
    clearRequests();
    press(buttonShowing(question(), "g_Game_Invite_Konck_Notice_No"));
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(sentOf(kRoomAction).empty());
}

TEST_F(TableKick, AKickWithoutAUserOrASeatAsksNothing) {
    seated();
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // User and seat must both be above zero, and {1, 1} is the smallest pair that passes. It has
    // to stay last: it leaves a question open and a chosen user behind, which would fail the
    // checks of a refused case after it.
    const struct {
        int user, seat;
        bool asks;
    } cases[] = {{0, 2, false}, {kRight, 0, false}, {-3, 1, false}, {1, 1, true}};
    for (const auto& c : cases) {
        logic()->GameInviteKnockOutCallBack(c.user, c.seat);
        EXPECT_EQ(question() != nullptr, c.asks) << c.user << " at " << c.seat;
        if (c.asks) {
            EXPECT_EQ(invite->getKnockUserId(), c.user);
            EXPECT_EQ(invite->getKnockUserSeat(), c.seat);
        } else {
            EXPECT_EQ(invite->getKnockUserId(), 0) << "nothing chosen";
        }
    }
}

TEST_F(TableKick, APlayerLeavingClosesTheOpenQuestion) {
    seated();
    press(test::found(seats()->getnpcLeft(), "the left seat")->getlKnock());
    ASSERT_NE(question(), nullptr);
    // Action 1 reports a player getting ready and action 3 one leaving; only the second takes the
    // question away.
    deliver(kRoomAction, roomAction(kRight, 1));
    EXPECT_NE(question(), nullptr) << "a player getting ready leaves it open";
    deliver(kRoomAction, roomAction(kLeft, 3));
    EXPECT_EQ(question(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The waiting toast and the top bar's reward line

TEST_F(TablePaths, TheWaitingToastShowsTheRewardLineOnlyInClassicRooms) {
    // The award must be set before the table is entered, because the top bar builds its reward
    // line when it is created.
    ZQDataManager::getInstance()->m_curGameRoom.setRoomAwardInfo("5,1201");
    ZQDataManager::getInstance()->m_curGameRoom.setRoomMaxFortune(50000);
    // A classic hand hides the line at the deal; waiting for the next one brings it back.
    enterTable(2);
    GameTopMenuLayer* top = logic()->getpUIGameTopMenuLayer();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->getpWinMax(), nullptr);
    dealt();
    EXPECT_FALSE(top->getpWinMax()->isVisible());
    logic()->showWaitForStartToast();
    EXPECT_TRUE(top->getpWinMax()->isVisible());
    EXPECT_FALSE(top->getNetIcon()->isVisible()) << "the line stands where the network icon was";

    // The line is put up first, so it is the toast that has to take it away. Without showKeyWin
    // the check would also pass on a line that was hidden all along.
    for (int roomType : {1, 3}) {
        SCOPED_TRACE(roomType);
        logic()->setCurRoomType(roomType);
        top->showKeyWin();
        logic()->showWaitForStartToast();
        EXPECT_FALSE(top->getpWinMax()->isVisible());
        EXPECT_TRUE(top->getNetIcon()->isVisible());
    }
}

// ---------------------------------------------------------------------------------------------
// The drop-down menu

TEST_F(TablePaths, ATapThatStartsOrEndsInsideTheOpenPanelLeavesItOpen) {
    enterTable();
    GameSetMenu* menu = table()->getpSetMenu();
    ASSERT_NE(menu, nullptr);
    menu->btnStateCall();
    ASSERT_TRUE(menu->isOpen());
    // A point of the panel that no item covers.
    eng::Sprite* panel = menu->getpBg();
    // A point near the panel's corner, turned into screen coordinates for the drags. The loop
    // below makes sure that no menu item lies there, as an item could react to the touch itself
    // and hide what the panel does.
    const eng::Vec2 inside = panel->convertToWorldSpace(eng::Vec2(2, 2));
    for (int tag : {51, 52, 53, 54}) ASSERT_FALSE(test::found(menu->item(tag), "the menu item")->getBoundingBox().containsPoint(eng::Vec2(2, 2)));
    const eng::Vec2 outside(100, 100);
    // The menu closes only if a touch both starts and ends outside the panel. The three drags
    // share one open menu, so the one that closes it has to come last.
    dragFrom(inside, outside);
    EXPECT_TRUE(menu->isOpen()) << "started inside";
    dragFrom(outside, inside);
    EXPECT_TRUE(menu->isOpen()) << "ended inside";
    dragFrom(outside, outside + eng::Vec2(40, 0));
    EXPECT_FALSE(menu->isOpen()) << "wholly outside";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The forced pass after a hand that cannot be beaten

// Two seconds into an own turn after a rocket the table passes for the player; a pass he made
// himself, or the server playing his seat, leaves nothing for it to send a turn too late.
TEST_F(TablePaths, TheForcedPassAfterARocketGoesOutOnceAndNotForASeatAlreadyPassedOrTakenOver) {
    enum Act { kNothing, kPassButton, kGreyedHandTap, kTrusteeOn };
    const struct {
        const char* what;
        Act act;
        // Counts the player's own pass as well as the forced one, so 1 means that exactly one of
        // them went out. With the trustee on, the server plays the seat and the client sends none.
        size_t passes;  // sent by the client
    } cases[] = {
        {"left to itself", kNothing, 1},
        {"the pass button", kPassButton, 1},
        {"a tap on the greyed hand", kGreyedHandTap, 1},
        {"the seat taken over by the trustee", kTrusteeOn, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable();
        biddingDone(kOwn);
        playAll({{kOwn, bytes({0x11}), kRight}, {kRight, "0", kLeft}, {kLeft, kRocket, kOwn}});
        // Requests sent up to here are skipped in the count below.
        const size_t before = sentOf(kPlayCards).size();
        // Well before the two-second mark, so each act happens while the forced pass is still
        // waiting.
        stepSeconds(0.5f);
        if (c.act == kPassButton) {
            ASSERT_TRUE(test::tapNode(seats()->getlUnOut()));
        } else if (c.act == kGreyedHandTap) {
            // A single card of the greyed hand is enough: since nothing can beat the rocket, the
            // tap is taken as a pass.
            ASSERT_TRUE(test::tapNode(test::found(hand(), "the hand")->getHandCards().at(5)));
        } else if (c.act == kTrusteeOn) {
            deliver(kTrustee, trusteePayload(kOwn, 0));
        }
        // Brings the turn to 3.5 seconds, well past the forced pass. One that was still waiting
        // after the player's own pass would have gone out by now and made the count 2.
        stepSeconds(3.f);
        size_t passes = 0;
        const std::vector<ClientFrame> sent = sentOf(kPlayCards);
        for (size_t i = before; i < sent.size(); ++i) {
            // Two integers stand before the card text and have to be read first to reach it. The
            // comparison adds 1 for a pass and 0 for any other play.
            PayloadReader r = sent[i].reader();
            r.readInt();
            r.readInt();
            passes += r.readString() == "0";
        }
        EXPECT_EQ(passes, c.passes);
    }
}
