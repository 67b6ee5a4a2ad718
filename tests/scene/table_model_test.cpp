// Whole hands, dealt and bid and played from a seed, through the real card table, checked after
// every frame and every own press against a model of the hand written from the game's rules
// (support/TableModel.h). The test server deals 17 + 17 + 17 and three bottom cards, runs the
// calling (nobody calling is dealt again), the grabbing, the doubling and sometimes the open-hand
// offer, and plays the opponents' hands; the own player answers through the buttons and plays by
// touching cards or asking for a hint, and the server echoes each own request as it would.
// Now and then the server takes over the own seat and the player takes it back by a touch, or he
// lets his clock run out. Server choices no rule gives: every player is offered the grab after a
// call, and trustee is switched on by the server (as after the player chose it in the menu).
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Seats/MingPaiLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/Seats/RoomInfo.h"
#include "ui/ImageView.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"
#include "support/TableModel.h"

namespace {

using namespace tabletest;
using tablemodel::Card;
using tablemodel::Cards;
using tablemodel::Group;
using tablemodel::Hand;
using tablemodel::TableModel;

// Seeds 1 to 150 in ten runs of fifteen hands, each hand at a table of its own.
constexpr int kRuns = 10;
constexpr int kHandsPerRun = 15;
// The own final multiple the fixture's result writer carries.
constexpr int kResultFan = 4;
constexpr int kNoOpenRequest = 0x070111;

const int kIds[3] = {kOwn, kRight, kLeft};
std::string who(int uid) { return uid == kOwn ? "own" : uid == kRight ? "right" : "left"; }

int keyOf(const CardSprite* c) { return tablemodel::keyOf(c->poker.getPokerColor() & 0x07, c->poker.getPokerNum()); }

void collectCards(eng::Node* node, std::vector<int>& out) {
    if (auto* card = dynamic_cast<CardSprite*>(node)) {
        out.push_back(keyOf(card));
        return;
    }
    for (eng::Node* child : node->getChildren()) collectCards(child, out);
}

class TableModelHand : public TableFlow, public ::testing::WithParamInterface<int> {
protected:
    TableModelHand() : dice(0), model(kOwn, kRight, kLeft) {}

