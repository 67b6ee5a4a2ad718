#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include "support/FrameCodec.h"

namespace eng {
class Ref;
}

namespace test {

// A loopback game server for tests, on 127.0.0.1 and a port the system picks. It runs on the
// test's thread: nothing happens between calls unless it is pumped (pump(), the bounded waits, or
// every director step after attachToDirector()). One client at a time; a new connection replaces
// the old one, so reconnections are accepted.
//
// A test scripts it: wait for the client, expect each request by type and read its fields, answer
// with frames built by a PayloadWriter, push frames of its own, close. Fault modes: every frame
// split at every byte (one byte per pump, each its own write), frames glued into one write, a
// stall (output held until released), a frame cut part-way and the connection closed, a whole
// frame of a known message shorter than its fields, silence
// (heartbeats get no keep-alive), servers that fail in a chosen way after the handshake
// (setAfterHandshake, among them servers that never answer the handshake: a notice and the close,
// or the close at once; and one that sends a notice on every connection and closes it), words of
// the server's own choosing in its notices and refusals (setWords), and a listener whose queue is
// full so connects never complete.
class TestServer {
public:
    enum class Delivery {
        Normal,      // each frame its own write, as soon as it is queued
        Glued,       // everything queued goes out in one write at the next pump
        SplitBytes,  // one byte per pump, each its own write
    };

    struct Options {
        // Connects to it never complete (for connect time-outs); nothing is ever accepted.
        bool neverAccept = false;
        // The first frame of every connection is the handshake (no sequence word).
        bool firstFrameIsHandshake = true;
        // Heartbeats 18.2.1 are answered with a keep-alive 127.127.127; off is silence.
        bool answerHeartbeats = true;
        // Heartbeats are counted (heartbeatCount) instead of being queued for expect().
        bool hideHeartbeats = true;
        // Iterations of a bounded wait.
        int waitLimit = 600;
    };

