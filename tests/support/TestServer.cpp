/*
 * Plays the server end of one loopback TCP connection, so a test can script what the client
 * receives and check what it sent. Each pump() accepts, reads, tops up a flood and writes, without
 * blocking; it runs from the engine's scheduler or from the waitFor() loops. Incoming bytes pass
 * through the decoder into m_frames, where takeFrame() and the expect methods find them. Outgoing
 * chunks wait in m_out, and writeOutput() sends them in the chosen delivery style. One client is
 * served at a time, and dropClient() is the common end of a connection, clearing the output still
 * queued for it.
 */
#include "support/TestServer.h"
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include "base/Director.h"
#include "base/Ref.h"
#include "base/Scheduler.h"
#include "support/Loopback.h"

namespace test {

namespace {

// Carries no state: it is the key under which pump() is scheduled, created on the first
// attachToDirector() and released in the destructor.
struct PumpTarget : eng::Ref {};

// Keeps the flags already set on the descriptor and adds the non-blocking one.
void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// Compares field by field, leaving the padding of sockaddr_in out. Port and address stay in
// network order, which is enough for equality.
bool sameEnd(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

// Whether the accepted connection's other end is a socket of this program. Test programs run side
// by side, and a client of another one may dial a port it once had (its server gone, this server
// given the port since): taken for the newer client, it would cut this program's client off.
bool fromThisProgram(int accepted) {
    // The two ends of a connection mirror each other. If the client's socket runs from port 40000
    // to server port 5000, the accepted one has peer 40000 and self 5000, so a descriptor of this
    // process with local 40000 and remote 5000 is the client's.
    sockaddr_in peer{}, self{};
    socklen_t len = sizeof peer;
    if (getpeername(accepted, reinterpret_cast<sockaddr*>(&peer), &len) != 0) return false;
    len = sizeof self;
    if (getsockname(accepted, reinterpret_cast<sockaddr*>(&self), &len) != 0) return false;
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return true;  // nothing to tell them apart by: as before
    bool ours = false;
    while (dirent* e = readdir(fds)) {
        const int fd = std::atoi(e->d_name);
        // Skips the standard streams, the accepted socket itself and the descriptor that reads the
        // directory. The entries "." and ".." become 0 through atoi and fall out here too.
        if (fd <= 2 || fd == accepted || fd == dirfd(fds)) continue;
        sockaddr_in local{}, remote{};
        len = sizeof local;
        // Descriptors that are not sockets fail getsockname and are passed over.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0 || !sameEnd(local, peer)) continue;
        len = sizeof remote;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &len) == 0 && sameEnd(remote, self)) {
            ours = true;
            break;
        }
    }
    closedir(fds);
    return ours;
}

}  // namespace

const MsgType TestServer::kUnknownType(99, 98, 97);

TestServer::TestServer() : TestServer(Options()) {}

// The options must be stored first, since openListener() picks the backlog size from them, and
// fillBacklog() needs the port openListener() found.
TestServer::TestServer(const Options& options) : m_options(options) {
    openListener();
    if (m_options.neverAccept) fillBacklog();
}

// The scheduled lambda holds `this`, so it is unscheduled before anything else goes.
// peekInstance() may give no director, in which case there is nothing to unschedule from.
TestServer::~TestServer() {
    if (m_pumpTarget) {
        if (eng::Director* d = eng::Director::peekInstance()) d->getScheduler()->unscheduleUpdate(m_pumpTarget);
        m_pumpTarget->release();
    }
    if (m_clientFd >= 0) close(m_clientFd);
    for (int fd : m_backlogFillers) close(fd);
    if (m_listenFd >= 0) close(m_listenFd);
}

