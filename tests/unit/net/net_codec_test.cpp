/*
 * Checks the wire format of the game connection in both directions. Incoming bytes are written as
 * hex text, injected into a SocketClient and read back through its typed readers, with BeginFrame
 * limiting how far those may go. Outgoing values pass through the writers and are compared as hex
 * from the send buffer. Header parsing, sequence words and length prefixes are tested as static
 * functions. The last tests cover the handshakes and the state that ZQNetWorkManager keeps across
 * a reset.
 */
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Data/UserData.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "support/GameFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Turns hex text into bytes, two digits at a time: "7F" gives 7 * 16 + 15 = 127. Other characters
// are skipped, so spaces may group fields freely, and an unpaired last digit is dropped.
Bytes hex(const std::string& text) {
    Bytes out;
    unsigned v = 0;
    int digits = 0;
    for (char c : text) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                         : -1;
        if (d < 0) continue;
        v = v * 16 + unsigned(d);
        if (++digits == 2) {
            out.push_back((unsigned char)v);
            v = 0;
            digits = 0;
        }
    }
    return out;
}

class NetCodec : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        s = SocketClient::create();
    }
    // A failed ASSERT here ends only this helper; the calling test runs on.
    void inject(const std::string& bytes) {
        Bytes b = hex(bytes);
        ASSERT_EQ(s->InjectRecvBytes(b.data(), long(b.size())), long(b.size()));
    }
    // Written data starts at index 4 of the send buffer, so the first four bytes are left out.
    std::string sent() { return test::hex(s->GetSendBuffer() + 4, size_t(s->GetSendIndex() - 4)); }
    SocketClient* s = nullptr;
};

// The read members are lambdas without captures, which convert to plain function pointers. The
// width is how far the cursor must move.
struct ReadCase {
    const char* bytes;
    long long (*read)(SocketClient*);
    long long expected;
    long width;
};

// The same bytes go through signed and unsigned readers to show the sign extension: FF is -1 or
// 255. Read3CharToInt is the exception to little endian and takes the highest byte first: 07 01 03
// is 7 * 65536 + 1 * 256 + 3 = 459011.
const ReadCase kReads[] = {
    {"FF", [](SocketClient* c) -> long long { return c->ReadChar(); }, -1, 1},
    {"7F", [](SocketClient* c) -> long long { return c->ReadChar(); }, 127, 1},
    {"FF", [](SocketClient* c) -> long long { return c->ReadUnsignedChar(); }, 255, 1},
    {"02", [](SocketClient* c) -> long long { return c->ReadBoolean(); }, 1, 1},
    {"00", [](SocketClient* c) -> long long { return c->ReadBoolean(); }, 0, 1},
    {"FF FF", [](SocketClient* c) -> long long { return c->ReadShort(); }, -1, 2},
    {"FF FF", [](SocketClient* c) -> long long { return c->ReadUnsignedShort(); }, 65535, 2},
    {"34 12", [](SocketClient* c) -> long long { return c->ReadShort(); }, 0x1234, 2},
    {"FF FF FF FF", [](SocketClient* c) -> long long { return c->ReadInt(); }, -1, 4},
    {"78 56 34 12", [](SocketClient* c) -> long long { return c->ReadInt(); }, 0x12345678, 4},
    {"FF FF FF FF", [](SocketClient* c) -> long long { return c->ReadUnsignedInt(); }, 4294967295LL, 4},
    {"FF FF FF FF FF FF FF FF", [](SocketClient* c) -> long long { return c->ReadLongLong(); }, -1, 8},
    {"01 00 00 00 00 00 00 80", [](SocketClient* c) -> long long { return c->ReadLongLong(); },
     (long long)0x8000000000000001ULL, 8},
    {"07 01 03", [](SocketClient* c) -> long long { return c->Read3CharToInt(); }, 459011, 3},
    {"7F 7F 7F", [](SocketClient* c) -> long long { return c->Read3CharToInt(); }, 8355711, 3},
    {"00 00 07", [](SocketClient* c) -> long long { return c->Read3CharToInt(); }, 7, 3},
};

TEST_F(NetCodec, TypedReadersDecodeLittleEndianAndSignExtend) {
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.bytes);
        s->ClearRecvBuffer();
        inject(c.bytes);
        EXPECT_EQ(c.read(s), c.expected);
        EXPECT_EQ(s->GetHaveReadLength(), c.width);
        EXPECT_FALSE(s->IsFrameOverrun());
    }
}

