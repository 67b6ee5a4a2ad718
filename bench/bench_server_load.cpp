// Many clients at once against the local game server on loopback: each connects (all together),
// logs on as a guest, sits down with two of the server's seats (no delay for them) and plays its
// own seat: no bids, passes when following, its lowest card when leading. Reported: the times from
// each request to its answer (p50, p99, max), the connections lost and the clients that did not
// finish in time.
//
// The clients are shared among a few threads (DDZ_LOAD_THREADS, 4 by default), each with its own
// sockets, as many separate players would be: one thread playing for all would keep answers waiting
// in its sockets while it writes for the others, and count that as the server's time. An answer's time
// is when its socket's readiness was collected, not when the thread got round to it in that batch.
// The server reads and writes its sockets on DDZ_LOAD_IO_THREADS threads (4; 0 for none, the game's
// thread doing it all). DDZ_LOAD_SERVER_CPU ("2" or "2,3,4,5") pins the server's game thread to the
// first CPU and its socket threads to the others (to all of them when there is one), and
// DDZ_LOAD_CLIENT_CPUS ("6,7,8,9") the clients' threads, so that on a shared machine the two sides do
// not compete with each other for the same cores.
//
// Brief by default (200 clients, one hand each); DDZ_LOAD_CLIENTS (at most 5000) and DDZ_LOAD_HANDS
// (at most 10) make it larger: bench/server_load.sh runs 3,000 clients. A run stops after 120 s.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Clock.h"
#include "Server.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kOpenedPerTurn = 64;  // sockets a client thread opens between looking at its others
constexpr int type(int a, int b, int c) { return a * 65536 + b * 256 + c; }

int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int envNumber(const char* name, int fallback, int lo, int hi) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    return std::max(lo, std::min(hi, std::atoi(v)));
}

struct Out {
    Bytes b;
    Out& u8(int v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    Out& i16(int v) { return u8(v).u8(v >> 8); }
    Out& i32(int32_t v) { return i16(v & 0xFFFF).i16(int32_t(uint32_t(v) >> 16)); }
    Out& block(const Bytes& d) {
        i16(int(d.size()));
        b.insert(b.end(), d.begin(), d.end());
        return *this;
    }
    Out& text(const std::string& s) { return block(Bytes(s.begin(), s.end())); }
};

struct In {
    const uint8_t* p;
    size_t n, at = 0;
    uint32_t u(int w) {
        uint32_t v = 0;
        for (int i = 0; i < w; ++i) v |= uint32_t(at < n ? p[at++] : 0) << (8 * i);
        return v;
    }
    int8_t i8() { return int8_t(u(1)); }
    int32_t i32() { return int32_t(u(4)); }
    Bytes block() {
        size_t len = u(2);
        if (len == 0xFFFF) len = u(4);
        len = std::min(len, n - std::min(n, at));
        Bytes out(p + at, p + at + len);
        at += len;
        return out;
    }
};

Bytes frame(int t, const Bytes& payload) {
    Out f;
    f.i16(int(3 + payload.size())).i16(0).u8(t >> 16).u8(t >> 8).u8(t);
    f.b.insert(f.b.end(), payload.begin(), payload.end());
    return f.b;
}

Bytes logonRequest() {
    Out p;
    p.text("").text("").u8(1).i32(0).i16(0).i32(1001).u8(1).i32(1001313).text("1.0.0").text("LOAD");
    p.i16(1).i16(2).text("800x480").i32(3);
    for (int i = 0; i < 5; ++i) p.text("t");
    p.text("").text("t8").i32(0).text("t1").text("t4");
    return frame(type(2, 1, 1), p.b);
}

struct Client {
    int fd = -1;
    bool connected = false, done = false, lost = false;
    int32_t uid = 0, playId = 0, lastPlayer = 0;
    Bytes hand, in, out;
    int hands = 0;
    int bids = 0;  // bidding messages since the deal
    int64_t askedAt = 0;     // the request waiting for its answer, 0 for none
    bool starting = true;    // the log-on and the first sit-down, which every client makes at once
    int64_t firstCallAt = 0;  // a first call waits for the bidding to open, as the game's client does
};

class Load {
public:
    Load(uint16_t port, int clients, int hands) : m_port(port), m_handsEach(hands), m_clients(size_t(clients)) {}
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    void run(int64_t limitUs) {
        m_ep = epoll_create1(0);
        int64_t end = nowUs() + limitUs;
        std::vector<epoll_event> events(1024);
        size_t opened = 0;
        while (m_finished < m_clients.size() && nowUs() < end) {
            // Every client connects at once, as fast as the thread can open their sockets; each one
            // that is connected sends its log-on at once, as a phone would, not once all are open.
            for (size_t k = 0; k < kOpenedPerTurn && opened < m_clients.size(); ++k) open(opened++);
            int n = epoll_wait(m_ep, events.data(), int(events.size()), opened < m_clients.size() ? 0 : 5);
            m_collectedAt = nowUs();
            for (int i = 0; i < n; ++i) service(events[i].data.u32, events[i].events);
            int64_t now = nowUs();
            for (size_t i = 0; i < m_clients.size(); ++i) {
                Client& c = m_clients[i];
                if (c.firstCallAt && now >= c.firstCallAt) {
                    c.firstCallAt = 0;
                    ask(c, type(7, 1, 13), Out().i32(c.playId).i32(c.uid).u8(0).u8(0).b);
                }
            }
        }
        for (Client& c : m_clients) {
            if (c.fd >= 0) ::close(c.fd);
        }
        ::close(m_ep);
    }

