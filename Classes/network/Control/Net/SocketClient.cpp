/*
 * Starts a connection without blocking on it, moves bytes between the socket and two fixed
 * buffers, and turns them into typed values and back. ConnectServer() opens the socket and
 * IsOnConnect() is then polled until it returns false; until that happens nothing is sent or
 * received. Incoming bytes pass from Recv() through the frame bounds to the typed readers, which
 * share one read cursor. Outgoing values are appended after ClearSendBuffer(), and one of the
 * three send methods completes the header and hands the frame to SendPack(). The buffers, cursors
 * and skip state are shared without a lock.
 */
#include "Control/Net/SocketClient.h"
#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>
#include "Control/Net/NetLog.h"
#include "base/Clock.h"
#include "base/Console.h"

namespace {
SocketClient* g_instance = nullptr;

// A blocked send waits for room at most this long before the connection is given up.
constexpr int kSendWaitSlices = 500;
// 500 slices of 10 ms bound the waiting in one SendPack() call to about 5 s, during which the
// caller is held up.
constexpr int kSendWaitSliceMs = 10;
}  // namespace

// With linger on at 0 s, close() does not wait for unsent bytes but drops them.
void SetSocketLingerOFF(int descriptor, bool flag) {
    linger lg{};
    lg.l_onoff = 1;
    lg.l_linger = 0;
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &lg, sizeof(lg));
    int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    if (flag) {
        // The present flags are read first so that adding O_NONBLOCK leaves the others as they
        // were.
        int fl = fcntl(descriptor, F_GETFL, 0);
        if (fl >= 0) fcntl(descriptor, F_SETFL, fl | O_NONBLOCK);
    }
}

SocketClient* SocketClient::create() {
    if (!g_instance) g_instance = new SocketClient();
    return g_instance;
}

void SocketClient::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

SocketClient::SocketClient() {
    std::memset(m_recvBuffer, 0, sizeof(m_recvBuffer));
    std::memset(m_sendBuffer, 0, sizeof(m_sendBuffer));
    m_stringBuffer[0] = '\0';
}

SocketClient::~SocketClient() {
    CloseSocket();
    // Covers an object deleted directly rather than through destroyInstance(): create() must not
    // hand out a dead pointer.
    if (g_instance == this) g_instance = nullptr;
}

long long SocketClient::GetSystemTicket() {
    return (long long)std::floor(eng::Clock::getInstance()->monotonicSeconds());
}

// ---------------------------------------------------------------------------------------------
// Connection

