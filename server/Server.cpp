#include "Server.h"
#include "Shed.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

namespace ddzserver {

namespace {

constexpr int kGameId = 1001;
constexpr size_t kMaxAccounts = 100000;
constexpr int64_t kFirstUserId = 100001;
constexpr size_t kTablesPerRound = 256;
// With socket threads the game runs many times a round, and a worker's answers wait for the timers'
// work of the run: a few tables a run keep that short.
constexpr size_t kTablesPerRun = 32;
// A hand's end is a few frames; far fewer than the 256 a sequence byte tells apart.
constexpr size_t kTableFramesKept = 64;
// A worker's turn at the game, and how many events go between handing out answers.
constexpr size_t kEventsPerHold = 256;
constexpr size_t kEventsPerAnswer = 32;
// A connection's events run in a turn: one, so that a turn of all the connections is as short as it
// can be; what a client sends in one write is answered in as many writes on a crowded server.
constexpr size_t kEventsPerTurn = 16;
constexpr unsigned kMaxIoThreads = 1u << IoWorker::kWorkerBits;

// Compares two secrets in time that depends on their lengths only.
bool sameSecret(const std::string& a, const std::string& b) {
    size_t n = std::max(a.size(), b.size());
    unsigned diff = unsigned(a.size() != b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned x = i < a.size() ? uint8_t(a[i]) : 0u;
        unsigned y = i < b.size() ? uint8_t(b[i]) : 0u;
        diff |= x ^ y;
    }
    return diff == 0;
}

bool allDigits(const std::string& s) {
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// Secrets come from the system's random source, never from the seed that makes a run repeatable.
void systemRandom(uint8_t* out, size_t n) {
    size_t got = 0;
    while (got < n) {
        ssize_t r = getrandom(out + got, n - got, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += size_t(r);
    }
    if (got < n) {
        // No getrandom: the library's own device, which reads the same source.
        std::random_device device;
        for (; got < n; ++got) out[got] = uint8_t(device());
    }
}

// A byte of the system's random source, each used once; they are drawn a block at a time, so that a
// burst of log-ons does not make a system call each.
uint8_t systemRandomByte() {
    thread_local uint8_t pool[256];
    thread_local size_t left = 0;
    if (left == 0) {
        systemRandom(pool, sizeof pool);
        left = sizeof pool;
    }
    return pool[--left];
}

// `n` characters of `alphabet`, each equally likely.
std::string randomText(size_t n, const std::string& alphabet) {
    std::string out;
    const unsigned size = unsigned(alphabet.size());
    const unsigned fair = 256 - 256 % size;  // bytes at or past this would favour the first characters
    while (out.size() < n) {
        uint8_t b = systemRandomByte();
        if (b < fair) out.push_back(alphabet[b % size]);
    }
    return out;
}

// The accept queue the system allows, rather than a small one of our own.
int systemBacklog() {
    std::ifstream in("/proc/sys/net/core/somaxconn");
    int n = 0;
    if (in >> n && n > 0) return n;
    return SOMAXCONN;
}

}  // namespace

Server::Server(Clock& clock, ServerOptions options) : m_clock(clock), m_opt(std::move(options)) {
    m_handlers = {
        {msgType(2, 1, 1), &Server::onLogon},           {msgType(2, 1, 3), &Server::onLogout},
        {msgType(18, 2, 1), &Server::onHeartbeat},      {msgType(17, 3, 6), &Server::onBackpack},
        {msgType(3, 1, 28), &Server::onGuild},          {msgType(1, 1, 1), &Server::onInfo},
        {msgType(17, 3, 12), &Server::onPropsInUse},    {msgType(1, 1, 70), &Server::onBuddyIds},
        {msgType(1, 1, 76), &Server::onTaskList},       {msgType(6, 1, 35), &Server::onRoomList},
        {msgType(6, 1, 16), &Server::onHall},           {msgType(6, 1, 4), &Server::onEnterGame},
        {msgType(6, 1, 11), &Server::onContinue},       {msgType(6, 1, 6), &Server::onQuickStart},
        {msgType(6, 1, 2), &Server::onLeave},           {msgType(6, 1, 15), &Server::onTrustee},
        {msgType(7, 1, 13), &Server::onCall},           {msgType(7, 1, 14), &Server::onGrab},
        {msgType(7, 1, 15), &Server::onOpenHand},       {msgType(7, 1, 17), &Server::onNoOpenHand},
        {msgType(7, 1, 18), &Server::onDouble},         {msgType(7, 1, 3), &Server::onPlay},
        {msgType(6, 1, 52), &Server::onCreatePrivate},  {msgType(6, 1, 51), &Server::onJoinPrivate},
        {msgType(6, 1, 55), &Server::onRoomUserAction}, {msgType(100, 1, 1), &Server::onChargeMenu},
        {msgType(6, 1, 14), &Server::onChat},
    };
    m_rooms = {
        {2001, "新手场", 2, 1000, 50, 20, 0, 0},        {2002, "初级场", 2, 5000, 200, 100, 0, 0},
        {2003, "高级场", 2, 50000, 1000, 500, 5, 0},    {4001, "癞子新手场", 4, 1000, 50, 20, 0, 0},
        {4002, "癞子高级场", 4, 30000, 500, 200, 0, 0},
    };
    m_logonTokens = m_opt.logonBurst;
}

Server::~Server() { close(); }

void Server::log(const std::string& line) {
    if (m_opt.log) {
        m_opt.log(line);
    } else {
        std::cerr << "[ddz_server] " << line << "\n";
    }
}

void Server::quietLog(Conn& c, const std::string& kind, const std::string& line) {
    if (c.repeats.empty()) c.repeatsSince = m_clock.nowMs();
    if (c.repeats[kind]++ == 0) log(line);
}

void Server::summarize(Conn& c) {
    for (const auto& [kind, n] : c.repeats) {
        if (n > 1)
            log("client " + std::to_string(c.channel) + ": " + std::to_string(n - 1) + " more lines of \"" + kind +
                "\" not written");
    }
    c.repeats.clear();
}

bool Server::listenOn(int family, uint16_t port, int& fd, std::string* error) {
    fd = ::socket(family, SOCK_STREAM, 0);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_storage addr{};
    socklen_t len = 0;
    if (family == AF_INET6) {
        // The IPv6 socket takes ::1 only; 127.0.0.1 has its own.
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        auto* a6 = reinterpret_cast<sockaddr_in6*>(&addr);
        a6->sin6_family = AF_INET6;
        a6->sin6_addr = in6addr_loopback;
        a6->sin6_port = htons(port);
        len = sizeof *a6;
    } else {
        auto* a4 = reinterpret_cast<sockaddr_in*>(&addr);
        a4->sin_family = AF_INET;
        a4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a4->sin_port = htons(port);
        len = sizeof *a4;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) < 0 || ::listen(fd, systemBacklog()) < 0) {
        int err = errno;
        if (error) *error = std::strerror(err);
        ::close(fd);
        fd = -1;
        errno = err;
        return false;
    }
    setNonBlocking(fd);
    return true;
}

bool Server::listen(std::string* error) {
    // A free port must be free on both loopbacks: a few tries, as another program may hold [::1] at it.
    for (int attempt = 0; attempt < (m_opt.port == 0 ? 20 : 1); ++attempt) {
        std::string why;
        if (!listenOn(AF_INET, m_opt.port, m_listenFd, &why)) {
            if (error) *error = why;
            return false;
        }
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        if (listenOn(AF_INET6, m_port, m_listen6Fd, &why)) break;
        if (errno == EADDRINUSE) {
            ::close(m_listenFd);
            m_listenFd = -1;
            if (m_opt.port == 0) continue;
            // A client that resolves "localhost" to ::1 would reach the other program.
            if (error) *error = "port " + std::to_string(m_port) + " is taken on [::1]: " + why;
            return false;
        }
        log("no IPv6 loopback (" + why + "): listening on 127.0.0.1 only");
        break;
    }
    if (m_listenFd < 0) {
        if (error) *error = "no port free on both 127.0.0.1 and [::1]";
        return false;
    }
    if (!startWorkers(error)) {
        close();
        return false;
    }
    m_lastBroadcast = m_clock.nowMs();
    m_logonTokensAt = m_clock.nowMs();
    return true;
}

bool Server::startWorkers(std::string* error) {
    m_io.listenFds.clear();
    for (int fd : {m_listenFd, m_listen6Fd}) {
        if (fd >= 0) m_io.listenFds.push_back(fd);
    }
    IoLimits limits;
    limits.maxFrame = m_opt.maxFrame;
    limits.maxQueued = m_opt.maxQueued;
    limits.maxConnections = m_opt.maxConnections;
    limits.acceptPauseMs = m_opt.acceptPauseMs;
    const unsigned threads = std::min(m_opt.ioThreads, kMaxIoThreads);
    auto serve = [this](unsigned worker, std::vector<IoEvent>& events, std::vector<IoCommand>& own) {
        this->serve(worker, events, own);
    };
    for (unsigned i = 0; i < std::max(1u, threads); ++i) {
        m_workers.push_back(std::make_unique<IoWorker>(
            i, limits, m_io, serve, threads > 0 ? static_cast<Clock&>(m_ioClock) : m_clock));
        m_io.workers.push_back(m_workers.back().get());
    }
    m_commands.resize(m_workers.size());
    // Every worker is ready before any of them runs, as they hand connections to each other.
    for (auto& w : m_workers) {
        if (!w->open(error)) return false;
    }
    if (threads > 0) {
        for (auto& w : m_workers) w->start();
    }
    return true;
}

void Server::close() {
    // The workers stop before any goes, as one may still hand a connection to another.
    for (auto& w : m_workers) w->stop();
    m_workers.clear();
    m_io.workers.clear();
    m_commands.clear();
    m_conns.clear();
    m_connById.clear();
    m_connOfUser.clear();
    m_pendingOut.clear();
    for (int* fd : {&m_listenFd, &m_listen6Fd}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

size_t Server::clientCount() {
    std::lock_guard<std::mutex> lock(m_game);
    return m_conns.size();
}

void Server::step(int timeoutMs) {
    std::vector<IoCommand> own;
    if (m_opt.ioThreads == 0) {
        // The worker's round is part of this one: it reads, and the game answers, on this thread.
        int64_t now = m_clock.nowMs();
        bool busy = !m_due.empty() && m_due.front().at <= now;
        if (!m_workers.empty()) m_workers.front()->round(busy ? 0 : std::max(0, timeoutMs));
        std::lock_guard<std::mutex> lock(m_game);
        finishRound(true);
        dispatch(0, &own);
    } else {
        // The workers run the game for what they read; this thread runs the timers of quiet spells,
        // a millisecond apart at the most often, so that it does not crowd the workers out of the game.
        // It also takes over the queue from a worker that has held the game for long enough.
        int64_t wait = std::max(0, timeoutMs);
        {
            std::lock_guard<std::mutex> lock(m_game);
            if (!m_due.empty())
                wait = std::clamp<int64_t>(m_due.front().at - m_clock.nowMs(), 1, std::max<int64_t>(1, wait));
        }
        {
            std::unique_lock<std::mutex> lock(m_queuedMutex);
            m_gameWake.wait_for(lock, std::chrono::milliseconds(wait), [this] { return m_gameCalled; });
            m_gameCalled = false;
        }
        runQueued(unsigned(m_workers.size()), nullptr);
    }
    if (m_opt.ioThreads == 0 && !m_workers.empty()) {
        // After what the timers handed out on the way.
        if (!own.empty()) m_workers.front()->post(own);
        m_workers.front()->runCommands();
    }
}

void Server::serve(unsigned worker, std::vector<IoEvent>& events, std::vector<IoCommand>& own) {
    if (m_opt.ioThreads == 0) {
        std::lock_guard<std::mutex> lock(m_game);
        for (IoEvent& e : events) onEvent(e);
        // Answers to what was read go out before the timers' work, which may be long after a quiet spell.
        flushPending();
        dispatch(worker, &own);
        return;
    }
    // No worker waits for the game: what it read is queued, and whoever runs the game takes it, so
    // a worker whose events another ran gets its answers through its queue.
    std::vector<Run> runs = splitByConnection(events);
    events.clear();
    bool crowded = false;
    {
        std::lock_guard<std::mutex> lock(m_queuedMutex);
        enqueue(runs);
        // More than a worker's turn waits: the game's thread runs it, and the workers go on reading
        // and writing for everybody, so that a request is read in its turn, not after a flood's.
        crowded = m_queuedEvents > kEventsPerHold;
        if (crowded) {
            m_gameCalled = true;
            m_gameWake.notify_one();
        }
    }
    if (!crowded) runQueued(worker, &own);
}

std::vector<Server::Run> Server::splitByConnection(std::vector<IoEvent>& events) {
    // A worker's events come a connection at a time; they are moved here, before the queue is locked,
    // so that the lock is held for a few steps a connection, not for every event.
    std::vector<Run> runs;
    for (size_t at = 0; at < events.size();) {
        size_t end = at + 1;
        while (end < events.size() && events[end].conn == events[at].conn) ++end;
        runs.push_back({events[at].conn, std::vector<IoEvent>(std::make_move_iterator(events.begin() + long(at)),
                                                              std::make_move_iterator(events.begin() + long(end)))});
        at = end;
    }
    return runs;
}

void Server::enqueue(std::vector<Run>& runs) {
    for (Run& run : runs) {
        auto [it, added] = m_inboxes.try_emplace(run.conn);
        const size_t n = run.events.size();
        m_queuedEvents += n;
        it->second.runs.push_back(std::move(run.events));
        // One that had nothing waiting and asks for no more than a turn goes ahead of those with a
        // backlog, so that its wait does not grow with the number of connections flooding the server.
        if (added) (n <= kEventsPerTurn ? m_fresh : m_turns).push_back(run.conn);
    }
}

size_t Server::runTurns(size_t limit, unsigned self, std::vector<IoCommand>* own) {
    {
        std::lock_guard<std::mutex> lock(m_queuedMutex);
        while (m_batch.size() < limit && !(m_fresh.empty() && m_turns.empty())) {
            std::deque<uint64_t>& from = m_fresh.empty() ? m_turns : m_fresh;
            const uint64_t conn = from.front();
            from.pop_front();
            auto it = m_inboxes.find(conn);
            Inbox& in = it->second;
            for (size_t n = std::min(kEventsPerTurn, limit - m_batch.size()); n > 0 && !in.runs.empty();) {
                std::vector<IoEvent>& run = in.runs.front();
                for (; n > 0 && in.next < run.size(); --n, --m_queuedEvents)
                    m_batch.push_back(std::move(run[in.next++]));
                if (in.next == run.size()) {
                    in.runs.pop_front();
                    in.next = 0;
                }
            }
            if (in.runs.empty()) {
                m_inboxes.erase(it);  // with what a flood made it hold
            } else {
                m_turns.push_back(conn);
            }
        }
    }
    const size_t ran = m_batch.size();
    for (size_t at = 0; at < ran;) {
        const size_t end = std::min(ran, at + kEventsPerAnswer);
        for (; at < end; ++at) onEvent(m_batch[at]);
        flushPending();
        dispatch(self, own);
    }
    m_batch.clear();
    return ran;
}

void Server::runQueued(unsigned self, std::vector<IoCommand>* own) {
    // A worker holds the game for a bounded share of the queue, so that its own connections get their
    // answers soon; what is left goes to the game's thread, which runs the timers after every share,
    // so that no table waits for a flood to be answered. Answers go out after every few events, not
    // once the queue is empty, which in a burst of log-ons could be many milliseconds later.
    const bool worker = own != nullptr;
    for (;;) {
        if (!m_game.try_lock()) return;  // its holder looks at the queue before it lets go
        size_t taken = 0;
        for (;;) {
            const size_t ran = runTurns(worker ? kEventsPerHold - taken : kEventsPerHold, self, own);
            taken += ran;
            if (ran == 0 || (worker && taken >= kEventsPerHold)) break;
            if (!worker) {
                finishRound(true);
                dispatch(self, own);
            }
        }
        // A worker serves a few due tables only, as its own answers wait for them: the game's thread
        // is called for the others.
        const bool tablesWait = finishRound(!worker);
        dispatch(self, own);
        m_game.unlock();
        std::lock_guard<std::mutex> lock(m_queuedMutex);
        if (tablesWait) {
            m_gameCalled = true;
            m_gameWake.notify_one();
        }
        if (m_fresh.empty() && m_turns.empty()) return;
        if (worker && taken >= kEventsPerHold) {
            m_gameCalled = true;
            m_gameWake.notify_one();
            return;
        }
        // Otherwise: events queued by a worker that found the game taken just before it was let go.
    }
}

bool Server::finishRound(bool allDue) {
    const bool tablesWait = timers(m_clock.nowMs(), allDue);
    if (m_anyClosing || !m_pendingLeave.empty()) settle();
    schedule();
    flushPending();
    // Closed connections go last, so that nothing above holds a reference to them.
    if (m_anyClosing) {
        m_anyClosing = false;
        m_conns.erase(std::remove_if(m_conns.begin(), m_conns.end(),
                                     [this](const std::unique_ptr<Conn>& c) {
                                         if (c->closing) m_connById.erase(c->id);
                                         return c->closing;
                                     }),
                      m_conns.end());
    }
    if (m_io.atCap.load() && m_io.open.load() < m_opt.maxConnections && m_io.atCap.exchange(false))
        log("below the cap of " + std::to_string(m_opt.maxConnections) + " connections again");
    return tablesWait;
}

void Server::dispatch(unsigned self, std::vector<IoCommand>* own) {
    for (size_t i = 0; i < m_commands.size(); ++i) {
        std::vector<IoCommand>& cmds = m_commands[i];
        if (cmds.empty()) continue;
        if (i == self && own) {
            for (IoCommand& c : cmds) own->push_back(std::move(c));
            cmds.clear();
            shed(cmds);
        } else {
            m_workers[i]->post(cmds);
        }
    }
}

void Server::onEvent(IoEvent& e) {
    if (e.kind == IoEvent::Kind::Log) {
        log(e.text);
        return;
    }
    const int64_t now = m_clock.nowMs();
    if (e.kind == IoEvent::Kind::Opened) {
        auto c = std::make_unique<Conn>();
        c->id = e.conn;
        c->worker = IoWorker::workerOf(e.conn);
        c->openedAt = c->lastRecv = c->lastSend = now;
        c->channel = m_nextChannel++;
        log("client " + std::to_string(c->channel) + " connected");
        m_connById[c->id] = c.get();
        m_conns.push_back(std::move(c));
        return;
    }
    auto it = m_connById.find(e.conn);
    if (it == m_connById.end() || it->second->closing) return;
    Conn& c = *it->second;
    if (e.kind == IoEvent::Kind::Closed) {
        c.ioClosed = true;
        drop(c, e.text);
        return;
    }
    // Only whole frames count as signs of life: a byte now and then keeps nobody connected.
    c.lastRecv = now;
    if (e.frame.handshake) c.handshaken = true;
    handleFrame(c, e.frame);
}

void Server::flushPending() {
    for (Conn* c : m_pendingOut) {
        c->queued = false;
        if (c->ioClosed || (c->pending.empty() && !c->closing)) continue;
        IoCommand cmd;
        cmd.order = ++m_commandsMade;
        cmd.conn = c->id;
        cmd.bytes.swap(c->pending);
        cmd.close = c->closing;
        if (c->closing) c->ioClosed = true;
        m_commands[c->worker].push_back(std::move(cmd));
    }
    m_pendingOut.clear();
    shed(m_pendingOut);
}

void Server::drop(Conn& c, const std::string& why) {
    if (c.closing) return;
    summarize(c);
    log("client " + std::to_string(c.channel) + " closed: " + why);
    c.closing = true;
    m_anyClosing = true;
    // Its worker is told at the end of the round, after what was answered before.
    if (!c.queued && !c.ioClosed) {
        c.queued = true;
        m_pendingOut.push_back(&c);
    }
    auto it = m_connOfUser.find(c.userId);
    if (it != m_connOfUser.end() && it->second == &c) m_connOfUser.erase(it);
}

void Server::bindUser(Conn& c, int32_t userId) {
    // The table frames it carried were another account's.
    if (c.userId != userId) c.tableFrames.clear();
    auto it = m_connOfUser.find(c.userId);
    if (it != m_connOfUser.end() && it->second == &c) m_connOfUser.erase(it);
    c.userId = userId;
    if (userId != 0 && !c.closing) m_connOfUser[userId] = &c;
}

void Server::settle() {
    // What a closed connection leaves behind is settled here, outside any table's own calls.
    for (auto& c : m_conns) {
        if (!c->closing || c->userId == 0 || connOf(c->userId)) continue;
        Table* t = tableOf(c->userId);
        Account* a = account(c->userId);
        // What the table sent on it, for the way back to send again what the client never read: the
        // start of a hand his continue asked for, say, which a hand that ends while he is away
        // needs before its end can be taken.
        if (t && a) a->beforeCut = {std::move(c->tableFrames), c->sequence};
        if (t && t->inHand()) {
            t->setAway(c->userId, true, m_clock.nowMs());
            touch(t);
        } else if (t) {
            // Out of a hand a closed connection leaves as on request, so that a room is gone once its
            // last player has gone. A private room keeps his seat while a friend is still in it: his
            // way back is to that room, its points and its count of hands, and his continue there.
            PrivateRoom* p = privateOfTable(t);
            if (!p && a) a->rejoinZone = t->room().zoneId;
            if (!p || !someoneElseIn(*p, c->userId)) m_pendingLeave.push_back(c->userId);
        }
        c->userId = 0;
    }
    std::vector<int32_t> leave;
    leave.swap(m_pendingLeave);
    for (int32_t uid : leave) leaveTable(uid, Leaving::cut);
}

void Server::send(Conn& c, int type, const Bytes& payload) {
    if (c.closing) return;
    Bytes frame = encodeServerFrame(type, payload, c.sequence);
    c.sequence = int8_t(uint8_t(uint8_t(c.sequence) + 1));
    c.pending.insert(c.pending.end(), frame.begin(), frame.end());
    if (!c.queued) {
        c.queued = true;
        m_pendingOut.push_back(&c);
    }
    c.lastSend = m_clock.nowMs();
}

Server::Conn* Server::connOf(int32_t userId) {
    auto it = m_connOfUser.find(userId);
    return it == m_connOfUser.end() ? nullptr : it->second;
}

void Server::sendToUser(int32_t userId, int type, const Bytes& payload) {
    if (Conn* c = connOf(userId)) send(*c, type, payload);
}

void Server::sendFromTable(int32_t userId, int type, const Bytes& payload) {
    Conn* c = connOf(userId);
    if (!c || c->closing) return;
    c->tableFrames.push_back({c->sequence, type, payload});
    if (c->tableFrames.size() > kTableFramesKept) c->tableFrames.erase(c->tableFrames.begin());
    send(*c, type, payload);
}

// A hand's end and its task list go out together, and the client shows the result only on the task
// list: a cut between them would leave it at a result that never shows. The re-connection names the
// last frame the client read, by its sequence byte; what the table sent after it goes again, then the
// end of a hand that ended after the connection was gone (`missedEnd`).
void Server::sendUnread(Conn& c, const TableFrames& frames, int32_t lastRead,
                        const std::vector<std::pair<int, Bytes>>& missedEnd) {
    const uint8_t read = uint8_t(lastRead);
    const uint8_t span = uint8_t(uint8_t(frames.next) - read);  // 1 when the client read the last frame
    std::vector<std::pair<int, const Bytes*>> unread;
    for (const SentFrame& f : frames.sent) {
        const uint8_t at = uint8_t(uint8_t(f.sequence) - read);
        if (at > 0 && at < span) unread.push_back({f.type, &f.payload});
    }
    for (const auto& f : missedEnd) unread.push_back({f.first, &f.second});
    // A hand that ended while the client was away ends at its table as it stood at the cut, as one
    // taken up again does: the plays between showed on no table, and told now they would be told as
    // if made now. A hand dealt meanwhile goes with its start, which its end needs to be taken.
    size_t end = unread.size();
    for (size_t i = 0; i < unread.size(); ++i) {
        if (unread[i].first == msgType(7, 1, 4)) end = i;
    }
    if (end < unread.size()) {
        for (size_t i = end; i-- > 0;) {
            if (unread[i].first != msgType(7, 1, 1)) continue;
            send(c, unread[i].first, *unread[i].second);
            break;
        }
    }
    for (size_t i = end < unread.size() ? end : 0; i < unread.size(); ++i) send(c, unread[i].first, *unread[i].second);
}

Server::Account* Server::account(int32_t userId) {
    const int64_t at = int64_t(userId) - kFirstUserId;
    return at >= 0 && at < int64_t(m_accounts.size()) ? &m_accounts[size_t(at)] : nullptr;
}

Server::Account& Server::newAccount() {
    Account& a = m_accounts.emplace_back();
    a.userId = int32_t(kFirstUserId + int64_t(m_accounts.size()) - 1);
    return a;
}

void Server::root(Conn& c, int answered, int result, const std::string& reason, int reasonType) {
    Writer w;
    w.type(answered).i32(c.userId).i8(result).str(reason).i16(reasonType);
    send(c, 0, w.bytes());
}

void Server::handleFrame(Conn& c, const ClientFrame& f) {
    // Whatever the frame does to the player's table (or to the one he leaves), its times are asked again.
    touch(tableOf(c.userId));
    if (f.handshake) {
        handleHandshake(c, f.payload);
        touch(tableOf(c.userId));
        return;
    }
    if (f.type == msgType(18, 0, 0)) {
        drop(c, "a second handshake on one connection");
        return;
    }
    auto it = m_handlers.find(f.type);
    if (it == m_handlers.end()) {
        quietLog(c, "no answer to", "client " + std::to_string(c.channel) + ": no answer to " + typeName(f.type));
        return;
    }
    if (c.userId == 0 && f.type != msgType(2, 1, 1) && f.type != msgType(18, 2, 1)) {
        quietLog(c, "before log-on ignored",
                 "client " + std::to_string(c.channel) + ": " + typeName(f.type) + " before log-on ignored");
        return;
    }
    Reader r(f.payload);
    (this->*(it->second))(c, r);
    if (r.overrun()) drop(c, "unparsable frame: " + typeName(f.type) + " shorter than its fields");
    touch(tableOf(c.userId));
}

void Server::handleHandshake(Conn& c, const Bytes& payload) {
    Handshake h;
    if (!parseHandshake(payload, h)) {
        drop(c, "unparsable frame: bad handshake");
        return;
    }
    bool accepted = true;
    if (h.reconnect) {
        Account* a = account(h.userId);
        accepted = a && sameSecret(a->password, h.password);
        if (accepted) {
            if (Conn* old = connOf(h.userId)) {
                a->beforeCut = {std::move(old->tableFrames), old->sequence};
                drop(*old, "replaced by a re-connection");
            }
            bindUser(c, h.userId);
        }
        log("client " + std::to_string(c.channel) + " re-connection of " + std::to_string(h.userId) +
            (accepted ? " accepted" : " refused"));
    }
    Writer w;
    w.i32(c.channel).boolean(accepted);
    send(c, msgType(18, 0, 0), w.bytes());
    // The client takes any handshake answer as the way back and does not read its flag: left open,
    // a refused connection would sit bound to nobody, every table request ignored, with the client
    // waiting at a table that is gone. Closed, it is a failed attempt the client counts to its give-up.
    if (h.reconnect && !accepted) {
        drop(c, "re-connection refused");
        return;
    }
    if (accepted && h.reconnect) {
        Table* t = tableOf(c.userId);
        Account& a = *account(c.userId);
        // In a hand the table's restore frame stands for whatever the client missed.
        if (t && t->inHand()) {
            t->setAway(c.userId, false, m_clock.nowMs());
            send(c, msgType(7, 1, 23), t->resumePayload(t->seatIndex(c.userId)));
        } else {
            sendUnread(c, a.beforeCut, h.lastServerSequence, a.missedEnd);
        }
        a.missedEnd.clear();
        a.beforeCut = {};
    }
}

Table* Server::addTable(std::unique_ptr<Table> table) {
    Table* raw = table.get();
    TableSlot& slot = m_tables[raw];
    slot.table = std::move(table);
    slot.serial = m_tablesMade;
    slot.due = INT64_MAX;
    touch(raw);
    return raw;
}

void Server::touch(Table* t) {
    if (t) m_touched.push_back(t);
}

void Server::schedule() {
    std::sort(m_touched.begin(), m_touched.end());
    m_touched.erase(std::unique(m_touched.begin(), m_touched.end()), m_touched.end());
    for (Table* t : m_touched) {
        auto it = m_tables.find(t);
        if (it == m_tables.end()) continue;  // gone in the meantime
        TableSlot& slot = it->second;
        int64_t due = t->dueAt();
        if (due == slot.due) continue;
        slot.due = due;
        if (due == INT64_MAX) continue;
        m_due.push_back({due, slot.serial, t});
        std::push_heap(m_due.begin(), m_due.end(), std::greater<Due>());
    }
    m_touched.clear();
}

bool Server::timers(int64_t now, bool allDue) {
    // The connections' own deadlines are seconds long: looking at them every tenth of a second will do.
    bool checkConns = now >= m_nextConnCheck;
    if (checkConns) m_nextConnCheck = now + 100;
    for (auto& c : m_conns) {
        if (!checkConns) break;
        if (c->closing) continue;
        if (!c->handshaken && now - c->openedAt > m_opt.handshakeLimitMs) {
            drop(*c, "no handshake within " + std::to_string(m_opt.handshakeLimitMs / 1000) + " s");
            continue;
        }
        if (now - c->lastRecv > m_opt.silenceLimitMs) {
            drop(*c, "silent for " + std::to_string((now - c->lastRecv) / 1000) + " s");
            continue;
        }
        if (!c->repeats.empty() && now - c->repeatsSince >= m_opt.logSummaryMs) summarize(*c);
        if (c->handshaken && now - c->lastSend >= m_opt.keepAliveMs)
            send(*c, msgType(127, 127, 127), Bytes());
    }
    if (now - m_lastBroadcast >= m_opt.broadcastMs) {
        m_lastBroadcast = now;
        for (auto& c : m_conns) {
            if (c->userId && !c->closing) pushBroadcast(*c);
        }
    }
    // Only the tables that are due, each once a round; the others cost nothing here. Every one of them
    // is served, in the order they fell due, so that no crowd of tables due at once starves those due
    // after it; the answers are handed out after every few.
    schedule();
    std::vector<Table*> due;
    const size_t chunk = m_opt.ioThreads > 0 ? kTablesPerRun : kTablesPerRound;
    for (;;) {
        due.clear();
        while (!m_due.empty() && m_due.front().at <= now && due.size() < chunk) {
            Due d = m_due.front();
            std::pop_heap(m_due.begin(), m_due.end(), std::greater<Due>());
            m_due.pop_back();
            auto it = m_tables.find(d.table);
            // An entry the table has moved from, or of a table gone since, is passed over.
            if (it == m_tables.end() || it->second.serial != d.serial || it->second.due != d.at) continue;
            it->second.due = INT64_MAX;
            due.push_back(d.table);
        }
        if (due.empty()) return false;
        for (Table* t : due) {
            // A table may go away while another runs its timers.
            if (!m_tables.count(t)) continue;
            t->tick(now);
            touch(t);
        }
        if (!allDue) return !m_due.empty() && m_due.front().at <= now;
        flushPending();
        dispatch(unsigned(m_workers.size()), nullptr);
    }
}

// ---- log-on and the lobby ----

bool Server::logonAllowed(Conn& c, const std::string& accountText, const std::string& password) {
    std::string who = "client " + std::to_string(c.channel);
    if (++c.logons > m_opt.logonsPerConnection) {
        drop(c, "too many log-ons on one connection");
        return false;
    }
    int64_t now = m_clock.nowMs();
    m_logonTokens = std::min<double>(m_opt.logonBurst,
                                     m_logonTokens + double(now - m_logonTokensAt) * m_opt.logonsPerSecond / 1000.0);
    m_logonTokensAt = now;
    if (m_logonTokens < 1) {
        quietLog(c, "log-on refused: too many log-ons a second", who + " log-on refused: too many log-ons a second");
        root(c, msgType(2, 1, 1), 1, "服务器繁忙，请稍后再试", 0);
        return false;
    }
    m_logonTokens -= 1;
    if (accountText.size() > m_opt.maxAccountText || password.size() > m_opt.maxAccountText) {
        log(who + " log-on refused: account or password longer than " + std::to_string(m_opt.maxAccountText) +
            " bytes");
        root(c, msgType(2, 1, 1), 1, "账号或密码过长", 0);
        return false;
    }
    return true;
}

void Server::onLogon(Conn& c, Reader& r) {
    std::string accountText = r.str();
    std::string password = r.str();
    int kind = r.i8();
    r.i32();  // "game.sp"
    r.i16();  // "game.op"
    r.i32();
    r.i8();
    r.i32();
    r.str();  // version
    r.str();
    r.i16();
    r.i16();
    r.str();
    r.i32();
    for (int i = 0; i < 6; ++i) r.str();
    r.str();
    r.i32();
    r.str();
    r.str();
    if (r.overrun()) return;
    if (!logonAllowed(c, accountText, password)) return;
    Account* a = nullptr;
    if (m_accounts.size() >= kMaxAccounts && kind != 2) {
        // New accounts stop at a bound, so that a client cannot fill the memory with log-ons.
        bool known = kind != 1 && m_accountKeys.count(std::to_string(kind) + ":" + accountText);
        if (!known) {
            log("client " + std::to_string(c.channel) + " log-on refused: too many accounts");
            root(c, msgType(2, 1, 1), 1, "服务器已满，请稍后再试", 0);
            return;
        }
    }
    if (kind == 1) {
        a = &newAccount();
        const char* alphabet = "abcdefghijkmnpqrstuvwxyz23456789";
        a->password = randomText(12, alphabet);
        a->nickname = "游客" + std::to_string(a->userId % 10000);
        a->gold = m_opt.startGold;
    } else {
        // A remembered account is its user id; the other kinds are kept by kind and account text,
        // made on their first log-on with the secret given then.
        int32_t uid = 0;
        if (kind == 2 && allDigits(accountText)) {
            uid = int32_t(std::stol(accountText));
        } else if (kind != 2 && !accountText.empty()) {
            std::string key = std::to_string(kind) + ":" + accountText;
            auto it = m_accountKeys.find(key);
            if (it == m_accountKeys.end()) {
                Account& fresh = newAccount();
                fresh.password = password;
                fresh.nickname =
                    kind == 3 ? "手机用户" + accountText.substr(accountText.size() > 4 ? accountText.size() - 4 : 0)
                              : "玩家" + std::to_string(fresh.userId % 10000);
                fresh.gold = m_opt.startGold;
                m_accountKeys[key] = fresh.userId;
            }
            uid = m_accountKeys[key];
        }
        a = account(uid);
        if (!a) {
            log("client " + std::to_string(c.channel) + " log-on kind " + std::to_string(kind) +
                " refused: unknown account");
            root(c, msgType(2, 1, 1), 1, "账号不存在，请重新登录", -3);
            return;
        }
        if (!sameSecret(a->password, password)) {
            log("client " + std::to_string(c.channel) + " log-on of " + std::to_string(a->userId) +
                " refused: wrong password");
            root(c, msgType(2, 1, 1), 1, "密码错误，请重新登录", -3);
            return;
        }
    }
    if (c.userId != 0 && c.userId != a->userId) {
        // Another account on the same connection: the one before leaves its table as on a leave, so
        // that no seat is left without a connection.
        log("client " + std::to_string(c.channel) + " switches from " + std::to_string(c.userId) + " to " +
            std::to_string(a->userId));
        // Unbound first: what the hand left behind comes to (its gold) is not the new account's news.
        const int32_t before = c.userId;
        bindUser(c, 0);
        leaveTable(before);
    }
    if (Conn* old = connOf(a->userId)) {
        if (old != &c) {
            root(*old, 0, 1, "您的账号已在别处登录", 0);
            drop(*old, "signed in elsewhere");
        }
    }
    bindUser(c, a->userId);
    log("client " + std::to_string(c.channel) + " logged on as " + std::to_string(a->userId) + " (kind " +
        std::to_string(kind) + ")");
    sendProfile(c, *a);
    a->fresh = false;
    a->missedEnd.clear();
    a->beforeCut = {};
    a->rejoinZone = 0;
    if (Table* t = tableOf(a->userId)) {
        if (t->inHand()) {
            t->setAway(a->userId, false, m_clock.nowMs());
            send(c, msgType(7, 1, 23), t->resumePayload(t->seatIndex(a->userId)));
        }
    }
}

void Server::sendProfile(Conn& c, const Account& a) {
    Writer w;
    w.i32(a.userId).i8(a.fresh ? 1 : 0).str(a.password).str(a.nickname).i32(1).i32(0).i8(1).i8(0).i16(a.level);
    w.str(std::to_string(a.gold)).str("10").str("2026-01-01").str("2026-01-01").str("0").str("本地").i8(0);
    w.str("1|1|1|1|1").str("").i8(1).i8(0).str("").str("").str("").str("").str("").i8(0).i8(0).i64(0);
    w.i8(m_opt.adStatus ? 1 : 0).i8(0);
    send(c, msgType(2, 1, 2), w.bytes());
}

void Server::pushBroadcast(Conn& c) {
    Writer w;
    w.i32(0).i16(1).i32(1).i8(1).str("欢迎来到斗地主本地服务器").i8(0).str("1,2");
    send(c, msgType(1, 2, 9), w.bytes());
}

void Server::onLogout(Conn& c, Reader& r) {
    r.i32();
    r.i8();
    if (r.overrun()) return;
    log("client " + std::to_string(c.channel) + " logged out");
    leaveTable(c.userId);
    bindUser(c, 0);
}

void Server::onHeartbeat(Conn&, Reader&) {}

void Server::onBackpack(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    int32_t store = r.i32();
    r.str();
    if (r.overrun()) return;
    if (store != 1004) {
        quietLog(c, "no backpack store", "client " + std::to_string(c.channel) + ": no backpack store " + std::to_string(store));
        return;
    }
    Writer w;
    w.i32(c.userId).i32(kGameId).i32(1004).i32(0).str("").i16(0).i16(0);
    send(c, msgType(17, 3, 7), w.bytes());
}

void Server::onGuild(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    int sub = r.i8();
    r.i32();
    r.i32();
    r.i32();
    r.str();
    if (r.overrun()) return;
    if (sub != 19) {
        quietLog(c, "guild command not kept",
                 "client " + std::to_string(c.channel) + ": guild command " + std::to_string(sub) + " not kept");
        return;
    }
    // Not in a guild: result 0 of kind 3.
    Writer w;
    w.i8(0).i8(3).str("");
    send(c, msgType(3, 1, 31), w.bytes());
}

void Server::onInfo(Conn& c, Reader& r) {
    r.i64();
    int kind = r.i8();
    r.i32();
    r.i32();
    r.str();
    if (r.overrun()) return;
    if (kind == 69) {
        Writer w;
        w.i16(1).i16(1).str("20260101000000");
        send(c, msgType(1, 1, 69), w.bytes());
        return;
    }
    // The other kinds are acknowledged with their kind as the reason type and nothing to show.
    root(c, msgType(1, 1, 1), 0, "", kind == 0 || kind == 2 || kind == -4 ? 58 : kind);
}

void Server::onPropsInUse(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    if (r.overrun()) return;
    Writer w;
    w.i16(0);
    send(c, msgType(17, 3, 13), w.bytes());
    // The room limits come with the lobby's entry.
    Writer e;
    e.i32(c.userId).i16(19).i32(1).str("1|1|1|1|1").i32(1).i32(0).str("");
    send(c, msgType(0, 0, 7), e.bytes());
}

void Server::onBuddyIds(Conn& c, Reader&) {
    Writer w;
    w.i16(0);
    send(c, msgType(1, 1, 70), w.bytes());
    pushBroadcast(c);
}

void Server::onTaskList(Conn& c, Reader& r) {
    r.i32();
    r.i8();
    if (r.overrun()) return;
    Writer w;
    w.i32(0).i32(0).i16(0).i8(0).i8(0).str("").i32(0).i16(0);
    send(c, msgType(1, 1, 73), w.bytes());
}

void Server::onChat(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    int kind = r.i8();
    std::string phrase = r.str();
    std::string nickname = r.str();
    int32_t to = r.i32();
    r.i8();
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t) return;
    Writer w;
    w.i32(t->playId()).i32(c.userId).i8(kind).str(phrase).str(nickname).i32(to);
    for (const Seat& s : t->seats()) {
        if (s.held()) sendToUser(s.userId, msgType(6, 1, 14), w.bytes());
    }
}

void Server::onChargeMenu(Conn& c, Reader& r) {
    r.i32();
    const int menu = r.u8();
    const int32_t page = r.i32();
    r.u8();
    r.i16();
    r.i32();
    for (int i = 0; i < 4; ++i) r.i32();
    if (r.overrun()) return;
    // Nothing is sold here, but every menu asked for is answered, empty: the shop opens with no
    // product instead of waiting for an answer that never comes.
    if (menu == 11) {
        quietLog(c, "no purchase history here", "client " + std::to_string(c.channel) + ": no purchase history here");
        return;
    }
    Writer w;
    if (menu == 2 || menu == 12) {
        // The quick-charge form: title, what the menu sells (its page 2 gold, else diamonds), its prices
        // and no pay channel.
        w.i8(menu).i8(0).str("").i8(page == 2 ? 2 : 1).i32(0).i32(0).i16(0);
        send(c, msgType(100, 1, 16), w.bytes());
        return;
    }
    w.i32(page).i8(menu).i8(0).str("0,0").i16(0);
    send(c, msgType(100, 1, 21), w.bytes());
}

// ---- rooms ----

const RoomSpec* Server::room(int32_t zoneId) const {
    for (const RoomSpec& r : m_rooms) {
        if (r.zoneId == zoneId) return &r;
    }
    return nullptr;
}

bool Server::locked(const RoomSpec& r, const Account& a) const { return a.level < r.levelMin; }

Bytes Server::roomBlock(const std::vector<const RoomSpec*>& rooms, const Account& a) const {
    Writer w;
    w.u16(1).i32(kGameId).i32(0).u16(unsigned(rooms.size()));
    for (const RoomSpec* r : rooms) {
        w.i32(r->zoneId).str(r->name).i8(0).i8(1).str(r->name).u16(0).u16(3).u16(unsigned(r->playType)).u16(1);
        w.i32(r->enterGold).u16(0).i8(0).i32(r->base).i32(0).i32(r->levelMin).i32(r->levelMax).i8(0).u16(0);
        w.i32(r->fee).i8(0).i8(0).i8(locked(*r, a) ? 1 : 0).i32(0).str("");
    }
    for (size_t i = 0; i < rooms.size(); ++i) w.i8(0);
    return w.take();
}

void Server::onRoomList(Conn& c, Reader& r) {
    r.i16();
    r.i32();
    int playType = r.i16();
    r.i16();
    r.u8();
    if (r.overrun()) return;
    std::vector<const RoomSpec*> list;
    for (const RoomSpec& s : m_rooms) {
        if (s.playType == playType) list.push_back(&s);
    }
    if (list.empty()) {
        for (const RoomSpec& s : m_rooms) {
            if (s.playType == 2) list.push_back(&s);
        }
    }
    send(c, msgType(6, 1, 36), roomBlock(list, *account(c.userId)));
}

void Server::onHall(Conn& c, Reader& r) {
    // Two layouts: the lobby's quick start (game, kind, zone) and the private-room window's (game, kind).
    int32_t game = r.i32();
    int kind = r.i8();
    (void)game;
    if (r.remaining() == 0) {
        if (r.overrun()) return;
        Writer w;
        w.i16(2).i32(3002).i8(2).str("经典玩法").i32(3004).i8(4).str("癞子玩法");
        w.i16(2).i8(0).i32(0).i8(1).i16(3).i8(0).i32(0).i8(2).i16(6);
        send(c, msgType(6, 1, 49), w.bytes());
        return;
    }
    int32_t zone = r.i32();
    if (r.overrun()) return;
    (void)kind;
    Account& a = *account(c.userId);
    // A one-room block starts the game at once: the asked room when it fits, else the best one that does.
    const RoomSpec* pick = room(zone);
    if (!pick || locked(*pick, a) || a.gold < pick->enterGold) {
        pick = nullptr;
        for (const RoomSpec& s : m_rooms) {
            if (s.playType != 2 || locked(s, a) || a.gold < s.enterGold) continue;
            if (!pick || s.enterGold > pick->enterGold) pick = &s;
        }
        if (!pick) pick = &m_rooms.front();
    }
    send(c, msgType(6, 1, 36), roomBlock({pick}, a));
}

Table* Server::tableOf(int32_t userId) {
    auto it = m_tableOfUser.find(userId);
    return it == m_tableOfUser.end() ? nullptr : it->second;
}

Table* Server::seatAtRoom(Account& a, const RoomSpec& r) {
    RoomConfig cfg;
    cfg.gameId = kGameId;
    cfg.zoneId = r.zoneId;
    cfg.playType = r.playType;
    cfg.wildcards = r.playType == 4;
    cfg.base = r.base;
    cfg.tableFee = r.fee;
    cfg.enterGold = r.enterGold;
    cfg.openHandStep = m_opt.openHandStep;
    auto table = std::make_unique<Table>(cfg, m_opt.seed + m_tablesMade++,
                                         [this](int32_t uid, int type, const Bytes& p) { sendFromTable(uid, type, p); });
    table->setTiming(m_opt.timing);
    table->setLog([this](const std::string& line) { log(line); });
    a.missedEnd.clear();
    a.beforeCut = {};
    a.rejoinZone = 0;
    Seat human;
    human.userId = a.userId;
    human.nickname = a.nickname;
    human.gold = a.gold;
    human.bot = false;
    table->setSeat(0, human);
    for (int s = 1; s < 3; ++s) {
        Seat bot = botSeat(s);
        bot.icon = s + 1;
        table->setSeat(s, bot);
    }
    table->setHandOver([this](Table& t) { onHandOver(t); });
    Table* raw = addTable(std::move(table));
    m_tableOfUser[a.userId] = raw;
    return raw;
}

void Server::onEnterGame(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    int32_t zone = r.i32();
    r.i8();
    std::string mode = r.str();
    if (r.overrun()) return;
    Account& a = *account(c.userId);
    int64_t now = m_clock.nowMs();
    if (Table* t = tableOf(a.userId)) {
        if (t->inHand()) {
            t->setAway(a.userId, false, now);
            send(c, msgType(7, 1, 23), t->resumePayload(t->seatIndex(a.userId)));
            return;
        }
        if (mode != "no") {
            root(c, msgType(6, 1, 4), 1, "没有进行中的牌局", 0);
            return;
        }
        leaveTable(a.userId);
    }
    if (mode != "no") {
        root(c, msgType(6, 1, 4), 1, "没有进行中的牌局", 0);
        return;
    }
    const RoomSpec* roomDef = room(zone);
    if (!roomDef) {
        root(c, msgType(6, 1, 4), 1, "房间不存在", 0);
        return;
    }
    // The server refuses what the client should have refused, with its reason.
    if (locked(*roomDef, a)) {
        root(c, msgType(6, 1, 4), 1, "房间未解锁", 0);
        return;
    }
    if (roomDef->levelMax != 0 && a.level > roomDef->levelMax) {
        root(c, msgType(6, 1, 4), 2, "等级过高，请选择其他房间", 0);
        return;
    }
    if (a.gold < roomDef->enterGold) {
        root(c, msgType(6, 1, 4), 3, "金币不足", 0);
        return;
    }
    Table* t = seatAtRoom(a, *roomDef);
    log("user " + std::to_string(a.userId) + " sits down in room " + std::to_string(zone));
    t->startHand(now);
}

void Server::dealAgain(Conn& c, int answered) {
    Table* t = tableOf(c.userId);
    Account& a = *account(c.userId);
    const RoomSpec* rejoin = t ? nullptr : room(a.rejoinZone);
    a.rejoinZone = 0;
    if (rejoin && !locked(*rejoin, a) && a.gold >= rejoin->enterGold) {
        // His table went with his connection: he plays on in its room.
        t = seatAtRoom(a, *rejoin);
        log("user " + std::to_string(a.userId) + " sits down again in room " + std::to_string(rejoin->zoneId));
    }
    if (!t) {
        root(c, answered, 1, "没有可以继续的牌局", 0);
        return;
    }
    if (t->inHand()) return;
    if (privateOf(c.userId)) {
        PrivateRoom& p = *privateOf(c.userId);
        p.ready[c.userId] = true;
        startPrivateIfReady(p);
        return;
    }
    const RoomSpec* roomDef = room(t->room().zoneId);
    if (roomDef && a.gold < roomDef->enterGold) {
        root(c, answered, 1, "金币不足，无法继续", 0);
        return;
    }
    t->startHand(m_clock.nowMs());
}

void Server::onContinue(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    r.str();
    r.str();
    if (r.overrun()) return;
    dealAgain(c, msgType(6, 1, 11));
}

void Server::onQuickStart(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    r.i32();
    r.i32();
    r.str();
    r.str();
    if (r.overrun()) return;
    dealAgain(c, msgType(6, 1, 6));
}

void Server::leaveTable(int32_t userId, Leaving why) {
    if (why == Leaving::asked) {
        // What was kept for a way back is that table's: a way back after leaving it, by whichever
        // connection, is to the lobby.
        if (Conn* c = connOf(userId)) c->tableFrames.clear();
        if (Account* a = account(userId)) {
            a->beforeCut = {};
            a->missedEnd.clear();
        }
    }
    Table* t = tableOf(userId);
    if (!t) return;
    touch(t);
    m_tableOfUser.erase(userId);
    // The seat is the server's from now on: a hand under way goes on at once for it, and none of the
    // table's frames reach the player at his next table or in the lobby.
    if (t->inHand()) t->leave(userId, m_clock.nowMs());
    if (PrivateRoom* p = privateOf(userId)) {
        removeMember(*p, userId);
        for (int32_t m : p->members) {
            Writer w;
            w.i32(p->zoneId).i32(p->roomId).i32(userId).u8(3).u8(0).u8(0);
            sendToUser(m, msgType(6, 1, 55), w.bytes());
        }
        if (someoneElseIn(*p, userId)) {
            int seat = t->seatIndex(userId);
            if (!t->inHand() && seat >= 0) t->setSeat(seat, botSeat(seat));
            if (p->host == userId) p->host = p->members.front();
            return;
        }
        // Those still in the room are away: it goes with the last person present, and they with it.
        // A hand under way goes too, never to end: nothing of it is theirs to be told on the way back.
        for (int32_t m : std::vector<int32_t>(p->members)) {
            removeMember(*p, m);
            if (tableOf(m) == t) m_tableOfUser.erase(m);
            Account* a = account(m);
            if (a && t->inHand()) a->beforeCut = {};
        }
    }
    // A table goes once nobody sits at it any more, whatever tables those who left it sit at now.
    bool humansLeft = false;
    for (const Seat& s : t->seats()) {
        if (s.held() && tableOf(s.userId) == t) humansLeft = true;
    }
    if (!humansLeft) {
        // The hand is played to its end for whoever left it, so that leaving costs what losing would
        // have; a room's points are not gold, and a private room goes with its last person at once.
        if (t->inHand() && !privateOfTable(t)) playOut(*t);
        dropTable(t);
    }
}

void Server::playOut(Table& t) {
    // Nobody sees this table any more: its times need not be real, only in order. A hand of server
    // seats never waits for a new deal, as the last of them calls; the bound is for safety only.
    for (int moves = 0; moves < 1000 && t.inHand(); ++moves) {
        const int64_t at = t.dueAt();
        if (at == INT64_MAX) break;
        t.tick(at);
    }
}

Seat Server::botSeat(int index) {
    Seat bot;
    bot.userId = m_nextBotId++;
    bot.nickname = "电脑" + std::to_string(index);
    bot.gold = kServerSeatGold;
    return bot;
}

void Server::dropTable(Table* t) {
    // Only the players seated there can be mapped to the table.
    for (const Seat& s : t->seats()) {
        auto it = m_tableOfUser.find(s.userId);
        if (it != m_tableOfUser.end() && it->second == t) m_tableOfUser.erase(it);
    }
    if (PrivateRoom* p = privateOfTable(t)) {
        for (int32_t m : std::vector<int32_t>(p->members)) removeMember(*p, m);
        log("private room " + std::to_string(p->roomId) + " closed: nobody is left in it");
        m_privateByNumber.erase(p->roomId);
    }
    m_tables.erase(t);
}

void Server::onLeave(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    r.str();
    r.i8();
    if (r.overrun()) return;
    leaveTable(c.userId);
}

void Server::onHandOver(Table& t) {
    PrivateRoom* priv = privateOfTable(&t);
    for (const Seat& s : t.seats()) {
        // A player who left during the hand is settled too, wherever he is now.
        if (s.bot) continue;
        Account* a = account(s.userId);
        if (a && !priv) {
            a->gold = s.gold;
            // The lobby's gold follows the balance.
            Writer w;
            w.i32(a->userId).i16(2).i32(0).str(std::to_string(a->gold)).i32(0).i32(0).str("");
            sendToUser(a->userId, msgType(0, 0, 7), w.bytes());
        }
        Seat* seat = t.seatOf(s.userId);
        if (seat) seat->away = false;
    }
    if (priv) {
        ++priv->played;
        priv->ready.clear();
        if (priv->played >= priv->hands) {
            for (int32_t m : priv->members) {
                Writer w;
                w.i32(priv->zoneId).i32(priv->roomId).i32(m).u8(11).u8(0).u8(1);
                sendToUser(m, msgType(6, 1, 55), w.bytes());
            }
        }
    }
    // Players whose connection is gone do not stay for the next hand; they are told its end when
    // they come back, as their table is gone by then. A private room keeps their seats while a
    // friend is still in it, the next hand waiting for them: their continue says they are ready.
    std::vector<int32_t> gone;
    for (const Seat& s : t.seats()) {
        if (!s.held() || connOf(s.userId)) continue;
        Account* a = account(s.userId);
        if (a) a->missedEnd = t.lastResult().told;
        if (priv && someoneElseIn(*priv, s.userId)) continue;
        gone.push_back(s.userId);
        if (a && !priv) a->rejoinZone = t.room().zoneId;
    }
    m_pendingLeave.insert(m_pendingLeave.end(), gone.begin(), gone.end());
    // The seats of players who left during the hand are the server's for the next one.
    for (int i = 0; i < 3; ++i) {
        if (t.seats()[i].left) t.setSeat(i, botSeat(i));
    }
}

// ---- the hand ----

void Server::onTrustee(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    int32_t playId = r.i32();
    r.i32();
    int mode = r.i8();
    if (mode == 0) r.i8();
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t) return;
    // The switch-off that comes with every deal carries the previous hand's ids; it counts all the same.
    if (mode == 0 && playId != t->playId()) return;
    t->setTrustee(c.userId, mode == 0, m_clock.nowMs());
}

void Server::onCall(Conn& c, Reader& r) {
    int32_t playId = r.i32();
    r.i32();
    int flag = r.i8();
    r.i8();
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t || t->playId() != playId || !t->call(c.userId, flag == 1, m_clock.nowMs()))
        quietLog(c, "out of turn", "user " + std::to_string(c.userId) + ": call out of turn ignored");
}

void Server::onGrab(Conn& c, Reader& r) {
    int32_t playId = r.i32();
    r.i32();
    int flag = r.i8();
    r.i8();
    r.i8();
    r.str();
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t || t->playId() != playId || !t->grab(c.userId, flag == 1, m_clock.nowMs()))
        quietLog(c, "out of turn", "user " + std::to_string(c.userId) + ": grab out of turn ignored");
}

