// Rooms, matches and private rooms against the loopback server: the lobby scene's own receive step
// routes each reply through its table to the room readers and the open windows, and the test
// watches the node tree, the room store, the requests the server receives and the log.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/GlobalView.h"
#include "BaseCore/VisibleRect.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/LogUtil.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "BaseCore/ZQToast.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/NetLog.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/Room/AwardDialog.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomChestLayer.h"
#include "View/Room/RoomListLayer.h"
#include "base/Configuration.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "scene/GlobalPayloads.h"
#include "support/Found.h"
#include "support/FrameCodec.h"
#include "support/GameFixture.h"
#include "support/SceneHelpers.h"
#include "support/TestServer.h"
#include "ui/EditBox.h"
#include "ui/ListView.h"

namespace {

using test::ClientFrame;
using test::MsgType;
using test::PayloadReader;
using test::PayloadWriter;

// The signed-in player's id. Canned replies carry it as the addressee, and several requests are
// expected to begin with it; the other players in the tests get ids such as 501 and 502, so seats
// and rows can be told apart.
constexpr int kOwn = 900;

// Writes one room entry of the room-list reply (6/1/36), with the fields in the order the reader
// takes them. The half-grade byte is not written here: a caller adds one per room after the last
// room of the block. Because the writer is returned by reference, calls can be chained. A room
// with enter 5000 carries 5000, then 500 (enter / 10), then the unused 77.
PayloadWriter& room(PayloadWriter& w, int gzid, const std::string& name, int playType, int enter, int fee, int lock = 0,
                    int minLevel = 0, int maxLevel = 0) {
    // Both texts depend on the name, so entries differ in length and a reader that assumes a fixed
    // entry size would lose its place at the second room.
    w.writeInt(gzid).writeString(name).writeChar(0).writeChar(1).writeString("desc " + name);
    w.writeUnsignedShort(0).writeUnsignedShort(3).writeUnsignedShort(uint16_t(playType)).writeUnsignedShort(1);
    // The point base (after the fortune base) is a field this reply leaves unused.
    w.writeInt(enter).writeUnsignedShort(0).writeChar(0).writeInt(enter / 10).writeInt(77);
    w.writeInt(minLevel).writeInt(maxLevel).writeChar(0).writeUnsignedShort(0).writeInt(fee);
    w.writeChar(0).writeChar(0).writeChar(int8_t(lock)).writeInt(0).writeString("");
    return w;
}

// One entry for matchList. The wait is text because it travels as a string: "30" is read back as
// the number 30.
struct Match {
    int id;
    int type;  // 1: kind 1; 2 to 4: kind 2
    std::string name;
    int signedUp;
    std::string wait;
};

// Builds the match-list reply (6/2/41): a header, the entries, then the win types as a separate
// run of bytes. A test passes one win type for each entry the reader keeps, not for each entry
// sent.
PayloadWriter matchList(const std::vector<Match>& matches, const std::vector<int>& winTypes) {
    PayloadWriter w;
    w.writeInt(1001).writeString("2026-12-27 18:00").writeShort(int16_t(matches.size()));
    for (const Match& m : matches) {
        // A begin type that disagrees with the type: it is carried, the type decides.
        const int begin = m.type == 1 ? 2 : 1;
        w.writeInt(m.id).writeChar(int8_t(m.type)).writeChar(int8_t(begin)).writeChar(1).writeString(m.name).writeChar(0);
        w.writeString("20:00").writeString("500|x").writeInt(12).writeChar(int8_t(m.signedUp)).writeString(m.wait);
        w.writeInt(0).writeInt(0).writeInt(30).writeInt(0).writeInt(2000).writeShort(1);
    }
    // These bytes are handed out by stored list and not in the order of the entries. For types 1,
    // 2, 5, 1 and bytes 7, 8, 9, the type 5 entry is dropped, the two of kind 1 take 7 and 8, and
    // the one of kind 2 takes 9.
    for (int t : winTypes) w.writeChar(int8_t(t));
    return w;
}

// Builds the general result reply, which tests push under type 0/0/0. The first three bytes name
// the request being answered, so one frame type serves sign-up, create and join. A result of 0
// accepts, and the reason then carries data such as the password; with 1 the reason is the refusal
// text.
PayloadWriter root(const MsgType& type, int result, const std::string& reason, int reasonType = 0) {
    PayloadWriter w;
    w.writeRaw(test::Bytes{uint8_t(type.majorType), uint8_t(type.minorType), uint8_t(type.command)});
    w.writeInt(kOwn).writeChar(int8_t(result)).writeString(reason).writeShort(int16_t(reasonType));
    return w;
}

// Shared ground for the tests: signs the player in, opens scenes and windows, and reads back
// requests, toasts and log text. Requests are consumed through one cursor that next() and sent()
// both move, so the order of those calls within a test matters.
class RoomsLoopback : public test::GameFixture {
protected:
    // Set in the constructor because that runs before SetUp, so the option is in place when the
    // base fixture's SetUp starts. logText() looks for the log file in the sdcard folder.
    RoomsLoopback() { options().externalStorage = true; }
    void SetUp() override {
        test::GameFixture::SetUp();
        // A failed ASSERT inside the base SetUp leaves that function alone, not this one. Without
        // this check the sign-in would go on with a fixture that did not come up.
        if (HasFatalFailure()) return;
        signIn();
        // The chooser's art at its own sizes, so rows lay out as they do on a phone.
        for (int i = 1; i <= 6; ++i) test::addFrame("roomlist_roombg" + std::to_string(i) + ".png", 400, 520);
        test::addFrame("listRankName.png", 140, 570);
        test::addFrame("listHeadBg.png", 128, 128);
    }
    // The player of this client, and the log's frame dumps collected.
    void signIn() {
        // Level 3 and 6000 gold are the baseline the tests count on: a room with entry 5000 can be
        // paid, one with 20000 cannot. Tests that need other values set them after this.
        UserData* user = UserData::getInstance();
        user->setUserID(kOwn);
        user->setNickname("Ann");
        user->setVipGrade(2);
        user->setLevel(3);
        user->setGameGold("6000");
        // Lines are added and never cleared here. When a test restarts the program and signs in
        // again, the lines of the first run stay in the list, so a later logged() check covers
        // both runs.
        NetLog::setObserver([this](const std::string&, const std::string& text) { logLines.push_back(text); });
    }
    eng::FileUtils* files() { return eng::FileUtils::getInstance(); }

