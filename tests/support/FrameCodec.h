#pragma once
#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

// The test server's own reading of the wire format, kept apart from the client's so that a fault
// in one is not copied into the other. Integers are little-endian; strings and byte blocks are an
// unsigned 16-bit length and the bytes, 0xFFFF announcing an unsigned 32-bit length.
namespace test {

using Bytes = std::vector<uint8_t>;

// A message type: three bytes major, minor, command.
struct MsgType {
    // (Not "major"/"minor": some C libraries define those as macros.)
    int majorType = 0, minorType = 0, command = 0;

    MsgType() = default;
    MsgType(int ma, int mi, int co) : majorType(ma), minorType(mi), command(co) {}
    // major * 65536 + minor * 256 + command.
    int value() const { return majorType * 65536 + minorType * 256 + command; }
    // "7.1.3"
    std::string toString() const;
    bool operator==(const MsgType& o) const {
        return majorType == o.majorType && minorType == o.minorType && command == o.command;
    }
    bool operator!=(const MsgType& o) const { return !(*this == o); }

    static MsgType handshake() { return MsgType(18, 0, 0); }
    static MsgType heartbeat() { return MsgType(18, 2, 1); }
    static MsgType keepAlive() { return MsgType(127, 127, 127); }
};
void PrintTo(const MsgType& type, std::ostream* os);

// Builds a payload field by field.
class PayloadWriter {
public:
    PayloadWriter& writeChar(int8_t v) { return put(uint64_t(uint8_t(v)), 1); }
    PayloadWriter& writeUnsignedChar(uint8_t v) { return put(v, 1); }
    PayloadWriter& writeBoolean(bool v) { return put(v ? 1 : 0, 1); }
    PayloadWriter& writeShort(int16_t v) { return put(uint64_t(uint16_t(v)), 2); }
    PayloadWriter& writeUnsignedShort(uint16_t v) { return put(v, 2); }
    PayloadWriter& writeInt(int32_t v) { return put(uint64_t(uint32_t(v)), 4); }
    PayloadWriter& writeUnsignedInt(uint32_t v) { return put(v, 4); }
    PayloadWriter& writeLongLong(int64_t v) { return put(uint64_t(v), 8); }
    PayloadWriter& writeUnsignedLongLong(uint64_t v) { return put(v, 8); }
    // 16-bit length (0xFFFF and a 32-bit length from 0xFFFF bytes on) and the bytes.
    PayloadWriter& writeData(const void* bytes, size_t n);
    PayloadWriter& writeData(const Bytes& bytes) { return writeData(bytes.data(), bytes.size()); }
    PayloadWriter& writeString(const std::string& text) { return writeData(text.data(), text.size()); }
    // The long form whatever the length (a legal but unusual encoding).
    PayloadWriter& writeDataLong(const void* bytes, size_t n);
    PayloadWriter& writeRaw(const void* bytes, size_t n);
    PayloadWriter& writeRaw(const Bytes& bytes) { return writeRaw(bytes.data(), bytes.size()); }

    const Bytes& bytes() const { return m_bytes; }
    size_t size() const { return m_bytes.size(); }

private:
    PayloadWriter& put(uint64_t v, int width);
    Bytes m_bytes;
};

// Reads a payload field by field. A read past the end gives 0 or empty and marks the reader
// overrun; it never reads outside the payload.
class PayloadReader {
public:
    explicit PayloadReader(Bytes bytes) : m_bytes(std::move(bytes)) {}

    int8_t readChar() { return int8_t(get(1)); }
    uint8_t readUnsignedChar() { return uint8_t(get(1)); }
    bool readBoolean() { return get(1) != 0; }
    int16_t readShort() { return int16_t(uint16_t(get(2))); }
    uint16_t readUnsignedShort() { return uint16_t(get(2)); }
    int32_t readInt() { return int32_t(uint32_t(get(4))); }
    uint32_t readUnsignedInt() { return uint32_t(get(4)); }
    int64_t readLongLong() { return int64_t(get(8)); }
    uint64_t readUnsignedLongLong() { return get(8); }
    Bytes readData();
    std::string readString();
    // The three type bytes.
    MsgType readType();

