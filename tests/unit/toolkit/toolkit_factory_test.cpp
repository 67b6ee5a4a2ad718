/*
 * Checks FactoryTools, a set of static helpers that format amounts, choose pictures, take
 * screenshots and build small widgets, and onShareCallBack, which reports share results as toasts.
 * Plain helpers are called and their return values compared. Tests that need taps or drawn frames
 * start a scene first and move it on with step(). An item tap is followed down to the bytes of the
 * message it builds, and a screenshot to the file on disk. Whether a picture counts as found or
 * missing depends on what the test wrote under art/ beforehand.
 */
#include <climits>
#include "BaseCore/ZQBTools/StringTool.h"
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Layer.h"
#include "2d/Menu.h"
#include "2d/MenuItemSprite.h"
#include "2d/Sprite.h"
#include "BaseCore/FactoryTools.h"
#include "BaseCore/ZQToast.h"
#include "Control/Data/UserData.h"
#include "Control/Net/SocketClient.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "FakeHost.h"
#include "HostClasses.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "support/EngineFixture.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "support/Toasts.h"
#include "ui/ImageView.h"

using namespace eng;

namespace {

// Gives the derived fixtures a temporary art/ folder that is also a search path, so relative
// picture names resolve to files the test wrote.
class FactoryTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        FileUtils::getInstance()->addSearchPath(tempDir() + "art/", true);
    }
    void writePicture(const std::string& relative) {
        // 4 x 4 pixels of 4 bytes. The content doesn't matter, since the tests look at picture
        // names and presence.
        std::vector<uint8_t> rgba(4 * 4 * 4, 200), png;
        ASSERT_TRUE(ScreenCapture::encodePNG(4, 4, rgba.data(), png));
        std::string path = tempDir() + "art/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png, path));
    }
};

// The size of the amount picks the unit and the sign is kept: below 100000 the plain number, from
// there whole units of 10000, from 1000000000 whole units of 100000000. Division drops the rest,
// so 999999999 / 10000 shows 99999 and 123456789012 / 100000000 shows 1234.
TEST_F(FactoryTest, FormatMoneyThresholdsAndSigns) {
    struct Case {
        long long amount;
        const char* text;
    } cases[] = {
        {0, "0"},
        {99999, "99999"},
        {100000, "10万"},
        {123456, "12万"},
        {999999999, "99999万"},
        {1000000000, "10亿"},
        {123456789012LL, "1234亿"},
        {-99999, "-99999"},
        {-100000, "-10万"},
        {-123456, "-12万"},  // truncated toward zero
        {-999999999, "-99999万"},
        {-1000000000, "-10亿"},
    };
    for (const Case& c : cases) EXPECT_EQ(FactoryTools::formatMoney(c.amount), c.text) << c.amount;
    // The most negative amount has a magnitude past every threshold; its text is not defined, but
    // it must not fail.
    (void)FactoryTools::formatMoney(LLONG_MIN);
}

// Here the quotient is rounded to two decimals and not cut: 123456 / 10000 = 12.3456 shows 12.35,
// and 1234567890123 / 100000000 = 12345.678... shows 12345.68. Small amounts stay plain, without
// decimals.
TEST_F(FactoryTest, FormatMoney2UsesAFractionalQuotient) {
    struct Case {
        long long amount;
        const char* text;
    } cases[] = {
        {99999, "99999"},
        {-5, "-5"},
        {123456, "12.35万"},
        {100000001, "10000.00万"},
        {-123456, "-12.35万"},
        {1000000000, "10.00亿"},
        {1234567890123LL, "12345.68亿"},
    };
    for (const Case& c : cases) EXPECT_EQ(FactoryTools::formatMoney2(c.amount), c.text) << c.amount;
}

