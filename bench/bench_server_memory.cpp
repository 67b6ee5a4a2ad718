// The memory the local game server holds for clients that ask and never read: at the peak, while
// their answers pile up (up to the 1 MB a connection at which each is closed), and once they are all
// gone, which is to be about what it was before they came.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "Server.h"
// The server tests' own client, with a codec of its own.
#include "tests/TestClient.cpp"

namespace {

using servertest::Bytes;
using servertest::Pack;
using servertest::type;

double residentMb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A frame as the client writes it.
Bytes frame(int t, const Bytes& payload) {
    Pack f;
    f.s16(int(3 + payload.size())).s16(0).b(t >> 16).b(t >> 8).b(t);
    f.bytes.insert(f.bytes.end(), payload.begin(), payload.end());
    return f.bytes;
}

// A socket that logs on and then asks for the room list again and again, reading nothing.
struct Mute {
    int fd = -1;
    explicit Mute(uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        int small = 4096;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    ~Mute() {
        if (fd >= 0) ::close(fd);
    }
    void put(const Bytes& b) { (void)::send(fd, b.data(), b.size(), MSG_NOSIGNAL); }
};

void BM_ServerMemoryOfClientsThatNeverRead(benchmark::State& state) {
    const int clients = int(state.range(0));
    double peak = 0, after = 0, before = 0;
    for (auto _ : state) {
        ddzserver::ManualClock clock;
        ddzserver::ServerOptions opt;
        opt.port = 0;
        opt.log = [](const std::string&) {};
        opt.ioThreads = ddzserver::kProgramIoThreads;  // as the program runs
        ddzserver::Server server(clock, opt);
        std::string error;
        if (!server.listen(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        before = residentMb();
        const Bytes hello = [] {
            Bytes b{0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00};
            Bytes logon = frame(type(2, 1, 1), servertest::logonPayload("", "", 1));
            b.insert(b.end(), logon.begin(), logon.end());
            return b;
        }();
        Bytes asks;
        const Bytes ask = frame(type(6, 1, 35), Pack().s16(1).s32(1001).s16(2).s16(0).b(0).bytes);
        for (int i = 0; i < 100; ++i) asks.insert(asks.end(), ask.begin(), ask.end());
        std::vector<std::unique_ptr<Mute>> mutes;
        for (int i = 0; i < clients; ++i) {
            mutes.push_back(std::make_unique<Mute>(server.port()));
            if (i % 64 == 63) server.step(0);
        }
        for (int i = 0; i < 20; ++i) server.step(0);
        for (auto& m : mutes) m->put(hello);
        peak = before;
        // Until the server has closed every one of them for reading too slowly.
        for (int round = 0; round < 20000 && server.clientCount() > 0; ++round) {
            for (auto& m : mutes) m->put(asks);
            server.step(0);
            if (round % 16 == 0) peak = std::max(peak, residentMb());
        }
        peak = std::max(peak, residentMb());
        mutes.clear();
        // Half a second on, the worker threads have been quiet for a while.
        for (int i = 0; i < 50; ++i) server.step(10);
        after = residentMb();
        if (server.clientCount() > 0) state.SkipWithError("clients still connected");
    }
    state.counters["peak_mb"] = peak - before;
    state.counters["after_mb"] = after - before;
}

}  // namespace

BENCHMARK(BM_ServerMemoryOfClientsThatNeverRead)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
