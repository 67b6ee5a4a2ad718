#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "Table.h"
#include "TestClient.h"

using namespace ddzserver;

namespace {

struct Sent {
    int64_t at;
    int32_t to;
    int type;
};

// Seat 0 is a player's (500), seats 1 and 2 the server's own (501, 502).
void seatOnePlayer(Table& t) {
    Seat seat;
    seat.gold = 100000;
    for (int s = 0; s < 3; ++s) {
        seat.userId = 500 + s;
        seat.bot = s != 0;
        t.setSeat(s, seat);
    }
}

}  // namespace

// Three seats played by the server, one of them watched as if a player sat there in auto-play.
class ServerTableTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(ServerTableTest, ServerSeatsPlayAWholeHandWithinTheRules) {
    int64_t now = 0;
    std::vector<Sent> sent;
    RoomConfig room;
    room.zoneId = 2001;
    room.wildcards = GetParam() % 2 == 1;
    Table t(room, GetParam(), [&](int32_t to, int type, const Bytes&) { sent.push_back({now, to, type}); });
    for (int s = 0; s < 3; ++s) {
        Seat seat;
        seat.userId = 500 + s;
        seat.gold = 100000;
        seat.bot = s != 0;
        seat.trustee = s == 0;
        t.setSeat(s, seat);
    }
    int over = 0;
    t.setHandOver([&](Table&) { ++over; });
    t.startHand(now);
    for (int i = 0; i < 2000 && t.phase() != Table::Phase::Over; ++i) {
        now += 100;
        t.tick(now);
    }
    ASSERT_EQ(over, 1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().type, msgType(7, 1, 1));
    // Nothing of the bidding before the client shows it, 2 s after the deal.
    for (const Sent& s : sent) {
        if (s.type == msgType(7, 1, 13) || s.type == msgType(7, 1, 14)) {
            EXPECT_GT(s.at, 2000);
        }
    }
    EXPECT_EQ(sent.back().type, msgType(1, 1, 73));
    EXPECT_EQ(sent[sent.size() - 2].type, msgType(7, 1, 4));
    const auto& r = t.lastResult();
    EXPECT_EQ(r.score[0] + r.score[1] + r.score[2], 0);
    EXPECT_TRUE(t.handOf(t.seatIndex(r.winner)).empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ServerTableTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u));

// A call or a refusal made before the bidding opens is told when it opens, not at the turn's end.
TEST(ServerTable, ACallMadeBeforeTheBiddingOpensWaitsForIt) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "a call" : "a refusal");
        bool bidFirst = false;
        for (uint64_t seed = 1; seed < 100 && !bidFirst; ++seed) {
            int64_t now = 0;
            std::vector<Sent> sent;
            Table t(RoomConfig(), seed, [&](int32_t to, int type, const Bytes&) { sent.push_back({now, to, type}); });
            for (int s = 0; s < 3; ++s) {
                Seat seat;
                seat.userId = 500 + s;
                seat.bot = s != 0;
                t.setSeat(s, seat);
            }
            t.startHand(now);
            if (t.actor() != 500) continue;
            bidFirst = true;
            now = 100;
            EXPECT_TRUE(t.call(500, yes, now));
            EXPECT_EQ(t.dueAt(), TableTiming().firstBidDelayMs);
            for (now = 200; now <= 3000; now += 100) t.tick(now);
            bool called = false;
            for (const Sent& s : sent) {
                if (s.type == msgType(7, 1, 13)) {
                    called = true;
                    EXPECT_GE(s.at, 2500);
                }
            }
            EXPECT_TRUE(called);
            EXPECT_EQ(t.phase(), yes ? Table::Phase::Grabbing : Table::Phase::Calling);
            EXPECT_NE(t.actor(), 500);
        }
        EXPECT_TRUE(bidFirst) << "no seed lets the player bid first";
    }
}

