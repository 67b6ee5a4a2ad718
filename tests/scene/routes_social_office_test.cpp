// The lobby's rows of the profile, friends, guild, boards and office replies walked with their
// samples: every cut or over-counted frame changes nothing and leaves one drop line, the whole
// one changes what the player sees or holds.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "BaseCore/WindowLookup.h"
#include "View/WindowTags.h"
#include "Control/Data/UserData.h"
#include "Control/ZQDataManager.h"
#include "Control/Net/MsgCommonRequest.h"
#include "Control/Net/MsgTypes.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankLayer.h"
#include "View/Room/RoomListLayer.h"
#include "View/Social/FriendLayer.h"
#include "View/Social/GuildLayer.h"
#include "scene/BoardsPayloads.h"
#include "scene/OfficePayloads.h"
#include "scene/ProfilePayloads.h"
#include "scene/ShopLobbyFixture.h"
#include "scene/SocialPayloads.h"
#include "support/GameFixture.h"
#include "support/RouteWalk.h"
#include "base/UserDefault.h"

namespace {

using test::Bytes;
using test::PayloadWriter;

// The payload with the 16-bit count at `offset` (written as `was`) raised to `now`.
Bytes raised(const PayloadWriter& w, size_t offset, int was, int now) {
    // The change is made on a copy, so one writer can give both the whole frame and several
    // over-counted ones. The samples raise counts of 0, 1 or 2 to 9, which promises more rows than
    // were written.
    Bytes b = w.bytes();
    EXPECT_LT(offset + 1, b.size());
    // The check above records a failure and carries on, so this return is what keeps the next
    // lines from indexing past the end.
    if (offset + 1 >= b.size()) return b;
    // Counts are stored low byte first: 09 00 reads as 9. Comparing with `was` catches a sample
    // whose layout has moved, where the raise would otherwise land in some other field.
    EXPECT_EQ(int(b[offset] | (b[offset + 1] << 8)), was) << "no count of " << was << " at " << offset;
    b[offset] = uint8_t(now & 0xFF);
    b[offset + 1] = uint8_t((now >> 8) & 0xFF);
    return b;
}

// A root result answering a request of `type`.
Bytes root(int type, int userId, int result, const std::string& reason, int reasonType = 0) {
    // The type goes out as three bytes, high byte first, the opposite order to the counts that
    // raised() patches: 0x010203 starts the frame with 01 02 03.
    PayloadWriter w;
    w.writeUnsignedChar(uint8_t(type >> 16)).writeUnsignedChar(uint8_t(type >> 8)).writeUnsignedChar(uint8_t(type));
    w.writeInt(userId).writeChar(int8_t(result)).writeString(reason).writeShort(int16_t(reasonType));
    return w.bytes();
}

const char* const kLobby = "the lobby";
const char* const kLobbyRoots = "the lobby's root results";

// ---- the samples

test::RouteSample honours() {
    // The rewards' count is nested inside an honour. Each count is raised alone, so the inner one
    // is reached through an outer count that is right. Offset 44 rests on the UTF-8 length of the
    // texts, three bytes for each Chinese character.
    PayloadWriter w = profiletest::honors(700, {{1, 1, 0, 0, 5, 1}});
    // The honour's rewards counted at 44, after its texts "名", "说明" and "30002".
    return {kLobby, Msg::UserHonors, Msg::UserHonors, w.bytes(), {raised(w, 8, 1, 9), raised(w, 44, 1, 9)},
            "profile open"};
}

test::RouteSample headShop() {
    PayloadWriter w = profiletest::iconList(3, 2705, {{1, "1", 1, 1}});
    return {kLobby, Msg::HeadShop, Msg::HeadShop, w.bytes(), {raised(w, 12, 1, 9)}, "profile open"};
}

PayloadWriter friendPage() {
    std::vector<socialtest::Player> rows = {socialtest::player(40), socialtest::player(41)};
    return socialtest::players(1, 50, 2, rows);
}

PayloadWriter applications() { return socialtest::applications(2, socialtest::applicants(2, 60, 900)); }

// The state is a parameter because the same frame is walked twice: in the bare lobby, where it
// opens the friends window, and with that window already open.
test::RouteSample friendPageIn(const char* state) {
    PayloadWriter w = friendPage();
    return {kLobby, Msg::FriendPage, Msg::FriendPage, w.bytes(), {raised(w, 5, 2, 9)}, state};
}

test::RouteSample applicationsIn(const char* state) {
    PayloadWriter w = applications();
    return {kLobby, Msg::FriendApplications, Msg::FriendApplications, w.bytes(), {raised(w, 2, 2, 9)}, state};
}

test::RouteSample taskList() {
    officetest::Task t;
    t.progress = 3;
    PayloadWriter w = officetest::taskList(1, 100, {t}, {officetest::Card{}});
    // One task of 33 bytes with its two later bytes, the notice of 8: the cards' count at 56.
    return {kLobby, Msg::TaskList, Msg::TaskList, w.bytes(), {raised(w, 8, 1, 9), raised(w, 56, 1, 9)},
            "new office open"};
}

test::RouteSample officeInfoIn(const char* state) {
    PayloadWriter w = officetest::officeInfo({officetest::Step{}}, 1, 0);
    return {kLobby, Msg::OfficeInfo, Msg::OfficeInfo, w.bytes(), {raised(w, 0, 1, 9)}, state};
}

test::RouteSample vipDescIn(const char* state) {
    PayloadWriter w = officetest::vipDesc({{1, "one"}, {2, "two"}});
    return {kLobby, Msg::VipDesc, Msg::VipDesc, w.bytes(), {raised(w, 2, 2, 9)}, state};
}

test::RouteSample privileges() {
    // Each offset is the one before plus two bytes of count and one row: 10 + 2 + 27 = 39, then 39
    // + 2 + 22 = 63. Another cell or award in an earlier list would move the counts behind it.
    PayloadWriter w = officetest::privileges({officetest::Privilege{}}, {officetest::Award{}}, {officetest::Award{}});
    // The cells' count at 10, a cell of 27 bytes, an award of 22.
    return {kLobby,
            Msg::OfficePrivileges,
            Msg::OfficePrivileges,
            w.bytes(),
            {raised(w, 10, 1, 9), raised(w, 39, 1, 9), raised(w, 63, 1, 9)},
            "new office open"};
}

test::RouteSample officePacksIn(const char* state) {
    PayloadWriter w = officetest::giftList({{"pack", 2, 0, 30, "desc"}});
    return {kLobby, Msg::OfficePacks, Msg::OfficePacks, w.bytes(), {raised(w, 0, 1, 9)}, state};
}

test::RouteSample topScoreIn(const char* state) {
    // The holders are left empty, so their count is raised from 0 and the rows' count follows
    // directly, at 23 + 2 = 25.
    PayloadWriter w = boardstest::boardPage(1, 10, 1, 2);
    // Type, total, "今日", my place and my score: the holders' count at 23, the rows' at 25.
    return {kLobby, Msg::TopScore, Msg::TopScore, w.bytes(), {raised(w, 23, 0, 9), raised(w, 25, 2, 9)}, state};
}

test::RouteSample topAwardIn(const char* state) {
    PayloadWriter w = boardstest::awardTable(1, 3, "rule", {{{1, 3}, "gold"}});
    return {kLobby, Msg::TopAward, Msg::TopAward, w.bytes(), {raised(w, 14, 1, 9)}, state};
}

test::RouteSample guildManage() {
    PayloadWriter w = socialtest::guildManage(31, 1, 0, "refused");
    return {kLobby, Msg::GuildManage, Msg::GuildManage, w.bytes(), {}, "lobby"};
}

test::RouteSample guildInfoList() {
    socialtest::Guild g;
    g.id = 5;
    PayloadWriter w = socialtest::guildList({g});
    return {kLobby, Msg::GuildInfoList, Msg::GuildInfoList, w.bytes(), {raised(w, 4, 1, 9)}, "guild list asked"};
}

test::RouteSample guildMembers() {
    PayloadWriter w = socialtest::guildMembers(2, "s", {socialtest::member(40), socialtest::member(41, 1)});
    return {kLobby, Msg::GuildMembers, Msg::GuildMembers, w.bytes(), {raised(w, 5, 2, 9)}, "guild members asked"};
}

test::RouteSample guildDaily() {
    PayloadWriter w = socialtest::dailyRecord(1, "s", {"a line"});
    return {kLobby, Msg::GuildDaily, Msg::GuildDaily, w.bytes(), {raised(w, 5, 1, 9)}, "lobby"};
}

test::RouteSample guildJoinList() {
    // Traced from the first count: 5 + 2 + 18 = 25 for the ids, then 25 + 2 + 4 = 31 for the
    // texts, with one id of four bytes between them.
    PayloadWriter w = socialtest::joinList(1, "s", {{7, 40, "a"}});
    // One application of 18 bytes: the ids' count at 25, the texts' at 31.
    return {kLobby,
            Msg::GuildJoinList,
            Msg::GuildJoinList,
            w.bytes(),
            {raised(w, 5, 1, 9), raised(w, 25, 1, 9), raised(w, 31, 1, 9)},
            "guild applications asked"};
}

test::RouteSample guildContribList() {
    PayloadWriter w = socialtest::contribList("s", {{1, 2}, {3, 4}});
    return {kLobby, Msg::GuildContribList, Msg::GuildContribList, w.bytes(), {raised(w, 3, 2, 9)}, "guild open"};
}

// Built on the first call and then shared: the registration below and the suite's parameters both
// come from here, so the rows registered are the rows walked.
const std::vector<test::RouteSample>& samples() {
    static const std::vector<test::RouteSample> kSamples = {
        honours(),
        {kLobby, Msg::UserBasicInfo, Msg::UserBasicInfo, profiletest::basic(profiletest::Basic{}).bytes(), {},
         "profile open"},
        {kLobby, Msg::UserGameInfoNew, Msg::UserGameInfoNew, profiletest::gameInfoNew(700, 12).bytes(), {},
         "profile open"},
        headShop(),
        friendPageIn("lobby"),
        friendPageIn("friends open"),
        applicationsIn("lobby"),
        applicationsIn("friends open"),
        taskList(),
        officeInfoIn("lobby"),
        officeInfoIn("office open"),
        vipDescIn("lobby"),
        vipDescIn("office open"),
        privileges(),
        officePacksIn("lobby"),
        officePacksIn("office packs open"),
        topScoreIn("lobby"),
        topScoreIn("leaderboards open"),
        topAwardIn("leaderboards open"),
        topAwardIn("room chooser open"),
        guildManage(),
        guildInfoList(),
        guildMembers(),
        guildDaily(),
        guildJoinList(),
        guildContribList(),
        {kLobbyRoots, Msg::UserInfoUpdate, Msg::RootResult, root(Msg::UserInfoUpdate, 31, 1, "taken"), {}, "lobby"},
        // A saved head asks an open guild window's members again.
        {kLobbyRoots, Msg::SaveUserInfo, Msg::RootResult, root(Msg::SaveUserInfo, 31, 0, "saved"), {}, "guild open"},
        {kLobbyRoots, Msg::FriendOperation, Msg::RootResult, root(Msg::FriendOperation, 31, 0, "sent", 7), {},
         "friends open"},
    };
    return kSamples;
}

// The older game record, which the lobby only reads and logs: its whole frame changes nothing the
// digest holds, so it is walked by its own test below.
test::RouteSample olderGameRecord() {
    // The fields stand in the order the log line prints them. The numbers all differ (31, 1, 2,
    // 40, 3, 6), so two swapped fields would show in the expected line.
    PayloadWriter w;
    w.writeInt(31).writeInt(1).writeShort(2).writeInt(40).writeString("title").writeString("50%");
    w.writeInt(3).writeInt(6).writeString("7").writeString("three");
    return {kLobby, Msg::UserGameInfo, Msg::UserGameInfo, w.bytes(), {}, "lobby"};
}

// Defined for its initialiser, which registers the rows during static initialisation. The && makes
// the second registration only if the first returned true.
const bool kRows = test::addRouteSamples(samples()) && test::addRouteSamples({olderGameRecord()});

// Also the base of the two TEST_F suites below. Those run without a parameter, so SetUp and the
// helpers must not call GetParam; enterState takes the state as an argument instead.
class SocialOfficeRouteWalk : public shoptest::LobbyFixture, public ::testing::WithParamInterface<test::RouteSample> {
protected:
    void SetUp() override {
        shoptest::LobbyFixture::SetUp();
        UserData::getInstance()->setUserID(31);
        startLobby();
    }