TEST_F(FactoryTest, ItemPictureFallsBackForMissingFilesAndUnsafeIds) {
    writePicture("res/Images/character/item/3001.png");
    writePicture("res/Images/character/item/1101.png");
    EXPECT_EQ(FactoryTools::getItemPicturePath("3001"), "res/Images/character/item/3001.png");
    // "../item/3001" would lead back to the picture written above if it were simply pasted into
    // the folder path, yet the fallback is expected. The form of the id therefore decides before
    // the file's existence does.
    const char* fallback[] = {"9999", "", "../item/3001", "3001.png", "a/b", "30 01", "/etc/passwd", "%s"};
    for (const char* id : fallback) EXPECT_EQ(FactoryTools::getItemPicturePath(id), FactoryTools::kItemFallback) << id;
    // Letters of both cases, digits, underscore and hyphen pass; a dot is enough to refuse the
    // name.
    EXPECT_TRUE(StringTool::isPlainPictureName("Ab_9-x"));
    EXPECT_FALSE(StringTool::isPlainPictureName("a.b"));

    Sprite* sprite = FactoryTools::getItemSprite("3001");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPictureName(), "res/Images/character/item/3001.png");
    Sprite* other = FactoryTools::getItemSprite("../../secret");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getPictureName(), FactoryTools::kItemFallback);
}

// Heads have no fallback picture. For a missing file or a refused id the helpers return a sprite
// or view without a picture instead of null, so callers can place it but must ask hasPicture().
TEST_F(FactoryTest, HeadPictureOrAnEmptyNode) {
    writePicture("res/Images/character/head/7.png");
    Sprite* head = FactoryTools::getHeadSprite("7");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->hasPicture());
    EXPECT_EQ(head->getPictureName(), "res/Images/character/head/7.png");
    for (const char* id : {"8", "../head/7", ""}) {
        Sprite* none = FactoryTools::getHeadSprite(id);
        ASSERT_NE(none, nullptr);
        EXPECT_FALSE(none->hasPicture()) << id;
        ui::ImageView* view = FactoryTools::getHeadImageView(id);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->hasPicture()) << id;
    }
    ui::ImageView* view = FactoryTools::getHeadImageView("7");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->hasPicture());
    EXPECT_EQ(view->getImageFile(), "res/Images/character/head/7.png");
}

// Adds what a tap needs to be traced: a connection object that records messages without a real
// connection, a known user id and a running scene.
class ItemTapTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        FileUtils::getInstance()->setWritablePath(tempDir());
        test::openUnconnectedCapture();
        // Four different bytes make the id easy to spot in a message and show its byte order: it
        // appears as 78 56 34 12.
        UserData::getInstance()->setUserID(0x12345678);
        m_scene = runScene();
    }
    void TearDown() override {
        test::EngineFixture::TearDown();
    }
    // May give null, so the tests assert on it before they use socket(), which expects the object
    // to exist.
    SocketClient* findSocket() { return ZQNetWorkManager::getInstance()->getCurSocket(); }
    SocketClient* socket() { return test::found(findSocket(), "the connection object"); }
    Scene* m_scene = nullptr;
};

TEST_F(ItemTapTest, TapOnAnItemWithADetailIdAsksForItsDetails) {
    writePicture("res/Images/character/item/3001.png");
    ui::ImageView* view = FactoryTools::getItemImageView("3001", 3001);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(view->getImageFile(), "res/Images/character/item/3001.png");
    view->setPosition(Vec2(300, 300));
    m_scene->addChild(view);
    step();
    ASSERT_NE(findSocket(), nullptr);
    ASSERT_TRUE(test::tapNode(view));
    ASSERT_GE(socket()->GetSendIndex(), 4);
    // 1.1.1: user id (64 bits), type 68, game 1001, the detail id, an empty text.
    EXPECT_EQ(test::lastBuiltHex(), "01 01 01 78 56 34 12 00 00 00 00 44 E9 03 00 00 B9 0B 00 00 00 00");
}