    // One whole hand from its seed, at a fresh table with every singleton at its defaults.
    void playSeed(int seed) {
        dice = tablemodel::Dice(unsigned(seed) * 7919u + 17u);
        model = TableModel(kOwn, kRight, kLeft);
        held = {};
        bottom.clear();
        caller = landlord = lastUid = 0;
        serverLast = Hand();
        now = clockAt = 0;
        lastPress = -1;
        clockStarts = stepNo = 0;
        table = enterTable();
        ASSERT_NE(table, nullptr);
        bool called = false;
        for (int deal = 0; deal < 4 && !called && !stop(); ++deal) called = dealAndCall(deal == 3);
        if (!called || stop()) return;
        grabbing();
        if (stop()) return;
        lastUid = landlord;
        playing();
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
    // The status word a seat shows: its code, 0 for none, -1 for more than one.
    int shownStatus(Player* seat) {
        int shown = 0;
        for (int code : {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}) {
            eng::Sprite* mark = seat->statusMarkFor(code);
            if (mark && mark->isVisible()) shown = shown ? -1 : code;
        }
        return shown;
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
        for (eng::Node* child : opponent(site)->getChildren())
            if (child->getTag() == NpcPlayer::kPlayedCardsTag) collectCards(child, k);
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
        SCOPED_TRACE("step " + std::to_string(stepNo) + ": " + what);
        if (model.clock().starts != clockStarts) {
            clockStarts = model.clock().starts;
            clockAt = now;
        }
        EXPECT_EQ(handKeys(), tablemodel::keys(model.ownHand())) << "the own hand";
        EXPECT_EQ(ownRowKeys(), tablemodel::keys(model.seat(0).shown)) << "the own played row";
        for (int site : {1, 2}) {
            const tablemodel::SeatView& v = model.seat(site);
            eng::Label* count = opponent(site)->getCardCountLabel();
            EXPECT_EQ(count->getString(), std::to_string(v.count)) << who(kIds[site]) << "'s count";
            EXPECT_EQ(count->isVisible(), v.count > 0) << who(kIds[site]) << "'s count";
            EXPECT_EQ(playedAt(site), tablemodel::keys(v.shown)) << who(kIds[site]) << "'s played cards";
            // A seat that played out may keep or lose its light until the result clears it.
            if (v.count > 0) {
                EXPECT_EQ(light(site)->isVisible(), v.light) << who(kIds[site]) << "'s light";
            }
        }
        for (int site : {0, 1, 2})
            EXPECT_EQ(shownStatus(seatAt(site)), model.seat(site).status) << who(kIds[site]) << "'s status word";
        for (Group g : {tablemodel::kCallGroup, tablemodel::kGrabGroup, tablemodel::kOpenGroup,
                        tablemodel::kDoubleGroup, tablemodel::kPlayGroup})
            for (ZQTouchSprite* b : groupButtons(g))
                EXPECT_EQ(b->isVisible(), model.buttons() == g)
                    << tablemodel::groupName(g) << " button, expected group " << tablemodel::groupName(model.buttons());
        if (model.buttons() == tablemodel::kCallGroup) {
            EXPECT_EQ(seats()->getlBuJiaoDiZhu()->isEnabled(), model.notCallEnabled()) << "the not-call button";
        }
        const tablemodel::ClockView& clock = model.clock();
        EXPECT_EQ(seats()->getClock()->isVisible(), clock.visible) << "the clock";
        if (clock.visible && seats()->getClock()->isVisible()) {
            EXPECT_EQ(seats()->getClockSite(), clock.place) << "where the clock stands";
            if (now - clockAt < 0.8) {
                EXPECT_EQ(seats()->getpTimeLabel()->getString(), std::to_string(clock.seconds));
            }
            if (now - clockAt > 0.5) {
                EXPECT_EQ(seats()->getClock()->getPosition(), clockPlaceOf(clock.place));
            }
        }
        EXPECT_EQ(hand()->getpSubtitudeTip()->isVisible(), model.trusteeOn()) << "the trustee notice";
        EXPECT_EQ(hand()->getpNoBiggerTip()->isVisible(), model.noBiggerShown()) << "the no-bigger notice";
        EXPECT_EQ(seats()->getpOweMingPaiSprite()->isVisible(), model.ownOpenMark()) << "the own open-hand mark";
        eng::Node* panel = logic()->getpMingPaiLayer()->getpMingpaiPanel();
        EXPECT_EQ(panel->isVisible(), model.openPanelShown()) << "the open-hand panel";
        if (model.openPanelShown()) {
            std::vector<int> open;
            collectCards(panel, open);
            std::sort(open.begin(), open.end());
            EXPECT_EQ(open, tablemodel::keys(model.openPanel())) << "the opened cards not yet played";
        }
        eng::Sprite* strip = table->getpPockerRecordLayer()->getRecordBg();
        ASSERT_EQ(strip->getChildrenCount(), 15u);
        for (int i = 0; i < 15; ++i) {
            auto* label = dynamic_cast<eng::Label*>(strip->getChildren().at(size_t(i)));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), std::to_string(model.remaining(15 - i))) << "the counter's column " << i;
        }
    }
    // After the animations: the multiple on the room bar, the landlord's flag and the bottom cards.
    void checkSettled(const std::string& what) {
        SCOPED_TRACE("settled after " + what);
        // The landlord's figure changes behind half a second of smoke.
        wait(0.6f);
        const std::string expected = std::to_string(model.multiple());
        for (int i = 0; i < 12 && table->getRoomInfo()->getMultipleLabel()->getString() != expected; ++i) wait(0.5f);
        EXPECT_EQ(table->getRoomInfo()->getMultipleLabel()->getString(), expected) << "the multiple";
        if (model.landlord() == 0) return;
        for (int site : {1, 2}) {
            eng::Sprite* flag = opponent(site)->getLandlordMark();
            EXPECT_EQ(flag && flag->isVisible(), model.site(model.landlord()) == site) << who(kIds[site]) << "'s flag";
        }
        for (int site : {0, 1, 2}) {
            PlayerObj* figure = seatAt(site)->getpPlayerObj();
            ASSERT_NE(figure, nullptr) << who(kIds[site]) << "'s figure";
            EXPECT_EQ(figure->getArmatureName() == "officeObj_landlord", model.site(model.landlord()) == site)
                << who(kIds[site]) << "'s figure is " << figure->getArmatureName();
        }
        std::vector<int> top;
        for (int i = 0; i < 3; ++i)
            if (auto* card = dynamic_cast<CardSprite*>(hand()->getChildByTag(MyCardsLayer::kTagBottomCard + i)))
                top.push_back(keyOf(card));
        std::sort(top.begin(), top.end());
        EXPECT_EQ(top, tablemodel::keys(bottom)) << "the bottom cards face up";
    }
    bool stop() { return HasFailure(); }