// Hand after hand at one table: the result tells a winner his streak so far and a loser the streak
// he has just lost (the result dialog's "broken streak" notice names it), and leaves no keeps.
TEST(ServerTable, TheResultNamesTheStreakWonOrJustLost) {
    int64_t now = 0;
    Bytes result;
    Table t(RoomConfig(), 7, [&](int32_t, int type, const Bytes& payload) {
        if (type == msgType(7, 1, 4)) result = payload;
    });
    for (int s = 0; s < 3; ++s) {
        Seat seat;
        seat.userId = 500 + s;
        seat.gold = 1000000;
        seat.bot = s != 0;
        seat.trustee = s == 0;  // the watched seat, in auto-play
        t.setSeat(s, seat);
    }
    int streak[3] = {0, 0, 0};
    int losses = 0, brokenShown = 0;
    for (int hand = 0; hand < 12; ++hand) {
        result.clear();
        t.startHand(now);
        for (int i = 0; i < 5000 && t.phase() != Table::Phase::Over; ++i) t.tick(now += 100);
        ASSERT_FALSE(result.empty());
        Reader r(result);
        r.i32(), r.i32(), r.str(), r.str(), r.i8(), r.u16(), r.str(), r.i32(), r.i8(), r.i8(), r.i32(), r.i32();
        r.i8(), r.i8(), r.i32(), r.i8();
        ASSERT_EQ(r.i8(), 3);
        for (int s = 0; s < 3; ++s) {
            const int32_t user = r.i32();
            r.i32(), r.i32(), r.i32(), r.i16(), r.str(), r.i8(), r.i32(), r.i32(), r.i32(), r.str(), r.u16();
            const unsigned shown = r.u16();
            r.u16();
            const bool won = r.i8() == 1;
            r.i32();
            const int seat = t.seatIndex(user);
            ASSERT_GE(seat, 0);
            EXPECT_EQ(shown, unsigned(won ? streak[seat] + 1 : streak[seat])) << "hand " << hand << " seat " << seat;
            if (!won) {
                ++losses;
                brokenShown += streak[seat] > 0;
            }
            streak[seat] = won ? streak[seat] + 1 : 0;
        }
        for (int s = 0; s < 3; ++s) r.i8();
        for (int s = 0; s < 3; ++s) EXPECT_EQ(r.i8(), 0) << "no streak keeps are left";
        r.i8();
        EXPECT_TRUE(r.exact());
    }
    EXPECT_GT(losses, 0);
    EXPECT_GT(brokenShown, 0);
}

// What a seed deals and how the server's seats play it are fixed: runs, tests and the client's
// end-to-end tests rely on a seed giving the same hands. The figure is a digest of the deals, the
// landlords, the hands played and the scores of two hands for each of 200 seeds.
TEST(ServerTable, ASeedDealsAndPlaysTheSameHandsAsItAlwaysHas) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RoomConfig room;
        room.wildcards = seed % 2 == 0;
        Table t(room, seed, [](int32_t, int, const Bytes&) {});
        TableTiming quick;
        quick.firstBidDelayMs = quick.botDelayMs = quick.graceMs = quick.redealDelayMs = 0;
        t.setTiming(quick);
        for (int s = 0; s < 3; ++s) {
            Seat seat;
            seat.userId = 900 + s;
            seat.gold = 1000000;
            t.setSeat(s, seat);
        }
        int64_t now = 0;
        for (int k = 0; k < 2; ++k) {
            t.startHand(now);
            for (int s = 0; s < 3; ++s) {
                for (uint8_t b : t.handOf(s)) mix(b);
            }
            mix(uint64_t(t.actor()));
            mix(uint64_t(t.wildRank()));
            while (t.phase() != Table::Phase::Over) t.tick(++now);
            const auto& r = t.lastResult();
            mix(uint64_t(r.winner));
            mix(uint64_t(t.landlord()));
            for (int s = 0; s < 3; ++s) mix(uint64_t(r.score[s]));
            for (const Weight& w : r.playedTypes) {
                mix(uint64_t(w.type));
                mix(uint64_t(w.value));
                mix(uint64_t(w.count));
            }
        }
    }
    EXPECT_EQ(h, 0x3c92abca9be7a767ull);
}

