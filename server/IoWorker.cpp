#include "IoWorker.h"
#include "Shed.h"

#include <netinet/in.h>
#include <pthread.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ddzserver {

namespace {

// A burst of clients is taken in a few rounds at most (the system's backlog holds the rest, and the
// listening socket stays readable), with the connected clients served in between.
constexpr size_t kAcceptsPerRound = 256;
constexpr int kEventsPerRound = 256;
constexpr size_t kEventsPerDelivery = 1024;
constexpr size_t kReadBytes = 4096;    // a connection's one read a round
// A connection's read when the round has as many ready as it takes: the reads go round all of them
// sooner, so that a client's one request is read soon after it came, whatever the others sent.
constexpr size_t kCrowdedReadBytes = 512;
constexpr size_t kShortestFrame = 7;   // its length, sequence and type
// What the worker let go of in bulk (send queues, answers to connections that closed) is given back to
// the system after every megabyte of it, and once its sockets have been quiet this long.
constexpr size_t kTrimAfter = 1 << 20;
constexpr int64_t kQuietBeforeTrimMs = 100;

}  // namespace

IoWorker::IoWorker(unsigned index, const IoLimits& limits, IoShared& shared, IoServe serve, Clock& clock)
    : m_index(index), m_limits(limits), m_shared(shared), m_serve(std::move(serve)), m_clock(clock) {}

IoWorker::~IoWorker() {
    stop();
    for (auto& [id, c] : m_conns) {
        if (c->fd >= 0) {
            ::close(c->fd);
            m_shared.open.fetch_sub(1);
        }
    }
    for (int fd : m_adopted) {
        ::close(fd);
        m_shared.open.fetch_sub(1);
    }
    for (int fd : {m_epoll, m_wake}) {
        if (fd >= 0) ::close(fd);
    }
}

bool IoWorker::open(std::string* error) {
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_epoll < 0 || m_wake < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    watch(m_wake, &m_wake, EPOLLIN, EPOLL_CTL_ADD);
    pauseAccepting(false);
    // Its length is bounded: kept at it, not grown again for every delivery.
    m_events.reserve(kEventsPerDelivery + kReadBytes / kShortestFrame);
    return true;
}

void IoWorker::start() {
    m_thread = std::thread([this] {
        while (!m_stop.load()) {
            int64_t wait = 1000;
            if (m_acceptPaused) wait = std::clamp<int64_t>(m_acceptPausedUntil - m_clock.nowMs(), 0, 1000);
            if (m_freedSinceTrim > 0) wait = std::min(wait, kQuietBeforeTrimMs);
            round(int(wait));
        }
    });
    pthread_setname_np(m_thread.native_handle(), "ddz_io");
}

void IoWorker::stop() {
    if (!m_thread.joinable()) return;
    m_stop = true;
    wake();
    m_thread.join();
}

void IoWorker::wake() {
    uint64_t one = 1;
    ssize_t n = ::write(m_wake, &one, sizeof one);
    (void)n;  // a counter already set wakes the worker all the same
}

void IoWorker::watch(int fd, void* tag, uint32_t events, int op) {
    epoll_event ev{};
    ev.events = events;
    ev.data.ptr = tag;
    epoll_ctl(m_epoll, op, fd, &ev);
}

void IoWorker::pauseAccepting(bool paused) {
    // With several workers one of them is woken for a new connection, not all of them.
    const uint32_t events = EPOLLIN | (m_shared.workers.size() > 1 ? EPOLLEXCLUSIVE : 0u);
    for (int& fd : m_shared.listenFds) {
        if (paused) {
            epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
        } else {
            watch(fd, &fd, events, EPOLL_CTL_ADD);
        }
    }
    m_acceptPaused = paused;
}

void IoWorker::emit(IoEvent::Kind kind, uint64_t conn, std::string text) {
    IoEvent e;
    e.kind = kind;
    e.conn = conn;
    e.text = std::move(text);
    m_events.push_back(std::move(e));
}