bool SocketClient::ConnectServer(const char* host, int port) {
    CloseSocket();
    m_lastError.clear();
    m_connectPending = false;
    ClearRecvBuffer();
    // Has to follow ClearRecvBuffer(), which may note a cut-off frame of the old connection. A new
    // stream starts on a frame boundary, and a leftover skip would swallow its first bytes.
    resetSkip();
    ClearSendBuffer();

    const char* name = host ? host : "";
    uint16_t netPort = htons(uint16_t(port));
    sockaddr_storage addr{};
    socklen_t addrLen = 0;
    int family = AF_UNSPEC;

    // Literal addresses need no resolver.
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    if (inet_pton(AF_INET, name, &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = netPort;
        std::memcpy(&addr, &v4, sizeof(v4));
        addrLen = sizeof(v4);
        family = AF_INET;
    } else if (inet_pton(AF_INET6, name, &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = netPort;
        std::memcpy(&addr, &v6, sizeof(v6));
        addrLen = sizeof(v6);
        family = AF_INET6;
    } else {
        // The system resolver blocks: at most one attempt per second keeps the frame loop going
        // while a name does not resolve.
        double now = eng::Clock::getInstance()->monotonicSeconds();
        // A call turned away here returns false with GetLastError() empty, as no attempt was made;
        // the previous connection is closed by then all the same.
        if (now - m_lastResolve < 1.0) return false;
        m_lastResolve = now;
        ++m_resolveAttempts;
        addrinfo* res = nullptr;
        int resolved = getaddrinfo(name, nullptr, nullptr, &res);
        if (resolved != 0 || !res) {
            if (res) freeaddrinfo(res);
            m_lastError = std::string("name not resolved: ") + (resolved != 0 ? gai_strerror(resolved) : "no address");
            return false;
        }
        // The family of the first result decides; addresses of another family further down the
        // list are not tried.
        if (res->ai_family == AF_INET) {
            for (addrinfo* it = res; it; it = it->ai_next) {
                if (it->ai_family != AF_INET) continue;
                std::memcpy(&v4, it->ai_addr, sizeof(v4));
                break;
            }
            v4.sin_family = AF_INET;
            // The lookup is made without a service name, so the port has to be filled in here.
            v4.sin_port = netPort;
            std::memcpy(&addr, &v4, sizeof(v4));
            addrLen = sizeof(v4);
            family = AF_INET;
        } else if (res->ai_family == AF_INET6) {
            std::memcpy(&v6, res->ai_addr, sizeof(v6));
            v6.sin6_port = netPort;
            std::memcpy(&addr, &v6, sizeof(v6));
            addrLen = sizeof(v6);
            family = AF_INET6;
        }
        freeaddrinfo(res);
        if (family == AF_UNSPEC) {
            m_lastError = "name not resolved: no usable address";
            return false;
        }
    }

    int fd = socket(family, SOCK_STREAM, 0);
    if (fd < 0) {
        m_lastError = std::strerror(errno);
        return false;
    }
    // Non-blocking mode must be set before connect(), or connect() would hold the caller until the
    // handshake ends.
    SetSocketLingerOFF(fd, true);
    m_connectStart = GetSystemTicket();
    m_address = addr;
    m_addressLen = addrLen;
    // Stored before connect() so that failWith() can close the descriptor if the attempt fails at
    // once.
    m_socket = fd;
    int r = connect(fd, reinterpret_cast<sockaddr*>(&m_address), m_addressLen);
    if (r == 0 || errno == EINPROGRESS || errno == EALREADY || errno == EISCONN) {
        // Set even when connect() succeeds immediately; the next IsOnConnect() call clears it.
        // Until then SendPack() refuses and RecvPack() reports nothing received.
        m_connectPending = true;
        return true;
    }
    failWith(std::strerror(errno));
    return false;
}

// True only while the attempt is still open. False covers both outcomes, so the caller tells them
// apart with IsConnect(): the socket is kept on success and closed on failure.
bool SocketClient::IsOnConnect() {
    if (!m_connectPending) return false;
    // CloseSocket() leaves m_connectPending set, so a close in the middle of an attempt is picked
    // up here.
    if (m_socket < 0) {
        m_connectPending = false;
        return false;
    }
    pollfd p{};
    p.fd = m_socket;
    p.events = POLLOUT;
    // With a timeout of 0 this only looks. The socket turns writable or reports an error when the
    // attempt ends, and SO_ERROR then tells success from failure.
    int r = poll(&p, 1, 0);
    if (r > 0) {
        int err = 0;
        socklen_t len = sizeof(err);
        if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0 &&
            !(p.revents & (POLLERR | POLLHUP))) {
            m_connectPending = false;  // the connection stands
            return false;
        }
        failWith(err != 0 ? std::strerror(err) : "connection refused");
        m_connectPending = false;
        return false;
    }
    // Both times are whole seconds, so the real limit lies between 5 and 6 s: a start at 10.9 s
    // counts as 10 and gives up at 16, after 5.1 s; a start at 10.0 s gives up after 6 s.
    if (GetSystemTicket() - m_connectStart > 5) {
        failWith("no answer within 5 s");
        m_connectPending = false;
        return false;
    }
    int err = 0;
    socklen_t len = sizeof(err);
    if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &err, &len) != 0 ||
        (err != 0 && err != EINPROGRESS && err != EALREADY)) {
        failWith(std::strerror(err));
        m_connectPending = false;
        return false;
    }
    return true;
}

void SocketClient::failWith(const std::string& reason) {
    m_lastError = reason;
    CloseSocket();
}

// May be called repeatedly. Both buffers and m_lastError stay as they are, so bytes already
// received can still be read after the close.
void SocketClient::CloseSocket() {
    if (m_socket < 0) return;
    shutdown(m_socket, SHUT_RDWR);
    close(m_socket);
    m_socket = -1;
}

// ---------------------------------------------------------------------------------------------
// Raw transfer

