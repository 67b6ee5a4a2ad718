/*
 * Accepts clients on a listening socket and opens one connection to the server for each, keeping
 * the two sockets together as a link. Each pump first accepts, then reads both sides of every open
 * link until nothing is left, feeds a copy of the bytes to that direction's decoder and writes the
 * bytes themselves to the other side. The decoders only observe, so what is forwarded does not
 * depend on how frames decode.
 */
#include "support/WireRelay.h"
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include "support/Loopback.h"

namespace test {

namespace {

void noDelay(int fd) {
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

struct WireRelay::Link {
    int client = -1;
    int server = -1;
    Bytes toServer, toClient;  // read from one side, not yet written to the other
    ClientFrameDecoder requests;
    ServerFrameDecoder answers;
    bool open() const { return client >= 0 && server >= 0; }
    // Can be called again on a closed link, as the destructor does: the descriptors are set to -1,
    // so none is closed twice. The link itself stays in the list and is skipped.
    void close() {
        if (client >= 0) ::close(client);
        if (server >= 0) ::close(server);
        client = server = -1;
    }
};

WireRelay::WireRelay(uint16_t serverPort) : m_serverPort(serverPort) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in addr = loopback(0);
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) {
        ADD_FAILURE() << "WireRelay: bind/listen: " << strerror(errno);
        if (fd >= 0) ::close(fd);
        // The port stays 0 and the listener -1, so a later pump accepts nothing.
        return;
    }
    socklen_t len = sizeof addr;
    // The system picks the port at bind, so it has to be read back from the socket.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_listenFd = fd;
}

WireRelay::~WireRelay() {
    for (auto& link : m_links) link->close();
    if (m_listenFd >= 0) ::close(m_listenFd);
}

void WireRelay::pump() {
    for (;;) {
        int fd = m_listenFd < 0 ? -1 : accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) break;
        // A loopback connect is complete at once (the server accepts it when it next runs).
        int up = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr = loopback(m_serverPort);
        if (up < 0 || connect(up, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ADD_FAILURE() << "WireRelay: connect to the server: " << strerror(errno);
            if (up >= 0) ::close(up);
            ::close(fd);
            continue;
        }
        // Switched only after the blocking connect has finished. The reads in carry() go on until
        // the socket would block, so a blocking socket would hang the test there.
        fcntl(up, F_SETFL, fcntl(up, F_GETFL, 0) | O_NONBLOCK);
        noDelay(fd);
        noDelay(up);
        auto link = std::make_unique<Link>();
        link->client = fd;
        link->server = up;
        link->requests.reset(true);
        m_links.push_back(std::move(link));
    }
    for (auto& link : m_links) {
        if (!link->open()) continue;
        bool open = carry(link->client, link->server, link->toServer, true, *link) &&
                    carry(link->server, link->client, link->toClient, false, *link);
        if (!open) link->close();
    }
}

// Returns false once the reading side has ended or either side has failed. Bytes read just before
// an end are still offered to the other side before the caller closes the link.
bool WireRelay::carry(int from, int to, Bytes& pending, bool toServer, Link& link) {
    uint8_t buf[8192];
    bool open = true;
    for (;;) {
        ssize_t n = recv(from, buf, sizeof buf, 0);
        if (n > 0) {
            pending.insert(pending.end(), buf, buf + n);
            if (toServer) {
                link.requests.feed(buf, size_t(n));
                while (link.requests.hasFrame()) m_requests.push_back(link.requests.take());
            } else {
                link.answers.feed(buf, size_t(n));
                while (link.answers.hasFrame()) m_answers.push_back(link.answers.take());
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 is the peer's orderly close; only "nothing to read now" keeps the link
        // open.
        open = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
    }
    size_t sent = 0;
    while (sent < pending.size()) {
        // Without the flag, writing to a peer that has gone would raise SIGPIPE and end the test
        // process.
        ssize_t w = send(to, pending.data() + sent, pending.size() - sent, MSG_NOSIGNAL);
        if (w > 0) {
            sent += size_t(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        open = false;
        break;
    }
    // What was not taken stays in front of later reads, which keeps the byte order: of 10000 bytes
    // with 6000 written, 4000 wait for the next pump.
    pending.erase(pending.begin(), pending.begin() + long(sent));
    return open;
}

}  // namespace test