    // The default order 200 is the one the lobby gives the windows it opens itself, as the last
    // test checks. ASSERT_NE returns from this helper alone, not from its caller.
    void open(eng::Node* window, int tag, int z = 200) {
        ASSERT_NE(window, nullptr);
        window->setPosition(eng::Vec2::ZERO);
        scene()->addChild(window, z, tag);
    }

    void enterState(const std::string& state) {
        UserData* u = UserData::getInstance();
        // SetUp has already started the lobby; the empty branch keeps this name from reaching the
        // FAIL at the end.
        if (state == "lobby") {
        } else if (state == "profile open") {
            open(UserInfoLayer2::createWithUserid("700", -2), LobbyTag::Profile);
        } else if (state == "friends open") {
            open(FriendLayer::createWithOpenType(202), LobbyTag::Friends);
        } else if (state == "office open") {
            open(OfficeLayer::createWithData({}), LobbyTag::Office);
        } else if (state == "new office open") {
            open(OfficeLayerNew::create(3), LobbyTag::Office);
        } else if (state == "office packs open") {
            open(OfficeGiftLayer::create(), LobbyTag::OfficeGiftPacks);
        } else if (state == "leaderboards open") {
            open(RankLayer::create(), LobbyTag::Leaderboards);
        } else if (state == "room chooser open") {
            // Two classic rooms, the chooser's guide already seen.
            auto* rooms = new std::vector<GameRoom*>();
            // The rooms get ids 100 and 101 and play type 2, the same 2 the chooser is created
            // with. They are stored first, so they are in place when the chooser is built.
            for (int i = 0; i < 2; ++i) {
                auto* r = new GameRoom();
                r->setGZID(100 + i);
                r->setPlayType(2);
                rooms->push_back(r);
            }
            ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, rooms);
            eng::UserDefault::getInstance()->setBoolForKey("roomList_rank_key4", false);
            open(RoomListLayer::create(2), LobbyTag::RoomList);
        } else if (state == "guild open") {
            open(GuildLayer::create(), LobbyTag::Guild);
            // Its own question answered: no guild command and no wait indicator left.
            stepSeconds(0.5f);
            deliver(Msg::GuildInfo, socialtest::guildInfo(3, 3, ""));
            // The flag is static and outlives the window and the scene, so it has to be reset by
            // hand.
            MsgCommonRequest::m_IsOnSendGuildCommnad = false;
        } else if (state == "guild list asked") {
            // This state and the next two open no window. They set the last guild operation that
            // the reply is to answer: 1 goes with the guild list, 7 with the members, 10 with the
            // applications.
            u->lastGuildOp = 1;
        } else if (state == "guild members asked") {
            u->lastGuildOp = 7;
        } else if (state == "guild applications asked") {
            u->lastGuildOp = 10;
        } else {
            FAIL() << "no such state: " << state;
        }
        // Half a second of frames lets a window finish what it starts on opening, so that this is
        // not taken for the effect of a delivered frame.
        stepSeconds(0.5f);
    }
};

