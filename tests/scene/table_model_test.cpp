// Whole hands, dealt and bid and played from a seed, through the real card table, checked after
// every frame and every own press against a model of the hand written from the game's rules
// (support/TableModel.h), read from what the table shows (support/TableDrawn.h). A seed plays one
// to four hands at the same table, each after the result's continue. Each seed chooses the room (classic, wildcard, private, match), where
// the own player sits in the server's seat list, the deal (now and then rigged with a bomb, the
// rocket or a plane for one seat), the calls and grabs, the doubling, the open hand and its clock,
// every play, trustee for any seat at any turn, a resume through the restore frame at some point of
// the hand (at the same table, or at a new one after a restart), and the spring. The test server
// deals 17 + 17 + 17 and three bottom cards, runs the calling (nobody calling is dealt again), the
// grabbing, the doubling and the open-hand offer, and plays the opponents' hands; the own player
// answers through the buttons and plays by touching cards (a straight over a straight by two
// touches from its top) or asking for a hint, and the server echoes each own request as it would.
// Server choices no rule gives: every player is offered the grab after a call, trustee is switched
// on by the server (as after the player chose it in the menu), a wildcard room's four wildcards
// stay with one opponent, who plays them only as the wildcard bomb, and an opponent who leads
// leads a straight when the own player holds a higher one (the left player then leaves it to him).
//
// A failure names the seed and the frame; TABLE_MODEL_SEED=N replays seed N alone and
// TABLE_MODEL_SEEDS=N plays N seeds in all (the CI default plays kCiSeeds). Every run of seeds
// counts the roads it took and fails when one of them was never taken.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "BaseCore/CommDialog.h"
#include "2d/Sprite.h"
#include "Control/GameMatchDataManager.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Effects/BombBlastLayer.h"
#include "View/GameScene/Effects/BombsLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Effects/PlaneAnimatin.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Effects/RocketLayer.h"
#include "View/GameScene/Effects/SpringLayer.h"
#include "View/GameScene/Effects/X2Layer.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/GameSetMenu.h"
#include "View/GameScene/Seats/MingPaiLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "ui/ImageView.h"
#include "scene/GlobalPayloads.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"
#include "support/TableDrawn.h"
#include "support/TableModel.h"

namespace {

using namespace tabletest;
using tablemodel::Card;
using tablemodel::Cards;
using tablemodel::Group;
using tablemodel::Hand;
using tablemodel::TableModel;

// The seeds run in twelve runs, each hand at a table of its own; every run takes every road.
constexpr int kRuns = 12;
constexpr int kCiSeeds = 360;
// The own final multiple the fixture's result writer carries.
constexpr int kResultFan = 4;
constexpr int kNoOpenRequest = 0x070111;
// The match points a match deal gives the player at server seat 0; the next seats have one more each.
constexpr int kMatchPoints = 100;

const int kIds[3] = {kOwn, kRight, kLeft};
std::string who(int uid) { return uid == kOwn ? "own" : uid == kRight ? "right" : uid == kLeft ? "left" : "nobody"; }
std::string seatName(int site) { return site == 0 ? "own" : site == 1 ? "right" : site == 2 ? "left" : "none"; }

// The status words' pictures, by the code of the word.
const struct {
    const char* picture;
    int code;
} kStatusPictures[] = {
    {"GameSceneStatusNoTout.png", 1},     {"GameSceneStatusCallLord.png", 5},  {"GameSceneStatusNotCall.png", 6},
    {"GameSceneStatusGrabLord.png", 7},   {"GameSceneStatusNotGrab.png", 8},   {"GameSceneStatusMingCard.png", 9},
    {"GameSceneStatusNotMing.png", 10},   {"GameSceneStatusJiabei.png", 11},   {"GameSceneStatusSuperJiabei.png", 12},
    {"GameSceneStatusBujiabei.png", 13},  {"GameSceneStatusReady.png", 15},
};
// The figures: the landlord's armature, and the movements a figure plays.
const std::string kLandlordFigure = "officeObj_landlord";
const std::string kMoveWin = "yingle", kMoveLose = "shule", kMoveThink = "sikao", kMoveBlast = "zha", kMoveIdle = "daiji";
// An opponent landlord's flag, and the menu's trustee entry (its tag in the menu's panel).
const std::string kLandlordFlag = "GameSceneDizhuFlg.png";
constexpr int kMenuTrusteeTag = 51;
// The bottom cards lie at these tags of the own hand's layer.
constexpr int kBottomCardTag = 300;

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// What a seed decides before the first card: the room, where the own player sits in the server's
// seat list, whether the deal gives one seat a bomb or the rocket, in which phase the table is
// restored after a reconnect, and whether the farmers let the landlord play out (a spring).
struct Plan {
    int room = tablemodel::kClassicRoom;
    int ownPosition = 0;
    int rigSeat = -1;  // the seat dealt the rigged hand, -1 for an honest deal
    int rigKind = 0;   // four of a rank, the jokers, or two triples in a row
    int resumePhase = 0;    // 0: no resume
    int resumeSkip = 0;     // how many chances in that phase pass first
    bool resumeLate = false;  // in the play: once a seat is down to its last two cards
    bool openHands = false;   // the landlord is offered the open hand and mostly takes it
    bool spring = false;
    bool clockOuts = false;  // the own player lets the doubling's and the open hand's clocks run out
    int strongPercent = 15;  // how often a seat that can bomb does
    int hands = 1;           // hands played in a row at the one table
};
Plan planFor(int seed) {
    tablemodel::Dice d(unsigned(seed) * 104729u + 7u);
    Plan p;
    static const int kRooms[] = {tablemodel::kClassicRoom, tablemodel::kWildcardRoom, tablemodel::kPrivateRoom,
                                 tablemodel::kMatchRoom};
    // The room, the own seat in the server's list and the resume's phase run through all their
    // pairs in every 24 seeds in a row; the other choices are drawn, each on its own.
    const int i = std::max(seed - 1, 0);
    p.room = kRooms[i % 4];
    p.ownPosition = i % 3;
    p.resumePhase = (i / 4) % 6;  // 0: none
    if (p.room != tablemodel::kMatchRoom && d.chance(80)) {
        p.rigSeat = d.below(3);
        p.rigKind = d.below(3);
    }
    // The calling may end at its first frame, the doubling at its first answer, the open-hand offer
    // has one: those resume at once.
    p.resumeSkip = d.below(p.resumePhase == 5 ? 8 : p.resumePhase == 2 ? 2 : 1);
    p.resumeLate = d.chance(50);
    p.openHands = d.chance(25) || p.resumePhase >= 4;
    p.spring = d.chance(15);
    p.clockOuts = d.chance(20);
    p.strongPercent = p.rigSeat >= 0 ? 70 : 15;
    p.hands = 1 + d.below(4);
    return p;
}

// The roads a run of seeds took, by name.
std::map<std::string, int>& roads() {
    static std::map<std::string, int> taken;
    return taken;
}
void took(const std::string& road) { ++roads()[road]; }
// Every road the generator can take; a run that misses one fails.
std::vector<std::string> allRoads() {
    std::vector<std::string> r;
    for (const char* room : {"classic room", "wildcard room", "private room", "match"}) r.push_back(std::string("hand in a ") + room);
    for (int p = 0; p < 3; ++p) r.push_back("own player at server seat " + std::to_string(p));
    for (const char* s : {"own", "right", "left"}) {
        r.push_back(std::string("landlord ") + s);
        r.push_back(std::string("bomb by ") + s);
        r.push_back(std::string("rocket by ") + s);
    }
    for (const char* s : {"right", "left"}) r.push_back(std::string("trustee news of ") + s + " during another's turn");
    r.push_back("own seat taken over during another's turn");
    r.push_back("trustee news of an opponent during his own turn");
    r.push_back("trustee news of an opponent during the own turn");
    r.push_back("plane");
    r.push_back("own straight raised by two touches");
    r.push_back("the wildcards as three with one");
    for (const char* x : {"nobody calls, deal again", "the last grab", "a grab", "no grab", "doubling", "super double",
                          "the doubling clock runs out", "open-hand offer after the bidding", "open-hand offer after the doubling",
                          "own open hand", "opponent's open hand", "own open-hand clock runs out",
                          "opponent's open-hand clock runs out", "own clock runs out in the play", "own pass",
                          "own hint", "own seat taken over", "own seat taken back", "spring", "landlord wins", "farmers win"})
        r.push_back(x);
    for (int ph = 1; ph <= 5; ++ph) {
        for (const char* room : {"classic room", "wildcard room", "private room", "match"})
            r.push_back("resume in phase " + std::to_string(ph) + " in a " + room);
        for (int p = 0; p < 3; ++p)
            r.push_back("resume in phase " + std::to_string(ph) + ", own player at server seat " + std::to_string(p));
    }
    for (const char* by : {"the own landlord", "an opponent landlord", "the own farmer", "a farmer against the own landlord",
                           "an opponent farmer against an opponent landlord"})
        r.push_back(std::string("bomb or rocket by ") + by);
    for (int p = 0; p < 3; ++p)
        for (const char* lord : {"own", "right", "left"})
            r.push_back("own player at server seat " + std::to_string(p) + ", landlord " + lord);
    r.push_back("resume with the hand open");
    r.push_back("resume with a low-cards light");
    r.push_back("resume into a new table");
    for (int h = 2; h <= 4; ++h) r.push_back("hand " + std::to_string(h) + " at one table");
    for (const char* room : {"classic room", "wildcard room", "private room", "match"})
        r.push_back(std::string("next hand in a ") + room);
    r.push_back("next hand after the own trustee");
    r.push_back("next hand after an open hand");
    r.push_back("landlord moves to another seat");
    r.push_back("trustee asked from the table menu");
    r.push_back("the grabbing closes at the first answer");
    r.push_back("the grabbing skips a seat");
    for (const char* kind : {"three with a pair", "own three with a pair", "four with two"}) r.push_back(kind);
    r.push_back("trustee refused in the table menu");
    return r;
}

std::vector<int> rankList(const Cards& cards) {
    std::vector<int> r;
    for (Card c : cards) r.push_back(tablemodel::rankOf(c));
    std::sort(r.begin(), r.end());
    return r;
}

int keyOf(const CardSprite* c) { return tablemodel::keyOf(c->poker.getPokerColor() & 0x07, c->poker.getPokerNum()); }

// The cards below the node; a card that shows its back is counted in `backs` as well.
void collectCards(eng::Node* node, std::vector<int>& out, int& backs) {
    if (auto* card = dynamic_cast<CardSprite*>(node)) {
        out.push_back(keyOf(card));
        const bool faceUp = card->getFace() && card->getFace()->isVisible() && !(card->getBack() && card->getBack()->isVisible());
        backs += faceUp ? 0 : 1;
        return;
    }
    for (eng::Node* child : node->getChildren()) collectCards(child, out, backs);
}

// The restore frame as the server writes it for the own player; `list` is the server's seat list.
PayloadWriter restorePayload(const tablemodel::Restore& r, const std::vector<int>& list, int laizi,
                             const std::array<int, 3>& doubledFlags, const std::string& privateHead) {
    auto siteOf = [](int uid) { return uid == kRight ? 1 : uid == kLeft ? 2 : 0; };
    PayloadWriter w;
    w.writeInt(kPlay).writeShort(int16_t(r.stepTime)).writeInt(r.next).writeInt(r.lord);
    w.writeString(tablemodel::wire(r.bottom)).writeChar(1).writeChar(int8_t(r.phase)).writeInt(r.lastUid);
    w.writeString(tablemodel::wire(r.lastCards)).writeString(tablemodel::wire(r.lastCards));
    w.writeChar(0).writeChar(int8_t(laizi)).writeShort(0).writeShort(0).writeChar(r.opened ? 1 : 0).writeChar(1);
    w.writeShort(15);
    for (int k = 0; k < 15; ++k) w.writeChar(int8_t(r.remaining[size_t(k + 1)]));
    w.writeShort(int16_t(r.doubleTime)).writeString(tablemodel::wire(r.own)).writeString(tablemodel::wire(r.openCards));
    w.writeChar(int8_t(list.size()));
    for (int id : list) {
        const int site = siteOf(id);
        w.writeInt(id).writeString("p" + std::to_string(id)).writeInt(1).writeInt(0).writeChar(0).writeString("1000");
        w.writeString("500").writeString("50%").writeInt(10).writeString("t").writeString("r");
        w.writeChar(0).writeChar(int8_t(doubledFlags[size_t(site)])).writeChar(0).writeShort(0);
        w.writeShort(int16_t(r.counts[size_t(site)])).writeInt(r.fans[size_t(site)]).writeInt(1);
    }
    w.writeChar(privateHead.empty() ? 0 : 1).writeString(privateHead);
    globaltest::officeAndStats(w, list.size());
    for (size_t j = 0; j < list.size(); ++j) w.writeChar(0);
    for (size_t j = 0; j < list.size(); ++j) w.writeChar(0);
    for (size_t j = 0; j < list.size(); ++j) w.writeShort(0);
    return w;
}

// The start of a match hand (7.1.21); `fans` and the match points parallel to `ids`.
PayloadWriter matchStartFrame(const StartMsg& m) {
    PayloadWriter w;
    w.writeInt(kGameId).writeInt(m.playId).writeShort(int16_t(m.turn)).writeShort(int16_t(m.doubling)).writeInt(m.first);
    w.writeString("").writeShort(0).writeShort(0).writeInt(0).writeChar(0).writeString(m.cards).writeInt(40);
    w.writeChar(int8_t(m.ids.size()));
    for (size_t i = 0; i < m.ids.size(); ++i) {
        w.writeInt(m.ids[i]).writeString("n").writeInt(1).writeInt(0).writeChar(0).writeString("9").writeString("1");
        w.writeString("1%").writeInt(4).writeString("t").writeString("r").writeShort(int16_t(m.fans[i]));
        w.writeInt(kMatchPoints + int(i)).writeInt(5);
    }
    globaltest::officeAndStats(w, m.ids.size());
    for (size_t j = 0; j < m.ids.size(); ++j) w.writeChar(0);
    w.writeString("round 1");
    return w;
}

// The restore frame of a match hand (7.1.22).
PayloadWriter matchRestorePayload(const tablemodel::Restore& r, const std::vector<int>& list,
                                  const std::array<int, 3>& doubledFlags) {
    auto siteOf = [](int uid) { return uid == kRight ? 1 : uid == kLeft ? 2 : 0; };
    PayloadWriter w;
    w.writeInt(kPlay).writeShort(int16_t(r.stepTime)).writeInt(r.next).writeInt(r.lord);
    w.writeString(tablemodel::wire(r.bottom)).writeChar(1).writeChar(int8_t(r.phase)).writeInt(r.lastUid);
    w.writeString(tablemodel::wire(r.lastCards)).writeString(tablemodel::wire(r.lastCards));
    w.writeChar(0).writeChar(0).writeShort(0).writeShort(0).writeChar(r.opened ? 1 : 0).writeChar(0);
    w.writeShort(0).writeShort(int16_t(r.doubleTime)).writeString(tablemodel::wire(r.own));
    w.writeString(tablemodel::wire(r.openCards)).writeInt(40).writeChar(int8_t(list.size()));
    for (int id : list) {
        const int site = siteOf(id);
        w.writeInt(id).writeString("p" + std::to_string(id)).writeInt(1).writeInt(0).writeChar(0).writeString("1000");
        w.writeString("500").writeString("50%").writeInt(10).writeString("t").writeString("r");
        w.writeChar(0).writeChar(int8_t(doubledFlags[size_t(site)])).writeChar(0).writeShort(0);
        w.writeShort(int16_t(r.counts[size_t(site)])).writeShort(int16_t(r.fans[size_t(site)])).writeInt(100).writeInt(1);
    }
    globaltest::officeAndStats(w, list.size());
    for (size_t j = 0; j < list.size(); ++j) w.writeChar(0);
    w.writeString("round 1");
    return w;
}

// The end of a match hand (6.2.49): per row the cards left, the multiple and the match points.
struct MatchRow {
    int uid;
    Cards left;
    int fan;
    int points;
    bool won;
    int scoreChange;
    std::string goldChange;
};
PayloadWriter matchHandOverPayload(const std::vector<MatchRow>& rows, bool spring) {
    PayloadWriter w;
    w.writeInt(kPlay).writeInt(9).writeInt(kGameId).writeChar(spring ? 1 : 0).writeChar(0).writeChar(0).writeChar(0);
    w.writeShort(2).writeInt(0).writeChar(int8_t(rows.size()));
    for (const MatchRow& r : rows) {
        w.writeInt(r.uid).writeChar(0).writeString(tablemodel::wire(r.left)).writeInt(3).writeInt(r.scoreChange).writeInt(r.points);
        w.writeString(r.goldChange).writeString("1200").writeString("").writeInt(0).writeChar(0).writeChar(r.won ? 1 : 0);
        w.writeShort(int16_t(r.fan));
    }
    for (size_t j = 0; j < rows.size(); ++j) w.writeString("n");
    return w;
}

class TableModelHand : public TableFlow, public ::testing::WithParamInterface<int> {
protected:
    TableModelHand() : dice(0), model(kOwn, kRight, kLeft) {}

