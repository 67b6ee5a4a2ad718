#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "DesktopHost.h"
#include "HostClasses.h"
#include "NativeCallbacks.h"
#include "base/Clock.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace host;
namespace fs = std::filesystem;

namespace {

const char* const kDateSig = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;";
const char* const kTextSig = "()Ljava/lang/String;";

class DesktopHostTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NativeCallbacks::clearAll();
        director();
        eng::Clock::getInstance()->setTimeZone("CST-8");  // UTC+8, no daylight saving
        settings.writablePath = tempDir();
    }
    void TearDown() override {
        eng::Clock::getInstance()->setTimeZone("");
        NativeCallbacks::clearAll();
        EngineFixture::TearDown();
    }
    std::string date(DesktopHost&, const std::string& pattern, const std::string& when) {
        HostCallResult r = reg.call(kPlatformUtilsClass, "getLocalDate", kDateSig, {pattern, when});
        EXPECT_TRUE(r.found);
        return r.asText();
    }
    void recordFacebookAndAds() {
        NativeCallbacks::setSetFBEmail([this](const std::string& s) { events.push_back("email " + s); });
        NativeCallbacks::setSetFBName([this](const std::string& s) { events.push_back("name " + s); });
        NativeCallbacks::setSendFBLogin(
            [this](const std::string& id, const std::string& tok) { events.push_back("login " + id + ":" + tok); });
        NativeCallbacks::setSendNoticeInfo([this] { events.push_back("notice"); });
        NativeCallbacks::setSendLocationInfo(
            [this](const std::string& p, const std::string& c, const std::string& n, const std::string& k) {
                events.push_back("location " + p + "/" + c + "/" + n + "/" + k);
            });
        NativeCallbacks::setReturnPayCode([this](const std::string& s) { events.push_back("pay " + s); });
    }
    void expectNoLineContains(const std::string& text) {
        for (const auto& l : consoleLines()) EXPECT_EQ(l.find(text), std::string::npos) << "leaked into: " << l;
    }

    HostRegistry reg;
    DesktopHostSettings settings;
    std::vector<std::string> events;
};

TEST_F(DesktopHostTest, FormatsDatesInLocalTime) {
    struct Case {
        const char* pattern;
        const char* date;
        const char* expected;
    };
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 01:02:03", "2024-03-05 09:02:03"},
        {"yyyy-MM-dd HH:mm:ss", "1709600523", "2024-03-05 09:02:03"},
        {"yyyy\xE5\xB9\xB4MM\xE6\x9C\x88"
         "dd\xE6\x97\xA5 HH:mm",
         "2024-12-31 20:30:00",
         "2025\xE5\xB9\xB4"
         "01\xE6\x9C\x88"
         "01\xE6\x97\xA5 04:30"},
        {"yyyy\xE5\xB9\xB4MM\xE6\x9C\x88"
         "dd\xE6\x97\xA5 HH:mm",
         "1735677000",
         "2025\xE5\xB9\xB4"
         "01\xE6\x9C\x88"
         "01\xE6\x97\xA5 04:30"},
        {"dd/MM/yyyy", "0", "01/01/1970"},
        {"HH:mm:ss", "2024-02-29 23:59:59", "07:59:59"},
        {"MM-dd", "2024-02-29 23:59:59", "03-01"},
        {"yy y M d H m s [T]", "2024-03-05 01:02:03", "yy y M d H m s [T]"},
        {"", "2024-03-05 01:02:03", ""},
        {"ss.mm.HH", "000000000061", "01.01.08"},
    };
    DesktopHost desktop(settings, &reg);
    for (const Case& c : cases) EXPECT_EQ(date(desktop, c.pattern, c.date), c.expected) << c.pattern << " / " << c.date;
}

