// The walk over the card table's rows: the controller's table messages, the scene's own rows and
// its root results, each in the state it acts in (support/RouteWalk.h).
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "Control/Data/FlashMsg.h"
#include "Control/Data/UserData.h"
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "HostClasses.h"
#include "View/GameScene/Seats/GameTaskLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Social/FriendLayer.h"
#include "View/WindowTags.h"
#include "scene/GlobalPayloads.h"
#include "scene/OfficePayloads.h"
#include "scene/ProfilePayloads.h"
#include "scene/ShopPayloads.h"
#include "scene/SocialPayloads.h"
#include "scene/TablePayloads.h"
#include "support/RouteWalk.h"

namespace {

using namespace tabletest;
using test::RouteSample;

const char* const kTable = "the table";
const char* const kController = "the game-flow controller";
const char* const kRoots = "the table's root results";

// The points balance, 200 against two losses of 100. The right seat's row alone carries cards, so
// both a filled and an empty card text are read.
std::vector<OverRow> threeRows() {
    return {{kOwn, 200, 0, "", 1}, {kRight, -100, 0, bytes({0x11, 0x12}), 0}, {kLeft, -100, 0, "", 0}};
}

StartMsg nextHand() {
    StartMsg m;
    m.playId = kPlay + 1;
    m.keepWins = 2;
    m.rewards = 1;
    return m;
}
// Built from nextHand() so that the over-count is the one difference from the whole frame. The
// rules and the rewards each have their own variant; with both raised in one frame, a failure on
// the first would hide how the second is handled.
StartMsg withExtraRules() {
    StartMsg m = nextHand();
    m.extraRules = 100;
    return m;
}
StartMsg withExtraRewards() {
    StartMsg m = nextHand();
    m.extraRewards = 100;
    return m;
}

Bytes b(const PayloadWriter& w) { return w.bytes(); }

// A root result as the server writes it: the request's type, user, result, reason, reason type.
Bytes root(int type, int result, const std::string& reason, int reasonType) {
    // Three bytes of type, high byte first, so that the receiver can tell which request is being
    // answered. The user is always the own seat here, as the results answer the player's own
    // requests.
    PayloadWriter w;
    w.writeUnsignedChar(uint8_t(type >> 16)).writeUnsignedChar(uint8_t(type >> 8)).writeUnsignedChar(uint8_t(type));
    w.writeInt(kOwn).writeChar(int8_t(result)).writeString(reason).writeShort(int16_t(reasonType));
    return w.bytes();
}

Bytes broadcasts() {
    PayloadWriter w;
    w.writeInt(0).writeShort(1).writeInt(1).writeChar(0).writeString("for both").writeChar(0).writeString("1,2");
    return w.bytes();
}

Bytes oldGameRecord() {
    PayloadWriter w;
    w.writeInt(kRight).writeInt(kGameId).writeShort(2).writeInt(300).writeString("t").writeString("50%");
    w.writeInt(5).writeInt(10).writeString("3p").writeString("3t");
    return w.bytes();
}

// The second count, 2, is followed by two entries of eight bytes each: 1 + 4 + 1 + 2. An entry
// added here needs that count changed with it.
Bytes inviteOffer() {
    PayloadWriter w;
    w.writeShort(1).writeInt(7002).writeChar(2).writeString("fun");
    w.writeShort(2).writeChar(0).writeInt(0).writeChar(21).writeShort(8);
    w.writeChar(5).writeInt(3000).writeChar(22).writeShort(16);
    return w.bytes();
}

// `extra` raises the count and writes no row for it: vipDesc(100) claims 102 descriptions and
// holds two, so a reader that trusts the count runs off the end of the frame.
Bytes vipDesc(int extra = 0) {
    PayloadWriter w;
    w.writeShort(0).writeShort(int16_t(2 + extra));
    w.writeInt(1).writeString("vip one").writeInt(2).writeString("vip two");
    return w.bytes();
}

// Works as vipDesc() does: with 100 extra the frame claims 101 rows and holds one.
Bytes classicPrivileges(int extra = 0) {
    PayloadWriter w;
    w.writeShort(0).writeShort(int16_t(1 + extra));
    w.writeChar(1).writeString("page").writeString("name").writeChar(2);
    return w.bytes();
}

// The user has to be the right seat, because the "profile open" state opens the profile of that
// player.
profiletest::Basic basicOfRight() {
    profiletest::Basic basic;
    basic.userId = kRight;
    basic.nick = "righty";
    return basic;
}

// Rows whose message shows nothing at the table: the walk checks their cuts and that the whole
// frame is read without a drop.
const char* const kShowsNothing = "between hands, shows nothing";
// These two names do double work. enterState treats them as "between hands" and "dealt", and the
// test body uses them to choose walkQuietRoute over walkRoute.
const char* const kShowsNothingMidHand = "dealt, shows nothing";

// A row gives its group, the code it is listed under, the message type that is delivered, the
// whole frame, the over-counted frames and the state. For root results the code and the type
// differ: the code is the request being answered, while the frame arrives as Msg::RootResult. An
// empty list of over-counted frames leaves the cuts and the whole frame to walk.
const std::vector<RouteSample>& tableSamples() {
    static const std::vector<RouteSample> kSamples = {
        // The controller's table messages.
        {kController, Msg::GameChat, Msg::GameChat, b(chatPayload(kRight, "hello")), {}, "dealt"},
        {kController, Msg::Substitute, Msg::Substitute, b(trusteePayload(kOwn, 0)), {}, "playing"},
        {kController, Msg::MatchPerformance, Msg::MatchPerformance, b(matchPerformancePayload(2)),
         {b(matchPerformancePayload(2, 100))}, "match between hands"},
        {kController, Msg::MatchGameOver, Msg::MatchGameOver, b(matchOverPayload(0)), {b(matchOverPayload(0, 100))},
         "match mid-hand"},
        {kController, Msg::GameStart, Msg::GameStart, b(startPayload(nextHand())),
         {b(startPayload(withExtraRules())), b(startPayload(withExtraRewards()))}, "playing"},
        {kController, Msg::PlayCards, Msg::PlayCards, b(playPayload(kOwn, bytes({0x11}), kRight, bytes({0x11}))), {},
         "playing"},
        {kController, Msg::GameOver, Msg::GameOver, b(gameOverPayload(threeRows(), 0, kPlay, 0, 0, 20)),
         {b(gameOverPayload(threeRows(), 0, kPlay, 100, 0, 20)), b(gameOverPayload(threeRows(), 0, kPlay, 0, 100, 20))},
         "playing"},
        {kController, Msg::CallLord, Msg::CallLord, b(callPayload(kOwn, 1, kRight, 2)), {}, "dealt"},
        {kController, Msg::GrabLord, Msg::GrabLord, b(grabPayload(kRight, 1, 2, kLeft)), {}, "called"},
        {kController, Msg::OpenHand, Msg::OpenHand, b(openHandPayload(kRight, bytes({0x11, 0x12, 0x13}))), {},
         "dealt"},
        {kController, Msg::Doubling, Msg::Doubling, b(jiaBeiPayload(kOwn, 1, 0)), {}, "doubling"},

        // The scene's own rows.
        {kTable, Msg::PropUseInfo, Msg::PropUseInfo, b(propThrowPayload(10011110, kRight, kOwn)), {},
         kShowsNothingMidHand},
        {kTable, Msg::UserGameInfo, Msg::UserGameInfo, oldGameRecord(), {}, kShowsNothing},
        {kTable, Msg::Broadcasts, Msg::Broadcasts, broadcasts(), {}, "between hands"},
        {kTable, Msg::UserBasicInfo, Msg::UserBasicInfo, b(profiletest::basic(basicOfRight())), {}, "profile open"},
        {kTable, Msg::UserGameInfoNew, Msg::UserGameInfoNew, b(gameInfoNewPayload()), {}, "profile open"},
        {kTable, Msg::TaskList, Msg::TaskList, b(officetest::taskList(0, 5, {officetest::Task()})), {},
         "task panel open"},
        {kTable, Msg::OfficeInfo, Msg::OfficeInfo, b(officetest::officeInfo({officetest::Step()})), {},
         "between hands"},
        {kTable, Msg::OfficePrivilegeDesc, Msg::OfficePrivilegeDesc, classicPrivileges(), {classicPrivileges(100)},
         "office open"},
        {kTable, Msg::VipDesc, Msg::VipDesc, vipDesc(), {vipDesc(100)}, "office open"},
        {kTable, Msg::QuickChargeMenu, Msg::QuickChargeMenu, b(shoptest::quickMenu({19, 8})), {}, "priced"},
        {kTable, Msg::ChargeMenu, Msg::ChargeMenu, b(chargeMenu(13, {19, 35}, 2)), {b(chargeMenu(13, {19}, 0, 100))},
         "priced"},

        // The root results.
        {kRoots, Msg::RequestInfo, Msg::RootResult, root(Msg::RequestInfo, 1, "done", 0), {}, "between hands"},
        {kRoots, Msg::PlayCards, Msg::RootResult, root(Msg::PlayCards, 1, "出牌不符合规则", 0), {}, "playing"},
        {kRoots, Msg::MatchSignup, Msg::RootResult, root(Msg::MatchSignup, 1, "a|full|b", 9), {}, "between hands"},
        {kRoots, Msg::HallRequest, Msg::RootResult, root(Msg::HallRequest, 1, "no", 0), {},
         "private-room window open"},
        {kRoots, Msg::InviteRoomInfo, Msg::RootResult, root(Msg::InviteRoomInfo, 1, "no", 0), {},
         "private-room window open"},
        {kRoots, Msg::InviteRoomCreated, Msg::RootResult, root(Msg::InviteRoomCreated, 1, "no", 0), {},
         "private-room window open"},
        {kRoots, Msg::JoinInviteRoom, Msg::RootResult, root(Msg::JoinInviteRoom, 1, "no", 0), {},
         "private-room window open"},
        {kRoots, Msg::FriendOperation, Msg::RootResult, root(Msg::FriendOperation, 1, "no", 7), {}, "friends open"},
        {kRoots, Msg::ChargeOrder, Msg::RootResult, root(Msg::ChargeOrder, 1, "refused", 0), {}, "between hands"},
        {kTable, Msg::UseItemResult, Msg::UseItemResult, b(itemUsePayload(1, 10011112, kOwn, kLeft)), {}, "dealt"},
        {kTable, Msg::GiftPackInfo, Msg::GiftPackInfo, b(packInfoPayload({{7, "gift"}, {2, "rose"}})),
         {b(packInfoPayload({{7, "gift"}}, 100))}, "between hands"},
        {kTable, Msg::MatchBegin, Msg::MatchBegin, b(matchBeginPayload("the cup begins")), {}, "between hands"},
        {kTable, Msg::RoomUserAction, Msg::RoomUserAction, b(roomAction(kOwn, 11, 3)), {}, "private room"},
        {kTable, Msg::RoomPlayList, Msg::RoomPlayList,
         b(playListPayload({{kOwn, 10}, {kRight, -3}, {kLeft, -7}}, {{kOwn, 10}, {kRight, -3}, {kLeft, -7}})),
         {b(playListPayload({{kOwn, 10}}, {{kOwn, 10}}, 0, 100)),
          b(playListPayload({{kOwn, 10}}, {{kOwn, 10}}, 1, 100)),
          b(playListPayload({{kOwn, 10}}, {{kOwn, 10}}, 2, 100))},
         "private room mid-hand"},
        {kTable, Msg::EnterRoomNotify, Msg::EnterRoomNotify, b(enterRoomPayload({3, kRight, "righty", 1, 5})), {},
         "private room"},
        {kTable, Msg::NewItems, Msg::NewItems, b(newItems(1119, 2)), {b(newItems(1119, 2, 100))}, "between hands"},
        {kTable, Msg::ChargeResult, Msg::ChargeResult, b(chargeResult(1, 5)), {}, "between hands"},
    };
    return kSamples;
}
// The constant exists for its initialiser, which registers the rows during static initialisation.
// Each list below has its own such line; a new list needs one too, besides its INSTANTIATE line at
// the end.
const bool kTableRows = test::addRouteSamples(tableSamples());

// Rows of the table that hand the frame to an open window's own reader (the friends window, the
// private-room window).
const std::vector<RouteSample>& windowReaderSamples() {
    // The rows that start with the window closed also name a piece of text the result must
    // contain: the window's class and its tag. The space after the number closes it, so that a tag
    // of 12 would not be found inside 123.
    static const std::vector<RouteSample> kSamples = {
        {kTable, Msg::FriendApplications, Msg::FriendApplications,
         b(socialtest::applications(2, socialtest::applicants(2, 4001, 1))), {}, "friends open"},
        {kTable, Msg::FriendPage, Msg::FriendPage,
         b(socialtest::players(1, 50, 2, {socialtest::player(4001), socialtest::player(4002)})), {}, "friends open"},
        {kTable, Msg::InviteRoomInfo, Msg::InviteRoomInfo, inviteOffer(), {}, "private-room window open"},
        // With the window closed: it opens for a whole reply only.
        {kTable, Msg::FriendApplications, Msg::FriendApplications,
         b(socialtest::applications(2, socialtest::applicants(2, 4001, 1))), {}, "between hands", 0, true,
         {"FriendLayer #" + std::to_string(kTableFriends) + " "}},
        {kTable, Msg::FriendPage, Msg::FriendPage,
         b(socialtest::players(1, 50, 2, {socialtest::player(4001), socialtest::player(4002)})), {}, "between hands",
         0, true, {"FriendLayer #" + std::to_string(kTableFriends) + " "}},
        {kTable, Msg::OfficePrivilegeDesc, Msg::OfficePrivilegeDesc, classicPrivileges(), {classicPrivileges(100)},
         "between hands", 0, true, {"OfficeLayer #" + std::to_string(kTableOffice) + " "}},
        // A ladder without steps, with a byte after it that is not read.
        {kTable, Msg::OfficeInfo, Msg::OfficeInfo, b(officetest::officeInfo({}).writeChar(1)), {}, "between hands", 2,
         true, {"OfficeLayer #" + std::to_string(kTableOffice) + " "}},
    };
    return kSamples;
}
const bool kWindowRows = test::addRouteSamples(windowReaderSamples());

// The controller's rows for the action code inside a room user action, each delivered whole and
// checked by what it shows (leaving and being removed show the same).
const std::vector<RouteSample>& roomActSamples() {
    // All rows deliver the same message type, and the action code inside the frame tells them
    // apart. The two ready words differ only in place: x 1379 for the right seat and 541 for the
    // left, both at height 642. After PointsCleared both other seats must read 0, which is a
    // change because the state seats them with 5 and 7.
    static const char* const kActs = "the room user actions";
    static const std::vector<RouteSample> kSamples = {
        // The ready word over the right seat, then over the left one.
        {kActs, RoomAct::Ready, Msg::RoomUserAction, b(roomAction(kRight, RoomAct::Ready)), {}, "private room, seated",
         0, true, {"SpriteE #-1 '' shown @1379.0,642.0"}},
        {kActs, RoomAct::Continue, Msg::RoomUserAction, b(roomAction(kLeft, RoomAct::Continue)), {},
         "private room, seated", 0, true, {"SpriteE #-1 '' shown @541.0,642.0"}},
        {kActs, RoomAct::Leave, Msg::RoomUserAction, b(roomAction(kRight, RoomAct::Leave)), {}, "private room, seated"},
        {kActs, RoomAct::Removed, Msg::RoomUserAction, b(roomAction(kRight, RoomAct::Removed)), {}, "private room, seated"},
        {kActs, RoomAct::SeriesOver, Msg::RoomUserAction, b(roomAction(kOwn, RoomAct::SeriesOver, 1)), {},
         "private room, seated", 0, true, {"\"本场对局已结束\""}},
        {kActs, RoomAct::PointsCleared, Msg::RoomUserAction, b(roomAction(kOwn, RoomAct::PointsCleared)), {},
         "private room, seated", 0, true,
         {"seat " + std::to_string(kLeft) + " invited out 0 points 0", "seat " + std::to_string(kRight) + " invited out 0 points 0"}},
    };
    return kSamples;
}
const bool kRoomActRows = test::addRouteSamples(roomActSamples());

// The controller's rows for the phase inside a resumed hand, each delivered whole at a running
// table (the resume's own row walks its over-counts).
const std::vector<RouteSample>& resumePhaseSamples() {
    static const char* const kPhases = "the resumed hand's phases";
    // The hand sizes for the phases before any card is played: 17 for each seat. The Play row
    // below passes its own sizes instead.
    const std::vector<ResumeSeat> seated = {{kOwn, 17}, {kRight, 17}, {kLeft, 17}};
    // Fills in what the bidding phases have in common, so a row gives just the phase and the seat
    // to act. The capture by reference is used only while kSamples is being built; the samples
    // hold finished bytes, and nothing refers to `seated` afterwards.
    auto resume = [&](int phase, int next) {
        return b(resumePayload(phase, next, kRight, 0, "", "", ownCards(), seated));
    };
    // In the Play row the own hand must agree with its seat's count: 17 cards, less the first one,
    // plus the three of 0x31 to 0x33, makes 19. The card texts before it are the single card 0x11.
    static const std::vector<RouteSample> kSamples = {
        {kPhases, HandPhase::Call, Msg::ResumeGame, resume(HandPhase::Call, kOwn), {}, "between hands"},
        {kPhases, HandPhase::Grab, Msg::ResumeGame, resume(HandPhase::Grab, kOwn), {}, "between hands"},
        {kPhases, HandPhase::Double, Msg::ResumeGame, resume(HandPhase::Double, kRight), {}, "between hands"},
        {kPhases, HandPhase::OpenHand, Msg::ResumeGame, resume(HandPhase::OpenHand, kOwn), {}, "between hands"},
        {kPhases,
         HandPhase::Play,
         Msg::ResumeGame,
         b(resumePayload(HandPhase::Play, kOwn, kOwn, kOwn, bytes({0x11}), bytes({0x11}),
                         ownCards().substr(1) + bytes({0x31, 0x32, 0x33}), {{kOwn, 19}, {kRight, 17}, {kLeft, 2}})),
         {},
         "between hands"},
        {kPhases, HandPhase::Over, Msg::ResumeGame, resume(HandPhase::Over, kRight), {}, "between hands"},
    };
    return kSamples;
}
const bool kResumePhaseRows = test::addRouteSamples(resumePhaseSamples());

// The controller's rows for the stored match status, each reached by a match status at a match
// table (the last hand of the match), each checked by the notice it shows.
const std::vector<RouteSample>& matchStatusSamples() {
    static const char* const kStatuses = "the match statuses";
    // Leaves the other fields of the status at the helper's defaults, with which the notices speak
    // of four tables. The TablesLeft row below calls the helper directly because it needs another
    // number.
    auto status = [](int s) { return b(globaltest::matchStatus(s)); };
    // Most expected texts have an opening quote but no closing one, so they match the start of a
    // label and allow more text after it. The TablesLeft row starts from a notice that says four
    // tables and expects two, so a notice left as it was would not pass.
    static const std::vector<RouteSample> kSamples = {
        {kStatuses,
         MatchStatus::PartOver,
         Msg::MatchPlayerStatus,
         status(MatchStatus::PartOver),
         {},
         "match between hands",
         0,
         true,
         {"\"还有4桌正在决赛", "\"请耐心等待最终排名\""}},
        {kStatuses,
         MatchStatus::PartTablesLeft,
         Msg::MatchPlayerStatus,
         status(MatchStatus::PartTablesLeft),
         {},
         "match between hands",
         0,
         true,
         {"\"还有4桌正在比赛", "\"前6名晋级下一轮\""}},
        {kStatuses,
         MatchStatus::FinalTablesLeft,
         Msg::MatchPlayerStatus,
         status(MatchStatus::FinalTablesLeft),
         {},
         "match between hands",
         0,
         true,
         {"#156 ", "\"还有4桌正在决赛"}},
        {kStatuses,
         MatchStatus::WaitOthers,
         Msg::MatchPlayerStatus,
         status(MatchStatus::WaitOthers),
         {},
         "match between hands"},
        {kStatuses,
         MatchStatus::Joined,
         Msg::MatchPlayerStatus,
         status(MatchStatus::Joined),
         {},
         "match between hands",
         0,
         true,
         {"\"本轮第5名截止，前6名晋级\""}},
        {kStatuses,
         MatchStatus::Waiting,
         Msg::MatchPlayerStatus,
         status(MatchStatus::Waiting),
         {},
         "match between hands",
         0,
         true,
         {"\"请等待其他桌完成比赛"}},
        // Only the count of tables changes: the final's notice is open before.
        {kStatuses,
         MatchStatus::TablesLeft,
         Msg::MatchPlayerStatus,
         b(globaltest::matchStatus(MatchStatus::TablesLeft, 88, 2)),
         {},
         "match final, tables left",
         0,
         true,
         {"\"还有2桌正在决赛"}},
    };
    return kSamples;
}
const bool kMatchStatusRows = test::addRouteSamples(matchStatusSamples());

// One fixture serves all five lists of rows. A row differs from the others in its sample alone,
// and enterState turns the sample's state name into a table ready for the walk.
class TableRouteWalk : public TableFlow, public ::testing::WithParamInterface<RouteSample> {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        privateRoom();
    }
    // Each branch enters the table first, as the windows, the deal and the delivered frames all
    // need it. The arguments choose the kind of table: (3, 9) for the private-room states, (1, 0)
    // for the match states, none for the ordinary ones.
    void enterState(const std::string& state) {
        if (state == "between hands" || state == kShowsNothing) {
            enterTable();
        } else if (state == "priced") {
            // The answer is registered before the table is entered, so a price asked for during
            // the entry already comes back as "$1". The last string is the Java signature: it
            // takes a String and returns an Object.
            fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                              host::HostValue("$1"));
            enterTable();
        } else if (state == "profile open") {
            GameBasicScene* table = enterTable();
            // Opened for the right seat's player, the one basicOfRight() describes.
            table->addChild(UserInfoLayer2::createWithUserid(std::to_string(kRight), 1), 300, kTableUserInfo);
        } else if (state == "private-room window open") {
            GameBasicScene* table = enterTable(3, 9);
            table->addChild(InviteFightLayer::create(), 1000, kTableInviteWindow);
        } else if (state == "friends open") {
            GameBasicScene* table = enterTable();
            table->addChild(FriendLayer::createWithOpenType(200), 200, kTableFriends);
        } else if (state == "task panel open") {
            enterTable();
            scene()->addChild(GameTaskLayer::createWithData(), 1006, kTableTaskPanel);
        } else if (state == "office open") {
            enterTable();
            scene()->addChild(OfficeLayer::createWithData({}), 1000, kTableOffice);
        } else if (state == "dealt" || state == kShowsNothingMidHand) {
            enterTable();
            dealt();
        } else if (state == "called") {
            enterTable();
            dealt();
            // The own seat calls and the turn passes to the right one. This is what the GrabLord
            // sample needs, as its frame comes from the right seat.
            deliver(kCall, callPayload(kOwn, 1, kRight, 2));
        } else if (state == "doubling") {
            // The bidding is played through by frames: the own seat calls, then the right and the
            // left seat both answer the grab with 0. The last frame brings the three cards 0x31 to
            // 0x33 and names the own seat, whose doubling the sample then delivers.
            enterTable();
            dealt();
            deliver(kCall, callPayload(kOwn, 1, kRight, 2));
            deliver(kGrab, grabPayload(kRight, 0, 2, kLeft));
            deliver(kGrab, grabPayload(kLeft, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
        } else if (state == "playing") {
            enterTable();
            biddingDone();
        } else if (state == "private room") {
            enterTable(3, 9);
        } else if (state == "private room, seated") {
            enterTable(3, 9);
            // Seats all three players, the own one first. The others come in with 5 and 7 as their
            // last number, not with 0, so the row that clears the points has something to change.
            deliver(Msg::EnterRoomNotify, enterRoomPayload({2, kOwn, "me", 0, 30}).bytes());
            deliver(Msg::EnterRoomNotify, enterRoomPayload({3, kRight, "righty", 0, 5}).bytes());
            deliver(Msg::EnterRoomNotify, enterRoomPayload({1, kLeft, "lefty", 0, 7}).bytes());
        } else if (state == "private room mid-hand") {
            enterTable(3, 9);
            dealt();
        } else if (state == "match mid-hand") {
            enterTable(1, 0);
            dealt();
        } else if (state == "match between hands") {
            enterTable(1, 0);
        } else if (state == "match final, tables left") {
            enterTable(1, 0);
            // Opens the final's notice with the default four tables. The TablesLeft sample then
            // changes the number in a notice that is already there.
            deliver(Msg::MatchPlayerStatus, globaltest::matchStatus(MatchStatus::FinalTablesLeft).bytes());
        } else {
            FAIL() << "no such state: " << state;
        }
        // Whatever the state's own frames started has run before the walk.
        stepSeconds(0.5f);
        // Requests made while the state was set up are forgotten, so those recorded from here on
        // belong to the walk.
        clearRequests();
    }

    // The digest without what moves on its own while frames are delivered: the broadcast banner's
    // scrolling text and the waiting notice's dots.
    std::string stillDigest() {
        // The digest is a tree with one node to a line, indented by depth. The children of a
        // moving node are left out: with the banner at indent 2, lines at indent 4 are skipped
        // until one at indent 2 or less ends the subtree.
        std::istringstream in(stateDigest());
        std::string out, line;
        // npos means that no subtree is being skipped.
        size_t skipDepth = std::string::npos;
        while (std::getline(in, line)) {
            // A line without any text gives npos here, which counts as deeper than every real
            // indent, so inside a skipped subtree it is skipped too.
            const size_t depth = line.find_first_not_of(' ');
            if (skipDepth != std::string::npos && depth > skipDepth) continue;
            skipDepth = std::string::npos;
            // Tested after the skip has been reset, so a moving node that directly follows another
            // one starts a skip of its own.
            if (line.find("FlashMsgLayer") != std::string::npos || line.find("ToastLoading") != std::string::npos)
                skipDepth = depth;
            // The moving node's own line is kept and only its children go, so a banner or a notice
            // that appears or vanishes still counts as a change.
            out += line + "\n";
        }
        return out;
    }

    // Names the first differing line, to keep a failure readable when the digests are long. A text
    // that ends early shows as <end>: "a" against "a" and "b" gives "<end>" became "b".
    static std::string firstChange(const std::string& a, const std::string& b) {
        std::istringstream ia(a), ib(b);
        std::string la, lb;
        while (true) {
            // Both lines are read before either result is tested. A read that depended on the
            // other one would let the two texts fall out of step.
            const bool ma = bool(std::getline(ia, la)), mb = bool(std::getline(ib, lb));
            if (!ma && !mb) return "none";
            if (!ma || !mb || la != lb) return "\"" + (ma ? la : "<end>") + "\" became \"" + (mb ? lb : "<end>") + "\"";
        }
    }

    // The walk of a row whose whole frame changes nothing the player sees: every cut is dropped
    // with its one line, the whole frame without one.
    void walkQuietRoute(const RouteSample& sample) {
        // The notices of the table's entry go first.
        stepSeconds(6);
        // Taken once, before the first cut. Every later digest is compared with this one, so small
        // changes that add up over many cuts are caught as well.
        const std::string before = stillDigest();
        auto drops = [&](size_t from) {
            int n = 0;
            for (size_t i = from; i < consoleLines().size(); ++i)
                if (consoleLines()[i].find(" dropped by ") != std::string::npos) ++n;
            return n;
        };
        // Starts at one byte and stops one short of the whole frame, which is delivered after the
        // loop because it must not be dropped.
        for (size_t n = 1; n < sample.payload.size(); ++n) {
            const size_t lines = consoleLines().size();
            deliver(sample.type, Bytes(sample.payload.begin(), sample.payload.begin() + long(n)));
            EXPECT_EQ(drops(lines), 1) << "cut at " << n;
            const std::string after = stillDigest();
            // Compared inside EXPECT_TRUE so that a failure prints the first change and not both
            // digests in full.
            EXPECT_TRUE(after == before) << "cut at " << n << ": " << firstChange(before, after);
        }
        const size_t lines = consoleLines().size();
        deliver(sample.type, sample.payload);
        // Since the frame shows nothing, the absence of a drop line is the sign that it was read
        // to the end; the unchanged digest alone would look the same for a dropped frame.
        EXPECT_EQ(drops(lines), 0) << "the whole frame is read";
        const std::string after = stillDigest();
        EXPECT_TRUE(after == before) << firstChange(before, after);
    }
};

TEST_P(TableRouteWalk, ACutOrOverCountedFrameChangesNothing) {
    const RouteSample& sample = GetParam();
    enterState(sample.state);
    // FAIL and ASSERT return only from the helper they stand in. Without this check a row with an
    // unknown state would still be walked, at a table that was never entered.
    if (HasFatalFailure()) return;
    // walkRoute is for rows whose whole frame has a visible effect. Rows in these two states have
    // none, so they go to the walk that expects the digest to stay as it was.
    if (sample.state == kShowsNothing || sample.state == kShowsNothingMidHand)
        walkQuietRoute(sample);
    else
        walkRoute(sample);
}

// Each list is instantiated under its own prefix, which must be unique within the suite. The
// prefix also keeps names apart when a message such as OfficeInfo stands in more than one list;
// within a list, routeSampleName has to tell the rows apart.
INSTANTIATE_TEST_SUITE_P(Rows, TableRouteWalk, ::testing::ValuesIn(tableSamples()), test::routeSampleName);
INSTANTIATE_TEST_SUITE_P(WindowRows, TableRouteWalk, ::testing::ValuesIn(windowReaderSamples()),
                         test::routeSampleName);
INSTANTIATE_TEST_SUITE_P(RoomActRows, TableRouteWalk, ::testing::ValuesIn(roomActSamples()), test::routeSampleName);
INSTANTIATE_TEST_SUITE_P(ResumePhaseRows, TableRouteWalk, ::testing::ValuesIn(resumePhaseSamples()),
                         test::routeSampleName);
INSTANTIATE_TEST_SUITE_P(MatchStatusRows, TableRouteWalk, ::testing::ValuesIn(matchStatusSamples()),
                         test::routeSampleName);

}  // namespace
