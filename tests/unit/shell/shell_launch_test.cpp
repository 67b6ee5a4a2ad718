/*
 * Runs the application's launch handler against configurations written by the tests and checks
 * what it leaves in the engine singletons. A test may write a plist with config, then calls
 * launch, which sets the frame size and starts a new AppDelegate; the results are read from the
 * director, view, log writer, audio engine and recording host. Since those objects are global, the
 * fixture clears the configuration and the host registry around each test.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "AppDelegate.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "Control/Data/UserData.h"
#include "FakeHost.h"
#include "HostClasses.h"
#include "View/Login/LogoScene.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Configuration.h"
#include "platform/Device.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace host;

namespace {

// A frame relatively wider than the design fixes the height: 2340/1080 is about 2.17 against 1.78.
// A narrower one, such as 1440/1080 = 1.33, fixes the width, and so do equal ratios and a frame of
// size zero.
TEST(ShellDesignPolicy, ByTheRatiosOfDesignAndFrame) {
    struct {
        eng::Size design, frame;
        eng::ResolutionPolicy policy;
    } cases[] = {
        {{1920, 1080}, {2340, 1080}, eng::ResolutionPolicy::FIXED_HEIGHT},
        {{1920, 1080}, {1440, 1080}, eng::ResolutionPolicy::FIXED_WIDTH},
        {{1920, 1080}, {1920, 1080}, eng::ResolutionPolicy::FIXED_WIDTH},  // equal ratios
        {{960, 540}, {2340, 1080}, eng::ResolutionPolicy::FIXED_HEIGHT},
        {{960, 540}, {1440, 1080}, eng::ResolutionPolicy::FIXED_WIDTH},
        {{960, 540}, {0, 0}, eng::ResolutionPolicy::FIXED_WIDTH},
    };
    for (auto c : cases)
        EXPECT_EQ(AppDelegate::chooseResolutionPolicy(c.design, c.frame), c.policy)
            << c.design.width << "x" << c.design.height << " on " << c.frame.width << "x" << c.frame.height;
}

// The launch handler with a configuration file of the test's own (or none) and a recording host.
class ShellLaunch : public test::EngineFixture {
protected:
    // The resource root points into the temporary folder, so a configuration exists only if the
    // test writes one. The sdcard folder is created up front because the log writer does not write
    // into a missing folder.
    void SetUp() override {
        EngineFixture::SetUp();
        HostRegistry::getInstance()->clear();
        fake.reset(new FakeHost());
        eng::Configuration::getInstance()->clear();
        // No packaged resources: the tests decide which configuration exists.
        res = tempDir() + "res/";
        eng::FileUtils::getInstance()->setResourceRoot(res);
        eng::FileUtils::getInstance()->createDirectory(res + "configs");
        eng::FileUtils::getInstance()->createDirectory(tempDir() + "sdcard");
    }
    // The delegate goes first, while the fake host and the configuration it worked with still
    // exist.
    void TearDown() override {
        delegate.reset();
        fake.reset();
        HostRegistry::getInstance()->clear();
        eng::Configuration::getInstance()->clear();
        EngineFixture::TearDown();
    }
    // Wraps raw key and value elements in the plist layout that the loader expects: a format
    // number under metadata and the entries under data. It must be called before launch, which
    // reads the file.
    void config(const std::string& entries, int format = 1) {
        std::string plist =
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>metadata</key><dict>"
            "<key>format</key><integer>" +
            std::to_string(format) + "</integer></dict><key>data</key><dict>" + entries + "</dict></dict></plist>";
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(plist, res + "configs/gameconfig.plist"));
    }
    // The frame size has to be set before the launch, because the resolution policy is chosen from
    // it. Each call replaces the previous delegate.
    bool launch(float frameWidth = 1920, float frameHeight = 1080) {
        director()->getOpenGLView()->setFrameSize(frameWidth, frameHeight);
        delegate.reset(new AppDelegate());
        return delegate->launch();
    }
    eng::GLView* view() { return director()->getOpenGLView(); }
    bool logFileExists(const std::string& name = "ZoqaPMKLog") {
        return eng::FileUtils::getInstance()->isFileExist(tempDir() + "sdcard/" + name + ".log");
    }

    std::unique_ptr<FakeHost> fake;
    std::unique_ptr<AppDelegate> delegate;
    std::string res;
};

TEST_F(ShellLaunch, NoConfigurationFileGivesEveryDefault) {
    ASSERT_TRUE(launch());
    // The interval passes through a float before it is stored as a double. Comparing with plain
    // 1.0 / 60 would fail, since EXPECT_DOUBLE_EQ tolerates only 4 units in the last place.
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), double(float(1.0 / 60)));
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_EQ(view()->getViewName(), "My Game");
    // Without the retina setting the design is 960x540. It has the same ratio as the default
    // 1920x1080 frame, and equal ratios fix the width.
    EXPECT_EQ(view()->getResolutionPolicy(), eng::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(view()->getDesignResolutionSize().width, 960);
    EXPECT_EQ(view()->getDesignResolutionSize().height, 540);
    EXPECT_FALSE(UserData::getInstance()->getpIsMyGameRetina());
    EXPECT_FALSE(LogUtil::getInstance()->isEnable());
    EXPECT_FALSE(logFileExists());
    eng::Configuration* c = eng::Configuration::getInstance();
    EXPECT_EQ(c->getString("vexel.tavin.socketip", ""), "");
    EXPECT_EQ(c->getInt("vexel.tavin.socketport", 0), 0);
    EXPECT_EQ(c->getInt("vexel.tavin.loglevel", 0), 0);
}

// The file is well formed and its entries would change the launch, but format 2 makes the loader
// ignore them, so the frame rate stays 60 and retina stays off.
TEST_F(ShellLaunch, WrongMetadataFormatIsLikeNoFile) {
    config("<key>vexel.tavin.fps</key><integer>30</integer><key>vexel.tavin.retina</key><true/>", 2);
    ASSERT_TRUE(launch());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), double(float(1.0 / 60)));
    EXPECT_FALSE(UserData::getInstance()->getpIsMyGameRetina());
}

TEST_F(ShellLaunch, ConfiguredRetinaFrameRateAndStatistics) {
    config(
        "<key>vexel.tavin.fps</key><integer>30</integer><key>vexel.tavin.retina</key><true/>"
        "<key>vexel.tavin.display_fps</key><true/>");
    ASSERT_TRUE(launch(2340, 1080));
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), double(float(1.0 / 30)));
    EXPECT_TRUE(director()->isDisplayStats());
    EXPECT_TRUE(UserData::getInstance()->getpIsMyGameRetina());
    // Retina switches the design to 1920x1080. The 2340x1080 frame is wider, so the height stays
    // 1080 and the visible width grows to 1080 x 2340 / 1080 = 2340.
    EXPECT_EQ(view()->getResolutionPolicy(), eng::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view()->getDesignResolutionSize().height, 1080);
    EXPECT_EQ(view()->getVisibleSize().width, 2340);
}

// The interval is the reciprocal of the rate, so zero cannot be used and the default of 60 stays
// in force.
TEST_F(ShellLaunch, FrameRateOfZeroKeepsSixty) {
    config("<key>vexel.tavin.fps</key><integer>0</integer>");
    ASSERT_TRUE(launch());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), double(float(1.0 / 60)));
}

TEST_F(ShellLaunch, EngineAndHostSetUp) {
    // The fake's answer must be in place before the launch, which asks the host for the download
    // folder and puts it at the front of the search paths. Files there are then found ahead of
    // those in later paths.
    fake->answer(kActivityClass, "GetDataWorkDirectory", "()Ljava/lang/String;", HostValue(tempDir() + "download/"));
    ASSERT_TRUE(launch());
    eng::GLContextAttrs attrs = eng::Application::getGLContextAttrs();
    // Only the sum of the colour bits is checked, so the split between the channels is left open.
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    ASSERT_FALSE(eng::FileUtils::getInstance()->getSearchPaths().empty());
    EXPECT_EQ(eng::FileUtils::getInstance()->getSearchPaths().front(), tempDir() + "download/");
    EXPECT_TRUE(director()->isProjection2D());
    EXPECT_TRUE(eng::Device::isKeepScreenOn());
    // The host must be asked for its device information exactly once during a launch.
    EXPECT_EQ(fake->countOf(kPlatformUtilsClass, "getDeviceBaseInfo"), 1u);
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.8f);
    // The first scene is the splash, entered on the first step after the launch.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    // The scene is still pending at this point, so it is found through getNextScene; the cast
    // gives null for any other scene type.
    EXPECT_NE(dynamic_cast<LogoScene*>(director()->getNextScene()), nullptr);
}

// A host that answers with an empty folder must not lead to an empty entry among the search paths.
TEST_F(ShellLaunch, EmptyDownloadFolderAddsNoSearchPath) {
    fake->answer(kActivityClass, "GetDataWorkDirectory", "()Ljava/lang/String;", HostValue(""));
    ASSERT_TRUE(launch());
    EXPECT_TRUE(eng::FileUtils::getInstance()->getSearchPaths().empty());
}

TEST_F(ShellLaunch, LogFileWithTheDefaultLevel) {
    config("<key>vexel.tavin.writelog</key><true/>");
    ASSERT_TRUE(launch());
    LogUtil* log = LogUtil::getInstance();
    EXPECT_TRUE(log->isEnable());
    // With writing enabled and no level configured, the minimum becomes 4.
    EXPECT_EQ(log->getMinLevel(), 4);
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(tempDir() + "sdcard/ZoqaPMKLog.log");
    // The start line goes through the call without a level, which bypasses the minimum. That is
    // why it is present although it is labelled Info.
    EXPECT_NE(text.find("-[Info]-[non]-[----->Start of this app ]\n"), std::string::npos);
    EXPECT_EQ(text.find("当前为Debug版本"), std::string::npos);  // level 1 does not reach 4
}

// Level 9 lets the level 1 debug line through, in contrast to the default minimum of 4. The
// configured name must be applied before the first line is written, or a file with the default
// name would appear as well.
TEST_F(ShellLaunch, LogFileNameAndLevelFromTheConfiguration) {
    config(
        "<key>vexel.tavin.writelog</key><true/><key>vexel.tavin.logfilename</key><string>Mine</string>"
        "<key>vexel.tavin.loglevel</key><integer>9</integer>");
    ASSERT_TRUE(launch());
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(tempDir() + "sdcard/Mine.log");
    EXPECT_NE(text.find("-[Debug]-[AppDelegate]-[当前为Debug版本]\n"), std::string::npos);
    EXPECT_FALSE(logFileExists());
}

}  // namespace
