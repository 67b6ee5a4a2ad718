/*
 * Checks the shared game state that the data managers hold and the list of remembered accounts.
 * The first tests set fields on the managers and look at what a clear resets and what it leaves
 * alone. The account tests follow AccountUtils across two stores: the ids stand joined in one
 * plain text entry, while each password lies in protected storage under its id. Restarting in the
 * middle of a test separates what was really written from what was only in memory.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Control/AccountUtils.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/GameMatchDataManager.h"
#include "Control/ZQDataManager.h"
#include "ProtectedStorage.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

using Ids = std::vector<std::string>;

// The managers as the engine fixture leaves them: at their defaults.
class ShellGameState : public test::EngineFixture {};

// Several of these defaults are not zero, and a clear operation that resets such a field has to
// return it to the value listed here.
TEST_F(ShellGameState, FreshStartDefaults) {
    GameGlobalDataManager* g = GameGlobalDataManager::getInstance();
    EXPECT_EQ(g->getCurSceneType(), 1);
    EXPECT_EQ(g->getStartGameType(), 1);
    EXPECT_EQ(g->getLoginFromType(), 0);
    GameInviteDataManager* i = GameInviteDataManager::getInstance();
    EXPECT_EQ(i->getBaseMultiple(), 1);
    EXPECT_EQ(i->getBaseFortone(), 100);
    EXPECT_EQ(i->getInviteWaitTime(), 600);
    EXPECT_EQ(i->getInviteLastTime(), 600);
    GameMatchDataManager* m = GameMatchDataManager::getInstance();
    EXPECT_EQ(m->getOutType(), 2);
    EXPECT_EQ(m->getWinType(), 0);
}

TEST_F(ShellGameState, ClearOperationsKeepWhatTheyKeep) {
    GameGlobalDataManager* g = GameGlobalDataManager::getInstance();
    g->setCurGameId(1001);
    g->setCurPlayId(55);
    g->setPlayRoomId(66);
    // Resets the game and play ids but leaves the play room id.
    g->clearCurGameData();
    EXPECT_EQ(g->getCurGameId(), 0);
    EXPECT_EQ(g->getCurPlayId(), 0);
    EXPECT_EQ(g->getPlayRoomId(), 66);

    GameInviteDataManager* i = GameInviteDataManager::getInstance();
    i->setBuddyIdList({7, 8, 9});
    i->setBuddyIdCount(3);
    i->setPassWordStr("secret");
    i->setIsHost(true);
    i->setKnockUserId(12);
    i->setIsInvitedAtPLaying(true);
    i->setInviteLastTime(5);
    // The buddy list and its count survive, while password, host flag, knocking user and invited
    // flag are cleared.
    i->clearCurInviteData();
    EXPECT_EQ(i->getBuddyIdList(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(i->getBuddyIdCount(), 3);
    EXPECT_EQ(i->getPassWordStr(), "");
    EXPECT_FALSE(i->getIsHost());
    EXPECT_EQ(i->getKnockUserId(), 0);
    EXPECT_FALSE(i->getIsInvitedAtPlaying());
    // Back to the starting value of 600, not to 0.
    EXPECT_EQ(i->getInviteLastTime(), 600);

    GameMatchDataManager* m = GameMatchDataManager::getInstance();
    m->setWinType(3);
    m->setOutType(5);
    m->setMatchId(9);
    m->setDesc("d");
    m->clearCurMatchData();
    // The two types are treated differently: the win type keeps the 3 that was set, while the out
    // type returns from 5 to its default of 2.
    EXPECT_EQ(m->getWinType(), 3);
    EXPECT_EQ(m->getOutType(), 2);
    EXPECT_EQ(m->getMatchId(), 0);
    EXPECT_EQ(m->getDesc(), "");
}

TEST_F(ShellGameState, OfficeListIsTheStoredListItself) {
    ZQDataManager* data = ZQDataManager::getInstance();
    OfficeInfoData* record = eng::createAutoreleased<OfficeInfoData>();
    // Works only because the getter returns a reference; with a copy, the record would be lost and
    // the next call would find an empty list.
    data->getOfficeListData().pushBack(record);
    EXPECT_EQ(data->getOfficeListData().size(), 1u);
    EXPECT_EQ(data->getOfficeListData().at(0), record);
    // One reference is held by the autorelease pool and one by the list. After the pool is
    // cleared, the list alone keeps the record alive.
    EXPECT_EQ(record->getReferenceCount(), 2u);
    eng::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(record->getReferenceCount(), 1u);
    data->setLoginAccount("13800000000");
    EXPECT_EQ(data->getLoginAccount(), "13800000000");
}

// ---- remembered accounts ----

class ShellAccounts : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Keeps the secrets inside the test's temporary folder; the path comes from the base
        // fixture, which is therefore set up first.
        host::ProtectedStorage::setDefaultFolder(tempDir() + "secrets/");
    }
    void TearDown() override {
        host::ProtectedStorage::setDefaultFolder("");
        EngineFixture::TearDown();
    }
    AccountUtils* accounts() { return AccountUtils::getInstance(); }
    // Reads the raw text as it is stored, so tests can compare it with the list in memory.
    std::string stored() { return eng::UserDefault::getInstance()->getStringForKey("qv_account_key", ""); }
    // A restart: the stores are read again from their files.
    void restart() {
        restartProgram();
        // Has to be the same folder as before the restart, or the passwords saved earlier would
        // not be found.
        host::ProtectedStorage::setDefaultFolder(tempDir() + "secrets/");
    }
};

TEST_F(ShellAccounts, AtMostFiveNewestFirst) {
    // Each save goes to the front, so the sixth pushes id1, the oldest, off the end.
    for (int i = 1; i <= 6; ++i) accounts()->saveAccount("id" + std::to_string(i), "pw" + std::to_string(i));
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"id6", "id5", "id4", "id3", "id2"}));
    EXPECT_EQ(stored(), "id6------id5------id4------id3------id2");
    restart();
    accounts()->init();
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"id6", "id5", "id4", "id3", "id2"}));
    EXPECT_EQ(accounts()->getPwdByUserId("id4"), "pw4");
    // The oldest was dropped from the list; its password stays where it was.
    EXPECT_EQ(accounts()->getPwdByUserId("id1"), "pw1");
}

TEST_F(ShellAccounts, PasswordsNeverInThePlainStore) {
    accounts()->saveAccount("fbTOKEN77", "the-token");
    // Reads the file itself, since asking the store could return values that exist only in memory.
    std::string file = eng::FileUtils::getInstance()->getStringFromFile(eng::UserDefault::getXMLFilePath());
    // Finding the id proves that the file was written, which gives the missing password below its
    // meaning.
    EXPECT_NE(file.find("fbTOKEN77"), std::string::npos);
    EXPECT_EQ(file.find("the-token"), std::string::npos);
    EXPECT_TRUE(host::ProtectedStorage::getInstance()->hasSecret("fbTOKEN77"));
}

TEST_F(ShellAccounts, DuplicatesAndDeletion) {
    accounts()->saveAccount("a", "1");
    accounts()->saveAccount("b", "2");
    // Saving an id again adds a second entry and does not move the first. The password is kept by
    // id, so "3" replaces "1" for both.
    accounts()->saveAccount("a", "3");
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"a", "b", "a"}));
    EXPECT_EQ(accounts()->getPwdByUserId("a"), "3");
    // Removes every entry with this id, not just the newest.
    accounts()->deletAccount("a");
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"b"}));
    EXPECT_EQ(stored(), "b");
    // Index 5 is past the end of a list of one; the call changes nothing.
    accounts()->moveIndexToFirst(5);
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"b"}));
    accounts()->deletAllAccount();
    EXPECT_TRUE(accounts()->getAllAccountAry().empty());
    EXPECT_EQ(stored(), "");
}

TEST_F(ShellAccounts, InitKeepsMemoryForAnEmptyStoredText) {
    eng::UserDefault::getInstance()->setStringForKey("qv_account_key", "x------y");
    EXPECT_TRUE(accounts()->init());
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"x", "y"}));
    // An empty stored text does not empty the list: init() still returns true and leaves x and y
    // in place.
    eng::UserDefault::getInstance()->setStringForKey("qv_account_key", "");
    EXPECT_TRUE(accounts()->init());
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"x", "y"}));
    accounts()->moveIndexToFirst(1);
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"y", "x"}));
}

TEST_F(ShellAccounts, PlainPasswordsOfEarlierVersionsMoveToProtectedStorage) {
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    defaults->setStringForKey("qv_account_key", "1001------1002");
    defaults->setStringForKey("1001", "old-one");
    defaults->setStringForKey("1002", "old-two");
    // Has a plain password but is missing from the list above, so init() does not come across it.
    defaults->setStringForKey("9999", "unlisted");
    accounts()->init();
    // Every listed account moves at once, read or not.
    EXPECT_FALSE(defaults->hasKey("1001"));
    EXPECT_FALSE(defaults->hasKey("1002"));
    EXPECT_EQ(accounts()->getPwdByUserId("1001"), "old-one");
    // An account not listed moves when its password is read.
    EXPECT_EQ(accounts()->getPwdByUserId("9999"), "unlisted");
    EXPECT_FALSE(defaults->hasKey("9999"));
    // The plain entry is gone by now, so this second read can only be served from protected
    // storage.
    EXPECT_EQ(accounts()->getPwdByUserId("9999"), "unlisted");
    // The cast selects the overload that takes a C string; a null id gives the empty text, just
    // like an unknown one.
    EXPECT_EQ(accounts()->getPwdByUserId(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(accounts()->getPwdByUserId("nobody"), "");
}

TEST_F(ShellAccounts, AnUnwritableSecretStoreNeverCostsTheEarlierPassword) {
    // The secret store's folder lies under a plain file: nothing it holds outlives the run.
    const std::string blocked = tempDir() + "blocked";
    // A plain file where a folder is needed: nothing can be created below it, so every write of a
    // secret fails.
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("", blocked));
    host::ProtectedStorage::setDefaultFolder(blocked + "/secrets/");
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    defaults->setStringForKey("qv_account_key", "1001");
    defaults->setStringForKey("1001", "old-one");
    accounts()->init();
    EXPECT_EQ(accounts()->getPwdByUserId("1001"), "old-one");
    accounts()->saveAccount("1001", "old-one");  // the log-on's reply
    EXPECT_TRUE(consoleContains("kept for this run only"));
    // The restart discards the copy in memory. The password can now come only from the plain
    // store, so its old entry must stay until the secret is really on disk.
    restartProgram();
    host::ProtectedStorage::setDefaultFolder(blocked + "/secrets/");
    accounts()->init();
    // The id appears twice because it was already listed when saveAccount() added it again.
    EXPECT_EQ(accounts()->getAllAccountAry(), (Ids{"1001", "1001"}));
    EXPECT_EQ(accounts()->getPwdByUserId("1001"), "old-one") << "the quick log-on has no password after a restart";
}

}  // namespace
