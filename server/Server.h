#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Clock.h"
#include "IoWorker.h"
#include "Table.h"
#include "Wire.h"

namespace ddzserver {

// The socket threads of the program unless `--io-threads` says otherwise.
constexpr unsigned kProgramIoThreads = 4;

struct ServerOptions {
    uint16_t port = 27001;  // 0 takes a free port
    uint64_t seed = 1;      // the n-th table opened deals from seed + n, so a run is repeatable
    TableTiming timing;
    int64_t silenceLimitMs = 90000;  // a client silent this long is dropped (its heartbeat is every 30 s)
    int64_t keepAliveMs = 5000;      // a keep-alive goes to a client that has had nothing for this long
    int64_t broadcastMs = 120000;    // a broadcast to everybody logged on
    size_t maxFrame = 16384;         // a longer frame is refused and the client closed
    size_t maxQueued = 1 << 20;      // a client that reads nothing while this much waits is closed
    int64_t handshakeLimitMs = 10000;  // a connection that has not shaken hands by then is closed
    size_t maxConnections = 10000;     // connections past this are closed at once, with a log line
    int64_t acceptPauseMs = 250;       // no accepting for this long after `accept` failed for lack of means
    int logonsPerConnection = 5;       // log-on attempts on one connection; the next one closes it
    int logonsPerSecond = 1000;        // log-ons across the server, with a reserve of `logonBurst`
    int logonBurst = 5000;
    size_t maxAccountText = 64;        // a longer account or password text is refused
    int joinGuessesBeforePause = 3;    // wrong private-room passwords on a connection before a pause
    int64_t joinPauseMs = 10000;
    int joinGuessesBeforeDrop = 10;    // and before the connection is closed
    int roomGuessesBeforeShut = 10;    // wrong passwords for one private room, from any connections,
    int64_t roomGuessWindowMs = 60000; // within this long, shut the room to password guesses
    int64_t roomShutMs = 60000;        // for this long
    int64_t logSummaryMs = 10000;      // a client's repeated log lines are counted and summed up this often
    int64_t startGold = 20000;
    bool openHandStep = true;  // false: the doubling ends straight in the play, with no open-hand step
    // Threads for the sockets, each accepting, reading and writing for its share of the connections
    // and running the game for what it read, one thread at a time. 0: the thread that calls `step`
    // does all of it in its rounds, so that a test drives everything by hand.
    unsigned ioThreads = 0;
    bool adStatus = false;                        // asks new clients to offer the rewarded video
    std::function<void(const std::string&)> log;  // one line, no newline; stderr when unset
};

struct RoomSpec {
    int32_t zoneId;
    std::string name;
    int playType;
    int32_t enterGold;
    int32_t base;
    int32_t fee;
    int32_t levelMin;
    int32_t levelMax;
};

class Server {
public:
    Server(Clock& clock, ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Listens on 127.0.0.1 and [::1] (where the system has it) at the same port; false with the reason
    // in `error`, also when the port is taken on either.
    bool listen(std::string* error);
    uint16_t port() const { return m_port; }
    // One round: waits at most `timeoutMs` for the sockets, handles what arrived, then runs the timers.
    void step(int timeoutMs);
    void close();
    size_t clientCount();

private:
    // A table's frame as sent on a connection, with the sequence byte its header carried.
    struct SentFrame {
        int8_t sequence;
        int type;
        Bytes payload;
    };
    // The table's frames a connection carried last, and the sequence its next frame would have had.
    // A vector, as every account keeps one and most stay empty: an empty deque holds half a kilobyte.
    struct TableFrames {
        std::vector<SentFrame> sent;
        int8_t next = 0;
    };
    struct Account {
        int32_t userId = 0;
        std::string password;
        std::string nickname;
        int64_t gold = 0;
        int level = 1;
        bool fresh = true;
        // The end of a hand played out while the player's connection was gone, told on his way back.
        std::vector<std::pair<int, Bytes>> missedEnd;
        // The room of the table his gone connection cost him (in a hand or after it), where his
        // continue seats him again.
        int32_t rejoinZone = 0;
        // What the table sent on the connection that went while he sat there, for the way back to
        // send again what the client never read.
        TableFrames beforeCut;
    };
    struct Conn {
        uint64_t id = 0;  // the worker's name for it
        unsigned worker = 0;
        Bytes pending;  // frames of this round, handed to the worker at its end
        bool handshaken = false;
        bool ioClosed = false;  // the worker has closed it, or been told to
        int8_t sequence = 0;
        int64_t openedAt = 0;
        int64_t lastRecv = 0;  // the last whole frame
        int64_t lastSend = 0;
        int32_t channel = 0;
        int32_t userId = 0;  // 0 until logged on
        bool closing = false;
        int logons = 0;  // log-on attempts
        int wrongGuesses = 0;  // private-room passwords that matched no room
        int64_t joinPausedUntil = 0;
        std::map<std::string, int> repeats;  // log lines of a kind since the last summary
        int64_t repeatsSince = 0;
        bool queued = false;  // listed to be handed to its worker at the end of the round
        std::vector<SentFrame> tableFrames;  // the last few, at most kTableFramesKept
    };
    struct PrivateRoom;
    struct TableSlot {
        std::unique_ptr<Table> table;
        PrivateRoom* privateRoom = nullptr;  // the private room the table is for, if any
        uint64_t serial = 0;
        int64_t due = 0;  // when the table's timers next have something to do, as scheduled
    };
    struct Due {
        int64_t at;
        uint64_t serial;
        Table* table;
        bool operator>(const Due& o) const { return at != o.at ? at > o.at : serial > o.serial; }
    };
    struct PrivateRoom {
        std::string password;
        int32_t roomId = 0;
        int32_t zoneId = 0;
        int32_t host = 0;
        int playType = 2;
        int hands = 3;
        int played = 0;
        std::vector<int32_t> members;
        std::map<int32_t, bool> ready;
        Table* table = nullptr;
        std::deque<int64_t> wrongGuesses;  // times of the wrong passwords within the guess window
        int64_t shutUntil = 0;             // no password is taken for the room before then
        std::set<int32_t> removed;         // players the host sent away: the password lets them in no more
    };
    // A connection's events that the game has not run yet.
    struct Inbox {
        std::deque<std::vector<IoEvent>> runs;  // as the worker handed them over
        size_t next = 0;                        // the first of the first run not yet taken
    };
    struct Run {
        uint64_t conn;
        std::vector<IoEvent> events;
    };
    using Handler = void (Server::*)(Conn&, Reader&);

    void log(const std::string& line);
    // A line a client can cause again and again: the first of its kind is written, the others counted.
    void quietLog(Conn& c, const std::string& kind, const std::string& line);
    void summarize(Conn& c);
    bool listenOn(int family, uint16_t port, int& fd, std::string* error);
    bool startWorkers(std::string* error);
    void serve(unsigned worker, std::vector<IoEvent>& events, std::vector<IoCommand>& own);
    void onEvent(IoEvent& e);
    // The timers, and what the round leaves; true when tables are still due, `allDue` being false.
    bool finishRound(bool allDue);
    // Runs the game for the queued events and the timers, unless another thread is running it.
    void runQueued(unsigned self, std::vector<IoCommand>* own);
    static std::vector<Run> splitByConnection(std::vector<IoEvent>& events);
    // Adds a worker's events to their connections' inboxes (`m_queuedMutex` held).
    void enqueue(std::vector<Run>& runs);
    // Runs up to `limit` queued events, taken in turns, handing out the answers after every few; the
    // number run.
    size_t runTurns(size_t limit, unsigned self, std::vector<IoCommand>* own);
    // Hands the round's commands to the other workers, and those of worker `self` to `own`.
    void dispatch(unsigned self, std::vector<IoCommand>* own);
    bool logonAllowed(Conn& c, const std::string& accountText, const std::string& password);
    void bindUser(Conn& c, int32_t userId);
    Table* addTable(std::unique_ptr<Table> table);
    void touch(Table* t);
    void schedule();
    void flushPending();
    void drop(Conn& c, const std::string& why);
    void settle();
    void handleFrame(Conn& c, const ClientFrame& f);
    void handleHandshake(Conn& c, const Bytes& payload);
    bool timers(int64_t now, bool allDue);
    void send(Conn& c, int type, const Bytes& payload);
    void sendToUser(int32_t userId, int type, const Bytes& payload);
    void sendFromTable(int32_t userId, int type, const Bytes& payload);
    void sendUnread(Conn& c, const TableFrames& frames, int32_t lastRead,
                    const std::vector<std::pair<int, Bytes>>& missedEnd);
    void root(Conn& c, int answered, int result, const std::string& reason, int reasonType);
    Conn* connOf(int32_t userId);
    Account* account(int32_t userId);
    Account& newAccount();

    // Requests, one reader each.
    void onLogon(Conn&, Reader&);
    void onLogout(Conn&, Reader&);
    void onHeartbeat(Conn&, Reader&);
    void onBackpack(Conn&, Reader&);
    void onGuild(Conn&, Reader&);
    void onInfo(Conn&, Reader&);
    void onPropsInUse(Conn&, Reader&);
    void onBuddyIds(Conn&, Reader&);
    void onTaskList(Conn&, Reader&);
    void onRoomList(Conn&, Reader&);
    void onHall(Conn&, Reader&);
    void onEnterGame(Conn&, Reader&);
    void onContinue(Conn&, Reader&);
    void onQuickStart(Conn&, Reader&);
    void onLeave(Conn&, Reader&);
    void onTrustee(Conn&, Reader&);
    void onCall(Conn&, Reader&);
    void onGrab(Conn&, Reader&);
    void onOpenHand(Conn&, Reader&);
    void onNoOpenHand(Conn&, Reader&);
    void onDouble(Conn&, Reader&);
    void onPlay(Conn&, Reader&);
    void onCreatePrivate(Conn&, Reader&);
    void onJoinPrivate(Conn&, Reader&);
    void onRoomUserAction(Conn&, Reader&);
    void onChargeMenu(Conn&, Reader&);
    void onChat(Conn&, Reader&);

    const RoomSpec* room(int32_t zoneId) const;
    bool locked(const RoomSpec& r, const Account& a) const;
    Bytes roomBlock(const std::vector<const RoomSpec*>& rooms, const Account& a) const;
    void sendProfile(Conn& c, const Account& a);
    void pushBroadcast(Conn& c);
    Table* tableOf(int32_t userId);
    Table* seatAtRoom(Account& a, const RoomSpec& r);
    void dealAgain(Conn& c, int answered);
    // Why a player leaves his table: his own request or the host's (none of its frames are his any
    // more, on any connection), or his connection's going (his way back is told what he missed).
    enum class Leaving { asked, cut };
    void leaveTable(int32_t userId, Leaving why = Leaving::asked);
    void playOut(Table& t);  // plays a hand of server seats to its end at once
    Seat botSeat(int index);  // a new seat of the server's own, for the seat at `index`
    void onHandOver(Table& t);
    void startPrivateIfReady(PrivateRoom& p);
    PrivateRoom* privateOf(int32_t userId);
    PrivateRoom* privateOfTable(const Table* t);
    // A member of the room other than `userId` whose connection stands.
    bool someoneElseIn(const PrivateRoom& p, int32_t userId);
    void addMember(PrivateRoom& p, int32_t userId);
    void removeMember(PrivateRoom& p, int32_t userId);
    // The room a password names by its number (all but its last two digits), if it is open.
    PrivateRoom* privateNamedBy(const std::string& password);
    void countWrongGuess(PrivateRoom& p, int64_t now);
    void dropTable(Table* t);
    Bytes enterNotice(const PrivateRoom& p, const Account& a, int seat) const;
    std::string privateDescription(const PrivateRoom& p) const;

    Clock& m_clock;
    ServerOptions m_opt;
    int m_listenFd = -1;
    int m_listen6Fd = -1;
    bool m_anyClosing = false;
    int64_t m_nextConnCheck = 0;
    std::vector<Conn*> m_pendingOut;  // connections with something queued in this round
    uint16_t m_port = 0;
    IoShared m_io;
    SteadyClock m_ioClock;  // for the workers' own timing, on their threads
    std::vector<std::unique_ptr<IoWorker>> m_workers;
    // The game's state below is used by one thread at a time: the worker that serves, or `step`.
    std::mutex m_game;
    // What the workers read and the game has not run yet, by connection, and the connections that have
    // some, in turn. The game takes a few events of each connection in its turn, so that a connection
    // with one request waits for one turn of the others at most, whatever they queued; each connection's
    // own events (its opening and closing too) stay in their order.
    std::mutex m_queuedMutex;
    std::unordered_map<uint64_t, Inbox> m_inboxes;
    std::deque<uint64_t> m_fresh;  // connections that had nothing queued, in the order their events came
    std::deque<uint64_t> m_turns;  // the others with events, in turn; each connection is in one list once
    size_t m_queuedEvents = 0;     // in the inboxes
    std::vector<IoEvent> m_batch;  // taken in turns, being run (the game's)
    std::condition_variable m_gameWake;  // the game's thread is asked to take over the queue
    bool m_gameCalled = false;
    std::vector<std::vector<IoCommand>> m_commands;  // by worker, in this round
    uint64_t m_commandsMade = 0;
    double m_logonTokens = 0;
    int64_t m_logonTokensAt = 0;
    std::vector<std::unique_ptr<Conn>> m_conns;
    std::unordered_map<uint64_t, Conn*> m_connById;
    std::unordered_map<int32_t, Conn*> m_connOfUser;
    std::map<int, Handler> m_handlers;
    // By user id, from kFirstUserId on, as they were made: accounts are never removed, and one block
    // of them all leaves no page of the connections' memory held by an account made among them.
    std::vector<Account> m_accounts;
    std::map<std::string, int32_t> m_accountKeys;  // kind and account text -> user id
    std::unordered_map<const Table*, TableSlot> m_tables;
    std::vector<Due> m_due;  // a heap of the tables' next times; entries a table has moved from are skipped
    std::vector<Table*> m_touched;  // tables whose times may have changed in this round
    std::map<int32_t, Table*> m_tableOfUser;
    std::unordered_map<int32_t, std::unique_ptr<PrivateRoom>> m_privateByNumber;
    std::unordered_map<int32_t, PrivateRoom*> m_privateOfUser;  // members only
    std::vector<RoomSpec> m_rooms;
    int32_t m_nextBotId = 900001;
    int32_t m_nextChannel = 1;
    int32_t m_nextPrivateRoom = 1201;
    uint64_t m_tablesMade = 0;
    int64_t m_lastBroadcast = 0;
    std::vector<int32_t> m_pendingLeave;  // users whose table seat goes once the current call is done
};

}  // namespace ddzserver
