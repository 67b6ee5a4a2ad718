/*
 * Checks the calls that the program makes to its host platform, with a recording fake in the
 * host's place. A test scripts answers by class path, method name and signature, calls one of the
 * utility classes, then compares the returned value, the calls the fake recorded and the lines on
 * the console. An operation with no scripted answer falls back to its default, which is what the
 * first tests rely on. The later tests cover clock text, reference counts in the SDK registry and
 * the nodes that the store bridge adds to the running scene.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQBTools/PhoneTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Platform/IOSiAP_Bridge.h"
#include "Control/Platform/PlatformUtils.h"
#include "Control/Platform/SDKUtils.h"
#include "Control/Platform/YunvaUtils.h"
#include "FakeHost.h"
#include "HostClasses.h"
#include "support/EngineFixture.h"

using namespace host;

namespace {

// Every host call goes to a recording fake; with an empty script every lookup misses.
class ShellPlatform : public test::EngineFixture {
protected:
    // The registry is emptied before the fake is built, so the clearing cannot take away anything
    // the fake sets up while it is constructed.
    void SetUp() override {
        EngineFixture::SetUp();
        HostRegistry::getInstance()->clear();
        fake.reset(new FakeHost());
    }
    // Runs in the reverse order of SetUp: the fake goes while the engine fixture is still up, and
    // the base class is torn down last.
    void TearDown() override {
        fake.reset();
        HostRegistry::getInstance()->clear();
        EngineFixture::TearDown();
    }
    // Counts console lines, not occurrences within a line. The name is matched together with the
    // words on both sides of it, so a search for "showVideoAd" does not count a line about
    // "showVideoAd2".
    size_t missLines(const std::string& op) {
        size_t n = 0;
        for (const std::string& l : consoleLines())
            if (l.find("JNI CALL " + op + " but not found this method") != std::string::npos) ++n;
        return n;
    }
    // Owned by the fixture and replaced for every test, so neither answers nor recorded calls pass
    // from one test to the next.
    std::unique_ptr<FakeHost> fake;
};

// Nothing is scripted here. Numbers fall back to -1, which cannot be confused with a real reading
// of 0, texts to "" and yes/no questions to false.
TEST_F(ShellPlatform, HostWithoutTheClassesGivesTheDefaults) {
    EXPECT_EQ(PlatformUtils::getBatteryPersent(), -1);
    EXPECT_EQ(PlatformUtils::getNetStatus(), -1);
    EXPECT_EQ(PlatformUtils::getNetType(), "");
    EXPECT_EQ(PlatformUtils::getSdcardPath(), "");
    EXPECT_EQ(PlatformUtils::GetDownloadDataDirectory(), "");
    EXPECT_EQ(PlatformUtils::getFacebookToken(), "");
    EXPECT_EQ(PlatformUtils::getUmengChannel(), "");
    EXPECT_FALSE(PlatformUtils::isAdReadyToDisplay());
    EXPECT_FALSE(PlatformUtils::hasNotchInScreen());
    EXPECT_EQ(PlatformUtils::getLocalDate("yyyy-MM-dd", "2024-01-05 10:00:00"), "");
    // These three return nothing that could be compared; the test only needs them to come back
    // when the host has no such method.
    PlatformUtils::getDeviceBaseInfo();
    PlatformUtils::phoneVibrate();
    PlatformUtils::showVideoAd2("top");
    EXPECT_FALSE(YunvaUtils::getInstance()->isPausePlayAudio());
    EXPECT_EQ(PhoneTool::getBatteryStatus(), -1);
    EXPECT_FALSE(PhoneTool::isSdcardExist());
    EXPECT_EQ(PhoneTool::getIMEI(), "");
}

TEST_F(ShellPlatform, OnlyTheReportingOperationsWriteTheMissLine) {
    struct {
        // For a row that logs, this must be the exact name printed in the miss line. For a silent
        // row it mainly labels a failure, since the console has to be empty anyway.
        const char* op;
        std::function<void()> call;
        bool logs;
    } cases[] = {
        {"getLocalDate", [] { PlatformUtils::getLocalDate("p", "d"); }, true},
        {"formatDate", [] { PlatformUtils::formatDate("p", "d"); }, true},
        {"showInterstitialAd", [] { PlatformUtils::showInterstitialAd(); }, true},
        {"createAdmob", [] { PlatformUtils::createAdmob(); }, true},
        {"hideAdmob", [] { PlatformUtils::hideAdmob(); }, true},
        {"onAdmobDestroy", [] { PlatformUtils::onAdmobDestroy(); }, true},
        {"showFANInterstitialAd", [] { PlatformUtils::showFANInterstitialAd(); }, true},
        {"showFANInterstitialAd2", [] { PlatformUtils::showFANInterstitialAd2(); }, true},
        {"showFANInterstitialAd3", [] { PlatformUtils::showFANInterstitialAd3(); }, true},
        {"showHengFuAD", [] { PlatformUtils::showHengFuAD(); }, true},
        {"showFBVideoAd", [] { PlatformUtils::showFBVideoAd(); }, true},
        {"showNativeAd", [] { PlatformUtils::showNativeAd(); }, true},
        {"initAppLovinSDK", [] { PlatformUtils::initAppLovinSDK(); }, true},
        {"showVideoAd", [] { PlatformUtils::showVideoAd(); }, true},
        {"isAdReadyToDisplay", [] { PlatformUtils::isAdReadyToDisplay(); }, true},
        {"hasNotchInScreen", [] { PlatformUtils::hasNotchInScreen(); }, true},
        {"showVideoAd2", [] { PlatformUtils::showVideoAd2("x"); }, false},
        {"getBatteryPersent", [] { PlatformUtils::getBatteryPersent(); }, false},
        {"getFacebookToken", [] { PlatformUtils::getFacebookToken(); }, false},
        {"sendLogin", [] { PlatformUtils::sendLogin(); }, false},
        {"getLocation", [] { PlatformUtils::getLocation(); }, false},  // the Baidu one
        {"GetDownloadDataDirectory", [] { PlatformUtils::GetDownloadDataDirectory(); }, false},
        {"updateLatestApkPackage", [] { PhoneTool::updateLatestApkPackage("u"); }, false},
    };
    // The console is cleared for each row, so a line written by one operation is not counted for
    // the next.
    for (auto& c : cases) {
        clearConsole();
        c.call();
        // Exactly one line is expected, so an operation that reports the same miss twice fails as
        // well.
        EXPECT_EQ(missLines(c.op), c.logs ? 1u : 0u) << c.op;
        // A count of zero would still let a differently worded message through, hence the stricter
        // check that nothing at all was written.
        if (!c.logs) {
            EXPECT_TRUE(consoleLines().empty()) << c.op;
        }
    }
}

// An answer is found only if class, name and signature agree with what the bridge asks for. A
// wrong signature would therefore show up as a default value, for example -1 in place of 57.
TEST_F(ShellPlatform, CallsUseTheClassPathMethodAndSignature) {
    fake->answer(kPlatformUtilsClass, "getBatteryPersent", "()I", HostValue(57));
    fake->answer(kPlatformUtilsClass, "checkNetState", "()Ljava/lang/String;", HostValue("wifi"));
    // The host's method has another name and class than the operation: GetDownloadDataDirectory()
    // asks the activity class for GetDataWorkDirectory.
    fake->answer(kActivityClass, "GetDataWorkDirectory", "()Ljava/lang/String;", HostValue("/data/dl"));
    // Declared as returning an Object, unlike the other text getters here, yet the caller still
    // receives plain text.
    fake->answer(kPlatformUtilsClass, "getLocalDate", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;",
                 HostValue("2024年01月05日 10:00"));
    // Differs from a missing method: the lookup succeeds and the host itself returns null. The
    // caller sees "" in both cases.
    fake->answer(kPlatformUtilsClass, "getSdcardPath", "()Ljava/lang/String;", HostValue::null());
    EXPECT_EQ(PlatformUtils::getBatteryPersent(), 57);
    EXPECT_EQ(PlatformUtils::getNetType(), "wifi");
    EXPECT_EQ(PlatformUtils::GetDownloadDataDirectory(), "/data/dl");
    EXPECT_EQ(PlatformUtils::getSdcardPath(), "");  // a null string is the empty text
    EXPECT_EQ(PlatformUtils::getLocalDate("yyyy年MM月dd日 HH:mm", "2024-01-05 10:00:00"), "2024年01月05日 10:00");
    // This getter echoes its result to the console behind "==== ".
    EXPECT_TRUE(consoleContains("==== 2024年01月05日 10:00"));
    std::vector<HostCall> dates = fake->callsOf("getLocalDate");
    ASSERT_EQ(dates.size(), 1u);
    // The order of the arguments matters, because both are strings and a swap would still fit the
    // signature: the format comes first, then the date.
    EXPECT_EQ(dates[0].args, (HostArgs{HostValue("yyyy年MM月dd日 HH:mm"), HostValue("2024-01-05 10:00:00")}));
    // "WIFI" is not Wi-Fi: the comparison of the callers is exact, and the bridge hands it as it is.
    fake->forget(kPlatformUtilsClass, "checkNetState", "()Ljava/lang/String;");
    fake->answer(kPlatformUtilsClass, "checkNetState", "()Ljava/lang/String;", HostValue("WIFI"));
    EXPECT_EQ(PlatformUtils::getNetType(), "WIFI");

    // The fake also records calls that have no scripted answer. Neither makePhoneCall nor
    // OpenBDLocation was given one, yet each is counted once.
    PlatformUtils::makePhoneCall("4008001234");
    EXPECT_EQ(fake->countOf(kPlatformUtilsClass, "makePhoneCall"), 1u);
    EXPECT_EQ(fake->callsOf("makePhoneCall").at(0).signature, "(Ljava/lang/String;)V");
    PlatformUtils::getLocation();
    EXPECT_EQ(fake->countOf(kBDLocationManagerClass, "OpenBDLocation"), 1u);
}

TEST_F(ShellPlatform, SecretsFromTheHostStayOffTheConsole) {
    fake->answer(kFacebookHelperClass, "getFacebookToken", "()Ljava/lang/String;", HostValue("77,tok-secret"));
    fake->answer(kFacebookHelperClass, "getFacebookName", "()Ljava/lang/String;", HostValue("Alice Wong"));
    fake->answer(kPlatformUtilsClass, "getUmengMessageSecret", "()Ljava/lang/String;", HostValue("um-secret"));
    EXPECT_EQ(PlatformUtils::getFacebookToken(), "77,tok-secret");
    EXPECT_EQ(PlatformUtils::getFacebookName(), "Alice Wong");
    EXPECT_EQ(PlatformUtils::getUmengMessageSecret(), "um-secret");
    // The label is printed without the value. Finding it also shows that the console was being
    // captured, so the searches below do not pass merely because nothing was written.
    EXPECT_TRUE(consoleContains("getFacebookName===="));
    // The searches use fragments, so a value that was split before printing, such as
    // "77,tok-secret" cut at the comma, would still be found.
    for (const std::string& l : consoleLines()) {
        EXPECT_EQ(l.find("tok-secret"), std::string::npos) << l;
        EXPECT_EQ(l.find("Alice"), std::string::npos) << l;
        EXPECT_EQ(l.find("um-secret"), std::string::npos) << l;
    }
}

TEST_F(ShellPlatform, ClockText) {
    // A fixed zone makes the expected texts independent of the machine's own time zone.
    eng::Clock::getInstance()->setTimeZone("UTC0");
    struct {
        int64_t wall;
        const char* plain;
        const char* seconds;
    } cases[] = {
        {1704445507, "09:05", "09:05:07"},  // 2024-01-05 09:05:07
        {1704412800, "00:00", "00:00:00"},
        {1704499199, "23:59", "23:59:59"},
    };
    for (auto c : cases) {
        clock().setWall(double(c.wall));
        EXPECT_EQ(PlatformUtils::getFormatCurTime(false), c.plain);
        EXPECT_EQ(PlatformUtils::getFormatCurTime(true), c.seconds);
        EXPECT_EQ(PhoneTool::getFormatCurTime(true), c.seconds);
    }
    // The clock is a shared instance, so the test itself takes back the zone it set. The EXPECT
    // checks above do not end the test, so this line is reached even after a mismatch.
    eng::Clock::getInstance()->setTimeZone("");
}

TEST_F(ShellPlatform, VoiceChatCallsTheObjectReturnedByTheHost) {
    // No object: nothing reaches an instance method.
    YunvaUtils::getInstance()->mic();
    EXPECT_EQ(fake->countOf(kYunvaUtilsClass, "mic"), 0u);
    // Stands for the host's voice object; the operations below are to be called on it as instance
    // methods.
    HostValue voice = HostValue::newObject();
    fake->answer(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;", voice);
    fake->answer(kYunvaUtilsClass, "isPausePlayAudio", "()Z", HostValue(true));
    YunvaUtils* v = YunvaUtils::getInstance();
    v->login("10001", "nick", "room-pw", 1);
    v->mic();
    v->unMic();
    v->logout();
    EXPECT_TRUE(v->isPausePlayAudio());
    std::vector<HostCall> logins = fake->callsOf("login");
    ASSERT_EQ(logins.size(), 1u);
    // Shows that login went to the object and not to a static method of the class.
    EXPECT_TRUE(logins[0].instance);
    EXPECT_EQ(logins[0].signature, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_EQ(logins[0].args, (HostArgs{HostValue("10001"), HostValue("nick"), HostValue("room-pw"), HostValue(1)}));
    // One lookup comes from the mic() call made before there was an object, and five from login,
    // mic, unMic, logout and isPausePlayAudio.
    EXPECT_EQ(fake->countOf(kYunvaUtilsClass, "getObject"), 6u);  // looked up at every call
    // login carried a room password, so this also checks that none of its arguments were logged.
    EXPECT_TRUE(consoleLines().empty());
    // A null object makes every voice operation a no-op.
    fake->forget(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;");
    fake->answer(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;", HostValue::null());
    // The answer true is still scripted for isPausePlayAudio, so false can only mean that the null
    // object stopped the call.
    EXPECT_FALSE(v->isPausePlayAudio());
}

// Adds nothing to the reference-counted base, since the registry test looks only at counts and
// pointers.
struct Helper : eng::Ref {};

TEST_F(ShellPlatform, SdkRegistryHoldsAndReleases) {
    SDKUtils* sdk = SDKUtils::getInstance();
    eng::Ref* a = new Helper();
    eng::Ref* b = new Helper();
    sdk->addSDK("pay", a);
    // One reference comes from new and one from the registry.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    // Adding under a name already in use replaces the entry, and the registry gives up its
    // reference to the old object: a goes from 2 back to 1.
    sdk->addSDK("pay", b);
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(sdk->getSDKHelper("pay"), b);
    EXPECT_EQ(sdk->getSDKHelper("none"), nullptr);
    EXPECT_FALSE(sdk->isIOSSDK());
    sdk->release();  // the registry goes, and with it its references
    EXPECT_EQ(b->getReferenceCount(), 1u);
    // The test still holds the references that came from new and has to give them back itself.
    a->release();
    b->release();
}

TEST_F(ShellPlatform, StoreBridgeOfTheOtherPlatform) {
    // The waiting node and the error dialog are attached to the running scene, so a scene must be
    // running before the bridge is used.
    eng::Scene* scene = runScene();
    IOSiAP_Bridge bridge;
    bridge.requestProducts("gold_1");
    EXPECT_EQ(bridge.getProductId(), "gold_1");
    ASSERT_NE(bridge.getWaitting(), nullptr);
    EXPECT_EQ(bridge.getWaitting()->getParent(), scene);
    EXPECT_EQ(bridge.getWaitting()->getLocalZOrder(), 1000);
    bridge.onRequestProductsFinish();
    EXPECT_EQ(bridge.getWaitting(), nullptr);
    // Code 7 brings up no dialog, while code 3 just below does.
    bridge.onPayErr(7);
    EXPECT_EQ(bridge.getErrorDialog(), nullptr);
    bridge.onPayErr(3);
    ASSERT_NE(bridge.getErrorDialog(), nullptr);
    EXPECT_EQ(bridge.getErrorDialog()->getParent(), scene);
    EXPECT_EQ(bridge.getErrorDialog()->getLocalZOrder(), 1000);
    // The messages by code, as the text table holds them.
    EXPECT_FALSE(ZQXMLManager::getInstance()->getZQStringFromXML("c_charge_no_apple_connect", "ChargeLayer").empty());
    EXPECT_FALSE(ZQXMLManager::getInstance()->getZQStringFromXML("c_charge_no_apple_ru", "ChargeLayer").empty());
    CommDialog* first = bridge.getErrorDialog();
    bridge.onPayErr(1);
    EXPECT_EQ(bridge.getErrorDialog(), first);  // one error dialog at a time
    std::string id = "x";
    bridge.onPaymentEvent(id, IOSIAP_PAYMENT_PURCHAED, 1);
    EXPECT_TRUE(consoleContains("付款成功"));
}

TEST_F(ShellPlatform, TheStoresErrorDialogSaysWhatWentWrongByCode) {
    runScene();
    struct Case {
        int code;
        const char* message;
    } cases[] = {{0, "获取商品信息失败，请稍后再试"},
                 {1, "您的设备不允许应用内购买"},
                 {2, "获取商品信息失败，请稍后再试"},
                 {3, "无法连接到商店，请检查网络后重试"}};
    for (const Case& c : cases) {
        // A new bridge for each code, because one bridge keeps its first error dialog and would go
        // on showing the first message.
        IOSiAP_Bridge bridge;
        bridge.onPayErr(c.code);
        ASSERT_NE(bridge.getErrorDialog(), nullptr) << c.code;
        EXPECT_EQ(bridge.getErrorDialog()->getMessage(), c.message) << c.code;
        EXPECT_EQ(bridge.getErrorDialog()->getButtonText(), "确定") << c.code;
        // Taken off the scene before the bridge goes out of scope, so dialogs do not pile up from
        // one code to the next.
        bridge.getErrorDialog()->removeFromParent();
    }
}

}  // namespace
