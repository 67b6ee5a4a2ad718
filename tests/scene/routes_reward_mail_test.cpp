// The walk over the lobby's reward, mail and notice rows: each row's reply, cut at every length
// and over-counted, changes nothing and leaves one drop line; the whole reply acts.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "View/WindowTags.h"
#include "BoardsPayloads.h"
#include "Control/Data/UserData.h"
#include "Control/Net/MsgTypes.h"
#include "RewardPayloads.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Mail/MailLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Shop/PropShopLayer.h"
#include "base/Console.h"
#include "support/GameFixture.h"
#include "support/RouteWalk.h"

namespace {

using namespace rewardtest;
using test::Bytes;
using test::RouteSample;

// NewItems is walked under two of these tables: once here keyed by its message type, and once per
// kind under the new-items table, keyed by the kind.
const char* const kLobby = "the lobby";
const char* const kRoot = "the lobby's root results";
const char* const kKinds = "the lobby's new items";

// The payload with the count at `offset` (little-endian, `width` bytes) raised by five.
Bytes raised(const test::PayloadWriter& w, size_t offset, int width) {
    // Works on a copy, so the sound payload can still be used as the whole reply. The caller must
    // give an offset with `width` bytes after it, as no bounds are checked.
    Bytes b = w.bytes();
    long long v = 0;
    // Puts the number together from its lowest byte up. With width 2, the bytes 02 00 give v = 2,
    // which becomes 7 and is written back as 07 00.
    for (int i = 0; i < width; ++i) v |= (long long)b[offset + size_t(i)] << (8 * i);
    // The list itself does not grow, so the message now promises five entries that it does not
    // hold.
    v += 5;
    // Writes back `width` bytes and drops any carry beyond them, so the count must be small enough
    // to grow by five: a one-byte 251 would wrap to 0.
    for (int i = 0; i < width; ++i) b[offset + size_t(i)] = uint8_t(v >> (8 * i));
    return b;
}

// The offset of a count that a writer puts last when its list is empty.
size_t lastCount(const test::PayloadWriter& emptyList) { return emptyList.size() - 2; }

// One award, used both by the claim reply and by the task that the "activity shown" state puts on
// screen.
const std::vector<Item> kGold = {{"金币", 1, 100, 10010998, "1101"}};
// The amounts 100 and 5 come back in the pieces expected for kind 1002, so the two must be changed
// together.
const std::vector<Item> kTwo = {{"金币", 1, 100, 10010998, "1101"}, {"钻石", 2, 5, 10010999, "1103"}};

// The new-items message of a kind, with its first list over-counted.
RouteSample newItemsRow(const std::string& table, int key, int kind, const std::string& state) {
    const test::PayloadWriter w = newItems(kind, kTwo, {{"卡", 3, 1, 0, "1101"}});
    // The text takes a two-byte length and its two characters, which puts the count at offset 12.
    // There it goes from 2 to 7. A longer text in newItems would move it.
    const size_t firstCount = 4 + 4 + 2 + 2;  // two numbers and the text "t1"
    return {table, key, Msg::NewItems, w.bytes(), {raised(w, firstCount, 2)}, state};
}

const std::vector<RouteSample>& samples() {
    // The lambda runs once, on the first call, and lets the list be built with loops and shared
    // payloads. Later calls return the same vector.
    static const std::vector<RouteSample> kSamples = [] {
        std::vector<RouteSample> s;
        s.push_back(newItemsRow(kLobby, Msg::NewItems, 1001, "lobby"));
        // Each kind by what only it shows (the daily gifts by office and by VIP look alike here; the
        // daily task's reward only credits the balances every kind credits).
        const std::vector<std::pair<int, std::vector<std::string>>> kinds = {
            {1001, {"\"恭喜您获得以下奖励"}},
            {1002, {"\"恭喜获得100金币\"", "\"恭喜获得5钻石\""}},
            {1114, {"\"每日登录礼包已送达"}},
            {1115, {"\"每日登录礼包已送达"}},
            {1116, {"RankShareLayer #-1 "}},
            {1117, {}},
        };
        // The kind serves as both the row's key and the kind written in the payload. An empty list
        // of pieces, as for 1117, names nothing particular to look for.
        for (const auto& [kind, shown] : kinds) {
            s.push_back(newItemsRow(kKinds, kind, kind, "lobby"));
            s.back().shows = shown;
        }
        // Kept out of the loop because this kind needs the office packs window open, while the
        // loop's kinds act in the plain lobby.
        s.push_back(newItemsRow(kKinds, 1118, 1118, "office packs open"));
        s.back().shows = {"'items' shown"};

        const test::PayloadWriter sign = signInInfo(2, 3, 1, 20, 1, {3, 7}, month(12, 3));
        // The widths of the fields before the milestone list add up to 13, the offset of its
        // count, which raised takes from 2 to 7. The sum has to follow any change in the fields
        // that signInInfo writes first.
        const size_t milestones = 1 + 1 + 1 + 1 + 2 + 1 + 2 + 4;
        // The same reply is walked twice because it has two things to do: open the window when
        // there is none, and fill the one already open.
        for (const char* state : {"lobby", "sign-in open"})
            s.push_back({kLobby, Msg::SignInInfo, Msg::SignInInfo, sign.bytes(), {raised(sign, milestones, 2)}, state});

        // This builder can over-count by itself through its last argument, so raised and an offset
        // are not needed.
        s.push_back({kLobby,
                     Msg::HotPoint,
                     Msg::HotPoint,
                     hotPoints({1, 2, 3}).bytes(),
                     {hotPoints({1, 2, 3}, 5).bytes()},
                     "lobby"});
        // No list in this message, so there is nothing to over-count and only the cuts are tried.
        s.push_back({kLobby, Msg::ActivityNotice, Msg::ActivityNotice, activityNotice(5).bytes(), {}, "lobby"});

        const std::vector<Card> cards = {{1, 1, 30, "2026-12-31"}, {2, 2, 88, "2027-01-31"}, {3, 3, 0, ""}};
        for (const char* state : {"lobby", "privilege cards open"})
            s.push_back({kLobby,
                         Msg::RightCardInfo,
                         Msg::RightCardInfo,
                         rightCards(cards).bytes(),
                         {rightCards(cards, 5).bytes()},
                         state});
        s.push_back({kLobby,
                     Msg::RightCardAward,
                     Msg::RightCardAward,
                     rightCardAward(1, 2, 500, "领取成功").bytes(),
                     {},
                     "lobby"});

        // The tasks hold reward lists of their own, so there are two counts to get wrong. The
        // sample below over-counts each in a payload of its own, the outer one first.
        const std::vector<DailyTask> daily = {{1, 1, 3, 5, {{"金币", 100}}}, {2, 2, 5, 5, {{"钻石", 1}, {"卡", 1}}}};
        s.push_back({kLobby,
                     Msg::DailyTasks,
                     Msg::DailyTasks,
                     dailyTasks(daily).bytes(),
                     {dailyTasks(daily, 5).bytes(), dailyTasks(daily, 0, 5).bytes()},
                     "daily tasks open"});

        // The count opens the message, hence offset 0: two activities become a claim of seven.
        const test::PayloadWriter list = activityList({{11, 2, 1, 1}, {12, 1, 2, 0}});
        for (const char* state : {"lobby", "activities open"})
            s.push_back({kLobby, Msg::ActivityList, Msg::ActivityList, list.bytes(), {raised(list, 0, 2)}, state});
        const std::vector<Task> tasks = {{101, 201, 1, 0, 0, 0, 1, "", {{"金币", 1102, 5, 0, "1101"}}}};
        // Written with no tasks, the same message ends in its count, so the size of the empty one
        // less two is where the count sits in this one too. Here it goes from 1 to 6.
        const test::PayloadWriter detail = activityDetail(12, 1, tasks);
        s.push_back({kLobby,
                     Msg::ActivityDetail,
                     Msg::ActivityDetail,
                     detail.bytes(),
                     {raised(detail, lastCount(activityDetail(12, 1, {})), 2)},
                     "activities open"});
        // The empty claim used to find the count must repeat the arguments given here, above all
        // "ok": a text of another length would shift the offset and some other bytes would be
        // raised.
        const test::PayloadWriter claim = activityResult(11, 101, 0, kGold, "ok");
        s.push_back({kLobby,
                     Msg::ActivityResult,
                     Msg::ActivityResult,
                     claim.bytes(),
                     {raised(claim, lastCount(activityResult(11, 101, 0, {}, "ok")), 2)},
                     "activity shown"});

        s.push_back({kLobby, Msg::SellItemResult, Msg::SellItemResult, sellResult(1).bytes(), {}, "backpack open"});
        s.push_back(
            {kLobby, Msg::UseItemResult, Msg::UseItemResult, useResult(0, "used", 0).bytes(), {}, "backpack open"});
        s.push_back({kLobby,
                     Msg::ActiveProps,
                     Msg::ActiveProps,
                     activeProps({1101, 1102}).bytes(),
                     {activeProps({1101, 1102}, 5).bytes()},
                     "lobby"});

        // The spin result is walked with the wheel's content already delivered, while the wheel's
        // own reply below needs just the open window.
        const test::PayloadWriter spun = spin(1, 0, "3", "1");
        s.push_back({kLobby, Msg::TurnplateResult, Msg::TurnplateResult, spun.bytes(), {}, "wheel shown"});
        // Eight entries, raised to thirteen. The offset comes from the same call with 0 in place
        // of 8.
        const test::PayloadWriter plate = wheel(1, "100", 2, 8);
        s.push_back({kLobby,
                     Msg::Turnplate,
                     Msg::Turnplate,
                     plate.bytes(),
                     {raised(plate, lastCount(wheel(1, "100", 2, 0)), 2)},
                     "wheel open"});
        const test::PayloadWriter past = winners(1, {1, 2});
        s.push_back({kLobby,
                     Msg::TurnplateHistory,
                     Msg::TurnplateHistory,
                     past.bytes(),
                     {raised(past, lastCount(winners(1, {})), 2)},
                     "wheel open"});

        s.push_back({kLobby,
                     Msg::SellableList,
                     Msg::SellableList,
                     sellableList({1101, 1102}).bytes(),
                     {sellableList({1101, 1102}, 5).bytes()},
                     "prop shop open"});
        // This answer acts on the sale dialog, so its state goes one step further than the prop
        // shop: the list of sellable items is delivered as well.
        s.push_back({kLobby, Msg::SellAllResult, Msg::SellAllResult, sellResult(0).bytes(), {}, "sale dialog open"});
        s.push_back({kLobby,
                     Msg::Broadcasts,
                     Msg::Broadcasts,
                     broadcasts({"hello", "world"}).bytes(),
                     {broadcasts({"hello", "world"}, 5).bytes()},
                     "lobby"});

        using boardstest::noticeList;
        const test::PayloadWriter notices = noticeList({{70, "n1"}, {71, "n2"}});
        s.push_back({kLobby, Msg::NoticeList, Msg::NoticeList, notices.bytes(), {raised(notices, 0, 2)}, "lobby"});
        const test::PayloadWriter page = boardstest::mailPage(40, 2);
        for (const char* state : {"lobby", "mail open"})
            s.push_back({kLobby, Msg::MailPage, Msg::MailPage, page.bytes(), {raised(page, 0, 2)}, state});
        // A content reply can belong to the notices or to the mail box, so the same payload is
        // walked with each of the two windows open.
        for (const char* state : {"notices open", "mail open"})
            s.push_back(
                {kLobby, Msg::NoticeContent, Msg::NoticeContent, boardstest::detail(40, "content").bytes(), {}, state});
        // The notice window has a row of its own for this message, registered under its own table
        // name beside the lobby's.
        s.push_back({"the notice window", Msg::NoticeContent, Msg::NoticeContent,
                     boardstest::detail(40, "content").bytes(), {}, "notices open"});

        // Refused, the reason is a toast of four seconds.
        s.push_back({kRoot, Msg::UseTableScene, Msg::RootResult, rootResult(Msg::UseTableScene, 1, "not used").bytes(),
                     {}, "lobby", 0, true, {"\"not used\""}, 4});
        // The reply holds no amount, so the state "horn bought" sets the money type and number in
        // UserData beforehand.
        s.push_back({kRoot, Msg::BigHorn, Msg::RootResult, rootResult(Msg::BigHorn, 0, "").bytes(), {}, "horn bought"});
        return s;
    }();
    return kSamples;
}

// The activity progress is ignored unread, so it has nothing to walk: its sample only covers its row.
const std::vector<RouteSample>& ignoredSamples() {
    // Kept apart from samples() because walkRoute would wait for a drop line at every cut, and a
    // message that is not read leaves none. The last test of the file delivers this payload
    // instead.
    static const std::vector<RouteSample> kSamples = {
        {kLobby,
         Msg::ActivityUpdate,
         Msg::ActivityUpdate,
         test::PayloadWriter().writeShort(1).writeInt(11).writeChar(1).writeShort(0).bytes(),
         {},
         "lobby"},
    };
    return kSamples;
}

// Registers both lists while statics are set up. The second call depends on the first returning
// true, since && stops at a false. The line must stay below kGold and kTwo, which samples() reads
// and which are initialized in file order.
const bool kRows = test::addRouteSamples(samples()) && test::addRouteSamples(ignoredSamples());

// Holds the setup and the states without a parameter, so the plain tests at the end can share it
// with the parameterized walk.
class RewardMailWalk : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The player's id and balances are in place before the lobby is created further down.
        UserData::getInstance()->setUserID(31);
        UserData::getInstance()->setGameGold("5000");
        UserData::getInstance()->setGameDiamond("50");
        // Most sample items name picture 1101, so a file for it is written before the lobby or any
        // window can ask for it.
        writeArt("res/Images/character/item/1101.png", 150, 150);
        lobby = LobbyScene::create();
        runScene(lobby);
        step();
    }
    // The branches are separate ifs and not a chain, because some states build on others: "wheel
    // shown" opens the layer and then delivers its content. Their order therefore matters. "lobby"
    // matches none and leaves the scene as SetUp made it.
    void enterState(const std::string& state) {
        if (state == "horn bought") {
            UserData::getInstance()->setMoneyType(2);
            UserData::getInstance()->setMoneyNum(100);
        }
        // With no window open, the reply opens it. The values differ from those of the sample, so
        // the whole reply still has something to change.
        if (state == "sign-in open") deliver(Msg::SignInInfo, signInInfo(1, 2, 0, 20, 1, {3}, month(10, 2)));
        if (state == "privilege cards open")
            deliver(Msg::RightCardInfo, rightCards({{1, 1, 7, "a"}, {2, 1, 30, "b"}, {3, 1, 50, "c"}}));
        // The tag is 0 here, so the name is what identifies this window; the turnplate layer is
        // opened in the same way.
        if (state == "daily tasks open") open(DailyTaskLayer::create(), 0, "DailyTaskLayer");
        if (state == "activities open" || state == "activity shown")
            deliver(Msg::ActivityList, activityList({{11, 2, 1, 1}}));
        // Comes after the list that opened the activities. Activity 11 and task 101 are the ones
        // that the claim reply names.
        if (state == "activity shown")
            deliver(Msg::ActivityDetail, activityDetail(11, 2, {{101, 201, 1, 0, 0, 0, 1, "", kGold}}));
        if (state == "backpack open") deliver(Msg::BackpackList, backpackList({{1, 2, 10011501}, {2, 1, 7000}}));
        if (state == "wheel open" || state == "wheel shown") open(TurnplateLayer::create(1), 0, "turnplateLayer");
        if (state == "wheel shown") deliver(Msg::Turnplate, wheel(1, "100", 2, 8));
        // Identified by its tag, so the name is left empty and open does not set one.
        if (state == "prop shop open" || state == "sale dialog open")
            open(PropShopLayer::create(1006), LobbyTag::PropShop, "");
        if (state == "sale dialog open") deliver(Msg::SellableList, sellableList({1101}));
        if (state == "notices open") deliver(Msg::NoticeList, boardstest::noticeList({{70, "n1"}}));
        if (state == "mail open") deliver(Msg::MailPage, boardstest::mailPage(30, 1));
        if (state == "office packs open") open(OfficeGiftLayer::create(), LobbyTag::OfficeGiftPacks, "");
        stepSeconds(0.2f);
        // Whatever the lobby and the windows asked while opening is forgotten, so the requests
        // seen during the walk are the row's own.
        clearRequests();
    }
    void open(eng::Node* window, int tag, const std::string& name) {
        // Checked before use, because the callers pass the result of create() straight in.
        ASSERT_NE(window, nullptr);
        if (!name.empty()) window->setName(name);
        scene()->addChild(window, 200, tag);
    }
    LobbyScene* lobby = nullptr;
};

