// The walk over the rows read whatever scene runs: the global dispatch, its root results, the
// common events and the user results, and the login scene's rows. Each row's sample, cut anywhere
// or over-counted, changes nothing and leaves one drop line; whole, it acts.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BaseCore/GlobalView.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/GameGlobalDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Seats/NpcPlayer.h"
#include "View/Login/LoginScene.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Mail/MailLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Shop/FundLayer.h"
#include "support/RouteWalk.h"
#include "GlobalPayloads.h"
#include "TableFlowFixture.h"

namespace {

using namespace globaltest;
using test::RouteSample;
using tabletest::kOwn;

// These names go in the first field of a sample, with the row's key in the second. A message can
// need more than one table: an enter-game refusal is keyed by the request it answers under the
// root results, and by its result code in enterResult.
const char* const kGlobal = "the global dispatch";
const char* const kRoot = "the global root results";
const char* const kEvents = "the common events";
const char* const kResults = "the user results";
const char* const kLogin = "the login scene";
const char* const kLoginRoot = "the login scene's root results";

// The states the rows act in.
const char* const kInLobby = "lobby";
// Samples carry their state as one of these strings, and enterState compares them by content. A
// new state needs its own branch there, since a string that no branch matches gets the plain
// lobby.
const char* const kLockedRoom = "lobby with a locked room";
const char* const kMidHand = "mid-hand";
const char* const kPrivateHand = "mid-hand at a private table, the left player invited out";
const char* const kMatchHand = "mid-hand in a match";
const char* const kVipOpen = "VIP window open";
const char* const kFundOpen = "fund window open";
const char* const kBackpackOpen = "backpack open";
const char* const kProfileOpen = "profile open";
const char* const kSignInOpen = "sign-in open";
const char* const kMailOpen = "mail box open";
const char* const kOfficeOpen = "office open";
const char* const kLogonPending = "login, a log-on sent";

// Shared by the room that enterState locks and the event that unlocks it. The expected piece
// "locked: 3301=0" spells the number out, so it has to change along with this constant.
constexpr int kLockedZone = 3301;

Bytes b(const PayloadWriter& w) { return w.bytes(); }

// The row's key is the event kind, while the message type is CommonEvent for all of them. The
// empty braces mean there is no over-counted version to try. Call this overload directly when the
// payload is not addressed to kOwn, as kind 13 does for the left player.
RouteSample event(int kind, const PayloadWriter& payload, const char* state = kInLobby) {
    return {kEvents, kind, Msg::CommonEvent, b(payload), {}, state};
}
// Builds the event for kOwn from its five parameters, two of them texts. The state comes last, so
// a row that needs another state has to spell out p3, p4 and p5 first, even when they are just 0,
// 0 and "".
RouteSample event(int kind, int p1, const std::string& p2, int p3 = 0, int p4 = 0, const std::string& p5 = "",
                  const char* state = kInLobby) {
    return event(kind, commonEvent(kOwn, kind, p1, p2, p3, p4, p5), state);
}
// A sample checked by what it shows (and how long the first piece stays, where that tells rows apart).
RouteSample showing(RouteSample sample, std::vector<std::string> pieces, float seconds = 0) {
    // The sample is taken by value, so a row can be built, given its pieces and put into the list
    // in one expression. The time belongs to the first piece, so the order of the pieces matters
    // when seconds is set.
    sample.shows = std::move(pieces);
    sample.shownFor = seconds;
    return sample;
}
// Quotes at both ends make the piece stand for the whole text of a label, not for a part of some
// longer one.
std::string label(const std::string& text) { return "\"" + text + "\""; }
// An event whose text is a toast, shown so many seconds; the friend kinds' toast comes with the
// lists they ask again.
RouteSample toast(int kind, const std::string& text, float seconds, const char* state = kInLobby,
                  std::vector<std::string> asked = {}) {
    // The toast's own text goes in front because shownFor is about the first piece. For example,
    // toast(5, "friend added", 2.5f, kInLobby, {kBuddyListLast}) expects the quoted "friend added"
    // for 2.5 seconds, then the buddy list request.
    asked.insert(asked.begin(), label(text));
    return showing(event(kind, 0, text, 0, 0, "", state), asked, seconds);
}
// The requests the friend kinds send (the friend and application pages, the buddy list after).
const char* const kFriendPage = "01 01 40 01 00 00 00 00 0A 00 00 00 00 00 00 00 00 00";
// Differs from the friend page request only in its fourth byte, 02 instead of 01, so the whole
// line has to match to tell kind 7 from kind 8.
const char* const kApplicationPage = "01 01 40 02 00 00 00 00 0A 00 00 00 00 00 00 00 00 00";
// The newlines tie this request to its place. Appended to a page request, it has to be the very
// next line; with the "== sounds" heading after it, it has to be the last request before that
// section.
const char* const kThenBuddyList = "\n01 01 46\n";
// The buddy list asked last (the lobby has asked it once already).
const std::string kBuddyListLast = std::string(kThenBuddyList) + "== sounds";
// The dialog that says a game cannot start.
const std::string kStartRefused = "CommDialog #" + std::to_string(GlobalView::kStartGameFailedTag) + " ";
// A lobby setting stored as true.
std::string setOn(const std::string& key) { return "<entry key=\"" + key + "\" type=\"bool\" value=\"true\"/>"; }

// Every user result goes to kOwn with the same award text and numbers, so rows differ by kind,
// state and the two trailing texts. Kind 16 reads a picture and a name there, while kinds 17 and
// 18 send a list of awards in the first.
RouteSample result(int kind, const char* state, const std::string& t2 = "", const std::string& t3 = "") {
    return {kResults, kind, Msg::UserResult, b(userResult(kOwn, kind, 1, "the award", 7, t2, t3)), {}, state};
}
// The key is the request being answered, not the type of the frame: RootResult carries the answer
// to EnterGame, JoinInviteRoom and the rest. The login scene's root rows use this helper too,
// under their own table name.
RouteSample rootRow(const char* table, int answered, int result, const std::string& reason, int reasonType,
                    const char* state) {
    return {table, answered, Msg::RootResult, b(rootResult(answered, kOwn, result, reason, reasonType)), {}, state};
}

// The enter-game root result's rows, by its result.
RouteSample enterResult(int result, const std::string& reason) {
    // All of these answer the same request, so the result code has to be the key. Results 1, 2, 3
    // and 11 expect the refusal dialog, while 4 and 10 expect a new request to enter.
    return {"the enter-game results",
            result,
            Msg::RootResult,
            b(rootResult(Msg::EnterGame, kOwn, result, reason)),
            {},
            kInLobby};
}

// The same list feeds both the registration of covered rows and the test parameters, so a row
// added here is counted and walked together. The fifth field of a sample holds its over-counted
// payloads: resumeGame has three, one for each number that can claim too much, while a message
// without a list leaves the field empty.
const std::vector<RouteSample>& globalSamples() {
    // The static list below is filled on the first call, so later calls build this vector without
    // using it.
    const std::vector<int> players{kOwn, 7, 8};
    static const std::vector<RouteSample> kSamples = {
        // The global dispatch.
        {kGlobal, Msg::CommonEvent, Msg::CommonEvent, b(commonEvent(kOwn, 2, 0, "777")), {}, kInLobby},
        {kGlobal,
         Msg::UserResult,
         Msg::UserResult,
         b(userResult(kOwn, 16, 1, "a sword", 7, "pic", "Sword")),
         {},
         kInLobby},
        {kGlobal,
         Msg::InvitableFriends,
         Msg::InvitableFriends,
         b(invitableFriends({11, 12})),
         {b(invitableFriends({11, 12}, 9))},
         kInLobby},
        {kGlobal, Msg::GuildInfo, Msg::GuildInfo, b(guildInfo(0, 1, "the guild refused")), {}, kInLobby},
        {kGlobal, Msg::Maintenance, Msg::Maintenance, b(maintenance("server down at 3")), {}, kInLobby},
        {kGlobal,
         Msg::CommonGameOver,
         Msg::CommonGameOver,
         b(commonGameOver({kOwn, 7})),
         {b(commonGameOver({kOwn, 7}, 9))},
         kInLobby},
        {kGlobal,
         Msg::RecoveryGameNotify,
         Msg::RecoveryGameNotify,
         b(recoveryNotify(1001, 55, "the hall")),
         {},
         kInLobby},
        {kGlobal, Msg::MatchPlayerStatus, Msg::MatchPlayerStatus, b(matchStatus(7)), {}, kInLobby},
        {kGlobal, Msg::MatchChampions, Msg::MatchChampions, b(matchChampion(7, "champ")), {}, kInLobby},
        {kGlobal, Msg::MatchBye, Msg::MatchBye, b(matchBye(kOwn)), {}, kMatchHand},
        {kGlobal, Msg::MatchStart, Msg::MatchStart, b(matchStart(players)), {b(matchStart(players, 100))}, kInLobby},
        {kGlobal,
         Msg::MatchResume,
         Msg::MatchResume,
         b(matchResume(players)),
         {b(matchResume(players, 100)), b(matchResume(players, -1, 30000))},
         kInLobby},
        {kGlobal,
         Msg::ResumeGame,
         Msg::ResumeGame,
         b(resumeGame(players)),
         {b(resumeGame(players, 100)), b(resumeGame(players, -1, 30000)), b(resumeGame(players, -1, 2, 9))},
         kInLobby},
        {kGlobal,
         Msg::BackpackList,
         Msg::BackpackList,
         b(backpackList(kOwn, 2)),
         {b(backpackList(kOwn, 2, 9))},
         kInLobby},
        {kGlobal,
         Msg::TablePropInfo,
         Msg::TablePropInfo,
         b(tableProps(kOwn, 2)),
         {b(tableProps(kOwn, 2, 9)), b(tableProps(kOwn, 2, -1, 9))},
         kMidHand},

        // The global root results.
        showing(rootRow(kRoot, Msg::RootResult, 1, "logged in elsewhere", 0, kInLobby),
                {label("提 示"), label("logged in elsewhere")}),
        showing(rootRow(kRoot, Msg::EnterGame, 1, "the room is full", 0, kInLobby),
                {kStartRefused, label("the room is full")}),
        // Refused whatever the result, even one the enter-game rows read as a hand to go back to.
        showing(rootRow(kRoot, Msg::ContinueGame, 4, "not enough gold", 0, kInLobby),
                {kStartRefused, label("not enough gold")}),
        showing(rootRow(kRoot, Msg::JoinInviteRoom, 1, "no such room", 0, kInLobby), {label("no such room")}, 4),
        showing(enterResult(1, "the room is full"), {kStartRefused, label("the room is full")}),
        showing(enterResult(2, "not enough gold"), {kStartRefused, label("not enough gold")}),
        showing(enterResult(3, "the room is closed"), {kStartRefused, label("the room is closed")}),
        showing(enterResult(11, "too much gold"), {kStartRefused, label("too much gold")}),
        // Each asks to enter again: the hand it left ("back"), the match it left ("backmatch").
        showing(enterResult(4, "your hand still runs"),
                {label("your hand still runs"), "00 00 00 00 00 04 00 62 61 63 6B\n", "start 2 "}),
        showing(enterResult(10, "your match still runs"),
                {label("your match still runs"), "00 00 00 00 00 09 00 62 61 63 6B 6D 61 74 63 68\n"}),

        // The common events, each checked by what only its row shows.
        showing(event(1, kLockedZone, "", 0, 0, "", kLockedRoom), {"locked: 3301=0"}),
        showing(event(2, 0, "777"), {"gold 777 "}),
        showing(event(3, 0, "55"), {"diamonds 55 "}),
        // At the table, where the refused paid broadcast shows no toast.
        toast(4, "shown four seconds", 4, kMidHand),
        toast(5, "friend added", 2.5f, kInLobby, {kBuddyListLast}),
        toast(6, "asked", 2.5f, kInLobby, {kApplicationPage + std::string(kThenBuddyList)}),
        toast(7, "an application", 2.5f, kInLobby, {kApplicationPage}),
        toast(8, "the list changed", 2.5f, kInLobby, {kFriendPage + std::string(kThenBuddyList)}),
        showing(event(9, 0, "123456"), {"key=\"WinMax\" type=\"string\" value=\"123456\""}),
        showing(event(10, 0, "1,2,3,pw,happy,Ann"), {"invited 3 "}),
        toast(11, "not sent", 2.5f),
        toast(12, "shown three seconds", 3),
        showing(event(13, commonEvent(tabletest::kLeft, 13, tabletest::kPlay, ""), kPrivateHand),
                {"seat " + std::to_string(tabletest::kLeft) + " invited out 0 points 500"}),
        showing(event(14, 0, "5,1201,9,pw,1,2,4,6,100,8,2,happy,60,30"), {"invite 1201 buddies 0 multiple 6 "}),
        toast(15, "the final starts", 7, kMatchHand),
        showing(event(16, 1, "shown six seconds"), {label("shown six seconds")}, 6),
        showing(event(17, 12, "promoted", 3, 2, "4"), {"'LevelUpLayer' shown"}),
        showing(event(19, 1, "a|b|c|d|e", 2), {"key=\"HappyLimit\" type=\"string\" value=\"a\""}),
        showing(event(20, 0, ""), {setOn("activity_notice")}),
        showing(event(21, 0, ""), {setOn("office_hot_1")}),
        showing(event(22, 0, ""), {setOn("office_hot_2")}),
        showing(event(23, 300, "rename", 0, 1), {" price 300 "}),
        toast(24, "a paid notice", 4),
        showing(event(25, 4, "an office card", 1, 0, "details"), {"offer 4 an office card"}),
        showing(event(26, 1001, "1:2:gold:pic:1", 0, 0, "come back"), {"NewMagicLayer #1020 "}),
        showing(event(27, 1, "relief", 2000), {"BrokeHelpLayer #10101011 "}),
        showing(event(28, 1, "", 0x31, 0, "", kMidHand), {"CardSprite #301 "}),
        showing(event(29, 1, "3", 2, 3, "top", kVipOpen), {label("再充值1元即可成为VIP1")}),
        showing(event(30, 1, "bottom", 0, 0, "the fifth level", kVipOpen), {label("the fifth level")}),
        showing(event(31, 0, "VIP help", 0, 0, "more VIP help", kVipOpen), {label("VIP help"), label("more VIP help")}),
        showing(event(32, 1, "tip", 0, 0, "five"), {label("继续充值"), label("five")}),
        showing(event(33, 0, ""), {setOn("has_award_key")}),
        showing(event(34, 0, "rate us"), {"'pinglun' shown", label("rate us")}),
        showing(event(35, 0, "1:2:gold:pic:1", 0, 0, "your award"), {label("VIP奖励"), label("your award")}),
        showing(event(37, 1, "", 4), {" vip 4 ", "vip status 1"}),
        showing(event(38, 0, "the fund notice"), {label("the fund notice")}),
        showing(event(39, 0, "1:2:gold:pic:1", 0, 3, "", kFundOpen), {label("3钻石")}),
        showing(event(40, 0, "fund help", 0, 0, "more fund help", kFundOpen), {label("fund help"), label("more fund help")}),
        showing(event(41, 0, ""), {" privilege 1 "}),
        showing(event(42, 2, "1:2:gold:pic:0:0", 0, 0, "", kMidHand), {"'InGameAward'"}),
        showing(event(43, 0, ""), {" fund 1 "}),
        showing(event(45, 0, ""), {"'dailyRed' shown", " daily 1 "}),
        showing(event(46, 2, "a card", 0, 0, "", kBackpackOpen), {label("拥有：3")}),
        toast(47, "shown two seconds", 2),
        showing(event(52, 0, "a:not ready|b:spare|c:video"), {"ad tips not ready|spare|video"}),
        showing(event(53, 0, "a notice with a title", 0, 0), {label("提 示"), label("a notice with a title")}),
        showing(event(54, 0, "log on again", 0, 0, "", kProfileOpen), {"'profileLoginOut' shown", label("log on again")}),

        // The user results.
        // Signing in takes the day's button away; a supplied day says so in a toast.
        showing(result(14, kSignInOpen), {label("恭喜获得以下奖励"), "SpriteE #1 '' hidden @136.0,189.0"}),
        showing(result(15, kSignInOpen), {label("补签成功！"), label("恭喜获得以下奖励")}),
        showing(result(16, kInLobby, "pic", "Sword"), {"'ItemInfoDialog' shown", label("Sword")}),
        showing(result(17, kMailOpen, "1:2:gold:pic:1"), {"'mailAwardDio' shown"}),
        showing(result(18, kOfficeOpen, "1:2:gold:pic:1"), {"'rewards' shown"}),

        // The login scene.
        {kLogin, Msg::LogonProfile, Msg::LogonProfile, b(logonProfile(kOwn, "me again")), {}, kLogonPending},
        showing(rootRow(kLoginRoot, Msg::RequestInfo, 0, "code sent", -1, kLogonPending), {label("code sent")}),
        showing(rootRow(kLoginRoot, Msg::Logon, 1, "wrong password", 0, kLogonPending),
                {"CommDialog #-1 ", label("wrong password")}),
    };
    // The reference stays valid until the program ends, because the list is a function-local
    // static and not a temporary.
    return kSamples;
}
// The bool exists so that the samples are registered while the file's statics are set up, before a
// test runs. It has to stay below kBuddyListLast and kStartRefused: statics of one file are
// initialized from top to bottom, and globalSamples() reads both strings.
const bool kGlobalRows = test::addRouteSamples(globalSamples());

// Builds on the table fixture because some rows act in the middle of a hand; the lobby and login
// states are added here. Each sample becomes a test of its own, with its own setup and teardown.
class GlobalRouteWalk : public tabletest::TableFlow, public ::testing::WithParamInterface<RouteSample> {
protected:
    // An empty scene replaces the lobby, login or table first, and a frame passes for the change,
    // so the scene under test is no longer the running one when the base fixture takes its own
    // state down.
    void TearDown() override {
        runScene(eng::Scene::create());
        step();
        tabletest::TableFlow::TearDown();
    }