void Server::onOpenHand(Conn& c, Reader& r) {
    int32_t playId = r.i32();
    r.i32();
    Bytes cards = r.data();
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t || t->playId() != playId || !t->openHand(c.userId, !cards.empty(), m_clock.nowMs()))
        quietLog(c, "out of turn", "user " + std::to_string(c.userId) + ": open hand out of turn ignored");
}

void Server::onNoOpenHand(Conn& c, Reader& r) {
    int32_t playId = r.i32();
    r.i32();
    r.i8();
    r.i32();
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t || t->playId() != playId || !t->openHand(c.userId, false, m_clock.nowMs()))
        quietLog(c, "out of turn", "user " + std::to_string(c.userId) + ": decline of the open hand out of turn ignored");
}

void Server::onDouble(Conn& c, Reader& r) {
    int32_t playId = r.i32();
    r.i32();
    int flag = r.i8();
    r.i8();
    r.i32();
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t || t->playId() != playId || !t->doubleUp(c.userId, flag == 1, m_clock.nowMs()))
        quietLog(c, "out of turn", "user " + std::to_string(c.userId) + ": doubling out of turn ignored");
}

void Server::onPlay(Conn& c, Reader& r) {
    int32_t playId = r.i32();
    r.i32();
    Bytes played = r.data();
    int32_t marker = r.i32();
    Bytes counted;
    if (marker != -1) {
        counted = r.data();
        r.i8();
        r.i8();
    } else {
        played.clear();  // a pass: the text "0"
    }
    if (r.overrun()) return;
    Table* t = tableOf(c.userId);
    if (!t || t->playId() != playId) {
        quietLog(c, "play for another hand", "user " + std::to_string(c.userId) + ": play for another hand ignored");
        return;
    }
    auto result = t->play(c.userId, played, counted, m_clock.nowMs());
    if (result == Table::PlayResult::Ok) return;
    // A refused play is answered with a root result of the play; the turn stays with the player.
    const char* why = result == Table::PlayResult::Illegal       ? "出牌不符合规则"
                      : result == Table::PlayResult::NotYourTurn ? "还没轮到您出牌"
                                                                 : "现在不能出牌";
    quietLog(c, "play refused", "user " + std::to_string(c.userId) + ": play refused (" + why + ")");
    root(c, msgType(7, 1, 3), 1, why, 0);
}

