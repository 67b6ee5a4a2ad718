// Taps on the own hand as the desktop program's player makes them, at a wildcard table (nines
// wild) whose card counter button sits over the right end of a long hand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "support/Printed.h"
#include "CardText.h"
#include "TablePlayer.h"
#include "TableView.h"
#include "View/GameScene/Cards/CardSprite.h"
#include "scene/TableFlowFixture.h"

namespace {

using namespace tabletest;

class HandTable : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        enterTable(4);
    }
    void TearDown() override {
        player.reset();
        TableFlow::TearDown();
    }

    // The own seat has its turn holding the last `left` of its cards (the seventeen dealt, then the
    // bottom hearts 3 4 5 for a landlord). It leads its whole hand as the landlord; otherwise it
    // follows the right opponent's single spade three.
    void ownTurn(bool landlord, size_t left) {
        StartMsg start;
        start.laizi = 7;
        start.first = landlord ? kOwn : kRight;
        deliver(kStart, startPayload(start));
        stepSeconds(2.1f);
        const std::string bottom = bytes({0x31, 0x32, 0x33});
        const int lord = landlord ? kOwn : kRight;
        deliver(kCall, callPayload(lord, 1, nextAfter(lord), 2));
        deliver(kGrab, grabPayload(nextAfter(lord), 0, 2, nextAfter(nextAfter(lord))));
        deliver(kGrab, grabPayload(nextAfter(nextAfter(lord)), 0, 3, lord, bottom));
        stepSeconds(4.f);
        for (int uid : {kOwn, kRight, kLeft}) deliver(kJiaBei, jiaBeiPayload(uid, 0, 0));
        deliver(kJiaBei, jiaBeiPayload(lord, 3, 5));
        stepSeconds(1.f);
        const std::string held = start.cards + (landlord ? bottom : "");
        if (landlord && left < held.size()) {
            const std::string played = held.substr(0, held.size() - left);
            deliver(kPlayCards, playPayload(kOwn, played, kRight, played));
            stepSeconds(1.f);
        }
        if (!landlord || left < held.size()) {
            deliver(kPlayCards, playPayload(kRight, bytes({0x41}), kLeft, bytes({0x41})));
            deliver(kPlayCards, playPayload(kLeft, "0", kOwn, ""));
            stepSeconds(1.f);
        }
    }

    // The keyboard player takes the lines typed, and the input ends after them.
    void typing(const std::vector<std::string>& lines) {
        TablePlayer::Options options;
        options.keyboard = true;
        options.refusedPlayChance = options.timeOutChance = options.touchChance = 0;
        player.reset(new TablePlayer(out, options));
        for (const std::string& line : lines) player->addLine(line);
        player->closeInput();
    }
    // The ranks of the own play sent `i` (from 0), sorted.
    std::vector<std::string> sentRanks(size_t i) {
        const std::vector<ClientFrame> sent = sentOf(kPlayCards);
        if (i >= sent.size()) return {};
        PayloadReader r = sent[i].reader();
        r.readInt();
        r.readInt();
        const Bytes played = r.readData();
        std::vector<std::string> ranks;
        for (unsigned char card : played) ranks.push_back(cardtext::rankName(card & 0x0F));
        std::sort(ranks.begin(), ranks.end());
        return ranks;
    }
    void idleUntilPlaySent(float seconds) {
        for (float t = 0; t < seconds && sentOf(kPlayCards).empty(); t += kStep) {
            step();
            player->frameDone(kStep);
        }
    }
    std::string said() {
        return printed.text();
    }

    std::unique_ptr<TablePlayer> player;
    test::Printed printed;
    FILE* out = printed.file();
};

struct HandCase {
    const char* name;
    bool landlord;  // else the right opponent is, and leads
    size_t left;    // cards the own seat still holds at its turn
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class HandTaps : public HandTable, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandTaps, EveryCardIsRaisedAndLoweredOnItsOwnByATap) {
    ownTurn(GetParam().landlord, GetParam().left);
    const std::vector<CardSprite*> hand = tableview::handCards();
    ASSERT_EQ(hand.size(), GetParam().left);
    ASSERT_TRUE(tableview::raisedCards().empty());
    for (CardSprite* card : hand) {
        const std::string name = cardtext::names({card});
        ASSERT_TRUE(tableview::tapHandCard(card)) << name;
        step(3);
        EXPECT_EQ(tableview::raisedCards(), std::vector<CardSprite*>{card})
            << "tapped " << name << ", raised " << cardtext::names(tableview::raisedCards());
        ASSERT_TRUE(tableview::tapHandCard(card)) << name;
        step(3);
        EXPECT_TRUE(tableview::raisedCards().empty())
            << "tapped " << name << " again, raised " << cardtext::names(tableview::raisedCards());
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, HandTaps,
                         ::testing::Values(HandCase{"twenty cards, three threes at the right end", true, 20},
                                           HandCase{"seventeen cards", false, 17}, HandCase{"two cards", true, 2},
                                           HandCase{"one card", true, 1}));

// The third three, at the right end under the card counter's button, goes out with the others.
TEST_F(HandTaps, ATypedPlayOfThreeThreesAndTheWildNineSendsThoseFourCards) {
    ownTurn(true, 20);
    typing({"play 3 3 3 9", "pick 1"});
    idleUntilPlaySent(10.f);
    const std::vector<ClientFrame> sent = sentOf(kPlayCards);
    ASSERT_EQ(sent.size(), 1u) << said();
    EXPECT_EQ(sentRanks(0), (std::vector<std::string>{"3", "3", "3", "9"})) << said();
    EXPECT_EQ(said().find("? "), std::string::npos) << said();
}

struct TouchCase {
    const char* name;
    bool landlord;
    std::vector<std::string> played;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchedPlay : public HandTable, public ::testing::WithParamInterface<TouchCase> {};

// The built-in player that picks its play by hand leads the lowest rank as held (the three threes,
// the third under the card counter's button) and follows a single with the lowest card above it.
TEST_P(TouchedPlay, TakesTheLowestRankThatMakesThePlay) {
    ownTurn(GetParam().landlord, GetParam().landlord ? 20 : 17);
    TablePlayer::Options options;
    options.refusedPlayChance = options.timeOutChance = options.wildcardChance = 0;
    options.touchChance = 1;
    player.reset(new TablePlayer(out, options));
    idleUntilPlaySent(10.f);
    ASSERT_EQ(sentOf(kPlayCards).size(), 1u) << said();
    EXPECT_EQ(sentRanks(0), GetParam().played) << said();
}

INSTANTIATE_TEST_SUITE_P(Turns, TouchedPlay,
                         ::testing::Values(TouchCase{"Leading", true, {"3", "3", "3"}},
                                           TouchCase{"FollowingASingleThree", false, {"4"}}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

}  // namespace
