/*
 * Checks a scripted TCP server and its frame codec from both ends of a loopback socket. The codec
 * tests compare encoded bytes with literals and decode them back; the server tests let a plain
 * socket client exchange frames with the server. Client and server calls take turns in one thread,
 * so the server's side moves on only inside calls such as pump, push or a wait, and a client read
 * must follow the call that produces its bytes. Expected receive sizes follow from the layout: a
 * short frame takes 7 bytes plus its payload.
 */
#include "support/TestServer.h"
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "support/EngineFixture.h"
#include "support/FrameCodec.h"

using namespace test;

namespace {

// A plain blocking POSIX client; every wait is bounded by poll.
class Client {
public:
    ~Client() { close(); }
    bool connectTo(uint16_t port) {
        // Closing first lets one Client dial again, as the reconnection tests do, without leaking
        // the earlier descriptor.
        close();
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int on = 1;
        // Small frames leave at once instead of being held back to be merged with later ones.
        setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // The kernel completes a loopback connect from the listen queue, so this blocking call can
        // return before the server has accepted, although both run in one thread.
        return ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    void send(const Bytes& b) {
        size_t off = 0;
        while (off < b.size()) {
            // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
            // would end the whole test program. A short write is continued from off.
            ssize_t n = ::send(m_fd, b.data() + off, b.size() - off, MSG_NOSIGNAL);
            // A failed ASSERT returns from send only; the calling test goes on with its next line.
            ASSERT_GT(n, 0) << strerror(errno);
            off += size_t(n);
        }
    }
    // One receive after waiting (bounded) for data; empty on end of stream or time-out.
    Bytes recvSome(int timeoutMs = 2000) {
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return Bytes();
        // Far larger than the frames the tests exchange, so that one receive can take everything
        // that is waiting. The glued delivery test relies on this.
        uint8_t buf[200000];
        ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        // Both results describe the latest recv. A poll that times out returns earlier and leaves
        // them as they were. A reset also wakes poll, so its error code is picked up here.
        m_lastErrno = n < 0 ? errno : 0;
        m_eof = n == 0;
        return n > 0 ? Bytes(buf, buf + n) : Bytes();
    }
    // Reads until `count` bytes came (bounded).
    Bytes recvExactly(size_t count) {
        // May return more than count, since each receive takes whatever is there. Surplus bytes
        // are kept, so they show up in the caller's comparison or frame count. The first empty
        // receive ends the loop, so a silent server costs one time-out, not a hundred.
        Bytes out;
        for (int i = 0; i < 100 && out.size() < count; ++i) {
            Bytes b = recvSome();
            if (b.empty()) break;
            out.insert(out.end(), b.begin(), b.end());
        }
        return out;
    }
    // Looks without waiting. An ended or reset stream also counts as readable, so a false result
    // means both that no bytes came and that the connection still stands.
    bool hasData() {
        pollfd p{m_fd, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }
    // True when the server ended the stream (FIN) within the wait.
    bool endsStream() {
        // Makes a single receive and drops its bytes, so read all expected data first: with frames
        // still waiting, this would take those and not reach the end of the stream.
        recvSome();
        return m_eof;
    }
    int lastErrno() const { return m_lastErrno; }
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
    bool m_eof = false;
    int m_lastErrno = 0;
};

// Meant for complete streams: leftover bytes of an unfinished frame count as a failure, though the
// frames decoded so far are still returned.
std::vector<ServerFrame> decodeAll(const Bytes& bytes) {
    ServerFrameDecoder d;
    d.feed(bytes.data(), bytes.size());
    std::vector<ServerFrame> out;
    while (d.hasFrame()) out.push_back(d.take());
    EXPECT_EQ(d.pendingBytes(), 0u);
    return out;
}

// Takes ints so that values such as 0xFF and characters can be mixed without narrowing errors;
// each is cut to its low 8 bits.
Bytes hex(std::initializer_list<int> v) {
    Bytes b;
    for (int x : v) b.push_back(uint8_t(x));
    return b;
}

TestServer::Options shortWaits() {
    TestServer::Options o;
    o.waitLimit = 100;  // a failing wait gives up after about a second
    return o;
}

class TestServerTest : public ::testing::Test {
protected:
    // Connects and has the server accept.
    void connectClient() {
        // A failed ASSERT leaves only this helper, so a test that calls it still runs on to its
        // next line.
        ASSERT_TRUE(client.connectTo(server.port()));
        ASSERT_TRUE(server.waitForClient());
    }
    // Leaves the handshake unanswered. The server has therefore sent nothing yet, and the first
    // frame a test pushes carries server sequence 1.
    void connectAndHandshake() {
        connectClient();
        client.send(FrameCodec::encodeHandshake(false));
        server.expectHandshake();
    }
    // Declared before client, so it is destroyed after it: the client's socket closes while the
    // server still exists.
    TestServer server{shortWaits()};
    Client client;
};

// ---- codec

TEST(FrameCodecTest, WriterEncodings) {
    struct Case {
        const char* name;
        // Held by value, so the bytes outlive the temporary writer that each chain of calls starts
        // from.
        PayloadWriter w;
        Bytes expected;
    };
    std::vector<Case> cases;
    cases.push_back({"char -1", PayloadWriter().writeChar(-1), hex({0xFF})});
    cases.push_back({"bool", PayloadWriter().writeBoolean(true).writeBoolean(false), hex({1, 0})});
    cases.push_back({"short", PayloadWriter().writeShort(-2), hex({0xFE, 0xFF})});
    cases.push_back({"int", PayloadWriter().writeInt(0x01020304), hex({4, 3, 2, 1})});
    cases.push_back(
        {"long long", PayloadWriter().writeLongLong(-1), hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})});
    cases.push_back({"empty string", PayloadWriter().writeString(""), hex({0, 0})});
    cases.push_back({"string", PayloadWriter().writeString("ab"), hex({2, 0, 'a', 'b'})});
    cases.push_back(
        {"forced long form", PayloadWriter().writeDataLong("ab", 2), hex({0xFF, 0xFF, 2, 0, 0, 0, 'a', 'b'})});
    for (const Case& c : cases) EXPECT_EQ(c.w.bytes(), c.expected) << c.name;