    // The lobby, on the connection the fixture has logged on.
    LobbyScene* enterLobby() {
        LobbyScene* lobby = LobbyScene::create();
        GameGlobalDataManager::getInstance()->setCurSceneType(2);
        runScene(lobby);
        network()->m_IsNotLogin = false;
        return lobby;
    }
    // Hands the frame to the lobby and lets a scene change take effect.
    void push(const MsgType& type, const PayloadWriter& payload) {
        deliver(type.value(), payload);
        step(2);
    }
    // The next request of the type after the last one taken.
    ClientFrame next(const MsgType& type) {
        // Gives the request up to 60 steps to arrive. Requests of other types lying before the
        // match are passed over for good, because the cursor jumps behind the one returned. A test
        // therefore has to ask for requests in the order they are sent.
        for (int tries = 0; tries < 60; ++tries) {
            const std::vector<ClientFrame>& all = requests();
            for (size_t i = m_cursor; i < all.size(); ++i) {
                if (all[i].type != type) continue;
                m_cursor = i + 1;
                return all[i];
            }
            step();
        }
        // A function that returns a value cannot use the fatal assertions, which return nothing.
        // The failure is recorded and the test goes on with an empty frame.
        ADD_FAILURE() << "no request " << type.toString();
        return ClientFrame();
    }
    // Whether a request of the type was sent since the last one taken; all of them are taken.
    bool sent(const MsgType& type) {
        // Two steps let a request that is just going out arrive before the list is looked at, so a
        // false answer means nothing came in that time and not that it was read too early.
        step(2);
        const std::vector<ClientFrame>& all = requests();
        bool found = false;
        for (size_t i = m_cursor; i < all.size(); ++i) found = found || all[i].type == type;
        // Takes everything, matching or not. After this call next() finds newer requests only, so
        // a request that still has to be read must be fetched with next() first.
        m_cursor = all.size();
        return found;
    }
    eng::Scene* running() { return director()->getRunningScene(); }
    // Gives null when another scene is running, for example after a room reply has moved the
    // client to the loading scene. The two window openers below pass that null on, so a test can
    // assert on their result.
    MainViewLayer* mainView() {
        auto* lobby = dynamic_cast<LobbyScene*>(running());
        return lobby ? lobby->getpMainView() : nullptr;
    }
    // The dialog of a listed match, opened as the chooser's match row does; null when missing.
    MatchInfoDialog* openMatchDialog(int matchId) {
        // Looks the chooser up by tag under the main view, so a match list must have been pushed
        // before. The match is chosen by calling the chooser's callback directly, without a
        // simulated touch.
        MainViewLayer* view = mainView();
        auto* chooser = view ? dynamic_cast<RoomListLayer*>(view->getChildByTag(MainViewLayer::kMatchListTag)) : nullptr;
        if (!chooser) return nullptr;
        chooser->onMatchReqCallBack(matchId);
        return dynamic_cast<MatchInfoDialog*>(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
    }
    // The private-room window, opened as the main view's button does.
    InviteFightLayer* openInviteFight() {
        MainViewLayer* view = mainView();
        if (!view) return nullptr;
        view->openInviteFight();
        return dynamic_cast<InviteFightLayer*>(view->getChildByTag(MainViewLayer::kInviteFightTag));
    }
    // The toasts on the running scene.
    std::vector<eng::Node*> toasts() {
        // Returns a separate list, so callers may remove the toasts while they walk through it.
        // clearToasts() depends on that: removing nodes while iterating over the scene's own child
        // list would upset the loop.
        std::vector<eng::Node*> out;
        for (eng::Node* c : running()->getChildren())
            if (c->getTag() == ZQToast::kToastTag) out.push_back(c);
        return out;
    }
    bool toastShown(const std::string& text) {
        for (eng::Node* t : toasts())
            if (test::showsText(t, text)) return true;
        return false;
    }
    void clearToasts() {
        for (eng::Node* t : toasts()) t->removeFromParent();
    }
    std::string logText() { return files()->getStringFromFile(tempDir() + "sdcard/ZoqaPMKLog.log"); }
    // Searches three places: the dumps collected by the observer, the log file and the fixture's
    // own log count. A test that expects a text to be absent gets false only if none of the three
    // has it.
    bool logged(const std::string& text) {
        for (const std::string& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return logText().find(text) != std::string::npos || logCount(text) > 0;
    }
    // Looks texts up in the string table by key, so the expected toasts follow the table's
    // wording. The section defaults to the room list's; texts of the table scene need "GameScene"
    // passed in.
    static std::string txt(const std::string& key, const std::string& section = "RoomListLayer") {
        return ZQXMLManager::getInstance()->getZQStringFromXML(key, section);
    }

    std::vector<std::string> logLines;
    // Index of the first request not yet taken by next() or sent().
    size_t m_cursor = 0;
};

// The standard room list: three rooms of play type 2 and two of play type 4. Master is the special
// one, locked and with a lowest grade of 5. Several tests rely on these ids, entries and their
// order.
PayloadWriter twoBlocks() {
    PayloadWriter w;
    w.writeUnsignedShort(2);
    w.writeInt(1001).writeInt(0).writeUnsignedShort(3);
    room(w, 11, "Novice", 2, 1000, 100);
    room(w, 12, "Middle", 2, 5000, 500);
    room(w, 13, "Master", 2, 20000, 2000, 1, 5);
    // One half-grade byte for each of the three rooms, in room order: 0, 0, 1 gives Master the 1.
    // Leaving one out would shift the reading of the whole second block.
    w.writeChar(0).writeChar(0).writeChar(1);
    w.writeInt(1001).writeInt(0).writeUnsignedShort(2);
    room(w, 41, "Wild A", 4, 1000, 100);
    room(w, 42, "Wild B", 4, 3000, 300);
    w.writeChar(0).writeChar(0);
    return w;
}

// Checks that both blocks end up in the store under their own play type, while the chooser opens
// on type 2 and lists that block's three rooms.
TEST_F(RoomsLoopback, RoomListOfTwoBlocksIsStoredAndOpensTheChooser) {
    enterLobby();
    push(MsgType(6, 1, 36), twoBlocks());
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    ASSERT_TRUE(zone.getGameRooms(2));
    ASSERT_TRUE(zone.getGameRooms(4));
    ASSERT_EQ(zone.getGameRooms(2)->size(), 3u);
    EXPECT_EQ(zone.getGameRooms(4)->size(), 2u);
    // The third room of the block. The store keeps the order of the reply, which the later tests
    // also use when they address rooms by index.
    GameRoom* master = (*zone.getGameRooms(2))[2];
    EXPECT_EQ(master->getName(), "Master");
    EXPECT_EQ(master->getEnterFortune(), 20000);
    EXPECT_EQ(master->getLockFlag(), 1);
    EXPECT_EQ(master->getLevelMinLimit(), 5);
    EXPECT_EQ(master->getPointBase(), 0) << "never filled by the room list";
    EXPECT_EQ(master->getOfficeLevl(), 1) << "the half-grade bytes follow the block's rooms";
    EXPECT_EQ((*zone.getGameRooms(2))[0]->getGameId(), 1001);

    auto* chooser = dynamic_cast<RoomListLayer*>(running()->getChildByTag(LobbyTag::RoomList));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->getpPlayerTypeID(), 2);
    EXPECT_EQ(chooser->getLocalZOrder(), 200);
    EXPECT_EQ(chooser->getpListView()->getItemsCount(), 3u);
    // Opening the chooser sends a request of its own. Its fields have to be read in order and with
    // these widths, since one wrong width would shift all values behind it.
    ClientFrame leaders = next(MsgType(3, 1, 1));
    PayloadReader r = leaders.reader();
    EXPECT_EQ(r.readInt(), kOwn);
    EXPECT_EQ(r.readChar(), 5);
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_EQ(r.readShort(), 1);
    EXPECT_EQ(r.readShort(), 10);
}

// A block holding a single room means "play here" and not "choose": the client goes straight to
// the loading scene. Handling must still continue with the next block, or the rooms of type 4
// would be missing from the store.
TEST_F(RoomsLoopback, OneRoomBlockStartsTheGameAndTheBlocksAfterItAreStillStored) {
    enterLobby();
    PayloadWriter w;
    w.writeUnsignedShort(2).writeInt(1001).writeInt(0).writeUnsignedShort(1);
    room(w, 77, "Quick", 2, 1000, 100);
    // The half-grade byte of the single room. It is present for a one-room block too and has to be
    // consumed before the next block begins.
    w.writeChar(0);
    w.writeInt(1001).writeInt(0).writeUnsignedShort(2);
    room(w, 41, "Wild A", 4, 1000, 100);
    room(w, 42, "Wild B", 4, 3000, 300);
    w.writeChar(0).writeChar(0);
    push(MsgType(6, 1, 36), w);
    auto* loading = dynamic_cast<LoadingScene*>(running());
    ASSERT_TRUE(loading) << "the loading scene replaced the lobby";
    EXPECT_EQ(loading->getKind(), 2);
    EXPECT_EQ(ZQDataManager::getInstance()->m_curGameRoom.getGZID(), 77);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 1);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomType(), 2);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomBase(), 100);
    // The lookup's fallback is 0, so reading -1 proves that the start of the game wrote the key.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("maxA", 0), -1);
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    EXPECT_FALSE(zone.getGameRooms(2)) << "the one-room block is not stored";
    ASSERT_TRUE(zone.getGameRooms(4)) << "the block after it is read and stored";
    EXPECT_EQ(zone.getGameRooms(4)->size(), 2u);
}

TEST_F(RoomsLoopback, OneRoomBlockBeyondThePlayersGoldAsksForTheQuickCharge) {
    enterLobby();
    // One gold less than the entry of 1000. It is set after entering the lobby and replaces the
    // 6000 from signIn(); with that amount the same reply would start the game.
    UserData::getInstance()->setGameGold("999");
    PayloadWriter w;
    w.writeUnsignedShort(1).writeInt(1001).writeInt(0).writeUnsignedShort(1);
    room(w, 77, "Quick", 2, 1000, 100);
    w.writeChar(0);
    push(MsgType(6, 1, 36), w);
    EXPECT_TRUE(dynamic_cast<LobbyScene*>(running()));
    // Instead of a scene change the client sends this request, so both halves count: the lobby is
    // still running, and the charge was asked for.
    ClientFrame f = next(MsgType(100, 1, 1));
    PayloadReader r = f.reader();
    EXPECT_EQ(r.readInt(), kOwn);
    EXPECT_EQ(r.readChar(), 2);
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_EQ(r.readChar(), 1);
}