TEST_F(DesktopHostTest, UnreadableDateComesBackUnchanged) {
    DesktopHost desktop(settings, &reg);
    for (const char* bad : {"", "yesterday", "2024-13-01 00:00:00", "2023-02-29 00:00:00", "2024-03-05 24:00:00",
                            "2024-03-05 23:60:00", "2024-03-05T01:02:03", "2024-03-05 01:02", "2024-3-5 01:02:03",
                            " 1709600523", "-1", "1709600523.5", "1234567890123", "\xE4\xBB\x8A\xE5\xA4\xA9"}) {
        EXPECT_EQ(date(desktop, "yyyy-MM-dd", bad), bad) << bad;
    }
}

TEST_F(DesktopHostTest, CannotFormatModeAnswersEmpty) {
    settings.dateCannotFormat = true;
    DesktopHost desktop(settings, &reg);
    EXPECT_EQ(date(desktop, "yyyy-MM-dd", "2024-03-05 01:02:03"), "");
    desktop.settings().dateCannotFormat = false;
    EXPECT_EQ(date(desktop, "yyyy-MM-dd", "2024-03-05 01:02:03"), "2024-03-05");
}

TEST_F(DesktopHostTest, DeviceAnswers) {
    DesktopHost desktop(settings, &reg);
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "getBatteryPersent", "()I").asInt(), 100);
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "checkNetState", kTextSig).asText(), "wifi");
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "getNetStatus", "()I").asInt(), 4);
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "getUmengChannel", kTextSig).asText(), "desktop");
    HostCallResult download = reg.call(kActivityClass, "GetDataWorkDirectory", kTextSig);
    EXPECT_TRUE(download.found);
    EXPECT_EQ(download.asText(), "");
    desktop.settings().battery = 15;
    desktop.settings().netType = "WIFI";
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "getBatteryPersent", "()I").asInt(), 15);
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "checkNetState", kTextSig).asText(), "WIFI");
}

TEST_F(DesktopHostTest, StoragePathIsMadeOnDemandWithoutTrailingSeparator) {
    DesktopHost desktop(settings, &reg);
    std::string expected = tempDir() + "sdcard";  // tempDir ends with "/"
    EXPECT_FALSE(fs::exists(expected));
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "getSdcardPath", kTextSig).asText(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    desktop.settings().writablePath = tempDir() + "deeper/folder//";
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "getSdcardPath", kTextSig).asText(), tempDir() + "deeper/folder/sdcard");
    EXPECT_TRUE(fs::is_directory(tempDir() + "deeper/folder/sdcard"));
    // Without a folder of its own it takes the engine's writable folder.
    desktop.settings().writablePath.clear();
    eng::FileUtils::getInstance()->setWritablePath(tempDir() + "writable/");
    EXPECT_EQ(reg.call(kPlatformUtilsClass, "getSdcardPath", kTextSig).asText(), tempDir() + "writable/sdcard");
}

TEST_F(DesktopHostTest, DeviceInformationArrivesThroughTheCallbackNextStep) {
    std::vector<DeviceBaseInfo> got;
    NativeCallbacks::setGetDeviceBaseInfoCallBack([&](const DeviceBaseInfo& d) { got.push_back(d); });
    settings.device.t1 = "imei-1";
    DesktopHost desktop(settings, &reg);
    EXPECT_TRUE(reg.call(kPlatformUtilsClass, "getDeviceBaseInfo", "()V").found);
    EXPECT_TRUE(got.empty());
    step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], settings.device);
    EXPECT_EQ(got[0].t1, "imei-1");
    EXPECT_EQ(got[0].t4, "");
}

TEST_F(DesktopHostTest, PhoneCallsWriteOneConsoleLineEach) {
    DesktopHost desktop(settings, &reg);
    reg.call(kPlatformUtilsClass, "phoneVibrate", "()V");
    EXPECT_EQ(consoleLines().size(), 1u);
    reg.call(kPlatformUtilsClass, "makePhoneCall", "(Ljava/lang/String;)V", {"4008001234"});
    EXPECT_EQ(consoleLines().size(), 2u);
    reg.call(kAdmobHelperClass, "showInterstitialAd", "()V");
    EXPECT_EQ(consoleLines().size(), 3u);
}

