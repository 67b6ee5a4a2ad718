// The memory the local game server holds for clients that flood it and never read: each logs on and
// asks for the room list thousands of times in one write, on a server with the program's socket
// threads and allocator settings, run as the program runs it. The answers pile up (a connection that
// owes more than 1 MB is closed by the server); the clients close after a while, or once the server has
// closed them all. Reported, in MB over what the process held before they came: the peak (`peak_mb`) and the
// resident memory at three times after they closed (`after_<time>_mb`), which is to be about what it
// was before; `in_use_mb` is what the allocator counts as in use at the last of them, `idle_pct` the
// machine's idle share meanwhile.
//
// By default one brief run: 500 clients that close after 4 s, measured 0.5 s, 1 s and 1.5 s after. With
// DDZ_MEMORY_LONG=7 the case as it was found, in 7 repetitions (each row, then their mean, median and
// max; about a minute each): 2,000 clients that close after 20 s, measured 0.5 s, 5 s and 30 s after.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Allocator.h"
// The server tests' own client codec, and what they read off the machine.
#include "tests/Measure.h"
#include "tests/RawClient.h"
#include "tests/RunningServer.h"
#include "tests/TestClient.cpp"

namespace {

using servertest::Bytes;

constexpr int kAsks = 3800;

// The repetitions of the long run, 0 for the brief one.
int longRun() {
    const char* v = std::getenv("DDZ_MEMORY_LONG");
    return v ? std::clamp(std::atoi(v), 0, 50) : 0;
}

double inUseMb() {
    struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

std::string seconds(int64_t ms) {
    std::string s = std::to_string(ms / 1000);
    if (ms % 1000) s += "." + std::to_string(ms % 1000 / 100);
    return s + "s";
}

void BM_ServerMemoryOfClientsThatNeverRead(benchmark::State& state) {
    const size_t clients = size_t(state.range(0));
    const int64_t closeAfter = longRun() ? 20000 : 4000;
    const std::vector<int64_t> marks = longRun() ? std::vector<int64_t>{500, 5000, 30000}
                                                 : std::vector<int64_t>{500, 1000, 1500};
    if (!servertest::descriptorsFor(clients)) {
        state.SkipWithError("too few descriptors for the clients (ulimit -n)");
        return;
    }
    Bytes asks;
    for (int i = 0; i < kAsks; ++i)
        asks.insert(asks.end(), servertest::roomListRequest().begin(), servertest::roomListRequest().end());
    ddzserver::keepMemoryReturnable();  // as the program does before its threads start
    double before = 0, peak = 0, inUse = 0, idle = 0;
    std::vector<double> after(marks.size());
    for (auto _ : state) {
        servertest::RunningServer server(servertest::RunningServer::quiet());
        if (!server.listening()) {
            state.SkipWithError(server.error().c_str());
            return;
        }
        auto sleep = [](int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        before = servertest::residentMb();
        servertest::IdleShare machine;
        std::vector<std::unique_ptr<servertest::RawClient>> mutes;
        for (size_t i = 0; i < clients; ++i)
            mutes.push_back(std::make_unique<servertest::RawClient>(server->port(), 4096));
        for (auto& m : mutes) m->put(servertest::hello());
        for (int i = 0; i < 200 && server->clientCount() < clients; ++i) sleep(10);
        sleep(100);  // logged on
        peak = before;
        for (auto& m : mutes) {
            m->put(asks);
            peak = std::max(peak, servertest::residentMb());
        }
        // Until the server has closed every one of them for reading too slowly, or they give up.
        for (int64_t waited = 0; waited < closeAfter && server->clientCount() > 0; waited += 50) {
            sleep(50);
            peak = std::max(peak, servertest::residentMb());
        }
        mutes.clear();
        int64_t at = 0;
        for (size_t k = 0; k < marks.size(); ++k) {
            sleep(marks[k] - at);
            at = marks[k];
            after[k] = servertest::residentMb();
        }
        inUse = inUseMb();
        idle = machine.percent();
        if (server->clientCount() > 0) state.SkipWithError("clients still connected");
    }
    state.counters["before_mb"] = before;
    state.counters["peak_mb"] = peak - before;
    for (size_t k = 0; k < marks.size(); ++k) state.counters["after_" + seconds(marks[k]) + "_mb"] = after[k] - before;
    state.counters["in_use_mb"] = inUse;
    state.counters["idle_pct"] = idle;
}

}  // namespace

BENCHMARK(BM_ServerMemoryOfClientsThatNeverRead)
    ->Arg(longRun() ? 2000 : 500)
    ->Iterations(1)
    ->Repetitions(std::max(1, longRun()))
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);
