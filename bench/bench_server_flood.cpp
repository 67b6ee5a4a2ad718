// What one client's flood costs the others: many logged-on connections each send a run of room-list
// requests in one write, all at once, while a probe connection asks once every 20 ms. Reported: the
// probe's waits for its answers while the flood is answered (`probe_p50_ms`, `probe_p99_ms`,
// `probe_max_ms`), the flood's own cost (`ns_per_event`, from its first write to its last answer) and
// the machine's idle share meanwhile (`idle_pct`).
//
// Arguments: connections, requests each. Registered: 6,000 connections of 100 (600,000 events) and of
// 500 (3,000,000 events), on a server with the program's socket threads; a run of both takes about
// 10 s. `--benchmark_filter=BM_ServerFlood/6000/100` runs the smaller one only.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <deque>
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
using servertest::hello;
using servertest::roomListRequest;
using servertest::type;
using Sock = servertest::RawClient;

constexpr int kRoomList = type(6, 1, 36);
constexpr int64_t kProbeEveryUs = 20000;
constexpr int64_t kLimitUs = 120 * 1000 * 1000;

int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double percentile(std::vector<int64_t> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return double(v[std::min(v.size() - 1, size_t(q * double(v.size())))]) / 1000.0;
}

// Reads every flood socket until all `expected` answers have come; the time of the last.
int64_t drain(std::vector<std::unique_ptr<Sock>>& socks, size_t expected, int64_t until) {
    int ep = epoll_create1(0);
    for (size_t i = 0; i < socks.size(); ++i) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = i;
        epoll_ctl(ep, EPOLL_CTL_ADD, socks[i]->fd, &ev);
    }
    size_t answers = 0;
    int64_t last = 0;
    std::vector<epoll_event> events(1024);
    while (answers < expected && nowUs() < until) {
        int n = epoll_wait(ep, events.data(), int(events.size()), 10);
        for (int i = 0; i < n; ++i) {
            Sock& s = *socks[events[i].data.u64];
            if (!s.read([&](int t) { answers += t == kRoomList; })) epoll_ctl(ep, EPOLL_CTL_DEL, s.fd, nullptr);
        }
        if (n > 0) last = nowUs();
    }
    ::close(ep);
    return answers < expected ? 0 : last;
}

// Asks once every 20 ms until `stop`, then waits for the answers still owed; the waits for the answers
// to what it asked from `from` on, in microseconds.
std::vector<int64_t> probe(Sock& s, const std::atomic<bool>& stop, const std::atomic<int64_t>& from) {
    std::vector<int64_t> waits;
    std::deque<int64_t> asked;
    int64_t next = nowUs();
    const int64_t owedFor = 10 * 1000 * 1000;
    int64_t giveUpAt = INT64_MAX;
    while (!asked.empty() || giveUpAt == INT64_MAX) {
        int64_t now = nowUs();
        if (giveUpAt == INT64_MAX && stop.load()) giveUpAt = now + owedFor;
        if (now >= giveUpAt) break;
        if (giveUpAt == INT64_MAX && now >= next) {
            s.put(roomListRequest());
            asked.push_back(now);
            next += kProbeEveryUs;
        }
        pollfd p{s.fd, POLLIN, 0};
        ::poll(&p, 1, int(std::clamp<int64_t>(next - nowUs(), 0, kProbeEveryUs) / 1000));
        const int64_t at = nowUs();
        s.read([&](int t) {
            if (t != kRoomList || asked.empty()) return;
            if (asked.front() >= from.load()) waits.push_back(at - asked.front());
            if (std::getenv("DDZ_FLOOD_TRACE")) std::fprintf(stderr, "%lld %lld\n", (long long)(asked.front() - from.load()) / 1000, (long long)(at - asked.front()) / 1000);
            asked.pop_front();
        });
    }
    return waits;
}

void BM_ServerFlood(benchmark::State& state) {
    const size_t connections = size_t(state.range(0));
    const size_t each = size_t(state.range(1));
    if (!servertest::descriptorsFor(connections + 1)) {
        state.SkipWithError("too few descriptors for the connections (ulimit -n)");
        return;
    }
    Bytes asks;
    for (size_t i = 0; i < each; ++i) asks.insert(asks.end(), roomListRequest().begin(), roomListRequest().end());
    ddzserver::keepMemoryReturnable();  // as the program does before its threads start
    std::vector<int64_t> waits;
    double nsPerEvent = 0, idle = 0;
    for (auto _ : state) {
        ddzserver::ServerOptions opt;
        opt.logonsPerSecond = opt.logonBurst = int(connections) + 1;
        servertest::RunningServer server(servertest::RunningServer::quiet(opt));
        if (!server.listening()) {
            state.SkipWithError(server.error().c_str());
            return;
        }
        // Everybody logs on first.
        std::vector<std::unique_ptr<Sock>> flood;
        for (size_t i = 0; i < connections; ++i) flood.push_back(std::make_unique<Sock>(server->port()));
        Sock probeSock(server->port());
        const Bytes hi = hello();
        size_t loggedOn = 0;
        const int64_t until = nowUs() + kLimitUs;
        probeSock.put(hi);
        for (auto& s : flood) s->put(hi);
        while (loggedOn < connections && nowUs() < until) {
            for (auto& s : flood) {
                if (s->loggedOn) continue;
                s->read([&](int t) {
                    if (t == type(2, 1, 2) && !s->loggedOn) {
                        s->loggedOn = true;
                        ++loggedOn;
                    }
                });
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        probeSock.read([](int) {});
        if (loggedOn < connections) {
            state.SkipWithError("not every connection logged on");
            return;
        }
        std::atomic<bool> answered{false};
        std::atomic<int64_t> from{INT64_MAX};
        std::vector<int64_t> probed;
        std::thread prober([&] { probed = probe(probeSock, answered, from); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        servertest::IdleShare machine;
        int64_t last = 0;
        const int64_t start = nowUs();
        from = start;
        std::thread reader([&] { last = drain(flood, connections * each, until); });
        for (auto& s : flood) s->put(asks);
        reader.join();
        answered = true;
        prober.join();
        idle = machine.percent();
        if (last == 0) {
            state.SkipWithError("the flood was not answered in time");
            return;
        }
        nsPerEvent = double(last - start) * 1000.0 / double(connections * each);
        waits.insert(waits.end(), probed.begin(), probed.end());
    }
    state.counters["events"] = double(connections * each);
    state.counters["ns_per_event"] = nsPerEvent;
    state.counters["probe_answers"] = double(waits.size());
    state.counters["probe_p50_ms"] = percentile(waits, 0.50);
    state.counters["probe_p99_ms"] = percentile(waits, 0.99);
    state.counters["probe_max_ms"] = waits.empty() ? 0.0 : percentile(waits, 1.0);
    state.counters["idle_pct"] = idle;
}

}  // namespace

BENCHMARK(BM_ServerFlood)->Args({6000, 100})->Args({6000, 500})->Iterations(1)->Unit(benchmark::kMillisecond);
