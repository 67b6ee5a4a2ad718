/*
 * Checks the log writer by reading back the file it produces under a temporary sdcard folder.
 * Lines pass the enable switch and, if they carry a level, a minimum level, before they are
 * formatted with a timestamp from the pinned clock and appended. The writer is a singleton that
 * lists its folder when it is made, so tests that change the folder or need default settings call
 * restartProgram first.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BaseCore/ZQBTools/LogUtil.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

class ShellLog : public test::EngineFixture {
protected:
    // The fixed clock and UTC zone make the timestamps exact. The folder must exist before a line
    // is written, because the writer does not create it.
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Clock::getInstance()->setTimeZone("UTC0");
        clock().setWall(1704463509);  // 2024-01-05 14:05:09 UTC
        sdcard = tempDir() + "sdcard/";
        files()->createDirectory(sdcard);
    }
    void TearDown() override {
        eng::Clock::getInstance()->setTimeZone("");
        EngineFixture::TearDown();
    }
    eng::FileUtils* files() { return eng::FileUtils::getInstance(); }
    std::string logText() { return files()->getStringFromFile(sdcard + "ZoqaPMKLog.log"); }
    // The newline that ends the last line adds no empty entry, so the size equals the number of
    // log lines, and a missing file gives an empty list.
    std::vector<std::string> lines() { return StringTool::split(logText(), "\n"); }

    std::string sdcard;
};

TEST_F(ShellLog, LineFormatPerLevel) {
    LogUtil* log = LogUtil::getInstance();
    // The reported path is the one on the device, while the file itself lands under the temporary
    // folder that stands in for external storage.
    EXPECT_EQ(log->getFilePath(), "/mnt/sdcard/ZoqaPMKLog.log");
    log->writeLog(LEVEL_WARNING, "Tag", "value %d", 7);
    // Net lines differ from the others by the "Msg:" prefix before the text. The call without a
    // level or tag is written as Info with the tag "non".
    log->writeLog(LEVEL_NET, "----send msg----", "%s", "02::01");
    log->writeLog("plain %s", "line");
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "[2024/01/05 14:05:09] -[Warning]-[Tag]-[value 7]");
    EXPECT_EQ(l[1], "[2024/01/05 14:05:09] -[Net]-[----send msg----]-[Msg:02::01]");
    EXPECT_EQ(l[2], "[2024/01/05 14:05:09] -[Info]-[non]-[plain line]");
}

// Values 0 and 4 raise the minimum to 4, so levels 1 to 3 are dropped. Values 7 and -1 leave the
// minimum unchanged, which on a fresh writer lets everything through.
TEST_F(ShellLog, LevelControlTable) {
    struct Case {
        std::vector<int> controls;  // values handed to the level control, in order
        bool written[5];            // levels 1 to 5
    } cases[] = {
        {{}, {true, true, true, true, true}},
        {{0}, {false, false, false, true, true}},
        {{4}, {false, false, false, true, true}},
        {{7}, {true, true, true, true, true}},
        {{-1}, {true, true, true, true, true}},
        {{0, 7}, {false, false, false, true, true}},  // 7 leaves the minimum where 0 put it
    };
    for (const Case& c : cases) {
        // The minimum lives in the singleton and would carry over from the previous row, and so
        // would the lines in the file.
        restartProgram();  // a fresh writer
        files()->removeFile(sdcard + "ZoqaPMKLog.log");
        LogUtil* log = LogUtil::getInstance();
        for (int v : c.controls) log->setLevelCtrl(v);
        for (int level = 1; level <= 5; ++level) log->writeLog(LEVEL_TYPE(level), "t", "level %d", level);
        std::string text = logText();
        for (int level = 1; level <= 5; ++level) {
            // Both forms are searched because the net level adds its prefix inside the bracket.
            bool found = text.find("[level " + std::to_string(level) + "]") != std::string::npos ||
                         text.find("[Msg:level " + std::to_string(level) + "]") != std::string::npos;
            EXPECT_EQ(found, c.written[level - 1])
                << "level " << level << " after " << c.controls.size() << " controls";
        }
    }
}

// The minimum of 4 drops the debug line, yet the line without a level is written although its
// label is Info.
TEST_F(ShellLog, UnlevelledLinesIgnoreTheMinimum) {
    LogUtil* log = LogUtil::getInstance();
    log->setLevelCtrl(0);
    log->writeLog(LEVEL_DEBUG, "AppDelegate", "debug");
    log->writeLog("----->Start of this app ");
    EXPECT_EQ(lines(), (std::vector<std::string>{"[2024/01/05 14:05:09] -[Info]-[non]-[----->Start of this app ]"}));
}

TEST_F(ShellLog, TextIsCutTo1023Bytes) {
    std::string big(2000, 'x');
    // The markers sit on either side of the limit: index 1022 is the last byte kept and index 1023
    // is the first one cut.
    big[1022] = 'A';
    big[1023] = 'B';
    LogUtil::getInstance()->writeLog(LEVEL_ERROR, "cut", "%s", big.c_str());
    std::string text = logText();
    std::string expectedText = big.substr(0, 1023);
    EXPECT_NE(text.find("-[" + expectedText + "]\n"), std::string::npos);
    EXPECT_EQ(text.find('B'), std::string::npos);
}

TEST_F(ShellLog, DisabledOrEmptyFormatWritesNothing) {
    LogUtil* log = LogUtil::getInstance();
    log->writeLog(LEVEL_ERROR, "t", "%s", "");  // an empty text still makes a line
    EXPECT_EQ(lines().size(), 1u);
    // Removing the file first lets its later absence prove that none of the following calls wrote.
    // The null format is tried while the writer is still enabled, so it is rejected on its own
    // account.
    files()->removeFile(sdcard + "ZoqaPMKLog.log");
    log->writeLog(LEVEL_ERROR, "t", nullptr);
    log->setEnable(false);
    log->writeLog(LEVEL_ERROR, "t", "x");
    log->writeLog("x");
    EXPECT_FALSE(files()->isFileExist(sdcard + "ZoqaPMKLog.log"));
    EXPECT_TRUE(lines().empty()) << "nothing written after the first line";
}

TEST_F(ShellLog, ConfiguredFileName) {
    LogUtil* log = LogUtil::getInstance();
    // The name is given without an extension; the writer adds ".log".
    log->setFileName("Mine");
    EXPECT_EQ(log->getFilePath(), "/mnt/sdcard/Mine.log");
    log->writeLog("x");
    EXPECT_TRUE(files()->isFileExist(sdcard + "Mine.log"));
}

TEST_F(ShellLog, MissingFolderIsASilentNoOp) {
    files()->setExternalStorageRoot(tempDir() + "nowhere/");
    restartProgram();  // the writer lists the folder when it is made
    LogUtil* log = LogUtil::getInstance();
    EXPECT_TRUE(log->getFileList().empty());
    log->writeLog("x");
    EXPECT_FALSE(files()->isFileExist(tempDir() + "nowhere/ZoqaPMKLog.log"));
    // The return value is the number of files removed, so a missing folder gives 0 and no error.
    EXPECT_EQ(log->setLogRemove(), 0);
}

TEST_F(ShellLog, RemovalTakesOnlyTheLogFile) {
    files()->writeStringToFile("photo", sdcard + "photo.jpg");
    files()->writeStringToFile("old", sdcard + "ZoqaPMKLog.log");
    files()->createDirectory(sdcard + "DCIM");
    // The files were added behind the writer's back, so it has to be made again to list them. The
    // list includes folders and comes in sorted order.
    restartProgram();
    LogUtil* log = LogUtil::getInstance();
    EXPECT_EQ(log->getFileList(), (std::vector<std::string>{"DCIM", "ZoqaPMKLog.log", "photo.jpg"}));
    EXPECT_EQ(log->setLogRemove(), 1);
    EXPECT_FALSE(files()->isFileExist(sdcard + "ZoqaPMKLog.log"));
    EXPECT_TRUE(files()->isFileExist(sdcard + "photo.jpg"));
    EXPECT_TRUE(files()->isDirectoryExist(sdcard + "DCIM"));
}

// The date comes from the pinned clock and uses dashes, unlike the slashes in the line timestamps.
TEST_F(ShellLog, CurrentDate) { EXPECT_EQ(LogUtil::getInstance()->getCurrentDate(), "2024-01-05"); }

}  // namespace