    void startLobby() {
        LobbyScene* lobby = LobbyScene::create();
        ASSERT_NE(lobby, nullptr);
        runScene(lobby);
        step();
    }
    // Puts a window straight under the running scene, so the row finds it already open. The tag is
    // the one from LobbyTag, and 200 is the order at which the lobby opens its own windows.
    void open(eng::Node* window, int tag) {
        ASSERT_NE(window, nullptr);
        scene()->addChild(window, 200, tag);
        step();
    }
    void startLogin() {
        // The login type is global state, so it is set before the scene is created and
        // initialized.
        GameGlobalDataManager::getInstance()->setLoginFromType(1);
        LoginScene* login = new LoginScene();
        ASSERT_TRUE(login->init());
        // Hands over the reference that new left with this function. The scene is passed to
        // runScene before the next step, so it is already in use when a frame runs.
        login->autorelease();
        runScene(login);
        step();
        // The screen polls the connection only once a log-on is sent.
        login->sendLogonByAcount("1001", "pw");
        // One frame with the log-on sent, before settle takes the loading indicator away.
        step();
        settle();
    }

    // Brings the game to the named state and then lets it go quiet, so that what walkRoute sees
    // next comes from the frame it delivers. Login and table states return early; the others share
    // the lobby, with something prepared before it starts or one window opened after.
    void enterState(const std::string& state) {
        if (state == kLogonPending) return startLogin();
        if (state == kMidHand || state == kPrivateHand || state == kMatchHand) {
            // The private hand asks for 3 because its row acts on the left player; the other two
            // hands ask for 2.
            enterTable(state == kPrivateHand ? 3 : 2);
            dealt();
            // Set after the deal, so the hand starts in the same way as a plain one and becomes a
            // match hand afterwards.
            if (state == kMatchHand) logic()->setCurRoomType(1);
            if (state == kPrivateHand) {
                // The same play id is in the payload of event 13, which names the left seat and
                // this play.
                GameGlobalDataManager::getInstance()->setCurPlayId(tabletest::kPlay);
                ASSERT_NE(logic()->leftSeat(), nullptr);
                // The row has to start from true: event 13 expects "invited out 0", which would
                // prove nothing if the flag were already off.
                logic()->leftSeat()->setIsInviteOut(true);
            }
            return settle();
        }
        if (state == kLockedRoom) {
            auto* rooms = new std::vector<GameRoom*>();
            GameRoom* room = new GameRoom();
            room->setGZID(kLockedZone);
            // Starts locked so that the change can be seen: event 1 names this zone and expects
            // "locked: 3301=0", the flag gone from 1 to 0.
            room->setLockFlag(1);
            rooms->push_back(room);
            // The room has to be in the zone data before startLobby below, so that the lobby is
            // created with it in place.
            ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, rooms);
        }
        startLobby();
        // A state names one window, so at most one of these branches runs. They come after
        // startLobby because open adds the window to the scene then running.
        if (state == kVipOpen) open(VipLayer::create(), LobbyTag::Vip);
        if (state == kFundOpen) open(FundLayer::create(), LobbyTag::Fund);
        if (state == kBackpackOpen) {
            // One item, selected as the list shows it: the card dialog is about it.
            BackpackDataStruct item;
            item.MagicID = 100;
            // Event 46 expects the text 拥有：3, which is this count, and its sample sends the same
            // name, "a card".
            item.MagicCount = 3;
            item.MagicName = "a card";
            // Replaces the whole list before the layer is created, so the backpack holds this one
            // item and nothing from elsewhere.
            UserData::getInstance()->backpackVector = {item};
            BackpackLayer* pack = BackpackLayer::create();
            open(pack, LobbyTag::Backpack);
            // Called once the window is in the scene and has had a frame, so the list is filled
            // from the vector set above.
            pack->reflashListView();
        }
        // The profile shown is the player's own, the id being passed as text.
        if (state == kProfileOpen) open(UserInfoLayer2::createWithUserid(std::to_string(kOwn), 1), LobbyTag::Profile);
        if (state == kSignInOpen) open(SignInLayer::create(), LobbyTag::SignIn);
        if (state == kMailOpen) open(MailLayer::create(), LobbyTag::Mail);
        if (state == kOfficeOpen) open(OfficeLayer::create(), LobbyTag::Office);
        // What the lobby's entry asked and showed is not the row's doing.
        stepSeconds(1);
        settle();
    }
    // The loading indicator that the first frame received takes away is not the row's doing either.
    void settle() {
        GlobalView::getInstance()->closeLoading();
        // Gives the closed indicator a frame to go, so its disappearance is not taken for an
        // effect of the frame delivered next.
        step();
    }
};

TEST_P(GlobalRouteWalk, ACutOrOverCountedFrameChangesNothing) {
    enterState(GetParam().state);
    // An ASSERT that fails inside a helper leaves that helper but not the test, so the failure has
    // to be asked for here. Without the check the walk would run in a state that was never
    // reached.
    if (HasFatalFailure()) return;
    walkRoute(GetParam());
}

// The names come from routeSampleName, and GoogleTest wants each of them to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Rows, GlobalRouteWalk, ::testing::ValuesIn(globalSamples()), test::routeSampleName);

}  // namespace
