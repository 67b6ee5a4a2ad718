/*
 * Runs the UserDefault store against a real XML file and checks typed values, conversions, unusual
 * keys, deletion, damaged files and interrupted saves. The fixture moves the writable folder into
 * a temporary directory and then asks the store for its file path. A set call saves at once, and
 * restart() begins a new program run, so a read after it shows what reached the disk. Several
 * tests count console lines, so they clear the console at the point from which messages matter.
 */
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Binary mode keeps CR, LF and control bytes as they are, which the byte-for-byte comparisons
// need. A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces earlier content. The stream closes when the function returns, so the text is on disk
// before the next store call. It does not create folders.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// True for a folder as well as a file; any stat error counts as absent.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

class UserDefaultTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before the path query, because the path is built from the writable folder that
        // is set at that moment.
        FileUtils::getInstance()->setWritablePath(tempDir() + "writable");
        path = UserDefault::getXMLFilePath();
    }
    void TearDown() override {
        // The hook is set through a static call and would outlast the test that installed it.
        FileUtils::setBeforeRenameHook(nullptr);
        EngineFixture::TearDown();
    }
    UserDefault* ud() { return UserDefault::getInstance(); }
    // Clearing between the restart and the first getInstance() leaves only the messages of loading
    // the store. A test can then require an empty console to prove that the file loaded without
    // complaint.
    void restart() {
        restartProgram();
        clearConsole();
        UserDefault::getInstance();
    }

    std::string path;
};

TEST_F(UserDefaultTest, FileLivesInTheWritableFolder) {
    EXPECT_EQ(path, tempDir() + "writable/UserDefault.xml");
    // Asking for the path does not create the file; the first set call does, with no separate
    // flush.
    EXPECT_FALSE(UserDefault::isXMLFileExist());
    ud()->setBoolForKey("sound_key", false);
    EXPECT_TRUE(UserDefault::isXMLFileExist());
}