TEST_F(NetCodec, StringsAndBlocks) {
    // Four items follow each other: an empty text, "abc" with a 2-byte length, "hi" behind the
    // escape with a 4-byte length, and a block of two bytes.
    inject("00 00  03 00 61 62 63  FF FF 02 00 00 00 68 69  02 00 00 41");
    EXPECT_STREQ(s->ReadString(), "");
    EXPECT_EQ(s->GetHaveReadLength(), 2) << "an empty text leaves the cursor after its length";
    EXPECT_STREQ(s->ReadString(), "abc");
    EXPECT_STREQ(s->ReadString(), "hi") << "the 0xFFFF escape announces a 32-bit length";
    // The empty text takes 2 bytes, "abc" 2 + 3, and "hi" 2 + 4 + 2.
    EXPECT_EQ(s->GetHaveReadLength(), 2 + 5 + 8);
    long n = 0;
    const char* block = s->ReadData(n);
    // The block begins with a zero byte, so its size must come from n and not from a search for
    // the terminator.
    ASSERT_EQ(n, 2);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 'A');
    EXPECT_FALSE(s->IsFrameOverrun());
}

TEST_F(NetCodec, ReadsNeverLeaveTheFrame) {
    // A frame of 7 bytes followed by the next one; the handler reads more than its frame holds.
    inject("07 00 00 00 01 01 08  AA BB");
    // Nine bytes are buffered but only seven may be read. After the int and the short one byte is
    // left, and the next short must not borrow AA from the following frame.
    s->BeginFrame(7);
    EXPECT_EQ(s->ReadInt(), 7);
    EXPECT_EQ(s->ReadShort(), 0x0101);
    EXPECT_FALSE(s->IsFrameOverrun());
    EXPECT_EQ(s->ReadShort(), 0) << "a read past the frame gives zero";
    EXPECT_TRUE(s->IsFrameOverrun());
    EXPECT_EQ(s->GetHaveReadLength(), 7) << "and leaves the cursor at the frame's end";
    EXPECT_EQ(s->ReadChar(), 0) << "the rest of the message reads as nothing";
    EXPECT_EQ(s->GetHaveReadLength(), 7);
    s->EndFrame();
}

TEST_F(NetCodec, AStringLongerThanItsFrameIsEmptyAndMarksTheFrame) {
    // The escape is followed by the length 0x7FFFFFFF with only two bytes behind it. Adding that
    // to the cursor in 32 bits would overflow, so the length has to be compared with what is left.
    inject("FF FF FF FF FF 7F 61 62");
    s->BeginFrame(8);
    EXPECT_STREQ(s->ReadString(), "");
    EXPECT_TRUE(s->IsFrameOverrun());
    EXPECT_EQ(s->GetHaveReadLength(), 8);
}

TEST_F(NetCodec, CountsAreCheckedAgainstTheBytesLeft) {
    inject("01 02 03 04 05 06 07 08");
    s->BeginFrame(8);
    // Two entries of 4 bytes use up all 8; three would need 12, which fails and marks the frame.
    EXPECT_TRUE(s->CheckCount(2, 4));
    EXPECT_TRUE(s->CheckCount(-5, 4)) << "nothing is read for a negative count";
    EXPECT_TRUE(s->CheckCount(0, 4));
    EXPECT_FALSE(s->IsFrameOverrun());
    EXPECT_FALSE(s->CheckCount(3, 4));
    EXPECT_TRUE(s->IsFrameOverrun());
}

TEST_F(NetCodec, WritersEncodeEveryWidth) {
    s->ClearSendBuffer();
    EXPECT_EQ(s->GetSendLength(), 0) << "an empty send buffer has no length";
    s->WriteChar(-1);
    s->WriteUnsignedChar(200);
    s->WriteBoolean(true);
    s->WriteShort(-2);
    s->WriteUnsignedShort(0xBEEF);
    s->WriteInt(-1);
    s->WriteUnsignedInt(0x01020304);
    s->WriteLongLong(-2);
    // The widths are 1, 1, 1, 2, 2, 4, 4 and 8, together 23, which is also the send length; the
    // four leading bytes are not counted.
    EXPECT_EQ(sent(), "FF C8 01 FE FF EF BE FF FF FF FF 04 03 02 01 FE FF FF FF FF FF FF FF");
    EXPECT_EQ(s->GetSendLength(), 23);
}

TEST_F(NetCodec, MissingAndEmptyTextsAreBothTwoZeroBytes) {
    s->ClearSendBuffer();
    s->WriteString(static_cast<const char*>(nullptr));
    s->WriteString("");
    // With no data the given size of 5 is ignored and a length of zero is written.
    s->WriteData(nullptr, 5);
    s->WriteString("ab");
    EXPECT_EQ(sent(), "00 00 00 00 00 00 02 00 61 62");
}

