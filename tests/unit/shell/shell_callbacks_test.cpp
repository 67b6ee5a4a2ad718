#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Control/AccountUtils.h"
#include "Control/Data/QVChargeData.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/Platform/PlantformChargeUtils.h"
#include "Control/Platform/PlatformCallbacks.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "Control/ZQDataManager.h"
#include "FakeHost.h"
#include "NativeCallbacks.h"
#include "NativeEntries.h"
#include "ProtectedStorage.h"
#include "View/Login/LoginScene.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"
#include "support/TestServer.h"
#include "unit/shell/ShellFrames.h"

using namespace host;

namespace {

constexpr int kUser = 0x0A0B0C0D;

class ShellCallbacks : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NativeCallbacks::clearAll();
        PlatformCallbacks::registerAll();
        HostRegistry::getInstance()->clear();
        fake.reset(new FakeHost());
        host::ProtectedStorage::setDefaultFolder(tempDir() + "secrets/");
        test::openUnconnectedCapture();
        UserData::getInstance()->setUserID(kUser);
        UserData::getInstance()->setFbName("");
        eng::Configuration::getInstance()->clear();
        director();
    }
    void TearDown() override {
        server.reset();
        NativeCallbacks::clearAll();
        fake.reset();
        HostRegistry::getInstance()->clear();
        host::ProtectedStorage::setDefaultFolder("");
        eng::Configuration::getInstance()->clear();
        EngineFixture::TearDown();
    }
    eng::UserDefault* defaults() { return eng::UserDefault::getInstance(); }
    // Nothing in the console or the log may show these.
    void expectConsoleWithout(const std::vector<std::string>& secrets) {
        for (const std::string& l : consoleLines())
            for (const std::string& s : secrets) EXPECT_EQ(l.find(s), std::string::npos) << l;
    }

    std::unique_ptr<FakeHost> fake;
    std::unique_ptr<test::TestServer> server;
};

