// The desktop program's player at the table against the in-process server, checked on the wire: its
// own calls, grabs, doublings, plays and passes, through the seat's buttons and the own hand.
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "support/Printed.h"
#include "Control/Data/UserData.h"
#include "RunWatcher.h"
#include "TablePlayer.h"
#include "TableView.h"
#include "Rules.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Cards/LaiziCardsTable.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Cards/PokerUtil.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/GameScene/Seats/GamePlayerLayer.h"
#include "net/PlayerFixture.h"

namespace {

using test::Bytes;
using test::MsgType;

// One hand as the wire shows it: what the server dealt and settled, what the client asked.
struct WireHand {
    int32_t playId = 0;
    int wildRank = 0;  // 0 in a room without wildcards
    Bytes dealt;
    Bytes bottom;
    int32_t landlord = 0;
    std::vector<int> calls, grabs, doubles;  // the client's flags (1 yes, 0 no)
    std::vector<Bytes> plays;                // the client's cards, one entry per play
    int passes = 0;
    std::vector<std::string> faults;  // requests not in their layout, or cards not from the hand
    bool result = false;
    int64_t balance = -1;  // the client's balance in the result
};

// Whether every card of `cards` is still in `hand`; takes them out.
bool takeFrom(Bytes& hand, const Bytes& cards) {
    for (uint8_t c : cards) {
        auto at = std::find(hand.begin(), hand.end(), c);
        if (at == hand.end()) return false;
        hand.erase(at);
    }
    return true;
}

// Reads the server's deals, closing grabs and results, and the client's table requests, by hand.
std::vector<WireHand> wireHands(const test::WireRelay& wire, int32_t self) {
    std::vector<WireHand> hands;
    std::map<int32_t, size_t> byPlay;
    auto hand = [&](int32_t playId) -> WireHand* {
        auto it = byPlay.find(playId);
        return it == byPlay.end() ? nullptr : &hands[it->second];
    };
    for (const test::ServerFrame& f : wire.answers()) {
        test::PayloadReader r(f.payload);
        if (f.type == MsgType(7, 1, 1)) {
            r.readInt();
            WireHand h;
            h.playId = r.readInt();
            r.readUnsignedShort();
            r.readShort();
            r.readInt();
            r.readString();
            r.readUnsignedShort();
            r.readUnsignedShort();
            r.readInt();
            h.wildRank = r.readChar();
            h.dealt = r.readData();
            byPlay[h.playId] = hands.size();
            hands.push_back(h);
        } else if (f.type == MsgType(7, 1, 14)) {
            WireHand* h = hand(r.readInt());
            r.readInt();
            r.readChar();
            if (h && r.readChar() == 3) {
                h->landlord = r.readInt();
                h->bottom = r.readData();
            }
        } else if (f.type == MsgType(7, 1, 4)) {
            test::PayloadReader head(f.payload);
            if (WireHand* h = hand(head.readInt())) {
                h->result = true;
                h->balance = test::readHandResult(f.payload, self).balance;
            }
        }
    }
    // The client's cards: its deal, and the bottom cards when it is the landlord.
    std::map<int32_t, Bytes> holding;
    for (const WireHand& h : hands) {
        holding[h.playId] = h.dealt;
        if (h.landlord == self) holding[h.playId].insert(holding[h.playId].end(), h.bottom.begin(), h.bottom.end());
    }
    for (const test::ClientFrame& f : wire.requests()) {
        if (f.handshake) continue;
        const bool call = f.type == MsgType(7, 1, 13), grab = f.type == MsgType(7, 1, 14);
        const bool dbl = f.type == MsgType(7, 1, 18), play = f.type == MsgType(7, 1, 3);
        if (!call && !grab && !dbl && !play) continue;
        test::PayloadReader r(f.payload);
        WireHand* h = hand(r.readInt());
        r.readInt();
        if (!h) {
            ADD_FAILURE() << f.type.toString() << " for a hand the server never dealt";
            continue;
        }
        if (call || grab || dbl) {
            const int flag = r.readChar();
            r.readChar();
            if (grab) {
                r.readChar();
                r.readString();
            }
            if (dbl) r.readInt();
            (call ? h->calls : grab ? h->grabs : h->doubles).push_back(flag);
        } else {
            const Bytes played = r.readData();
            if (r.readInt() == -1) {
                ++h->passes;
            } else {
                const Bytes counted = r.readData();
                const int type = r.readChar();
                r.readChar();
                Bytes& held = holding[h->playId];
                if (played.empty() || type == 0) h->faults.push_back("a play without cards or type");
                if (h->wildRank == 0 && counted != played)
                    h->faults.push_back("the counted cards differ in a room without wildcards");
                if (!takeFrom(held, played)) h->faults.push_back("cards that are not in the hand");
                h->plays.push_back(played);
            }
        }
        if (!r.atEnd() || r.overrun()) h->faults.push_back(f.type.toString() + " not in its layout");
    }
    return hands;
}

class PlayerAtTheTable : public test::PlayerFixture {
protected:
    bool watchesTheWire() override { return true; }
    // The game started, watched and played as the desktop program does, to the table.
    void sitDown(const TablePlayer::Options& options, bool wildcardRoom = false) {
        RunWatcher::Options watching;
        watching.hands = 100;
        watching.wildcardRoom = wildcardRoom;
        watcher.reset(new RunWatcher(out, watching));
        player.reset(new TablePlayer(out, options));
        director()->setSceneChangeObserver([this](eng::Scene* scene) {
            scenes.push_back(typeid(*scene).name());
            watcher->sceneChanged(scene, (unsigned long long)director()->getTotalFrames());
        });
        startGame();
        ASSERT_TRUE(runUntil([this] { return running<GameBasicScene>() != nullptr; }, 30.f));
    }
    // Frames until n more hands have ended (by the watcher's count).
    bool playHands(long n, float seconds = 400.f) {
        const long target = watcher->handsPlayed() + n;
        return runUntil([&] { return watcher->handsPlayed() >= target; }, seconds);
    }
    // Seed 3's first hand, called, grabbed and doubled as typed, then played by the built-in player.
    void playTheTypedLandlordHand(double touchChance) {
        TablePlayer::Options options;
        options.keyboard = true;
        options.seed = 3;
        options.touchChance = touchChance;
        options.refusedPlayChance = 0;
        options.timeOutChance = 0;
        sitDown(options);
        for (const char* line : {"call", "grab", "double"}) player->addLine(line);
        player->closeInput();
        ASSERT_TRUE(playHands(1));
    }
    int32_t self() const {
        int32_t id = 0;
        for (const std::string& line : serverLog) {
            size_t at = line.find("logged on as ");
            if (at != std::string::npos) id = std::stoi(line.substr(at + 13));
        }
        return id;
    }
    // The console's press lines in order, by button name.
    std::vector<std::string> presses() const {
        std::vector<std::string> names;
        for (const std::string& line : consoleLines()) {
            const size_t at = line.find("_TAG press!");
            if (line.rfind("BTN_GAMEPLAYERLAYER_", 0) == 0 && at != std::string::npos)
                names.push_back(line.substr(20, at - 20));
        }
        return names;
    }
};

TEST_F(PlayerAtTheTable, PlaysALandlordAndAFarmerHandToTheirResultsThroughHintsTouchesAndPasses) {
    // The first hand: call, grab and double as typed; then the built-in player plays it.
    ASSERT_NO_FATAL_FAILURE(playTheTypedLandlordHand(0.5));
    // The second hand: no call, no grab, no doubling (these wait for it).
    for (const char* line : {"nocall", "nograb", "nodouble"}) player->addLine(line);
    ASSERT_TRUE(playHands(1));

    const int32_t me = self();
    ASSERT_NE(me, 0);
    std::vector<WireHand> hands = wireHands(*wire, me);
    ASSERT_GE(hands.size(), 2u);
    const WireHand& lord = hands[0];
    const WireHand& farmer = hands[1];
    EXPECT_EQ(lord.landlord, me);
    EXPECT_FALSE(lord.calls.empty() && lord.grabs.empty());
    for (int flag : lord.calls) EXPECT_EQ(flag, 1);
    for (int flag : lord.grabs) EXPECT_EQ(flag, 1);
    EXPECT_EQ(lord.doubles, std::vector<int>{1}) << said();
    EXPECT_NE(farmer.landlord, me);
    EXPECT_FALSE(farmer.calls.empty() && farmer.grabs.empty());
    for (int flag : farmer.calls) EXPECT_EQ(flag, 0);
    for (int flag : farmer.grabs) EXPECT_EQ(flag, 0);
    EXPECT_EQ(farmer.doubles, std::vector<int>{0});
    int passes = 0;
    for (const WireHand* h : {&lord, &farmer}) {
        EXPECT_TRUE(h->faults.empty()) << h->faults.front();
        EXPECT_FALSE(h->plays.empty());
        EXPECT_TRUE(h->result);
        passes += h->passes;
    }
    EXPECT_GT(passes, 0);
    EXPECT_FALSE(serverLogged("refused"));
    EXPECT_FALSE(serverLogged("out of turn"));

    // Plays came both from the hint button and from cards touched by hand.
    std::vector<std::string> pressed = presses();
    bool hinted = false, touched = false;
    for (size_t i = 0; i < pressed.size(); ++i) {
        if (pressed[i] != "CHUPAI") continue;
        (i > 0 && pressed[i - 1] == "TISHI" ? hinted : touched) = true;
    }
    EXPECT_TRUE(hinted);
    EXPECT_TRUE(touched);

    // The hand lines name the roles and the balance the server sent.
    const std::string said = printed.text();
    EXPECT_NE(said.find("hand 1: "), std::string::npos);
    EXPECT_NE(said.find("(you played the landlord"), std::string::npos) << said;
    EXPECT_NE(said.find("(you played a farmer"), std::string::npos) << said;
    EXPECT_NE(said.find("landlord: you, bottom cards "), std::string::npos);
    EXPECT_NE(said.find("balance " + std::to_string(farmer.balance) + "\n"), std::string::npos) << said;
    EXPECT_EQ(tableview::ownSeat()->getEnterCash(), std::to_string(hands[1].balance));
}

TEST_F(PlayerAtTheTable, AnUnplayableSelectionIsRefusedAndALegalPlayFollows) {
    TablePlayer::Options options;
    options.seed = 5;
    options.refusedPlayChance = 1;
    options.timeOutChance = 0;
    sitDown(options);
    ASSERT_TRUE(playHands(1));
    const std::string said = printed.text();
    ASSERT_NE(said.find("no play, the play button stays off"), std::string::npos) << said;
    // The refused cards were not sent; the play after them was, and the server took every play.
    std::vector<WireHand> hands = wireHands(*wire, self());
    ASSERT_FALSE(hands.empty());
    EXPECT_TRUE(hands[0].faults.empty()) << hands[0].faults.front();
    EXPECT_FALSE(hands[0].plays.empty());
    for (const Bytes& play : hands[0].plays) {
        // Two cards of different ranks are no play (the rocket aside).
        const bool mixedPair = play.size() == 2 && (play[0] & 0x0F) != (play[1] & 0x0F) && play[0] < 0x50;
        EXPECT_FALSE(mixedPair);
    }
    EXPECT_FALSE(serverLogged("refused"));
    EXPECT_TRUE(hands[0].result);
}

TEST_F(PlayerAtTheTable, ATimeOutGoesToTheTrusteeAndATouchTakesTheSeatBack) {
    TablePlayer::Options options;
    options.seed = 9;
    options.timeOutChance = 1;
    options.refusedPlayChance = 0;
    sitDown(options);
    ASSERT_TRUE(playHands(1));
    const std::string said = printed.text();
    const size_t ranOut = said.find("you let your clock run out");
    const size_t on = said.find("you: trustee on");
    const size_t off = said.find("you: trustee off");
    ASSERT_NE(ranOut, std::string::npos) << said;
    ASSERT_NE(on, std::string::npos) << said;
    ASSERT_NE(off, std::string::npos) << said;
    EXPECT_LT(ranOut, on);
    EXPECT_LT(on, off);
    // On the wire: the time-out's trustee request (on), then the touch's (off).
    std::vector<int> modes;
    for (const test::ClientFrame& f : wire->requests()) {
        if (f.handshake || f.type != MsgType(6, 1, 15)) continue;
        test::PayloadReader r(f.payload);
        for (int i = 0; i < 4; ++i) r.readInt();
        modes.push_back(r.readChar());
    }
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(modes[0], 1);
    EXPECT_EQ(modes[1], 0);
    std::vector<WireHand> hands = wireHands(*wire, self());
    ASSERT_FALSE(hands.empty());
    EXPECT_TRUE(hands[0].faults.empty()) << hands[0].faults.front();
    EXPECT_TRUE(hands[0].result);
}

TEST_F(PlayerAtTheTable, AHandLongerThanAnyPauseBetweenItsLinesIsNoRunStandingStill) {
    // What the idle limit measures stays short while the hand's calls and plays come, however long
    // the hand lasts as a whole.
    TablePlayer::Options options;
    options.refusedPlayChance = options.timeOutChance = 0;
    sitDown(options);
    double longestIdle = 0;
    float handSeconds = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            longestIdle = std::max(longestIdle, watcher->idleSeconds());
            handSeconds += kStep;
            return watcher->handsPlayed() >= 1;
        },
        400.f));
    EXPECT_GT(handSeconds, 12.f);
    EXPECT_LT(longestIdle, 6.0) << said();
}