// A separate class because GetParam needs a parameterized suite, while the TEST_F cases below run
// on the base without one.
class RewardMailRoutes : public RewardMailWalk, public ::testing::WithParamInterface<RouteSample> {};

TEST_P(RewardMailRoutes, ACutFrameChangesNothing) {
    enterState(GetParam().state);
    walkRoute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, RewardMailRoutes, ::testing::ValuesIn(samples()), test::routeSampleName);

// A whole reply with no window open opens it at the window order, once.
TEST_F(RewardMailWalk, AWholeReplyWithNoWindowOpenOpensItOnce) {
    struct Case {
        int type;
        Bytes payload;
        // The tag under which the lobby is expected to put the window.
        int tag;
    };
    const std::vector<Case> cases = {
        {Msg::SignInInfo, signInInfo(2, 3, 1, 20, 1, {3}, month(10, 3)).bytes(), LobbyTag::SignIn},
        {Msg::NoticeList, boardstest::noticeList({{70, "n1"}}).bytes(), LobbyTag::Notices},
        {Msg::MailPage, boardstest::mailPage(40, 2).bytes(), LobbyTag::Mail},
        {Msg::ActivityList, activityList({{11, 2, 1, 1}}).bytes(), LobbyTag::Activities},
        {Msg::RightCardInfo, rightCards({{1, 1, 7, "a"}, {2, 1, 30, "b"}, {3, 1, 50, "c"}}).bytes(),
         LobbyTag::PrivilegeCards},
    };
    for (const Case& c : cases) {
        // Names the message in any failure below, since all five cases share the same lines.
        SCOPED_TRACE(Msg::name(c.type));
        deliver(c.type, c.payload);
        eng::Node* window = scene()->getChildByTag(c.tag);
        // A missing window ends the test here, as the checks that follow would use a null pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getLocalZOrder(), 200);
        // The same reply again, this time with the window open: it should be reused, not joined by
        // another.
        deliver(c.type, c.payload);
        int underTag = 0;
        // Adds one for each direct child with the tag. A second window would make it 2, which
        // getChildByTag alone would not reveal.
        for (eng::Node* child : scene()->getChildren()) underTag += child->getTag() == c.tag;
        EXPECT_EQ(underTag, 1) << "a second reply finds the window open";
        // Clears the scene for the next case, which has to start with no window open.
        window->removeFromParent();
    }
}

TEST_F(RewardMailWalk, TheActivityProgressIsIgnoredUnread) {
    // SetUp does not clear what the lobby asked on entry, so it is done here; otherwise the check
    // for no requests would see those.
    clearRequests();
    // Taken before the delivery, to compare against afterwards.
    const size_t windows = scene()->getChildrenCount(), lines = consoleLines().size();
    deliver(Msg::ActivityUpdate, ignoredSamples()[0].payload);
    EXPECT_EQ(scene()->getChildrenCount(), windows);
    EXPECT_TRUE(requests().empty());
    // Starts at the old line count, so just the lines written since the delivery are searched.
    // Other output is allowed; a drop line is not, because the message is ignored and not refused.
    for (size_t i = lines; i < consoleLines().size(); ++i)
        EXPECT_EQ(consoleLines()[i].find(" dropped by "), std::string::npos) << consoleLines()[i];
}

}  // namespace