TEST_F(DesktopHostTest, CallsWithoutACallerStayUnregistered) {
    DesktopHost desktop(settings, &reg);
    struct Call {
        const char* cls;
        const char* method;
        const char* sig;
    };
    const Call missing[] = {
        {kPlatformUtilsClass, "formatDate", kDateSig},
        {kPlatformUtilsClass, "getUmengAppKey", kTextSig},
        {kPlatformUtilsClass, "getUmengMessageSecret", kTextSig},
        {kPlatformUtilsClass, "showNotification", "()V"},
        {kNotchUtilsClass, "hasNotchInScreen", "()Z"},
        {kFacebookHelperClass, "getFacebookName", kTextSig},
        {kAdmobHelperClass, "createAdmob", "()V"},
        {kFANHelperClass, "showFBVideoAd", "()V"},
        {kFANNativeADHelperClass, "showNativeAd", "()V"},
        {kAppLovinHelperClass, "showVideoAd", "()V"},
        {kBDLocationManagerClass, "OpenBDLocation", "()V"},
        {kGooglePlayBillingClass, "getDatas", "(Ljava/lang/String;)Ljava/lang/Object;"},
        {kGooglePlayBillingClass, "showTip", "()V"},
        {kPhoneToolClass, "getIMEI", kTextSig},
        // Right name, wrong signature.
        {kPlatformUtilsClass, "getBatteryPersent", "()J"},
    };
    for (const Call& c : missing) EXPECT_FALSE(reg.call(c.cls, c.method, c.sig).found) << c.method;
    HostValue voice = reg.call(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;").asObject();
    EXPECT_FALSE(reg.callInstance(voice, kYunvaUtilsClass, "setPausePlayAudio", "(Z)V", {true}).found);
    EXPECT_FALSE(reg.callInstance(voice, kYunvaUtilsClass, "init", "()V").found);
}

TEST_F(DesktopHostTest, GoneHostLeavesNoHandler) {
    {
        DesktopHost desktop(settings, &reg);
        EXPECT_GT(reg.handlerCount(), 20u);
    }
    EXPECT_EQ(reg.handlerCount(), 0u);
}

TEST_F(DesktopHostTest, FacebookWithoutATestAccount) {
    recordFacebookAndAds();
    DesktopHost desktop(settings, &reg);
    EXPECT_EQ(reg.call(kFacebookHelperClass, "getFacebookToken", kTextSig).asText(), "");
    EXPECT_TRUE(reg.call(kFacebookHelperClass, "sendLogin", "()V").found);
    step();
    EXPECT_TRUE(events.empty());
}

TEST_F(DesktopHostTest, FacebookTestAccountLogsInAndOut) {
    recordFacebookAndAds();
    settings.facebookId = "1001";
    settings.facebookToken = "EAAtoken99";
    settings.facebookEmail = "me@example.com";
    settings.facebookName = "Me";
    DesktopHost desktop(settings, &reg);
    EXPECT_EQ(reg.call(kFacebookHelperClass, "getFacebookToken", kTextSig).asText(), "1001,EAAtoken99");
    reg.call(kFacebookHelperClass, "sendLoginOut", "()V");
    EXPECT_EQ(reg.call(kFacebookHelperClass, "getFacebookToken", kTextSig).asText(), "");
    EXPECT_FALSE(desktop.isFacebookLoggedIn());
    reg.call(kFacebookHelperClass, "sendLogin", "()V");
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"email me@example.com", "name Me", "login 1001:EAAtoken99"}));
    EXPECT_EQ(reg.call(kFacebookHelperClass, "getFacebookToken", kTextSig).asText(), "1001,EAAtoken99");
    expectNoLineContains("EAAtoken99");
}