TEST_F(PlayerAtTheTable, TypedCommandsPlayTheirMomentsAndTheBuiltInPlayerFinishesTheHand) {
    TablePlayer::Options options;
    options.keyboard = true;
    options.seed = 1;
    options.timeOutChance = 0;
    options.refusedPlayChance = 0;
    sitDown(options);
    for (const char* line : {"hint", "flyaway", "pass"}) player->addLine(line);
    player->closeInput();
    ASSERT_TRUE(playHands(1));
    const std::string said = printed.text();
    // Each decision shows the hand and the commands valid then; an unknown command is refused.
    EXPECT_NE(said.find("hand: "), std::string::npos);
    EXPECT_NE(said.find("choices: hint play R ..."), std::string::npos) << said;
    EXPECT_NE(said.find("? unknown command 'flyaway'; the commands: call nocall"), std::string::npos) << said;
    EXPECT_NE(said.find("continue leave | play R ... (ranks"), std::string::npos) << said;
    EXPECT_NE(said.find("bare: the raised cards) | pick N (a row"), std::string::npos) << said;
    EXPECT_NE(said.find("end of input: the built-in player plays on"), std::string::npos);
    // The hint waited for the first turn to play: its press comes before any play of the client.
    std::vector<std::string> pressed = presses();
    auto hint = std::find(pressed.begin(), pressed.end(), "TISHI");
    ASSERT_NE(hint, pressed.end());
    EXPECT_EQ(std::find(pressed.begin(), hint, "CHUPAI"), hint);
    std::vector<WireHand> hands = wireHands(*wire, self());
    ASSERT_FALSE(hands.empty());
    EXPECT_TRUE(hands[0].faults.empty()) << hands[0].faults.front();
    EXPECT_TRUE(hands[0].result);
}

