// The memory the local game server program holds for clients that flood it and never read: each logs
// on and asks for the room list thousands of times in one write. The program itself is run, as
// shipped (`ddz_server --port 0`), as a child of the benchmark, and its own resident memory is read
// from the system. The answers pile up (a connection that owes more than 1 MB is closed by the
// server); the clients close after a while, or once the server has closed them all. Reported, in MB of
// the program's resident memory: before the clients came (`before_mb`), once they had logged on
// (`logged_on_mb`), at the peak (`peak_mb`) and at three times after they closed (`after_<time>_mb`);
// `idle_pct` is the machine's idle share meanwhile.
//
// By default one brief run: 500 clients that close after 4 s, measured 0.5 s, 1 s and 1.5 s after. With
// DDZ_MEMORY_LONG=7 the case as it was found, in 7 repetitions, each a program started anew (each row,
// then their mean, median and max; about a minute each): 2,000 clients that close after 20 s, measured
// 0.5 s, 5 s and 30 s after.
//
// The program is `server/ddz_server` in the build folder beside this benchmark, or DDZ_SERVER_PROGRAM.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The server tests' own client codec, and what they read off the machine.
#include "tests/Measure.h"
#include "tests/RawClient.h"
#include "tests/TestClient.cpp"

namespace {

using servertest::Bytes;

constexpr int kAsks = 3800;

// The repetitions of the long run, 0 for the brief one.
int longRun() {
    const char* v = std::getenv("DDZ_MEMORY_LONG");
    return v ? std::clamp(std::atoi(v), 0, 50) : 0;
}

std::string seconds(int64_t ms) {
    std::string s = std::to_string(ms / 1000);
    if (ms % 1000) s += "." + std::to_string(ms % 1000 / 100);
    return s + "s";
}

std::string programPath() {
    if (const char* p = std::getenv("DDZ_SERVER_PROGRAM")) return p;
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "server/ddz_server";
    std::string dir(self, size_t(n));
    return dir.substr(0, dir.rfind('/') + 1) + "server/ddz_server";
}

// The server program run as a child, its standard error dropped.
class Program {
public:
    explicit Program(const std::string& path) {
        int out[2];
        if (pipe(out) != 0) {
            m_error = "no pipe";
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], 1);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 2);
            ::close(out[0]);
            execl(path.c_str(), "ddz_server", "--port", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(out[1]);
        if (m_pid < 0) {
            ::close(out[0]);
            m_error = "cannot start " + path;
            return;
        }
        // "listening on 127.0.0.1:PORT", within 10 s.
        std::string line;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, size_t(n));
        }
        ::close(out[0]);
        const std::string lead = "listening on 127.0.0.1:";
        if (line.compare(0, lead.size(), lead) == 0) m_port = uint16_t(std::atoi(line.c_str() + lead.size()));
        if (m_port == 0) m_error = path + " did not say it listens: " + line;
    }
    ~Program() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    uint16_t port() const { return m_port; }
    const std::string& error() const { return m_error; }
    // VmRSS, as the system counts it for the program.
    double residentMb() const {
        FILE* f = std::fopen(("/proc/" + std::to_string(m_pid) + "/status").c_str(), "r");
        if (!f) return 0;
        char line[256];
        long kb = 0;
        while (std::fgets(line, sizeof line, f)) {
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
        }
        std::fclose(f);
        return double(kb) / 1024.0;
    }
    // Its open descriptors: its connections and a few of its own.
    size_t descriptors() const {
        DIR* d = opendir(("/proc/" + std::to_string(m_pid) + "/fd").c_str());
        if (!d) return 0;
        size_t n = 0;
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] != '.') ++n;
        }
        closedir(d);
        return n;
    }

private:
    pid_t m_pid = -1;
    uint16_t m_port = 0;
    std::string m_error;
};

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
    const std::string path = programPath();
    double before = 0, loggedOn = 0, peak = 0, idle = 0;
    std::vector<double> after(marks.size());
    auto sleep = [](int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    for (auto _ : state) {
        Program server(path);
        if (server.port() == 0) {
            state.SkipWithError(server.error().c_str());
            return;
        }
        sleep(200);
        before = server.residentMb();
        const size_t ownDescriptors = server.descriptors();
        servertest::IdleShare machine;
        std::vector<std::unique_ptr<servertest::RawClient>> mutes;
        for (size_t i = 0; i < clients; ++i)
            mutes.push_back(std::make_unique<servertest::RawClient>(server.port(), 4096));
        for (auto& m : mutes) m->put(servertest::hello());
        // Each reads until its profile has come, then never again.
        size_t pending = clients;
        for (int round = 0; round < 1000 && pending > 0; ++round) {
            for (auto& m : mutes) {
                if (m->loggedOn) continue;
                m->read([&](int t) {
                    if (t == servertest::type(2, 1, 2) && !m->loggedOn) {
                        m->loggedOn = true;
                        --pending;
                    }
                });
            }
            if (pending > 0) sleep(10);
        }
        if (pending > 0) {
            state.SkipWithError("clients not logged on");
            return;
        }
        sleep(100);
        loggedOn = server.residentMb();
        peak = loggedOn;
        for (auto& m : mutes) {
            m->put(asks);
            peak = std::max(peak, server.residentMb());
        }
        // Until the server has closed every one of them for reading too slowly, or they give up.
        for (int64_t waited = 0; waited < closeAfter && server.descriptors() > ownDescriptors; waited += 50) {
            sleep(50);
            peak = std::max(peak, server.residentMb());
        }
        mutes.clear();
        int64_t at = 0;
        for (size_t k = 0; k < marks.size(); ++k) {
            sleep(marks[k] - at);
            at = marks[k];
            after[k] = server.residentMb();
        }
        idle = machine.percent();
        if (server.descriptors() > ownDescriptors) state.SkipWithError("clients still connected");
    }
    state.counters["before_mb"] = before;
    state.counters["logged_on_mb"] = loggedOn;
    state.counters["peak_mb"] = peak;
    for (size_t k = 0; k < marks.size(); ++k) state.counters["after_" + seconds(marks[k]) + "_mb"] = after[k];
    state.counters["idle_pct"] = idle;
}

}  // namespace

BENCHMARK(BM_ServerMemoryOfClientsThatNeverRead)
    ->Arg(longRun() ? 2000 : 500)
    ->Iterations(1)
    ->Repetitions(std::max(1, longRun()))
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);