TEST_P(SocialOfficeRouteWalk, ACutFrameChangesNothing) {
    enterState(GetParam().state);
    walkRoute(GetParam());
}

// Several messages appear twice with different states, and test names must be unique within the
// suite, so a name cannot rest on the message type alone.
INSTANTIATE_TEST_SUITE_P(Rows, SocialOfficeRouteWalk, ::testing::ValuesIn(samples()), test::routeSampleName);

class OlderGameRecordWalk : public SocialOfficeRouteWalk {};

TEST_F(OlderGameRecordWalk, IsReadWholeOrDroppedAndOnlyLogged) {
    const test::RouteSample s = olderGameRecord();
    for (size_t n = 1; n < s.payload.size(); ++n) {
        // Console lines pile up across deliveries; counting from this mark ties the drop lines to
        // the cut just sent.
        const size_t lines = consoleLines().size();
        deliver(s.type, Bytes(s.payload.begin(), s.payload.begin() + long(n)));
        int drops = 0;
        for (size_t i = lines; i < consoleLines().size(); ++i)
            if (consoleLines()[i].find(" dropped by ") != std::string::npos) ++drops;
        // Exactly one: 0 would mean a cut passed in silence, 2 that one frame was reported twice.
        EXPECT_EQ(drops, 1) << "cut at " << n;
    }
    // This has to come before the whole frame is delivered, since that delivery logs a line with
    // the same text.
    EXPECT_EQ(logCount("parseGameUserGameInfo---------"), 0) << "a cut record is not logged as read";
    deliver(s.type, s.payload);
    // One long match checks every field in its place. The label ThreePoint stands twice, for "7"
    // and then for "three", and "50%" has to come out with its percent sign, as data and not as
    // part of a format.
    EXPECT_EQ(logCount("LobbyScene::parseGameUserGameInfo---------UserID=31, GameID=1, PlayType=2, Point=40, "
                       "Title=title, WinPercent=50%, TotalWin=3, TotalPlay=6, ThreePoint=7, ThreePoint=three"),
              1);
}

}  // namespace