    // Longest string with a two-byte length. 0xFFFF marks the long form, so 0xFFFE is the last
    // length that can stand for itself; it is stored low byte first as FE FF.
    std::string limit(0xFFFE, 'x');
    Bytes b = PayloadWriter().writeString(limit).bytes();
    ASSERT_EQ(b.size(), 2u + 0xFFFE);
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[1], 0xFF);
    // One byte more needs the long form: the marker FF FF, then the length in four bytes, FF FF 00
    // 00, which makes 6 bytes before the text.
    std::string over(0xFFFF, 'y');
    b = PayloadWriter().writeString(over).bytes();
    EXPECT_EQ(b.size(), 6u + 0xFFFF);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
    PayloadReader r(b);
    EXPECT_EQ(r.readString(), over);
    EXPECT_TRUE(r.atEnd());
}

TEST(FrameCodecTest, ReaderIsBoundedByThePayload) {
    // Read in order: FF is -1, FF FF is 0xFFFF, 02 is true because it is not zero, 85 stays
    // unsigned, and 05 00 is a string length.
    PayloadReader r(hex({0xFF, 0xFF, 0xFF, 0x02, 0x85, 0x05, 0x00, 'a', 'b'}));
    EXPECT_EQ(r.readChar(), -1);
    EXPECT_EQ(r.readUnsignedShort(), 0xFFFF);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_EQ(r.readUnsignedChar(), 0x85);
    EXPECT_EQ(r.readString(), "");  // announces 5 bytes, 2 remain
    EXPECT_TRUE(r.overrun());
    // Reads after an overrun yield zero, and the reader counts as being at its end even though two
    // bytes were never returned.
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_TRUE(r.atEnd());

    // An empty string still uses up its two length bytes, so the position is 2 and the 7 stays
    // unread. It is told apart from a failed read by overrun().
    PayloadReader empty(hex({0, 0, 7}));
    EXPECT_EQ(empty.readString(), "");
    EXPECT_EQ(empty.position(), 2u);
    EXPECT_FALSE(empty.overrun());
}

// The expected values match a left shift by (second argument + 8) modulo 32, keeping the low 16
// bits. 3 shifted by 9 gives 0x0600; 24 gives a shift of 32, hence 0, so 0x2345 remains; 8 to 23
// shift every bit out of the low word; -122 gives -114, hence 14.
TEST(FrameCodecTest, SequenceWord) {
    EXPECT_EQ(FrameCodec::sequenceWord(3, 1), 0x0600);
    EXPECT_EQ(FrameCodec::sequenceWord(-1, 1), 0xFE00);
    EXPECT_EQ(FrameCodec::sequenceWord(0x12345, 24), 0x2345);
    for (int c = 8; c <= 23; ++c) EXPECT_EQ(FrameCodec::sequenceWord(0x7F, c), 0) << c;
    EXPECT_EQ(FrameCodec::sequenceWord(1, -122), 1 << 14);
}