// Port 0 lets the kernel choose a free port, which getsockname then reads back into m_port.
// m_listenFd is set last, so after a failure the methods that test it do nothing.
void TestServer::openListener() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ADD_FAILURE() << "TestServer: socket: " << strerror(errno);
        return;
    }
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr = loopback(0);
    // A zero backlog lets one connection wait in the queue; fillBacklog() takes that place.
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(fd, m_options.neverAccept ? 0 : 16) != 0) {
        ADD_FAILURE() << "TestServer: bind/listen: " << strerror(errno);
        close(fd);
        return;
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    setNonBlocking(fd);
    m_listenFd = fd;
}

// Makes further connects hang, for tests of a client that cannot get through. The filler sockets
// stay open until the destructor, because they are what occupies the queue.
void TestServer::fillBacklog() {
    if (m_listenFd < 0) return;
    // Connect until the accept queue is full: the connect that does not complete proves it.
    for (int i = 0; i < 8; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) break;
        m_backlogFillers.push_back(fd);
        sockaddr_in addr = loopback(m_port);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) continue;
        if (errno != EINPROGRESS) break;
        pollfd p{fd, POLLOUT, 0};
        // Waits up to 100 ms. A timeout means this connect is stuck; a ready socket means it
        // completed or failed, and the next one is tried, up to eight in all.
        if (poll(&p, 1, 100) == 0) return;  // still pending: the queue is full
    }
    ADD_FAILURE() << "TestServer: could not fill the accept queue";
}

// May be called again: the target is made once and scheduled only when it is not already.
void TestServer::attachToDirector() {
    if (!m_pumpTarget) m_pumpTarget = new PumpTarget();
    eng::Scheduler* s = eng::Director::getInstance()->getScheduler();
    if (!s->isUpdateScheduled(m_pumpTarget)) s->scheduleUpdate([this](float) { pump(); }, m_pumpTarget);
}

// Reading comes before writing, so answers to requests read in this round can leave in the same
// round. This is the one caller that passes true to writeOutput(), which makes a pump the unit of
// time for the Glued and SplitBytes deliveries.
void TestServer::pump() {
    if (m_options.neverAccept) return;
    acceptClients();
    readClient();
    flood();
    writeOutput(true);
}

void TestServer::flood() {
    if (!m_flooding || m_clientFd < 0 || m_stalled) return;
    // Topped up as the client reads: the queue stays short, the stream never ends.
    if (pendingOutput() > 1024) return;
    // Alternates keep-alives (odd i) with messages of kUnknownType (even i) that carry i, 16 of
    // each per round.
    for (int i = 0; i < 32; ++i) {
        if (i % 2)
            pushKeepAlive();
        else
            push(kUnknownType, PayloadWriter().writeInt(i));
    }
}

// Takes connections until accept4 has none left, so when several wait, the last one accepted
// becomes the client.
void TestServer::acceptClients() {
    if (m_listenFd < 0) return;
    for (;;) {
        int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (!fromThisProgram(fd)) {
            fprintf(stderr, "TestServer: a connection from another program to port %d closed\n", int(m_port));
            close(fd);
            continue;
        }
        // The client gave the old connection up; the newer one is the client now.
        if (m_clientFd >= 0) dropClient();
        int on = 1;
        // Turns off the merging of small writes in the kernel, which would otherwise hold back
        // short frames and the single bytes of SplitBytes.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_clientFd = fd;
        ++m_connections;
        m_flooding = false;
        // Decoder, raw record and handshake flag start afresh for each connection; half a frame
        // left from the old one would spoil the new stream. m_frames is kept, so requests of
        // earlier connections can still be taken.
        m_decoder.reset(m_options.firstFrameIsHandshake);
        m_received.clear();
        m_handshakeSeen = false;
        // The connection has been counted in m_connections by now, so a test can still see the
        // attempt.
        if (m_afterHandshake == AfterHandshake::CloseOnAccept) {
            dropClient();
            continue;
        }
        // Frames queued while nobody was connected go to this client.
        writeOutput(false);
    }
}

