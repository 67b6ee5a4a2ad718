// Hands per second that the local game server plays on its own, with three seats it plays itself.
#include <benchmark/benchmark.h>

#include "Table.h"
#include "Wire.h"

namespace {

using namespace ddzserver;

void playHands(benchmark::State& state, bool encode) {
    RoomConfig room;
    room.zoneId = 2001;
    room.wildcards = state.range(0) != 0;
    size_t bytes = 0;
    int8_t sequence = 0;
    Table table(room, 42, [&](int32_t, int type, const Bytes& payload) {
        bytes += encodeServerFrame(type, payload, sequence++).size();
    });
    TableTiming quick;
    quick.firstBidDelayMs = quick.botDelayMs = quick.graceMs = quick.redealDelayMs = 0;
    table.setTiming(quick);
    for (int s = 0; s < 3; ++s) {
        Seat seat;
        seat.userId = 900 + s;
        seat.gold = 1000000000;
        // One seat in auto-play receives every message, as a player's connection would.
        seat.bot = !(encode && s == 0);
        seat.trustee = encode && s == 0;
        table.setSeat(s, seat);
    }
    int64_t now = 0;
    int64_t hands = 0;
    for (auto _ : state) {
        table.startHand(now);
        while (table.phase() != Table::Phase::Over) table.tick(++now);
        ++hands;
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(hands);
    state.counters["hands/s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}

void BM_ServerHands(benchmark::State& state) { playHands(state, false); }
void BM_ServerHandsWithFrames(benchmark::State& state) { playHands(state, true); }

}  // namespace

BENCHMARK(BM_ServerHands)->Arg(0)->Arg(1);
BENCHMARK(BM_ServerHandsWithFrames)->Arg(0)->Arg(1);