    size_t remaining() const { return m_bytes.size() - m_pos; }
    size_t position() const { return m_pos; }
    bool atEnd() const { return m_pos == m_bytes.size(); }
    bool overrun() const { return m_overrun; }

private:
    uint64_t get(int width);
    Bytes m_bytes;
    size_t m_pos = 0;
    bool m_overrun = false;
};

// A frame the client sent. The first frame of a connection is the handshake: a 16-bit length and
// that many bytes (the first three being the type 18.0.0), no sequence word. Every later frame is a
// 16-bit length of the rest after a 4-byte header, a 16-bit sequence word, the type and the payload.
struct ClientFrame {
    bool handshake = false;
    bool malformed = false;  // a request frame too short to hold its type
    uint16_t length = 0;     // the length field as sent
    uint16_t sequenceWord = 0;
    MsgType type;
    Bytes payload;  // after the type (for the handshake: after its first three bytes)
    Bytes raw;      // the whole frame as received

    PayloadReader reader() const { return PayloadReader(payload); }
};

// The handshake's fields: 0x12 0 0 0 0 0 3, the re-connection flag, and for a re-connection the
// user id, the password, the last server sequence and the channel id.
struct HandshakeInfo {
    bool fixedBytesOk = false;
    bool reconnect = false;
    int32_t userId = 0;
    std::string password;
    int32_t lastServerSequence = 0;
    int32_t channelId = 0;
    bool complete = false;  // every field present and nothing after them
};

// A frame the server sends: 16-bit length of type plus payload (0xFFFF and a signed 32-bit length
// for the long form), server sequence byte, client sequence byte, type, payload.
struct ServerFrame {
    int8_t serverSequence = 0;
    int8_t clientSequence = 0;
    MsgType type;
    Bytes payload;
    bool forceLongForm = false;
};

class FrameCodec {
public:
    static Bytes encodeServerFrame(const ServerFrame& frame);
    // What a client sends; the self-test's client uses these.
    static Bytes encodeClientFrame(uint16_t sequenceWord, const MsgType& type, const Bytes& payload);
    static Bytes encodeHandshake(bool reconnect, int32_t userId = 0, const std::string& password = std::string(),
                                 int32_t lastServerSequence = 0, int32_t channelId = 0);
    // The sequence word a client puts on a request: the last server sequence as a 32-bit pattern
    // shifted left by (client sequence + 8) mod 32, low 16 bits.
    static uint16_t sequenceWord(int32_t lastServerSequence, int32_t clientSequence);
    static HandshakeInfo parseHandshake(const ClientFrame& frame);
};

// Cuts the client's byte stream into frames; the first frame after reset() is the handshake.
class ClientFrameDecoder {
public:
    void reset(bool expectHandshake = true);
    void feed(const uint8_t* data, size_t n);
    bool hasFrame() const { return !m_frames.empty(); }
    ClientFrame take();
    // Bytes of a frame not complete yet.
    size_t pendingBytes() const { return m_buffer.size(); }

private:
    void cut();
    bool m_expectHandshake = true;
    Bytes m_buffer;
    std::deque<ClientFrame> m_frames;
};

// Cuts the server's byte stream into frames (the self-test's client side).
class ServerFrameDecoder {
public:
    void feed(const uint8_t* data, size_t n);
    bool hasFrame() const { return !m_frames.empty(); }
    ServerFrame take();
    size_t pendingBytes() const { return m_buffer.size(); }
    bool broken() const { return m_broken; }

private:
    void cut();
    Bytes m_buffer;
    std::deque<ServerFrame> m_frames;
    bool m_broken = false;
};

}  // namespace test