TEST_F(RoomsLoopback, TouchedRoomGoesThroughTheLoadingSceneToTheTable) {
    enterLobby();
    push(MsgType(6, 1, 36), twoBlocks());
    auto* chooser = dynamic_cast<RoomListLayer*>(running()->getChildByTag(LobbyTag::RoomList));
    ASSERT_TRUE(chooser);
    // The rows move while the list slides in. A tap sent earlier could land beside the picture.
    stepSeconds(0.2f);  // the list has slid in
    // Items count from zero, so this is the second room, Middle, with id 12. The id, name and base
    // checked below all belong to it.
    eng::ui::Widget* row = chooser->getpListView()->getItem(1);
    ASSERT_TRUE(row);
    eng::Node* picture = row->getChildByTag(1);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(test::tapNode(picture));
    step(2);
    auto* loading = dynamic_cast<LoadingScene*>(running());
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->getKind(), 2);
    EXPECT_EQ(ZQDataManager::getInstance()->m_curGameRoom.getGZID(), 12);
    EXPECT_EQ(ZQDataManager::getInstance()->m_curGameRoom.getName(), "Middle");
    // The fallbacks 0 and false differ from the expected values, so the checks fail unless
    // entering the room stored both keys.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("last_gameZID_key", 0), 12);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("last_happy_key", false));
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomBase(), 500);
}

// Calls the entry check directly with rooms built by hand. That allows combinations the standard
// list does not have, and the check's answer, its toast and its request can be looked at
// separately.
TEST_F(RoomsLoopback, EntryIsRefusedForLockGradeAndGoldWithTheirTexts) {
    enterLobby();
    push(MsgType(6, 1, 36), twoBlocks());
    auto* chooser = dynamic_cast<RoomListLayer*>(running()->getChildByTag(LobbyTag::RoomList));
    ASSERT_TRUE(chooser);
    // An empty toast means that no toast may appear at all. charge says whether the quick-charge
    // request has to go out.
    struct Case {
        const char* name;
        int level, lock, minLevel, half, maxLevel, enter;
        std::string toast;
        bool charge;
    };
    std::string low = ZQXMLManager::getInstance()->formatZQString("room_levelTooLow", "RoomListLayer",
                                                                  UserData::getOfficeGradeName(3, 0));
    // The 6 is one above the room's top grade of 5 and also the player's grade in that case.
    std::string high = ZQXMLManager::getInstance()->formatZQString("room_levelTooHight", "RoomListLayer", 6);
    // Traced with the baseline 6000 gold: grade 2 is below 3; grade 3 equals 3 but lacks the half
    // flag; grade 3 with the half flag is still refused, though without a text; 6 is above the top
    // of 5; and 6000 is one short of 6001, which is the one case that asks for the charge.
    const Case cases[] = {
        {"locked, grade below", 2, 1, 3, 0, 0, 100, low, false},
        {"locked, grade equal without half flag", 3, 1, 3, 0, 0, 100, low, false},
        {"locked, grade equal with half flag: silent", 3, 1, 3, 1, 0, 100, "", false},
        {"grade above the room's top", 6, 0, 0, 0, 5, 100, high, false},
        {"gold below the entry", 3, 0, 0, 0, 0, 6001, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The toast counts below are exact, so nothing may be left from the case before.
        clearToasts();
        UserData::getInstance()->setLevel(c.level);
        GameRoom r;
        r.setGZID(55);
        r.setLockFlag(c.lock);
        r.setLevelMinLimit(c.minLevel);
        r.setOfficeLevl(c.half);
        r.setLevelMaxLimit(c.maxLevel);
        r.setEnterFortune(c.enter);
        EXPECT_FALSE(chooser->checkStartGameCondition(&r));
        if (c.toast.empty()) {
            EXPECT_TRUE(toasts().empty());
        } else {
            ASSERT_EQ(toasts().size(), 1u);
            EXPECT_TRUE(toastShown(c.toast));
            // The two waits bracket the five seconds: after 4.5 the toast must still be there,
            // after 6 in total it must be gone.
            stepSeconds(4.5f);
            EXPECT_EQ(toasts().size(), 1u) << "shown for five seconds";
            stepSeconds(1.5f);
            EXPECT_TRUE(toasts().empty());
        }
        // sent() also takes all requests seen so far, so a charge asked for in one case cannot be
        // counted in the next.
        EXPECT_EQ(sent(MsgType(100, 1, 1)), c.charge);
    }
    // A room with no lock and no grade limits, so gold alone decides. The player's gold was not
    // changed by the cases and is still 6000, exactly the entry.
    GameRoom open;
    open.setEnterFortune(6000);
    EXPECT_TRUE(chooser->checkStartGameCondition(&open)) << "gold equal to the entry passes";
}

TEST_F(RoomsLoopback, FastStartChoosesTheDearestAffordableOpenRoom) {
    enterLobby();
    push(MsgType(6, 1, 36), twoBlocks());
    auto* chooser = dynamic_cast<RoomListLayer*>(running()->getChildByTag(LobbyTag::RoomList));
    ASSERT_TRUE(chooser);
    // Points into the store the chooser reads, so lock changes made through it take effect in the
    // next choice. Master's lock is lifted here to let it compete.
    std::vector<GameRoom*>* rooms = ZQDataManager::getInstance()->m_gameZone.getGameRooms(2);
    ASSERT_TRUE(rooms);
    ASSERT_EQ(rooms->size(), 3u);
    (*rooms)[2]->setLockFlag(0);
    struct Case {
        const char* gold;
        int firstLock;
        int expected;
    };
    // The entries are 1000, 5000 and 20000. Middle needs more than its entry: 5500, which is 5000
    // + 500, selects room 12, while 5499 falls back to room 11. With 99999 it is room 13, whether
    // or not the first room is locked. With the first room locked and 5500 gold the expected room
    // is 11.
    const Case cases[] = {{"6000", 0, 12},  {"5500", 0, 12},  {"5499", 0, 11},
                          {"99999", 0, 13}, {"99999", 1, 13}, {"5500", 1, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gold) + (c.firstLock ? " first locked" : ""));
        UserData::getInstance()->setGameGold(c.gold);
        (*rooms)[0]->setLockFlag(c.firstLock);
        GameRoom* chosen = chooser->getFastStartGameRoom(2);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->getGZID(), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Matches

TEST_F(RoomsLoopback, MatchListIsSplitByKindWithOneWinTypeByteEachKeptEntry) {
    enterLobby();
    // Four entries but three win-type bytes. The entry of type 5 belongs to no kind, so it is
    // dropped and takes no byte; if it took one, the values below would be shifted.
    push(MsgType(6, 2, 41), matchList({{1, 1, "People A", 0, "0"},
                                       {2, 2, "Timed", 0, "30"},
                                       {3, 5, "Dropped", 0, "0"},
                                       {4, 1, "People B", 1, "0"}},
                                      {7, 8, 9}));
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    ASSERT_TRUE(zone.getMatchRooms(1));
    ASSERT_TRUE(zone.getMatchRooms(2));
    ASSERT_EQ(zone.getMatchRooms(1)->size(), 2u);
    ASSERT_EQ(zone.getMatchRooms(2)->size(), 1u);
    EXPECT_EQ((*zone.getMatchRooms(1))[0]->getWinType(), 7);
    EXPECT_EQ((*zone.getMatchRooms(1))[1]->getWinType(), 8);
    EXPECT_EQ((*zone.getMatchRooms(2))[0]->getWinType(), 9);
    EXPECT_EQ((*zone.getMatchRooms(2))[0]->getWaitTime(), 30);
    MainViewLayer* view = test::found(dynamic_cast<LobbyScene*>(running()), "the lobby")->getpMainView();
    auto* chooser = dynamic_cast<RoomListLayer*>(view->getChildByTag(MainViewLayer::kMatchListTag));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->getSelectedMatchTab(), 5);
    EXPECT_EQ(chooser->getMatchListView()->getItemsCount(), 1u) << "one timed match, one row";

    // The countdown asks again at the 33rd one-second tick (wait 30 + 2), not before.
    stepSeconds(31.5f);
    // Besides checking that it is too early, this takes all requests up to now, so the request
    // found next must have been sent after the 31.5 seconds.
    EXPECT_FALSE(sent(MsgType(6, 2, 40)));
    stepSeconds(2.f);
    ClientFrame again = next(MsgType(6, 2, 40));
    PayloadReader r = again.reader();
    EXPECT_EQ(r.readInt(), 1001);
    EXPECT_EQ(r.readShort(), 2);
    EXPECT_EQ(r.readChar(), 2);
    EXPECT_EQ(r.readChar(), 0);
}

// Follows one match through its life: chosen from the list, detail loaded, signed up, waiting with
// a countdown, and announced as about to begin. Each reply changes the same stored match or the
// same open dialog, so the steps cannot be reordered.
TEST_F(RoomsLoopback, MatchIsSignedUpWaitedForAndStarts) {
    enterLobby();
    push(MsgType(6, 2, 41), matchList({{31, 2, "Evening Cup", 0, "1200"}}, {0}));
    MainViewLayer* view = test::found(dynamic_cast<LobbyScene*>(running()), "the lobby")->getpMainView();
    auto* chooser = dynamic_cast<RoomListLayer*>(view->getChildByTag(MainViewLayer::kMatchListTag));
    ASSERT_TRUE(chooser);
    eng::Node* matchRow = test::found(chooser->getMatchListView()->getItem(0), "the match row");
    eng::Node* matchRowBg = test::found(matchRow->getChildByTag(0), "the match row's background");
    // Hands the button to the chooser's own handler, so its path from button to match id is
    // covered without depending on touch positions.
    chooser->TouchSpriteBtnEvent(test::found(matchRowBg->getChildByTag(300), "the match button"));
    auto* dialog = dynamic_cast<MatchInfoDialog*>(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getMatchId(), 31);
    // Opening the dialog sends two requests of this type, first with 0 and then with 8. They are
    // taken in that order, since next() does not go back.
    PayloadReader d0 = next(MsgType(6, 2, 42)).reader();
    EXPECT_EQ(d0.readInt(), 31);
    EXPECT_EQ(d0.readChar(), 0);
    PayloadReader d8 = next(MsgType(6, 2, 42)).reader();
    // The match id, read to reach the byte behind it.
    d8.readInt();
    EXPECT_EQ(d8.readChar(), 8);
    auto* signUp = dynamic_cast<ZQTouchSprite*>(dialog->getChildByTag(MatchInfoDialog::kSignUpButtonTag));
    ASSERT_TRUE(signUp);
    EXPECT_FALSE(signUp->isVisible()) << "hidden until the detail arrives";

    // The detail must carry match id 31, the one the dialog is open for. Until it arrives the
    // sign-up button stays hidden.
    PayloadWriter detail;
    detail.writeInt(31).writeString("Evening Cup").writeString("20:00").writeString("500|ticket");
    detail.writeInt(30).writeInt(12).writeChar(1).writeChar(2).writeChar(1).writeChar(0).writeString("1200");
    detail.writeInt(3).writeShort(4);
    // Four prizes, each with a range that covers a single place: 1 to 1, 2 to 2 and so on. Places
    // 1 to 3 go to the podium, so place 4 is the one row left for the list.
    for (int i = 1; i <= 4; ++i)
        detail.writeShort(int16_t(i)).writeShort(int16_t(i)).writeString("a:b:1101:prize " + std::to_string(i));
    detail.writeInt(0).writeString("").writeString("").writeChar(0);
    push(MsgType(6, 2, 43), detail);
    EXPECT_TRUE(dialog->isDetailLoaded());
    EXPECT_TRUE(signUp->isVisible());
    EXPECT_EQ(dialog->getpListView()->getItemsCount(), 1u) << "places 1 to 3 fill the podium only";

    dialog->TouchSpriteBtnEvent(signUp);
    PayloadReader s = next(MsgType(6, 2, 44)).reader();
    EXPECT_EQ(s.readInt(), 31);
    EXPECT_EQ(s.readUnsignedChar(), 1);
    EXPECT_EQ(s.readString(), "Ann");
    EXPECT_EQ(s.readUnsignedChar(), 2);

    // Action 1 with result 0 is a successful sign-up. Its text "600" replaces the waiting time of
    // 1200 that came with the match list, which shows that the reply reached the stored match.
    PayloadWriter ok;
    ok.writeInt(31).writeChar(1).writeChar(0).writeString("600");
    push(MsgType(6, 2, 52), ok);
    MatchRoom* m = ZQDataManager::getInstance()->m_gameZone.getMatchRoomByID(2, 31);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getSignupFlag(), 1);
    EXPECT_EQ(m->getWaitTime(), 600);
    ASSERT_TRUE(dialog->getChildByTag(MatchInfoDialog::kConfirmTag));
    // A second reply replaces the confirmation instead of stacking one.
    push(MsgType(6, 2, 52), ok);
    int confirmations = 0;
    for (eng::Node* c : dialog->getChildren())
        if (c->getTag() == MatchInfoDialog::kConfirmTag) ++confirmations;
    EXPECT_EQ(confirmations, 1);

    // Waiting: the countdown runs on the status label and on the confirmation.
    stepSeconds(3.1f);
    // Two ticks are enough to pass. After 3.1 seconds a third may or may not have been counted, so
    // an exact value would make the test depend on timing.
    EXPECT_LE(m->getWaitTime(), 598);
    auto* confirm = dynamic_cast<CommDialog*>(dialog->getChildByTag(MatchInfoDialog::kConfirmTag));
    ASSERT_TRUE(confirm);
    // Found by name below the confirmation's background. The tests use the same constant as the
    // dialog, so the label can move within the layout.
    auto* countdown = dynamic_cast<eng::Label*>(confirm->getpBg()->getChildByName(MatchInfoDialog::kCountdownName));
    ASSERT_TRUE(countdown);
    // The label shows the second just counted (the store may already hold the next one).
    std::string shown = countdown->getString();
    EXPECT_TRUE(shown == MatchInfoDialog::remainingText(m->getWaitTime(), "") ||
                shown == MatchInfoDialog::remainingText(m->getWaitTime() + 1, ""))
        << shown;
    // Closing the confirmation through its own button leaves nothing behind for the countdown.
    confirm->removeFromParent();
    stepSeconds(2.f);

    PayloadWriter begin;
    // The text of the toast is sent by the server in this frame and not looked up in the string
    // table.
    begin.writeChar(1).writeInt(31).writeString("").writeInt(0).writeString("比赛即将开始，请做好准备").writeInt(0);
    push(MsgType(6, 2, 53), begin);
    EXPECT_TRUE(toastShown("比赛即将开始，请做好准备"));
}