TEST_F(DesktopHostTest, VideoAdRewardsOnlyWhenReady) {
    recordFacebookAndAds();
    DesktopHost desktop(settings, &reg);
    HostCallResult ready = reg.call(kAppLovinHelperClass, "isAdReadyToDisplay", "()Z");
    EXPECT_TRUE(ready.found);
    EXPECT_FALSE(ready.asBool());
    reg.call(kAppLovinHelperClass, "showVideoAd2", "(Ljava/lang/String;)V", {"lobby"});
    step();
    EXPECT_TRUE(events.empty());
    desktop.settings().adReady = true;
    EXPECT_TRUE(reg.call(kAppLovinHelperClass, "isAdReadyToDisplay", "()Z").asBool());
    reg.call(kAppLovinHelperClass, "showVideoAd2", "(Ljava/lang/String;)V", {"lobby2"});
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, std::vector<std::string>{"notice"});
    EXPECT_EQ(desktop.videoAdPlacements(), (std::vector<std::string>{"lobby", "lobby2"}));
}

TEST_F(DesktopHostTest, LocationOnlyWhenConfigured) {
    recordFacebookAndAds();
    DesktopHost desktop(settings, &reg);
    EXPECT_TRUE(reg.call(kGoogleLocationHelpClass, "getLocation", "()V").found);
    step();
    EXPECT_TRUE(events.empty());
    desktop.settings().hasLocation = true;
    desktop.settings().province = "Guangdong";
    desktop.settings().city = "Shenzhen";
    desktop.settings().country = "China";
    desktop.settings().countryCode = "CN";
    reg.call(kGoogleLocationHelpClass, "getLocation", "()V");
    step();
    EXPECT_EQ(events, std::vector<std::string>{"location Guangdong/Shenzhen/China/CN"});
}

TEST_F(DesktopHostTest, BillingAnswersFromThePriceTable) {
    settings.prices["menu-6"] = "US$0.99";
    DesktopHost desktop(settings, &reg);
    EXPECT_TRUE(reg.call(kGooglePlayBillingClass, "isSupported", "()Z").asBool());
    const char* sig = "(Ljava/lang/String;)Ljava/lang/Object;";
    EXPECT_EQ(reg.call(kGooglePlayBillingClass, "getPriceInfo", sig, {"menu-6"}).asText(), "US$0.99");
    HostCallResult unknown = reg.call(kGooglePlayBillingClass, "getPriceInfo", sig, {"menu-7"});
    EXPECT_TRUE(unknown.found);
    EXPECT_EQ(unknown.asText(), "");
    desktop.settings().billingSupported = false;
    EXPECT_FALSE(reg.call(kGooglePlayBillingClass, "isSupported", "()Z").asBool());
}

TEST_F(DesktopHostTest, PayRecordsAndAnswersWithTheConfiguredCode) {
    recordFacebookAndAds();
    DesktopHost desktop(settings, &reg);
    const char* sig = "(Ljava/lang/String;Ljava/lang/String;)V";
    EXPECT_TRUE(reg.call(kPayToolClass, "pay", sig, {"{\"m_menuID\":1}", "ORDER-SECRET-1"}).found);
    step();
    EXPECT_TRUE(events.empty());  // no pay code by default
    desktop.settings().payCode = "success,A,B,C";
    reg.call(kPayToolClass, "pay", sig, {"{\"m_menuID\":2}", "ORDER-SECRET-2"});
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, std::vector<std::string>{"pay success,A,B,C"});
    ASSERT_EQ(desktop.payCalls().size(), 2u);
    EXPECT_EQ(desktop.payCalls()[0].json, "{\"m_menuID\":1}");
    EXPECT_EQ(desktop.payCalls()[1].order, "ORDER-SECRET-2");
    std::string printed = ::testing::PrintToString(desktop.payCalls());
    EXPECT_EQ(printed.find("ORDER-SECRET"), std::string::npos) << printed;
    expectNoLineContains("ORDER-SECRET");
}