// ---- private rooms ----

Server::PrivateRoom* Server::privateOf(int32_t userId) {
    auto it = m_privateOfUser.find(userId);
    return it == m_privateOfUser.end() ? nullptr : it->second;
}

bool Server::someoneElseIn(const PrivateRoom& p, int32_t userId) {
    for (int32_t m : p.members)
        if (m != userId && connOf(m)) return true;
    return false;
}

Server::PrivateRoom* Server::privateOfTable(const Table* t) {
    auto it = m_tables.find(t);
    return it == m_tables.end() ? nullptr : it->second.privateRoom;
}

void Server::addMember(PrivateRoom& p, int32_t userId) {
    p.members.push_back(userId);
    m_privateOfUser[userId] = &p;
}

void Server::removeMember(PrivateRoom& p, int32_t userId) {
    p.members.erase(std::remove(p.members.begin(), p.members.end(), userId), p.members.end());
    p.ready.erase(userId);
    auto it = m_privateOfUser.find(userId);
    if (it != m_privateOfUser.end() && it->second == &p) m_privateOfUser.erase(it);
}

Server::PrivateRoom* Server::privateNamedBy(const std::string& password) {
    // Room numbers are small: a longer text names none.
    if (password.size() < 3) return nullptr;
    const std::string number = password.substr(0, password.size() - 2);
    if (!allDigits(number)) return nullptr;
    auto it = m_privateByNumber.find(int32_t(std::stol(number)));
    return it == m_privateByNumber.end() ? nullptr : it->second.get();
}

