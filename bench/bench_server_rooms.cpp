// Hands per second that one player in trustee gets from the local game server, on a fresh server and
// after many private rooms were opened and left: by connections that then closed, by two connections
// each opening the next room and joining the other's during its hand, or by a guest leaving his seat
// during the hand before the host's connection closed. What those rooms leave behind must not slow
// the hands of the players who come after.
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
        int32_t userId = 0;
        return logOn(c, userId);
    }
    bool logOn(TestClient& c, int32_t& userId) {
        c.handshake();
        c.request(type(2, 1, 1), servertest::logonPayload("", "", 1));
        Frame f;
        if (!await(c, type(2, 1, 2), &f)) return false;
        userId = f.body().s32();
        return true;
    }
    bool open(TestClient& c, std::string& password) {
        c.request(type(6, 1, 52), Pack().s32(3002).s16(1).s16(0).bytes);
        Frame f;
        if (!await(c, 0, &f)) return false;
        password = servertest::readRoot(f).reason;
        password = password.substr(0, password.find(','));
        return true;
    }
    bool join(TestClient& c, const std::string& password) {
        c.request(type(6, 1, 51), Pack().text(password).bytes);
        Frame f;
        return await(c, 0, &f) && servertest::readRoot(f).result == 0;
    }
    void ready(TestClient& c, int32_t userId) {
        c.request(type(6, 1, 55), Pack().s32(3002).s32(0).s32(userId).b(1).b(0).bytes);
    }
    // Both ready, and the deal reaches the second.
    bool deal(TestClient& a, int32_t aId, TestClient& b, int32_t bId) {
        ready(a, aId);
        ready(b, bId);
        return await(b, type(7, 1, 1));
    }
    // Each room opened by a guest of its own, whose connection then closes.
    bool openAndClose(int64_t rooms) {
        for (int64_t i = 0; i < rooms; ++i) {
            TestClient c(server->port());
            std::string password;
            if (!logOn(c) || !open(c, password)) return false;
            c.close();
            server->step(0);
        }
        return true;
    }
    // Two connections, each opening the next room and joining the other's while its hand goes on.
    bool openAndJoinDuringHands(int64_t rooms) {
        TestClient x(server->port()), y(server->port());
        int32_t xId = 0, yId = 0;
        if (!logOn(x, xId) || !logOn(y, yId)) return false;
        for (int64_t i = 0; i < rooms; ++i) {
            TestClient& opener = i % 2 ? y : x;
            TestClient& joiner = i % 2 ? x : y;
            std::string password;
            if (!open(opener, password) || !join(joiner, password)) return false;
            if (!deal(opener, i % 2 ? yId : xId, joiner, i % 2 ? xId : yId)) return false;
        }
        return true;
    }
    // A guest joins each room, leaves his seat during its hand, and the host's connection closes.
    bool leaveSeatsDuringHands(int64_t rooms) {
        TestClient guest(server->port());
        int32_t guestId = 0;
        if (!logOn(guest, guestId)) return false;
        for (int64_t i = 0; i < rooms; ++i) {
            TestClient host(server->port());
            int32_t hostId = 0;
            std::string password;
            if (!logOn(host, hostId) || !open(host, password) || !join(guest, password)) return false;
            if (!deal(host, hostId, guest, guestId)) return false;
            guest.request(type(6, 1, 55), Pack().s32(3002).s32(0).s32(guestId).b(3).b(0).bytes);
            server->step(0);
            host.close();
            server->step(0);
        }
        return true;
    }
    bool openAndLeave(int64_t rooms, int way) {
        bool ok = way == 0 ? openAndClose(rooms) : way == 1 ? openAndJoinDuringHands(rooms) : leaveSeatsDuringHands(rooms);
        for (int i = 0; i < 10; ++i) server->step(0);
        return ok;
    }
};

void BM_ServerHandsAfterPrivateRooms(benchmark::State& state) {
    Rig rig;
    if (!rig.server || !rig.openAndLeave(state.range(0), int(state.range(1)))) {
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

// A fresh server, and one after 20,000 rooms opened and left in each of the three ways.
BENCHMARK(BM_ServerHandsAfterPrivateRooms)
    ->Args({0, 0})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({20000, 2})
    ->ArgNames({"rooms", "way"})
    ->Unit(benchmark::kMillisecond);
