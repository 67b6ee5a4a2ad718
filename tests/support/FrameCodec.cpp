/*
 * Turns messages into wire bytes and back for both ends of a test connection. Encoders append
 * fields to a growing byte vector; PayloadReader walks a payload with a cursor and a lasting
 * overrun flag, so a caller can read a whole record and check once at the end. The decoders take
 * stream pieces of whatever size: feed() buffers them, cut() queues each complete frame, and
 * take() hands frames out in arrival order. A partial frame stays buffered until later bytes
 * complete it.
 */
#include "support/FrameCodec.h"
#include <cstring>

namespace test {

namespace {

// Bytes 34 12 read with width 2 give 0x1234. Each byte is widened to 64 bits before the shift,
// since shifting an int by 32 or more is undefined. The caller must have checked that width bytes
// are there.
uint64_t readLE(const uint8_t* p, int width) {
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= uint64_t(p[i]) << (8 * i);
    return v;
}

void appendLE(Bytes& out, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void appendType(Bytes& out, const MsgType& t) {
    out.push_back(uint8_t(t.majorType));
    out.push_back(uint8_t(t.minorType));
    out.push_back(uint8_t(t.command));
}

}  // namespace

std::string MsgType::toString() const {
    return std::to_string(majorType) + "." + std::to_string(minorType) + "." + std::to_string(command);
}

void PrintTo(const MsgType& type, std::ostream* os) { *os << type.toString(); }

PayloadWriter& PayloadWriter::put(uint64_t v, int width) {
    appendLE(m_bytes, v, width);
    return *this;
}

// A null pointer or zero size writes just a zero length. 0xFFFF itself is the long-form marker, so
// 65535 bytes already go out as FF FF FF FF 00 00 and then the data.
PayloadWriter& PayloadWriter::writeData(const void* bytes, size_t n) {
    if (!bytes || n == 0) return put(0, 2);
    if (n < 0xFFFF)
        put(n, 2);
    else
        put(0xFFFF, 2).put(n, 4);
    return writeRaw(bytes, n);
}

PayloadWriter& PayloadWriter::writeDataLong(const void* bytes, size_t n) {
    put(0xFFFF, 2).put(bytes ? n : 0, 4);
    return bytes ? writeRaw(bytes, n) : *this;
}

PayloadWriter& PayloadWriter::writeRaw(const void* bytes, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    if (p && n) m_bytes.insert(m_bytes.end(), p, p + n);
    return *this;
}

// A short read moves the cursor to the end, so the reads after it fail too instead of picking up
// leftover bytes: readInt() with three bytes left gives 0 and uses them up.
uint64_t PayloadReader::get(int width) {
    if (remaining() < size_t(width)) {
        m_overrun = true;
        m_pos = m_bytes.size();
        return 0;
    }
    uint64_t v = readLE(m_bytes.data() + m_pos, width);
    m_pos += size_t(width);
    return v;
}

Bytes PayloadReader::readData() {
    uint64_t n = get(2);
    if (n == 0xFFFF) n = get(4);
    if (m_overrun || n == 0) return Bytes();
    if (n > remaining()) {
        m_overrun = true;
        m_pos = m_bytes.size();
        return Bytes();
    }
    Bytes out(m_bytes.begin() + long(m_pos), m_bytes.begin() + long(m_pos + n));
    m_pos += size_t(n);
    return out;
}

std::string PayloadReader::readString() {
    Bytes b = readData();
    return std::string(b.begin(), b.end());
}

MsgType PayloadReader::readType() {
    // Separate declarators fix the order of the reads; as arguments of one call they could be
    // evaluated in any order.
    int a = int(get(1)), b = int(get(1)), c = int(get(1));
    return MsgType(a, b, c);
}

Bytes FrameCodec::encodeServerFrame(const ServerFrame& frame) {
    Bytes out;
    uint64_t length = 3 + frame.payload.size();
    // The length counts the three type bytes but not the two sequence bytes, so a payload of 65532
    // bytes is the first to need the long form.
    if (frame.forceLongForm || length >= 0xFFFF) {
        appendLE(out, 0xFFFF, 2);
        appendLE(out, length, 4);
    } else {
        appendLE(out, length, 2);
    }
    out.push_back(uint8_t(frame.serverSequence));
    out.push_back(uint8_t(frame.clientSequence));
    appendType(out, frame.type);
    out.insert(out.end(), frame.payload.begin(), frame.payload.end());
    return out;
}

Bytes FrameCodec::encodeClientFrame(uint16_t sequenceWord, const MsgType& type, const Bytes& payload) {
    Bytes out;
    appendLE(out, 3 + payload.size(), 2);
    appendLE(out, sequenceWord, 2);
    appendType(out, type);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes FrameCodec::encodeHandshake(bool reconnect, int32_t userId, const std::string& password,
                                  int32_t lastServerSequence, int32_t channelId) {
    PayloadWriter body;
    const uint8_t fixed[] = {0x12, 0, 0, 0, 0, 0, 3};
    body.writeRaw(fixed, sizeof fixed).writeBoolean(reconnect);
    if (reconnect) body.writeInt(userId).writeString(password).writeInt(lastServerSequence).writeInt(channelId);
    Bytes out;
    appendLE(out, body.size(), 2);
    out.insert(out.end(), body.bytes().begin(), body.bytes().end());
    return out;
}

uint16_t FrameCodec::sequenceWord(int32_t lastServerSequence, int32_t clientSequence) {
    // The double modulo keeps the shift within 0 to 31 for negative sums too: client sequence -9
    // gives 31. Server sequence 5 with client sequence 0 shifts by 8 and gives 0x0500.
    int shift = ((clientSequence + 8) % 32 + 32) % 32;
    return uint16_t((uint32_t(lastServerSequence) << shift) & 0xFFFF);
}

HandshakeInfo FrameCodec::parseHandshake(const ClientFrame& frame) {
    HandshakeInfo info;
    PayloadReader r = frame.reader();
    bool fixed = frame.handshake && frame.type == MsgType::handshake();
    // The read stands left of && so that all four bytes are consumed even after a mismatch;
    // otherwise the fields behind them would be read from the wrong place.
    for (uint8_t expected : {0, 0, 0, 3}) fixed = r.readUnsignedChar() == expected && fixed;
    info.fixedBytesOk = fixed && !r.overrun();
    info.reconnect = r.readBoolean();
    if (info.reconnect) {
        info.userId = r.readInt();
        info.password = r.readString();
        info.lastServerSequence = r.readInt();
        info.channelId = r.readInt();
    }
    info.complete = !r.overrun() && r.atEnd();
    return info;
}

void ClientFrameDecoder::reset(bool expectHandshake) {
    m_expectHandshake = expectHandshake;
    m_buffer.clear();
    m_frames.clear();
}

void ClientFrameDecoder::feed(const uint8_t* data, size_t n) {
    m_buffer.insert(m_buffer.end(), data, data + n);
    cut();
}

// Call only when hasFrame() is true; front() of an empty deque is undefined.
ClientFrame ClientFrameDecoder::take() {
    ClientFrame f = std::move(m_frames.front());
    m_frames.pop_front();
    return f;
}

void ClientFrameDecoder::cut() {
    for (;;) {
        if (m_buffer.size() < 2) return;
        uint16_t length = uint16_t(readLE(m_buffer.data(), 2));
        // The length leaves out the sequence word, which the handshake lacks: a request with
        // length 3 takes 4 + 3 = 7 bytes.
        size_t header = m_expectHandshake ? 2 : 4;
        size_t total = header + length;
        if (m_buffer.size() < total) return;
        ClientFrame f;
        f.handshake = m_expectHandshake;
        f.length = length;
        if (!f.handshake) f.sequenceWord = uint16_t(readLE(m_buffer.data() + 2, 2));
        f.raw.assign(m_buffer.begin(), m_buffer.begin() + long(total));
        // Too short for a type: the frame is still queued, with its raw bytes and type 0.0.0, and
        // cutting goes on behind it.
        if (length < 3) {
            f.malformed = true;
        } else {
            const uint8_t* t = m_buffer.data() + header;
            f.type = MsgType(t[0], t[1], t[2]);
            f.payload.assign(m_buffer.begin() + long(header + 3), m_buffer.begin() + long(total));
        }
        m_expectHandshake = false;
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(total));
        m_frames.push_back(std::move(f));
    }
}

void ServerFrameDecoder::feed(const uint8_t* data, size_t n) {
    m_buffer.insert(m_buffer.end(), data, data + n);
    cut();
}

ServerFrame ServerFrameDecoder::take() {
    ServerFrame f = std::move(m_frames.front());
    m_frames.pop_front();
    return f;
}

void ServerFrameDecoder::cut() {
    while (!m_broken) {
        if (m_buffer.size() < 2) return;
        int64_t length = int64_t(readLE(m_buffer.data(), 2));
        size_t header = 2;
        bool longForm = length == 0xFFFF;
        if (longForm) {
            if (m_buffer.size() < 6) return;
            length = int32_t(uint32_t(readLE(m_buffer.data() + 2, 4)));
            header = 6;
        }
        // A long length with its top bit set is negative here and is caught together with 0 to 2.
        // The next frame's start is then unknown, so cutting ends for good; frames queued earlier
        // can still be taken.
        if (length < 3) {
            m_broken = true;
            return;
        }
        size_t total = header + 2 + size_t(length);
        if (m_buffer.size() < total) return;
        ServerFrame f;
        f.forceLongForm = longForm;
        f.serverSequence = int8_t(m_buffer[header]);
        f.clientSequence = int8_t(m_buffer[header + 1]);
        const uint8_t* t = m_buffer.data() + header + 2;
        f.type = MsgType(t[0], t[1], t[2]);
        f.payload.assign(m_buffer.begin() + long(header + 5), m_buffer.begin() + long(total));
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + long(total));
        m_frames.push_back(std::move(f));
    }
}

}  // namespace test
