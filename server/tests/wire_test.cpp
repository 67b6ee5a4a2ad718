/*
 * Pins down the byte layout of the game's messages in both directions. Values go through Writer
 * and come back through Reader in the same order, and server frames are compared with bytes laid
 * out by hand. Client streams go through FrameDecoder, which hands out a ClientFrame at a time,
 * the handshake first, whose payload parseHandshake then reads.
 */
#include <gtest/gtest.h>

#include "Wire.h"

using namespace ddzserver;

TEST(ServerWire, FieldsRoundTripWithTheirWidthsAndSigns) {
    Writer w;
    w.i8(-1).u8(200).boolean(true).i16(-2).u16(65535).i32(-3).i64(-4).str("牌").str("");
    // The last terms are the strings: a two-byte length plus three UTF-8 bytes, then the empty
    // string's length alone.
    EXPECT_EQ(w.bytes().size(), 1u + 1 + 1 + 2 + 2 + 4 + 8 + 2 + 3 + 2);
    Reader r(w.bytes());
    EXPECT_EQ(r.i8(), -1);
    EXPECT_EQ(r.u8(), 200u);
    EXPECT_EQ(r.u8(), 1u);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.u16(), 65535u);
    EXPECT_EQ(r.i32(), -3);
    EXPECT_EQ(r.i64(), -4);
    EXPECT_EQ(r.str(), "牌");
    EXPECT_EQ(r.str(), "");
    EXPECT_TRUE(r.exact());
}

TEST(ServerWire, BlocksFromFFFFBytesOnTakeTheLongLength) {
    // 0xFFFE is the last size with a two-byte prefix; from 0xFFFF on the prefix takes six.
    for (size_t n : {size_t(0xFFFE), size_t(0xFFFF), size_t(70000)}) {
        Bytes block(n, 0x33);
        Writer w;
        w.data(block.data(), block.size());
        EXPECT_EQ(w.bytes().size(), n + (n < 0xFFFF ? 2 : 6)) << n;
        Reader r(w.bytes());
        EXPECT_EQ(r.data(), block);
        EXPECT_TRUE(r.exact());
    }
}

TEST(ServerWire, ReadingPastTheEndGivesZeroAndMarksTheOverrun) {
    Bytes b{0x05, 0x00, 'a', 'b'};  // a string announcing five bytes with two present
    Reader r(b);
    // The two bytes present are not returned as a shortened string.
    EXPECT_EQ(r.str(), "");
    EXPECT_TRUE(r.overrun());
    EXPECT_EQ(r.i32(), 0);
}

TEST(ServerWire, ServerFrameHeaderCarriesLengthSequencesAndType) {
    Bytes f = encodeServerFrame(msgType(18, 0, 0), {1, 2, 3, 4, 1}, 5, -123);
    // Length 8 is three type bytes plus five of payload, low byte first; the two sequence bytes
    // are not counted. -123 becomes 256 - 123 = 0x85.
    EXPECT_EQ(f, (Bytes{8, 0, 5, 0x85, 18, 0, 0, 1, 2, 3, 4, 1}));
    Bytes big(70000, 0);
    Bytes l = encodeServerFrame(msgType(1, 2, 9), big, 0);
    // The 8 is the 0xFFFF mark, a four-byte length and two sequence bytes; the 3 is the type.
    ASSERT_EQ(l.size(), 8u + 3 + big.size());
    EXPECT_EQ(l[0], 0xFF);
    EXPECT_EQ(l[1], 0xFF);
    Reader r(l.data() + 2, 4);
    EXPECT_EQ(r.i32(), 70003);
    EXPECT_EQ(l[6], 0);  // the sequence bytes follow the long length
    EXPECT_EQ(l[8], 1);  // then the type 1.2.9
}

namespace {

// Builds a client frame: length of type and payload, sequence word, type, payload. The length must
// fit in 16 bits.
Bytes request(int type, const Bytes& payload) {
    Writer w;
    w.u16(unsigned(3 + payload.size())).u16(0x0600).type(type).raw(payload);
    return w.take();
}

// Length 8, then eight bytes with neither sequence word nor type; the final 0 means no
// reconnection.
const Bytes kHandshake{0x08, 0x00, 0x12, 0, 0, 0, 0, 0, 0x03, 0x00};

}  // namespace