// The server schedules a table by the time it gives: just before it, a tick changes nothing; at it,
// the table moves on. A silent player waits for his deadline, the server's seats for their delay.
TEST(ServerTable, TheTableMovesOnAtItsDueTimeAndNotBefore) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        std::vector<Sent> sent;
        RoomConfig room;
        room.wildcards = seed % 2 == 0;
        Table t(room, seed, [&](int32_t to, int type, const Bytes&) { sent.push_back({0, to, type}); });
        seatOnePlayer(t);
        t.startHand(0);
        for (int i = 0; i < 500 && t.phase() != Table::Phase::Over; ++i) {
            int64_t due = t.dueAt();
            ASSERT_NE(due, INT64_MAX);
            size_t before = sent.size();
            auto phase = t.phase();
            int32_t actor = t.actor();
            t.tick(due - 1);
            ASSERT_EQ(sent.size(), before) << seed;
            ASSERT_EQ(t.phase(), phase);
            ASSERT_EQ(t.actor(), actor);
            t.tick(due);
            EXPECT_TRUE(sent.size() > before || t.phase() != phase || t.actor() != actor) << seed;
        }
        EXPECT_EQ(t.phase(), Table::Phase::Over);
        EXPECT_EQ(t.dueAt(), INT64_MAX);
    }
}

// A seat the server takes over just after the deal (trustee, a lost connection, a leave) moves once
// the bidding opens: the table is not due before then, and each time it is due something happens.
TEST(ServerTable, ASeatTakenOverBeforeTheBiddingOpensMovesWhenItOpens) {
    enum Way { kTrustee, kAway, kLeave };
    for (Way way : {kTrustee, kAway, kLeave}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            std::vector<Sent> sent;
            Table t(RoomConfig(), seed, [&](int32_t to, int type, const Bytes&) { sent.push_back({0, to, type}); });
            seatOnePlayer(t);
            t.startHand(0);
            const int64_t bidOpens = TableTiming().firstBidDelayMs;
            if (way == kTrustee) t.setTrustee(500, true, 100);
            if (way == kAway) t.setAway(500, true, 100);
            if (way == kLeave) t.leave(500, 100);
            EXPECT_GE(t.dueAt(), bidOpens) << way << " " << seed;
            for (int i = 0; i < 500 && t.phase() != Table::Phase::Over; ++i) {
                const int64_t due = t.dueAt();
                ASSERT_NE(due, INT64_MAX);
                const size_t before = sent.size();
                const auto phase = t.phase();
                const int32_t actor = t.actor();
                t.tick(due);
                ASSERT_TRUE(sent.size() > before || t.phase() != phase || t.actor() != actor) << way << " " << seed;
            }
            EXPECT_EQ(t.phase(), Table::Phase::Over) << way << " " << seed;
        }
    }
}

namespace {

// The seats' multiples in a resumed hand, in seat order.
std::vector<int32_t> resumedMultiples(const Bytes& resume) {
    servertest::Unpack u(resume);
    u.s32(), u.s16(), u.s32(), u.s32(), u.block(), u.b(), u.b(), u.s32(), u.block(), u.block();
    u.b(), u.b(), u.s16(), u.s16(), u.b(), u.b();
    for (int n = u.s16(); n > 0; --n) u.b();
    u.s16(), u.block(), u.block();
    std::vector<int32_t> fans;
    for (int n = u.b(); n > 0; --n) {
        u.s32(), u.text(), u.s32(), u.s32(), u.b(), u.text(), u.text(), u.text(), u.s32(), u.text(), u.text();
        u.b(), u.b(), u.b(), u.s16(), u.s16();
        fans.push_back(u.s32());
        u.s32();
    }
    return fans;
}

// Every seat a player's (500, 501, 502).
void seatThreePlayers(Table& t) {
    Seat seat;
    for (int s = 0; s < 3; ++s) {
        seat.userId = 500 + s;
        seat.bot = false;
        t.setSeat(s, seat);
    }
}

// The landlord a resumed hand names.
int32_t resumedLandlord(const Bytes& resume) {
    servertest::Unpack u(resume);
    u.s32(), u.s16(), u.s32();
    return u.s32();
}

}  // namespace