bool SocketClient::SendPack(const char* bytes, long count) {
    // These refusals leave the connection alone. The failures further down close it, because a
    // frame may have gone out in part and nothing could follow it on a frame boundary.
    if (count <= 0 || !bytes || m_connectPending || m_socket < 0) return false;
    long sent = 0;
    int waits = 0;
    while (sent < count) {
        // MSG_NOSIGNAL makes a connection closed by the peer show up as an error here instead of a
        // SIGPIPE that would end the process.
        ssize_t n = send(m_socket, bytes + sent, size_t(count - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            // The count runs over the whole call: progress does not reset it, and a poll that
            // returns early still uses up a slice.
            if (++waits > kSendWaitSlices) {
                NetLog::plain("send blocked too long, connection closed");
                failWith("send blocked too long");
                return false;
            }
            pollfd p{};
            p.fd = m_socket;
            p.events = POLLOUT;
            poll(&p, 1, kSendWaitSliceMs);
            continue;
        }
        failWith(std::strerror(errno));
        return false;
    }
    return true;
}

long SocketClient::RecvPack(char* buffer, long size) {
    // Returns the bytes read, 0 for nothing yet, -1 when there is no connection. A size of 0 is
    // refused here because recv() would answer 0, which below means that the server closed.
    if (size <= 0 || !buffer || m_socket < 0) return -1;
    if (m_connectPending) return 0;
    ssize_t n = recv(m_socket, buffer, size_t(size), 0);
    if (n > 0) return long(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    failWith(n == 0 ? "closed by the server" : std::strerror(errno));
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Receive buffer

long SocketClient::Recv() {
    // Moves the unread bytes to the front so that a frame can use the whole buffer: with the
    // cursor at 100 and the fill at 130, 30 bytes move to offset 0 and 32738 are free. Call it
    // between frames only, since m_frameEnd and pointers from ReadData() do not move along. The
    // result is the fill count, not the number of new bytes.
    m_lastReceived = 0;
    long kept = GetReadLength();
    if (kept > 0 && m_readIndex > 0) std::memmove(m_recvBuffer, m_recvBuffer + m_readIndex, size_t(kept));
    if (kept < 0) kept = 0;
    m_recvIndex = kept;
    m_readIndex = 0;
    const bool wasOpen = m_socket >= 0;
    long n = RecvPack(reinterpret_cast<char*>(m_recvBuffer) + kept, kBufferSize - kept);
    if (n > 0) {
        // Counts what the socket delivered, including bytes that consumeSkip() drops next.
        m_lastReceived = n;
        if (m_skipping) n = consumeSkip(kept, n);
        m_recvIndex = kept + n;
        NetLog::recvCount(m_recvIndex);
    } else if (kept == 0) {
        // The fill count becomes 0 or -1 here; GetReadLength() and readLimit() treat both as
        // empty.
        m_recvIndex = n;
    } else if (n < 0 && wasOpen) {
        // Recv runs only while no complete frame waits: what is kept is a frame the close cut off.
        m_lastError = "closed by the server part-way through a frame";
    }
    return m_recvIndex;
}

long SocketClient::InjectRecvBytes(const void* bytes, long count) {
    if (!bytes || count <= 0) return 0;
    long kept = GetReadLength();
    if (kept > 0 && m_readIndex > 0) std::memmove(m_recvBuffer, m_recvBuffer + m_readIndex, size_t(kept));
    if (kept < 0) kept = 0;
    m_readIndex = 0;
    long room = kBufferSize - kept;
    long n = count < room ? count : room;
    std::memcpy(m_recvBuffer + kept, bytes, size_t(n));
    m_lastReceived = n;
    if (m_skipping) n = consumeSkip(kept, n);
    m_recvIndex = kept + n;
    // Skipped bytes count as taken, so this is not n, which consumeSkip() may have reduced.
    return m_lastReceived;
}

// The read cursor must stand on a frame boundary, because the tail is parsed from there. While a
// skip is still running the buffer holds nothing, as all later bytes were consumed by it, so the
// skip state is left untouched.
void SocketClient::ClearRecvBuffer() {
    // Whole frames waiting are dropped; a frame whose end is still on its way is dropped whole
    // as well, its remaining bytes as they arrive, so the stream stays on frame boundaries.
    if (!m_skipping) noteDiscardedTail();
    m_recvIndex = 0;
    m_readIndex = 0;
    m_frameEnd = -1;
}

void SocketClient::ResetRecvBuffer() {
    resetSkip();
    m_recvIndex = 0;
    m_readIndex = 0;
    m_frameEnd = -1;
}

// Walks over the whole frames from the read cursor and records how much of the last, incomplete
// one is still to come. If the bytes end exactly on a boundary, no skip starts.
void SocketClient::noteDiscardedTail() {
    long off = m_readIndex;
    long fill = m_recvIndex;
    while (off < fill) {
        long size = 0, hdr = 0;
        int r = ParseFrameHeader(m_recvBuffer + off, fill - off, &size, &hdr);
        if (r == 1 && size <= fill - off) {
            off += size;
            continue;
        }
        if (r == 1) {
            m_skipping = true;
            m_skipHeaderLen = 0;
            // With 10 bytes here of a frame of 24, the next 14 are dropped on arrival.
            m_skipRemaining = size - (fill - off);
        } else if (r == 0) {
            m_skipping = true;
            // The length itself is cut off: at most 5 bytes are present (FF FF and three of the
            // four length bytes), which fits m_skipHeader. They are saved because the buffer is
            // about to be emptied, and -1 marks the size as unknown.
            m_skipHeaderLen = fill - off;
            std::memcpy(m_skipHeader, m_recvBuffer + off, size_t(m_skipHeaderLen));
            m_skipRemaining = -1;
        } else {
            NetLog::plain("recv: malformed frame length while emptying the buffer, connection closed");
            failWith("frame length not possible");
        }
        return;
    }
}

void SocketClient::resetSkip() {
    m_skipping = false;
    m_skipHeaderLen = 0;
    m_skipRemaining = 0;
}

// Drops the rest of the cut-off frame from the `count` new bytes at `fromOffset`, moves what
// follows down to that offset and returns how many bytes remain.
long SocketClient::consumeSkip(long fromOffset, long count) {
    unsigned char* p = m_recvBuffer + fromOffset;
    long pos = 0;
    while (m_skipping && pos < count) {
        if (m_skipRemaining < 0) {
            // Taken one at a time so that no more than the length field is used before the frame
            // size is known.
            m_skipHeader[m_skipHeaderLen++] = p[pos++];
            long size = 0, hdr = 0;
            int r = ParseFrameHeader(m_skipHeader, m_skipHeaderLen, &size, &hdr);
            if (r == 1) {
                // The header bytes already taken belong to the frame: after 05 00 the size is 4 +
                // 5 = 9, so 7 more are dropped.
                m_skipRemaining = size - m_skipHeaderLen;
                if (m_skipRemaining <= 0) resetSkip();
            } else if (r < 0 || m_skipHeaderLen >= long(sizeof(m_skipHeader))) {
                NetLog::plain("recv: malformed frame length after emptying the buffer, connection closed");
                resetSkip();
                CloseSocket();
                return 0;
            }
        } else {
            long take = m_skipRemaining < count - pos ? m_skipRemaining : count - pos;
            pos += take;
            m_skipRemaining -= take;
            if (m_skipRemaining == 0) resetSkip();
        }
    }
    long rest = count - pos;
    if (pos > 0 && rest > 0) std::memmove(p, p + pos, size_t(rest));
    return rest;
}

// The cursor only ever moves forward, and the mark holds until the next BeginFrame(), so every
// typed read until then gives zero.
void SocketClient::MarkFrameOverrun() {
    m_frameOverrun = true;
    long limit = readLimit();
    if (m_readIndex < limit) m_readIndex = limit;
}

long SocketClient::RemainingInFrame() const {
    long limit = readLimit();
    return m_readIndex < limit ? limit - m_readIndex : 0;
}

bool SocketClient::CheckCount(long long count, long minBytes) {
    if (count <= 0) return true;
    if (m_frameOverrun) return false;
    if (minBytes < 1) minBytes = 1;
    // Dividing the room avoids an overflow that count * minBytes could have. With 100 bytes left
    // and 8 per entry, 12 entries pass and 13 mark the frame.
    if (count > (long long)(RemainingInFrame() / minBytes)) {
        MarkFrameOverrun();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Typed readers

const char* SocketClient::ReadData(long& length) {
    // The result points into the receive buffer, without a terminator, and holds only until the
    // buffer is next moved or refilled. An empty block and an overrun both give nullptr;
    // IsFrameOverrun() tells them apart.
    length = 0;
    unsigned long n = ReadUnsignedShort();
    if (m_frameOverrun) return nullptr;
    if (n == 0xFFFF) {
        n = ReadUnsignedInt();
        if (m_frameOverrun) return nullptr;
    }
    if (n == 0) return nullptr;
    // Compared unsigned and before the cursor moves, so a length such as 0xFFFFFFFF is refused
    // rather than turning negative.
    if (n > (unsigned long)RemainingInFrame()) {
        MarkFrameOverrun();
        return nullptr;
    }
    const char* out = reinterpret_cast<const char*>(m_recvBuffer + m_readIndex);
    m_readIndex += long(n);
    length = long(n);
    return out;
}

const char* SocketClient::ReadString() {
    static const char kEmpty[] = "";
    long n = 0;
    const char* data = ReadData(n);
    if (!data || n <= 0) return kEmpty;
    // Fits because a block cannot exceed the receive buffer and m_stringBuffer has one byte more.
    // The next non-empty ReadString() overwrites this text, so the caller copies it first.
    std::memcpy(m_stringBuffer, data, size_t(n));
    m_stringBuffer[n] = '\0';
    return m_stringBuffer;
}

// ---------------------------------------------------------------------------------------------
// Typed writers

bool SocketClient::ensureSendRoom(size_t n) {
    // Once a value has been refused, later ones are too until ClearSendBuffer(); a smaller value
    // that still fits would otherwise leave a frame with a gap.
    if (m_sendOverflow) return false;
    if (size_t(m_sendIndex) + n > size_t(kBufferSize)) {
        m_sendOverflow = true;
        return false;
    }
    return true;
}

void SocketClient::WriteChar(int v) {
    if (!ensureSendRoom(1)) return;
    m_sendBuffer[m_sendIndex++] = uint8_t(v & 0xFF);
}

void SocketClient::WriteUnsignedChar(unsigned v) { WriteChar(int(v & 0xFF)); }

void SocketClient::WriteBoolean(bool v) { WriteChar(v ? 1 : 0); }

void SocketClient::WriteShort(int v) { WriteUnsignedShort(unsigned(v) & 0xFFFF); }

void SocketClient::WriteUnsignedShort(unsigned v) {
    // Room is checked for the whole value, so none is ever written in part.
    if (!ensureSendRoom(2)) return;
    m_sendBuffer[m_sendIndex++] = uint8_t(v & 0xFF);
    m_sendBuffer[m_sendIndex++] = uint8_t((v >> 8) & 0xFF);
}

void SocketClient::WriteInt(int v) { WriteUnsignedInt(unsigned(v)); }

void SocketClient::WriteUnsignedInt(unsigned v) {
    if (!ensureSendRoom(4)) return;
    for (int i = 0; i < 4; ++i) m_sendBuffer[m_sendIndex++] = uint8_t((v >> (8 * i)) & 0xFF);
}

void SocketClient::WriteLongLong(long long v) {
    if (!ensureSendRoom(8)) return;
    uint64_t u = uint64_t(v);
    for (int i = 0; i < 8; ++i) m_sendBuffer[m_sendIndex++] = uint8_t((u >> (8 * i)) & 0xFF);
}

// 0xFFFF marks the long form and cannot be a short length itself: 65534 gives FE FF, while 65535
// gives FF FF FF FF 00 00.
size_t SocketClient::EncodeBlockLength(size_t n, unsigned char out[6]) {
    if (n <= 0xFFFE) {
        out[0] = uint8_t(n & 0xFF);
        out[1] = uint8_t((n >> 8) & 0xFF);
        return 2;
    }
    out[0] = 0xFF;
    out[1] = 0xFF;
    for (int i = 0; i < 4; ++i) out[2 + i] = uint8_t((uint64_t(n) >> (8 * i)) & 0xFF);
    return 6;
}

void SocketClient::WriteData(const void* bytes, size_t n) {
    if (!bytes || n == 0) {
        WriteUnsignedShort(0);
        return;
    }
    unsigned char prefix[6];
    size_t plen = EncodeBlockLength(n, prefix);
    // A block that cannot fit is refused whole: the frame is then not sent at all.
    if (!ensureSendRoom(plen + n)) return;
    std::memcpy(m_sendBuffer + m_sendIndex, prefix, plen);
    m_sendIndex += long(plen);
    std::memcpy(m_sendBuffer + m_sendIndex, bytes, n);
    m_sendIndex += long(n);
}

void SocketClient::WriteString(const char* text) {
    if (!text) {
        WriteUnsignedShort(0);
        return;
    }
    // Stops at the first zero byte, unlike the std::string overload, which writes the full size.
    WriteData(text, std::strlen(text));
}

// ---------------------------------------------------------------------------------------------
// Frames

uint16_t SocketClient::SequenceWord(int lastServerSeq, int clientSeq) {
    uint32_t pattern = uint32_t(lastServerSeq);
    // The mask keeps the shift below 32, as a larger one is undefined. Server value 5 and client
    // value 1 shift by 9 and give 0x0A00; client values 8 to 23 shift by 16 or more and give 0.
    unsigned shift = unsigned(clientSeq + 8) & 31u;
    return uint16_t((pattern << shift) & 0xFFFFu);
}

// Fills the four bytes that ClearSendBuffer() reserved: the length of what follows them, then the
// sequence word. At a write position of 20 the length is 16, stored as 10 00. The sequence values
// are read, not advanced.
void SocketClient::finishHeader() {
    uint32_t L = uint32_t(m_sendIndex - kSendHeader);
    m_sendBuffer[0] = uint8_t(L & 0xFF);
    m_sendBuffer[1] = uint8_t((L >> 8) & 0xFF);
    uint16_t word = SequenceWord(m_recvMsgId, m_sendMsgId);
    m_sendBuffer[2] = uint8_t(word & 0xFF);
    m_sendBuffer[3] = uint8_t(word >> 8);
}

namespace {
// Both belong to the process, not to the connection object, so they outlast destroyInstance().
SocketClient::RequestSentHook g_requestSentHook = nullptr;
SocketClient::SendGate g_sendGate = nullptr;
}  // namespace

void SocketClient::setRequestSentHook(RequestSentHook hook) { g_requestSentHook = hook; }
void SocketClient::setSendGate(SendGate gate) { g_sendGate = gate; }

bool SocketClient::SendCommand() {
    // The write position starts at 4, so below 5 nothing has been written. Sending does not reset
    // it: the next request needs its own ClearSendBuffer().
    if (m_sendIndex < 5) {
        eng::log("rulo-------->msg return false");
        return false;
    }
    if (m_sendOverflow) {
        NetLog::plain("send refused: request larger than the send buffer");
        return false;
    }
    if (g_sendGate && !g_sendGate()) {
        NetLog::plain("send refused: the reconnect tip is shown");
        return false;
    }
    finishHeader();
    NetLog::plain("send length=%ld", GetSendLength());
    NetLog::dumpSend(m_sendBuffer, m_sendIndex);
    // Called ahead of SendPack() and without regard to its result. The length excludes the header,
    // so a write position of 11 gives 7 and no call, 12 gives 8 and a call.
    if (GetSendLength() > 7 && IsConnect() && g_requestSentHook) g_requestSentHook();
    eng::log("rulo-------->msg return true");
    return SendPack(reinterpret_cast<const char*>(m_sendBuffer), m_sendIndex);
}

// Builds the same frame as SendCommand() but asks no gate and calls no hook.
bool SocketClient::SendCommandNoRecv() {
    if (m_sendIndex < 5 || m_sendOverflow) return false;
    finishHeader();
    NetLog::plain("send length=%ld", GetSendLength());
    NetLog::dumpSend(m_sendBuffer, m_sendIndex);
    return SendPack(reinterpret_cast<const char*>(m_sendBuffer), m_sendIndex);
}

// The handshake has a length field but no sequence word. The length goes into bytes 2 and 3,
// directly before the body, and sending starts there: at a write position of 14 the length is 10
// and 12 bytes leave.
bool SocketClient::SendConnect() {
    if (m_sendIndex <= kSendHeader || m_sendOverflow) return false;
    uint32_t L = uint32_t(m_sendIndex - kSendHeader);
    m_sendBuffer[2] = uint8_t(L & 0xFF);
    m_sendBuffer[3] = uint8_t((L >> 8) & 0xFF);
    long count = m_sendIndex - 2;
    NetLog::plain("send length=%ld", count);
    NetLog::dumpHandshake(m_sendBuffer + 2, count);
    return SendPack(reinterpret_cast<const char*>(m_sendBuffer) + 2, count);
}