// A detail id of 0 means there is nothing to ask for. The view still takes touches, so the tap
// must land and yet leave the send counter alone.
TEST_F(ItemTapTest, WithoutADetailIdATapSendsNothing) {
    ui::ImageView* view = FactoryTools::getItemImageView("3001", 0);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(view->getImageFile(), FactoryTools::kItemFallback);  // the file is missing
    view->setPosition(Vec2(300, 300));
    m_scene->addChild(view);
    step();
    ASSERT_NE(findSocket(), nullptr);
    // Compared with its own earlier value, because setting up the connection may already have
    // moved the counter.
    const long before = socket()->GetSendIndex();
    ASSERT_TRUE(test::tapNode(view));
    EXPECT_EQ(socket()->GetSendIndex(), before);
}

class ScreenshotTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        // Capturing waits for a drawn frame, so a scene has to run before a screenshot is
        // requested.
        runScene();
    }
};

TEST_F(ScreenshotTest, CapturesIntoTheWritableFolderAfterTheNextFrameAndRecordsThePath) {
    host::FakeHost fake;
    const std::string shared = tempDir() + "storage";
    std::filesystem::create_directories(shared);
    // The host reports a shared storage folder that really exists. A file missing from it later is
    // then a matter of choice and not of a failed write.
    fake.answer(host::kPlatformUtilsClass, "getSdcardPath", "()Ljava/lang/String;", host::HostValue(shared));
    std::string folder = FileUtils::getInstance()->getWritablePath();
    // The path is put together with its own slash below; a second one would break the exact string
    // comparisons.
    if (folder.back() == '/') folder.pop_back();
    const std::string path = folder + "/JXscreenshot.png";

    clearConsole();
    FactoryTools::saveScreenshot();
    // The path is recorded at once, while the file appears only after the next step(). Code that
    // reads getShareImg() straight away can hold a path with no file behind it.
    EXPECT_EQ(UserData::getInstance()->getShareImg(), path);
    EXPECT_TRUE(consoleContains("not exist " + path));  // tested before the engine writes it
    EXPECT_FALSE(std::filesystem::exists(path));
    step();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(shared + "/JXscreenshot.png")) << "nothing in the shared storage";
    const auto bytes = FileUtils::getInstance()->getDataFromFile(path);
    ASSERT_GE(bytes.size(), 8u);
    // A PNG signature is 8 bytes long and carries these letters at positions 1 to 3, behind a
    // non-text first byte.
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    EXPECT_EQ(bytes[3], 'G');

    // Twice in a row: the same path, the file replaced.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Read back from the file system, which may store the stamp more coarsely. Lying an hour in
    // the past, it makes the final comparison clear even with coarse stamps.
    const auto old = std::filesystem::last_write_time(path);
    // Without this, the "not exist" line of the first capture would still be there and fail the
    // check below.
    clearConsole();
    FactoryTools::saveScreenshot();
    // "exist " plus the path is also part of the "not exist" message, so this match proves nothing
    // alone; the next check completes it.
    EXPECT_TRUE(consoleContains("exist " + path));
    EXPECT_FALSE(consoleContains("not exist"));
    EXPECT_EQ(UserData::getInstance()->getShareImg(), path);
    step();
    EXPECT_GT(std::filesystem::last_write_time(path), old);
}