TEST_F(ShellCallbacks, EffectsWaitForTheMainThreadQueueAndKeepCallOrder) {
    FakeHost::onOtherThread([] {
        Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName("First Name");
        Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBEmail("first@example.com");
        Java_com_zoqa_pmklq_utils_PlatformUtils_getDeviceBaseInfoCallBack(nullptr, "a1", "a2", "a3", "ICCID-1", 1, 2, 3,
                                                                          "a5", "a6", "a7", "a8", "a9", "a10");
        Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBName("Second Name");
    });
    Java_com_zoqa_pmklq_sdk_FacebookHelper_setFBEmail("second@example.com");  // from the main thread, posted too
    Java_com_zoqa_pmklq_utils_PlatformUtils_getDeviceBaseInfoCallBack(nullptr, "b1", "b2", "b3", "ICCID-2", 4, 5, 6,
                                                                      "b5", "b6", "b7", "b8", "b9", "b10");
    EXPECT_EQ(UserData::getInstance()->getFbName(), "");
    EXPECT_FALSE(defaults()->hasKey("fb_email_key"));
    EXPECT_EQ(ZQDataManager::getInstance()->m_deviceTexts[3], "");

    step();
    EXPECT_EQ(UserData::getInstance()->getFbName(), "Second Name");
    EXPECT_EQ(defaults()->getStringForKey("fb_name_key"), "Second Name");
    EXPECT_EQ(defaults()->getStringForKey("fb_email_key"), "second@example.com");
    // The second delivery replaced all thirteen values.
    ZQDataManager* data = ZQDataManager::getInstance();
    const char* texts[] = {"b1", "b2", "b3", "ICCID-2", "b5", "b6", "b7", "b8", "b9", "b10"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(data->m_deviceTexts[i], texts[i]) << i;
    EXPECT_EQ(data->m_deviceNumbers[0], 4);
    EXPECT_EQ(data->m_deviceNumbers[1], 5);
    EXPECT_EQ(data->m_deviceNumbers[2], 6);
    EXPECT_TRUE(consoleContains("Platform struct value ICCID"));
    EXPECT_TRUE(consoleContains("setFBEmail------>> email ="));
    expectConsoleWithout({"ICCID-1", "ICCID-2", "example.com", "First", "Second"});
}

TEST_F(ShellCallbacks, PayCodeBeforeAnyPurchaseIsDropped) {
    Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("success,A,B,C");
    Java_com_zoqa_pmklq_sdk_PayTool_showProTips("tip");
    std::vector<uint8_t> before = lastRequest();
    step();
    EXPECT_EQ(PlantformChargeUtils::peekInstance(), nullptr);
    EXPECT_EQ(lastRequest(), before);
}

TEST_F(ShellCallbacks, PayCodeReportsTheSelectedItemWhenTheQueueRuns) {
    QVChargeData* item = eng::createAutoreleased<QVChargeData>();
    item->setItemId(77);
    PlantformChargeUtils::getInstance()->setSelectedMenuData(item);
    std::vector<uint8_t> before = lastRequest();
    FakeHost::onOtherThread([] { Java_com_zoqa_pmklq_sdk_PayTool_returnPayCode("success,ord-1,tx-2,sig-3"); });
    EXPECT_EQ(lastRequest(), before);
    step();
    EXPECT_EQ(lastRequest(), ExpectedFrame(100, 1, 18)
                                 .i32(kUser)
                                 .i32(77)
                                 .i32(0)
                                 .i8(0)
                                 .str("tx-2")
                                 .str("")
                                 .i16(0)
                                 .i32(0)
                                 .str("sig-3")
                                 .str("ord-1")
                                 .bytes);
    expectConsoleWithout({"ord-1", "tx-2", "sig-3"});
}

TEST_F(ShellCallbacks, FacebookAnswerBindsWhenTheSwitchWasNeverStored) {
    Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin("778899", "fb-access-token");
    step();
    EXPECT_EQ(lastRequest(),
              ExpectedFrame(1, 1, 1).i64(kUser).i8(90).i32(1).i32(0).str("778899:fb-access-token").bytes);
    EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty());
    expectConsoleWithout({"fb-access-token"});
}

TEST_F(ShellCallbacks, FacebookLogOnAnswerOutsideTheLoginSceneIsDropped) {
    runScene();
    defaults()->setBoolForKey("is_bindFB_key", false);
    std::vector<uint8_t> before = lastRequest();
    Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin("778899", "fb-access-token");
    step();
    EXPECT_EQ(lastRequest(), before);
    EXPECT_TRUE(AccountUtils::getInstance()->getAllAccountAry().empty());
    EXPECT_FALSE(ProtectedStorage::getInstance()->hasSecret("fbTOKEN778899"));
}

TEST_F(ShellCallbacks, FacebookLogOnOnTheLoginSceneLogsOnWithTheToken) {
    server.reset(new test::TestServer());
    ASSERT_TRUE(server->isListening());
    eng::Configuration* c = eng::Configuration::getInstance();
    c->setValue("vexel.tavin.socketip", eng::Value("127.0.0.1"));
    c->setValue("vexel.tavin.socketport", eng::Value(int(server->port())));
    server->attachToDirector();
    server->setStepper([this] { step(); });
    // After a log-out: the scene polls nothing until a log-on starts.
    GameGlobalDataManager::getInstance()->setLoginFromType(1);
    LoginScene* login = eng::createAutoreleased<LoginScene>();
    ASSERT_NE(login, nullptr);
    runScene(login);
    EXPECT_TRUE(login->m_msgFlag);
    defaults()->setBoolForKey("is_bindFB_key", false);

    Java_com_zoqa_pmklq_sdk_FacebookHelper_sendFBLogin("778899", "fb-access-token");
    EXPECT_TRUE(login->m_msgFlag);  // nothing before the queue runs
    step();
    EXPECT_FALSE(login->m_msgFlag);
    EXPECT_EQ(AccountUtils::getInstance()->getAllAccountAry(), std::vector<std::string>{"fbTOKEN778899"});
    EXPECT_EQ(AccountUtils::getInstance()->getPwdByUserId("fbTOKEN778899"), "fb-access-token");

    ASSERT_TRUE(server->waitForClient());
    server->expectHandshake();
    test::ClientFrame logon = server->expect(test::MsgType(2, 1, 1));
    test::PayloadReader r = logon.reader();
    EXPECT_EQ(r.readString(), "778899");
    EXPECT_EQ(r.readString(), "fb-access-token");
    EXPECT_EQ(r.readChar(), 9);
    EXPECT_FALSE(login->m_SendLogin);
    expectConsoleWithout({"fb-access-token"});
    for (const std::string& l : consoleLines()) EXPECT_EQ(l.find("fb-access"), std::string::npos);
}