    std::vector<int64_t> waits;  // microseconds from a request to its answer
    std::vector<int64_t> playWaits;  // the same without the start's log-on and sit-down
    size_t lost() const { return count([](const Client& c) { return c.lost; }); }
    size_t unfinished() const { return count([](const Client& c) { return !c.done && !c.lost; }); }
    int64_t handsPlayed() const {
        int64_t n = 0;
        for (const Client& c : m_clients) n += c.hands;
        return n;
    }

private:
    template <class F>
    size_t count(F f) const {
        return size_t(std::count_if(m_clients.begin(), m_clients.end(), f));
    }

    void open(size_t i) {
        Client& c = m_clients[i];
        c.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (c.fd < 0) return fail(c);
        int one = 1;
        setsockopt(c.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(m_port);
        if (::connect(c.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) return fail(c);
        epoll_event ev{};
        ev.events = EPOLLIN | EPOLLOUT;
        ev.data.u32 = uint32_t(i);
        epoll_ctl(m_ep, EPOLL_CTL_ADD, c.fd, &ev);
    }

    void fail(Client& c) {
        if (c.done || c.lost) return;
        c.lost = true;
        ++m_finished;
    }

    void finish(Client& c) {
        c.done = true;
        ++m_finished;
        epoll_ctl(m_ep, EPOLL_CTL_DEL, c.fd, nullptr);
        ::close(c.fd);
        c.fd = -1;
    }

    void write(Client& c, const Bytes& bytes) {
        c.out.insert(c.out.end(), bytes.begin(), bytes.end());
        while (!c.out.empty()) {
            ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n <= 0) return fail(c);
            c.out.erase(c.out.begin(), c.out.begin() + n);
        }
    }

    void ask(Client& c, int t, const Bytes& payload) {
        c.askedAt = nowUs();
        write(c, frame(t, payload));
    }

    void answered(Client& c) {
        // A request made while this batch was being handled is answered in a later one, so its answer
        // cannot be older than its request; the fallback is for safety.
        int64_t at = m_collectedAt >= c.askedAt ? m_collectedAt : nowUs();
        if (c.askedAt) {
            waits.push_back(at - c.askedAt);
            if (!c.starting) playWaits.push_back(at - c.askedAt);
        }
        c.askedAt = 0;
    }

    void service(uint32_t i, uint32_t ev) {
        Client& c = m_clients[i];
        if (c.done || c.lost) return;
        if (!c.connected && (ev & (EPOLLOUT | EPOLLERR | EPOLLHUP))) {
            int err = 0;
            socklen_t len = sizeof err;
            getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &err, &len);
            if (err != 0) return fail(c);
            c.connected = true;
            epoll_event mod{};
            mod.events = EPOLLIN;
            mod.data.u32 = i;
            epoll_ctl(m_ep, EPOLL_CTL_MOD, c.fd, &mod);
            // The handshake and the log-on in one write: a thread sending for hundreds of clients
            // would otherwise spend twice the system calls of the phones it stands for.
            Bytes hello{0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00};
            const Bytes logon = logonRequest();
            hello.insert(hello.end(), logon.begin(), logon.end());
            c.askedAt = nowUs();
            write(c, hello);
            return;
        }
        if (!(ev & (EPOLLIN | EPOLLERR | EPOLLHUP))) return;
        for (;;) {
            uint8_t buf[16384];
            ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return fail(c);
            if (n < 0) break;
            c.in.insert(c.in.end(), buf, buf + n);
        }
        size_t at = 0;
        while (c.in.size() - at >= 7 && !c.done && !c.lost) {
            size_t len = c.in[at] | (c.in[at + 1] << 8), head = 2;
            if (len == 0xFFFF) {
                if (c.in.size() - at < 10) break;
                len = c.in[at + 2] | (c.in[at + 3] << 8) | (size_t(c.in[at + 4]) << 16) | (size_t(c.in[at + 5]) << 24);
                head = 6;
            }
            if (c.in.size() - at < head + 2 + len) break;
            const uint8_t* f = c.in.data() + at + head + 2;
            handle(c, f[0] * 65536 + f[1] * 256 + f[2], In{f + 3, len - 3});
            at += head + 2 + len;
        }
        if (c.done) return;
        c.in.erase(c.in.begin(), c.in.begin() + long(at));
    }