    // One to four hands from a seed, at one table entered with every singleton at its defaults.
    void playSeed(int seed) {
        plan = planFor(seed);
        dice = tablemodel::Dice(unsigned(seed) * 7919u + 17u);
        model = TableModel(kOwn, kRight, kLeft, plan.room);
        newHand();
        lastLandlord = 0;
        now = clockAt = 0;
        lastPress = -1;
        clockStarts = stepNo = 0;
        expiredClock = -1;
        forcedAt = -1;
        backsDealtAt = -10;
        phase = {0, 0};
        resumeChances = 0;
        resumed = resumedThisTurn = false;
        SCOPED_TRACE(std::string("a hand in a ") + tablemodel::roomName(plan.room) + ", own player at server seat " +
                     std::to_string(plan.ownPosition));
        took(std::string("hand in a ") + tablemodel::roomName(plan.room));
        took("own player at server seat " + std::to_string(plan.ownPosition));
        seatList = {0, 0, 0};
        seatList[size_t(plan.ownPosition)] = kOwn;
        seatList[size_t((plan.ownPosition + 1) % 3)] = kRight;
        seatList[size_t((plan.ownPosition + 2) % 3)] = kLeft;
        if (plan.room == tablemodel::kPrivateRoom) {
            privateRoom();
            GameInviteDataManager::getInstance()->setIsHost(dice.chance(50));
        }
        ZQDataManager::getInstance()->m_curGameRoom.setPlayType(plan.room == tablemodel::kWildcardRoom ? 4 : 2);
        if (match()) {
            GameMatchDataManager* m = GameMatchDataManager::getInstance();
            m->setCurPart(1);
            m->setPartCount(3);
            m->setPlayerCount(30);
            // The points on the room bar are written with the text table's format.
            writeTexts("<Other><string name=\"Invite_Room_UserCash_Fmt\">%d</string></Other>");
        }
        table = enterTable(plan.room, match() ? 0 : 1);
        ASSERT_NE(table, nullptr);
        for (int h = 1; h <= plan.hands && !stop(); ++h) {
            handNo = h;
            SCOPED_TRACE("hand " + std::to_string(h) + " of " + std::to_string(plan.hands) + " at the table");
            if (h > 1) {
                took("hand " + std::to_string(h) + " at one table");
                took(std::string("next hand in a ") + tablemodel::roomName(plan.room));
                if (trusteeAtEnd) took("next hand after the own trustee");
                if (opened) took("next hand after an open hand");
                nextHand();
                if (stop()) return;
                newHand();
            }
            bool called = false;
            for (int deal = 0; deal < 4 && !called && !stop(); ++deal) called = dealAndCall(deal == 3);
            if (!called || stop()) return;
            grabbing();
            if (stop()) return;
            if (lastLandlord && lastLandlord != landlord) took("landlord moves to another seat");
            lastLandlord = landlord;
            lastUid = landlord;
            playing();
        }
    }
    // What the server knows of a hand starts afresh.
    void newHand() {
        held = {};
        bottom.clear();
        caller = landlord = lastUid = lordSoFar = 0;
        serverLast = Hand();
        serverLastCards.clear();
        phase = {0, 0};
        opened = trusteeAtEnd = false;
        doubledFlags = {};
        playsBy = {};
        laizi = 0;
        forcedAt = -1;
    }
    // After a result the player goes on at the same table: the continue of the result window once
    // it shows (the match deals its next hand by itself).
    void nextHand() {
        if (match()) {
            wait(3.0f);
            return;
        }
        send(kTaskList, taskListPayload(-2));
        wait(2.6f);
        GameOverLayer* result = logic()->getpUIGameOverLayer();
        ASSERT_NE(result, nullptr) << "the result window";
        ASSERT_TRUE(tabledrawn::shows(result)) << "the result window";
        // A hand lost without a win streak to keep says so in a dialog over the result first.
        for (eng::Node* n : table->getChildren())
            if (auto* notice = dynamic_cast<CommDialog*>(n))
                if (tabledrawn::shows(notice) && notice->getmMidBtn()) {
                    took("the lost streak's notice closed");
                    press(notice->getmMidBtn());
                }
        auto* go = dynamic_cast<ZQTouchSprite*>(result->getChildByTag(GameOverLayer::kContinueTag));
        ASSERT_NE(go, nullptr) << "the result's continue";
        press(go);
        const bool asked = !sentOf(0x06010B).empty() || !sentOf(kRoomAction).empty();
        EXPECT_TRUE(asked) << "the continue request";
        wait(0.5f);
    }

