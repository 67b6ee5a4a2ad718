/*
 * Turns values into the protocol's bytes and back, and cuts a client's byte stream into frames.
 * Writing appends to one growing buffer and returns the writer, so calls chain; reading moves a
 * position forward and remembers a shortfall, so a caller can check once at the end. The frame
 * decoder keeps unread bytes between calls, takes the handshake before anything else and yields
 * only errors once it has refused a frame. Payloads are copied out, so they outlive the decoder's
 * buffer.
 */
#include "Wire.h"

#include <cstdio>

namespace ddzserver {

std::string typeName(int type) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%d.%d", (type >> 16) & 0xFF, (type >> 8) & 0xFF, type & 0xFF);
    return buf;
}

// Shifting picks the bytes lowest first whatever the machine's own byte order: 0x1234 with width 2
// is appended as 34 12. The width must not exceed 8, the size of the scratch array.
Writer& Writer::put(uint64_t v, int width) {
    uint8_t le[8];
    for (int i = 0; i < width; ++i) le[i] = uint8_t(v >> (8 * i));
    m_bytes.insert(m_bytes.end(), le, le + width);
    return *this;
}

Writer& Writer::data(const void* bytes, size_t n) {
    if (!bytes || n == 0) return u16(0);
    // A block of exactly 65535 bytes already takes the long form, because 0xFFFF in the short
    // length is the marker.
    if (n < 0xFFFF) {
        u16(unsigned(n));
    } else {
        u16(0xFFFF);
        put(uint32_t(n), 4);
    }
    const auto* p = static_cast<const uint8_t*>(bytes);
    m_bytes.insert(m_bytes.end(), p, p + n);
    return *this;
}

uint64_t Reader::get(int width) {
    // The position never passes the end, so the subtraction cannot wrap. Jumping to the end on a
    // shortfall makes the failure stick, even for a later field that would have fitted.
    if (m_overrun || m_n - m_pos < size_t(width)) {
        m_overrun = true;
        m_pos = m_n;
        return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= uint64_t(m_p[m_pos + i]) << (8 * i);
    m_pos += width;
    return v;
}

Bytes Reader::data() {
    size_t n = size_t(get(2));
    if (n == 0xFFFF) n = size_t(get(4));
    if (m_overrun) return {};
    // The announced length is checked before the copy, so a huge one allocates nothing.
    if (m_n - m_pos < n) {
        m_overrun = true;
        m_pos = m_n;
        return {};
    }
    Bytes out(m_p + m_pos, m_p + m_pos + n);
    m_pos += n;
    return out;
}

std::string Reader::str() {
    Bytes b = data();
    return std::string(b.begin(), b.end());
}

Bytes encodeServerFrame(int type, const Bytes& payload, int8_t sequence, int8_t secondSequence) {
    Writer w;
    // The length counts the type and the payload but not the sequence bytes: 10 payload bytes give
    // 13, in a frame of 17 bytes.
    size_t length = 3 + payload.size();
    if (length < 0xFFFF) {
        w.u16(unsigned(length));
    } else {
        // The long form: 0xFFFF, then the length as 32 bits, then the rest of the header.
        w.u16(0xFFFF).i32(int32_t(length));
    }
    w.i8(sequence).i8(secondSequence).type(type).raw(payload);
    return w.take();
}

bool parseHandshake(const Bytes& payload, Handshake& out) {
    // The payload starts after 0x12 0x00 0x00: four more fixed bytes, then the flag.
    static const uint8_t fixed[4] = {0, 0, 0, 3};
    if (payload.size() < 5) return false;
    for (int i = 0; i < 4; ++i) {
        if (payload[i] != fixed[i]) return false;
    }
    Reader r(payload.data() + 4, payload.size() - 4);
    unsigned flag = r.u8();
    out = Handshake();
    if (flag > 1) return false;
    out.reconnect = flag == 1;
    if (out.reconnect) {
        out.userId = r.i32();
        out.password = r.str();
        out.lastServerSequence = r.i32();
        out.channelId = r.i32();
    }
    // Without the reconnect flag nothing may follow it; with it, the four fields must use up the
    // payload exactly.
    return r.exact();
}

FrameDecoder::Result FrameDecoder::fail(const std::string& why) {
    m_broken = true;
    m_error = why;
    return Result::Error;
}

FrameDecoder::Result FrameDecoder::next(ClientFrame& out) {
    if (m_broken) return Result::Error;
    if (m_start > 0 && m_start == m_buf.size()) {
        m_buf.clear();
        m_start = 0;
    }
    size_t avail = m_buf.size() - m_start;
    if (avail < 2) return Result::NeedMore;
    const uint8_t* p = m_buf.data() + m_start;
    size_t length = size_t(p[0]) | (size_t(p[1]) << 8);
    out = ClientFrame();
    if (!m_handshakeSeen) {
        // The handshake: 0x12 0 0 0 0 0 3 and the flag at least.
        if (length < 8 || length > m_max) return fail("bad handshake length " + std::to_string(length));
        // The third byte is enough to refuse a foreign protocol, without waiting for the rest of
        // the length it seems to announce.
        if (avail >= 3 && p[2] != 0x12) return fail("first frame is not a handshake");
        if (avail < 2 + length) return Result::NeedMore;
        if (p[2] != 0x12 || p[3] != 0 || p[4] != 0) return fail("first frame is not a handshake");
        out.handshake = true;
        out.type = msgType(18, 0, 0);
        out.payload.assign(p + 5, p + 2 + length);
        m_start += 2 + length;
        m_handshakeSeen = true;
        return Result::Frame;
    }
    if (length < 3) return fail("frame length " + std::to_string(length) + " too short for a type");
    if (length > m_max) return fail("frame length " + std::to_string(length) + " over the limit");
    // The length leaves out the four header bytes, so the shortest frame, a type with no payload,
    // has length 3 and needs 7 bytes.
    if (avail < 4 + length) return Result::NeedMore;
    out.sequenceWord = uint16_t(p[2] | (p[3] << 8));
    if (p[4] > 127 || p[5] > 127 || p[6] > 127) return fail("type byte out of range");
    out.type = msgType(p[4], p[5], p[6]);
    out.payload.assign(p + 7, p + 4 + length);
    m_start += 4 + length;
    // Keep the buffer from growing without end when frames trickle in.
    if (m_start > 65536) {
        // Erasing invalidates `p`, so this must come after the payload has been copied.
        m_buf.erase(m_buf.begin(), m_buf.begin() + long(m_start));
        m_start = 0;
    }
    return Result::Frame;
}

}  // namespace ddzserver