TEST_F(FactoryTest, OlderHelpers) {
    // Counts characters, not bytes: the four take 1 + 3 + 4 + 2 = 10 bytes in UTF-8.
    EXPECT_EQ(FactoryTools::CalcCharCount("a中😀é"), 4);
    EXPECT_EQ(FactoryTools::CalcCharCount(nullptr), 0);
    std::string s = "a-b-c";
    // The replacement contains the pattern, so the search must go on behind the inserted text;
    // starting over would never end.
    FactoryTools::ReplaceStr(s, "-", "--");
    EXPECT_EQ(s, "a--b--c");
    FactoryTools::ReplaceStr(s, "", "x");  // an empty pattern changes nothing
    EXPECT_EQ(s, "a--b--c");
    // Only leading spaces and tabs go; the trailing space stays, and a text of nothing but spaces
    // becomes empty.
    EXPECT_EQ(FactoryTools::DealString(" \t ab c "), "ab c ");
    EXPECT_EQ(FactoryTools::DealString("   "), "");
    EXPECT_FLOAT_EQ(FactoryTools::GetStringLen("ab中", "", 20), 10 + 10 + 20);
    EXPECT_EQ(FactoryTools::GetStringLine("<p>abc</p>\n<br />def", "", 20), 2);
    // 120 letters are 1200 wide. The division by 500 is on integers and gives 2 further lines, 3
    // in all.
    EXPECT_EQ(FactoryTools::GetStringLine(std::string(120, 'w') + "\n", "", 20), 1 + (1230 - 30) / 500);
    EXPECT_EQ(FactoryTools::GetTimeSec(), clock().wallSecondsWhole());
    // GetTime() counts milliseconds, so it is cut to whole seconds before the comparison.
    EXPECT_EQ(FactoryTools::GetTime() / 1000, clock().wallSecondsWhole());

    const unsigned char data[] = {1, 2, 3, 4};
    EXPECT_EQ(FactoryTools::SaveFile("blob.bin", data, sizeof data), 1);
    unsigned char back[4] = {};
    EXPECT_EQ(FactoryTools::LoadFile("blob.bin", back, sizeof back), 1);
    EXPECT_EQ(std::vector<unsigned char>(back, back + 4), std::vector<unsigned char>(data, data + 4));
    EXPECT_EQ(FactoryTools::LoadFile("missing.bin", back, sizeof back), 0);

    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setPosition(10, 10);
    // The rectangle is wider than the node only vertically: 20 is added below and above, so y is
    // 10 - 20 = -10 and the height 50 + 40 = 90. x and width stay as they are.
    EXPECT_EQ(FactoryTools::GetRect(n), Rect(10, -10, 100, 90));

    Menu* menu = FactoryTools::Button(
        "a.png", "b.png", Vec2(5, 6), [](Ref*) {}, 77);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTag(), 77);
    EXPECT_EQ(menu->getPosition(), Vec2(5, 6));
    // With three pictures the result is the bare item; with two, as above, it is a menu that
    // carries the tag and position itself.
    MenuItemSprite* item = FactoryTools::Button(
        "a.png", "b.png", "c.png", Vec2(1, 2), [](Ref*) {}, -1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), Node::INVALID_TAG);
    ASSERT_NE(FactoryTools::AlertMenu(
                  "sure?", nullptr, [](Ref*) {}, nullptr),
              nullptr);
    Label* label = FactoryTools::setLabelShowRect("hi", Size(100, 0), 1, "Arial", 20, Rect(), Vec2(3, 4));
    // The label reports this font although "Arial" was passed in, so the font argument doesn't
    // decide the face.
    EXPECT_EQ(label->getFontName(), "res/Fonts/FounderSemiBold.ttf");
    EXPECT_EQ(label->getPosition(), Vec2(3, 4));
}

TEST_F(FactoryTest, ShareResultShowsAToastForKnownCodes) {
    runScene();
    onShareCallBack(0, 200, "ok");
    onShareCallBack(0, 40000, "cancel");
    onShareCallBack(0, 40002, "no qq");
    // An unknown code must stay silent, which is why the list below has three texts for four
    // calls.
    onShareCallBack(0, 1, "other");
    EXPECT_EQ(test::toastTexts(), (std::vector<std::string>{"分享成功！", "分享取消！", "未安装QQ客户端！"}));
    std::vector<test::ToastSeen> toasts = test::watchToasts([this] { step(); });
    ASSERT_EQ(toasts.size(), 3u);
    // Index 2 is the toast for the third code; the tolerance allows for time being sampled frame
    // by frame.
    EXPECT_NEAR(toasts[2].seconds, 4, 0.02f);
}

}  // namespace