// Sends failing replies for action 1 (sign up) and action 2 (quit) and matches each result code
// with its text. Code 5 is the one here that also has the client fetch the match list again.
TEST_F(RoomsLoopback, SignUpRepliesOfFailureShowTheirToastsAndCode5AsksTheListAgain) {
    enterLobby();
    push(MsgType(6, 2, 41), matchList({{31, 2, "Evening Cup", 0, "1200"}}, {0}));
    struct Case {
        int action, result;
        const char* key;
        bool listAgain;
    };
    const Case cases[] = {{1, 5, "room_requestFail_code5", true},
                          {1, 6, "room_requestFail", false},
                          {1, 13, "room_requestFail_code13", false},
                          {2, 4, "room_quitFail", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        clearToasts();
        PayloadWriter w;
        w.writeInt(31).writeChar(int8_t(c.action)).writeChar(int8_t(c.result)).writeString("0");
        push(MsgType(6, 2, 52), w);
        EXPECT_TRUE(toastShown(txt(c.key)));
        // Takes the requests too, so the list request caused by code 5 is not still waiting when
        // the next case is checked.
        EXPECT_EQ(sent(MsgType(6, 2, 40)), c.listAgain);
    }
}

TEST_F(RoomsLoopback, RefusedSignUpClosesThatMatchsDialogAndShowsTheServersReason) {
    enterLobby();
    push(MsgType(6, 2, 41), matchList({{31, 2, "Evening Cup", 0, "1200"}}, {0}));
    MainViewLayer* view = test::found(dynamic_cast<LobbyScene*>(running()), "the lobby")->getpMainView();
    auto* chooser = dynamic_cast<RoomListLayer*>(view->getChildByTag(MainViewLayer::kMatchListTag));
    ASSERT_TRUE(chooser);
    chooser->onMatchReqCallBack(31);
    ASSERT_TRUE(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
    // The reason starts with the match id and a bar: "31|" selects the dialog to close, and what
    // follows is the text shown. The same reason without its prefix is therefore expected as the
    // message below.
    push(MsgType(0, 0, 0), root(MsgType(6, 2, 44), 1, "31|报名人数已满", 9));
    EXPECT_FALSE(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
    CommDialog* shown = nullptr;
    // The message is looked for on the running scene and not on the chooser, whose match dialog
    // has just been closed. If several dialogs were open, the one added last would be kept.
    for (eng::Node* c : running()->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(c)) shown = d;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getMessage(), "报名人数已满");
}

// ---------------------------------------------------------------------------------------------
// Private rooms

PayloadWriter offer() {
    // The private-room offer (6/1/49): three play types with their zone ids, then two choices for
    // the number of hands. The types are sent as 4, 3, 2 on purpose, since the window is expected
    // to list them as 2, 4, 3.
    PayloadWriter w;
    w.writeShort(3);
    w.writeInt(7004).writeChar(4).writeString("赖子");
    w.writeInt(7003).writeChar(3).writeString("其他");
    w.writeInt(7002).writeChar(2).writeString("欢乐");
    w.writeShort(2);
    // The two choices, identified as 21 and 22, for 8 and 16 hands. A create request sent without
    // changing the form carries 21, and the play count stored afterwards is 8.
    w.writeChar(0).writeInt(0).writeChar(21).writeShort(8);
    w.writeChar(2).writeInt(30).writeChar(22).writeShort(16);
    return w;
}

// Plays both sides of a private room in turn: create it, restart, then join it with the password.
// At the end it checks that the password shows up in no log, which covers both halves.
TEST_F(RoomsLoopback, PrivateRoomIsCreatedWithAPasswordAndJoinedByASecondClient) {
    const std::string password = "735812";
    // The two entrances of the window are locked when these keys are not set, as the test of the
    // locked entrances shows.
    eng::UserDefault::getInstance()->setStringForKey("InviteLimit1", "1");
    eng::UserDefault::getInstance()->setStringForKey("InviteLimit2", "1");
    // The log has to be on, or the check at the end that the password is absent would pass without
    // proving anything.
    LogUtil::getInstance()->setEnable(true);
    enterLobby();
    InviteFightLayer* window = openInviteFight();
    ASSERT_TRUE(window);
    EXPECT_EQ(openInviteFight(), window) << "a second opening shows the same window";
    auto* createButton = dynamic_cast<ZQTouchSprite*>(window->getpBg()->getChildByTag(1));
    ASSERT_TRUE(createButton);
    window->TouchSpriteBtnEvent(createButton);
    PayloadReader hall = next(MsgType(6, 1, 16)).reader();
    EXPECT_EQ(hall.readInt(), 1001);
    EXPECT_EQ(hall.readUnsignedChar(), 1);

    push(MsgType(6, 1, 49), offer());
    ASSERT_EQ(window->getTypeList().size(), 3u);
    EXPECT_EQ(window->getTypeList()[0].playType, 2);
    EXPECT_EQ(window->getTypeList()[1].playType, 4);
    EXPECT_EQ(window->getTypeList()[2].playType, 3);
    ASSERT_TRUE(window->getChildByTag(InviteFightLayer::kCreateFormTag)) << "the offer opens the create form";

    window->onCresteBtnEvent(nullptr);
    // Zone 7002, play type 2 and choice 21: the first entry of the sorted type list together with
    // the first number of hands.
    PayloadReader create = next(MsgType(6, 1, 52)).reader();
    EXPECT_EQ(create.readInt(), 7002);
    EXPECT_EQ(create.readShort(), 2);
    EXPECT_EQ(create.readShort(), 21);

    // On success the reason carries the room's data: password, multiple, base and waiting time.
    // "735812,2,100,600" gives multiple 2, base 100 and 600 seconds. Zone and number of hands are
    // not in it, so they have to come from what was chosen in the form.
    push(MsgType(0, 0, 0), root(MsgType(6, 1, 50), 0, password + ",2,100,600"));
    auto* loading = dynamic_cast<LoadingScene*>(running());
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->getKind(), 2);
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // The creator starts with type 8, the guest further down with type 9.
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 8);
    EXPECT_EQ(invite->getPassWordStr(), password);
    // Traced: "735812" loses "12" and leaves "7358", which is stored as the number 7358.
    EXPECT_EQ(invite->getRoomId(), 7358) << "the password without its last two characters";
    EXPECT_EQ(invite->getGameZoneId(), 7002);
    EXPECT_EQ(invite->getPlayCount(), 8);
    EXPECT_EQ(invite->getBaseMultiple(), 2);
    EXPECT_EQ(invite->getBaseFortone(), 100);
    EXPECT_EQ(invite->getInviteWaitTime(), 600);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomType(), 3);
    EXPECT_EQ(GameLogicManager::getInstance()->getCurRoomBase(), 100);

    // A second client (this one, started again) joins with the password.
    restartProgram();
    // Sets the player and the log observer again for the new run. The lines collected before the
    // restart are kept in the fixture.
    signIn();
    enterLobby();
    InviteFightLayer* guest = openInviteFight();
    ASSERT_TRUE(guest);
    guest->TouchSpriteBtnEvent(test::found(guest->getpBg()->getChildByTag(2), "the join button"));
    auto* form = dynamic_cast<CommDialog*>(guest->getChildByTag(InviteFightLayer::kJoinFormTag));
    ASSERT_TRUE(form);
    eng::ui::EditBox* box = nullptr;
    // The box is not a direct child of the form's background but sits one level deeper, inside one
    // of its children.
    for (eng::Node* c : form->getpBg()->getChildren())
        if (auto* b = dynamic_cast<eng::ui::EditBox*>(c->getChildByTag(InviteFightLayer::kPasswordBoxTag))) box = b;
    ASSERT_TRUE(box);
    box->setText("73 58");
    guest->editBoxEditingDidEnd(box);
    EXPECT_STREQ(box->getText(), "7358") << "spaces go when editing ends";
    box->setText(password + "99");
    EXPECT_STREQ(box->getText(), password.c_str()) << "at most six characters";
    guest->onJoinGameSure(nullptr);
    PayloadReader join = next(MsgType(6, 1, 51)).reader();
    EXPECT_EQ(join.readString(), password);
    // The join reply has its own order: the password is the sixth piece here, while it comes first
    // in the create reply.
    push(MsgType(0, 0, 0), root(MsgType(6, 1, 51), 0, "2,3,100,8,1," + password + ",欢乐"));
    loading = dynamic_cast<LoadingScene*>(running());
    ASSERT_TRUE(loading);
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 9);
    EXPECT_EQ(GameInviteDataManager::getInstance()->getPassWordStr(), password);

    // The password reached neither the log nor the console.
    EXPECT_FALSE(logged(password));
    // The same six digits as a frame dump would print them, byte by byte in hexadecimal: 7 is 37,
    // 3 is 33, 5 is 35, 8 is 38, 1 is 31 and 2 is 32. Searching for the plain text alone would
    // miss them.
    EXPECT_FALSE(logged("37::33::35::38::31::32"));
    // Guards the two checks above: they say something only if the frames were dumped at all.
    EXPECT_TRUE(logged("masked")) << "the frames were dumped, masked";
}