TEST(FrameCodecTest, ServerFramesShortAndLongForm) {
    ServerFrame f;
    f.serverSequence = -1;
    f.clientSequence = 5;
    f.type = MsgType(7, 1, 3);
    f.payload = hex({9});
    // The length counts the three type bytes and the payload, not the two sequence bytes: 3 + 1 =
    // 4. The long form changes only the length field, so such a frame is 4 bytes longer.
    EXPECT_EQ(FrameCodec::encodeServerFrame(f), hex({4, 0, 0xFF, 5, 7, 1, 3, 9}));
    f.forceLongForm = true;
    EXPECT_EQ(FrameCodec::encodeServerFrame(f), hex({0xFF, 0xFF, 4, 0, 0, 0, 0xFF, 5, 7, 1, 3, 9}));
    // 0xFFFF itself is the escape, so a length of 0xFFFF takes the long form.
    f.forceLongForm = false;
    // Three type bytes plus this payload give a length of exactly 0xFFFF, the smallest that cannot
    // use the short form.
    f.payload.assign(0xFFFF - 3, 1);
    Bytes big = FrameCodec::encodeServerFrame(f);
    EXPECT_EQ(Bytes(big.begin(), big.begin() + 6), hex({0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
    auto frames = decodeAll(big);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload.size(), 0xFFFFu - 3);
    EXPECT_EQ(frames[0].serverSequence, -1);
    EXPECT_EQ(frames[0].type, MsgType(7, 1, 3));
}

TEST(FrameCodecTest, ClientStreamHandshakeFirstThenRequests) {
    Bytes stream = FrameCodec::encodeHandshake(false);
    EXPECT_EQ(stream, hex({0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00}));
    // A request has the same 7 bytes of overhead as a server frame, with one 16-bit word, low byte
    // first, in place of the two sequence bytes.
    Bytes req = FrameCodec::encodeClientFrame(0x0600, MsgType(18, 2, 1), {});
    EXPECT_EQ(req, hex({3, 0, 0x00, 0x06, 18, 2, 1}));
    stream.insert(stream.end(), req.begin(), req.end());
    ClientFrameDecoder d;
    d.reset();
    // Fed one byte at a time, the frames come out whole.
    for (uint8_t b : stream) d.feed(&b, 1);
    ASSERT_TRUE(d.hasFrame());
    ClientFrame hs = d.take();
    EXPECT_TRUE(hs.handshake);
    EXPECT_EQ(hs.type, MsgType::handshake());
    HandshakeInfo info = FrameCodec::parseHandshake(hs);
    EXPECT_TRUE(info.fixedBytesOk);
    EXPECT_FALSE(info.reconnect);
    EXPECT_TRUE(info.complete);
    ClientFrame hb = d.take();
    EXPECT_FALSE(hb.handshake);
    EXPECT_EQ(hb.sequenceWord, 0x0600);
    EXPECT_EQ(hb.type, MsgType::heartbeat());
    EXPECT_TRUE(hb.payload.empty());
    EXPECT_FALSE(d.hasFrame());
}

// ---- the server

TEST_F(TestServerTest, ListensOnALoopbackPortTheSystemChose) {
    EXPECT_TRUE(server.isListening());
    EXPECT_NE(server.port(), 0);
    // Both servers are alive at the same time, so they cannot share a port.
    TestServer second;
    EXPECT_NE(second.port(), server.port());
    connectClient();
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(TestServerTest, ScriptedLogOnExchange) {
    connectClient();
    // The client's handshake and first request arrive glued in one write.
    Bytes out = FrameCodec::encodeHandshake(false);
    PayloadWriter logon;
    logon.writeInt(10086).writeString("guest").writeString("pw").writeShort(-3).writeLongLong(1LL << 40).writeBoolean(
        true);
    Bytes req = FrameCodec::encodeClientFrame(FrameCodec::sequenceWord(0, 1), MsgType(2, 1, 1), logon.bytes());
    out.insert(out.end(), req.begin(), req.end());
    client.send(out);

    ClientFrame hs = server.expectHandshake();
    EXPECT_EQ(hs.raw, hex({0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00}));
    EXPECT_TRUE(FrameCodec::parseHandshake(hs).complete);
    server.answerHandshake(4242, 0);

    ClientFrame f = server.expect(MsgType(2, 1, 1));
    EXPECT_EQ(f.sequenceWord, 0);
    PayloadReader r = f.reader();
    EXPECT_EQ(r.readInt(), 10086);
    EXPECT_EQ(r.readString(), "guest");
    EXPECT_EQ(r.readString(), "pw");
    EXPECT_EQ(r.readShort(), -3);
    EXPECT_EQ(r.readLongLong(), 1LL << 40);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.overrun());
    server.answer(MsgType(2, 1, 2), PayloadWriter().writeInt(0).writeString("ok"));

    // The handshake reply is 7 + 5 bytes (an int and a boolean); the answer is 7 + 8 (an int and a
    // two-letter string with its length).
    auto frames = decodeAll(client.recvExactly(12 + 15));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, MsgType::handshake());
    EXPECT_EQ(frames[0].serverSequence, 1);
    PayloadReader hr(frames[0].payload);
    EXPECT_EQ(hr.readInt(), 4242);
    EXPECT_TRUE(hr.readBoolean());
    EXPECT_EQ(frames[1].type, MsgType(2, 1, 2));
    EXPECT_EQ(frames[1].serverSequence, 2);  // one more per frame
    EXPECT_EQ(frames[1].clientSequence, 0);
    PayloadReader pr(frames[1].payload);
    EXPECT_EQ(pr.readInt(), 0);
    EXPECT_EQ(pr.readString(), "ok");
}

TEST_F(TestServerTest, ReconnectionHandshakeFields) {
    connectClient();
    client.send(FrameCodec::encodeHandshake(true, 10086, "secret", -5, 4242));
    HandshakeInfo info = FrameCodec::parseHandshake(server.expectHandshake());
    EXPECT_TRUE(info.fixedBytesOk);
    EXPECT_TRUE(info.reconnect);
    EXPECT_EQ(info.userId, 10086);
    EXPECT_EQ(info.password, "secret");
    EXPECT_EQ(info.lastServerSequence, -5);
    EXPECT_EQ(info.channelId, 4242);
    EXPECT_TRUE(info.complete);
}

TEST_F(TestServerTest, HandshakeReplyCarriesTheGivenSequences) {
    connectAndHandshake();
    // The next frame carries the set value itself and the counter moves on afterwards, so -1 goes
    // out and 0 is left.
    server.setServerSequence(-1);
    // 0x85 is 133, which as a signed byte is 133 - 256 = -123.
    server.answerHandshake(7, int8_t(0x85));
    auto frames = decodeAll(client.recvExactly(12));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].serverSequence, -1);
    EXPECT_EQ(frames[0].clientSequence, -123);
    EXPECT_EQ(server.serverSequence(), 0);  // wrapped
}

