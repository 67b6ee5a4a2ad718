#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>
#include "ProtectedStorage.h"
#include "support/EngineFixture.h"

using host::ProtectedStorage;
namespace fs = std::filesystem;

namespace {

class ProtectedStorageTest : public test::EngineFixture {
protected:
    std::string folder() const { return tempDir() + "secrets"; }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Every file in the folder, with its bytes.
    std::vector<std::pair<std::string, std::string>> files() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : fs::directory_iterator(folder()))
            out.emplace_back(e.path().filename().string(), readFile(e.path().string()));
        return out;
    }
    std::vector<std::string> movedAside() const {
        std::vector<std::string> out;
        for (const auto& f : files())
            if (f.first.find(".unreadable-") != std::string::npos) out.push_back(f.first);
        return out;
    }
    void expectNoLineContains(const std::string& text) {
        for (const auto& l : consoleLines()) EXPECT_EQ(l.find(text), std::string::npos) << l;
    }
};

TEST_F(ProtectedStorageTest, SecretsSurviveANewInstance) {
    {
        ProtectedStorage store(folder());
        EXPECT_EQ(store.getSecret("10086"), "");
        EXPECT_FALSE(store.hasSecret("10086"));
        EXPECT_TRUE(store.setSecret("10086", "hunter2"));
        EXPECT_TRUE(store.setSecret("fbTOKEN77", "EAAB-token"));
        EXPECT_TRUE(store.setSecret("empty", ""));
        EXPECT_TRUE(store.setSecret("10086", "hunter3"));
        EXPECT_EQ(store.getSecret("10086"), "hunter3");
    }
    ProtectedStorage again(folder());
    EXPECT_EQ(again.getSecret("10086"), "hunter3");
    EXPECT_EQ(again.getSecret("fbTOKEN77"), "EAAB-token");
    EXPECT_TRUE(again.hasSecret("empty"));
    EXPECT_EQ(again.getSecret("empty"), "");
    EXPECT_TRUE(again.removeSecret("fbTOKEN77"));
    EXPECT_TRUE(again.removeSecret("never stored"));
    ProtectedStorage third(folder());
    EXPECT_EQ(third.getSecret("fbTOKEN77"), "");
    EXPECT_FALSE(third.hasSecret("fbTOKEN77"));
    EXPECT_EQ(third.getSecret("10086"), "hunter3");
    EXPECT_TRUE(consoleLines().empty());
}

TEST_F(ProtectedStorageTest, BinaryAndLongSecretsRoundTrip) {
    std::string binary("a\0b\xff\n", 5);
    std::string longSecret(100000, 'z');
    {
        ProtectedStorage store(folder());
        store.setSecret(binary, binary);
        store.setSecret("long", longSecret);
    }
    ProtectedStorage again(folder());
    EXPECT_EQ(again.getSecret(binary), binary);
    EXPECT_EQ(again.getSecret("long"), longSecret);
}

TEST_F(ProtectedStorageTest, NoPlainSecretOrAccountIdOnDisk) {
    const std::string secret = "Pa55word-\xE5\xAF\x86\xE7\xA0\x81";
    const std::string account = "fbTOKEN1234567";
    {
        ProtectedStorage store(folder());
        store.setSecret(account, secret);
        store.setSecret("second", secret + secret);
    }
    auto all = files();
    ASSERT_EQ(all.size(), 2u);  // the key file and the store, no leftovers
    for (const auto& f : all) {
        EXPECT_EQ(f.second.find(secret), std::string::npos) << f.first;
        EXPECT_EQ(f.second.find(account), std::string::npos) << f.first;
        EXPECT_EQ(f.second.find("Pa55"), std::string::npos) << f.first;
    }
    expectNoLineContains(secret);
}