    // ---- the deal and the bidding
    // Deals a hand and runs the calling; false when nobody called and the server deals again.
    bool dealAndCall(bool lastDeal) {
        Cards deck = tablemodel::fullDeck();
        dice.shuffle(deck);
        for (int s = 0; s < 3; ++s) held[size_t(s)].assign(deck.begin() + 17 * s, deck.begin() + 17 * (s + 1));
        bottom.assign(deck.begin() + 51, deck.end());
        const int first = kIds[dice.below(3)];
        StartMsg m;
        m.first = first;
        m.turn = dice.pick(std::vector<int>{15, 20, 30});
        m.doubling = dice.pick(std::vector<int>{5, 10});
        m.cards = tablemodel::wire(held[0]);
        m.fans = {1 + dice.below(3), 1, 1};
        clearRequests();
        send(kStart, startPayload(m));
        model.start(held[0], first, m.turn, m.doubling, m.fans[0]);
        check("the deal, " + who(first) + " calls first");
        if (stop()) return false;
        // Every start asks the server to stop playing for the player; one that did, says so.
        EXPECT_FALSE(sentOf(kTrustee).empty()) << "the start's trustee-off request";
        if (model.trusteeOn()) {
            send(kTrustee, trusteePayload(kOwn, 1));
            model.trustee(kOwn, false);
            check("the server stops playing for the own player at the new deal");
            if (stop()) return false;
        }
        wait(2.1f);
        model.dealDelayEnd();
        check("the deal delay");
        if (stop()) return false;

        int uid = first;
        for (int turn = 0; turn < 3; ++turn, uid = nextAfter(uid)) {
            trusteeNowAndThen(uid);
            if (stop()) return false;
            const bool calls = decide(uid, tablemodel::kCallGroup, 0x07010D, seats()->getlJiaoDiZhu(),
                                      seats()->getlBuJiaoDiZhu(), lastDeal && turn == 2 ? 100 : 45);
            if (stop()) return false;
            const int action = calls ? 1 + dice.below(2) : 1;
            send(kCall, callPayload(uid, calls ? 1 : 0, nextAfter(uid), action));
            model.call(uid, calls, nextAfter(uid), action);
            check(who(uid) + (calls ? " calls" : " does not call"));
            if (stop()) return false;
            if (calls) {
                caller = uid;
                return true;
            }
        }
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
    // The player lets the turn clock run out; the client answers for him and the server takes it.
    void runOut() {
        clearRequests();
        const double due = clockAt + model.clock().seconds + 1.05;
        wait(float(std::max(0.05, due - now)));
        const TableModel::TimeOut out = model.clockOut();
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
            EXPECT_TRUE(sentOf(kTrustee).empty() && sentOf(kPlayCards).empty()) << "the clock asks nothing";
        }
    }
    void grabbing() {
        const int closing = dice.chance(75) ? 3 : 5;
        std::vector<int> turns{nextAfter(caller), nextAfter(nextAfter(caller))};
        int lord = caller;
        bool anyGrab = false;
        for (size_t i = 0; i < turns.size() && !stop(); ++i) {
            const int uid = turns[i];
            trusteeNowAndThen(uid);
            if (stop()) return;
            const bool grabs =
                decide(uid, tablemodel::kGrabGroup, 0x07010E, seats()->getlGrapLord(), seats()->getlNotGrapLord(), 35);
            if (stop()) return;
            if (grabs) lord = uid;
            anyGrab = anyGrab || grabs;
            // Somebody grabbed: the caller has the last word.
            if (i == 1 && anyGrab && uid != caller) turns.push_back(caller);
            const bool last = i + 1 == turns.size();
            const int next = last ? lord : turns[i + 1];
            send(kGrab, grabPayload(uid, grabs ? 1 : 0, last ? closing : 2, next,
                                    last ? tablemodel::wire(bottom) : std::string()));
            if (last && site(lord) == 0) held[0].insert(held[0].end(), bottom.begin(), bottom.end());
            if (last && site(lord) != 0) held[size_t(site(lord))].insert(held[size_t(site(lord))].end(), bottom.begin(), bottom.end());
            model.grab(uid, grabs, last ? closing : 2, next, last ? bottom : Cards());
            check(who(uid) + (grabs ? " grabs" : " does not grab") + (last ? ", the bidding closes" : ""));
        }
        landlord = lord;
        if (stop()) return;
        checkSettled("the bidding");
        if (closing == 3 && !stop()) doubling();
    }
    void doubling() {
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
            if (uid == kOwn && model.buttons() == tablemodel::kDoubleGroup && dice.chance(5)) {
                runOut();
                if (stop()) return;
                break;  // the one clock of the doubling is out: the others' answers are late too
            }
            if (uid == kOwn && model.buttons() == tablemodel::kDoubleGroup) {
                press(flag ? seats()->getlJiaBei() : seats()->getlBuJiaBei());
                EXPECT_EQ(choiceFlag(kJiaBei), flag);
                model.pressedChoice();
                check(std::string("the own ") + (flag ? "double" : "no double"));
            } else if (uid != kOwn && dice.chance(10)) {
                flag = 2;
            }
            if (stop()) return;
            send(kJiaBei, jiaBeiPayload(uid, flag, 0));
            model.jiaBei(uid, flag, 0);
            check(who(uid) + " answers the doubling with " + std::to_string(flag));
            if (stop()) return;
        }
        const int next = dice.chance(35) ? 4 : 5;
        send(kJiaBei, jiaBeiPayload(landlord, 3, next));
        model.jiaBei(landlord, 3, next);
        check(next == 4 ? "the doubling closes with the open-hand offer" : "the doubling closes");
        if (stop()) return;
        checkSettled("the doubling");
        if (next == 4 && !stop()) openHandOffer();
    }
    void openHandOffer() {
        const bool opens = dice.chance(50);
        if (landlord == kOwn) {
            if (model.buttons() != tablemodel::kOpenGroup) return;
            if (dice.chance(5)) return runOut();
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
        } else if (!opens) {
            return;
        }
        if (stop()) return;
        send(kMingPai, openHandPayload(landlord, tablemodel::wire(held[size_t(site(landlord))])));
        model.openHand(landlord, held[size_t(site(landlord))]);
        check(who(landlord) + "'s hand is open");
        if (!stop()) checkSettled("the open hand");
    }

    // ---- the play
    int site(int uid) const { return model.site(uid); }
    // What the server holds as the hand to beat for the seat to play.
    Hand toBeat(int uid) const { return lastUid == uid || lastUid == 0 ? Hand() : serverLast; }
    void played(int uid, const Cards& cards) {
        const int next = nextAfter(uid);
        send(kPlayCards, playPayload(uid, cards.empty() ? std::string("0") : tablemodel::wire(cards), next,
                                     tablemodel::wire(cards)));
        if (!cards.empty()) {
            tablemodel::takeOut(held[size_t(site(uid))], cards);
            serverLast = tablemodel::classify(cards);
            lastUid = uid;
        }
        model.play(uid, cards, next);
        check(who(uid) + " plays " + tablemodel::names(cards));
    }
    void serverPlays(int uid) { played(uid, tablemodel::choosePlay(dice, held[size_t(site(uid))], toBeat(uid))); }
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
        check("the own player takes his seat back");
    }
    // Before a turn, now and then: trustee news about another player (which changes nothing), the
    // server taking over the own seat, and the player taking it back at his turn. True when the
    // player took the seat back.
    bool trusteeNowAndThen(int uid) {
        if (dice.chance(4)) {
            const int other = dice.chance(50) ? kRight : kLeft;
            const bool on = dice.chance(50);
            send(kTrustee, trusteePayload(other, on ? 0 : 1));
            model.trustee(other, on);
            check("trustee " + std::string(on ? "on" : "off") + " for " + who(other));
        }
        if (!model.trusteeOn() && dice.chance(5) && !stop()) {
            send(kTrustee, trusteePayload(kOwn, 0));
            model.trustee(kOwn, true);
            check("the server plays for the own player");
        }
        if (uid != kOwn || !model.trusteeOn() || !dice.chance(40) || stop()) return false;
        takeSeatBack();
        return true;
    }
    // Raises the cards by touches until the raised ranks are those of the play: the hand's smart
    // selection may raise more than the card touched, so each touch mends what the last one left.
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
        auto ranks = [](const Cards& c) {
            std::vector<int> r;
            for (Card x : c) r.push_back(tablemodel::rankOf(x));
            std::sort(r.begin(), r.end());
            return r;
        };
        for (int touch = 0; touch < 3 * int(play.size()) + 4; ++touch) {
            const Cards up = raisedCards();
            if (ranks(up) == ranks(play)) return;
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
        // The hand's forced moves: its last card played, or a pass when one card cannot follow.
        const bool leadsLast = !last.valid() && mine.size() == 1;
        const bool mustPass =
            last.valid() && ((mine.size() == 1 && last.count >= 2) || (last.type == tablemodel::kRocket && mine.size() != 1));
        if (fresh && (leadsLast || mustPass)) {
            clearRequests();
            wait(2.1f);
            Sent s = sentPlay();
            EXPECT_EQ(s.pass, mustPass) << "the hand's own move";
            if (!s.pass) {
                EXPECT_EQ(tablemodel::keys(s.natural), tablemodel::keys(mine));
            }
            return played(kOwn, s.pass ? Cards() : s.natural);
        }
        if (dice.chance(4)) {
            runOut();
            if (!stop() && model.trusteeOn()) serverPlays(kOwn);
            return;
        }
        const bool beatable = tablemodel::canBeat(mine, last);
        Cards play;
        if (!last.valid() || (beatable && !dice.chance(10))) {
            if (last.valid() && dice.chance(30)) {
                press(seats()->getlTips());
                play = raisedCards();
                check("the own hint");
                EXPECT_TRUE(tablemodel::beats(tablemodel::classify(play), last))
                    << "the hint raised " << tablemodel::names(play);
                if (stop()) return;
            } else {
                play = tablemodel::choosePlay(dice, mine, last);
                if (!play.empty()) raise(play);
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
            const bool tookBack = trusteeNowAndThen(uid);
            if (stop()) return;
            if (uid == kOwn)
                ownTurn(fresh && !tookBack);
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
    void handOver(int winner) {
        checkSettled("the last play");
        if (stop()) return;
        const bool lordWins = winner == landlord;
        auto wins = [&](int uid) { return (uid == landlord) == lordWins; };
        std::vector<OverRow> rows;
        for (int uid : kIds) {
            const int share = uid == landlord ? 200 : 100;
            rows.push_back(OverRow{uid, wins(uid) ? share : -share, 1000 + 111 * site(uid),
                                   tablemodel::wire(held[size_t(site(uid))]), wins(uid) ? 1 : 2});
        }
        send(kGameOver, gameOverPayload(rows));
        model.gameOver(kResultFan, held);
        check("the result, " + who(winner) + " played out");
        EXPECT_EQ(table->getRoomInfo()->getMultipleLabel()->getString(), std::to_string(kResultFan));
        for (int uid : kIds) {
            SCOPED_TRACE(who(uid) + "'s result");
            PlayerObj* figure = seatAt(site(uid))->getpPlayerObj();
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), wins(uid) ? PlayerObj::kWin : PlayerObj::kLose);
        }
        for (int s : {1, 2}) {
            auto* line = dynamic_cast<eng::Label*>(opponent(s)->getInfoPanel()->getChildByTag(NpcPlayer::kGoldTag));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->getString(), std::to_string(1000 + 111 * s)) << who(kIds[s]) << "'s balance";
        }
        EXPECT_EQ(table->getRoomInfo()->getGoldLabel()->getString(), "1000") << "the own balance";
        RelustLaber* labels = nullptr;
        for (eng::Node* n : table->getGlobalUINode()->getChildren())
            if (auto* l = dynamic_cast<RelustLaber*>(n)) labels = l;
        ASSERT_NE(labels, nullptr);
        for (int uid : kIds) {
            eng::Sprite* sign = labels->getSign(site(uid));
            ASSERT_NE(sign, nullptr);
            EXPECT_EQ(sign->getPictureName(), wins(uid) ? "GameSceneAdd.png" : "GameSceneJian.png") << who(uid);
        }
    }

    tablemodel::Dice dice;
    TableModel model;
    GameBasicScene* table = nullptr;
    std::array<Cards, 3> held;  // what each seat holds, as the server knows it
    Cards bottom;
    int caller = 0;
    int landlord = 0;
    Hand serverLast;
    int lastUid = 0;
    double now = 0, lastPress = -1, clockAt = 0;
    int clockStarts = 0;
    int stepNo = 0;
};

TEST_P(TableModelHand, TheTableShowsWhatTheRulesSay) {
    for (int k = 1; k <= kHandsPerRun && !HasFailure(); ++k) {
        const int seed = GetParam() * kHandsPerRun + k;
        SCOPED_TRACE("seed " + std::to_string(seed));
        if (k > 1) {
            TearDown();
            SetUp();
        }
        playSeed(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableModelHand, ::testing::Range(0, kRuns));

}  // namespace