TEST_F(ShellCallbacks, LocationAndAdNoticesAreReportedToTheServer) {
    Java_com_zoqa_pmklq_sdk_GoogleLocationManger_sendLocationInfo("GD", "SZ", "CN", "86");
    step();
    EXPECT_EQ(lastRequest(), ExpectedFrame(1, 1, 46).i32(1).str("GD").str("SZ").str("CN").str("86").bytes);
    EXPECT_TRUE(consoleContains("sendLocation------>> province = GD, city = SZ, country = CN, countryCode = 86"));
    Java_com_zoqa_pmklq_sdk_AppLovinHelper_sendNoticeInfo();
    step();
    std::vector<uint8_t> notice = ExpectedFrame(1, 1, 1).i64(kUser).i8(89).i32(2).i32(0).str("").bytes;
    EXPECT_EQ(lastRequest(), notice);
    EXPECT_TRUE(consoleContains("sendNoticeInfo------>> userID = " + std::to_string(kUser)));
    ZQNetWorkManager::getInstance()->getCurSocket()->ClearSendBuffer();
    Java_com_zoqa_pmklq_sdk_FANHelper_sendFANNoticeInfo();
    step();
    EXPECT_EQ(lastRequest(), notice);
    EXPECT_TRUE(consoleContains("sendFANNoticeInfo------>> userID ="));
}

TEST_F(ShellCallbacks, LobbyMusicOnlyWithItsFileAndTheStoredSwitch) {
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    // A fresh installation: the switch was never stored, and this reader takes it as off.
    std::string res = tempDir() + "res/";
    eng::FileUtils::getInstance()->createDirectory(res + "res/Audio/mp3");
    eng::FileUtils::getInstance()->writeStringToFile("x", res + "res/Audio/mp3/hall_bg.mp3");
    eng::FileUtils::getInstance()->addSearchPath(res, true);
    Java_com_zoqa_pmklq_AppActivity_openBGM();
    step();
    EXPECT_TRUE(audio->recordsOf("playBackgroundMusic").empty());
    defaults()->setBoolForKey("bg_music_key", true);
    Java_com_zoqa_pmklq_AppActivity_openBGM();
    step();
    ASSERT_EQ(audio->recordsOf("playBackgroundMusic").size(), 1u);
    EXPECT_EQ(audio->recordsOf("preloadBackgroundMusic").size(), 1u);
    EXPECT_TRUE(audio->recordsOf("playBackgroundMusic")[0].loop);
    EXPECT_EQ(audio->recordsOf("playBackgroundMusic")[0].file, "res/Audio/mp3/hall_bg.mp3");
    Java_com_zoqa_pmklq_AppActivity_pauseBGM();
    step();
    EXPECT_TRUE(audio->isMusicPaused());
    // Without the file nothing starts.
    eng::FileUtils::getInstance()->setSearchPaths({});
    audio->clearRecord();
    Java_com_zoqa_pmklq_AppActivity_openBGM();
    step();
    EXPECT_TRUE(audio->recordsOf("playBackgroundMusic").empty());
}

}  // namespace