TEST_F(ProtectedStorageTest, KeyFileAndStoreAreOwnerOnly) {
    ProtectedStorage store(folder());
    store.setSecret("a", "b");
    for (const std::string& path : {store.keyPath(), store.storePath()}) {
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
    }
    // A key file that someone opened up is closed again on the next start.
    chmod(store.keyPath().c_str(), 0644);
    ProtectedStorage again(folder());
    EXPECT_EQ(again.getSecret("a"), "b");
    struct stat st;
    ASSERT_EQ(stat(store.keyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ProtectedStorageTest, KeyIsMadeOnFirstUseAndKept) {
    ProtectedStorage store(folder());
    EXPECT_FALSE(fs::exists(store.keyPath()));
    store.getSecret("x");
    ASSERT_TRUE(fs::exists(store.keyPath()));
    std::string key = readFile(store.keyPath());
    EXPECT_EQ(key.size(), 32u);
    store.setSecret("x", "y");
    ProtectedStorage again(folder());
    again.setSecret("x", "z");
    EXPECT_EQ(readFile(store.keyPath()), key);
    // Another folder gets another random key.
    ProtectedStorage other(tempDir() + "other");
    other.setSecret("x", "y");
    EXPECT_NE(readFile(other.keyPath()), key);
}

TEST_F(ProtectedStorageTest, EveryChangeReplacesTheWholeStore) {
    ProtectedStorage store(folder());
    store.setSecret("a", "1");
    std::string first = readFile(store.storePath());
    store.setSecret("a", "1");
    std::string second = readFile(store.storePath());
    EXPECT_NE(first, second);  // a fresh nonce on every write
    EXPECT_EQ(first.size(), second.size());
    EXPECT_FALSE(fs::exists(store.storePath() + ".tmp"));
}

// A store that cannot be read gives empty answers, one log line without contents, and is kept aside.
TEST_F(ProtectedStorageTest, UnreadableStoreIsMovedAside) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& good)> corrupt;
    };
    const Case cases[] = {
        {"garbage", [](const std::string&) { return std::string("not a store at all: hunter2"); }},
        {"empty file", [](const std::string&) { return std::string(); }},
        {"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        {"one bit flipped",
         [](const std::string& g) {
             std::string b = g;
             b[b.size() - 3] ^= 0x01;
             return b;
         }},
        {"header changed",
         [](const std::string& g) {
             std::string b = g;
             b[7] = '9';
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        {
            ProtectedStorage store(folder());
            store.setSecret("10086", "hunter2");
        }
        ProtectedStorage probe(folder());
        std::string bad = c.corrupt(readFile(probe.storePath()));
        writeFile(probe.storePath(), bad);
        clearConsole();

        ProtectedStorage store(folder());
        EXPECT_EQ(store.getSecret("10086"), "");
        EXPECT_FALSE(store.hasSecret("10086"));
        EXPECT_EQ(store.getSecret("10086"), "");
        ASSERT_EQ(consoleLines().size(), 1u);
        EXPECT_EQ(consoleLines()[0].find("10086"), std::string::npos);
        EXPECT_EQ(consoleLines()[0].find("hunter2"), std::string::npos);
        auto aside = movedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(folder() + "/" + aside[0]), bad);
        EXPECT_FALSE(fs::exists(store.storePath()));

        // The store works again from empty, and the kept file stays.
        EXPECT_TRUE(store.setSecret("new", "value"));
        ProtectedStorage again(folder());
        EXPECT_EQ(again.getSecret("new"), "value");
        EXPECT_EQ(movedAside().size(), 1u);
        EXPECT_EQ(consoleLines().size(), 1u);
    }
}

TEST_F(ProtectedStorageTest, LostKeyMovesTheStoreAside) {
    {
        ProtectedStorage store(folder());
        store.setSecret("10086", "hunter2");
    }
    fs::remove(folder() + "/" + ProtectedStorage::kKeyFileName);
    ProtectedStorage store(folder());
    EXPECT_EQ(store.getSecret("10086"), "");
    EXPECT_EQ(consoleLines().size(), 1u);
    EXPECT_EQ(movedAside().size(), 1u);
    EXPECT_TRUE(store.setSecret("10086", "again"));
    ProtectedStorage reread(folder());
    EXPECT_EQ(reread.getSecret("10086"), "again");
}

TEST_F(ProtectedStorageTest, DamagedKeyIsReplacedAndKeptAside) {
    {
        ProtectedStorage store(folder());
        store.setSecret("10086", "hunter2");
    }
    writeFile(folder() + "/" + ProtectedStorage::kKeyFileName, "short");
    ProtectedStorage store(folder());
    EXPECT_EQ(store.getSecret("10086"), "");
    EXPECT_EQ(movedAside().size(), 2u);  // the old key and the store it opened
    EXPECT_TRUE(store.setSecret("10086", "again"));
    EXPECT_EQ(ProtectedStorage(folder()).getSecret("10086"), "again");
}

TEST_F(ProtectedStorageTest, SecondCorruptionKeepsBothOldFiles) {
    for (int round = 0; round < 2; ++round) {
        {
            ProtectedStorage store(folder());
            store.setSecret("k", "v");
        }
        writeFile(folder() + "/" + ProtectedStorage::kStoreFileName, "broken " + std::to_string(round));
        ProtectedStorage store(folder());
        EXPECT_EQ(store.getSecret("k"), "");
    }
    EXPECT_EQ(movedAside().size(), 2u);
}

TEST_F(ProtectedStorageTest, DefaultInstanceFollowsTheConfiguredFolder) {
    ProtectedStorage::setDefaultFolder(folder());
    ProtectedStorage::getInstance()->setSecret("a", "b");
    EXPECT_EQ(ProtectedStorage::getInstance()->folder(), folder());
    ProtectedStorage::setDefaultFolder(tempDir() + "elsewhere");
    EXPECT_EQ(ProtectedStorage::getInstance()->getSecret("a"), "");
    ProtectedStorage::setDefaultFolder(folder());
    EXPECT_EQ(ProtectedStorage::getInstance()->getSecret("a"), "b");
    ProtectedStorage::setDefaultFolder("");
}

}  // namespace
