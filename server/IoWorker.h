#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Clock.h"
#include "SendQueue.h"
#include "Wire.h"

// The sockets' side of the server: accepting, reading and splitting frames, writing and closing.
// The game's state never comes here: a worker hands whole frames to the game as events and gets its
// bytes back as commands, for its own connections at once and for the others' through their queues.
namespace ddzserver {

// What a worker tells the game, in the order it happened on each connection.
struct IoEvent {
    enum class Kind { Opened, Frame, Closed, Log };
    Kind kind = Kind::Log;
    uint64_t conn = 0;
    ClientFrame frame;
    std::string text;  // why a connection closed, or a log line
};

// What the game asks of a worker for one connection: bytes to send, then perhaps its close.
struct IoCommand {
    uint64_t order = 0;  // the game's count of commands: a worker does its commands in this order
    uint64_t conn = 0;
    Bytes bytes;
    bool close = false;
};

// The game's side, as the workers see it: it takes a worker's events and gives back, in `own`, what
// goes to that worker's connections; it is called on the worker's thread.
using IoServe = std::function<void(unsigned worker, std::vector<IoEvent>& events, std::vector<IoCommand>& own)>;

struct IoLimits {
    size_t maxFrame = 16384;
    size_t maxQueued = 1 << 20;
    size_t maxConnections = 10000;
    int64_t acceptPauseMs = 250;
};

class IoWorker;

// What the workers have in common: the listening sockets, the count of open connections for the cap,
// and the states that are logged once when they begin and once when they end.
struct IoShared {
    std::vector<int> listenFds;
    std::vector<IoWorker*> workers;
    std::atomic<size_t> open{0};
    std::atomic<unsigned> nextWorker{0};
    std::atomic<bool> atCap{false};
    std::atomic<bool> acceptFailing{false};
};

class IoWorker {
public:
    // `clock` times the pause after a failed accept; a worker on its own thread needs a clock that
    // may be read from any thread.
    IoWorker(unsigned index, const IoLimits& limits, IoShared& shared, IoServe serve, Clock& clock);
    ~IoWorker();
    IoWorker(const IoWorker&) = delete;
    IoWorker& operator=(const IoWorker&) = delete;

    bool open(std::string* error);
    // Runs rounds on a thread of its own until `stop`.
    void start();
    void stop();
    // One round: waits at most `timeoutMs` for the sockets, accepts, reads, hands the frames to the
    // game and writes its answers, then does what other threads asked.
    void round(int timeoutMs);
    // From another thread: done in the worker's next round (at once by `runCommands`).
    void post(std::vector<IoCommand>& commands);
    void runCommands();
    // From another worker: a connection it accepted, for this one to serve.
    void handOver(int fd);

    // A connection's id carries its worker's index in its low bits.
    static constexpr unsigned kWorkerBits = 6;
    static unsigned workerOf(uint64_t conn) { return unsigned(conn & ((1u << kWorkerBits) - 1)); }

private:
    struct Conn {
        uint64_t id = 0;
        int fd = -1;
        FrameDecoder decoder;
        SendQueue out;
        bool watchingOut = false;
        bool closing = false;
        bool written = false;  // listed in `m_written`
        explicit Conn(size_t maxFrame) : decoder(maxFrame) {}
    };

    void accept(int listenFd);
    void adopt(int fd);
    void readFrom(Conn& c, size_t most);
    void deliver();
    void takePosted(std::vector<IoCommand>* own);
    void apply(std::vector<IoCommand>& commands);
    void flush(Conn& c);
    void close(Conn& c, const std::string& why, bool tell);
    void watch(int fd, void* tag, uint32_t events, int op);
    void pauseAccepting(bool paused);
    void emit(IoEvent::Kind kind, uint64_t conn, std::string text = {});
    void sweep();
    void giveBack();
    void wake();

    const unsigned m_index;
    const IoLimits m_limits;
    IoShared& m_shared;
    const IoServe m_serve;
    Clock& m_clock;
    int m_epoll = -1;
    int m_wake = -1;  // an eventfd: commands or connections are waiting
    uint64_t m_nextSerial = 1;
    bool m_acceptPaused = false;
    int64_t m_acceptPausedUntil = 0;
    std::unordered_map<uint64_t, std::unique_ptr<Conn>> m_conns;
    std::vector<uint64_t> m_closing;  // closed in this round, forgotten at its end
    size_t m_freedSinceTrim = 0;      // memory let go of in bulk since it was last given back
    std::vector<IoEvent> m_events;    // of this round, handed to the game at its end
    std::vector<IoCommand> m_own;     // the game's answers for this worker's connections
    std::vector<Conn*> m_written;     // connections with bytes added in this batch of commands

    std::mutex m_postMutex;
    std::vector<IoCommand> m_posted;
    std::vector<int> m_adopted;
    std::vector<IoCommand> m_running;

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace ddzserver