    void handle(Client& c, int t, In in) {
        if (t == type(2, 1, 2)) {
            answered(c);
            c.uid = in.i32();
            ask(c, type(6, 1, 4), Out().i32(1001).i32(0).i32(2001).u8(0).text("no").b);
        } else if (t == type(7, 1, 1)) {
            answered(c);
            c.starting = false;
            in.i32();
            c.playId = in.i32();
            in.u(2), in.u(2);
            int32_t first = in.i32();
            in.block(), in.u(2), in.u(2), in.i32(), in.i8();
            c.hand = in.block();
            c.lastPlayer = 0;
            c.bids = 0;
            // The bidding opens 2.5 s after the deal; the first bidder's client waits for it.
            c.firstCallAt = first == c.uid ? nowUs() + 2600000 : 0;
        } else if (t == type(7, 1, 13)) {
            in.i32();
            int32_t who = in.i32();
            in.i8();
            int32_t next = in.i32();
            in.block();
            int action = in.i8();
            if (who == c.uid) answered(c);
            // The last one to bid calls when nobody has, as the server's seats do: no deal again.
            int yes = ++c.bids == 2 ? 1 : 0;
            if (next == c.uid && action == 1) ask(c, type(7, 1, 13), Out().i32(c.playId).i32(c.uid).u8(yes).u8(0).b);
            if (next == c.uid && action == 2)
                ask(c, type(7, 1, 14), Out().i32(c.playId).i32(c.uid).u8(0).u8(0).u8(0).text("").b);
        } else if (t == type(7, 1, 14)) {
            in.i32();
            int32_t who = in.i32();
            in.i8();
            int over = in.i8();
            int32_t next = in.i32();
            if (who == c.uid) answered(c);
            if (over == 2 && next == c.uid)
                ask(c, type(7, 1, 14), Out().i32(c.playId).i32(c.uid).u8(0).u8(0).u8(0).text("").b);
            if (over == 3) {
                if (next == c.uid) {
                    Bytes bottom = in.block();
                    c.hand.insert(c.hand.end(), bottom.begin(), bottom.end());
                    std::sort(c.hand.begin(), c.hand.end(), [](uint8_t a, uint8_t b) { return rank(a) < rank(b); });
                }
                ask(c, type(7, 1, 18), Out().i32(c.playId).i32(c.uid).u8(0).u8(0).i32(0).b);
            }
        } else if (t == type(7, 1, 18)) {
            in.i32();
            int32_t who = in.i32();
            int flag = in.i8();
            if (who == c.uid && flag != 3) answered(c);
            // Once the doubling is over the landlord declines to show his hand, which has no answer, and leads.
            if (who == c.uid && flag == 3) {
                write(c, frame(type(7, 1, 17), Out().i32(c.playId).i32(c.uid).u8(1001 & 0xFF).i32(c.uid).b));
                c.lastPlayer = 0;
                lead(c);
            }
        } else if (t == type(7, 1, 3)) {
            in.i32();
            int32_t who = in.i32();
            Bytes cards = in.block();
            int32_t next = in.i32();
            if (who == c.uid) answered(c);
            if (!cards.empty()) c.lastPlayer = who;
            if (next == c.uid && !c.hand.empty()) {
                if (c.lastPlayer == c.uid) {
                    lead(c);
                } else {
                    ask(c, type(7, 1, 3), Out().i32(c.playId).i32(c.uid).block({}).i32(-1).b);
                }
            }
        } else if (t == type(7, 1, 4)) {
            ++c.hands;
            if (c.hands >= m_handsEach) return finish(c);
            ask(c, type(6, 1, 11), Out().i32(1001).i32(c.uid).text("").text("no").b);
        } else if (t == 0) {
            // A refusal: the seat has made a mistake; auto-play finishes the hand.
            In r = in;
            r.u(3);
            r.i32();
            if (r.i8() != 0) {
                answered(c);
                ask(c, type(6, 1, 15), Out().i32(1001).i32(2001).i32(c.playId).i32(c.uid).u8(0).u8(0).b);
            }
        }
    }