TEST_F(TestServerTest, ExpectReportsAWrongTypeOrNothing) {
    connectAndHandshake();
    client.send(FrameCodec::encodeClientFrame(0, MsgType(1, 1, 1), {}));
    // EXPECT_NONFATAL_FAILURE passes only if the statement reports exactly one non-fatal failure
    // containing the text. The mismatched request is used up by this call, which is why the next
    // one finds no frame.
    EXPECT_NONFATAL_FAILURE(server.expect(MsgType(1, 1, 2)), "expected a request of type 1.1.2, got 1.1.1");
    EXPECT_NONFATAL_FAILURE(server.expect(MsgType(1, 1, 2)), "no frame came");
    // Length 1, a sequence word of 0, then a single byte where a type needs three.
    client.send(hex({1, 0, 0, 0, 9}));  // a request too short for its type
    EXPECT_NONFATAL_FAILURE(server.expect(MsgType(1, 1, 2)), "too short");
    EXPECT_TRUE(server.expectNoFrame(3));
    client.send(FrameCodec::encodeClientFrame(0, MsgType(4, 1, 1), {}));
    EXPECT_NONFATAL_FAILURE(server.expectNoFrame(50), "expected no frame, got a request of type 4.1.1");
}

TEST_F(TestServerTest, HeartbeatsGetKeepAlivesUnlessSilent) {
    connectAndHandshake();
    Bytes hb = FrameCodec::encodeClientFrame(0, MsgType::heartbeat(), {});
    client.send(hb);
    EXPECT_TRUE(server.waitFor([&] { return server.heartbeatCount() == 1; }));
    EXPECT_FALSE(server.hasFrame());  // counted, not queued
    auto frames = decodeAll(client.recvExactly(7));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, MsgType::keepAlive());

    server.setSilent(true);
    client.send(hb);
    EXPECT_TRUE(server.waitFor([&] { return server.heartbeatCount() == 2; }));
    // One more pump gives a late reply the chance to appear before its absence is checked.
    server.pump();
    EXPECT_EQ(server.pendingOutput(), 0u);
    EXPECT_FALSE(client.hasData());

    // With hiding off, a heartbeat is queued like another request and is still counted. Silence
    // stays on, so no reply is expected.
    server.setHideHeartbeats(false);
    client.send(hb);
    server.expect(MsgType::heartbeat());
    EXPECT_EQ(server.heartbeatCount(), 3);
}