// The window is open and has its offer, but the create button was never used, so no request is
// pending. A successful create result must then leave scene, password and start type as they were.
TEST_F(RoomsLoopback, UnaskedCreateResultMovesNobody) {
    eng::UserDefault::getInstance()->setStringForKey("InviteLimit1", "1");
    enterLobby();
    InviteFightLayer* window = openInviteFight();
    ASSERT_TRUE(window);
    push(MsgType(6, 1, 49), offer());
    push(MsgType(0, 0, 0), root(MsgType(6, 1, 50), 0, "735812,2,100,600"));
    EXPECT_TRUE(dynamic_cast<LobbyScene*>(running()));
    EXPECT_EQ(GameInviteDataManager::getInstance()->getPassWordStr(), "");
    EXPECT_EQ(GameGlobalDataManager::getInstance()->getStartGameType(), 1);
}

TEST_F(RoomsLoopback, RefusedPrivateRoomRequestsShowTheServersReason) {
    eng::UserDefault::getInstance()->setStringForKey("InviteLimit1", "1");
    enterLobby();
    InviteFightLayer* window = openInviteFight();
    ASSERT_TRUE(window);
    // A refused hall request opens a dialog on the window itself, whereas the refused create
    // request further down is answered with a toast.
    push(MsgType(0, 0, 0), root(MsgType(6, 1, 16), 1, "约战暂未开放"));
    CommDialog* dialog = nullptr;
    for (eng::Node* c : window->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(c)) dialog = d;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->getMessage(), "约战暂未开放");
    EXPECT_EQ(dialog->getButtonText(), "确定");
    EXPECT_EQ(dialog->getLocalZOrder(), 11000);

    push(MsgType(6, 1, 49), offer());
    window->onCresteBtnEvent(nullptr);
    push(MsgType(0, 0, 0), root(MsgType(6, 1, 50), 1, "钻石不足"));
    EXPECT_TRUE(toastShown("钻石不足"));
    // The pending mark has to be cleared on refusal as well; otherwise a late create result could
    // still move the player.
    EXPECT_FALSE(window->isCreatePending());
    EXPECT_TRUE(dynamic_cast<LobbyScene*>(running()));
}

