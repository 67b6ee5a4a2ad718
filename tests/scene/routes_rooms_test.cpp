// The walk over the rows of the rooms: the lobby's room, match, chest and private-room rows, the
// main view's, the room chooser's, the match dialog's, the private-room window's and the friend
// invitation's. Each row's sample, cut anywhere or over-counted, changes nothing and leaves one
// drop line; whole, it acts.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/Net/ZQNetWorkManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomChestLayer.h"
#include "View/Room/RoomListLayer.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/GameFixture.h"
#include "support/RouteWalk.h"
#include "support/Toasts.h"
#include "RoomsPayloads.h"

namespace {

using namespace roomstest;
using test::Bytes;
using test::RouteSample;

// This id is set on UserData in SetUp, is the user in the root results built by rootOf, and is the
// first of the three players in the score record, so those payloads all concern the logged-in
// user.
constexpr int kOwn = 900;
// The match shared by the list, detail, signup and count samples. The MatchSignup refusal spells
// the same number out in its text, "31|the cup is off", so changing this constant means changing
// that string too.
constexpr int kMatch = 31;

// A table name is the first field of a sample. One message can have rows under several names:
// MatchDetail is walked through the lobby, the main view, the room chooser and the match dialog.
const char* const kLobby = "the lobby";
const char* const kLobbyRoot = "the lobby's root results";
const char* const kView = "the lobby's main view";
const char* const kViewRoot = "the lobby's main view root results";
const char* const kChooser = "the room chooser";
const char* const kDialog = "the match dialog";
const char* const kWindow = "the private-room window";
const char* const kWindowRoot = "the private-room window's root results";
const char* const kInvite = "the friend invitation";

// The states the rows act in.
const char* const kInLobby = "lobby";
// enterState compares these names by their text. A new state needs its own branch there, because a
// name without one ends at the final assertion and fails the test.
const char* const kChestOpen = "room chest open";
const char* const kWindowOpen = "private-room window open";
const char* const kDialogOpen = "match dialog open";
const char* const kMatchesListed = "matches listed";
const char* const kInviting = "friend invitation open at the table";
const char* const kRoomsListed = "room chooser open";

// The leaders of rooms 100 and 101, room 101 flagged; the first room's count raised past its rows.
Bytes roomLeaders(int firstCount = 2) {
    // Room 100 gets two rows, so a firstCount of 2 is true to the payload. With 40 the reader is
    // told of 38 more rows, and the few bytes of room 101 and the closing pairs cannot supply
    // them.
    PayloadWriter w;
    w.writeInt(0).writeShort(2);
    w.writeInt(100).writeString("").writeShort(int16_t(firstCount));
    w.writeInt(1).writeInt(7).writeString("Top").writeString("").writeInt(3).writeChar(2).writeChar(0).writeString("2710");
    w.writeInt(2).writeInt(8).writeString("Next").writeString("").writeInt(3).writeChar(0).writeChar(0).writeString(
        "2710");
    // Room 101 has a count of 0 and no rows, so the whole sample also covers an empty list between
    // two filled parts of the frame.
    w.writeInt(101).writeString("").writeShort(0);
    // The frame closes with one pair per room, the id and then its flag: 100 with 0 and 101 with
    // 1. The ids repeat those written above and must stay in step with them.
    w.writeInt(100).writeInt(0).writeInt(101).writeInt(1);
    return w.bytes();
}

// The payload builders return a PayloadWriter while a RouteSample holds finished bytes, so the
// builders' results pass through here.
Bytes b(const PayloadWriter& w) { return w.bytes(); }

Bytes inviteOffer() { return b(inviteRoomInfo({{7002, 2, "欢乐"}, {7003, 4, "癞子"}}, {{1, 100, 1, 8}})); }
// The offer carries two lists, and each is over-counted in a frame of its own: the first announces
// 9 entries where 2 are written, the second announces 4 where 1 is written. kEntries fills the
// place of the count that is not raised, so a failure points to one list.
std::vector<Bytes> inviteOfferOverCounted() {
    return {b(inviteRoomInfo({{7002, 2, "欢乐"}, {7003, 4, "癞子"}}, {{1, 100, 1, 8}}, 9)),
            b(inviteRoomInfo({{7002, 2, "欢乐"}, {7003, 4, "癞子"}}, {{1, 100, 1, 8}}, kEntries, 4))};
}
Bytes detail() { return b(matchDetail(kMatch, 2)); }
std::vector<Bytes> detailOverCounted() { return {b(matchDetail(kMatch, 2, 9))}; }
Bytes rulesPage() { return b(pageText(2, 2)); }
std::vector<Bytes> rulesPageOverCounted() { return {b(pageText(2, 2, 9))}; }
Bytes record() { return b(roomPlayList({kOwn, 901, 902}, 2)); }
// The record has three counts, and each variant raises one of them to 9. Raising them together
// would let the first bad count end the reading and leave the checks on the other two untried.
std::vector<Bytes> recordOverCounted() {
    return {b(roomPlayList({kOwn, 901, 902}, 2, 9)), b(roomPlayList({kOwn, 901, 902}, 2, kEntries, 9)),
            b(roomPlayList({kOwn, 901, 902}, 2, kEntries, kEntries, 9))};
}

// Builds the reply to a request of the given type, addressed to the own user. The samples use
// result 0 for the request that was done and 1 for the refused ones; reasonType stays 0 except in
// the MatchSignup row, which passes 9.
Bytes rootOf(int type, int result, const std::string& reason, int reasonType = 0) {
    return b(root(type, kOwn, result, reason, reasonType));
}

// Both the registration of the rows and the test instantiation read this list while static objects
// are being set up. A static inside the function is built on the first call, so both get the same
// finished vector whichever runs first.
const std::vector<RouteSample>& roomSamples() {
    // A row gives the table, the key within it, the message delivered, the whole payload, its
    // over-counted variants and the state to start from. Key and message are the same for plain
    // rows but differ for root results, where the key is the request answered and the message is
    // RootResult.
    static const std::vector<RouteSample> kSamples = {
        // The lobby's own rows.
        {kLobby, Msg::ChestOpened, Msg::ChestOpened, b(chestOpened(2, 2)), {b(chestOpened(2, 2, 9))}, kChestOpen},
        {kLobby, Msg::ChestList, Msg::ChestList, b(chestList({3, 0, 1})), {b(chestList({3, 0, 1}, 9))}, kChestOpen},
        {kLobby, Msg::RoomList, Msg::RoomList, b(roomList(2, 2)), {b(roomList(2, 2, 5)), b(roomList(2, 2, kEntries, 2))},
         kInLobby},
        {kLobby, Msg::InviteRoomInfo, Msg::InviteRoomInfo, inviteOffer(), inviteOfferOverCounted(), kWindowOpen},
        {kLobby, Msg::RoomPlayList, Msg::RoomPlayList, record(), recordOverCounted(), kInLobby},
        {kLobby, Msg::MatchList, Msg::MatchList, b(matchList({{kMatch, 1}, {32, 2}})),
         {b(matchList({{kMatch, 1}, {32, 2}}, 9))}, kInLobby},
        {kLobby, Msg::MatchDetail, Msg::MatchDetail, detail(), detailOverCounted(), kDialogOpen},
        {kLobby, Msg::MatchSignupCount, Msg::MatchSignupCount, b(signupCount(kMatch, 77)), {}, kMatchesListed},
        {kLobby, Msg::MatchSignupResult, Msg::MatchSignupResult, b(signupResult(kMatch, 1, 4)), {}, kInLobby},
        {kLobby, Msg::MatchBegin, Msg::MatchBegin, b(matchBegin("the cup begins")), {}, kInLobby},
        {kLobby, Msg::PageText, Msg::PageText, rulesPage(), rulesPageOverCounted(), kDialogOpen},
        // The lobby's root results.
        {kLobbyRoot, Msg::RequestInfo, Msg::RootResult, rootOf(Msg::RequestInfo, 0, "done"), {}, kInLobby},
        {kLobbyRoot, Msg::HallRequest, Msg::RootResult, rootOf(Msg::HallRequest, 1, "no table"), {}, kInLobby, 0, true,
         {"\"no table\""}, 4},
        {kLobbyRoot, Msg::InviteRoomInfo, Msg::RootResult, rootOf(Msg::InviteRoomInfo, 1, "closed"), {}, kWindowOpen},
        {kLobbyRoot, Msg::InviteRoomCreated, Msg::RootResult, rootOf(Msg::InviteRoomCreated, 1, "full"), {},
         kWindowOpen},
        {kLobbyRoot, Msg::JoinInviteRoom, Msg::RootResult, rootOf(Msg::JoinInviteRoom, 1, "no such room"), {},
         kWindowOpen},
        {kLobbyRoot, Msg::MatchSignup, Msg::RootResult, rootOf(Msg::MatchSignup, 1, "31|the cup is off", 9), {},
         kDialogOpen},
        // The main view.
        {kView, Msg::InviteRoomInfo, Msg::InviteRoomInfo, inviteOffer(), inviteOfferOverCounted(), kWindowOpen},
        // The lobby reads the score record itself, so this row's frame meets the lobby's reader.
        {kView, Msg::RoomPlayList, Msg::RoomPlayList, record(), recordOverCounted(), kWindowOpen},
        {kView, Msg::MatchDetail, Msg::MatchDetail, detail(), detailOverCounted(), kDialogOpen},
        {kView, Msg::PageText, Msg::PageText, rulesPage(), rulesPageOverCounted(), kDialogOpen},
        {kViewRoot, Msg::HallRequest, Msg::RootResult, rootOf(Msg::HallRequest, 1, "no table"), {}, kWindowOpen},
        {kViewRoot, Msg::InviteRoomInfo, Msg::RootResult, rootOf(Msg::InviteRoomInfo, 1, "closed"), {}, kWindowOpen},
        {kViewRoot, Msg::InviteRoomCreated, Msg::RootResult, rootOf(Msg::InviteRoomCreated, 1, "full"), {},
         kWindowOpen},
        {kViewRoot, Msg::JoinInviteRoom, Msg::RootResult, rootOf(Msg::JoinInviteRoom, 1, "no such room"), {},
         kWindowOpen},
        {kLobby, Msg::TopForRoom, Msg::TopForRoom, roomLeaders(), {roomLeaders(40)}, kRoomsListed},
        // The room chooser and its match dialog.
        {kChooser, Msg::MatchDetail, Msg::MatchDetail, detail(), detailOverCounted(), kDialogOpen},
        {kChooser, Msg::PageText, Msg::PageText, rulesPage(), rulesPageOverCounted(), kDialogOpen},
        {kDialog, Msg::MatchDetail, Msg::MatchDetail, detail(), detailOverCounted(), kDialogOpen},
        {kDialog, Msg::PageText, Msg::PageText, b(pageText(1, 1)), {b(pageText(1, 1, 5))}, kDialogOpen},
        // The private-room window.
        {kWindow, Msg::InviteRoomInfo, Msg::InviteRoomInfo, inviteOffer(), inviteOfferOverCounted(), kWindowOpen},
        {kWindowRoot, Msg::HallRequest, Msg::RootResult, rootOf(Msg::HallRequest, 1, "no table"), {}, kWindowOpen},
        {kWindowRoot, Msg::InviteRoomInfo, Msg::RootResult, rootOf(Msg::InviteRoomInfo, 1, "closed"), {},
         kWindowOpen},
        {kWindowRoot, Msg::InviteRoomCreated, Msg::RootResult, rootOf(Msg::InviteRoomCreated, 1, "full"), {},
         kWindowOpen},
        {kWindowRoot, Msg::JoinInviteRoom, Msg::RootResult, rootOf(Msg::JoinInviteRoom, 1, "no such room"), {},
         kWindowOpen},
        // Read and let go wherever they arrive: the whole sample changes nothing either, and is
        // read without a drop line.
        {kLobby, Msg::EnterRoomNotify, Msg::EnterRoomNotify, b(enterRoomNotify(901)), {}, kWindowOpen, 0, false},
        {kLobby, Msg::MatchLastWinners, Msg::MatchLastWinners, b(lastWinners({"Ann", "Bob"})),
         {b(lastWinners({"Ann", "Bob"}, 9))}, kInLobby, 0, false},
        {kView, Msg::EnterRoomNotify, Msg::EnterRoomNotify, b(enterRoomNotify(901)), {}, kWindowOpen, 0, false},
        {kWindow, Msg::EnterRoomNotify, Msg::EnterRoomNotify, b(enterRoomNotify(901)), {}, kWindowOpen, 0, false},
        // The friend invitation at a private table.
        {kInvite, Msg::FriendPage, Msg::FriendPage, b(friendPage(9, {501, 502}, 12)),
         {b(friendPage(9, {501, 502}, 12, 9))}, kInviting},
    };
    return kSamples;
}

// The variable exists for its initializer: as a namespace-scope constant it makes the registration
// run during static initialisation, before any test starts.
const bool kRoomRows = test::addRouteSamples(roomSamples());

class RoomRouteFixture : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // asked for here before the user data is touched.
        if (HasFatalFailure()) return;
        UserData* user = UserData::getInstance();
        user->setUserID(kOwn);
        user->setNickname("Ann");
        user->setGameGold("6000");
    }

    // The scene type is set before the scene runs, so code that asks for it on entry already finds
    // 2, the value used here for the lobby; openInvitation uses 3 for the table.
    LobbyScene* enterLobby() {
        LobbyScene* lobby = LobbyScene::create();
        GameGlobalDataManager::getInstance()->setCurSceneType(2);
        runScene(lobby);
        // Written after runScene, so whatever entering the scene does to the flag does not outlast
        // this line.
        network()->m_IsNotLogin = false;
        return lobby;
    }

    // Brings up the scene and window a sample needs. The assertions inside return from this
    // function alone, so a caller that goes on to use the window must check HasFatalFailure first.
    void enterState(const std::string& state) {
        // The invitation belongs to a game table, so this state is handled before a lobby is
        // created and returns without one.
        if (state == kInviting) {
            openInvitation();
            return;
        }
        LobbyScene* lobby = enterLobby();
        ASSERT_TRUE(lobby && lobby->getpMainView());
        MainViewLayer* view = lobby->getpMainView();
        if (state == kChestOpen) {
            RoomChestLayer* chest = RoomChestLayer::create();
            ASSERT_TRUE(chest);
            // The chest layer is created directly, without a server reply, and added under the
            // lobby's own tag for it, by which a lookup by tag finds it.
            addToRunning(chest, 200, LobbyTag::RoomChest);
        } else if (state == kWindowOpen) {
            // Goes through the main view's own opening call, and the tag check confirms that the
            // window really hangs under the view before any frame is delivered.
            view->openInviteFight();
            ASSERT_TRUE(view->getChildByTag(MainViewLayer::kInviteFightTag));
        } else if (state == kRoomsListed) {
            // The two rooms get ids 100 and 101, the same ids that roomLeaders writes. With other
            // ids the TopForRoom sample would name rooms that this chooser does not list.
            auto* list = new std::vector<GameRoom*>();
            for (int i = 0; i < 2; ++i) {
                auto* r = new GameRoom();
                r->setGZID(100 + i);
                r->setName("room" + std::to_string(i));
                r->setPlayType(2);
                list->push_back(r);
            }
            // The list is stored under play type 2 before the chooser for type 2 is created, so
            // the rooms are already there when the layer is built.
            ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, list);
            RoomListLayer* chooser = RoomListLayer::create(2);
            ASSERT_TRUE(chooser);
            addToRunning(chooser, 200, LobbyTag::RoomList);
        } else if (state == kMatchesListed || state == kDialogOpen) {
            // The chooser is opened by a MatchList reply, not by hand, so this state relies on the
            // MatchList row working. The reply lists matches 31 and 32, which gives the signup
            // count and the dialog a known match 31.
            deliver(Msg::MatchList, matchList({{kMatch, 1}, {32, 2}}));
            auto* chooser = dynamic_cast<RoomListLayer*>(view->getChildByTag(MainViewLayer::kMatchListTag));
            ASSERT_TRUE(chooser);
            if (state == kDialogOpen) {
                // Asks the chooser for match 31 as its request callback would. The dialog must
                // then hang under the chooser, not under the view, which is where the tag is
                // looked up.
                chooser->onMatchReqCallBack(kMatch);
                ASSERT_TRUE(chooser->getChildByTag(RoomListLayer::kMatchDialogTag));
            }
        } else {
            // The plain lobby needs nothing more. Any other name reaching this branch is a
            // misspelt or unhandled state, and it fails here instead of walking a row in the wrong
            // surroundings.
            ASSERT_EQ(state, kInLobby);
        }
        step(2);
    }

    // The invitation window of a private table, as the own seat's invite button opens it.
    void openInvitation() {
        GameLogicManager::getInstance()->setCurRoomType(3);
        GameBasicScene* table = GameBasicScene::create();
        ASSERT_TRUE(table);
        GameGlobalDataManager::getInstance()->setCurSceneType(3);
        runScene(table);
        GameInviteDataManager* invite = GameInviteDataManager::getInstance();
        invite->setGameZoneId(7002);
        invite->setRoomId(7358);
        invite->setPassWordStr("735812");
        GameLogicManager::getInstance()->GameInviteFriendCallBack(nullptr);
        ASSERT_TRUE(table->getGlobalUINode());
        ASSERT_TRUE(dynamic_cast<InviteFriendLayer*>(table->getGlobalUINode()->getChildByTag(kPopupInviteFriends)));
        step(2);
    }
};