    // ---- time: every step is counted, for the button debounce and the clock's age
    void advance(int frames, float dt = kStep) {
        step(frames, dt);
        now += frames * dt;
    }
    // Waits in frames of a twentieth of a second: the clocks and animations keep their times, and
    // the long waits (a clock running out) cost a third of the frames.
    void wait(float seconds) {
        constexpr float kWaitStep = 0.05f;
        advance(std::max(1, int(std::ceil(seconds / kWaitStep - 1e-3))), kWaitStep);
    }
    void send(int type, const PayloadWriter& payload) {
        deliver(type, payload);
        now += kStep;
    }
    // A button press as the player makes it: one press a third of a second after the last.
    void press(ZQTouchSprite* button) {
        if (now - lastPress < 0.35) wait(float(0.35 - (now - lastPress)));
        clearRequests();
        tapOn(button);
        now += kStep;
        lastPress = now;
    }
    // A touch on the card's visible strip, low down: the card counter's button covers the top of the
    // rightmost cards.
    void tapCard(CardSprite* card) {
        const eng::Size& f = card->getFace()->getContentSize();
        tapAt(card->convertToWorldSpace(eng::Vec2(-f.width / 2 + 10, -f.height / 2 + 12)));
        advance(2);
        now += kStep;
    }

    // ---- what the client sent since the last press
    ClientFrame only(int type) {
        std::vector<ClientFrame> frames = sentOf(type);
        EXPECT_EQ(frames.size(), 1u) << "requests of " << std::hex << type;
        return frames.empty() ? ClientFrame() : frames.back();
    }
    // The flag of a call, grab or double request (play id and user id first).
    int choiceFlag(int type) {
        ClientFrame f = only(type);
        PayloadReader r = f.reader();
        EXPECT_EQ(r.readInt(), kPlay);
        EXPECT_EQ(r.readInt(), kOwn);
        return r.readUnsignedChar();
    }
    struct Sent {
        Cards natural, counted;
        int type = 0, value = 0;
        bool pass = false;
    };
    Sent sentPlay() {
        Sent s;
        ClientFrame f = only(kPlayCards);
        PayloadReader r = f.reader();
        EXPECT_EQ(r.readInt(), kPlay);
        EXPECT_EQ(r.readInt(), kOwn);
        const std::string natural = r.readString();
        const int marker = r.readInt();
        if (natural == "0") {
            s.pass = true;
            EXPECT_EQ(marker, -1);
            return s;
        }
        s.natural = tablemodel::fromWire(natural);
        s.counted = tablemodel::fromWire(r.readString());
        s.type = r.readUnsignedChar();
        s.value = r.readUnsignedChar();
        return s;
    }

    // ---- what the player sees
    NpcPlayer* opponent(int site) { return site == 1 ? logic()->rightSeat() : logic()->leftSeat(); }
    Player* seatAt(int site) { return site == 0 ? static_cast<Player*>(seats()) : opponent(site); }
    eng::Sprite* light(int site) { return site == 1 ? seats()->getBaojingImg2() : seats()->getBaojingImg1(); }
    std::vector<ZQTouchSprite*> groupButtons(Group g) {
        GamePlayerLayer* s = seats();
        switch (g) {
            case tablemodel::kCallGroup: return {s->getlJiaoDiZhu(), s->getlBuJiaoDiZhu()};
            case tablemodel::kGrabGroup: return {s->getlGrapLord(), s->getlNotGrapLord()};
            case tablemodel::kOpenGroup: return {s->getlMingpai(), s->getlBuMingpai()};
            case tablemodel::kDoubleGroup: return {s->getlJiaBei(), s->getlSurperJiaBei(), s->getlBuJiaBei()};
            case tablemodel::kPlayGroup: return {s->getlUnOut(), s->getlTips(), s->getlDown(), s->getlchupai()};
            default: return {};
        }
    }
    // The status word each seat shows, read from the pictures on the table: the own seat's in the
    // middle, the opponents' beside their seats (placed on the desk picture, as wide as the screen).
    // Its code, 0 for none, -1 for more than one.
    std::array<int, 3> shownStatuses() {
        std::array<int, 3> shown{};
        const float width = director()->getVisibleSize().width;
        for (const tabledrawn::Shown& p : tabledrawn::shownSprites(table))
            for (const auto& word : kStatusPictures) {
                if (p.picture != word.picture) continue;
                const float x = p.node->getPosition().x;
                const size_t site = x < width / 3 ? 2 : x > width * 2 / 3 ? 1 : 0;
                shown[site] = shown[site] ? -1 : word.code;
            }
        return shown;
    }
    // The landlord corner marks on the cards an opponent shows.
    int lordMarksAt(int site) {
        int marks = 0;
        for (eng::Node* child : opponent(site)->getChildren())
            if (child->getTag() == NpcPlayer::kPlayedCardsTag) marks += tabledrawn::countShown(child, tabledrawn::kLordCorner);
        return marks;
    }
    bool landlordFigureAt(int site) {
        PlayerObj* figure = seatAt(site)->getpPlayerObj();
        return figure && tabledrawn::shows(figure) && figure->getArmatureName() == kLandlordFigure;
    }
    bool landlordFlagAt(int site) {
        eng::Sprite* flag = opponent(site)->getLandlordMark();
        return flag && tabledrawn::shows(flag) && flag->getPictureName() == kLandlordFlag;
    }
    eng::Node* bottomCard(int i) { return hand()->getChildByTag(kBottomCardTag + i); }
    // The menu's trustee entry takes presses and is not dimmed.
    bool trusteeEntryActive() {
        GameSetMenu* menu = table->getpSetMenu();
        auto* entry = menu && menu->getpBg() ? dynamic_cast<ZQTouchSprite*>(menu->getpBg()->getChildByTag(kMenuTrusteeTag)) : nullptr;
        EXPECT_NE(entry, nullptr) << "the menu's trustee entry";
        return entry && entry->isEnabled() && entry->isBright();
    }
    std::vector<int> handKeys() {
        std::vector<int> k;
        for (CardSprite* c : hand()->getHandCards()) k.push_back(keyOf(c));
        std::sort(k.begin(), k.end());
        return k;
    }
    std::vector<int> ownRowKeys() {
        std::vector<int> k;
        for (CardSprite* c : hand()->getOutCards()) k.push_back(keyOf(c));
        std::sort(k.begin(), k.end());
        return k;
    }
    std::vector<int> playedAt(int site) {
        std::vector<int> k;
        int backs = 0;
        for (eng::Node* child : opponent(site)->getChildren())
            if (child->getTag() == NpcPlayer::kPlayedCardsTag) collectCards(child, k, backs);
        EXPECT_EQ(backs, 0) << seatName(site) << " seat's played cards showing their backs";
        std::sort(k.begin(), k.end());
        return k;
    }
    Cards raisedCards() {
        Cards out;
        for (CardSprite* c : hand()->getHandCards())
            if (c->getCardState() == CARD_STATE_UP) {
                const int rank = c->poker.getPokerNum();
                out.push_back(rank >= 14 ? 0x50 | (rank - 13) : (c->poker.getPokerColor() & 0x07) << 4 | rank);
            }
        return out;
    }
    eng::Vec2 clockPlaceOf(int place) {
        const eng::Size vis = director()->getVisibleSize();
        switch (place) {
            case tablemodel::kRightClock: return eng::Vec2(vis.width - 499, 607);
            case tablemodel::kLeftClock: return eng::Vec2(499, 607);
            case tablemodel::kCentreClock: return eng::Vec2(vis.width / 2, vis.height / 2 + 200);
            default: return eng::Vec2(681, 463);
        }
    }