TEST_F(RoomsLoopback, LockedEntrancesOfThePrivateRoomWindowSendNothing) {
    enterLobby();
    InviteFightLayer* window = openInviteFight();
    ASSERT_TRUE(window);
    // Tags 1 and 2 are the create and join buttons. No unlock key is set in this test, so both are
    // expected to be disabled and to show a lock.
    for (int tag : {1, 2}) {
        auto* b = dynamic_cast<ZQTouchSprite*>(window->getpBg()->getChildByTag(tag));
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(b->getChildByName("lock"));
        // The result of the tap is ignored on purpose. What counts is that no request follows,
        // which is checked once after both buttons.
        test::tapNode(b);
    }
    EXPECT_FALSE(sent(MsgType(6, 1, 16)));
}

TEST_F(RoomsLoopback, ScoreRecordIsShownInSeatOrderWithSignedScores) {
    enterLobby();
    // Fixes the seats: own player, then 502 on the right, then 501 on the left. The reply lists
    // the players as 501, 900, 502, so showing them in the order received would fail the checks
    // below.
    GameLogicManager::getInstance()->setRightUserId(502);
    GameLogicManager::getInstance()->setLeftUserId(501);
    PayloadWriter w;
    w.writeInt(7002).writeInt(7358).writeString("12-27 18:40").writeString("欢乐,100,3");
    w.writeShort(3);
    w.writeInt(501).writeString("Bob").writeInt(12);
    w.writeInt(kOwn).writeString("Ann").writeInt(-12);
    w.writeInt(502).writeString("Cid").writeInt(0);
    w.writeShort(2);
    // The two hands add up to the totals above. Player 501 has 4 + 8 = 12, the own player -8 - 4 =
    // -12, and 502 has 4 - 4 = 0. The second hand lists the players in another order, so scores
    // must be matched by id and not by position.
    w.writeInt(1)
        .writeInt(501)
        .writeShort(3)
        .writeInt(501)
        .writeInt(4)
        .writeInt(kOwn)
        .writeInt(-8)
        .writeInt(502)
        .writeInt(4);
    w.writeInt(2)
        .writeInt(kOwn)
        .writeShort(3)
        .writeInt(502)
        .writeInt(-4)
        .writeInt(kOwn)
        .writeInt(-4)
        .writeInt(501)
        .writeInt(8);
    push(MsgType(6, 1, 56), w);
    LobbyInviteRecordLayer* record = nullptr;
    for (eng::Node* c : running()->getChildren())
        if (auto* r = dynamic_cast<LobbyInviteRecordLayer*>(c)) record = r;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getLocalZOrder(), 1000);
    eng::Node* bg = record->getpBg();
    auto* total1 = dynamic_cast<eng::Label*>(bg->getChildByName("total1"));
    auto* total3 = dynamic_cast<eng::Label*>(bg->getChildByName("total3"));
    ASSERT_TRUE(total1 && total3);
    EXPECT_EQ(total1->getString(), "-12") << "the own player comes first";
    EXPECT_EQ(total3->getString(), "+12") << "the left-hand neighbour comes last";
    auto* total2 = dynamic_cast<eng::Label*>(bg->getChildByName("total2"));
    ASSERT_TRUE(total2);
    // Zero gets a plus sign as well; only negative scores go without one.
    EXPECT_EQ(total2->getString(), "+0");
    auto* header = dynamic_cast<eng::Label*>(bg->getChildByName("header"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->getString(), ZQXMLManager::getInstance()->formatZQString("invite_record_winFmt", "FriendLayer",
                                                                               std::string("12-27 18:40"), -12));
    auto* hands = dynamic_cast<eng::ui::ListView*>(bg->getChildByName("hands"));
    ASSERT_TRUE(hands);
    ASSERT_EQ(hands->getItemsCount(), 2u);
    // First hand, first seat: the own player's -8, although that player's pair is the second one
    // in the frame.
    auto* own = dynamic_cast<eng::Label*>(hands->getItem(0)->getChildByName("score1"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getString(), "-8");
    EXPECT_TRUE(bg->getChildByName("description"));

    // A newer record opens a further window above the one shown.
    push(MsgType(6, 1, 56), w);
    std::vector<eng::Node*> records;
    for (eng::Node* c : running()->getChildren())
        if (dynamic_cast<LobbyInviteRecordLayer*>(c)) records.push_back(c);
    ASSERT_EQ(records.size(), 2u);
    // Both windows have the same order value, so their place among the children decides. The first
    // window has to remain the older child and must not be replaced.
    EXPECT_EQ(records[0], record);
    EXPECT_EQ(records[1]->getLocalZOrder(), 1000);
}

// Five rooms with empty texts make the entries as short as they can be. A check of the announced
// count against the remaining bytes must accept this frame; one that assumed longer entries would
// drop it.
TEST_F(RoomsLoopback, RoomsWithEmptyTextsAreReadWhole) {
    enterLobby();
    PayloadWriter w;
    w.writeUnsignedShort(1).writeInt(1001).writeInt(0).writeUnsignedShort(5);
    for (int i = 0; i < 5; ++i) {
        w.writeInt(20 + i).writeString("").writeChar(0).writeChar(0).writeString("");
        w.writeUnsignedShort(0).writeUnsignedShort(0).writeUnsignedShort(2).writeUnsignedShort(0);
        w.writeInt(0).writeUnsignedShort(0).writeChar(0).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
        w.writeChar(0).writeUnsignedShort(0).writeInt(0).writeChar(0).writeChar(0).writeChar(0).writeInt(0);
        w.writeString("");
    }
    // The half grades alternate as 0, 1, 0, 1, 0. Finding 1 at index 3, and id 24 (20 + 4) at
    // index 4, shows that nothing shifted along the way.
    for (int i = 0; i < 5; ++i) w.writeChar(int8_t(i % 2));
    push(MsgType(6, 1, 36), w);
    std::vector<GameRoom*>* rooms = ZQDataManager::getInstance()->m_gameZone.getGameRooms(2);
    ASSERT_TRUE(rooms);
    ASSERT_EQ(rooms->size(), 5u);
    EXPECT_EQ((*rooms)[4]->getGZID(), 24);
    EXPECT_EQ((*rooms)[3]->getOfficeLevl(), 1);
}

TEST_F(RoomsLoopback, OversizedCountsFromTheServerDropTheFrame) {
    enterLobby();
    PayloadWriter rooms;
    // Announces 60000 rooms and sends one. The whole frame has to be dropped: even the one
    // complete room must not be stored.
    rooms.writeUnsignedShort(1).writeInt(1001).writeInt(0).writeUnsignedShort(60000);
    room(rooms, 11, "Only", 2, 1000, 100);
    push(MsgType(6, 1, 36), rooms);
    PayloadWriter matches;
    matches.writeInt(1001).writeString("").writeShort(30000);
    push(MsgType(6, 2, 41), matches);
    PayloadWriter record;
    record.writeInt(1).writeInt(2).writeString("").writeString("").writeShort(32000);
    push(MsgType(6, 1, 56), record);
    EXPECT_TRUE(dynamic_cast<LobbyScene*>(running())) << "nothing started, nothing crashed";
    EXPECT_FALSE(ZQDataManager::getInstance()->m_gameZone.getGameRooms(2));
    EXPECT_FALSE(ZQDataManager::getInstance()->m_gameZone.getMatchRooms(1)) << "a count is never cut to what fits";
    // One message per frame, each naming the reader that gave up. This shows that all three frames
    // reached their reader and did not go missing earlier.
    EXPECT_EQ(logCount("RoomList dropped by LobbyScene::parseRoomListData"), 1);
    EXPECT_EQ(logCount("MatchList dropped by LobbyScene::parseIMatchListResp"), 1);
    EXPECT_EQ(logCount("RoomPlayList dropped by LobbyScene::parseRoomPlayList"), 1);
}

// ---------------------------------------------------------------------------------------------
// Room chests

PayloadWriter chestList(int gold, int silver, int copper) {
    // The chest-list reply (1/1/62): three chests with ids 1, 2 and 3, whose counts are shown in
    // that order as gold, silver and copper.
    PayloadWriter w;
    w.writeInt(0).writeInt(0).writeShort(3);
    w.writeInt(1).writeChar(0).writeString("").writeInt(gold);
    w.writeInt(2).writeChar(0).writeString("").writeInt(silver);
    w.writeInt(3).writeChar(0).writeString("").writeInt(copper);
    return w;
}

TEST_F(RoomsLoopback, ChestsShowTheirCountsAndOpenIntoAnAwardDialog) {
    LobbyScene* lobby = enterLobby();
    RoomChestLayer* chests = RoomChestLayer::create();
    ASSERT_TRUE(chests);
    // Chests are asked for once the layer is in the lobby. The tag matters too, because the
    // lobby's receive step has to find the layer to hand it the replies.
    lobby->addChild(chests, 1000, LobbyTag::RoomChest);
    PayloadReader ask = next(MsgType(1, 1, 60)).reader();
    EXPECT_EQ(ask.readInt(), 0);
    EXPECT_EQ(ask.readUnsignedChar(), 1);
    EXPECT_EQ(ask.readInt(), 1001);
    EXPECT_EQ(ask.readInt(), 1105);
    push(MsgType(1, 1, 62), chestList(2, 0, 1));
    // Gives "?" when the label is missing, so the comparison fails with a readable message instead
    // of the test using a null pointer.
    auto count = [&](int i) {
        auto* l = dynamic_cast<eng::Label*>(chests->getpBg()->getChildByTag(RoomChestLayer::kCountLabelBase + i));
        return l ? l->getString() : std::string("?");
    };
    EXPECT_EQ(count(0), "x 2");
    EXPECT_EQ(count(1), "x 0");
    EXPECT_EQ(count(2), "x 1");
    // A second list replaces the first.
    push(MsgType(1, 1, 62), chestList(2, 0, 1));
    EXPECT_EQ(chests->getChestList().size(), 3u);

    // No silver chest is left, so the click ends in a toast. The check for no request also empties
    // the queue, and the request read after the next click can only come from the gold chest.
    chests->isItemClick(chests->getpSliverBox());
    EXPECT_TRUE(toastShown(txt("roomlist_chest_noSilver")));
    EXPECT_FALSE(sent(MsgType(1, 1, 60)));

    chests->isItemClick(chests->getpGoldBox());
    PayloadReader open = next(MsgType(1, 1, 60)).reader();
    EXPECT_EQ(open.readInt(), 1);
    EXPECT_EQ(open.readUnsignedChar(), 2);
    // Seven awards. The first has a count of 12000, far longer than the others, and the last text
    // of the second is a path and not a number; it still has to give a tile, since five and two
    // tiles are expected.
    PayloadWriter items;
    items.writeInt(0).writeShort(0).writeString("").writeShort(1).writeShort(7);
    for (int i = 0; i < 7; ++i)
        items.writeString("item")
            .writeInt(100 + i)
            .writeInt(i == 0 ? 12000 : 1)
            .writeInt(0)
            .writeChar(0)
            .writeString(i == 1 ? "../../etc/passwd" : "1101");
    push(MsgType(1, 1, 61), items);
    auto* award = dynamic_cast<AwardDialog*>(chests->getChildByTag(RoomChestLayer::kAwardDialogTag));
    ASSERT_TRUE(award);
    EXPECT_FALSE(award->isVisible()) << "shown once the chest has opened";
    stepSeconds(0.6f);
    EXPECT_TRUE(award->isVisible());
    // The count drops from 2 to 1 without a new chest list, so the layer does the counting itself
    // when a chest opens.
    EXPECT_EQ(count(0), "x 1");
    ASSERT_EQ(award->getpListView()->getItemsCount(), 2u) << "five tiles, then two";
    eng::Node* firstTile = award->getpListView()->getItem(0)->getChildByTag(0);
    ASSERT_TRUE(firstTile);
    EXPECT_FLOAT_EQ(test::found(firstTile->getChildByName("countBox"), "the count box")->getContentSize().width,
                    VisibleRect::getSinglePointByDesign(134));
}

// ---------------------------------------------------------------------------------------------
// Inviting friends

PayloadWriter friends(int kind, const std::vector<std::pair<int, int>>& idAndStatus, int total) {
    // One page of the friend list (1/1/63). total is the number of friends over all pages and may
    // be larger than the entries sent; the window works out its page count from it. As in the room
    // list, the half-grade bytes follow after the last entry.
    PayloadWriter w;
    w.writeChar(int8_t(kind)).writeShort(int16_t(total)).writeShort(0).writeShort(int16_t(idAndStatus.size()));
    for (const auto& f : idAndStatus) {
        w.writeInt(f.first).writeInt(3).writeString("friend" + std::to_string(f.first)).writeInt(2);
        w.writeChar(f.first % 2 ? 1 : 0).writeChar(0).writeChar(0).writeString("12-26").writeChar(1);
        w.writeChar(int8_t(f.second));
    }
    for (size_t i = 0; i < idAndStatus.size(); ++i) w.writeChar(int8_t(i % 2));
    return w;
}

TEST_F(RoomsLoopback, FriendsAreListedAndInvitedIntoThePrivateRoom) {
    // The invite panel is a popup of the private table: the table's receive step routes the friend
    // pages to it.
    GameLogicManager::getInstance()->setCurRoomType(3);
    GameBasicScene* table = GameBasicScene::create();
    ASSERT_TRUE(table);
    runScene(table);
    GameInviteDataManager* invite = GameInviteDataManager::getInstance();
    // These values become the invitation text, joined by commas in the order zone, room, hands,
    // password, play type and name.
    invite->setGameZoneId(7002);
    invite->setRoomId(7358);
    invite->setPlayCount(8);
    invite->setPassWordStr("735812");
    invite->setPlayTypeName("欢乐");
    // The commas are there on purpose. The invitation is split at commas, so a name that kept them
    // would give more than six pieces.
    UserData::getInstance()->setNickname("Ann,the,best");
    GameLogicManager::getInstance()->GameInviteFriendCallBack(nullptr);
    eng::Node* popups = table->getGlobalUINode();
    ASSERT_TRUE(popups);
    auto* window = dynamic_cast<InviteFriendLayer*>(popups->getChildByTag(kPopupInviteFriends));
    ASSERT_TRUE(window);
    PayloadReader first = next(MsgType(1, 1, 64)).reader();
    // 9 is the list kind, and a page reply has to carry the same one to be accepted. The next two
    // values ask for page 1 with 10 entries.
    EXPECT_EQ(first.readUnsignedChar(), 9);
    EXPECT_EQ(first.readInt(), 1);
    EXPECT_EQ(first.readInt(), 10);
    EXPECT_EQ(first.readInt(), 0);
    EXPECT_EQ(first.readString(), "7002,7358");

    push(MsgType(1, 1, 63), friends(9, {{501, 0}, {502, 0}, {503, 1}}, 23));
    ASSERT_EQ(window->getmFUserList().size(), 3u);
    EXPECT_EQ(window->getmFUserList().at(1)->getmOfficeLevel(), 1) << "the half-grade bytes follow the entries";
    // 23 friends at 10 to a page give two full pages and one with 3.
    EXPECT_EQ(window->getPageCount(), 3);
    eng::ui::ListView* list = window->getpListView();
    ASSERT_EQ(list->getItemsCount(), 3u);
    // Rows count from 1, as the button tags do, while the list's items count from 0. Row 2 is
    // therefore item 1 and has the tag base plus 2.
    auto button = [&](int row) -> eng::Node* {
        eng::ui::Widget* item = test::found(list->getItem(row - 1), "the friend row");
        eng::Node* bg =
            test::found(item->getChildren().empty() ? nullptr : item->getChildren().front(), "its background");
        return bg->getChildByTag(InviteFriendLayer::kInviteButtonBase + row);
    };
    EXPECT_TRUE(button(1));
    EXPECT_TRUE(button(2));
    EXPECT_FALSE(button(3)) << "already invited";

    window->onTouchSpriteInvite(button(2));
    PayloadReader inv = next(MsgType(1, 1, 64)).reader();
    EXPECT_EQ(inv.readUnsignedChar(), 10);
    EXPECT_EQ(inv.readInt(), 502);
    // Two numbers read just to get to the text behind them.
    inv.readInt();
    inv.readInt();
    std::string text = inv.readString();
    EXPECT_EQ(StringTool::split(text, ",").size(), 6u) << text;
    EXPECT_EQ(text, "7002,7358,8,735812,欢乐,Ann，the，best");
    EXPECT_FALSE(logged("735812")) << "the invitation carries the password";

    // A button tag that points past the list sends nothing.
    eng::Node stray;
    stray.setTag(InviteFriendLayer::kInviteButtonBase + 9);
    window->onTouchSpriteInvite(&stray);
    EXPECT_FALSE(sent(MsgType(1, 1, 64)));

    table->onSendInvitedSuccess();
    EXPECT_TRUE(toastShown(ZQXMLManager::getInstance()->getZQStringFromXML("g_Game_Invite_Send_Success", "GameScene")));
    // sent() was called just before the success step and took everything, so this request must
    // come from that step: the page is fetched again to show who has been invited.
    EXPECT_TRUE(sent(MsgType(1, 1, 64)));

    // The server's word that an invitation went out does the same; one that it did not shows its text.
    struct Outcome {
        int flag;
        const char* text;
        std::string toast;
        bool asksAgain;
    };
    const Outcome outcomes[] = {{1, "", txt("g_Game_Invite_Send_Success", "GameScene"), true},
                                {0, "he is playing", "he is playing", false}};
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.flag);
        clearToasts();
        deliver(Msg::CommonEvent, globaltest::commonEvent(kOwn, 11, o.flag, o.text));
        step(2);
        // Exactly one: the outcome must not bring up both its own text and the general one.
        EXPECT_EQ(toasts().size(), 1u);
        EXPECT_TRUE(toastShown(o.toast));
        EXPECT_EQ(sent(MsgType(1, 1, 64)), o.asksAgain) << "the friend page asked again";
    }

    // Kind 3 is not what this window asked for, so its three rows must survive the frame.
    push(MsgType(1, 1, 63), friends(3, {{601, 0}}, 1));
    EXPECT_EQ(window->getmFUserList().size(), 3u) << "another list kind leaves the rows";
    push(MsgType(1, 1, 63), friends(9, {}, 0));
    EXPECT_FALSE(popups->getChildByTag(kPopupInviteFriends)) << "nobody to invite: the window goes";
}