TEST_F(DesktopHostTest, VoiceObjectRecordsItsCalls) {
    DesktopHost desktop(settings, &reg);
    HostValue voice = reg.call(kYunvaUtilsClass, "getObject", "()Ljava/lang/Object;").asObject();
    ASSERT_TRUE(voice.isObject());
    EXPECT_EQ(voice, desktop.voiceObject());
    const char* loginSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
    EXPECT_TRUE(reg.callInstance(voice, kYunvaUtilsClass, "login", loginSig, {"10086", "nick", "room-pw-5", 1}).found);
    reg.callInstance(voice, kYunvaUtilsClass, "mic", "()V");
    reg.callInstance(voice, kYunvaUtilsClass, "unMic", "()V");
    HostCallResult paused = reg.callInstance(voice, kYunvaUtilsClass, "isPausePlayAudio", "()Z");
    EXPECT_TRUE(paused.found);
    EXPECT_FALSE(paused.asBool());
    reg.callInstance(voice, kYunvaUtilsClass, "logout", "()V");
    EXPECT_EQ(desktop.voiceCalls(), (std::vector<std::string>{"login", "mic", "unMic", "logout"}));
    ASSERT_EQ(desktop.voiceLogins().size(), 1u);
    EXPECT_EQ(desktop.voiceLogins()[0].userId, "10086");
    EXPECT_EQ(desktop.voiceLogins()[0].nickname, "nick");
    EXPECT_EQ(desktop.voiceLogins()[0].password, "room-pw-5");
    EXPECT_EQ(desktop.voiceLogins()[0].number, 1);
    EXPECT_EQ(::testing::PrintToString(desktop.voiceLogins()).find("room-pw-5"), std::string::npos);
    expectNoLineContains("room-pw-5");
}

TEST_F(DesktopHostTest, SettingsFileOverridesDefaults) {
    std::string path = tempDir() + "desktop_host.cfg";
    {
        std::ofstream out(path);
        out << "# desktop answers\n"
               "battery = 42\n"
               "net_type=4g\n"
               "net_level = 2\n"
               "device.t4 = 8986001234\n"
               "device.n3 = 7\n"
               "facebook.id = 55\n"
               "facebook.token = TOKEN-IN-FILE\n"
               "location = GD, SZ, CN, 86\n"
               "price.gold_1 = HK$8\n"
               "ad_ready = true\n"
               "date_cannot_format = 0\n"
               "pay_code = success,1,2,3\n"
               "colour = blue\n"
               "net_level = high\n";
    }
    ASSERT_TRUE(settings.loadFile(path));
    EXPECT_EQ(settings.battery, 42);
    EXPECT_EQ(settings.netType, "4g");
    EXPECT_EQ(settings.netLevel, 2);  // the bad second value is ignored
    EXPECT_EQ(settings.device.t4, "8986001234");
    EXPECT_EQ(settings.device.n3, 7);
    EXPECT_EQ(settings.device.t7, "wifi");
    EXPECT_EQ(settings.facebookToken, "TOKEN-IN-FILE");
    EXPECT_TRUE(settings.hasLocation);
    EXPECT_EQ(settings.countryCode, "86");
    EXPECT_EQ(settings.prices.at("gold_1"), "HK$8");
    EXPECT_TRUE(settings.adReady);
    EXPECT_EQ(settings.payCode, "success,1,2,3");
    EXPECT_EQ(consoleLines().size(), 2u);  // the unknown key and the bad number
    EXPECT_TRUE(consoleContains("colour"));
    expectNoLineContains("blue");
    expectNoLineContains("TOKEN-IN-FILE");
    EXPECT_FALSE(settings.loadFile(tempDir() + "missing.cfg"));
}

}  // namespace
