/*
 * Checks which sent and received frames are dumped to the log whole, which are masked and which
 * leave no dump. An observer on the log collects each line as tag, bar and text, while the
 * fixture's console capture covers what is printed there. Requests go out through a connection
 * object without a connection, and replies are encoded as server frames, injected into its receive
 * buffer and dispatched one at a time. Tests with several phases clear the collected lines between
 * them, so that a later check can't be met by an earlier line.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgChargeRequest.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgInviteGameRequest.h"
#include "Control/Net/MsgLogonRequest.h"
#include "Control/Net/MsgLordGameRequest.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/GameReset.h"

namespace {

using test::FrameCodec;
using test::MsgType;
using test::PayloadWriter;
using test::ServerFrame;

// The hex form the dumps use for a text.
std::string dumpHex(const std::string& text) { return test::hex(text, "::"); }

class NetLogMasking : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::FileUtils::getInstance()->setWritablePath(tempDir());
        test::openUnconnectedCapture();
        // Received frames are dumped just when this flag is false;
        // NothingReceivedIsDumpedBeforeLogOn sets it back to true to show the other side.
        ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
        GameGlobalDataManager::getInstance()->setCurSceneType(1);
        // The tag and text are joined with a bar, so a test can match a tag at its end, as in
        // "----recv msg----|", without matching the same words inside a text.
        NetLog::setObserver(
            [this](const std::string& tag, const std::string& text) { lines.push_back(tag + "|" + text); });
    }
    SocketClient* socket() {
        return test::found(ZQNetWorkManager::getInstance()->getCurSocket(), "the connection object");
    }
    bool logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    bool anywhere(const std::string& text) const { return logged(text) || consoleContains(text); }
    // The expected result is a parameter because keep-alives and types outside the catalogue are
    // taken from the buffer but reported as Skipped, while the other frames here are Dispatched.
    void receive(const MsgType& type, const PayloadWriter& payload,
                 NetRecvExecute::FrameResult expected = NetRecvExecute::FrameResult::Dispatched) {
        ServerFrame f;
        f.serverSequence = 1;
        f.type = type;
        f.payload = payload.bytes();
        test::Bytes b = FrameCodec::encodeServerFrame(f);
        socket()->InjectRecvBytes(b.data(), long(b.size()));
        EXPECT_EQ(receiver.dispatchBufferedFrame(), expected);
    }
    std::vector<std::string> lines;
    NetRecvExecute receiver;
};

TEST_F(NetLogMasking, SecretRequestsAreDumpedWithTheirHeaderOnly) {
    const std::string secret = "s3cr3tPW";
    MsgLogonRequest::sendLogon("player", secret.c_str(), 1);
    MsgCommonRequest::sendRequestInfo(1, 90, 1, 0, "fbid:" + secret);
    // This secret is the number 123456, not a text. It is 0x0001E240, written low byte first as 40
    // E2 01 00, which is the sequence searched for below.
    MsgCommonRequest::sendRequestInfo(8613800000000LL, 3, 123456, 0, "");
    MsgInviteGameRequest::sendEnterInviteRoom(secret);
    MsgChargeRequest::requestChargeOrderReport(301, 0, secret, "", 0, secret, secret);
    EXPECT_FALSE(anywhere(dumpHex(secret)));
    EXPECT_FALSE(anywhere("40::E2::01::00"));  // the verification code 123456 as bytes
    EXPECT_TRUE(logged("bytes masked"));

    // Without this the masked lines of the first phase would still be in the list and the last
    // check of the test would fail.
    lines.clear();
    MsgLordGameRequest::sendJiaBei(1);
    MsgCommonRequest::sendRequestInfo(1, 65, 1001, 0, "flagtext");
    EXPECT_TRUE(logged("----send msg----|"));
    EXPECT_TRUE(logged(dumpHex("flagtext"))) << "other requests are dumped whole";
    EXPECT_FALSE(logged("bytes masked"));
}

TEST_F(NetLogMasking, TheLogOnAndTheReconnectionHandshakeLeaveNoDumpTheFirstHandshakeDoes) {
    MsgLogonRequest::sendLogon("player", "s3cr3tPW", 1);
    EXPECT_FALSE(logged("----send msg----")) << "the log-on leaves no dump";
    // A password is stored first so that one exists when the re-connection handshake is built. The
    // lines aren't cleared in between: the check after reNetShark() covers both silent calls.
    UserData::getInstance()->setUserPwd("hunter22");
    ZQNetWorkManager::getInstance()->reNetShark();
    EXPECT_FALSE(logged("----send msg----")) << "nor does the re-connection handshake";
    lines.clear();
    ZQNetWorkManager::getInstance()->netShark();
    EXPECT_TRUE(logged("08::00::12::00::00::00::00::00::03::00"));
}

// Four replies carry the same secret in different places: as a whole string, as one field of a
// comma-separated text, behind a prefix in a root result, and in an event of kind 14.
TEST_F(NetLogMasking, SecretRepliesAndTheirLogLinesAreMasked) {
    const std::string secret = "roomPW77";
    receive(MsgType(2, 1, 2), PayloadWriter().writeInt(5).writeString(secret));
    receive(MsgType(0, 0, 0), PayloadWriter()
                                  .writeRaw(test::Bytes{6, 1, 51})
                                  .writeInt(5)
                                  .writeChar(0)
                                  .writeString("2,1,100,4,1," + secret + ",name")
                                  .writeShort(0));
    // The three raw bytes at the head of a root result hold a message type. Here 100, 1, 18 is
    // 0x640112, the type the charge order requests write, so masking has to look inside the
    // payload and not just at the frame's own type 0.0.0.
    receive(MsgType(0, 0, 0), PayloadWriter()
                                  .writeRaw(test::Bytes{100, 1, 18})
                                  .writeInt(5)
                                  .writeChar(0)
                                  .writeString("order-" + secret)
                                  .writeShort(0));
    receive(MsgType(0, 0, 7), PayloadWriter()
                                  .writeInt(5)
                                  .writeShort(14)
                                  .writeInt(0)
                                  .writeString("1,2,3," + secret)
                                  .writeInt(0)
                                  .writeInt(0)
                                  .writeString(""));
    EXPECT_FALSE(anywhere(secret));
    EXPECT_FALSE(anywhere(dumpHex(secret)));
    EXPECT_TRUE(logged("root msg recv::onRootMessageReceived:msgType= 60133"));

    lines.clear();
    // This has the same frame type as the masked event above but kind 4 instead of 14, which shows
    // that the kind decides whether an event is masked.
    receive(
        MsgType(0, 0, 7),
        PayloadWriter().writeInt(5).writeShort(4).writeInt(0).writeString("plain").writeInt(0).writeInt(0).writeString(
            ""));
    EXPECT_TRUE(logged(dumpHex("plain"))) << "other frames are dumped whole";
}

TEST_F(NetLogMasking, FramesPassedOverAreDumpedWhole) {
    struct Case {
        const char* what;
        MsgType type;
        const char* dumped;  // the type's bytes and the payload "7", as the dump shows them
    };
    // The dump shows the type in hex, so 99, 98, 97 become 63::62::61. The string "7" follows as
    // its two-byte length 01::00 and the character 37.
    const Case cases[] = {
        {"keep-alive", MsgType::keepAlive(), "7F::7F::7F::01::00::37"},
        {"outside the catalogue", MsgType(99, 98, 97), "63::62::61::01::00::37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        receive(c.type, PayloadWriter().writeString("7"), NetRecvExecute::FrameResult::Skipped);
        EXPECT_TRUE(logged("----recv msg----|")) << "the frame leaves its dump";
        EXPECT_TRUE(logged(c.dumped));
    }
    // The console names the type in decimal with dots, unlike the hex dump.
    EXPECT_TRUE(consoleContains("a frame of type 99.98.97, outside the catalogue, dropped"));
}

TEST_F(NetLogMasking, AKeepAliveWritesNoLineOfItsOwn) {
    clearConsole();
    receive(MsgType::keepAlive(), PayloadWriter(), NetRecvExecute::FrameResult::Skipped);
    // The loop below would pass on an empty list, so the frame's dump must be there first.
    ASSERT_FALSE(lines.empty());
    // rfind() with position 0 matches at the start of the line or not at all, so this is a
    // starts-with test.
    for (const std::string& l : lines) EXPECT_EQ(l.rfind("----recv msg----|", 0), 0u) << "only its bytes: " << l;
    EXPECT_TRUE(consoleLines().empty());
    lines.clear();
    receive(MsgType(7, 1, 3), PayloadWriter().writeInt(1));
    // The type is printed in hex: 7, 1, 3 is 0x070103, shown without its leading zero.
    EXPECT_TRUE(logged("msgType=70103")) << "any other frame names its type";
}

TEST_F(NetLogMasking, NothingReceivedIsDumpedBeforeLogOn) {
    // Overrides the value from SetUp(). The frame is still expected to be dispatched; the flag
    // takes away the dump, not the handling.
    ZQNetWorkManager::getInstance()->m_IsNotLogin = true;
    receive(
        MsgType(0, 0, 7),
        PayloadWriter().writeInt(5).writeShort(4).writeInt(0).writeString("plain").writeInt(0).writeInt(0).writeString(
            ""));
    EXPECT_FALSE(logged("----recv msg----|"));
    EXPECT_TRUE(logged("msgType=7")) << "the type line is still written";
}

}  // namespace