void Server::countWrongGuess(PrivateRoom& p, int64_t now) {
    while (!p.wrongGuesses.empty() && now - p.wrongGuesses.front() >= m_opt.roomGuessWindowMs)
        p.wrongGuesses.pop_front();
    p.wrongGuesses.push_back(now);
    if (int(p.wrongGuesses.size()) < m_opt.roomGuessesBeforeShut) return;
    p.wrongGuesses.clear();
    p.shutUntil = now + m_opt.roomShutMs;
    log("private room " + std::to_string(p.roomId) + " takes no password for " +
        std::to_string(m_opt.roomShutMs / 1000) + " s: too many wrong ones");
}

std::string Server::privateDescription(const PrivateRoom& p) const {
    return std::to_string(p.zoneId) + "," + std::to_string(p.roomId) + "," + std::to_string(p.host) + "," + p.password +
           ",0,0," + std::to_string(p.playType) + "," + std::to_string(p.hands) + "," + std::to_string(p.played + 1) +
           "," + (p.playType == 4 ? "癞子玩法" : "经典玩法") + ",600,600";
}

void Server::onCreatePrivate(Conn& c, Reader& r) {
    int32_t zone = r.i32();
    int level = r.i16();
    r.i16();
    if (r.overrun()) return;
    Account& a = *account(c.userId);
    leaveTable(a.userId);
    auto p = std::make_unique<PrivateRoom>();
    p->roomId = m_nextPrivateRoom++;
    p->zoneId = zone == 3004 ? 3004 : 3002;
    p->playType = zone == 3004 ? 4 : 2;
    p->hands = level == 2 ? 6 : 3;
    p->host = a.userId;
    // The password is the room number and two characters more, letters or digits (3,844 endings),
    // which the join form takes as they are.
    p->password = std::to_string(p->roomId) +
                  randomText(2, "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    RoomConfig cfg;
    cfg.zoneId = p->zoneId;
    cfg.playType = 3;
    cfg.wildcards = p->playType == 4;
    cfg.base = 100;
    cfg.openHandStep = m_opt.openHandStep;
    auto table = std::make_unique<Table>(cfg, m_opt.seed + m_tablesMade++,
                                         [this](int32_t uid, int type, const Bytes& pl) { sendFromTable(uid, type, pl); });
    table->setTiming(m_opt.timing);
    Seat host;
    host.userId = a.userId;
    host.nickname = a.nickname;
    host.gold = a.gold;
    host.bot = false;
    table->setSeat(0, host);
    for (int s = 1; s < 3; ++s) table->setSeat(s, botSeat(s));
    table->setHandOver([this](Table& t) { onHandOver(t); });
    p->table = addTable(std::move(table));
    p->table->room().privateDescription = privateDescription(*p);
    m_tables[p->table].privateRoom = p.get();
    m_tableOfUser[a.userId] = p->table;
    addMember(*p, a.userId);
    log("user " + std::to_string(a.userId) + " opened private room " + std::to_string(p->roomId));
    root(c, msgType(6, 1, 50), 0, p->password + ",1,100,600", 0);
    m_privateByNumber[p->roomId] = std::move(p);
}

Bytes Server::enterNotice(const PrivateRoom& p, const Account& a, int seat) const {
    // Whoever comes in later sees each member as he stands: ready or not, and his points so far.
    auto ready = p.ready.find(a.userId);
    const bool isReady = ready != p.ready.end() && ready->second;
    const Seat* st = seat >= 1 && seat <= 3 ? &p.table->seats()[size_t(seat - 1)] : nullptr;
    const int64_t points = st && st->userId == a.userId ? st->points : 0;
    Writer w;
    w.i32(p.zoneId).i32(p.roomId).i8(seat).i32(a.userId).i8(0).str(a.nickname).i8(0).i32(1).i32(0);
    w.str(std::to_string(a.gold)).str("50%").i32(0).str("").str("本地").i8(isReady ? 1 : 0);
    w.i32(int32_t(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX))).i16(1).i8(0).i16(0);
    for (int i = 0; i < 7; ++i) w.i32(0);
    w.str("").str("");
    return w.take();
}

