#include <gtest/gtest.h>

#include "Table.h"

using namespace ddzserver;

namespace {

struct Sent {
    int64_t at;
    int32_t to;
    int type;
};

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

TEST(ServerTable, ACallMadeBeforeTheBiddingOpensWaitsForIt) {
    for (uint64_t seed = 1; seed < 100; ++seed) {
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
        now = 100;
        EXPECT_TRUE(t.call(500, true, now));
        for (now = 200; now <= 3000; now += 100) t.tick(now);
        bool called = false;
        for (const Sent& s : sent) {
            if (s.type == msgType(7, 1, 13)) {
                called = true;
                EXPECT_GE(s.at, 2500);
            }
        }
        EXPECT_TRUE(called);
        EXPECT_EQ(t.phase(), Table::Phase::Grabbing);
        return;
    }
    FAIL() << "no seed lets the player bid first";
}
