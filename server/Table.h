#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Rules.h"
#include "Wire.h"

namespace ddzserver {

struct RoomConfig {
    int32_t gameId = 1001;
    int32_t zoneId = 0;
    int playType = 2;  // 2 classic, 4 wildcard, 3 private
    bool wildcards = false;
    int32_t base = 100;
    int32_t tableFee = 0;
    int64_t enterGold = 0;  // what a player needs to sit down, and the server's own seats to be dealt in
    int turnSeconds = 15;
    int doubleSeconds = 10;
    bool openHandStep = true;  // the doubling ends with the landlord's open-hand step, or straight in the play
    std::string privateDescription;  // the resume text of a private room, empty elsewhere
};

// The gold a new seat of the server's own starts with.
constexpr int64_t kServerSeatGold = 100000;

struct Seat {
    int32_t userId = 0;
    std::string nickname;
    int32_t icon = 1;
    int64_t gold = 0;
    bool bot = true;       // played by the server for good
    bool trustee = false;  // played by the server on the player's request
    bool away = false;     // the player's connection is gone; the server plays meanwhile
    bool left = false;     // the player has left the table: the server plays the seat to the hand's end
    int64_t points = 0;    // private-room points over the series
    int keepWins = 0;
    int handsPlayed = 0;
    bool played(void) const { return bot || trustee || away || left; }
    // A person sits there, and is sent the table's frames.
    bool held() const { return !bot && !left; }
};

// Timing of the server-played seats and of the waits the client needs.
struct TableTiming {
    int64_t firstBidDelayMs = 2500;  // after the deal, before any bidding message
    int64_t botDelayMs = 800;
    int64_t graceMs = 5000;  // added to the client's clock before the server acts for a silent player
    int64_t redealDelayMs = 1500;
};

// One three-seat table and the hand being played on it. The table knows nothing of connections: it
// hands every message for a seat to `send`, and it is driven by the calls of its players and by
// `tick` with the current time.
class Table {
public:
    using Send = std::function<void(int32_t userId, int type, const Bytes& payload)>;
    using HandOver = std::function<void(Table&)>;
    using Log = std::function<void(const std::string& line)>;

    enum class Phase { Idle, Calling, Grabbing, Doubling, OpenHand, Playing, Over };
    enum class PlayResult { Ok, NotYourTurn, NotInHand, Illegal };

    Table(RoomConfig room, uint64_t seed, Send send);

    RoomConfig& room() { return m_room; }
    const std::array<Seat, 3>& seats() const { return m_seats; }
    Seat* seatOf(int32_t userId);
    int seatIndex(int32_t userId) const;
    void setSeat(int index, const Seat& seat) { m_seats[index] = seat; }
    void setTiming(const TableTiming& t) { m_timing = t; }
    void setHandOver(HandOver cb) { m_handOver = std::move(cb); }
    void setLog(Log log) { m_log = std::move(log); }
    // The cards of the next deals come from this seed (and the hand counter).
    void setSeed(uint64_t seed) { m_rng.seed(seed); }

    void startHand(int64_t now);
    void tick(int64_t now);
    // The earliest time at which `tick` has something to do; INT64_MAX while nothing waits. It moves
    // with every call above and below, so a caller that schedules tables asks again after each.
    int64_t dueAt() const;

    // The players' requests.
    bool call(int32_t userId, bool yes, int64_t now);
    bool grab(int32_t userId, bool yes, int64_t now);
    bool doubleUp(int32_t userId, bool yes, int64_t now);
    bool openHand(int32_t userId, bool show, int64_t now);
    PlayResult play(int32_t userId, const Bytes& played, const Bytes& counted, int64_t now);
    void setTrustee(int32_t userId, bool on, int64_t now);
    void setAway(int32_t userId, bool away, int64_t now);
    // The player is gone from the table for good: his seat is the server's from now on, played at once
    // for the rest of the hand, and no frame of the table goes to him again.
    void leave(int32_t userId, int64_t now);