TEST_F(NetCodec, BlockLengthPrefixSwitchesAtFFFF) {
    // Room for the longest prefix: the 2-byte escape and a 4-byte length.
    unsigned char p[6];
    EXPECT_EQ(SocketClient::EncodeBlockLength(0xFFFE, p), 2u);
    EXPECT_EQ(test::hex(p, 2), "FE FF");
    // 0xFFFF needs the long form although it would fit 16 bits, because that value is the escape
    // itself.
    EXPECT_EQ(SocketClient::EncodeBlockLength(0xFFFF, p), 6u);
    EXPECT_EQ(test::hex(p, 6), "FF FF FF FF 00 00");
    EXPECT_EQ(SocketClient::EncodeBlockLength(0x10000, p), 6u);
    EXPECT_EQ(test::hex(p, 6), "FF FF 00 00 01 00");
    // Neither fits into the 32 KB send buffer: the writer refuses the block whole.
    s->ClearSendBuffer();
    std::string big(0xFFFE, 'z');
    s->WriteString(big);
    EXPECT_TRUE(s->IsSendOverflow());
    // The index has not moved, so not even the length prefix was left behind.
    EXPECT_EQ(s->GetSendIndex(), 4);
}

struct SeqCase {
    int server, client;
    unsigned word;
};

// The word is the low 16 bits of the server sequence shifted left by (client + 8) mod 32. Thus 3
// with 1 is 3 << 9 = 0x0600, 5 with 8 is shifted out to 0, 24 wraps to no shift at all, and -122
// wraps to 14, giving 0x4000.
const SeqCase kSeq[] = {
    {3, 1, 0x0600},   {-1, 1, 0xFE00},   {5, 8, 0},          {5, 23, 0},        {0x1234, 24, 0x1234},
    {-1, 24, 0xFFFF}, {1, -122, 0x4000}, {-1, -122, 0xC000}, {1, -123, 0x2000}, {7, 0, 0x0700},
};

TEST_F(NetCodec, SequenceWordShiftsTheServerSequence) {
    for (const SeqCase& c : kSeq) {
        SCOPED_TRACE(std::to_string(c.server) + "," + std::to_string(c.client));
        EXPECT_EQ(SocketClient::SequenceWord(c.server, c.client), c.word);
    }
}

// State 1 means a usable header, 0 that more bytes are needed, and -1 a length that is refused.
struct HeaderCase {
    const char* bytes;
    int state;
    long size;
};

// The size is the announced length plus 4 in the short form, or plus 8 in the long form. So 03 00
// gives 7, and 0x7FFC + 4 = 32768 just fits.
const HeaderCase kHeaders[] = {
    {"", 0, 0},
    {"03", 0, 0},
    {"02 00", -1, 0},  // shorter than the type
    {"00 00", -1, 0},
    {"03 00", 1, 7},
    {"FC 7F", 1, 32768},    // exactly the receive buffer
    {"FD 7F", -1, 0},       // one byte more than the buffer
    {"FF FF 03 00", 0, 0},  // long form, length still missing
    {"FF FF 03 00 00 00", 1, 11},
    {"FF FF F8 7F 00 00", 1, 32768},
    {"FF FF F9 7F 00 00", -1, 0},
    {"FF FF FF FF FF FF", -1, 0},  // negative long length
    {"FF FF 00 00 00 80", -1, 0},
};

TEST_F(NetCodec, FrameLengthsThatNoFrameCanHaveAreRefused) {
    for (const HeaderCase& c : kHeaders) {
        SCOPED_TRACE(c.bytes);
        Bytes b = hex(c.bytes);
        long size = 0, header = 0;
        EXPECT_EQ(SocketClient::ParseFrameHeader(b.data(), long(b.size()), &size, &header), c.state);
        // The size is compared only when the header was accepted.
        if (c.state == 1) {
            EXPECT_EQ(size, c.size);
        }
    }
}

TEST_F(NetCodec, AFrameIsCompleteOnlyWhenAllItsBytesAreThere) {
    // Length 5 means a frame of 9 bytes. Six are here, so the header is readable but the frame is
    // not complete.
    inject("05 00 01 00 00 00");
    long size = 0, header = 0;
    EXPECT_EQ(s->PeekFrame(&size, &header), 0);
    inject("07 11 22");
    EXPECT_EQ(s->PeekFrame(&size, &header), 1);
    EXPECT_EQ(size, 9);
    EXPECT_EQ(header, 4);
}