void Server::onJoinPrivate(Conn& c, Reader& r) {
    std::string password = r.str();
    if (r.overrun()) return;
    Account& a = *account(c.userId);
    int64_t now = m_clock.nowMs();
    if (now < c.joinPausedUntil) {
        // Guessing pauses: no answer says whether a password is right until the pause is over.
        quietLog(c, "private room guess during a pause",
                 "user " + std::to_string(a.userId) + ": private room asked for during a pause");
        root(c, msgType(6, 1, 51), 1, "尝试次数过多，请稍后再试", 0);
        return;
    }
    PrivateRoom* room = privateNamedBy(password);
    const bool member = room && privateOf(a.userId) == room;
    if (room && !member && now < room->shutUntil) {
        // Too many wrong passwords for this room, from whatever connections: none is taken for now.
        quietLog(c, "private room shut to guesses",
                 "user " + std::to_string(a.userId) + ": private room " + std::to_string(room->roomId) +
                     " asked for while it takes no password");
        root(c, msgType(6, 1, 51), 1, "尝试次数过多，请稍后再试", 0);
        return;
    }
    if (room && !sameSecret(room->password, password)) {
        countWrongGuess(*room, now);
        room = nullptr;
    }
    if (!room) {
        ++c.wrongGuesses;
        log("user " + std::to_string(a.userId) + ": no private room with that password (" +
            std::to_string(c.wrongGuesses) + " wrong)");
        if (c.wrongGuesses >= m_opt.joinGuessesBeforeDrop) {
            drop(c, "too many wrong private-room passwords");
            return;
        }
        if (c.wrongGuesses % m_opt.joinGuessesBeforePause == 0) c.joinPausedUntil = now + m_opt.joinPauseMs;
        root(c, msgType(6, 1, 51), 1, "房间不存在", 0);
        return;
    }
    if (!member && room->removed.count(a.userId)) {
        log("user " + std::to_string(a.userId) + ": sent away from private room " + std::to_string(room->roomId) +
            ", not let in again");
        root(c, msgType(6, 1, 51), 1, "您已被房主请出房间", 0);
        return;
    }
    if (!member) {
        // Any seat the server holds, the one the host left included.
        int free = -1;
        for (int s = 0; s < 3 && free < 0; ++s) {
            if (room->table->seats()[s].bot) free = s;
        }
        if (free < 0 || room->table->inHand()) {
            root(c, msgType(6, 1, 51), 1, "房间已满", 0);
            return;
        }
        leaveTable(a.userId);
        Seat guest;
        guest.userId = a.userId;
        guest.nickname = a.nickname;
        guest.gold = a.gold;
        guest.bot = false;
        room->table->setSeat(free, guest);
        addMember(*room, a.userId);
        m_tableOfUser[a.userId] = room->table;
    }
    log("user " + std::to_string(a.userId) + " joined private room " + std::to_string(room->roomId));
    // The count of the room's hands as the client keeps it: the hands started so far, each start
    // raising it. Counting the next hand too, the client took the room's second-last hand for its last.
    const int started = room->played + (room->table->inHand() ? 1 : 0);
    root(c, msgType(6, 1, 51), 0,
         std::to_string(room->playType) + ",1,100," + std::to_string(room->hands) + "," +
             std::to_string(started) + "," + room->password + "," +
             (room->playType == 4 ? "癞子玩法" : "经典玩法"),
         0);
    // Everybody in the room learns of everybody else.
    for (int32_t m : room->members) {
        for (int32_t other : room->members) {
            if (m == other) continue;
            Account* oa = account(other);
            if (oa) sendToUser(m, msgType(6, 1, 57), enterNotice(*room, *oa, room->table->seatIndex(other) + 1));
        }
    }
}

void Server::onRoomUserAction(Conn& c, Reader& r) {
    r.i32();
    r.i32();
    int32_t user = r.i32();
    int act = r.u8();
    r.u8();
    if (r.overrun()) return;
    PrivateRoom* p = privateOf(c.userId);
    if (!p) return;
    if (act == 1 || act == 10) {
        p->ready[c.userId] = true;
        for (int32_t m : p->members) {
            Writer w;
            w.i32(p->zoneId).i32(p->roomId).i32(c.userId).u8(act).u8(0).u8(0);
            sendToUser(m, msgType(6, 1, 55), w.bytes());
        }
        startPrivateIfReady(*p);
    } else if (act == 3) {
        leaveTable(c.userId);
    } else if (act == 4 && c.userId == p->host && user != c.userId && privateOf(user) == p) {
        p->removed.insert(user);
        leaveTable(user);
    }
}

void Server::startPrivateIfReady(PrivateRoom& p) {
    if (p.table->inHand() || p.members.size() < 2 || p.played >= p.hands) return;
    for (int32_t m : p.members) {
        if (!p.ready[m]) return;
    }
    p.table->room().privateDescription = privateDescription(p);
    p.table->startHand(m_clock.nowMs());
}

}  // namespace ddzserver