// Reads until the socket is empty, into both the raw record and the decoder. Returns true while
// the connection is open with nothing more to read, false when the peer closed or an error came.
// Decoding is left to the caller.
bool TestServer::receiveAvailable() {
    uint8_t buf[8192];
    for (;;) {
        ssize_t n = recv(m_clientFd, buf, sizeof buf, 0);
        if (n > 0) {
            m_received.insert(m_received.end(), buf, buf + n);
            m_decoder.feed(buf, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Records each complete frame and gives the automatic answers. dropClient() also calls this after
// setting m_clientFd to -1; the checks of m_clientFd then keep frames recorded but unanswered.
void TestServer::takeDecodedFrames() {
    while (m_decoder.hasFrame()) {
        ClientFrame f = m_decoder.take();
        bool heartbeat = !f.handshake && !f.malformed && f.type == MsgType::heartbeat();
        if (heartbeat) ++m_heartbeats;
        // Worked out before m_handshakeSeen is set below, so the handshake itself is not echoed. A
        // heartbeat that is echoed gets no keep-alive as well, or it would be answered twice.
        const bool echoing = m_afterHandshake == AfterHandshake::Echo && m_handshakeSeen && !f.handshake && !f.malformed;
        if (echoing && m_clientFd >= 0) echo(f);
        if (f.handshake) m_handshakeSeen = true;
        if (!heartbeat || !m_options.hideHeartbeats) m_frames.push_back(std::move(f));
        if (heartbeat && !echoing && m_options.answerHeartbeats && m_afterHandshake != AfterHandshake::NoReply &&
            m_clientFd >= 0)
            pushKeepAlive();
        if (f.handshake && m_afterHandshake != AfterHandshake::Script && m_clientFd >= 0) failAfterHandshake();
    }
}

void TestServer::echo(const ClientFrame& frame) {
    // Works on a copy, so m_echoEdit changes what goes back and not the recorded request.
    Bytes payload = frame.payload;
    if (m_echoEdit) m_echoEdit(frame.type, payload);
    push(frame.type, PayloadWriter().writeRaw(payload));
}

// Acts out the chosen behaviour once the client's handshake has arrived. NoReply and
// NoticeUnanswered leave the handshake unanswered; the other cases handled here first get a normal
// answer and differ in what follows.
void TestServer::failAfterHandshake() {
    if (m_afterHandshake == AfterHandshake::NoReply) return;
    const std::string notice = m_words.empty() ? std::string(kMaintenanceText) : m_words;
    if (m_afterHandshake == AfterHandshake::NoticeUnanswered) {
        push(MsgType(4, 0, 0), PayloadWriter().writeString(notice));
        closeClient();
        return;
    }
    answerHandshake(kFaultChannel);
    switch (m_afterHandshake) {
        case AfterHandshake::Script:
        case AfterHandshake::NoReply:
        case AfterHandshake::NoticeUnanswered:
        case AfterHandshake::CloseOnAccept:
            break;
        case AfterHandshake::Flood:
            m_flooding = true;
            break;
        case AfterHandshake::Echo:
            break;
        case AfterHandshake::KeepAlivesOnly:
            pushKeepAlive();
            break;
        case AfterHandshake::SignedInElsewhere:
            push(MsgType(0, 0, 0), PayloadWriter()
                                       .writeRaw(Bytes{0, 0, 0})
                                       .writeInt(0)
                                       .writeChar(0)
                                       .writeString(kSignedInElsewhereText)
                                       .writeShort(0));
            break;
        case AfterHandshake::MaintenanceThenClose:
            // m_noticeSent is not reset on accept: the first connection gets the notice and the
            // close, later ones just the close. NoticeThenClose below repeats the notice each
            // time.
            if (!m_noticeSent) push(MsgType(4, 0, 0), PayloadWriter().writeString(notice));
            m_noticeSent = true;
            closeClient();
            break;
        case AfterHandshake::NoticeThenClose:
            push(MsgType(4, 0, 0), PayloadWriter().writeString(notice));
            closeClient();
            break;
        case AfterHandshake::CutFrame:
            // Sends 12 bytes of a frame whose payload alone has 54; pushCut() then closes the
            // connection itself.
            pushCut(MsgType(2, 1, 2), PayloadWriter().writeRaw(Bytes(54, 0x5A)), 12);
            break;
        case AfterHandshake::ShortMessage:
            // The same type as in CutFrame, but a complete frame whose payload is a single int.
            push(MsgType(2, 1, 2), PayloadWriter().writeInt(kShortMessageUser));
            closeClient();
            break;
        case AfterHandshake::ImpossibleLength:
            // Goes out without the frame encoder and without a close, so the client is left with
            // an open connection.
            pushRaw(Bytes{0xFD, 0x7F, 0x01, 0x00, 0x07, 0x01, 0x03});
            break;
        case AfterHandshake::Garbage: {
            const std::string text = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n";
            pushRaw(Bytes(text.begin(), text.end()));
            closeClient();
            break;
        }
        case AfterHandshake::LogonRefused:
            // Without set words the text carries the connection count, for example "refused 3" on
            // the third connection, which tells the attempts apart.
            push(MsgType(0, 0, 0), PayloadWriter()
                                       .writeRaw(Bytes{2, 1, 1})
                                       .writeInt(0)
                                       .writeChar(1)
                                       .writeString(m_words.empty() ? "refused " + std::to_string(m_connections)
                                                                    : m_words)
                                       .writeShort(0));
            break;
    }
}

// Frames are taken before the drop, so requests sent just before the client closed are still
// handled as coming from a connected client.
void TestServer::readClient() {
    if (m_clientFd < 0) return;
    bool open = receiveAvailable();
    takeDecodedFrames();
    if (!open) dropClient();  // closed by the client, or reset
}

// Returns false only when the connection broke. A full socket buffer gives true with `sent` below
// n, and the caller must keep the rest for later.
bool TestServer::sendBytes(const uint8_t* data, size_t n, size_t& sent) {
    sent = 0;
    while (sent < n) {
        // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE and by default end
        // the test program.
        ssize_t w = send(m_clientFd, data + sent, n - sent, MSG_NOSIGNAL);
        if (w > 0) {
            ++m_writes;
            m_bytesSent += size_t(w);
            sent += size_t(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        return false;
    }
    return true;
}

// Sends what the delivery style allows now. m_outOffset counts the bytes of the front chunk
// already sent: if 4 of 10 went out, the next call goes on at byte 4. While stalled, everything
// waits, a requested close included.
void TestServer::writeOutput(bool pumping) {
    if (m_clientFd < 0 || m_stalled) return;
    size_t sent = 0;
    bool ok = true;
    switch (m_delivery) {
        case Delivery::Normal:
            while (ok && !m_out.empty()) {
                const Bytes& f = m_out.front();
                ok = sendBytes(f.data() + m_outOffset, f.size() - m_outOffset, sent);
                m_outOffset += sent;
                if (m_outOffset < f.size()) break;
                m_out.pop_front();
                m_outOffset = 0;
            }
            break;
        // Joins all that was queued since the last pump into one buffer, so that frames reach the
        // client together. What the socket did not take returns as one chunk with offset 0.
        case Delivery::Glued: {
            if (!pumping || m_out.empty()) break;
            Bytes all(m_out.front().begin() + long(m_outOffset), m_out.front().end());
            for (size_t i = 1; i < m_out.size(); ++i) all.insert(all.end(), m_out[i].begin(), m_out[i].end());
            m_out.clear();
            m_outOffset = 0;
            ok = sendBytes(all.data(), all.size(), sent);
            if (sent < all.size()) m_out.push_back(Bytes(all.begin() + long(sent), all.end()));
            break;
        }
        // One byte per pump: a frame of 20 bytes takes at least 20 pumps to arrive.
        case Delivery::SplitBytes:
            if (!pumping || m_out.empty()) break;
            ok = sendBytes(m_out.front().data() + m_outOffset, 1, sent);
            m_outOffset += sent;
            if (m_outOffset == m_out.front().size()) {
                m_out.pop_front();
                m_outOffset = 0;
            }
            break;
    }
    if (!ok) {
        dropClient();
        return;
    }
    // A requested close waits until the queue is empty, so the last frames leave first.
    if (m_closeWhenFlushed && m_out.empty()) dropClient();
}

// Also used when no client is connected, where it just clears the state. Unsent output is
// discarded, so it does not reach the next client. Decoding comes last, with m_clientFd already
// -1, so the final requests are recorded and no answer to them is queued.
void TestServer::dropClient() {
    if (m_clientFd >= 0) {
        // Unread bytes would turn the close into a reset: take them first.
        receiveAvailable();
        close(m_clientFd);
    }
    m_clientFd = -1;
    m_flooding = false;
    m_out.clear();
    m_outOffset = 0;
    m_closeWhenFlushed = false;
    takeDecodedFrames();
}

// Under Normal delivery the bytes leave at once if the socket takes them; Glued and SplitBytes
// hold them until the next pump. With no client they wait for the next connection.
void TestServer::queue(Bytes bytes) {
    m_out.push_back(std::move(bytes));
    writeOutput(false);
}

size_t TestServer::pendingOutput() const {
    size_t n = 0;
    for (const Bytes& b : m_out) n += b.size();
    // The sent part of the front chunk is still stored in m_out, so it is subtracted.
    return n - m_outOffset;
}

void TestServer::push(const MsgType& type, const PayloadWriter& payload) {
    ServerFrame f;
    f.serverSequence = m_serverSequence;
    f.type = type;
    f.payload = payload.bytes();
    pushFrame(f);
}

void TestServer::answerHandshake(int32_t channelId, int8_t clientSequence, bool accepted) {
    ServerFrame f;
    f.serverSequence = m_serverSequence;
    f.clientSequence = clientSequence;
    f.type = MsgType::handshake();
    f.payload = PayloadWriter().writeInt(channelId).writeBoolean(accepted).bytes();
    pushFrame(f);
}

void TestServer::pushFrame(const ServerFrame& frame) {
    // Counts on from the frame's own number, so a frame pushed with a chosen sequence moves the
    // ones after it. Going through uint8_t makes the wrap plain: 127 is followed by -128, and -1
    // by 0.
    m_serverSequence = int8_t(uint8_t(frame.serverSequence) + 1);
    queue(FrameCodec::encodeServerFrame(frame));
}

void TestServer::pushRaw(const Bytes& bytes) {
    // Empty chunks stay out of the queue, because SplitBytes sends one byte of the front chunk
    // without looking at its size.
    if (!bytes.empty()) queue(bytes);
}

void TestServer::pushCut(const MsgType& type, const PayloadWriter& payload, size_t bytes) {
    ServerFrame f;
    f.serverSequence = m_serverSequence;
    f.type = type;
    f.payload = payload.bytes();
    Bytes whole = FrameCodec::encodeServerFrame(f);
    // The sequence advances as if the whole frame had been sent.
    m_serverSequence = int8_t(uint8_t(f.serverSequence) + 1);
    if (bytes >= whole.size()) {
        ADD_FAILURE() << "TestServer::pushCut: the cut must fall inside the frame of " << whole.size() << " bytes";
        bytes = whole.size() - 1;
    }
    // Set before the bytes are queued, since queue() may flush them immediately and writeOutput()
    // checks the flag right after.
    m_closeWhenFlushed = true;
    if (bytes > 0)
        pushRaw(Bytes(whole.begin(), whole.begin() + long(bytes)));
    else
        writeOutput(false);
}

// Closes after the queued output has gone: at once when nothing is pending, otherwise in a later
// write. While stalled, the close waits for release().
void TestServer::closeClient() {
    if (m_clientFd < 0) return;
    m_closeWhenFlushed = true;
    writeOutput(false);
}

void TestServer::resetClient() {
    if (m_clientFd < 0) return;
    receiveAvailable();
    takeDecodedFrames();
    // Linger on with a time of zero makes close() send a reset instead of the orderly end. Unsent
    // output is lost.
    linger l{1, 0};
    setsockopt(m_clientFd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    dropClient();
}

void TestServer::release() {
    m_stalled = false;
    writeOutput(false);
}

void TestServer::waitForActivity(int ms) {
    pollfd fds[2];
    nfds_t n = 0;
    if (m_listenFd >= 0 && !m_options.neverAccept) fds[n++] = pollfd{m_listenFd, POLLIN, 0};
    // Asks for writability only when there is output that may go. An idle socket is nearly always
    // writable, so poll would return at once and the wait would spin.
    if (m_clientFd >= 0) fds[n++] = pollfd{m_clientFd, short(POLLIN | (m_out.empty() || m_stalled ? 0 : POLLOUT)), 0};
    poll(fds, n, ms);
}

// The limit counts rounds, not milliseconds; a negative one means the default from the options.
// Without a stepper a round waits up to 10 ms, so 100 rounds last about a second at most, and less
// when sockets are active.
bool TestServer::waitFor(const std::function<bool()>& cond, int limit) {
    if (limit < 0) limit = m_options.waitLimit;
    for (int i = 0; i < limit; ++i) {
        pump();
        if (cond()) return true;
        if (m_stepper)
            m_stepper();
        else
            waitForActivity(10);
    }
    // The last round stepped or waited after its check, so one more pump and check picks up what
    // that brought. With a limit of 0 this is the whole test.
    pump();
    return cond();
}

bool TestServer::waitForClient(int limit) {
    return waitFor([this] { return hasClient(); }, limit);
}

bool TestServer::waitForDisconnect(int limit) {
    return waitFor([this] { return !hasClient(); }, limit);
}

bool TestServer::waitForFrame(int limit) {
    return waitFor([this] { return hasFrame(); }, limit);
}

ClientFrame TestServer::takeFrame() {
    // Does not wait: an empty queue gives a default frame.
    if (m_frames.empty()) return ClientFrame();
    ClientFrame f = std::move(m_frames.front());
    m_frames.pop_front();
    return f;
}

ClientFrame TestServer::expectHandshake() {
    if (!waitForFrame()) {
        ADD_FAILURE() << "TestServer: expected the handshake, no frame came";
        return ClientFrame();
    }
    ClientFrame f = takeFrame();
    if (!f.handshake)
        ADD_FAILURE() << "TestServer: expected the handshake, got a request of type " << f.type.toString();
    return f;
}

// Looks at the next frame alone and skips nothing, so a recorded heartbeat in front fails the test
// unless hideHeartbeats is set. The frame is taken and returned even when it does not match.
ClientFrame TestServer::expect(const MsgType& type) {
    if (!waitForFrame()) {
        ADD_FAILURE() << "TestServer: expected a request of type " << type.toString() << ", no frame came";
        ClientFrame none;
        // Marked malformed so that a caller reading on can tell it from a proper request.
        none.malformed = true;
        return none;
    }
    ClientFrame f = takeFrame();
    if (f.handshake)
        ADD_FAILURE() << "TestServer: expected a request of type " << type.toString() << ", got the handshake";
    else if (f.malformed)
        ADD_FAILURE() << "TestServer: expected a request of type " << type.toString()
                      << ", got a frame too short for a type (length " << f.length << ")";
    else if (f.type != type)
        ADD_FAILURE() << "TestServer: expected a request of type " << type.toString() << ", got " << f.type.toString();
    return f;
}

// Success takes all the rounds, so a large count slows the test. An unexpected frame is reported
// but stays in the queue.
bool TestServer::expectNoFrame(int iterations) {
    if (waitForFrame(iterations)) {
        const ClientFrame& f = m_frames.front();
        ADD_FAILURE() << "TestServer: expected no frame, got "
                      << (f.handshake ? std::string("the handshake") : "a request of type " + f.type.toString());
        return false;
    }
    return true;
}

}  // namespace test