TEST_F(TestServerTest, NormalDeliveryWritesEachFrameAtOnce) {
    connectAndHandshake();
    int before = server.writeCount();
    server.push(MsgType(1, 1, 8));
    server.push(MsgType(0, 0, 7), PayloadWriter().writeInt(3));
    EXPECT_EQ(server.writeCount(), before + 2);
    EXPECT_EQ(server.pendingOutput(), 0u);
    auto frames = decodeAll(client.recvExactly(7 + 11));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].type, MsgType(0, 0, 7));
}

TEST_F(TestServerTest, GluedDeliveryWritesQueuedFramesInOneWrite) {
    connectAndHandshake();
    server.setDelivery(TestServer::Delivery::Glued);
    int before = server.writeCount();
    server.push(MsgType(7, 1, 1), PayloadWriter().writeInt(1));
    server.push(MsgType(7, 1, 2), PayloadWriter().writeInt(2));
    server.push(MsgType(7, 1, 3), PayloadWriter().writeInt(3));
    // Neither push has written anything; the frames wait for the pump, which must send them in a
    // single write.
    EXPECT_EQ(server.writeCount(), before);
    EXPECT_FALSE(client.hasData());
    server.pump();
    EXPECT_EQ(server.writeCount(), before + 1);
    Bytes got = client.recvSome();  // one receive holds all three
    auto frames = decodeAll(got);
    ASSERT_EQ(frames.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frames[size_t(i)].type, MsgType(7, 1, i + 1));
}

TEST_F(TestServerTest, SplitDeliverySendsOneBytePerPump) {
    connectAndHandshake();
    server.setDelivery(TestServer::Delivery::SplitBytes);
    server.push(MsgType(6, 1, 2), PayloadWriter().writeString("split"));
    server.push(MsgType(6, 1, 3));
    // The first frame is 7 bytes plus a two-byte length and five letters, the second has no
    // payload. Decoding should thus complete a frame at bytes 14 and 21 and nowhere else.
    const size_t total = 14 + 7;
    EXPECT_EQ(server.pendingOutput(), total);
    EXPECT_FALSE(client.hasData());
    ServerFrameDecoder d;
    std::vector<size_t> framesAfterByte;
    for (size_t i = 0; i < total; ++i) {
        int before = server.writeCount();
        server.pump();
        EXPECT_EQ(server.writeCount(), before + 1);
        Bytes b = client.recvSome();
        ASSERT_EQ(b.size(), 1u) << "byte " << i;
        d.feed(b.data(), 1);
        if (d.hasFrame()) framesAfterByte.push_back(i + 1);
        while (d.hasFrame()) d.take();
    }
    EXPECT_EQ(framesAfterByte, (std::vector<size_t>{14, total}));
    // With the queue empty, a further pump must not send anything.
    server.pump();
    EXPECT_FALSE(client.hasData());
}

TEST_F(TestServerTest, StallHoldsOutputUntilReleased) {
    connectAndHandshake();
    server.stall();
    server.push(MsgType(1, 1, 73), PayloadWriter().writeInt(-2));
    for (int i = 0; i < 5; ++i) server.pump();
    EXPECT_EQ(server.pendingOutput(), 11u);
    EXPECT_FALSE(client.hasData());
    // Requests still come in while output is held.
    client.send(FrameCodec::encodeClientFrame(0, MsgType(1, 1, 5), {}));
    server.expect(MsgType(1, 1, 5));
    // No pump follows before the client reads, so release itself has to write the held bytes.
    server.release();
    auto frames = decodeAll(client.recvExactly(11));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, MsgType(1, 1, 73));
}