    void lead(Client& c) {
        if (c.hand.empty()) return;
        Bytes lowest{c.hand.front()};
        c.hand.erase(c.hand.begin());
        ask(c, type(7, 1, 3), Out().i32(c.playId).i32(c.uid).block(lowest).i32(0).block(lowest).u8(1).u8(1).b);
    }

    static int rank(uint8_t card) { return (card >> 4) == 5 ? 13 + (card & 0x0F) : (card & 0x0F); }

    uint16_t m_port;
    int m_handsEach;
    std::vector<Client> m_clients;
    size_t m_finished = 0;
    int m_ep = -1;
    int64_t m_collectedAt = 0;  // when the current batch of socket events was collected
};

// "3,4,5" -> {3, 4, 5}; empty when unset.
std::vector<int> envCpus(const char* name) {
    std::vector<int> cpus;
    const char* v = std::getenv(name);
    for (const char* p = v; p && *p;) {
        char* end = nullptr;
        long n = std::strtol(p, &end, 10);
        if (end == p) break;
        if (n >= 0 && n < CPU_SETSIZE) cpus.push_back(int(n));
        p = *end ? end + 1 : end;
    }
    return cpus;
}

void pinTo(pthread_t t, const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus) CPU_SET(cpu, &set);
    pthread_setaffinity_np(t, sizeof set, &set);
}

void raiseFileLimit() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r);
    }
}