TEST_F(UserDefaultTest, ValuesOfEveryTypeSurviveARestart) {
    ud()->setBoolForKey("sound_key", false);
    ud()->setIntegerForKey("maxA", -1);
    ud()->setFloatForKey("volume", 0.1f);
    // One third has no finite binary or decimal form, so the exact comparison after the restart
    // holds only if enough digits are written, up to 17 for a double.
    ud()->setDoubleForKey("ratio", 1.0 / 3.0);
    ud()->setStringForKey("qv_account_key", "1001------1002");
    restart();
    // The default is the opposite of the stored value, so a lost key cannot pass as a stored
    // false.
    EXPECT_FALSE(ud()->getBoolForKey("sound_key", true));
    EXPECT_EQ(ud()->getIntegerForKey("maxA", 5), -1);
    EXPECT_EQ(ud()->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(ud()->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(ud()->getStringForKey("qv_account_key"), "1001------1002");
    EXPECT_TRUE(consoleLines().empty());
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefault) {
    // A default is returned but not stored: reading n with 7 gives 7, and the next read without a
    // default gives 0.
    EXPECT_TRUE(ud()->getBoolForKey("continu_key", true));
    EXPECT_FALSE(ud()->getBoolForKey("continu_key"));
    EXPECT_EQ(ud()->getIntegerForKey("n", 7), 7);
    EXPECT_EQ(ud()->getIntegerForKey("n"), 0);
    EXPECT_EQ(ud()->getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(ud()->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(ud()->getStringForKey("WinMax", "x"), "x");
    EXPECT_EQ(ud()->getStringForKey("WinMax"), "");
}

TEST_F(UserDefaultTest, AReadOfAnotherTypeConverts) {
    ud()->setStringForKey("text", "42abc");
    ud()->setStringForKey("word", "abc");
    ud()->setStringForKey("yes", "true");
    ud()->setIntegerForKey("zero", 0);
    ud()->setIntegerForKey("three", 3);
    ud()->setBoolForKey("flag", true);
    ud()->setDoubleForKey("real", 2.75);
    restart();
    // A number read takes the leading digits, so "42abc" gives 42, and the same text read as a
    // bool is true.
    EXPECT_EQ(ud()->getIntegerForKey("text"), 42);
    EXPECT_TRUE(ud()->getBoolForKey("text"));
    // The default is for missing keys only. This key exists but holds no number, so the result is
    // 0 and not 9.
    EXPECT_EQ(ud()->getIntegerForKey("word", 9), 0);
    EXPECT_TRUE(ud()->getBoolForKey("yes"));
    EXPECT_FALSE(ud()->getBoolForKey("zero", true));
    EXPECT_TRUE(ud()->getBoolForKey("three"));
    EXPECT_EQ(ud()->getStringForKey("three"), "3");
    EXPECT_EQ(ud()->getIntegerForKey("flag"), 1);
    EXPECT_EQ(ud()->getStringForKey("flag"), "true");
    // The fraction is cut off, not rounded: 2.75 gives 2.
    EXPECT_EQ(ud()->getIntegerForKey("real"), 2);
    EXPECT_EQ(ud()->getFloatForKey("real"), 2.75f);
    EXPECT_EQ(ud()->getStringForKey("real"), "2.75");
}

TEST_F(UserDefaultTest, AnyTextIsAKeyAndNeverAnElementName) {
    // The keys include markup, line breaks, an empty string and bytes that are not valid UTF-8.
    // The value with a NUL is built with its length of 10, since a plain literal would end at the
    // NUL. XML cannot carry such bytes directly, so the store has to encode them.
    const std::pair<std::string, std::string> entries[] = {
        {"3001", "digits first"},
        {"msg%d", "%s %d %n"},
        {"%d-fristGameKey", "1"},
        {"with space", "  padded  "},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE9\x94\xAE", "\xE5\x80\xBC"},
        {"<tag attr=\"x\">&amp;'", "</userDefaultRoot>"},
        {"line\nbreak\r\n\ttab", "cr\r\nlf\n"},
        {"", "empty key"},
        {"\xFF\xFE bytes", std::string("nul\0inside", 10)},
        {"blank value", ""},
    };
    for (const auto& e : entries) ud()->setStringForKey(e.first, e.second);
    restart();
    for (const auto& e : entries) {
        SCOPED_TRACE(e.first);
        EXPECT_TRUE(ud()->hasKey(e.first));
        // The default "missing" tells an absent key from the entry whose stored value is empty.
        EXPECT_EQ(ud()->getStringForKey(e.first, "missing"), e.second);
    }
    // Every element of the file is one of the store's own.
    tinyxml2::XMLDocument doc;
    // Stops here on failure, because the loop below dereferences the root element.
    ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
    size_t count = 0;
    for (auto* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        EXPECT_STREQ(e->Name(), "entry");
        ++count;
    }
    // Equal counts show that no two keys were merged and none was written twice.
    EXPECT_EQ(count, std::size(entries));
}

TEST_F(UserDefaultTest, DeletedKeyStaysDeletedAfterRestart) {
    ud()->setStringForKey("1001", "old plain password");
    ud()->setStringForKey("keep", "k");
    ud()->deleteValueForKey("1001");
    // Deleting a key that was never set must leave the other entries alone.
    ud()->deleteValueForKey("never-set");
    restart();
    EXPECT_FALSE(ud()->hasKey("1001"));
    EXPECT_EQ(ud()->getStringForKey("1001", "none"), "none");
    EXPECT_EQ(ud()->getStringForKey("keep"), "k");
}

TEST_F(UserDefaultTest, MissingFileGivesAnEmptyStoreAndOneLine) {
    ud();
    // Only the load that finds no file logs a line. The reads that follow add nothing and do not
    // create the file.
    EXPECT_EQ(consoleLines().size(), 1u);
    EXPECT_FALSE(ud()->hasKey("sound_key"));
    EXPECT_FALSE(exists(path));
    EXPECT_TRUE(ud()->isWritable());
}

TEST_F(UserDefaultTest, MalformedFileIsMovedAsideNeverOverwritten) {
    const std::string cases[] = {
        "garbage \x01\x02 not xml",
        "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"a\" type=\"string\" value=\"x\"/>",
        "<?xml version=\"1.0\"?><otherRoot/>",
        "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"a\" type=\"colour\" value=\"x\"/></userDefaultRoot>",
        "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"a\" type=\"int\" value=\"12x\"/></userDefaultRoot>",
        "<?xml version=\"1.0\"?><userDefaultRoot><entry type=\"bool\" value=\"true\"/></userDefaultRoot>",
        "<?xml version=\"1.0\"?><userDefaultRoot><a>1</a></userDefaultRoot>",
        "",
    };
    int n = 0;
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        ++n;
        // The restart comes before the write, so the hasKey call below is the first use of the
        // store in this round and loads the damaged text.
        restartProgram();
        writeFile(path, text);
        clearConsole();
        // Some of the texts hold a readable entry "a", yet nothing is taken from them: one bad
        // part rejects the whole file.
        EXPECT_FALSE(ud()->hasKey("a"));
        EXPECT_EQ(consoleLines().size(), 1u);
        // Files moved aside in earlier rounds stay, so the suffix counts up from .corrupt-1 to
        // .corrupt-8 for the eight texts.
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        EXPECT_FALSE(exists(path));
        EXPECT_EQ(readFile(aside), text);
        ud()->setStringForKey("fresh", "ok");
        EXPECT_EQ(readFile(aside), text);
    }
    // Each round overwrote the file saved by the round before, so this load sees the one saved
    // after the last damaged text.
    restart();
    EXPECT_EQ(ud()->getStringForKey("fresh"), "ok");
    EXPECT_TRUE(consoleLines().empty());
}

TEST_F(UserDefaultTest, LeftoverTemporaryFileFromAnInterruptedSaveIsIgnored) {
    ud()->setStringForKey("k", "old");
    restartProgram();
    // The text breaks off inside an attribute, as a half-written save would. Loading it would give
    // an error line, so the empty console shows that it was not read.
    writeFile(path + ".tmp", "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"k\" type=\"str");
    clearConsole();
    EXPECT_EQ(ud()->getStringForKey("k"), "old");
    EXPECT_TRUE(consoleLines().empty());
    ud()->setStringForKey("k", "new");
    // The next save reuses the temporary name and renames it away, which also clears the leftover.
    EXPECT_FALSE(exists(path + ".tmp"));
    restart();
    EXPECT_EQ(ud()->getStringForKey("k"), "new");
}

TEST_F(UserDefaultTest, KillBetweenTemporaryWriteAndRenameKeepsTheOldFile) {
    ud()->setStringForKey("k", "old");
    ud()->setIntegerForKey("n", 1);
    const std::string before = readFile(path);
    // The child process dies right before the rename, as a kill at that moment would.
    EXPECT_EXIT(
        {
            FileUtils::setBeforeRenameHook([](const std::string&, const std::string&) { _exit(3); });
            ud()->setStringForKey("k", "new");
        },
        ::testing::ExitedWithCode(3), "");
    // The hook and the new value in memory existed only in the child; the two processes share just
    // the disk. The main file is unchanged, and the temporary file already holds "new", so the
    // write comes before the rename.
    EXPECT_EQ(readFile(path), before);
    EXPECT_NE(readFile(path + ".tmp").find("new"), std::string::npos);
    restart();
    EXPECT_EQ(ud()->getStringForKey("k"), "old");
    EXPECT_EQ(ud()->getIntegerForKey("n"), 1);
    EXPECT_TRUE(consoleLines().empty());
}

TEST_F(UserDefaultTest, FailedSaveLogsAndKeepsTheValueInMemory) {
    // A plain file where the writable folder should be: nothing can be created in it.
    writeFile(tempDir() + "blocked", "file");
    FileUtils::getInstance()->setWritablePath(tempDir() + "blocked/folder");
    restartProgram();
    // Loads the store now, so that its message about the missing file is cleared below and the one
    // line counted at the end belongs to the failed save.
    ud();
    clearConsole();
    ud()->setStringForKey("k", "v");
    EXPECT_EQ(ud()->getStringForKey("k"), "v");
    EXPECT_EQ(consoleLines().size(), 1u);
}

}  // namespace
