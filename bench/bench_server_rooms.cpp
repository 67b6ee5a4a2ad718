// Hands per second that one player in trustee gets from the local game server, on a fresh server and
// after many private rooms were opened and left by connections that then closed: what those rooms
// leave behind must not slow the hands of the players who come after.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Clock.h"
#include "Server.h"
// The server tests' own client, with a codec of its own.
#include "tests/TestClient.cpp"

namespace {

using servertest::Frame;
using servertest::Pack;
using servertest::TestClient;
using servertest::type;

struct Rig {
    ddzserver::ManualClock clock;
    std::unique_ptr<ddzserver::Server> server;

    Rig() {
        ddzserver::ServerOptions opt;
        opt.port = 0;
        opt.log = [](const std::string&) {};
        opt.timing.firstBidDelayMs = opt.timing.botDelayMs = opt.timing.redealDelayMs = 0;
        // The clock runs far ahead of the player's heartbeats here.
        opt.silenceLimitMs = INT64_MAX / 4;
        opt.startGold = 1000000000;  // hands without end need the gold for them
        server = std::make_unique<ddzserver::Server>(clock, opt);
        std::string error;
        if (!server->listen(&error)) server.reset();
    }
    // Runs the server, moving its clock, until a frame of the type reaches the client.
    bool await(TestClient& c, int t, Frame* out = nullptr, int64_t tickMs = 1) {
        for (int i = 0; i < 100000; ++i) {
            clock.advance(tickMs);
            server->step(0);
            if (!c.readAvailable()) return false;
            Frame f;
            if (c.take(t, f)) {
                if (out) *out = f;
                c.frames().clear();
                return true;
            }
            c.frames().clear();
        }
        return false;
    }
    bool logOn(TestClient& c) {
        c.handshake();
        c.request(type(2, 1, 1), servertest::logonPayload("", "", 1));
        return await(c, type(2, 1, 2));
    }
    // Each room opened by a guest of its own, whose connection then closes.
    bool openAndLeave(int64_t rooms) {
        for (int64_t i = 0; i < rooms; ++i) {
            TestClient c(server->port());
            if (!logOn(c)) return false;
            c.request(type(6, 1, 52), Pack().s32(3002).s16(1).s16(0).bytes);
            if (!await(c, 0)) return false;
            c.close();
            server->step(0);
        }
        for (int i = 0; i < 10; ++i) server->step(0);
        return true;
    }
};

void BM_ServerHandsAfterPrivateRooms(benchmark::State& state) {
    Rig rig;
    if (!rig.server || !rig.openAndLeave(state.range(0))) {
        state.SkipWithError("the server did not take the rooms");
        return;
    }
    TestClient player(rig.server->port());
    Frame deal;
    if (!rig.logOn(player)) {
        state.SkipWithError("no log-on");
        return;
    }
    player.request(type(6, 1, 4), Pack().s32(1001).s32(0).s32(2001).b(0).text("no").bytes);
    if (!rig.await(player, type(7, 1, 1), &deal)) {
        state.SkipWithError("no deal");
        return;
    }
    servertest::Unpack d = deal.body();
    d.s32();
    const int32_t playId = d.s32();
    player.request(type(6, 1, 15), Pack().s32(1001).s32(2001).s32(playId).s32(0).b(0).b(0).bytes);
    int64_t hands = 0;
    for (auto _ : state) {
        if (!rig.await(player, type(7, 1, 4), nullptr, 50)) {
            state.SkipWithError("a hand did not end");
            return;
        }
        ++hands;
        player.request(type(6, 1, 11), Pack().s32(1001).s32(0).text("").text("no").bytes);
        if (!rig.await(player, type(7, 1, 1))) {
            state.SkipWithError("no next deal");
            return;
        }
    }
    state.counters["hands/s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}

}  // namespace

// A fresh server, and one after 20,000 rooms opened and left.
BENCHMARK(BM_ServerHandsAfterPrivateRooms)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);
