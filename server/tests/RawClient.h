#pragma once
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "TestClient.h"

// What the server's benchmarks of many clients have in common: frames as the client writes them and
// a socket that floods the server with them.
namespace servertest {

// Raises the limit on descriptors as far as the system lets; false if it is still too low for `clients`
// clients and their connections on an in-process server.
inline bool descriptorsFor(size_t clients) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    return getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= 2 * clients + 64;
}

inline Bytes frame(int t, const Bytes& payload) {
    Pack f;
    f.s16(int(3 + payload.size())).s16(0).b(t >> 16).b(t >> 8).b(t);
    f.bytes.insert(f.bytes.end(), payload.begin(), payload.end());
    return f.bytes;
}

inline Bytes hello() {
    Bytes b{0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00};
    Bytes logon = frame(type(2, 1, 1), servertest::logonPayload("", "", 1));
    b.insert(b.end(), logon.begin(), logon.end());
    return b;
}

inline const Bytes& roomListRequest() {
    static const Bytes ask = frame(type(6, 1, 35), Pack().s16(1).s32(1001).s16(2).s16(0).b(0).bytes);
    return ask;
}

// A non-blocking client socket that writes whole runs of frames and counts what comes back by type.
struct RawClient {
    int fd = -1;
    Bytes in;
    size_t at = 0;
    bool loggedOn = false;

    // `receiveBuffer`: the socket's own buffer for what comes in, when a small one is wanted.
    explicit RawClient(uint16_t port, int receiveBuffer = 0) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    ~RawClient() {
        if (fd >= 0) ::close(fd);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // All of it, waiting for the socket where it takes only part; false once the server closed it.
    bool put(const Bytes& b) {
        size_t done = 0;
        while (done < b.size()) {
            ssize_t n = ::send(fd, b.data() + done, b.size() - done, MSG_NOSIGNAL);
            if (n > 0) {
                done += size_t(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
            } else {
                return false;
            }
        }
        return true;
    }
    // Reads what has arrived and calls `f(type)` for each whole frame; false once the server closed it.
    template <class F>
    bool read(F f) {
        uint8_t buf[65536];
        bool open = true;
        for (;;) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n > 0) {
                in.insert(in.end(), buf, buf + n);
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EINTR)) open = false;
            break;
        }
        for (;;) {
            const size_t left = in.size() - at;
            if (left < 7) break;
            size_t len = size_t(in[at]) | size_t(in[at + 1]) << 8;
            size_t header = 4;
            if (len == 0xFFFF) {
                if (left < 10) break;
                len = size_t(in[at + 2]) | size_t(in[at + 3]) << 8 | size_t(in[at + 4]) << 16 | size_t(in[at + 5]) << 24;
                header = 8;
            }
            if (left < header + len) break;
            const uint8_t* t = in.data() + at + header;
            f(t[0] * 65536 + t[1] * 256 + t[2]);
            at += header + len;
        }
        in.erase(in.begin(), in.begin() + long(at));
        at = 0;
        return open;
    }
};

}  // namespace servertest
