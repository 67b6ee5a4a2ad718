/*
 * Connects to a server on the loopback address, writes frames to it and sorts the received bytes
 * back into frames. Outgoing calls build their bytes with Pack and end in sendRaw(). Incoming
 * bytes gather in m_in until readAvailable() can cut whole frames from them into m_frames, where
 * take() finds them by type. Nothing is read in the background, so readAvailable() has to run
 * before take() can see new frames.
 */
#include "TestClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace servertest {

TestClient::TestClient(uint16_t port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // Set only after connect(), which can therefore block until the connection stands; from here
    // on an idle recv() returns at once.
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL, 0) | O_NONBLOCK);
    // Each request leaves at once: a small frame is not held back until the server acknowledges the
    // one before, which after a heartbeat (it has no answer) takes up to 40 ms, longer than a settle.
    int one = 1;
    setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

TestClient::~TestClient() { close(); }

// Can be called repeatedly. m_closed is left alone, so closedByServer() does not report a close
// made on this side.
void TestClient::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void TestClient::sendRaw(const Bytes& bytes) {
    size_t done = 0;
    while (m_fd >= 0 && done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the test process.
        ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += size_t(n);
    }
}

void TestClient::handshake() { sendRaw({0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00}); }

void TestClient::reconnectHandshake(int32_t userId, const std::string& password, int32_t lastSequence,
                                    int32_t channel) {
    Pack body;
    body.b(0x12).b(0).b(0).b(0).b(0).b(0).b(3).b(1).s32(userId).text(password).s32(lastSequence).s32(channel);
    Pack frame;
    frame.s16(int(body.bytes.size()));
    frame.bytes.insert(frame.bytes.end(), body.bytes.begin(), body.bytes.end());
    sendRaw(frame.bytes);
}

// The length counts the three type bytes and the payload, but not the two sequence bytes. The type
// goes high byte first, unlike the length: type(2, 1, 1) without payload becomes 03 00 00 00 02 01
// 01.
void TestClient::request(int t, const Bytes& payload) {
    Pack frame;
    frame.s16(int(3 + payload.size())).s16(0).b(t >> 16).b(t >> 8).b(t);
    frame.bytes.insert(frame.bytes.end(), payload.begin(), payload.end());
    sendRaw(frame.bytes);
}

bool TestClient::readAvailable() {
    while (m_fd >= 0) {
        uint8_t buf[8192];
        ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            m_closed = true;
            break;
        }
        // Nothing more for now; what was read before, even ahead of a close, is still parsed
        // below.
        if (n < 0) break;
        m_in.insert(m_in.end(), buf, buf + n);
    }
    for (;;) {
        if (m_in.size() < 7) break;
        // Length, and in the long form 0xFFFF with a 32-bit length after it; then the two sequence bytes.
        size_t len = m_in[0] | (m_in[1] << 8);
        size_t at = 2;
        if (len == 0xFFFF) {
            if (m_in.size() < 10) break;
            len = size_t(m_in[2]) | (size_t(m_in[3]) << 8) | (size_t(m_in[4]) << 16) | (size_t(m_in[5]) << 24);
            at = 6;
        }
        size_t header = at + 2;
        // An incomplete frame stays in m_in for the next call.
        if (m_in.size() < header + len) break;
        Frame f;
        f.sequence = int8_t(m_in[at]);
        f.second = int8_t(m_in[at + 1]);
        f.type = m_in[header] * 65536 + m_in[header + 1] * 256 + m_in[header + 2];
        f.payload.assign(m_in.begin() + long(header + 3), m_in.begin() + long(header + len));
        m_in.erase(m_in.begin(), m_in.begin() + long(header + len));
        m_lastSequence = f.sequence;
        m_frames.push_back(std::move(f));
    }
    return !m_closed;
}

bool TestClient::take(int t, Frame& out) {
    for (auto it = m_frames.begin(); it != m_frames.end(); ++it) {
        if (it->type == t) {
            out = *it;
            m_frames.erase(it);
            return true;
        }
    }
    return false;
}

Bytes logonPayload(const std::string& account, const std::string& password, int kind) {
    Pack p;
    p.text(account).text(password).b(kind).s32(0).s16(0).s32(1001).b(1).s32(1001313).text("1.0.0").text("ADVGA");
    p.s16(1).s16(2).text("800x480").s32(3);
    for (int i = 0; i < 5; ++i) p.text("t");
    // An empty text still writes its two length bytes, so the fields after it follow in the same
    // order for every kind.
    p.text(kind == 3 ? account : "").text("t8").s32(0).text("t1").text("t4");
    return p.bytes;
}

}  // namespace servertest
