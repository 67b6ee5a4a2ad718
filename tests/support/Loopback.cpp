#include "support/Loopback.h"
#include <dirent.h>
#include <netinet/tcp.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace test {

namespace {

// The kernel's connection record goes on past the C library's: the byte counts follow it.
struct ConnectionRecord {
    tcp_info base;
    uint64_t pacingRate, maxPacingRate, bytesAcked, bytesReceived;
};
static_assert(sizeof(tcp_info) == 104, "the byte counts follow the C library's record at 104");

struct End {
    int fd = -1;
    sockaddr_storage local{}, peer{};
    bool hasPeer = false;
    uint8_t state = 0;
    uint64_t sent = 0;      // every byte sent, and a close, counted as the kernel counts
    uint64_t received = 0;  // every byte that reached this socket, and a close
    uint32_t queued = 0;    // a listener's accepted connections not taken yet
    uint32_t backlog = 0;   // and how many its queue holds
};

uint16_t portOf(const sockaddr_storage& a) {
    return a.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(a).sin6_port
                                   : reinterpret_cast<const sockaddr_in&>(a).sin_port;
}

bool anyAddress(const sockaddr_storage& a) {
    if (a.ss_family == AF_INET6)
        return IN6_IS_ADDR_UNSPECIFIED(&reinterpret_cast<const sockaddr_in6&>(a).sin6_addr);
    return reinterpret_cast<const sockaddr_in&>(a).sin_addr.s_addr == htonl(INADDR_ANY);
}

bool sameAddress(const sockaddr_storage& a, const sockaddr_storage& b) {
    if (a.ss_family != b.ss_family) return false;
    if (a.ss_family == AF_INET6)
        return IN6_ARE_ADDR_EQUAL(&reinterpret_cast<const sockaddr_in6&>(a).sin6_addr,
                                  &reinterpret_cast<const sockaddr_in6&>(b).sin6_addr);
    return reinterpret_cast<const sockaddr_in&>(a).sin_addr.s_addr ==
           reinterpret_cast<const sockaddr_in&>(b).sin_addr.s_addr;
}

bool same(const sockaddr_storage& a, const sockaddr_storage& b) { return portOf(a) == portOf(b) && sameAddress(a, b); }

// A listener bound to every address also takes what comes to the loopback.
bool listensFor(const End& listener, const sockaddr_storage& to) {
    return portOf(listener.local) == portOf(to) && listener.local.ss_family == to.ss_family &&
           (sameAddress(listener.local, to) || anyAddress(listener.local));
}

std::vector<End> tcpEnds() {
    std::vector<End> ends;
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return ends;
    while (dirent* e = readdir(fds)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        End end;
        end.fd = std::atoi(e->d_name);
        if (end.fd == dirfd(fds)) continue;
        socklen_t len = sizeof end.local;
        if (getsockname(end.fd, reinterpret_cast<sockaddr*>(&end.local), &len) != 0 ||
            (end.local.ss_family != AF_INET && end.local.ss_family != AF_INET6))
            continue;
        ConnectionRecord record{};
        len = sizeof record;
        if (getsockopt(end.fd, IPPROTO_TCP, TCP_INFO, &record, &len) != 0 || len < sizeof record) continue;
        end.state = record.base.tcpi_state;
        len = sizeof end.peer;
        end.hasPeer = getpeername(end.fd, reinterpret_cast<sockaddr*>(&end.peer), &len) == 0;
        // What waits in the send queue unsent (the other end's window is full, say) is not on its
        // way: it leaves once the other end reads.
        int queued = 0, unsent = 0;
        if (end.state != TCP_LISTEN && ioctl(end.fd, TIOCOUTQ, &queued) != 0) queued = 0;
        if (end.state != TCP_LISTEN && ioctl(end.fd, SIOCOUTQNSD, &unsent) != 0) unsent = 0;
        end.sent = record.bytesAcked + uint64_t(queued > unsent ? queued - unsent : 0);
        end.received = record.bytesReceived;
        if (end.state == TCP_LISTEN) {
            end.queued = record.base.tcpi_unacked;
            end.backlog = record.base.tcpi_sacked;
        }
        ends.push_back(end);
    }
    closedir(fds);
    return ends;
}

// Where a connect still waiting for its answer goes (the socket cannot say before it stands): the
// system's table of connections, found by the local port; port 0 when it is not there.
uint16_t readDialledPort(uint16_t localPort) {
    for (const char* path : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        FILE* table = std::fopen(path, "r");
        if (!table) continue;
        char line[512];
        unsigned local = 0, remote = 0, state = 0;
        while (std::fgets(line, sizeof line, table)) {
            if (std::sscanf(line, " %*d: %*[0-9A-Fa-f]:%4X %*[0-9A-Fa-f]:%4X %2X", &local, &remote, &state) != 3) continue;
            if (local == localPort && state == TCP_SYN_SENT) {
                std::fclose(table);
                return uint16_t(remote);
            }
        }
        std::fclose(table);
    }
    return 0;
}

// The table is long on a busy machine: each connect is looked up once.
uint16_t dialledPort(const sockaddr_storage& local) {
    static std::map<uint16_t, uint16_t> known;
    const uint16_t from = ntohs(portOf(local));
    auto found = known.find(from);
    if (found != known.end()) return found->second;
    const uint16_t port = readDialledPort(from);
    if (port != 0) known[from] = port;
    return port;
}

using Key = std::tuple<int, uint16_t, uint16_t, uint8_t>;
Key keyOf(const End& e) { return Key(e.fd, portOf(e.local), e.hasPeer ? portOf(e.peer) : 0, e.state); }

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The ends waited for in vain are not waited for again.
std::set<Key>& waitedInVain() {
    static std::set<Key> s;
    return s;
}

// Whether a listener of this program has the port.
bool listenerKnown(const std::vector<End>& ends, const sockaddr_storage& at) {
    for (const End& p : ends)
        if (p.state == TCP_LISTEN && portOf(p.local) == portOf(at)) return true;
    return false;
}

// The ends of this program something is still on its way to.
std::vector<End> unsettled(const std::vector<End>& ends) {
    std::vector<End> out;
    std::map<int, uint32_t> arriving;  // by listener: connections that stand at the client's end
    for (const End& e : ends) {
        if (e.state == TCP_LISTEN) continue;
        if (e.state == TCP_SYN_SENT) {
            // A listener of this program whose queue is full drops the connect: no answer comes.
            const uint16_t to = htons(dialledPort(e.local));
            bool full = false;
            for (const End& p : ends)
                if (p.state == TCP_LISTEN && portOf(p.local) == to && p.queued > p.backlog) full = true;
            if (!full) out.push_back(e);
            continue;
        }
        if (!e.hasPeer) continue;
        const End* other = nullptr;
        const End* listener = nullptr;
        for (const End& p : ends) {
            if (p.state == TCP_LISTEN) {
                if (listensFor(p, e.peer)) listener = &p;
            } else if (p.hasPeer && same(p.local, e.peer) && same(p.peer, e.local)) {
                other = &p;
            }
        }
        if (other) {
            // The end that connected counts its connect among the bytes acknowledged; when the
            // listener is gone neither end can be told for it, and one unit is allowed either way.
            const bool connected = listener || !listenerKnown(ends, e.local);
            if (e.sent > other->received + (connected ? 1 : 0)) out.push_back(e);
        } else if (listener && e.state == TCP_ESTABLISHED) {
            // Not accepted yet: it must stand in the listener's queue.
            if (++arriving[listener->fd] > listener->queued) out.push_back(e);
        } else if (e.state == TCP_ESTABLISHED || e.state == TCP_FIN_WAIT1) {
            // The other end is closed: its close or reset is on its way.
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace

bool settleLoopback(int mostMs) {
    bool complete = true;
    std::map<Key, double> waitingSince;
    for (;;) {
        std::vector<End> waiting;
        for (const End& e : unsettled(tcpEnds()))
            if (!waitedInVain().count(keyOf(e))) waiting.push_back(e);
        if (waiting.empty()) return complete;
        const double t = now();
        bool left = false;
        for (const End& e : waiting) {
            const double since = waitingSince.emplace(keyOf(e), t).first->second;
            if (t - since >= mostMs / 1000.0) {
                waitedInVain().insert(keyOf(e));
                std::fprintf(stderr, "settleLoopback: gave up waiting for socket %d (state %d, port %d to %d)\n", e.fd,
                             int(e.state), int(ntohs(portOf(e.local))), int(e.hasPeer ? ntohs(portOf(e.peer)) : 0));
                complete = false;
            } else {
                left = true;
            }
        }
        if (!left) return complete;
        const timespec pause{0, 200 * 1000};
        nanosleep(&pause, nullptr);
    }
}

}  // namespace test