// The parameter is added in a subclass, so that RoomListStart can use the same states from plain
// tests that take no sample.
class RoomRouteWalk : public RoomRouteFixture, public ::testing::WithParamInterface<RouteSample> {};

TEST_P(RoomRouteWalk, ACutFrameChangesNothing) {
    enterState(GetParam().state);
    // If the state was not reached, the walk would report cut frames that change nothing simply
    // because no window was there to change.
    if (HasFatalFailure()) return;
    walkRoute(GetParam());
}

// Makes one test per sample, named by routeSampleName. GoogleTest demands unique names within a
// suite, so rows that share a message must still come out with different names.
INSTANTIATE_TEST_SUITE_P(Rows, RoomRouteWalk, ::testing::ValuesIn(roomSamples()), test::routeSampleName);

// A reply whose first block holds one room (which starts the game in it) and whose second block
// is cut: the game is not started from a frame that is dropped.
PayloadWriter oneRoomThenTwo(bool cutSecond) {
    PayloadWriter w;
    w.writeUnsignedShort(2).writeInt(1001).writeInt(0).writeUnsignedShort(1);
    room(w, 11, "quick", 2, 100);
    w.writeChar(0);
    w.writeInt(1001).writeInt(0).writeUnsignedShort(2);
    room(w, 20, "room 0", 4);
    // The whole frame adds room 21, the zero that closes the block, as after the first one, and
    // one more zero at the end of the frame.
    if (!cutSecond) {
        room(w, 21, "room 1", 4);
        w.writeChar(0).writeChar(0);
    }
    return w;
}