// ---------------------------------------------------------------------------------------------
// Server text in markup and short passwords

TEST_F(RoomsLoopback, ServerTextStaysTextInMarkupAndPageFilesArePlainNames) {
    enterLobby();
    push(MsgType(6, 2, 41), matchList({{31, 2, "Evening Cup", 0, "1200"}}, {0}));
    MatchInfoDialog* dialog = openMatchDialog(31);
    ASSERT_TRUE(dialog);
    PayloadWriter detail;
    // The fee is the part in front of the bar. It holds two forms of line-break markup, and both
    // must appear as plain characters in the confirmation.
    detail.writeInt(31).writeString("Cup").writeString("20:00").writeString("[br]9<br/>9|x");
    detail.writeInt(30).writeInt(12).writeChar(1).writeChar(2).writeChar(1).writeChar(0).writeString("1200");
    detail.writeInt(3).writeShort(0).writeInt(0).writeString("").writeString("").writeChar(0);
    push(MsgType(6, 2, 43), detail);
    dialog->onMatchReqCallBack();
    std::string all;
    // The texts are joined before searching, because the confirmation may spread its line over
    // several nodes.
    for (const std::string& t : test::textsIn(dialog->getChildByTag(MatchInfoDialog::kConfirmTag))) all += t;
    EXPECT_NE(all.find("[br]9<br/>9"), std::string::npos) << "the fee is shown as it was sent: " << all;

    PayloadWriter page;
    page.writeChar(2).writeString("").writeShort(2);
    page.writeString("s").writeString("<img src='../../secret.png'/><font face='/etc/x.ttf'>rules</font>");
    page.writeString("s").writeString("<img src='res/Images/Common/ok_icon.png'/>");
    push(MsgType(17, 9, 3), page);
    EXPECT_TRUE(dialog->isRulesLoaded());
    EXPECT_EQ(logCount("page text names a file that is not a plain name"), 2);
}

