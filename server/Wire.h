#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The server's own reading and writing of the game protocol. Integers are little-endian; a string
// or byte block is an unsigned 16-bit length and the bytes, 0xFFFF announcing an unsigned 32-bit
// length that follows.
namespace ddzserver {

using Bytes = std::vector<uint8_t>;

// A message type packed as major * 65536 + minor * 256 + command.
constexpr int msgType(int major, int minor, int command) { return major * 65536 + minor * 256 + command; }
std::string typeName(int type);  // "7.1.3"

class Writer {
public:
    Writer() { m_bytes.reserve(128); }
    Writer& i8(int v) { return put(uint64_t(uint8_t(v)), 1); }
    Writer& u8(unsigned v) { return put(v & 0xFF, 1); }
    Writer& boolean(bool v) { return put(v ? 1 : 0, 1); }
    Writer& i16(int v) { return put(uint64_t(uint16_t(v)), 2); }
    Writer& u16(unsigned v) { return put(v & 0xFFFF, 2); }
    Writer& i32(int32_t v) { return put(uint64_t(uint32_t(v)), 4); }
    Writer& i64(int64_t v) { return put(uint64_t(v), 8); }
    Writer& data(const void* bytes, size_t n);
    Writer& str(const std::string& s) { return data(s.data(), s.size()); }
    Writer& cards(const Bytes& c) { return data(c.data(), c.size()); }
    Writer& type(int t) { return u8((t >> 16) & 0xFF).u8((t >> 8) & 0xFF).u8(t & 0xFF); }
    Writer& raw(const Bytes& b) {
        m_bytes.insert(m_bytes.end(), b.begin(), b.end());
        return *this;
    }

    const Bytes& bytes() const { return m_bytes; }
    Bytes take() { return std::move(m_bytes); }

private:
    Writer& put(uint64_t v, int width);
    Bytes m_bytes;
};

// Reads a payload. Reading past the end yields 0 or empty and marks the reader as overrun; it never
// touches a byte outside the payload.
class Reader {
public:
    Reader(const uint8_t* bytes, size_t n) : m_p(bytes), m_n(n) {}
    explicit Reader(const Bytes& b) : m_p(b.data()), m_n(b.size()) {}

    int i8() { return int8_t(uint8_t(get(1))); }
    unsigned u8() { return unsigned(get(1)); }
    int i16() { return int16_t(uint16_t(get(2))); }
    unsigned u16() { return unsigned(get(2)); }
    int32_t i32() { return int32_t(uint32_t(get(4))); }
    int64_t i64() { return int64_t(get(8)); }
    Bytes data();
    std::string str();

    size_t remaining() const { return m_n - m_pos; }
    bool overrun() const { return m_overrun; }
    // True when every field was there and nothing is left over.
    bool exact() const { return !m_overrun && m_pos == m_n; }

private:
    uint64_t get(int width);
    const uint8_t* m_p;
    size_t m_n;
    size_t m_pos = 0;
    bool m_overrun = false;
};

// One frame to a client: length, the server's sequence byte, a second sequence byte, the type and
// the payload. A length of 0xFFFF or more takes the long form: 0xFFFF and the length as 32 bits
// come first, the sequence bytes after them.
Bytes encodeServerFrame(int type, const Bytes& payload, int8_t sequence, int8_t secondSequence = 0);

// What a client sends. The first frame of a connection is the handshake: a 16-bit length and that
// many bytes, no sequence word. Every later frame is a 16-bit length of what follows a 4-byte header,
// a 16-bit sequence word, the three type bytes and the payload.
struct ClientFrame {
    bool handshake = false;
    int type = 0;
    uint16_t sequenceWord = 0;
    Bytes payload;  // after the type; for the handshake, after its first three bytes
};

struct Handshake {
    bool reconnect = false;
    int32_t userId = 0;
    std::string password;
    int32_t lastServerSequence = 0;
    int32_t channelId = 0;
};
// Reads the handshake fields after 0x12 0x00 0x00; false when the fixed bytes or a field are wrong.
bool parseHandshake(const Bytes& payload, Handshake& out);

// Splits a client's byte stream into frames. Bytes may arrive in any pieces.
class FrameDecoder {
public:
    enum class Result { Frame, NeedMore, Error };

    explicit FrameDecoder(size_t maxFrame = 16384) : m_max(maxFrame) {}
    void feed(const uint8_t* bytes, size_t n) { m_buf.insert(m_buf.end(), bytes, bytes + n); }
    // Takes the next whole frame. After an error the decoder stays broken; `error()` says why.
    Result next(ClientFrame& out);
    const std::string& error() const { return m_error; }
    size_t buffered() const { return m_buf.size() - m_start; }
    bool handshakeSeen() const { return m_handshakeSeen; }

private:
    Result fail(const std::string& why);
    Bytes m_buf;
    size_t m_start = 0;
    size_t m_max;
    bool m_handshakeSeen = false;
    bool m_broken = false;
    std::string m_error;
};

}  // namespace ddzserver