class RoomListStart : public RoomRouteFixture {};

// Delivers the cut frame and then the whole one. The second delivery is the control: it shows that
// the same first block does start a game, so the silence after the cut frame comes from the drop.
TEST_F(RoomListStart, AOneRoomBlockBeforeACutBlockStartsNothing) {
    enterState(kInLobby);
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    deliver(Msg::RoomList, oneRoomThenTwo(true));
    step(2);
    EXPECT_TRUE(dynamic_cast<LobbyScene*>(scene())) << "still in the lobby";
    // The 7 is the fallback returned while "maxA" has no stored value, and starting the game
    // stores -1. Reading 7 back therefore means nothing was written; the check relies on the key
    // being unset when the test begins.
    EXPECT_EQ(defaults->getIntegerForKey("maxA", 7), 7) << "no game was started";
    // The text names the reader, so a drop line from another reader does not satisfy the check,
    // and two lines for one frame fail it.
    EXPECT_EQ(logCount("RoomList dropped by LobbyScene::parseRoomListData"), 1);

    deliver(Msg::RoomList, oneRoomThenTwo(false));
    EXPECT_EQ(defaults->getIntegerForKey("maxA", 7), -1) << "the one room's game is started";
}

}  // namespace

namespace {

// A negative count announces no entries: the reply is sound and reads as an empty list.
TEST_F(RoomListStart, ANegativeMatchCountIsAnEmptyList) {
    // The announced count is -3 and no entries follow. Read as an unsigned number it would be
    // huge, and the reply would be dropped as over-counted.
    enterState(kInLobby);
    deliver(Msg::MatchList, matchList({}, -3));
    GameZone& zone = ZQDataManager::getInstance()->m_gameZone;
    // The pointer is checked before it is followed, and it also carries meaning: a list that
    // exists and is empty shows that the reply was stored, while a null one would mean it was not.
    ASSERT_TRUE(zone.getMatchRooms(1));
    EXPECT_TRUE(zone.getMatchRooms(1)->empty());
    ASSERT_FALSE(test::toastTexts().empty());
    // The expected text comes from the same string table under its key, so rewording the message
    // there does not break the test.
    EXPECT_EQ(test::toastTexts().back(), ZQXMLManager::getInstance()->getZQStringFromXML("room_nomatch", "RoomListLayer"));
    // This shorter text matches a drop line from any reader, so the reply has to pass without a
    // single one.
    EXPECT_EQ(logCount(" dropped by "), 0);
}

// The list is first filled with two friends and checked, because an empty list at the end would
// prove nothing if it had been empty from the start.
TEST_F(RoomListStart, ANegativeFriendCountEmptiesTheListAndKeepsTheWindow) {
    enterState(kInviting);
    eng::Node* popups = test::found(dynamic_cast<GameBasicScene*>(scene()), "the GameBasicScene")->getGlobalUINode();
    auto* window = dynamic_cast<InviteFriendLayer*>(popups->getChildByTag(kPopupInviteFriends));
    // Fatal, since the window is dereferenced below. The cast yields null both when the tag is
    // missing and when another class sits under it.
    ASSERT_NE(window, nullptr) << "the InviteFriendLayer tagged kPopupInviteFriends";
    deliver(Msg::FriendPage, friendPage(9, {501, 502}, 2));
    ASSERT_EQ(window->getmFUserList().size(), 2u);
    deliver(Msg::FriendPage, friendPage(9, {}, 0, -2));
    // Comparing with the pointer kept from before fails if the reply closed the window or left
    // something else under its tag.
    EXPECT_EQ(popups->getChildByTag(kPopupInviteFriends), window) << "the window stays";
    EXPECT_TRUE(window->getmFUserList().empty());
    EXPECT_EQ(logCount(" dropped by "), 0);
}

}  // namespace