    // Model and scene, side by side.
    void check(const std::string& what) {
        ++stepNo;
        SCOPED_TRACE("frame " + std::to_string(stepNo) + ": " + what);
        // A seed replayed alone tells its frames as they go.
        if (envInt("TABLE_MODEL_SEED", 0) > 0)
            std::printf("frame %d at %.2f s: %s; own hand %s\n", stepNo, now, what.c_str(), tablemodel::names(model.ownHand()).c_str());
        if (model.clock().starts != clockStarts) {
            clockStarts = model.clock().starts;
            clockAt = now;
        }
        EXPECT_EQ(handKeys(), tablemodel::keys(model.ownHand())) << "the own hand";
        EXPECT_EQ(ownRowKeys(), tablemodel::keys(model.seat(0).shown)) << "the own played row";
        for (int site : {1, 2}) {
            const tablemodel::SeatView& v = model.seat(site);
            eng::Label* count = opponent(site)->getCardCountLabel();
            EXPECT_EQ(count->getString(), std::to_string(v.count)) << seatName(site) << " seat's card count";
            // A match hides a count above three, once the deal's card backs have turned.
            if (!match() || now - backsDealtAt > 2.6) {
                EXPECT_EQ(count->isVisible(), v.count > 0 && (!match() || v.count <= 3)) << seatName(site) << " seat's card count";
            }
            EXPECT_EQ(playedAt(site), tablemodel::keys(v.shown)) << seatName(site) << " seat's played cards";
            EXPECT_EQ(lordMarksAt(site), v.lordMarks) << seatName(site) << " seat's cards' landlord marks on " << tablemodel::names(v.shown);
            // A seat that played out may keep or lose its light until the result clears it.
            if (v.count > 0) {
                EXPECT_EQ(light(site)->isVisible(), v.light) << seatName(site) << " seat's low-cards light";
            }
        }
        const std::array<int, 3> statuses = shownStatuses();
        for (int site : {0, 1, 2})
            EXPECT_EQ(statuses[size_t(site)], model.seat(site).status) << seatName(site) << " seat's status word";
        // Before the bidding closes nobody is landlord: no figure, flag or open bottom card of a hand before.
        if (model.landlordSite() < 0) {
            for (int site : {0, 1, 2}) EXPECT_FALSE(landlordFigureAt(site)) << seatName(site) << " seat's landlord figure before the bidding closed";
            for (int site : {1, 2}) EXPECT_FALSE(landlordFlagAt(site)) << seatName(site) << " seat's landlord flag before the bidding closed";
        }
        if (!model.bottomFaceUp())
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(bottomCard(i) && tabledrawn::showsFace(bottomCard(i))) << "bottom card " << i << " face up before the bidding closed";
        EXPECT_EQ(trusteeEntryActive(), model.trusteeEntryEnabled()) << "the menu's trustee entry";
        for (Group g : {tablemodel::kCallGroup, tablemodel::kGrabGroup, tablemodel::kOpenGroup,
                        tablemodel::kDoubleGroup, tablemodel::kPlayGroup})
            for (ZQTouchSprite* b : groupButtons(g))
                EXPECT_EQ(b->isVisible(), model.buttons() == g)
                    << "the own " << tablemodel::groupName(g) << " buttons, expected group "
                    << tablemodel::groupName(model.buttons());
        if (model.buttons() == tablemodel::kCallGroup) {
            EXPECT_EQ(seats()->getlBuJiaoDiZhu()->isEnabled(), model.notCallEnabled()) << "the not-call button";
        }
        const tablemodel::ClockView& clock = model.clock();
        EXPECT_EQ(seats()->getClock()->isVisible(), clock.visible) << "the clock";
        if (clock.visible && seats()->getClock()->isVisible()) {
            if (now - clockAt < 0.8) {
                EXPECT_EQ(seats()->getpTimeLabel()->getString(), std::to_string(clock.seconds)) << "the clock's time";
            }
            // The clock slides to its place in 0.4 s, in a private room it jumps there.
            if (now - clockAt > 0.5 || plan.room == tablemodel::kPrivateRoom) {
                EXPECT_EQ(seats()->getClock()->getPosition(), clockPlaceOf(clock.place)) << "where the clock stands";
            }
        }
        EXPECT_EQ(hand()->getpSubtitudeTip()->isVisible(), model.trusteeOn()) << "the trustee notice";
        EXPECT_EQ(hand()->getpNoBiggerTip()->isVisible(), model.noBiggerShown()) << "the no-bigger notice";
        EXPECT_EQ(seats()->getpOweMingPaiSprite()->isVisible(), model.ownOpenMark()) << "the own open-hand mark";
        eng::Node* panel = logic()->getpMingPaiLayer()->getpMingpaiPanel();
        EXPECT_EQ(panel->isVisible(), model.openPanelShown()) << "the open-hand panel";
        if (model.openPanelShown() && panel->isVisible()) {
            std::vector<int> open;
            int backs = 0;
            collectCards(panel, open, backs);
            EXPECT_EQ(backs, 0) << "opened cards showing their backs";
            std::sort(open.begin(), open.end());
            EXPECT_EQ(open, tablemodel::keys(model.openPanel())) << "the opened cards not yet played";
            const float x = panel->convertToWorldSpace(eng::Vec2(panel->getContentSize().width / 2, 0)).x;
            const int shownAt = x > director()->getVisibleSize().width / 2 ? 1 : 2;
            EXPECT_EQ(seatName(shownAt), seatName(model.openPanelSite())) << "the seat of the open-hand panel";
        }
        eng::Sprite* strip = table->getpPockerRecordLayer()->getRecordBg();
        ASSERT_EQ(strip->getChildrenCount(), 15u);
        for (int i = 0; i < 15; ++i) {
            auto* label = dynamic_cast<eng::Label*>(strip->getChildren().at(size_t(i)));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), std::to_string(model.remaining(15 - i))) << "the counter's column " << i;
        }
    }
    // After the animations: the multiple on the room bar, the landlord's mark and figure and the
    // bottom cards.
    void checkSettled(const std::string& what) {
        SCOPED_TRACE("settled after " + what + ", after frame " + std::to_string(stepNo));
        // The landlord's figure changes behind half a second of smoke.
        wait(0.6f);
        const std::string expected = std::to_string(model.multiple());
        for (int i = 0; i < 12 && table->getRoomInfo()->getMultipleLabel()->getString() != expected; ++i) wait(0.5f);
        EXPECT_EQ(table->getRoomInfo()->getMultipleLabel()->getString(), expected) << "the multiple";
        for (int site : {1, 2})
            EXPECT_EQ(landlordFlagAt(site), model.landlordSite() == site) << seatName(site) << " seat's landlord flag";
        for (int site : {0, 1, 2}) {
            PlayerObj* figure = seatAt(site)->getpPlayerObj();
            ASSERT_NE(figure, nullptr) << seatName(site) << " seat's figure";
            EXPECT_EQ(landlordFigureAt(site), model.landlordSite() == site)
                << seatName(site) << " seat's landlord figure: " << figure->getArmatureName();
        }
        if (!model.bottomFaceUp()) return;
        std::vector<int> top;
        for (int i = 0; i < 3; ++i) {
            auto* card = dynamic_cast<CardSprite*>(bottomCard(i));
            if (!card) continue;
            top.push_back(keyOf(card));
            EXPECT_TRUE(tabledrawn::showsFace(card)) << "bottom card " << i << " shows its face";
        }
        std::sort(top.begin(), top.end());
        EXPECT_EQ(top, tablemodel::keys(bottom)) << "the bottom cards face up";
    }
    bool stop() { return HasFailure(); }

    // ---- the effects a play sets off
    std::vector<eng::RefPtr<eng::Node>> effectsBefore;
    void noteEffects() {
        effectsBefore.clear();
        for (eng::Node* n : table->getGlobalUINode()->getChildren()) effectsBefore.emplace_back(n);
    }
    bool isNew(eng::Node* n) {
        for (const auto& old : effectsBefore)
            if (old.get() == n) return false;
        return true;
    }
    // The seat a blast stands at: the own seat low on the screen, else the half it is in.
    int blastSeat(BombBlastLayer* blast) {
        const eng::Vec2 at = blast->convertToWorldSpace(eng::Vec2());
        const eng::Size vis = director()->getVisibleSize();
        if (at.y < vis.height * 0.3f) return 0;
        return at.x > vis.width / 2 ? 1 : 2;
    }
    // What the play just received started, as the player sees it: a bomb or rocket with the seats
    // its blasts hit, a plane, the badge alone.
    void checkEffect(const std::string& what) {
        SCOPED_TRACE("the effect of " + what + ", after frame " + std::to_string(stepNo));
        const tablemodel::Effect& fx = model.effect();
        BombsLayer* bomb = nullptr;
        RocketLayer* rocket = nullptr;
        bool plane = false, badge = false;
        for (eng::Node* n : table->getGlobalUINode()->getChildren()) {
            if (!isNew(n)) continue;
            if (auto* b = dynamic_cast<BombsLayer*>(n)) bomb = b;
            if (auto* r = dynamic_cast<RocketLayer*>(n)) rocket = r;
            plane = plane || dynamic_cast<PlaneAnimatin*>(n) != nullptr;
            badge = badge || dynamic_cast<X2Layer*>(n) != nullptr;
        }
        EXPECT_EQ(bomb != nullptr, fx.kind == tablemodel::kBombEffect) << "the bomb's flight";
        EXPECT_EQ(rocket != nullptr, fx.kind == tablemodel::kRocketEffect) << "the rocket's flight";
        EXPECT_EQ(plane, fx.kind == tablemodel::kPlaneEffect) << "the plane";
        EXPECT_EQ(badge, fx.kind == tablemodel::kBadgeEffect) << "the doubling badge alone";
        if (fx.hitFigures.empty()) return;
        eng::RefPtr<eng::Node> layer(bomb ? static_cast<eng::Node*>(bomb) : static_cast<eng::Node*>(rocket));
        std::set<int> hit, reacted;
        // Without its art a figure's blast reaction never ends: each watch starts from the idle pose
        // (the reaction itself comes 0.6 s or more after the play).
        for (int s : {0, 1, 2})
            if (PlayerObj* figure = seatAt(s)->getpPlayerObj()) figure->play(kMoveIdle, false, -1, -1);
        for (int i = 0; i < 40; ++i) {
            for (int k = 0; k < 2 && layer && layer->getParent(); ++k) {
                BombBlastLayer* blast = bomb ? bomb->getBlast(k) : rocket ? rocket->getBlast(k) : nullptr;
                if (blast) hit.insert(blastSeat(blast));
            }
            for (int s : {0, 1, 2}) {
                PlayerObj* figure = seatAt(s)->getpPlayerObj();
                if (figure && figure->getAnimation()->getCurrentMovementID() == kMoveBlast) reacted.insert(s);
            }
            advance(1, 0.05f);
        }
        auto names = [](const auto& seats) {
            std::string out;
            for (int s : seats) out += seatName(s) + " ";
            return out;
        };
        EXPECT_EQ(names(reacted), names(fx.hitFigures)) << "the figures the blast hits";
        if (bomb || rocket) {
            EXPECT_EQ(names(hit), names(fx.targets)) << "the seats the " << (bomb ? "bomb" : "rocket") << " hits";
        }
    }

    // ---- the server's side of the hand: its phase and whose turn, for the restore frame
    struct Phase {
        int phase;  // as the restore frame numbers it; 0 before the bidding opens
        int next;
    };
    // A server frame: model and scene compared, then maybe the connection is lost and the table
    // restored.
    void frame(const std::string& what, Phase after) {
        phase = after;
        check(what);
        if (!stop()) maybeResume();
    }
    void maybeResume() {
        if (resumed || plan.resumePhase == 0 || phase.phase != plan.resumePhase || model.revealPending() || model.over())
            return;
        if (phase.phase == 5 && plan.resumeLate) {
            // An opponent's low cards; in the seed's last hand the own ones do as well.
            const bool ownLow = handNo == plan.hands && held[0].size() < 3;
            if (held[1].size() >= 3 && held[2].size() >= 3 && !ownLow) return;
        } else if (resumeChances++ < plan.resumeSkip) {
            return;
        }
        resumed = true;
        resumeNow();
    }
    bool match() const { return plan.room == tablemodel::kMatchRoom; }
    std::string privateHead() const {
        if (plan.room != tablemodel::kPrivateRoom) return "";
        const bool host = GameInviteDataManager::getInstance()->getIsHost();
        return "5,77," + std::to_string(host ? kOwn : kRight) + ",pw,1,0,2,8,1";
    }
    void resumeNow() {
        tablemodel::Restore r;
        r.phase = phase.phase;
        r.next = phase.next;
        r.lord = phase.phase >= 2 ? lordSoFar : 0;
        const bool leading = r.phase != 5 || lastUid == 0 || lastUid == r.next;
        r.lastUid = leading ? 0 : lastUid;
        r.lastCards = leading ? Cards() : serverLastCards;
        r.own = held[0];
        for (int s = 0; s < 3; ++s) {
            r.counts[size_t(s)] = int(held[size_t(s)].size());
            r.fans[size_t(s)] = 1 << dice.below(5);
        }
        r.opened = opened;
        if (opened) r.openCards = held[size_t(site(landlord))];
        if (r.phase >= 3) r.bottom = bottom;
        for (int rank = 1; rank <= 15; ++rank) r.remaining[size_t(rank)] = (rank <= 13 ? 4 : 1) - playedOfRank[size_t(rank)];
        r.stepTime = turnTime;
        r.doubleTime = dice.chance(20) ? -1 : doubleTime;
        took("resume in phase " + std::to_string(r.phase) + " in a " + tablemodel::roomName(plan.room));
        took("resume in phase " + std::to_string(r.phase) + ", own player at server seat " + std::to_string(plan.ownPosition));
        if (opened) took("resume with the hand open");
        if (r.counts[1] < 3 || r.counts[2] < 3) took("resume with a low-cards light");
        // Half the time the client came back from a restart: the frame finds the lobby, and a new
        // table is built from it.
        const bool restart = dice.chance(50);
        if (restart) {
            took("resume into a new table");
            GameGlobalDataManager::getInstance()->setCurSceneType(SceneType::Lobby);
        }
        if (match())
            send(0x070116, matchRestorePayload(r, seatList, doubledFlags));
        else
            send(kResume, restorePayload(r, seatList, laizi, doubledFlags, privateHead()));
        if (restart) {
            for (int i = 0; i < 200 && director()->getRunningScene() == table; ++i) advance(1, 0.05f);
            table = dynamic_cast<GameBasicScene*>(director()->getRunningScene());
            for (int i = 0; i < 200 && !table; ++i) {
                advance(1, 0.05f);
                table = dynamic_cast<GameBasicScene*>(director()->getRunningScene());
            }
            ASSERT_NE(table, nullptr) << "the table after the restart";
            advance(1);
        }
        backsDealtAt = now;
        model.resume(r, restart);
        check("the table " + std::string(restart ? "rebuilt" : "restored") + " in phase " + std::to_string(r.phase) +
              ", " + who(r.next) + " to act");
        if (stop()) return;
        checkSettled("the restore");
        // The own turn given back by the frame comes without the hand's own moves; a turn of
        // somebody else's is played before the own one comes with that play.
        resumedThisTurn = r.next == kOwn;
    }

    // ---- the deal and the bidding
    // The rigged seat gets both jokers or four cards of a rank, by swaps with other seats.
    void rig(Cards& deck) {
        rigRank = 0;
        if (plan.rigSeat < 0) return;
        const size_t from = size_t(17 * plan.rigSeat), to = from + 17;
        auto inSeat = [&](size_t i) { return i >= from && i < to; };
        const int bombRank = rigRank = 1 + dice.below(13);
        int wantedOf[16] = {};
        if (plan.rigKind == 1) wantedOf[14] = wantedOf[15] = 1;
        if (plan.rigKind == 0) wantedOf[bombRank] = 4;
        if (plan.rigKind == 2) wantedOf[std::min(bombRank, 11)] = wantedOf[std::min(bombRank, 11) + 1] = 3;
        if (plan.rigKind == 2) rigRank = 0;
        auto wanted = [&](Card c) { return wantedOf[tablemodel::rankOf(c)] > 0; };
        // Each wanted rank's cards, up to its number, end in the seat.
        int inHand[16] = {};
        for (size_t j = from; j < to; ++j) ++inHand[tablemodel::rankOf(deck[j])];
        for (size_t i = 0; i < deck.size(); ++i) {
            const int r = tablemodel::rankOf(deck[i]);
            if (inSeat(i) || !wanted(deck[i]) || inHand[r] >= wantedOf[r]) continue;
            for (size_t j = from; j < to; ++j)
                if (!wanted(deck[j])) {
                    std::swap(deck[i], deck[j]);
                    ++inHand[r];
                    break;
                }
        }
    }
    // A wildcard room's rank, all four of its cards with one opponent, who plays them only as the
    // wildcard bomb: the own hand's wildcard readings and the soft hands are not what this test
    // looks at.
    int freeWildcard(Cards& deck) {
        int rank = 1 + dice.below(13);
        if (rank == rigRank) rank = rank % 13 + 1;
        const size_t from = size_t(17 * (1 + dice.below(2))), to = from + 17;
        for (size_t i = 0; i < deck.size(); ++i) {
            if ((i >= from && i < to) || tablemodel::rankOf(deck[i]) != rank) continue;
            for (size_t j = from; j < to; ++j)
                if (tablemodel::rankOf(deck[j]) != rank && !(plan.rigSeat == int(from / 17) && tablemodel::rankOf(deck[j]) >= 14) &&
                    tablemodel::rankOf(deck[j]) != rigRank) {
                    std::swap(deck[i], deck[j]);
                    break;
                }
        }
        return rank;
    }
    // Deals a hand and runs the calling; false when nobody called and the server deals again.
    bool dealAndCall(bool lastDeal) {
        Cards deck = tablemodel::fullDeck();
        dice.shuffle(deck);
        rig(deck);
        laizi = plan.room == tablemodel::kWildcardRoom ? freeWildcard(deck) : 0;
        model.setWildcard(laizi);
        for (int s = 0; s < 3; ++s) held[size_t(s)].assign(deck.begin() + 17 * s, deck.begin() + 17 * (s + 1));
        bottom.assign(deck.begin() + 51, deck.end());
        playedOfRank = {};
        const int first = kIds[dice.below(3)];
        StartMsg m;
        m.first = first;
        m.turn = turnTime = dice.pick(std::vector<int>{15, 20, 30});
        m.doubling = doubleTime = dice.pick(std::vector<int>{5, 10});
        m.cards = tablemodel::wire(held[0]);
        m.laizi = laizi;
        m.ids = seatList;
        const int ownFan = 1 + dice.below(3);
        m.fans.clear();
        for (int id : seatList) m.fans.push_back(id == kOwn ? ownFan : 1);
        clearRequests();
        phase = {0, 0};
        if (match()) {
            // A match deals and opens the bidding at once.
            send(0x070115, matchStartFrame(m));
            backsDealtAt = now;
            model.start(held[0], first, m.turn, m.doubling, ownFan);
            model.dealDelayEnd();
            check("the match deal, " + who(first) + " calls first");
            if (stop()) return false;
            EXPECT_EQ(table->getRoomInfo()->getGoldLabel()->getString(), std::to_string(kMatchPoints + plan.ownPosition))
                << "the own match points the deal brings";
        } else {
            send(kStart, startPayload(m));
            model.start(held[0], first, m.turn, m.doubling, ownFan);
            check("the deal, " + who(first) + " calls first");
            if (stop()) return false;
            // Every start asks the server to stop playing for the player; one that did, says so.
            EXPECT_FALSE(sentOf(kTrustee).empty()) << "the start's trustee-off request";
        }
        if (model.trusteeOn()) {
            send(kTrustee, trusteePayload(kOwn, 1));
            model.trustee(kOwn, false);
            check("the server stops playing for the own player at the new deal");
            if (stop()) return false;
        }
        if (!match()) {
            wait(2.1f);
            model.dealDelayEnd();
        }
        frame("the deal delay", {1, first});
        if (stop()) return false;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bottomCard(i) ? tabledrawn::countShown(bottomCard(i), tabledrawn::kCardBack) : 0, 1)
                << "bottom card " << i << " lies face down after the deal";

        int uid = first;
        for (int turn = 0; turn < 3; ++turn, uid = nextAfter(uid)) {
            trusteeNowAndThen(uid);
            if (stop()) return false;
            const bool calls = decide(uid, tablemodel::kCallGroup, 0x07010D, seats()->getlJiaoDiZhu(),
                                      seats()->getlBuJiaoDiZhu(),
                                      lastDeal && turn == 2 ? 100 : plan.openHands && uid == kOwn ? 80 : 40);
            if (stop()) return false;
            const int action = calls ? 1 + dice.below(2) : 1;
            if (calls) caller = lordSoFar = uid;
            send(kCall, callPayload(uid, calls ? 1 : 0, nextAfter(uid), action));
            model.call(uid, calls, nextAfter(uid), action);
            frame(who(uid) + (calls ? " calls" : " does not call"), {calls ? 2 : 1, nextAfter(uid)});
            if (stop()) return false;
            if (calls) return true;
        }
        took("nobody calls, deal again");
        return false;
    }
    // A yes-or-no choice of a seat: the own player's through the buttons of the group, when they
    // show; everybody else's (and the own one under trustee) by the server.
    bool decide(int uid, Group g, int requestType, ZQTouchSprite* yes, ZQTouchSprite* no, int percent) {
        const bool choice = dice.chance(percent);
        if (uid != kOwn || model.buttons() != g) return choice;
        // Letting the clock run out hands the seat to the server, which then chooses.
        if (dice.chance(4)) {
            runOut();
            return choice;
        }
        press(choice ? yes : no);
        EXPECT_EQ(choiceFlag(requestType), choice ? 1 : 0);
        model.pressedChoice();
        check(std::string("the own ") + (choice ? "yes" : "no") + " to " + tablemodel::groupName(g));
        return choice;
    }
    // The player lets the turn clock run out (wherever it stands); the client answers for him as
    // the phase asks, or asks nothing.
    void runOut() {
        clearRequests();
        const double due = clockAt + model.clock().seconds + 1.05;
        // Two seconds into a turn the acting figure starts thinking.
        const int place = model.clock().place;
        if (place <= 2 && model.clock().seconds >= 4 && now - clockAt < 1.5) {
            wait(float(clockAt + 2.3 - now));
            PlayerObj* figure = seatAt(place)->getpPlayerObj();
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figure->queuedMovement == kMoveThink || figure->getAnimation()->getCurrentMovementID() == kMoveThink)
                << seatName(place) << " seat's figure thinks at its turn";
        }
        wait(float(std::max(0.05, due - now)));
        const TableModel::TimeOut out = model.clockOut();
        expiredClock = model.clock().starts;
        check("the clock runs out");
        if (stop()) return;
        if (out == TableModel::kTimeOutTrustee) {
            ClientFrame f = only(kTrustee);
            PayloadReader r = f.reader();
            r.readInt();
            r.readInt();
            EXPECT_EQ(r.readInt(), kPlay);
            EXPECT_EQ(r.readInt(), kOwn);
            EXPECT_EQ(r.readUnsignedChar(), 0) << "trustee on";
            EXPECT_EQ(r.readUnsignedChar(), 1) << "because the clock ran out";
            send(kTrustee, trusteePayload(kOwn, 0));
            model.trustee(kOwn, true);
            check("the server plays for the own player after the clock");
        } else if (out == TableModel::kTimeOutPass) {
            EXPECT_TRUE(sentPlay().pass) << "nothing beats the last play: the client passes";
            if (!stop()) played(kOwn, Cards());
        } else if (out == TableModel::kTimeOutNoOpen) {
            only(kNoOpenRequest);
        } else {
            EXPECT_TRUE(sentOf(kTrustee).empty()) << "the clock asks no trustee";
            EXPECT_TRUE(sentOf(kPlayCards).empty()) << "the clock plays nothing";
            EXPECT_TRUE(sentOf(kNoOpenRequest).empty()) << "the clock refuses no open hand";
        }
    }
    void grabbing() {
        const int roll = dice.below(100);
        const int closing = plan.clockOuts || plan.resumePhase == 3 ? 3 : plan.openHands ? (roll < 50 ? 3 : 4) : roll < 60 ? 3 : roll < 80 ? 4 : 5;
        std::vector<int> turns{nextAfter(caller), nextAfter(nextAfter(caller))};
        // Now and then the server closes the grabbing at the first answer, or skips the second
        // seat and gives the caller the last word at once.
        const int shape = plan.resumePhase == 2 && !resumed ? 100 : dice.below(100);
        if (shape < 8) {
            took("the grabbing closes at the first answer");
            turns.resize(1);
        } else if (shape < 16) {
            took("the grabbing skips a seat");
            turns[1] = caller;
        }
        bool anyGrab = false;
        for (size_t i = 0; i < turns.size() && !stop(); ++i) {
            const int uid = turns[i];
            trusteeNowAndThen(uid);
            if (stop()) return;
            const bool grabs =
                decide(uid, tablemodel::kGrabGroup, 0x07010E, seats()->getlGrapLord(), seats()->getlNotGrapLord(), 40);
            if (stop()) return;
            if (grabs) lordSoFar = uid;
            anyGrab = anyGrab || grabs;
            took(grabs ? "a grab" : "no grab");
            // Somebody grabbed: the caller has the last word.
            if (i == 1 && anyGrab && uid != caller) turns.push_back(caller);
            const bool last = i + 1 == turns.size();
            if (last && grabs && i == 2) took("the last grab");
            const int next = last ? lordSoFar : turns[i + 1];
            send(kGrab, grabPayload(uid, grabs ? 1 : 0, last ? closing : 2, next,
                                    last ? tablemodel::wire(bottom) : std::string()));
            if (last) {
                landlord = lordSoFar;
                Cards& lordHand = held[size_t(site(landlord))];
                lordHand.insert(lordHand.end(), bottom.begin(), bottom.end());
            }
            model.grab(uid, grabs, last ? closing : 2, next, last ? bottom : Cards());
            frame(who(uid) + (grabs ? " grabs" : " does not grab") + (last ? ", the bidding closes" : ""),
                  {last ? closing : 2, next});
        }
        if (stop()) return;
        took("landlord " + who(landlord));
        took("own player at server seat " + std::to_string(plan.ownPosition) + ", landlord " + who(landlord));
        if (model.revealPending()) {
            // The wildcard's animation takes its own time; the flow goes on when it ends.
            for (int i = 0; i < 120 && !seats()->getClock()->isVisible(); ++i) advance(1, 0.05f);
            model.revealEnded();
            frame("the wildcard is turned", phase);
            if (stop()) return;
        }
        checkSettled("the bidding");
        if (stop()) return;
        if (closing == 3) doubling();
        if (closing == 4) {
            took("open-hand offer after the bidding");
            openHandOffer();
        }
    }
    void doubling() {
        took("doubling");
        std::vector<int> order{kOwn, kRight, kLeft};
        for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[size_t(dice.below(int(i)))]);
        for (int uid : order) {
            trusteeNowAndThen(uid);
            if (stop()) return;
            // An answer that never comes; the own one when the buttons are gone (a seat taken back
            // during the doubling gets none).
            if (dice.chance(10) || (uid == kOwn && !model.trusteeOn() && model.buttons() != tablemodel::kDoubleGroup))
                continue;
            int flag = dice.chance(35) ? 1 : 0;
            if (uid == kOwn && model.buttons() == tablemodel::kDoubleGroup && (plan.clockOuts || dice.chance(10))) {
                took("the doubling clock runs out");
                runOut();
                if (stop()) return;
                break;  // the one clock of the doubling is out: the others' answers are late too
            }
            if (uid == kOwn && model.buttons() == tablemodel::kDoubleGroup) {
                press(flag ? seats()->getlJiaBei() : seats()->getlBuJiaBei());
                EXPECT_EQ(choiceFlag(kJiaBei), flag);
                model.pressedChoice();
                check(std::string("the own ") + (flag ? "double" : "no double"));
            } else if (dice.chance(18)) {
                flag = 2;
                took("super double");
            }
            if (stop()) return;
            doubledFlags[size_t(site(uid))] = flag;
            send(kJiaBei, jiaBeiPayload(uid, flag, 0));
            model.jiaBei(uid, flag, 0);
            frame(who(uid) + " answers the doubling with " + std::to_string(flag), {3, landlord});
            if (stop()) return;
        }
        const int next = plan.openHands || plan.clockOuts || dice.chance(40) ? 4 : 5;
        send(kJiaBei, jiaBeiPayload(landlord, 3, next));
        model.jiaBei(landlord, 3, next);
        frame(next == 4 ? "the doubling closes with the open-hand offer" : "the doubling closes", {next, landlord});
        if (stop()) return;
        checkSettled("the doubling");
        if (next == 4 && !stop()) {
            took("open-hand offer after the doubling");
            openHandOffer();
        }
    }
    void openHandOffer() {
        const int roll = dice.below(100);
        const bool opens = roll < (plan.openHands ? 75 : 50);
        if (landlord == kOwn) {
            if (model.buttons() != tablemodel::kOpenGroup) return;
            if (plan.clockOuts || roll >= 80) {
                took("own open-hand clock runs out");
                return runOut();
            }
            if (!opens) {
                press(seats()->getlBuMingpai());
                only(kNoOpenRequest);
                model.declinedOpenHand();
                check("the own player keeps his hand closed");
                return;
            }
            press(seats()->getlMingpai());
            ClientFrame f = only(kMingPai);
            PayloadReader r = f.reader();
            r.readInt();
            r.readInt();
            EXPECT_EQ(tablemodel::keys(tablemodel::fromWire(r.readString())), tablemodel::keys(held[0]))
                << "the whole hand goes with the open hand";
            model.openedHand();
            check("the own player opens his hand");
            took("own open hand");
        } else if (plan.clockOuts || roll >= 80) {
            // The landlord lets his clock run out: the farmer's table waits for his play.
            took("opponent's open-hand clock runs out");
            return runOut();
        } else if (!opens) {
            return;
        } else {
            took("opponent's open hand");
        }
        if (stop()) return;
        opened = true;
        send(kMingPai, openHandPayload(landlord, tablemodel::wire(held[size_t(site(landlord))])));
        model.openHand(landlord, held[size_t(site(landlord))]);
        frame(who(landlord) + "'s hand is open", {5, landlord});
        if (!stop()) checkSettled("the open hand");
    }

    // ---- the play
    int site(int uid) const { return model.site(uid); }
    // What the server holds as the hand to beat for the seat to play.
    Hand toBeat(int uid) const { return lastUid == uid || lastUid == 0 ? Hand() : serverLast; }
    void played(int uid, const Cards& cards) {
        const int next = nextAfter(uid);
        noteEffects();
        // The own turn starts with this frame: what the hand sends by itself is read from here on.
        if (next == kOwn) clearRequests();
        send(kPlayCards, playPayload(uid, cards.empty() ? std::string("0") : tablemodel::wire(cards), next,
                                     tablemodel::wire(cards)));
        turnAt = now;
        const Hand h = tablemodel::classify(cards, laizi);
        if (!cards.empty()) {
            tablemodel::takeOut(held[size_t(site(uid))], cards);
            serverLast = h;
            serverLastCards = cards;
            lastUid = uid;
            ++playsBy[size_t(site(uid))];
            for (Card c : cards) ++playedOfRank[size_t(tablemodel::rankOf(c))];
        } else if (uid == kOwn) {
            took("own pass");
        }
        if (next == kOwn && !model.trusteeOn() && ownForcedMove(toBeat(kOwn))) forcedAt = now + 2.0;
        model.play(uid, cards, next);
        if (h.type == tablemodel::kBomb) took("bomb by " + who(uid));
        if (h.type == tablemodel::kBomb || h.type == tablemodel::kRocket)
            took(std::string("bomb or rocket by ") +
                 (uid == landlord ? (uid == kOwn ? "the own landlord" : "an opponent landlord")
                  : uid == kOwn   ? "the own farmer"
                  : landlord == kOwn ? "a farmer against the own landlord"
                                     : "an opponent farmer against an opponent landlord"));
        if (h.type == tablemodel::kRocket) took("rocket by " + who(uid));
        if (h.type == tablemodel::kPlane) took("plane");
        if (h.type == tablemodel::kTriplePair) took(uid == kOwn ? "own three with a pair" : "three with a pair");
        if (h.type == tablemodel::kFourTwo) took("four with two");
        if (laizi > 0 && h.type == tablemodel::kTripleOne && h.value == laizi) took("the wildcards as three with one");
        check(who(uid) + " plays " + tablemodel::names(cards));
        // The hand's own move would not wait for the effect to end.
        if (!stop() && !(next == kOwn && !model.trusteeOn() && ownForcedMove(toBeat(kOwn))))
            checkEffect(who(uid) + "'s " + tablemodel::names(cards));
        phase = {5, next};
        if (!stop()) maybeResume();
    }
    // The own hand's forced moves: its last card played, or a pass when one card cannot follow.
    bool ownLeadsLast(const Hand& last) const { return !last.valid() && held[0].size() == 1; }
    bool ownMustPass(const Hand& last) const {
        return last.valid() && ((held[0].size() == 1 && last.count >= 2) || (last.type == tablemodel::kRocket && held[0].size() != 1));
    }
    bool ownForcedMove(const Hand& last) const { return ownLeadsLast(last) || ownMustPass(last); }
    // A farmer who lets the landlord play out: the spring.
    bool springPass(int uid) const { return plan.spring && uid != landlord && toBeat(uid).valid(); }
    void serverPlays(int uid) {
        if (springPass(uid)) return played(uid, Cards());
        tablemodel::Dice& d = dice;
        // Now and then the wildcards' holder leads three of them with a card of another rank.
        const Cards& mine = held[size_t(site(uid))];
        Cards wild, other;
        for (Card c : mine) (tablemodel::rankOf(c) == laizi ? wild : other).push_back(c);
        if (laizi > 0 && wild.size() >= 3 && !other.empty() && !toBeat(uid).valid() && d.chance(60)) {
            wild.resize(3);
            wild.push_back(other.front());
            return played(uid, wild);
        }
        // An opponent leads a straight that the own player can beat with one of his, and the left
        // player leaves it to him.
        if (!springPass(kOwn)) {
            if (!toBeat(uid).valid())
                for (const Cards& p : tablemodel::playsFrom(mine, Hand(), laizi)) {
                    const Hand h = tablemodel::classify(p, laizi);
                    if (h.type == tablemodel::kStraight && !runsOver(held[0], h).empty()) return played(uid, p);
                }
            if (uid == kLeft && !runsOver(held[0], toBeat(uid)).empty()) return played(uid, Cards());
        }
        played(uid, tablemodel::choosePlay(d, held[size_t(site(uid))], toBeat(uid), plan.strongPercent, laizi));
    }
    // The player touches his hand while the server plays for him: the client asks to take the seat back.
    void takeSeatBack() {
        clearRequests();
        tapCard(hand()->getHandCards().front());
        ClientFrame f = only(kTrustee);
        PayloadReader r = f.reader();
        r.readInt();
        r.readInt();
        r.readInt();
        EXPECT_EQ(r.readInt(), kOwn);
        EXPECT_EQ(r.readUnsignedChar(), 1) << "trustee off";
        send(kTrustee, trusteePayload(kOwn, 1));
        model.trustee(kOwn, false);
        took("own seat taken back");
        frame("the own player takes his seat back", phase);
    }
    // Before a turn, now and then: trustee news about another player (which changes nothing), the
    // server taking over the own seat, and the player taking it back at his turn. True when the
    // player took the seat back.
    bool trusteeNowAndThen(int uid) {
        if (dice.chance(8)) {
            const int other = uid != kOwn && dice.chance(50) ? uid : dice.chance(50) ? kRight : kLeft;
            const bool on = dice.chance(50);
            if (other == uid)
                took("trustee news of an opponent during his own turn");
            else if (uid == kOwn)
                took("trustee news of an opponent during the own turn");
            else
                took("trustee news of " + who(other) + " during another's turn");
            send(kTrustee, trusteePayload(other, on ? 0 : 1));
            model.trustee(other, on);
            frame("trustee " + std::string(on ? "on" : "off") + " for " + who(other) + " at " + who(uid) + "'s turn", phase);
            if (stop()) return false;
        }
        // Not while the hand's own move is due: it would still be made, a turn too late.
        if (!model.trusteeOn() && now > forcedAt + 0.1 && dice.chance(5)) {
            // Half the time the player asks for it in the table menu; a match or a private room
            // refuses it there.
            if (dice.chance(50) && !trusteeFromMenu()) return false;
            if (stop()) return false;
            took("own seat taken over");
            if (uid != kOwn) took("own seat taken over during another's turn");
            send(kTrustee, trusteePayload(kOwn, 0));
            model.trustee(kOwn, true);
            frame("the server plays for the own player at " + who(uid) + "'s turn", phase);
        }
        // The hand asks for its seat back only while a turn clock runs.
        if (uid != kOwn || !model.trusteeOn() || model.clock().starts == expiredClock || !dice.chance(40) || stop())
            return false;
        takeSeatBack();
        return true;
    }
    // The player opens the table menu and presses its trustee entry; true when the client asks the
    // server to play for him.
    bool trusteeFromMenu() {
        GameSetMenu* menu = table->getpSetMenu();
        EXPECT_NE(menu, nullptr) << "the table menu";
        if (!menu) return false;
        press(menu->getpSetBtn());
        wait(0.2f);
        auto* entry = dynamic_cast<ZQTouchSprite*>(menu->getpBg()->getChildByTag(kMenuTrusteeTag));
        EXPECT_TRUE(entry && tabledrawn::shows(entry)) << "the menu's trustee entry shows once the menu is open";
        if (!entry || stop()) return false;
        press(entry);
        const bool refused = match() || plan.room == tablemodel::kPrivateRoom;
        if (refused) {
            took("trustee refused in the table menu");
            EXPECT_TRUE(sentOf(kTrustee).empty()) << "a trustee request from the menu of a " << tablemodel::roomName(plan.room);
        } else {
            took("trustee asked from the table menu");
            ClientFrame f = only(kTrustee);
            PayloadReader r = f.reader();
            r.readInt();
            r.readInt();
            EXPECT_EQ(r.readInt(), kPlay);
            EXPECT_EQ(r.readInt(), kOwn);
            EXPECT_EQ(r.readUnsignedChar(), 0) << "trustee on";
            EXPECT_EQ(r.readUnsignedChar(), 0) << "because the player chose it";
        }
        check("the menu's trustee entry pressed");
        wait(0.2f);
        return !refused;
    }
    // The straights in `cards` that beat `last` and that two touches raise from their top (of 9 or
    // higher: a run grows down only from there).
    static std::vector<Cards> runsOver(const Cards& cards, const Hand& last) {
        std::vector<Cards> runs;
        if (last.type != tablemodel::kStraight) return runs;
        for (const Cards& p : tablemodel::playsFrom(cards, last))
            if (tablemodel::classify(p).type == tablemodel::kStraight && rankList(p).back() > 6) runs.push_back(p);
        return runs;
    }
    // Following a straight, a touch on the top card of the run and one on the next lower card raise
    // the run down from the top, as long as the straight on the table.
    void raiseRunByTwoTouches(const Cards& run) {
        took("own straight raised by two touches");
        const std::vector<int> ranks = rankList(run);
        for (int rank : {ranks.back(), ranks.back() - 1}) {
            CardSprite* target = nullptr;
            for (CardSprite* c : hand()->getHandCards())
                if (!target && c->poker.getPokerNum() == rank) target = c;
            ASSERT_NE(target, nullptr) << "a card of the run to touch";
            tapCard(target);
        }
        EXPECT_EQ(rankList(raisedCards()), ranks) << "two touches from the top of " << tablemodel::names(run);
    }
    void raise(const Cards& play) {
        // A second touch next in rank to the first would start a straight of its own.
        Cards order = play;
        std::sort(order.begin(), order.end(), [](Card a, Card b) { return tablemodel::rankOf(a) < tablemodel::rankOf(b); });
        if (order.size() > 2)
            for (size_t i = 1; i < order.size(); ++i)
                if (std::abs(tablemodel::rankOf(order[i]) - tablemodel::rankOf(order[0])) != 1) {
                    std::rotate(order.begin() + 1, order.begin() + long(i), order.begin() + long(i) + 1);
                    break;
                }
        for (int touch = 0; touch < 3 * int(play.size()) + 4; ++touch) {
            const Cards up = raisedCards();
            if (rankList(up) == rankList(play)) return;
            std::map<int, int> want;
            for (Card c : play) ++want[tablemodel::rankOf(c)];
            for (Card c : up) --want[tablemodel::rankOf(c)];
            CardSprite* target = nullptr;
            for (CardSprite* c : hand()->getHandCards()) {
                const int r = c->poker.getPokerNum();
                const bool isUp = c->getCardState() == CARD_STATE_UP;
                if (isUp && want[r] < 0) target = c;
                if (target) break;
            }
            for (size_t i = 0; !target && i < order.size(); ++i) {
                const int r = tablemodel::rankOf(order[i]);
                if (want[r] <= 0) continue;
                for (CardSprite* c : hand()->getHandCards())
                    if (c->poker.getPokerNum() == r && c->getCardState() != CARD_STATE_UP) {
                        target = c;
                        break;
                    }
            }
            if (!target) break;
            tapCard(target);
        }
        EXPECT_EQ(tablemodel::names(raisedCards()), tablemodel::names(play)) << "touches could not raise the play";
    }
    // The own turn to play, as the player takes it.
    // `fresh`: the turn came with a play, and the player has not taken his seat back since.
    void ownTurn(bool fresh) {
        const Hand last = toBeat(kOwn);
        Cards& mine = held[0];
        if (model.trusteeOn()) return serverPlays(kOwn);
        // The seat taken back while the hand is offered open: the offer comes first.
        if (model.buttons() == tablemodel::kOpenGroup) {
            openHandOffer();
            if (stop()) return;
            fresh = false;
        }
        const bool leadsLast = ownLeadsLast(last);
        const bool mustPass = ownMustPass(last);
        if (fresh && (leadsLast || mustPass)) {
            wait(float(std::max(0.05, 2.1 - (now - turnAt))));
            Sent s = sentPlay();
            EXPECT_EQ(s.pass, mustPass) << "the hand's own move";
            if (!s.pass) {
                EXPECT_EQ(tablemodel::keys(s.natural), tablemodel::keys(mine));
            }
            return played(kOwn, s.pass ? Cards() : s.natural);
        }
        if (dice.chance(4)) {
            took("own clock runs out in the play");
            runOut();
            if (!stop() && model.trusteeOn()) serverPlays(kOwn);
            return;
        }
        const bool beatable = tablemodel::canBeat(mine, last) && !springPass(kOwn);
        Cards play;
        if (!last.valid() || (beatable && !dice.chance(10))) {
            if (last.valid() && dice.chance(30)) {
                took("own hint");
                press(seats()->getlTips());
                play = raisedCards();
                check("the own hint");
                EXPECT_TRUE(tablemodel::beats(tablemodel::classify(play), last))
                    << "the hint raised " << tablemodel::names(play);
                if (stop()) return;
            } else {
                const std::vector<Cards> runs = runsOver(mine, last);
                if (!runs.empty()) {
                    play = dice.pick(runs);
                    raiseRunByTwoTouches(play);
                } else {
                    play = tablemodel::choosePlay(dice, mine, last, plan.strongPercent);
                    if (!play.empty()) raise(play);
                }
                if (stop()) return;
                play = raisedCards();
            }
        }
        if (play.empty()) {
            // Nothing to play: the pass button, or a touch on the greyed hand.
            if (model.noBiggerShown() && dice.chance(50)) {
                clearRequests();
                tapCard(hand()->getHandCards().front());
            } else {
                EXPECT_TRUE(seats()->getlUnOut()->isEnabled()) << "the pass button while following";
                press(seats()->getlUnOut());
            }
            EXPECT_TRUE(sentPlay().pass);
            model.pressedChoice();
            check("the own pass");
            if (!stop()) played(kOwn, Cards());
            return;
        }
        EXPECT_TRUE(seats()->getlchupai()->isEnabled()) << tablemodel::names(play) << " is a play";
        EXPECT_TRUE(seats()->getlDown()->isEnabled());
        press(seats()->getlchupai());
        Sent s = sentPlay();
        EXPECT_FALSE(s.pass);
        EXPECT_EQ(tablemodel::keys(s.natural), tablemodel::keys(play));
        EXPECT_EQ(tablemodel::keys(s.counted), tablemodel::keys(play));
        const Hand h = tablemodel::classify(play);
        EXPECT_EQ(s.type, h.type);
        EXPECT_TRUE(tablemodel::beats(h, last)) << tablemodel::names(play);
        model.pressedChoice();
        check("the own play of " + tablemodel::names(play));
        if (!stop()) played(kOwn, s.natural);
    }
    void playing() {
        int uid = landlord;
        bool fresh = false;  // the landlord's first lead comes with the doubling's end, not a play
        for (int turns = 0; turns < 400 && !stop(); ++turns) {
            // A restore gives the turn back without the hand's own moves.
            const bool restoredBefore = resumedThisTurn;
            resumedThisTurn = false;
            const bool tookBack = trusteeNowAndThen(uid);
            if (stop()) return;
            if (uid == kOwn)
                ownTurn(fresh && !tookBack && !restoredBefore && !resumedThisTurn);
            else
                serverPlays(uid);
            if (stop()) return;
            for (int s = 0; s < 3; ++s)
                if (held[size_t(s)].empty()) return handOver(kIds[s]);
            uid = nextAfter(uid);
            fresh = true;
        }
        ADD_FAILURE() << "the hand did not end";
    }

    // ---- the end

    // ---- the end
    void handOver(int winner) {
        checkSettled("the last play");
        if (stop()) return;
        trusteeAtEnd = model.trusteeOn();
        const bool lordWins = winner == landlord;
        took(lordWins ? "landlord wins" : "farmers win");
        auto wins = [&](int uid) { return (uid == landlord) == lordWins; };
        const int lordSite = site(landlord);
        const bool spring = lordWins ? playsBy[size_t((lordSite + 1) % 3)] + playsBy[size_t((lordSite + 2) % 3)] == 0
                                     : playsBy[size_t(lordSite)] == 1;
        if (spring) took("spring");
        if (match()) return matchHandOver(winner, spring);
        const bool privateRoom = plan.room == tablemodel::kPrivateRoom;
        std::vector<OverRow> rows;
        for (int uid : kIds) {
            const int share = uid == landlord ? 200 : 100;
            OverRow row{uid, wins(uid) ? share : -share, 1000 + 111 * site(uid),
                        tablemodel::wire(held[size_t(site(uid))]), wins(uid) ? 1 : 2};
            row.total = 30 + 7 * site(uid);
            rows.push_back(row);
        }
        noteEffects();
        send(kGameOver, gameOverPayload(rows, spring ? 1 : 0));
        model.gameOver(kResultFan, held, spring);
        check("the result, " + who(winner) + " played out");
        EXPECT_EQ(table->getRoomInfo()->getMultipleLabel()->getString(), std::to_string(kResultFan));
        bool springLayer = false;
        RelustLaber* labels = nullptr;
        for (eng::Node* n : table->getGlobalUINode()->getChildren()) {
            if (auto* l = dynamic_cast<RelustLaber*>(n)) labels = l;
            springLayer = springLayer || (isNew(n) && dynamic_cast<SpringLayer*>(n) != nullptr);
        }
        EXPECT_EQ(springLayer, model.springShown()) << "the spring";
        for (int uid : kIds) {
            SCOPED_TRACE(who(uid) + "'s result");
            PlayerObj* figure = seatAt(site(uid))->getpPlayerObj();
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), wins(uid) ? kMoveWin : kMoveLose)
                << who(uid) << " seat's pose";
        }
        // A private room counts points and leaves the score labels to its result dialog.
        if (privateRoom) {
            EXPECT_EQ(labels, nullptr) << "score labels in a private room";
            for (int s : {0, 1, 2})
                EXPECT_EQ(seatAt(s)->getInvitePoints(), 30 + 7 * s) << seatName(s) << " seat's points";
            return;
        }
        for (int s : {1, 2}) {
            auto* line = dynamic_cast<eng::Label*>(opponent(s)->getInfoPanel()->getChildByTag(NpcPlayer::kGoldTag));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->getString(), std::to_string(1000 + 111 * s)) << seatName(s) << " seat's balance";
        }
        EXPECT_EQ(table->getRoomInfo()->getGoldLabel()->getString(), "1000") << "the own balance";
        ASSERT_NE(labels, nullptr);
        for (int uid : kIds) {
            eng::Sprite* sign = labels->getSign(site(uid));
            ASSERT_NE(sign, nullptr);
            EXPECT_EQ(sign->getPictureName(), wins(uid) ? "GameSceneAdd.png" : "GameSceneJian.png") << who(uid) << "'s score sign";
        }
    }

    // A match hand ends with the match's own result: the multiples and match points of every row,
    // the cards left, and no poses or score labels.
    void matchHandOver(int winner, bool spring) {
        std::vector<MatchRow> rows;
        const int ownFan = 2 + dice.below(30);
        const bool lordWins = winner == landlord;
        // A loss of nothing happens: the table fee can eat a farmer's whole share.
        const int gold = dice.chance(10) ? 0 : 100 * (1 + dice.below(9));
        for (int uid : kIds) {
            const bool won = (uid == landlord) == lordWins;
            const int share = (uid == landlord ? 2 : 1) * (won ? 1 : -1);
            rows.push_back(MatchRow{uid, held[size_t(site(uid))], uid == kOwn ? ownFan : 1, 500 + 10 * site(uid), won,
                                    15 * share, std::to_string(gold * share)});
        }
        noteEffects();
        send(kMatchOver, matchHandOverPayload(rows, spring));
        model.matchOver(ownFan, held, spring);
        check("the match hand's result, " + who(winner) + " played out");
        EXPECT_EQ(table->getRoomInfo()->getMultipleLabel()->getString(), std::to_string(ownFan)) << "the multiple";
        bool springLayer = false;
        for (eng::Node* n : table->getGlobalUINode()->getChildren())
            springLayer = springLayer || (isNew(n) && dynamic_cast<SpringLayer*>(n) != nullptr);
        EXPECT_EQ(springLayer, model.springShown()) << "the spring";
        for (int s : {1, 2}) EXPECT_EQ(opponent(s)->getMatchPoints(), 500 + 10 * s) << seatName(s) << " seat's match points";
        EXPECT_EQ(GameMatchDataManager::getInstance()->getPoint(), 500) << "the own match points";
        // The result shows the own changes as a sign picture and the digits, won or lost.
        GameOverLayer* result = logic()->getpUIGameOverLayer();
        ASSERT_NE(result, nullptr) << "the match hand's result";
        const MatchRow& own = rows[0];
        auto digits = [&](const char* name) {
            auto* l = dynamic_cast<eng::Label*>(result->getpBg()->getChildByName(name));
            return l ? l->getString() : std::string("<none>");
        };
        auto magnitude = [](const std::string& t) { return t[0] == '-' ? t.substr(1) : t; };
        EXPECT_EQ(digits("ownScore"), magnitude(std::to_string(own.scoreChange))) << "the own match-score change";
        EXPECT_EQ(digits("ownGold"), magnitude(own.goldChange)) << "the own gold change";
    }

    Plan plan;
    tablemodel::Dice dice;
    TableModel model;
    GameBasicScene* table = nullptr;
    std::vector<int> seatList;  // the server's seat list
    std::array<Cards, 3> held;  // what each seat holds, as the server knows it
    Cards bottom;
    int caller = 0;
    int lordSoFar = 0;  // the last to call or grab
    int landlord = 0;
    int laizi = 0;
    int rigRank = 0;  // the rank of the rigged bomb
    int turnTime = 15, doubleTime = 10;
    Hand serverLast;
    Cards serverLastCards;
    int lastUid = 0;
    std::array<int, 3> playsBy{};       // plays (not passes) by site
    std::array<int, 16> playedOfRank{};  // cards played, by rank
    std::array<int, 3> doubledFlags{};   // the doubling answers, by site
    Phase phase{0, 0};
    int resumeChances = 0;
    bool resumed = false, resumedThisTurn = false, opened = false, trusteeAtEnd = false;
    int lastLandlord = 0;
    int handNo = 1;
    double now = 0, lastPress = -1, clockAt = 0, turnAt = 0, forcedAt = -1, backsDealtAt = -10;
    int clockStarts = 0;
    int expiredClock = -1;  // the clock start whose time ran out
    int stepNo = 0;
};