TEST(ServerWire, DecoderReadsTheHandshakeThenRequestsWhateverTheSplit) {
    Bytes stream = kHandshake;
    Bytes a = request(msgType(7, 1, 3), {1, 2, 3});
    Bytes b = request(msgType(18, 2, 1), {});
    stream.insert(stream.end(), a.begin(), a.end());
    stream.insert(stream.end(), b.begin(), b.end());
    // Every piece size gets a fresh decoder, from single bytes to the whole stream at once, so
    // cuts fall inside lengths, types and payloads.
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameDecoder d;
        std::vector<ClientFrame> got;
        for (size_t at = 0; at < stream.size(); at += piece) {
            d.feed(stream.data() + at, std::min(piece, stream.size() - at));
            ClientFrame f;
            while (d.next(f) == FrameDecoder::Result::Frame) got.push_back(f);
        }
        ASSERT_EQ(got.size(), 3u) << "pieces of " << piece;
        EXPECT_TRUE(got[0].handshake);
        Handshake h;
        EXPECT_TRUE(parseHandshake(got[0].payload, h));
        EXPECT_FALSE(h.reconnect);
        EXPECT_EQ(got[1].type, msgType(7, 1, 3));
        EXPECT_EQ(got[1].sequenceWord, 0x0600);
        EXPECT_EQ(got[1].payload, (Bytes{1, 2, 3}));
        EXPECT_EQ(got[2].type, msgType(18, 2, 1));
        EXPECT_TRUE(got[2].payload.empty());
    }
}

TEST(ServerWire, ReconnectionHandshakeFieldsAreRead) {
    Writer body;
    body.u8(0x12).u8(0).u8(0).u8(0).u8(0).u8(0).u8(3).u8(1).i32(100001).str("pw").i32(-1).i32(9);
    Writer w;
    w.u16(unsigned(body.bytes().size())).raw(body.bytes());
    FrameDecoder d;
    d.feed(w.bytes().data(), w.bytes().size());
    ClientFrame f;
    ASSERT_EQ(d.next(f), FrameDecoder::Result::Frame);
    Handshake h;
    ASSERT_TRUE(parseHandshake(f.payload, h));
    EXPECT_TRUE(h.reconnect);
    EXPECT_EQ(h.userId, 100001);
    EXPECT_EQ(h.password, "pw");
    EXPECT_EQ(h.lastServerSequence, -1);
    EXPECT_EQ(h.channelId, 9);
}

TEST(ServerWire, GarbageIsAnErrorThatStays) {
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no handshake first", request(msgType(2, 1, 1), {0, 0})},
        {"wrong fixed handshake bytes", {0x08, 0x00, 0x12, 0, 0, 9, 9, 9, 9, 0}},
        {"length too short for a type",
         [] {
             Bytes b = kHandshake;
             b.insert(b.end(), {0x02, 0x00, 0, 0, 7, 1});
             return b;
         }()},
        {"length over the limit",
         [] {
             // Announces 0x7FFF = 32767 bytes, above the 16384 given to the decoder below, and
             // must fail without the body arriving.
             Bytes b = kHandshake;
             b.insert(b.end(), {0xFF, 0x7F, 0, 0});
             return b;
         }()},
        {"type byte above 127",
         [] {
             Bytes b = kHandshake;
             b.insert(b.end(), {0x03, 0x00, 0, 0, 0xC0, 1, 1});
             return b;
         }()},
    };
    for (const Case& c : cases) {
        FrameDecoder d(16384);
        d.feed(c.bytes.data(), c.bytes.size());
        ClientFrame f;
        FrameDecoder::Result r;
        while ((r = d.next(f)) == FrameDecoder::Result::Frame) {
            Handshake h;
            // A handshake with wrong contents may still be a well-formed frame, so a refusal by
            // parseHandshake counts as the error too.
            if (f.handshake && !parseHandshake(f.payload, h)) r = FrameDecoder::Result::Error;
            // Leaves before the loop condition calls next again and overwrites r.
            if (r == FrameDecoder::Result::Error) break;
        }
        EXPECT_EQ(r, FrameDecoder::Result::Error) << c.what;
    }
}
