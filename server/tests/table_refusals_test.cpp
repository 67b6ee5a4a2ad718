// Plays the table refuses: runs through the two and cards the hand does not hold. A refused play
// sends nothing and leaves the hand and the turn as they were; the same table takes a sound play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Table.h"

using namespace ddzserver;

namespace {

constexpr int32_t kPlayer = 500;

struct Sent {
    int32_t to;
    int type;
    Bytes payload;
};

// A table whose seat 0 is a player who calls and grabs whatever he is offered, the other two
// played by the server, driven until the player leads as the landlord.
struct LeadingTable {
    std::vector<Sent> sent;
    std::unique_ptr<Table> table;
    int64_t now = 0;

    bool deal(uint64_t seed, bool wildcards) {
        RoomConfig room;
        room.zoneId = wildcards ? 4001 : 2001;
        room.playType = wildcards ? 4 : 2;
        room.wildcards = wildcards;
        table.reset(new Table(room, seed, [this](int32_t to, int type, const Bytes& p) { sent.push_back({to, type, p}); }));
        TableTiming quick;
        quick.firstBidDelayMs = quick.botDelayMs = quick.graceMs = quick.redealDelayMs = 0;
        table->setTiming(quick);
        for (int s = 0; s < 3; ++s) {
            Seat seat;
            seat.userId = kPlayer + s;
            seat.gold = 1000000;
            seat.bot = s != 0;
            table->setSeat(s, seat);
        }
        Table& t = *table;
        t.startHand(now);
        for (int i = 0; i < 5000 && t.phase() != Table::Phase::Over; ++i) {
            if (t.phase() == Table::Phase::Playing) return t.actor() == kPlayer && t.landlord() == kPlayer;
            if (t.phase() == Table::Phase::Doubling) t.doubleUp(kPlayer, false, now);
            if (t.actor() == kPlayer) {
                if (t.phase() == Table::Phase::Calling) t.call(kPlayer, true, now);
                if (t.phase() == Table::Phase::Grabbing) t.grab(kPlayer, true, now);
                if (t.phase() == Table::Phase::OpenHand) t.openHand(kPlayer, false, now);
            }
            t.tick(++now);
        }
        return false;
    }
    const Bytes& hand() const { return table->handOf(0); }
};

// The cards of the hand for the ranks asked (1 = three ... 13 = two), a different card each time; a
// rank written as its negative is a wildcard standing in for it. Empty when the hand lacks one.
bool pick(const Bytes& hand, int wildRank, const std::vector<int>& ranks, Bytes& played, Bytes& counted) {
    played.clear();
    counted.clear();
    Bytes rest = hand;
    for (int r : ranks) {
        const bool wild = r < 0;
        const int want = wild ? wildRank : r;
        auto it = std::find_if(rest.begin(), rest.end(), [&](uint8_t c) {
            return cardRank(c) == want && (wild || wildRank == 0 || cardRank(c) != wildRank);
        });
        if (want == 0 || it == rest.end()) return false;
        played.push_back(*it);
        counted.push_back(wild ? uint8_t((*it & 0xF0) | -r) : *it);
        rest.erase(it);
    }
    return true;
}

struct RunCase {
    const char* what;
    bool wildcards;
    std::vector<int> ranks;
    bool taken;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.what; }

class TableRuns : public ::testing::TestWithParam<RunCase> {};

// The two ends every run: J Q K A 2 is no straight, K K A A 2 2 no run of pairs, whether the two is
// natural or a wildcard's reading; the same runs ending at the ace are taken.
TEST_P(TableRuns, ARunThroughTheTwoIsRefusedAndOneToTheAceTaken) {
    const RunCase& c = GetParam();
    LeadingTable lt;
    Bytes played, counted;
    bool found = false;
    for (uint64_t seed = 1; seed <= 3000 && !found; ++seed)
        found = lt.deal(seed, c.wildcards) && pick(lt.hand(), lt.table->wildRank(), c.ranks, played, counted);
    ASSERT_TRUE(found) << "no deal lets the landlord lead " << c.what;
    const Bytes before = lt.hand();
    lt.sent.clear();
    const auto result = lt.table->play(kPlayer, played, counted, lt.now);
    if (!c.taken) {
        EXPECT_EQ(result, Table::PlayResult::Illegal);
        EXPECT_TRUE(lt.sent.empty()) << "nothing is told of a refused play";
        EXPECT_EQ(lt.hand(), before);
        EXPECT_EQ(lt.table->actor(), kPlayer) << "the lead stays with the player";
        EXPECT_EQ(lt.table->phase(), Table::Phase::Playing);
        return;
    }
    ASSERT_EQ(result, Table::PlayResult::Ok);
    ASSERT_EQ(lt.sent.size(), 1u) << "the play is told to the player (the other seats are the server's)";
    EXPECT_EQ(lt.sent[0].type, msgType(7, 1, 3));
    EXPECT_EQ(lt.hand().size(), before.size() - played.size());
    EXPECT_NE(lt.table->actor(), kPlayer);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TableRuns,
    ::testing::Values(RunCase{"J Q K A 2", false, {9, 10, 11, 12, 13}, false},
                      RunCase{"K K A A 2 2", false, {11, 11, 12, 12, 13, 13}, false},
                      RunCase{"J Q K A and a wildcard as the 2", true, {9, 10, 11, 12, -13}, false},
                      RunCase{"K K A A 2 and a wildcard as the other 2", true, {11, 11, 12, 12, 13, -13}, false},
                      RunCase{"10 J Q K A", false, {8, 9, 10, 11, 12}, true},
                      RunCase{"Q Q K K A A", false, {10, 10, 11, 11, 12, 12}, true}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return "Case" + std::to_string(info.index); });

// A card the hand does not hold is refused, however it comes: another seat's card, one card played
// twice, a byte that is no card, or a held card counted as another. Then the player's
// own card is taken.
TEST(TableRefusals, ACardTheHandDoesNotHoldIsRefused) {
    LeadingTable lt;
    bool found = false;
    for (uint64_t seed = 1; seed <= 200 && !found; ++seed) found = lt.deal(seed, false);
    ASSERT_TRUE(found);
    const Bytes before = lt.hand();
    ASSERT_GE(before.size(), 20u);
    const uint8_t own = before.front();
    const uint8_t others = lt.table->handOf(1).front();
    ASSERT_EQ(std::count(before.begin(), before.end(), others), 0);
    struct Case {
        const char* what;
        Bytes played, counted;
    } cases[] = {
        {"another seat's card", {others}, {others}},
        {"one card played twice", {own, own}, {own, own}},
        {"a byte that is no card", {0x5E}, {0x5E}},
        {"a held card counted as another seat's", {own}, {others}},
    };
    for (const Case& c : cases) {
        lt.sent.clear();
        EXPECT_NE(lt.table->play(kPlayer, c.played, c.counted, lt.now), Table::PlayResult::Ok) << c.what;
        EXPECT_TRUE(lt.sent.empty()) << c.what;
        EXPECT_EQ(lt.hand(), before) << c.what;
        EXPECT_EQ(lt.table->actor(), kPlayer) << c.what;
    }
    lt.sent.clear();
    ASSERT_EQ(lt.table->play(kPlayer, {own}, {own}, lt.now), Table::PlayResult::Ok);
    ASSERT_EQ(lt.sent.size(), 1u);
    EXPECT_EQ(lt.sent[0].type, msgType(7, 1, 3));
    EXPECT_EQ(lt.hand().size(), before.size() - 1);
}

}  // namespace