// A timed match's sign-up confirmation tells the match gold brought in, unless the match plays
// without it (win type 1).
TEST_F(RoomsLoopback, ASignUpConfirmationTellsTheMatchGoldBroughtInUnlessTheMatchHasNone) {
    enterLobby();
    // The same match is sent twice with another win type. A new list replaces the stored one, so
    // each pass opens its dialog on fresh data.
    for (const auto& [winType, told] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(winType);
        push(MsgType(6, 2, 41), matchList({{31, 2, "Evening Cup", 0, "1200"}}, {winType}));
        MatchInfoDialog* dialog = openMatchDialog(31);
        ASSERT_TRUE(dialog);
        dialog->onMatchReqCallBack();
        eng::Node* confirm = test::found(dialog->getChildByTag(MatchInfoDialog::kConfirmTag), "the confirmation");
        // The line's first word, and whether it and every node above it up to the confirmation show.
        std::vector<eng::Node*> lines;
        // A named std::function, because a lambda held in an auto variable cannot call itself by
        // name. It visits the whole tree below the confirmation.
        std::function<void(eng::Node*)> collect = [&](eng::Node* n) {
            if (auto* l = dynamic_cast<eng::Label*>(n); l && l->getString() == "已带入") lines.push_back(l);
            for (eng::Node* c : n->getChildren()) collect(c);
        };
        collect(confirm);
        // The line exists in both cases and is merely hidden when the match plays without match
        // gold. Its presence therefore proves nothing, and visibility has to be checked.
        ASSERT_EQ(lines.size(), 1u);
        bool shown = true;
        // isVisible() tells about a node's own flag only. A hidden parent hides the line as well,
        // so the flags are combined all the way up to the confirmation.
        for (eng::Node* n = lines[0]; n && n != confirm; n = n->getParent()) shown = shown && n->isVisible();
        EXPECT_EQ(shown, told);
        // Dialogs are looked up by tag, so one left open could be found in the next pass in place
        // of the new one.
        dialog->removeFromParent();
    }
}

TEST_F(RoomsLoopback, ShortPasswordGivesRoomZeroAndMissingPiecesKeepTheirValues) {
    eng::UserDefault::getInstance()->setStringForKey("InviteLimit1", "1");
    enterLobby();
    InviteFightLayer* window = openInviteFight();
    ASSERT_TRUE(window);
    push(MsgType(6, 1, 49), offer());
    // Both passwords have no characters left once the last two are taken off: "7" is shorter than
    // that and "73" is exactly that long, so the room id is 0. The second reply also has a
    // multiple of 4; base and waiting time are missing in both.
    for (const char* reason : {"7", "73,4"}) {
        SCOPED_TRACE(reason);
        // The first accepted reply moved the client away from the lobby, so the second pass needs
        // a new lobby, window and offer before it can create again.
        if (!dynamic_cast<LobbyScene*>(running())) {
            enterLobby();
            window = openInviteFight();
            ASSERT_TRUE(window);
            push(MsgType(6, 1, 49), offer());
        }
        window->onCresteBtnEvent(nullptr);
        push(MsgType(0, 0, 0), root(MsgType(6, 1, 50), 0, reason));
        EXPECT_EQ(GameInviteDataManager::getInstance()->getRoomId(), 0);
        EXPECT_EQ(GameInviteDataManager::getInstance()->getBaseFortone(), 100) << "not sent: kept";
        EXPECT_EQ(GameInviteDataManager::getInstance()->getInviteWaitTime(), 600);
    }
    // The 4 from "73,4". It shows that the pieces which were sent are used even though later ones
    // are missing.
    EXPECT_EQ(GameInviteDataManager::getInstance()->getBaseMultiple(), 4);
}

}  // namespace
