/*
 * Sends requests and feeds server frames through a connection object that has no connection, then
 * reads the log file and the console to check that e-mail addresses and room passwords reach
 * neither. SetUp() points the log at a temporary directory and marks the user as logged on before
 * a test sends or receives anything. Each test also looks for a line that must be present, because
 * an absence check alone would pass on an empty log.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Scene.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/NetRecvExecute.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "View/Profile/UserInfoLayer2.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/GameReset.h"

namespace {

using test::MsgType;
using test::PayloadWriter;

// The hex form of the frame dumps.
std::string dumpHex(const std::string& text) { return test::hex(text, "::"); }

// What the connection writes, read back from the log file and the console.
class AuditNetSecrets : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        files()->setWritablePath(tempDir());
        // logText() reads the log from this directory under the writable path, so the path is set
        // first and the directory exists before a test makes its requests.
        files()->createDirectory(tempDir() + "sdcard");
        test::openUnconnectedCapture();
        // While this flag is true, received frames leave no dump, and the checks on received
        // secrets would prove little.
        ZQNetWorkManager::getInstance()->m_IsNotLogin = false;
        GameGlobalDataManager::getInstance()->setCurSceneType(1);
        UserData::getInstance()->setUserID(500);
        UserData::getInstance()->setBindTelephone(0);
    }
    eng::FileUtils* files() { return eng::FileUtils::getInstance(); }
    std::string logText() { return files()->getStringFromFile(tempDir() + "sdcard/ZoqaPMKLog.log"); }
    bool inLog(const std::string& text) { return logText().find(text) != std::string::npos; }
    // Neither the text nor its dump reached the log file or the console.
    void expectHidden(const std::string& secret) {
        EXPECT_FALSE(inLog(secret)) << secret;
        // The dump writes each byte as two hex digits joined by "::", so "pw" appears as 70::77
        // and a search for the plain text would miss it.
        EXPECT_FALSE(inLog(dumpHex(secret))) << secret;
        EXPECT_FALSE(consoleContains(secret)) << secret;
    }
    void receive(const MsgType& type, const PayloadWriter& payload) {
        test::ServerFrame f;
        f.serverSequence = 1;
        f.type = type;
        f.payload = payload.bytes();
        test::Bytes b = test::FrameCodec::encodeServerFrame(f);
        ZQNetWorkManager::getInstance()->getCurSocket()->InjectRecvBytes(b.data(), long(b.size()));
        EXPECT_EQ(receiver.dispatchBufferedFrame(), NetRecvExecute::FrameResult::Dispatched);
    }
    NetRecvExecute receiver;
};

TEST_F(AuditNetSecrets, RequestsWithAnEmailOrARoomPasswordAreDumpedWithTheirHeaderOnly) {
    struct Case {
        const char* name;
        void (*send)();
        std::string secret;
    };
    const Case cases[] = {
        {"facebook e-mail", [] { MsgCommonRequest::sendSaveFBInfo("ann.lee@example.com", ""); }, "ann.lee@example.com"},
        {"friend invitation", [] { MsgCommonRequest::sendBuddyInfoReq(10, 77, 0, 0, "2,1203,8,pw4821,Happy,Ann"); },
         "pw4821"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        expectHidden(c.secret);
    }
    EXPECT_TRUE(inLog("bytes masked"));

    // The same types without a secret keep their whole dump.
    MsgCommonRequest::sendSaveLocation("Guangdong", "Shenzhen", "China", "CN");
    // sendSaveLocation() writes the same message type as sendSaveFBInfo(), and this call differs
    // from the invitation above in its first argument, 9 against 10, and in its text. A mask that
    // went by type alone would fail the two checks below.
    MsgCommonRequest::sendBuddyInfoReq(9, 1, 10, 0, "2,1203");
    EXPECT_TRUE(inLog(dumpHex("Shenzhen")));
    EXPECT_TRUE(inLog(dumpHex("2,1203")));
}

TEST_F(AuditNetSecrets, RoomCreatedResultKeepsThePasswordOutOfTheLog) {
    receive(MsgType(0, 0, 0), PayloadWriter()
                                  .writeRaw(test::Bytes{6, 1, 50})
                                  .writeInt(500)
                                  .writeChar(0)
                                  .writeString("pw730512,2,100,600")
                                  .writeShort(0));
    expectHidden("pw730512");
    // The type is printed in hex without leading zeros: the payload bytes 6, 1, 50 make 0x060132,
    // shown as 60132.
    EXPECT_TRUE(inLog("root msg recv::onRootMessageReceived:msgType= 60132"));
    EXPECT_TRUE(inLog("reason=<masked>"));
}

TEST_F(AuditNetSecrets, FacebookBindingKeepsTheEmailOffTheConsoleAndTheLog) {
    eng::Scene* scene = runScene();
    scene->addChild(eng::createAutoreleased<UserInfoLayer2>(), 200, 1005);
    // The address is stored before the frame arrives because the binding reply sends it within the
    // same dispatch. The two console lines checked below show that this path ran.
    eng::UserDefault::getInstance()->setStringForKey("fb_email_key", "ann.lee@example.com");
    receive(MsgType(0, 0, 7), PayloadWriter()
                                  .writeInt(500)
                                  .writeShort(54)
                                  .writeInt(1)
                                  .writeString("bound")
                                  .writeInt(0)
                                  .writeInt(0)
                                  .writeString(""));
    EXPECT_TRUE(consoleContains("NetRecvExecute sendSaveFBInfo  Email----------->>"));
    EXPECT_TRUE(consoleContains("--------------->>sendSaveFBInfo()")) << "the e-mail was sent";
    expectHidden("ann.lee@example.com");
}

}  // namespace