TEST_F(TestServerTest, CutMidFrameSendsPartThenCloses) {
    connectAndHandshake();
    // The whole frame would be 15 bytes. The six sent are the length 11 (3 + 8), server sequence
    // 1, client sequence 0 and two of the three type bytes.
    server.pushCut(MsgType(7, 1, 3), PayloadWriter().writeInt(1).writeInt(2), 6);
    EXPECT_FALSE(server.hasClient());
    Bytes got = client.recvExactly(6);
    EXPECT_EQ(got, hex({11, 0, 1, 0, 7, 1}));
    EXPECT_TRUE(client.endsStream());
    ServerFrameDecoder d;
    d.feed(got.data(), got.size());
    EXPECT_FALSE(d.hasFrame());
    EXPECT_EQ(d.pendingBytes(), 6u);
}

TEST_F(TestServerTest, CutMidFrameAlsoDripsInSplitMode) {
    connectAndHandshake();
    server.setDelivery(TestServer::Delivery::SplitBytes);
    server.pushCut(MsgType(7, 1, 3), PayloadWriter().writeInt(1), 3);
    for (int i = 0; i < 3; ++i) {
        // The connection must last until the third byte is out; the close belongs to the pump that
        // sends it.
        EXPECT_TRUE(server.hasClient());
        server.pump();
        EXPECT_EQ(client.recvSome().size(), 1u);
    }
    EXPECT_FALSE(server.hasClient());
    EXPECT_TRUE(client.endsStream());
}

TEST_F(TestServerTest, CloseAfterQueuedFramesAndReset) {
    connectAndHandshake();
    server.push(MsgType(4, 1, 9));
    server.closeClient();
    EXPECT_FALSE(server.hasClient());
    EXPECT_EQ(decodeAll(client.recvExactly(7)).size(), 1u);
    EXPECT_TRUE(client.endsStream());

    ASSERT_TRUE(client.connectTo(server.port()));
    ASSERT_TRUE(server.waitForClient());
    server.resetClient();
    // The returned bytes do not matter; the call is made for the error code it records.
    client.recvSome();
    EXPECT_EQ(client.lastErrno(), ECONNRESET);
}

TEST_F(TestServerTest, AcceptsReconnectionsEachStartingWithAHandshake) {
    connectAndHandshake();
    client.send(FrameCodec::encodeClientFrame(0, MsgType(2, 1, 1), {}));
    server.expect(MsgType(2, 1, 1));
    client.close();
    // The server has to notice the loss before the push below, or the frame would be meant for the
    // old connection instead of waiting for the next.
    EXPECT_TRUE(server.waitForDisconnect());

    // Frames pushed while nobody is connected wait for the next client.
    server.push(MsgType(18, 0, 0), PayloadWriter().writeInt(1).writeBoolean(true));
    ASSERT_TRUE(client.connectTo(server.port()));
    ASSERT_TRUE(server.waitForClient());
    EXPECT_EQ(server.connectionCount(), 2);
    // 7 + 5 bytes, received before this client has sent its handshake. Reading them all also
    // clears the way for the endsStream check further down.
    EXPECT_EQ(decodeAll(client.recvExactly(12)).size(), 1u);
    client.send(FrameCodec::encodeHandshake(true, 1, "p", 3, 1));
    EXPECT_TRUE(FrameCodec::parseHandshake(server.expectHandshake()).reconnect);

    // A newer connection replaces one the server still holds.
    Client second;
    ASSERT_TRUE(second.connectTo(server.port()));
    EXPECT_TRUE(server.waitFor([&] { return server.connectionCount() == 3; }));
    EXPECT_TRUE(client.endsStream());
    second.send(FrameCodec::encodeHandshake(false));
    server.expectHandshake();
}

