#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// A small client for the server's tests, with its own encoding of the frames (not the server's),
// so that a fault in one codec is not mirrored in the other.
namespace servertest {

using Bytes = std::vector<uint8_t>;

constexpr int type(int a, int b, int c) { return a * 65536 + b * 256 + c; }

class Pack {
public:
    Pack& b(int v) { return le(uint32_t(v) & 0xFF, 1); }
    Pack& s16(int v) { return le(uint32_t(v) & 0xFFFF, 2); }
    Pack& s32(int32_t v) { return le(uint32_t(v), 4); }
    Pack& s64(int64_t v) {
        le(uint32_t(uint64_t(v)), 4);
        return le(uint32_t(uint64_t(v) >> 32), 4);
    }
    Pack& text(const std::string& t) { return block(Bytes(t.begin(), t.end())); }
    Pack& block(const Bytes& d) {
        s16(int(d.size()));
        bytes.insert(bytes.end(), d.begin(), d.end());
        return *this;
    }
    Bytes bytes;

private:
    Pack& le(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
};

class Unpack {
public:
    explicit Unpack(Bytes d) : m_d(std::move(d)) {}
    int b() { return int8_t(uint8_t(u(1))); }
    int s16() { return int16_t(uint16_t(u(2))); }
    int us16() { return int(u(2)); }
    int32_t s32() { return int32_t(uint32_t(u(4))); }
    Bytes block() {
        size_t n = u(2);
        if (n == 0xFFFF) n = u(4);
        if (m_pos + n > m_d.size()) {
            bad = true;
            m_pos = m_d.size();
            return {};
        }
        Bytes out(m_d.begin() + long(m_pos), m_d.begin() + long(m_pos + n));
        m_pos += n;
        return out;
    }
    std::string text() {
        Bytes b = block();
        return std::string(b.begin(), b.end());
    }
    size_t left() const { return m_d.size() - m_pos; }
    bool bad = false;

private:
    uint64_t u(int n) {
        if (m_pos + size_t(n) > m_d.size()) {
            bad = true;
            m_pos = m_d.size();
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= uint64_t(m_d[m_pos + i]) << (8 * i);
        m_pos += size_t(n);
        return v;
    }
    Bytes m_d;
    size_t m_pos = 0;
};

struct Frame {
    int type = 0;
    int sequence = 0;
    int second = 0;
    Bytes payload;
    Unpack body() const { return Unpack(payload); }
};

// The server's root result: the request it answers, the result and the reason.
struct RootResult {
    int answered = 0, userId = 0, result = 0, reasonType = 0;
    std::string reason;
};

inline RootResult readRoot(const Frame& f) {
    Unpack u = f.body();
    RootResult r;
    int a = uint8_t(u.b()), b = uint8_t(u.b()), c = uint8_t(u.b());
    r.answered = type(a, b, c);
    r.userId = u.s32();
    r.result = u.b();
    r.reason = u.text();
    r.reasonType = u.s16();
    return r;
}

// The start of a hand as the player sees it: play id, first player, the own cards and the players
// with their gold, in seat order.
struct Deal {
    int32_t playId = 0, first = 0;
    int wild = 0;
    Bytes cards;
    std::vector<int32_t> players;
    std::vector<std::string> gold;
    std::vector<std::string> shown;  // what the seat shows: the gold, or a private room's points
};

inline Deal readDeal(const Frame& f) {
    Unpack u = f.body();
    Deal d;
    u.s32();
    d.playId = u.s32();
    u.us16();
    u.s16();
    d.first = u.s32();
    u.text();
    u.us16();
    u.us16();
    u.s32();
    d.wild = u.b();
    d.cards = u.block();
    int n = u.b();
    for (int i = 0; i < n; ++i) {
        d.players.push_back(u.s32());
        u.text();
        u.s32();
        u.s32();
        u.b();
        d.gold.push_back(u.text());
        d.shown.push_back(u.text());
        u.text();
        u.s32();
        u.text();
        u.text();
        u.s16();
        u.s32();
    }
    return d;
}

// The end of a hand: each player's score and the balance he is left with, in seat order.
struct HandResult {
    int32_t playId = 0;
    std::vector<int32_t> players, scores, balances;
};

inline HandResult readResult(const Frame& f) {
    Unpack u = f.body();
    HandResult r;
    r.playId = u.s32();
    u.s32(), u.text(), u.text(), u.b(), u.us16(), u.text(), u.s32(), u.b(), u.b(), u.s32(), u.s32(), u.b(), u.b();
    u.s32(), u.b();
    for (int n = u.b(); n > 0; --n) {
        r.players.push_back(u.s32());
        r.scores.push_back(u.s32());
        r.balances.push_back(u.s32());
        u.s32(), u.s16(), u.block(), u.b(), u.s32(), u.s32(), u.s32(), u.text(), u.us16(), u.us16(), u.us16(), u.b();
        u.s32();
    }
    return r;
}

class TestClient {
public:
    explicit TestClient(uint16_t port);
    ~TestClient();
    bool connected() const { return m_fd >= 0; }

    void sendRaw(const Bytes& bytes);
    void handshake();
    void reconnectHandshake(int32_t userId, const std::string& password, int32_t lastSequence, int32_t channel);
    void request(int type, const Bytes& payload = {});
    void close();

    // Reads what has arrived; false once the server has closed the connection.
    bool readAvailable();
    bool closedByServer() const { return m_closed; }
    // Takes the first received frame of the type, if any.
    bool take(int type, Frame& out);
    std::deque<Frame>& frames() { return m_frames; }
    // The sequence byte of the last frame read, what a re-connection names.
    int8_t lastSequence() const { return m_lastSequence; }

private:
    int m_fd = -1;
    bool m_closed = false;
    int8_t m_lastSequence = 0;
    Bytes m_in;
    std::deque<Frame> m_frames;
};

// The log-on request as the client writes it, with the account, the password and the kind.
Bytes logonPayload(const std::string& account, const std::string& password, int kind);

}  // namespace servertest