    Phase phase() const { return m_phase; }
    bool inHand() const { return m_phase != Phase::Idle && m_phase != Phase::Over; }
    int32_t playId() const { return m_playId; }
    int32_t landlord() const { return m_landlord >= 0 ? m_seats[m_landlord].userId : 0; }
    int32_t actor() const { return m_actor >= 0 ? m_seats[m_actor].userId : 0; }
    const Bytes& handOf(int index) const { return m_hands[index]; }
    const Bytes& bottom() const { return m_bottom; }
    int wildRank() const { return m_wildRank; }
    int multiple() const { return m_multiple; }
    int handsDealt() const { return m_handsDealt; }

    // Results of the last hand, by seat.
    struct Result {
        int32_t winner = 0;
        std::array<int64_t, 3> score{};
        bool spring = false;
        int bombs = 0;
        std::vector<Weight> playedTypes;  // every hand played, in order
        std::vector<std::pair<int, Bytes>> told;  // the frames that told the end, type and payload, in order
    };
    const Result& lastResult() const { return m_result; }

    Bytes startPayload(int forSeat) const;   // 7.1.1
    Bytes resumePayload(int forSeat) const;  // 7.1.23

private:
    void broadcast(int type, const Bytes& payload);
    void sendTo(int seat, int type, const Bytes& payload);
    int next(int seat) const { return (seat + 1) % 3; }
    void setActor(int seat, int64_t now, int64_t humanSeconds);
    void act(int seat, int64_t now);  // the server's move for a seat it plays
    // A new hand, or the same one dealt again after nobody called.
    void deal(int64_t now, bool again);
    void afterCallRound(int64_t now);
    void finishGrabbing(int seat, bool grabbed, int64_t now);
    void finishDoubling(int64_t now);
    void beginPlay(int64_t now);
    void endHand(int64_t now);
    void restakeServerSeats();
    bool playedBy(int seat) const { return m_seats[seat].played(); }
    // A seat the server has just taken over moves after its usual pause, not at the player's deadline,
    // and never before the bidding opens: a call made then only waits, and the table would be due
    // again and again until it opens.
    void hurry(int64_t now) { m_actAt = std::min(m_actAt, std::max(now + m_timing.botDelayMs, m_bidOpenAt)); }
    int64_t fanOf(int seat) const;

    RoomConfig m_room;
    std::mt19937_64 m_rng;
    Send m_send;
    HandOver m_handOver;
    Log m_log;
    TableTiming m_timing;
    std::array<Seat, 3> m_seats;

    Phase m_phase = Phase::Idle;
    int32_t m_playId = 0;
    int m_handsDealt = 0;
    int m_first = 0;
    std::array<Bytes, 3> m_hands;
    Bytes m_bottom;
    int m_wildRank = 0;
    int m_actor = -1;
    int64_t m_actAt = 0;     // when the server moves for a seat it plays
    int64_t m_deadline = 0;  // when the server moves for a player who stays silent
    int64_t m_redealAt = 0;  // a hand nobody called is dealt again then
    int64_t m_bidOpenAt = 0;
    int m_pendingCall = -1;  // a call made before the bidding opened: 1 yes, 0 no
    int m_calls = 0;         // decisions made in the calling round
    int m_caller = -1;
    int m_grabs = 0;  // decisions made in the grabbing round
    int m_lastGrabber = -1;
    int m_landlord = -1;
    int m_multiple = 1;
    std::array<int, 3> m_doubled{};  // 0 undecided, 1 no, 2 doubled
    std::array<bool, 3> m_grabbed{};
    bool m_opened = false;
    int m_lastPlayer = -1;
    Weight m_last;
    Bytes m_lastPlayed, m_lastCounted;
    int m_passes = 0;
    std::array<int, 3> m_playsMade{};
    Result m_result;
};

}  // namespace ddzserver