void BM_ServerUnderLoad(benchmark::State& state) {
    raiseFileLimit();
    const int clients = envNumber("DDZ_LOAD_CLIENTS", 200, 1, 5000);
    const int hands = envNumber("DDZ_LOAD_HANDS", 1, 1, 10);
    const int threads = std::min(clients, envNumber("DDZ_LOAD_THREADS", 4, 1, 16));
    const std::vector<int> clientCpus = envCpus("DDZ_LOAD_CLIENT_CPUS");
    const std::vector<int> serverCpu = envCpus("DDZ_LOAD_SERVER_CPU");
    const int ioThreads = envNumber("DDZ_LOAD_IO_THREADS", int(ddzserver::kProgramIoThreads), 0, 64);
    for (auto _ : state) {
        ddzserver::SteadyClock clock;
        ddzserver::ServerOptions opt;
        opt.port = 0;
        opt.seed = 1;
        opt.timing.botDelayMs = 0;
        opt.log = [](const std::string&) {};
        opt.ioThreads = unsigned(ioThreads);
        ddzserver::Server server(clock, opt);
        std::string error;
        // The socket threads start in `listen` and keep the CPUs of the thread that starts them.
        cpu_set_t before;
        pthread_getaffinity_np(pthread_self(), sizeof before, &before);
        if (!serverCpu.empty())
            pinTo(pthread_self(), serverCpu.size() > 1 ? std::vector<int>(serverCpu.begin() + 1, serverCpu.end())
                                                       : serverCpu);
        bool listening = server.listen(&error);
        pthread_setaffinity_np(pthread_self(), sizeof before, &before);
        if (!listening) {
            state.SkipWithError(("the server does not listen: " + error).c_str());
            return;
        }
        std::atomic<bool> stop{false};
        std::thread serving([&] {
            while (!stop) server.step(5);
        });
        pthread_setname_np(serving.native_handle(), "ddz_game");
        if (!serverCpu.empty()) pinTo(serving.native_handle(), {serverCpu.front()});
        std::vector<std::unique_ptr<Load>> loads;
        for (int i = 0; i < threads; ++i)
            loads.push_back(std::make_unique<Load>(server.port(), clients / threads + (i < clients % threads), hands));
        std::vector<std::thread> playing;
        for (int i = 0; i < threads; ++i) {
            playing.emplace_back([&, i] { loads[size_t(i)]->run(120 * 1000000LL); });
            if (!clientCpus.empty()) pinTo(playing.back().native_handle(), {clientCpus[size_t(i) % clientCpus.size()]});
        }
        for (std::thread& t : playing) t.join();
        stop = true;
        serving.join();
        std::vector<int64_t> w, play;
        size_t lost = 0, unfinished = 0;
        int64_t handsPlayed = 0;
        for (const auto& load : loads) {
            w.insert(w.end(), load->waits.begin(), load->waits.end());
            play.insert(play.end(), load->playWaits.begin(), load->playWaits.end());
            lost += load->lost();
            unfinished += load->unfinished();
            handsPlayed += load->handsPlayed();
        }
        std::sort(w.begin(), w.end());
        std::sort(play.begin(), play.end());
        auto of = [](const std::vector<int64_t>& v, double q) {
            return v.empty() ? 0.0 : double(v[std::min(v.size() - 1, size_t(q * double(v.size())))]) / 1000.0;
        };
        auto at = [&](double q) { return of(w, q); };
        state.counters["clients"] = clients;
        state.counters["threads"] = threads;
        state.counters["io_threads"] = ioThreads;
        state.counters["lost"] = double(lost);
        state.counters["unfinished"] = double(unfinished);
        state.counters["hands"] = double(handsPlayed);
        state.counters["requests"] = double(w.size());
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        // For reading the figure above: the same without the start, where every client logs on at once.
        state.counters["p99_play_ms"] = of(play, 0.99);
        state.counters["max_ms"] = w.empty() ? 0.0 : double(w.back()) / 1000.0;
    }
}

}  // namespace

BENCHMARK(BM_ServerUnderLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