TEST_P(TableModelHand, TheTableShowsWhatTheRulesSay) {
    // A replay plays its one seed in each run (filter on one run, ".../0", to play it once).
    const int only = envInt("TABLE_MODEL_SEED", 0);
    const int total = only > 0 ? 1 : std::max(kRuns, envInt("TABLE_MODEL_SEEDS", kCiSeeds));
    const int perRun = (total + kRuns - 1) / kRuns;
    roads().clear();
    for (int k = 1; k <= perRun && !HasFailure(); ++k) {
        const int seed = only > 0 ? only : GetParam() * perRun + k;
        SCOPED_TRACE("seed " + std::to_string(seed) + " (TABLE_MODEL_SEED=" + std::to_string(seed) + " replays it)");
        if (k > 1) {
            TearDown();
            SetUp();
        }
        playSeed(seed);
    }
    if (only > 0 || HasFailure()) return;
    for (const std::string& road : allRoads()) EXPECT_GT(roads()[road], 0) << "no seed of this run took the road: " << road;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableModelHand, ::testing::Range(0, kRuns));

// A match hand taken up again during its bidding stands on the final's background (the own skin) in
// the match's last part; a part after a final's look goes back to the ordinary table, one before it
// keeps the table as it was. The seeds play first parts only, and once the bidding closes the
// landlord's skin covers the difference.
class MatchResumeBackground : public TableFlow {};
TEST_F(MatchResumeBackground, TheFinalsBackgroundOnlyInTheLastPart) {
    UserData::getInstance()->setpUsedPicInfo("100130015");
    const std::string ownSkin = "res/Images/character/item/100130015b.jpg";
    writeArt(ownSkin, 64, 36);
    const std::string fallbackSkin = "res/Images/character/item/100130011b.jpg";
    writeArt(fallbackSkin, 64, 36);
    GameMatchDataManager* match = GameMatchDataManager::getInstance();
    match->setPartCount(3);
    GameBasicScene* table = enterTable(tablemodel::kMatchRoom, 0);
    ASSERT_NE(table, nullptr);
    auto* bg = dynamic_cast<GameBgLayer*>(table->getChildByTag(GameBgLayer::kTag));
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->getBgSprite(), nullptr);
    tablemodel::Restore r;
    r.phase = 1;
    r.next = kOwn;
    r.own = tablemodel::fromWire(ownCards());
    r.counts = {17, 17, 17};
    r.fans = {1, 1, 1};
    const struct {
        int part;
        std::string background;
    } resumes[] = {{1, bg->getBgSprite()->getPictureName()}, {3, ownSkin}, {1, fallbackSkin}};
    for (const auto& c : resumes) {
        match->setCurPart(c.part);
        deliver(0x070116, matchRestorePayload(r, {kOwn, kRight, kLeft}, {0, 0, 0}));
        EXPECT_EQ(bg->getBgSprite()->getPictureName(), c.background) << "the background resumed in part " << c.part << " of 3";
    }
}

}  // namespace