// A player who comes back while the landlord is still grabbed for sees the multiple the grabs made.
TEST(ServerTable, AHandResumedDuringTheGrabbingShowsTheGrabsMultiple) {
    Table t(RoomConfig(), 3, nullptr);
    seatThreePlayers(t);
    t.startHand(0);
    EXPECT_EQ(resumedMultiples(t.resumePayload(0)), (std::vector<int32_t>{1, 1, 1}));
    ASSERT_TRUE(t.call(t.actor(), true, 3000));
    ASSERT_TRUE(t.grab(t.actor(), true, 3100));
    ASSERT_EQ(t.phase(), Table::Phase::Grabbing);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(resumedMultiples(t.resumePayload(s)), (std::vector<int32_t>{2, 2, 2})) << s;
}

// The way back names the landlord so far, the caller while nobody grabs, whichever seat he holds.
TEST(ServerTable, AResumedHandNamesTheLandlordAtEverySeat) {
    std::set<int> lordSeats;
    for (uint64_t seed = 1; seed <= 40 && lordSeats.size() < 3; ++seed) {
        Table t(RoomConfig(), seed, nullptr);
        seatThreePlayers(t);
        t.startHand(0);
        const int32_t caller = t.actor();
        ASSERT_TRUE(t.call(caller, true, 3000));
        ASSERT_TRUE(t.grab(t.actor(), false, 3100));
        EXPECT_EQ(resumedLandlord(t.resumePayload(0)), caller) << seed;
        ASSERT_TRUE(t.grab(t.actor(), false, 3200));
        ASSERT_EQ(t.phase(), Table::Phase::Doubling);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(resumedLandlord(t.resumePayload(s)), caller) << seed << " " << s;
        lordSeats.insert(t.seatIndex(caller));
    }
    EXPECT_EQ(lordSeats.size(), 3u);
}

// The score of a hand: each farmer stakes the base times the multiple (a grab, the open hand and
// every bomb double it), doubled again when the landlord doubled, when he himself doubled, and for a
// spring (the losing side never played, or the landlord led only once); the landlord's is their sum,
// and every balance pays the table fee on top. The test plays every seat itself.
TEST(ServerTable, TheScoreCountsGrabsTheOpenHandDoublingsBombsAndTheSpring) {
    enum Ending { kTheLandlordPlaysAlone, kTheLandlordLedOnce };
    for (Ending ending : {kTheLandlordPlaysAlone, kTheLandlordLedOnce}) {
        SCOPED_TRACE(ending == kTheLandlordPlaysAlone ? "the landlord plays alone" : "the landlord led once");
        bool played = false;
        for (uint64_t seed = 1; seed <= 40 && !played; ++seed) {
            RoomConfig room;
            room.base = 50;
            room.tableFee = 7;
            Table t(room, seed, nullptr);
            Seat seat;
            seat.gold = 1000000;
            seat.bot = false;
            for (int s = 0; s < 3; ++s) {
                seat.userId = 500 + s;
                t.setSeat(s, seat);
            }
            t.startHand(0);
            int64_t now = 3000;
            ASSERT_TRUE(t.call(t.actor(), true, now));
            ASSERT_TRUE(t.grab(t.actor(), true, now));  // he is the landlord
            ASSERT_TRUE(t.grab(t.actor(), false, now));
            const int lord = t.seatIndex(t.landlord()), doubler = (lord + 1) % 3, plain = (lord + 2) % 3;
            ASSERT_TRUE(t.doubleUp(500 + lord, true, now));
            ASSERT_TRUE(t.doubleUp(500 + doubler, true, now));
            ASSERT_TRUE(t.doubleUp(500 + plain, false, now));
            ASSERT_TRUE(t.openHand(500 + lord, true, now));
            // The landlord leads alone to the end; or he leads his lowest card, the doubling farmer
            // takes the lead on it and plays alone to the end.
            Bytes lowest = t.handOf(lord);
            sortCards(lowest);
            const Weight lowestLead{kSingle, cardRank(lowest.front()), 1};
            bool ledOnce = false;
            while (t.phase() == Table::Phase::Playing) {
                const int actor = t.seatIndex(t.actor());
                Bytes cards;
                if (ending == kTheLandlordPlaysAlone && actor == lord) {
                    cards = choosePlay(t.handOf(lord), Weight(), false, false);
                } else if (ending == kTheLandlordLedOnce && actor == lord && !ledOnce) {
                    cards = {lowest.front()};
                    ledOnce = true;
                } else if (ending == kTheLandlordLedOnce && actor == doubler) {
                    const bool onTheLead = t.handOf(lord).size() == 19;
                    cards = choosePlay(t.handOf(doubler), onTheLead ? lowestLead : Weight(), false, true);
                    if (cards.empty()) break;  // no card above his: another deal
                }
                ASSERT_EQ(t.play(500 + actor, cards, cards, ++now), Table::PlayResult::Ok);
            }
            if (t.phase() != Table::Phase::Over) continue;
            played = true;
            const Table::Result& r = t.lastResult();
            EXPECT_TRUE(r.spring);
            const bool lordWon = ending == kTheLandlordPlaysAlone;
            EXPECT_EQ(r.winner, 500 + (lordWon ? lord : doubler));
            const int64_t multiple = 2 * 2 * (int64_t(1) << r.bombs);
            const int64_t doublerStake = 50 * multiple * 2 * 2 * 2, plainStake = 50 * multiple * 2 * 2;
            const int64_t sign = lordWon ? 1 : -1;
            EXPECT_EQ(r.score[doubler], -sign * doublerStake);
            EXPECT_EQ(r.score[plain], -sign * plainStake);
            EXPECT_EQ(r.score[lord], sign * (doublerStake + plainStake));
            for (int s = 0; s < 3; ++s) EXPECT_EQ(t.seats()[s].gold, 1000000 + r.score[s] - 7) << s;
        }
        EXPECT_TRUE(played);
    }
}