// Test programs run side by side: one whose server is gone may still dial the port this server has
// been given since. Its connection is closed, and this program's client keeps the server.
TEST_F(TestServerTest, AConnectionFromAnotherProgramLeavesTheClientConnected) {
    connectAndHandshake();
    // Two pipes order the processes: ready reports that the child has tried to connect, done tells
    // it to finish.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const uint16_t port = server.port();
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The other program: connects, says so, and holds the connection until told.
        ::close(done[1]);
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const char said = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? 'y' : 'n';
        if (write(ready[1], &said, 1) != 1) _exit(1);
        pollfd p{done[0], POLLIN, 0};
        poll(&p, 1, 5000);
        // _exit skips destructors and exit handlers, so the child does not run the test
        // framework's or the fixture's clean-up inherited through fork.
        _exit(0);
    }
    char said = 0;
    pollfd p{ready[0], POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    ASSERT_EQ(read(ready[0], &said, 1), 1);
    EXPECT_EQ(said, 'y') << "the other program's connect";
    // About 100 ms of pumping (20 times 5 ms) gives the server time to take up and drop the
    // foreign connection, which was made before the child wrote its byte.
    for (int i = 0; i < 20; ++i) {
        server.pump();
        usleep(5000);
    }
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_TRUE(server.hasClient());
    EXPECT_FALSE(client.hasData()) << "the client's connection stands";
    client.send(FrameCodec::encodeClientFrame(0, MsgType(2, 1, 1), {}));
    server.expect(MsgType(2, 1, 1));
    ::close(done[1]);
    ::close(ready[0]);
    ::close(ready[1]);
    ::close(done[0]);
    int status = 0;
    // Comes after the parent closed done[1], which wakes the child; waiting first would last until
    // the child's own time-out. It also reaps the process.
    waitpid(other, &status, 0);
}

TEST_F(TestServerTest, RawBytesGoOutAsTheyAre) {
    connectAndHandshake();
    // FF FF selects the long form, and the next four bytes, low byte first, give a length of
    // 0x7FFFFFFF.
    Bytes junk = hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2});  // announces a huge frame
    server.pushRaw(junk);
    EXPECT_EQ(client.recvExactly(junk.size()), junk);
}

TEST_F(TestServerTest, BoundedWaitsCallTheStepperOncePerIteration) {
    int steps = 0;
    server.setStepper([&] { ++steps; });
    // No client is connected, so both waits fail. The explicit limits replace the one from the
    // options, and the steps add up as 5 + 3 = 8.
    EXPECT_FALSE(server.waitForFrame(5));
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(server.waitForClient(3));
    EXPECT_EQ(steps, 8);
}

TEST(TestServerNeverAccept, ConnectsStayPending) {
    TestServer::Options o;
    o.neverAccept = true;
    TestServer server(o);
    ASSERT_TRUE(server.isListening());
    // Non-blocking, because a blocking connect that stays pending would stop the test's only
    // thread.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(server.port());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int rc = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(errno, EINPROGRESS);
    pollfd p{fd, POLLOUT, 0};
    EXPECT_EQ(poll(&p, 1, 100), 0);  // not connected, not refused
    rc = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    EXPECT_EQ(rc, -1);
    // EALREADY confirms that the first attempt is still under way. Just not calling accept would
    // not ensure this, as the kernel finishes connects by itself while the listen queue has room.
    EXPECT_EQ(errno, EALREADY);
    server.pump();
    EXPECT_FALSE(server.hasClient());
    close(fd);
}

class TestServerEngineTest : public EngineFixture {};

TEST_F(TestServerEngineTest, AttachedServerIsPumpedByEveryStep) {
    TestServer server;
    server.attachToDirector();
    Client client;
    ASSERT_TRUE(client.connectTo(server.port()));
    // The connect has succeeded, but the server accepts only when a step pumps it. The following
    // step then reads the handshake.
    EXPECT_FALSE(server.hasClient());
    step();
    EXPECT_TRUE(server.hasClient());
    client.send(FrameCodec::encodeHandshake(false));
    EXPECT_FALSE(server.hasFrame());
    step();
    EXPECT_TRUE(server.hasFrame());
    server.setDelivery(TestServer::Delivery::SplitBytes);
    server.push(MsgType(1, 1, 1));
    step(3);
    // Three steps send three of the frame's 7 bytes.
    EXPECT_EQ(server.pendingOutput(), 4u);
    // Lets waitFor advance the engine itself, so the remaining bytes go out without explicit steps
    // in the test.
    server.setStepper([this] { step(); });
    EXPECT_TRUE(server.waitFor([&] { return server.pendingOutput() == 0; }));
    EXPECT_EQ(client.recvExactly(7).size(), 7u);
}

}  // namespace