void IoWorker::round(int timeoutMs) {
    // While `accept` cannot get the means for a connection, the waiting ones stay queued.
    if (m_acceptPaused && m_clock.nowMs() >= m_acceptPausedUntil) pauseAccepting(false);
    epoll_event events[kEventsPerRound];
    int n = epoll_wait(m_epoll, events, kEventsPerRound, std::max(0, timeoutMs));
    bool asked = false;
    const int* listenBegin = m_shared.listenFds.data();
    const int* listenEnd = listenBegin + m_shared.listenFds.size();
    for (int i = 0; i < n; ++i) {
        void* tag = events[i].data.ptr;
        if (tag == &m_wake) {
            asked = true;
            continue;
        }
        if (tag >= listenBegin && tag < listenEnd) {
            if (!m_acceptPaused) accept(*static_cast<int*>(tag));
            continue;
        }
        Conn& c = *static_cast<Conn*>(tag);
        if (c.closing) continue;
        uint32_t re = events[i].events;
        if (re & (EPOLLIN | EPOLLHUP | EPOLLERR)) readFrom(c, n == kEventsPerRound ? kCrowdedReadBytes : kReadBytes);
        if (!c.closing && (re & EPOLLOUT)) flush(c);
        // A round's events go to the game a few at a time: none waits for the whole round to be read,
        // and the list stays short however many clients flood the server at once.
        if (m_events.size() >= kEventsPerDelivery) deliver();
    }
    deliver();
    if (asked) {
        uint64_t count = 0;
        ssize_t r = ::read(m_wake, &count, sizeof count);
        (void)r;
        runCommands();
    }
    sweep();
    // The last of a burst, freed after the last megabyte was given back, goes once nothing comes in.
    if (n == 0 && m_freedSinceTrim > 0) giveBack();
}

void IoWorker::post(std::vector<IoCommand>& commands) {
    bool wasIdle = false;
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        wasIdle = m_posted.empty() && m_adopted.empty();
        if (m_posted.empty()) {
            m_posted.swap(commands);
        } else {
            for (IoCommand& c : commands) m_posted.push_back(std::move(c));
        }
    }
    commands.clear();
    shed(commands);
    if (wasIdle) wake();
}

void IoWorker::handOver(int fd) {
    bool wasIdle = false;
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        wasIdle = m_posted.empty() && m_adopted.empty();
        m_adopted.push_back(fd);
    }
    if (wasIdle) wake();
}

void IoWorker::runCommands() {
    takePosted(nullptr);
    deliver();
    sweep();
}

void IoWorker::takePosted(std::vector<IoCommand>* own) {
    std::vector<int> adopted;
    {
        std::lock_guard<std::mutex> lock(m_postMutex);
        m_running.swap(m_posted);
        adopted.swap(m_adopted);
    }
    for (int fd : adopted) adopt(fd);
    if (own && !own->empty()) {
        // Both lists are in the game's order; so goes what they hold for one connection.
        std::vector<IoCommand> mine;
        mine.swap(*own);
        size_t at = m_running.size();
        for (IoCommand& c : mine) m_running.push_back(std::move(c));
        std::inplace_merge(m_running.begin(), m_running.begin() + long(at), m_running.end(),
                           [](const IoCommand& a, const IoCommand& b) { return a.order < b.order; });
    }
    apply(m_running);
}

void IoWorker::deliver() {
    // Answers that close connections tell the game once more, each connection once.
    while (!m_events.empty()) {
        m_serve(m_index, m_events, m_own);
        m_events.clear();
        // What others posted for these connections, and what they post meanwhile, goes in the order
        // the game made it.
        takePosted(&m_own);
    }
}

void IoWorker::apply(std::vector<IoCommand>& commands) {
    // What a batch holds for one connection goes in one write: when the game answers faster than the
    // sockets take it, the batches grow and so do the writes, instead of the answers queueing up here.
    for (IoCommand& cmd : commands) {
        auto it = m_conns.find(cmd.conn);
        if (it == m_conns.end() || it->second->closing) {
            // Closed meanwhile: the answers that were on their way to it go with it.
            m_freedSinceTrim += cmd.bytes.capacity();
            continue;
        }
        Conn& c = *it->second;
        if (!cmd.bytes.empty()) {
            c.out.append(cmd.bytes);
            if (!c.written) {
                c.written = true;
                m_written.push_back(&c);
            }
        }
        if (cmd.close) {
            flush(c);
            close(c, std::string(), false);
        }
    }
    commands.clear();
    shed(commands);
    // Closed connections are forgotten in `sweep` only, so each of these is still there.
    for (Conn* c : m_written) {
        c->written = false;
        if (c->closing) continue;
        flush(*c);
        if (!c->closing && c->out.size() > m_limits.maxQueued)
            close(*c, "reads too slowly (" + std::to_string(c->out.size()) + " bytes unsent)", true);
    }
    m_written.clear();
    shed(m_written);
}