// The landlord's first lead after the doubling, made by touching cards, whichever way the server
// ends the doubling: with the open-hand step or straight in the play.
class FirstLeadAfterTheDoubling : public PlayerAtTheTable, public ::testing::WithParamInterface<bool> {
protected:
    bool openHandStep() override { return GetParam(); }
};

TEST_P(FirstLeadAfterTheDoubling, IsAPlayByTouches) {
    ASSERT_NO_FATAL_FAILURE(playTheTypedLandlordHand(1));

    const int32_t me = self();
    ASSERT_NE(me, 0);
    std::vector<WireHand> hands = wireHands(*wire, me);
    ASSERT_FALSE(hands.empty());
    const WireHand& lord = hands[0];
    ASSERT_EQ(lord.landlord, me);
    EXPECT_TRUE(lord.faults.empty()) << lord.faults.front();
    EXPECT_TRUE(lord.result);
    // The doubling's end as the server sent it.
    int nextAction = 0;
    for (const test::ServerFrame& f : wire->answers()) {
        if (f.type != MsgType(7, 1, 18)) continue;
        test::PayloadReader r(f.payload);
        if (r.readInt() != lord.playId) continue;
        r.readInt();
        if (r.readChar() == 3) nextAction = r.readChar();
    }
    EXPECT_EQ(nextAction, GetParam() ? 4 : 5);
    // The client's first play request of the hand is cards, not a pass, and the server took it.
    const test::ClientFrame* first = nullptr;
    for (const test::ClientFrame& f : wire->requests()) {
        if (f.handshake || f.type != MsgType(7, 1, 3)) continue;
        test::PayloadReader r(f.payload);
        if (r.readInt() == lord.playId) {
            first = &f;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    test::PayloadReader r(first->payload);
    r.readInt();
    r.readInt();
    r.readData();
    EXPECT_NE(r.readInt(), -1) << "the lead was sent as a pass\n" << said();
    EXPECT_FALSE(serverLogged("refused")) << said();
    // The cards were touched, not raised by the hint.
    std::vector<std::string> pressed = presses();
    auto play = std::find(pressed.begin(), pressed.end(), "CHUPAI");
    ASSERT_NE(play, pressed.end());
    EXPECT_TRUE(play == pressed.begin() || *(play - 1) != "TISHI");
}

INSTANTIATE_TEST_SUITE_P(BothEndsOfTheDoubling, FirstLeadAfterTheDoubling, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ThroughTheOpenHandStep" : "StraightInThePlay");
                         });

// The wire form of cards, as the client writes them in its requests.
Bytes wireCards(const std::vector<CardSprite*>& cards) {
    std::vector<PokerObject*> pokers;
    for (CardSprite* c : cards) pokers.push_back(c->getPoker());
    std::unique_ptr<kPokerUint_8> buffer(PokerUtil::getPokersFromArr(&pokers));
    if (!buffer) return {};
    PokerUtil::changeDataToSever(*buffer);
    return Bytes(buffer->pData, buffer->pData + buffer->nCount);
}

Bytes sorted(Bytes cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The player in a wildcard room, reached through the lobby's room list; each time the wildcard
// chooser opens, the test notes the raised cards and every row's cards as the screen shows them.
class PlayerInAWildcardRoom : public PlayerAtTheTable {
protected:
    struct ChooserSeen {
        size_t requestsBefore = 0;  // the client's frames on the wire when it opened
        Bytes raised;
        std::vector<Bytes> rows;
    };
    void afterClientFrame() override {
        GameBasicScene* table = tableview::table();
        auto* chooser = table ? dynamic_cast<LaiziCardsTable*>(table->getChildByTag(153)) : nullptr;
        const bool open = chooser && test::shownOnScreen(chooser) && chooser->getpListView();
        if (open && !chooserOpen) {
            ChooserSeen seen;
            seen.requestsBefore = wire->requests().size();
            seen.raised = wireCards(tableview::raisedCards());
            for (size_t i = 0; i < chooser->getpListView()->getItemsCount(); ++i) {
                std::vector<CardSprite*> cards;
                if (eng::Node* group = chooser->getpListView()->getItem(i)->getChildByTag(0))
                    for (eng::Node* child : group->getChildren())
                        if (auto* card = dynamic_cast<CardSprite*>(child)) cards.push_back(card);
                seen.rows.push_back(wireCards(cards));
            }
            seenChoosers.push_back(seen);
        }
        chooserOpen = open;
        PlayerAtTheTable::afterClientFrame();
    }
    // The rows picked, from 1, as the player told them.
    std::vector<int> picks() {
        std::vector<int> rows;
        const std::string said = printed.text();
        for (size_t at = said.find("you pick row "); at != std::string::npos; at = said.find("you pick row ", at + 1))
            rows.push_back(std::atoi(said.c_str() + at + 13));
        return rows;
    }

    bool chooserOpen = false;
    std::vector<ChooserSeen> seenChoosers;
};

TEST_F(PlayerInAWildcardRoom, AWildcardPlayOpensTheChooserAndThePickedRowsReadingIsSent) {
    TablePlayer::Options options;
    options.seed = 3;
    options.wildcardChance = 1;
    options.refusedPlayChance = 0;
    options.timeOutChance = 0;
    sitDown(options, true);
    ASSERT_TRUE(runUntil([this] { return !picks().empty(); }, 900.f)) << said();
    ASSERT_TRUE(playHands(1));
    const std::string said = printed.text();
    EXPECT_NE(said.find("tapping the wildcard rooms' entrance"), std::string::npos) << said;
    EXPECT_EQ(said.find("tapping quick start"), std::string::npos);

    const int32_t me = self();
    std::vector<WireHand> hands = wireHands(*wire, me);
    ASSERT_FALSE(hands.empty());
    for (const WireHand& h : hands) {
        EXPECT_NE(h.wildRank, 0) << "a room with wildcards";
        EXPECT_TRUE(h.faults.empty()) << h.faults.front();
    }
    EXPECT_TRUE(hands.back().result);
    EXPECT_FALSE(serverLogged("refused"));

    // The first chooser: two readings at least, each row showing other cards.
    ASSERT_FALSE(seenChoosers.empty());
    const ChooserSeen& seen = seenChoosers.front();
    ASSERT_GE(seen.rows.size(), 2u);
    for (size_t i = 1; i < seen.rows.size(); ++i) EXPECT_NE(sorted(seen.rows[i]), sorted(seen.rows[0]));
    const int picked = picks().front();
    ASSERT_GE(picked, 1);
    ASSERT_LE(size_t(picked), seen.rows.size());

    // The client's next play is that row's reading: the raised cards as played, the row's cards as
    // counted, and the hand type and value those counted cards make.
    const test::ClientFrame* sent = nullptr;
    for (size_t i = seen.requestsBefore; i < wire->requests().size() && !sent; ++i) {
        const test::ClientFrame& f = wire->requests()[i];
        if (!f.handshake && f.type == MsgType(7, 1, 3)) sent = &f;
    }
    ASSERT_NE(sent, nullptr);
    test::PayloadReader r(sent->payload);
    const int32_t playId = r.readInt();
    EXPECT_EQ(r.readInt(), me);
    const Bytes played = r.readData();
    EXPECT_EQ(r.readInt(), 0);
    const Bytes counted = r.readData();
    const int type = r.readChar();
    const int value = r.readChar();
    EXPECT_TRUE(r.atEnd() && !r.overrun());
    EXPECT_EQ(sorted(played), sorted(seen.raised));
    EXPECT_EQ(sorted(counted), sorted(seen.rows[size_t(picked - 1)])) << "row " << picked;
    int wildRank = 0;
    for (const WireHand& h : hands)
        if (h.playId == playId) wildRank = h.wildRank;
    // The counted cards are the played ones, each wildcard standing for a rank or for itself.
    const int substituted = ddzserver::checkCounted(played, played, counted, wildRank);
    ASSERT_GE(substituted, 0);
    std::vector<ddzserver::Weight> reads = ddzserver::readings(counted, substituted);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(type, reads[0].type);
    EXPECT_EQ(value, ddzserver::weightWireValue(reads[0]));

    // The row as the player was told it marks every wildcard of the play, standing in or as itself.
    const size_t told = said.find(": ", said.find("you pick row "));
    ASSERT_NE(told, std::string::npos);
    const std::string row = said.substr(told + 2, said.find('\n', told) - told - 2);
    const long wildcards = std::count_if(played.begin(), played.end(),
                                         [&](uint8_t c) { return ddzserver::cardRank(c) == wildRank; });
    ASSERT_GT(wildcards, 0);
    EXPECT_EQ(std::count(row.begin(), row.end(), '*'), wildcards) << row;
}

// A pick typed at the own lead, before the chooser opens, waits for the chooser of that lead, the
// built-in player playing meanwhile; a lead that goes out without one drops it with its line.
TEST_F(PlayerInAWildcardRoom, APickTypedAtTheLeadWaitsForItsChooser) {
    TablePlayer::Options options;
    options.keyboard = true;
    options.seed = 3;
    options.wildcardChance = 1;
    options.refusedPlayChance = 0;
    options.timeOutChance = 0;
    sitDown(options, true);
    player->closeInput();
    int typed = 0;
    bool typedThisTurn = false;
    ASSERT_TRUE(runUntil(
        [&] {
            GamePlayerLayer* seat = tableview::ownSeat();
            GameLogicManager* logic = tableview::logic();
            const bool turn = seat && logic && test::shownOnScreen(seat->getlchupai());
            const int last = turn ? logic->getLastOutCardUser() : -1;
            std::vector<CardSprite*> hand = tableview::handCards();
            const bool wild = std::any_of(hand.begin(), hand.end(),
                                          [](CardSprite* c) { return c->getPoker()->getLaiziStatue(); });
            if (turn && last != 1 && last != 2 && wild && !typedThisTurn) {
                player->addLine("pick 2");
                ++typed;
            }
            typedThisTurn = turn;
            return !picks().empty();
        },
        900.f))
        << said();
    ASSERT_FALSE(seenChoosers.empty());
    ASSERT_GE(seenChoosers.front().rows.size(), 2u);
    EXPECT_EQ(picks().front(), 2) << said();
    const std::string said = printed.text();
    int dropped = 0, refused = 0;
    for (size_t at = said.find("\n? "); at != std::string::npos; at = said.find("\n? ", at + 1)) {
        ++refused;
        if (said.compare(at + 1, 40, "? 'pick' waited for the wildcard chooser") == 0) ++dropped;
    }
    EXPECT_EQ(dropped, typed - 1) << "each lead without the chooser dropped its pick: " << said;
    EXPECT_EQ(refused, dropped) << said;
}

}  // namespace