// Going to the background empties the buffer: what is left of a frame still on its way is dropped
// as it arrives, so the next frame is read on its boundary.
struct ClearCase {
    const char* before;  // in the buffer when it is emptied
    const char* after;   // arriving afterwards
};

// In the first three rows, before and after together form one stream, cut at different points of a
// frame. The rest of the cut frame comes first in after, and the 7-byte frame behind it is the one
// that must be found.
const ClearCase kClears[] = {
    {"03 00 01 00 7F 7F 7F  05 00 01 00 07", "01 01 AA BB  03 00 05 00 01 02 03"},  // body cut
    {"05", "00 01 00 07 01 01 AA BB  03 00 05 00 01 02 03"},                        // length cut
    {"FF FF 05", "00 00 00 01 00 07 01 01 AA BB  03 00 05 00 01 02 03"},            // long length cut
    {"", "03 00 05 00 01 02 03"},                                                   // nothing pending
};

TEST_F(NetCodec, EmptyingTheBufferDropsAPartFrameWhole) {
    for (const ClearCase& c : kClears) {
        SCOPED_TRACE(c.before);
        // The restart makes the old pointer in s stale, so it is fetched anew on the next line.
        restartProgram();  // a fresh connection object
        s = SocketClient::create();
        if (*c.before) inject(c.before);
        s->ClearRecvBuffer();
        EXPECT_EQ(s->GetReadLength(), 0);
        Bytes after = hex(c.after);
        s->InjectRecvBytes(after.data(), long(after.size()));
        long size = 0, header = 0;
        ASSERT_EQ(s->PeekFrame(&size, &header), 1);
        EXPECT_EQ(size, 7);
        s->BeginFrame(size);
        // Steps over the 2-byte length and the 2-byte sequence word to reach the three type bytes.
        s->ReadUnsignedShort();
        s->ReadChar();
        s->ReadChar();
        EXPECT_EQ(s->Read3CharToInt(), 0x010203);
    }
}

TEST_F(NetCodec, HandshakesStartAtOffsetTwoAndMoveNoCounter) {
    ZQNetWorkManager* m = ZQNetWorkManager::getInstance();
    m->Connect("", 0);
    SocketClient* c = m->getCurSocket();
    ASSERT_NE(c, nullptr);
    m->setRecvMsgId(-3);
    m->setSendMsgId(9);
    m->setChannelID(0x0A0B0C0D);
    // This moves the send counter from 9 to 10 and leaves a half-built request, which the
    // handshake must replace without counting again.
    m->SendPrepare();  // a request built before
    c->WriteInt(12345);
    m->netShark();
    EXPECT_EQ(test::hex(c->GetSendBuffer() + 2, size_t(c->GetSendIndex() - 2)), "08 00 12 00 00 00 00 00 03 00");
    EXPECT_EQ(m->getSendMsgId(), 10);
    UserData::getInstance()->setUserID(0x11);
    UserData::getInstance()->setUserPwd("pw");
    m->reNetShark();
    // 0x18 is 24, the number of bytes after the length. Behind the type come the user id, the
    // password with its length, the last received id -3 and the channel.
    EXPECT_EQ(test::hex(c->GetSendBuffer() + 2, size_t(c->GetSendIndex() - 2)),
              "18 00 12 00 00 00 00 00 03 01 11 00 00 00 02 00 70 77 FD FF FF FF 0D 0C 0B 0A");
    EXPECT_EQ(m->getSendMsgId(), 10);
    EXPECT_EQ(m->getRecvMsgId(), -3);
}

// The reconnect handshake sends the received id and the channel, so a reset that cleared them
// would make it announce the wrong state. The flags, in contrast, must go.
TEST_F(NetCodec, ResetKeepsTheCountersAndTheChannel) {
    ZQNetWorkManager* m = ZQNetWorkManager::getInstance();
    m->setRecvMsgId(4);
    m->setSendMsgId(5);
    m->setChannelID(6);
    m->setIsOtherLogin(true);
    m->setShowReConnectDialog(true);
    m->resetNetControlData();
    EXPECT_FALSE(m->getIsOtherLogin());
    EXPECT_FALSE(m->getShowReConnectDialog());
    EXPECT_EQ(m->getRecvMsgId(), 4);
    EXPECT_EQ(m->getSendMsgId(), 5);
    EXPECT_EQ(m->getChannelID(), 6);
}

}  // namespace