namespace {

class LobbyOpensWindows : public SocialOfficeRouteWalk {};

TEST_F(LobbyOpensWindows, AWholeReplyWithNoWindowOpenOpensItOnceAtTheWindowOrder) {
    // isWindow is a plain function pointer, which the lambdas convert to because they capture
    // nothing. The class is checked as well as the tag because the old and the new office are
    // opened under the same tag in this file.
    struct Case {
        test::RouteSample sample;
        int tag;
        bool (*isWindow)(eng::Node*);
    };
    const std::vector<Case> cases = {
        {friendPageIn("lobby"), LobbyTag::Friends, [](eng::Node* n) { return !!dynamic_cast<FriendLayer*>(n); }},
        {applicationsIn("lobby"), LobbyTag::Friends, [](eng::Node* n) { return !!dynamic_cast<FriendLayer*>(n); }},
        {topScoreIn("lobby"), LobbyTag::Leaderboards, [](eng::Node* n) { return !!dynamic_cast<RankLayer*>(n); }},
        {officePacksIn("lobby"), LobbyTag::OfficeGiftPacks,
         [](eng::Node* n) { return !!dynamic_cast<OfficeGiftLayer*>(n); }},
        {vipDescIn("lobby"), LobbyTag::Office, [](eng::Node* n) { return !!dynamic_cast<OfficeLayer*>(n); }},
        {officeInfoIn("lobby"), LobbyTag::Office, [](eng::Node* n) { return !!dynamic_cast<OfficeLayer*>(n); }},
    };
    // The cases share one lobby, and the friends and office tags each occur twice. A pass must
    // therefore leave no window behind, or the next case would find one already open.
    for (const Case& c : cases) {
        SCOPED_TRACE(Msg::name(c.sample.type));
        deliver(c.sample.type, c.sample.payload);
        eng::Node* window = scene()->getChildByTag(c.tag);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(c.isWindow(window));
        EXPECT_EQ(window->getLocalZOrder(), 200);
        deliver(c.sample.type, c.sample.payload);
        int underTag = 0;
        // The comparison adds 1 or 0, so the sum is the number of direct children with the tag.
        // getChildByTag returns a single node and would hide a second one.
        for (eng::Node* child : scene()->getChildren()) underTag += child->getTag() == c.tag;
        EXPECT_EQ(underTag, 1) << "a second reply finds the window open";
        scene()->removeChildByTag(c.tag);
        step();
    }
}

}  // namespace