void IoWorker::accept(int listenFd) {
    for (size_t taken = 0; taken < kAcceptsPerRound; ++taken) {
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // Out of descriptors or memory: the listening socket stays readable, so wait a little
            // instead of trying again at once, and say so once.
            if (!m_shared.acceptFailing.exchange(true))
                emit(IoEvent::Kind::Log, 0, std::string("accept failed: ") + std::strerror(errno) + "; new connections wait");
            m_acceptPausedUntil = m_clock.nowMs() + m_limits.acceptPauseMs;
            pauseAccepting(true);
            return;
        }
        if (m_shared.acceptFailing.load(std::memory_order_relaxed) && m_shared.acceptFailing.exchange(false))
            emit(IoEvent::Kind::Log, 0, "accepting connections again");
        if (m_shared.open.load() >= m_limits.maxConnections) {
            if (!m_shared.atCap.exchange(true))
                emit(IoEvent::Kind::Log, 0,
                     "connection cap of " + std::to_string(m_limits.maxConnections) +
                         " reached: new connections are closed");
            ::close(fd);
            continue;
        }
        m_shared.open.fetch_add(1);
        // The connections are dealt out in turn, so that every worker has its share of a burst.
        const size_t workers = m_shared.workers.size();
        IoWorker* to = workers > 1 ? m_shared.workers[m_shared.nextWorker.fetch_add(1) % workers] : this;
        if (to == this) {
            adopt(fd);
        } else {
            to->handOver(fd);
        }
    }
}

void IoWorker::adopt(int fd) {
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    auto c = std::make_unique<Conn>(m_limits.maxFrame);
    c->id = (m_nextSerial++ << kWorkerBits) | m_index;
    c->fd = fd;
    Conn* raw = c.get();
    m_conns.emplace(raw->id, std::move(c));
    emit(IoEvent::Kind::Opened, raw->id);
    watch(fd, raw, EPOLLIN, EPOLL_CTL_ADD);
}

void IoWorker::readFrom(Conn& c, size_t most) {
    // One read a round: a connection with much to say is read in turn with the others, so that a
    // client's one request is not read after all of another's flood.
    uint8_t buf[kReadBytes];
    ssize_t got = ::recv(c.fd, buf, std::min(most, sizeof buf), 0);
    if (got == 0) {
        close(c, "connection ended by the client", true);
        return;
    }
    if (got < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            close(c, std::string("receive failed: ") + std::strerror(errno), true);
        return;
    }
    c.decoder.feed(buf, size_t(got));
    for (;;) {
        IoEvent e;
        e.kind = IoEvent::Kind::Frame;
        e.conn = c.id;
        auto r = c.decoder.next(e.frame);
        if (r == FrameDecoder::Result::NeedMore) break;
        if (r == FrameDecoder::Result::Error) {
            close(c, "unparsable frame: " + c.decoder.error(), true);
            return;
        }
        m_events.push_back(std::move(e));
    }
}

void IoWorker::flush(Conn& c) {
    while (!c.out.empty()) {
        ssize_t put = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (put < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            close(c, std::string("send failed: ") + std::strerror(errno), true);
            return;
        }
        c.out.consume(size_t(put));
    }
    // What the socket did not take goes when it can take more.
    bool wantOut = !c.out.empty();
    if (wantOut != c.watchingOut) {
        c.watchingOut = wantOut;
        watch(c.fd, &c, EPOLLIN | (wantOut ? EPOLLOUT : 0u), EPOLL_CTL_MOD);
    }
}

void IoWorker::close(Conn& c, const std::string& why, bool tell) {
    if (c.closing) return;
    c.closing = true;
    epoll_ctl(m_epoll, EPOLL_CTL_DEL, c.fd, nullptr);
    ::close(c.fd);
    c.fd = -1;
    m_shared.open.fetch_sub(1);
    if (tell) emit(IoEvent::Kind::Closed, c.id, why);
    m_closing.push_back(c.id);
}

void IoWorker::sweep() {
    // Closed connections go last, so that nothing in the round holds a reference to them.
    size_t freed = 0;
    for (uint64_t id : m_closing) {
        auto it = m_conns.find(id);
        if (it == m_conns.end()) continue;
        freed += it->second->out.held();
        m_conns.erase(it);
    }
    m_closing.clear();
    shed(m_closing);
    // What clients that read nothing made us hold (up to the queue's limit each) goes back to the
    // system once they are gone; the allocator would otherwise keep it for the process's lifetime.
    m_freedSinceTrim += freed;
    if (m_freedSinceTrim >= kTrimAfter) giveBack();
}

void IoWorker::giveBack() {
    m_freedSinceTrim = 0;
    malloc_trim(0);
}

}  // namespace ddzserver