    TestServer();
    explicit TestServer(const Options& options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    uint16_t port() const { return m_port; }
    bool isListening() const { return m_listenFd >= 0; }
    const Options& options() const { return m_options; }

    // ---- driving
    // Accepts, reads and writes what can be done now; never blocks.
    void pump();
    // Called once per iteration of every wait (step the engine there); without one a wait
    // iteration waits a little for socket activity instead.
    void setStepper(std::function<void()> stepper) { m_stepper = std::move(stepper); }
    // Pumps at every step of the current director (until the server or the director goes).
    void attachToDirector();
    // Pumps and steps until cond holds, at most `limit` iterations (-1: the options' limit).
    bool waitFor(const std::function<bool()>& cond, int limit = -1);
    bool waitForClient(int limit = -1);
    bool waitForDisconnect(int limit = -1);
    bool waitForFrame(int limit = -1);

    // ---- what the client sent
    // The next frame, which must be the handshake / of the type; a test failure otherwise.
    ClientFrame expectHandshake();
    ClientFrame expect(const MsgType& type);
    // True when no frame arrives within the iterations (a test failure otherwise).
    bool expectNoFrame(int iterations);
    bool hasFrame() const { return !m_frames.empty(); }
    ClientFrame takeFrame();
    size_t frameCount() const { return m_frames.size(); }
    int heartbeatCount() const { return m_heartbeats; }
    // Every byte of the current (or last) connection, as received.
    const Bytes& receivedBytes() const { return m_received; }

    // ---- what the server sends (queued; written as the delivery mode allows)
    // A frame with the next server sequence and client sequence 0.
    void push(const MsgType& type, const PayloadWriter& payload = PayloadWriter());
    void answer(const MsgType& type, const PayloadWriter& payload = PayloadWriter()) { push(type, payload); }
    // The handshake reply 18.0.0: channel id, accepted byte; its client sequence byte as given.
    void answerHandshake(int32_t channelId, int8_t clientSequence = 0, bool accepted = true);
    void pushKeepAlive() { push(MsgType::keepAlive()); }
    // A frame with its sequence bytes and length form as given.
    void pushFrame(const ServerFrame& frame);
    // Bytes as they are (malformed frames).
    void pushRaw(const Bytes& bytes);
    // The first `bytes` bytes of a frame, then the connection is closed.
    void pushCut(const MsgType& type, const PayloadWriter& payload, size_t bytes);
    // Closes once what is queued has been written (FIN); resetClient() closes at once (RST).
    void closeClient();
    void resetClient();

    // ---- fault modes
    void setDelivery(Delivery delivery) { m_delivery = delivery; }
    Delivery delivery() const { return m_delivery; }
    void stall() { m_stalled = true; }
    void release();
    bool isStalled() const { return m_stalled; }
    void setSilent(bool silent) { m_options.answerHeartbeats = !silent; }
    void setHideHeartbeats(bool hide) { m_options.hideHeartbeats = hide; }
    // What the server does on every connection once the client's handshake has come: it answers it
    // (channel kFaultChannel) and then fails in the chosen way. The client's frames are still kept
    // for expect() and takeFrame().
    enum class AfterHandshake {
        Script,            // nothing: the test scripts the connection
        CutFrame,          // the first 12 bytes of a 2.1.2 frame of 60, then the close
        // A whole 2.1.2 frame (the log-on's profile) that carries only the user id, then the close.
        ShortMessage,
        ImpossibleLength,  // a frame length of 0x7FFD, more than any frame can have; the connection stays
        Garbage,           // a line of another protocol's text, then the close
        LogonRefused,      // a root result of the log-on 2.1.1, reason "refused <connection number>"
        // Keep-alives and frames of a type outside the catalogue (kUnknownType), without end; the
        // heartbeats answered, the log-on never.
        Flood,
        // The first connection: the maintenance notice 4.0.0 (kMaintenanceText), then the close;
        // every later one is closed once its handshake is answered.
        MaintenanceThenClose,
        // The connection stands and nothing is ever answered, not even the handshake or a heartbeat.
        NoReply,
        // Every connection: the maintenance notice 4.0.0 (kMaintenanceText) in place of the
        // handshake's answer, then the close.
        NoticeUnanswered,
        // Every connection is closed as soon as it is accepted, before its handshake is read.
        CloseOnAccept,
        // Every connection: its handshake answered, the maintenance notice 4.0.0 (kMaintenanceText),
        // then the close; the log-on is never answered.
        NoticeThenClose,
        // Servers that answer a re-connection's handshake and keep the line open, holding no session.
        // Each frame the client sends after its handshake, heartbeats included, comes back as it
        // came, with the edit of setEchoEdit made to its payload (another play id, say).
        Echo,
        // A keep-alive at once and for every heartbeat, and nothing else.
        KeepAlivesOnly,
        // The root result that the account was signed in elsewhere (a result of type 0.0.0, reason
        // kSignedInElsewhereText), and then only keep-alives for the heartbeats.
        SignedInElsewhere,
    };
    static constexpr const char* kSignedInElsewhereText = "Your account was signed in elsewhere.";
    // The edit an echo makes to each frame's payload before it goes back.
    void setEchoEdit(std::function<void(const MsgType&, Bytes&)> edit) { m_echoEdit = std::move(edit); }
    static constexpr const char* kMaintenanceText = "The server is under maintenance until 18:00.";
    static const MsgType kUnknownType;
    static constexpr int32_t kFaultChannel = 4711;
    static constexpr int32_t kShortMessageUser = 777002;  // the user id the short 2.1.2 carries
    void setAfterHandshake(AfterHandshake mode) { m_afterHandshake = mode; }
    // The text the notices and the log-on's refusal carry in place of their own (empty: their own).
    void setWords(const std::string& words) { m_words = words; }

    // The server sequence byte of the next pushed frame; it rises by one per frame.
    void setServerSequence(int8_t next) { m_serverSequence = next; }
    int8_t serverSequence() const { return m_serverSequence; }

    // ---- observation
    bool hasClient() const { return m_clientFd >= 0; }
    int connectionCount() const { return m_connections; }
    // Write calls made on client connections, and bytes written.
    int writeCount() const { return m_writes; }
    size_t bytesSent() const { return m_bytesSent; }
    size_t pendingOutput() const;

private:
    void openListener();
    void fillBacklog();
    void acceptClients();
    void readClient();
    // Reads what has arrived into the decoder; false when the connection has ended.
    bool receiveAvailable();
    void takeDecodedFrames();
    void writeOutput(bool pumping);
    bool sendBytes(const uint8_t* data, size_t n, size_t& sent);
    void dropClient();
    void waitForActivity(int ms);
    void queue(Bytes bytes);
    void failAfterHandshake();
    void flood();

    Options m_options;
    int m_listenFd = -1;
    uint16_t m_port = 0;
    std::vector<int> m_backlogFillers;
    int m_clientFd = -1;
    int m_connections = 0;
    ClientFrameDecoder m_decoder;
    std::deque<ClientFrame> m_frames;
    Bytes m_received;
    int m_heartbeats = 0;
    std::deque<Bytes> m_out;
    size_t m_outOffset = 0;  // bytes of m_out.front() already written
    bool m_closeWhenFlushed = false;
    Delivery m_delivery = Delivery::Normal;
    bool m_stalled = false;
    AfterHandshake m_afterHandshake = AfterHandshake::Script;
    bool m_flooding = false;
    bool m_noticeSent = false;
    std::string m_words;
    int8_t m_serverSequence = 1;
    int m_writes = 0;
    size_t m_bytesSent = 0;
    std::function<void()> m_stepper;
    std::function<void(const MsgType&, Bytes&)> m_echoEdit;
    // The current connection's handshake came (an echo starts after it).
    bool m_handshakeSeen = false;
    void echo(const ClientFrame& frame);
    eng::Ref* m_pumpTarget = nullptr;
};

}  // namespace test