// The doubling ends with the landlord's open-hand step (next action 4), or, when the room has none,
// straight in the landlord's lead (next action 5).
TEST(ServerTable, TheDoublingEndsInTheOpenHandStepOrStraightInThePlay) {
    for (bool step : {true, false}) {
        int64_t now = 0;
        std::vector<int> nextActions;
        RoomConfig room;
        room.zoneId = 2001;
        room.openHandStep = step;
        Table t(room, 3, [&](int32_t to, int type, const Bytes& payload) {
            // 7.1.18: play id, user, flag, next action.
            if (to == 500 && type == msgType(7, 1, 18) && payload.size() >= 10 && payload[8] == 3)
                nextActions.push_back(payload[9]);
        });
        for (int s = 0; s < 3; ++s) {
            Seat seat;
            seat.userId = 500 + s;
            seat.gold = 100000;
            seat.bot = s != 0;
            seat.trustee = s == 0;
            t.setSeat(s, seat);
        }
        bool sawOpenHand = false;
        t.startHand(now);
        for (int i = 0; i < 2000 && t.phase() != Table::Phase::Over; ++i) {
            now += 100;
            t.tick(now);
            if (t.phase() == Table::Phase::OpenHand) sawOpenHand = true;
        }
        EXPECT_EQ(t.phase(), Table::Phase::Over) << step;
        EXPECT_EQ(nextActions, std::vector<int>{step ? 4 : 5});
        EXPECT_EQ(sawOpenHand, step);
    }
}

// Three refusals deal again. The last refusal hands nobody a decision (next action 0) and leaves the
// turn with him, so that no client offers a call for the cards being taken back; a call made then is
// refused, and the new deal's bidding opens as any other's.
TEST(ServerTable, ThreeRefusalsNameNoCallBeforeTheNewDeal) {
    struct Call {
        int32_t to, user, next;
        int flag, action;
    };
    std::vector<Call> calls;
    std::vector<int32_t> deals;  // the play ids dealt to seat 0
    Table t(RoomConfig(), 3, [&](int32_t to, int type, const Bytes& payload) {
        servertest::Unpack u(payload);
        if (type == msgType(7, 1, 13)) {
            Call c{to, 0, 0, 0, 0};
            u.s32();
            c.user = u.s32();
            c.flag = u.b();
            c.next = u.s32();
            u.text();
            c.action = u.b();
            calls.push_back(c);
        }
        if (type == msgType(7, 1, 1) && to == 500) {
            u.s32();
            deals.push_back(u.s32());
        }
    });
    for (int s = 0; s < 3; ++s) {
        Seat seat;
        seat.userId = 500 + s;
        seat.bot = false;
        t.setSeat(s, seat);
    }
    t.startHand(0);
    const int32_t first = t.actor();
    int64_t now = TableTiming().firstBidDelayMs;
    int32_t last = 0;
    for (int k = 0; k < 3; ++k) {
        last = t.actor();
        ASSERT_TRUE(t.call(last, false, now));
    }
    ASSERT_EQ(calls.size(), 9u);
    for (size_t i = 0; i < calls.size(); ++i) {
        const Call& c = calls[i];
        const bool closing = i >= 6;
        EXPECT_EQ(c.flag, 0) << i;
        EXPECT_EQ(c.action, closing ? 0 : 1) << i;
        EXPECT_EQ(c.next, closing ? last : 500 + (t.seatIndex(c.user) + 1) % 3) << i;
    }
    EXPECT_EQ(t.actor(), 0) << "nobody's turn until the new deal";
    EXPECT_FALSE(t.call(first, true, now + 100)) << "a call on the old cards counts for nothing";
    EXPECT_EQ(calls.size(), 9u);
    now += TableTiming().redealDelayMs;
    t.tick(now);
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_NE(deals[1], deals[0]);
    ASSERT_NE(t.actor(), 0);
    EXPECT_TRUE(t.call(t.actor(), true, now + TableTiming().firstBidDelayMs));
    EXPECT_EQ(t.phase(), Table::Phase::Grabbing);
    EXPECT_EQ(calls.back().action, 2) << "the new deal's call opens the grabbing";
}

// A seat of the server's own left with less gold than the room asks of a player is topped up to a new
// seat's gold before the next deal, with a log line; one at the room's gold, and a player's seat
// whatever he has left, are dealt in with what they have.
TEST(ServerTable, AServerSeatShortOfTheRoomsGoldIsToppedUpBeforeTheNextDeal) {
    RoomConfig room;
    room.zoneId = 2001;
    room.base = 50;
    room.tableFee = 20;
    room.enterGold = 1000;
    std::vector<servertest::Deal> deals;
    std::vector<servertest::HandResult> results;
    Table t(room, 5, [&](int32_t to, int type, const Bytes& payload) {
        const servertest::Frame f{type, 0, 0, payload};
        if (to == 500 && type == msgType(7, 1, 1)) deals.push_back(servertest::readDeal(f));
        if (to == 500 && type == msgType(7, 1, 4)) results.push_back(servertest::readResult(f));
    });
    std::vector<std::string> lines;
    t.setLog([&](const std::string& line) { lines.push_back(line); });
    TableTiming quick;
    quick.firstBidDelayMs = quick.botDelayMs = quick.graceMs = quick.redealDelayMs = 0;
    t.setTiming(quick);
    // The player (in auto-play) and the server's seats at the room's gold and just below it.
    std::vector<int64_t> had = {500, 1000, 999};
    for (int s = 0; s < 3; ++s) {
        Seat seat;
        seat.userId = 500 + s;
        seat.gold = had[s];
        seat.bot = s != 0;
        seat.trustee = s == 0;
        t.setSeat(s, seat);
    }
    size_t toppedUp = 0;
    int64_t now = 0;
    for (size_t hand = 0; hand < 6; ++hand) {
        t.startHand(now);
        ASSERT_EQ(deals.size(), hand + 1);
        ASSERT_EQ(deals.back().gold.size(), 3u);
        for (int s = 0; s < 3; ++s) {
            const int64_t dealtWith = s != 0 && had[s] < 1000 ? kServerSeatGold : had[s];
            toppedUp += dealtWith != had[s];
            EXPECT_EQ(deals.back().gold[s], std::to_string(dealtWith)) << "hand " << hand << " seat " << s;
        }
        for (int i = 0; i < 5000 && t.phase() != Table::Phase::Over; ++i) t.tick(++now);
        ASSERT_EQ(results.size(), hand + 1);
        ASSERT_EQ(results.back().balances.size(), 3u);
        for (int s = 0; s < 3; ++s) had[s] = results.back().balances[s];
    }
    EXPECT_GT(toppedUp, 1u) << "a seat that lost its gold in a hand, not only the one dealt in short";
    ASSERT_EQ(lines.size(), toppedUp);
    EXPECT_EQ(lines.front(),
              "room 2001: the server's seat 502 has 999 gold, less than the room's 1000: topped up to 100000 "
              "for the next deal");
}
