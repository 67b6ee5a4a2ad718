// Every press of the reward and social windows as a player makes it: the request that leaves, the
// window that opens or closes and what the screen shows next (gold, diamonds, counts, rows).
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "BaseCore/CommDialog.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "Control/Data/UserData.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Lobby/MainViewLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/ActivityLayer.h"
#include "View/Reward/BackpackLayer.h"
#include "View/Reward/BrokeHelpLayer.h"
#include "View/Reward/DailyTaskLayer.h"
#include "View/Reward/NewMagicLayer.h"
#include "View/Reward/TequanLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Reward/SignInLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Social/FriendLayer.h"
#include "View/Social/GuildCommands.h"
#include "View/Social/GuildContribListLayer.h"
#include "View/Social/GuildLayer.h"
#include "View/Social/GuildLevelUpLayer.h"
#include "View/Social/GuildMemberLayer.h"
#include "View/Social/GuildNameEditLayer.h"
#include "View/Social/GuildNoticeEditLayer.h"
#include "base/UserDefault.h"
#include "scene/OfficePayloads.h"
#include "scene/PressesRewardsocialFixture.h"
#include "scene/RewardPayloads.h"
#include "scene/SocialPayloads.h"
#include "support/Found.h"
#include "support/Toasts.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"

namespace {

using namespace rewardtest;
using Lines = std::vector<std::string>;

// Message types and window tags as the server and the lobby know them.
constexpr int kFriendPage = 0x01013F, kFriendOperation = 0x010140, kFriendApplications = 0x010143;
// One message type carries many events; the first argument of commonEvent() tells them apart. In
// this suite 25 is what an office card gives, 26 the quit reward, 27 the relief grant, 29 and 30
// the VIP header and page, and 46 the card count.
constexpr int kCommonEventType = 0x000007;
constexpr int kGuildContribList = 0x030125, kGuildJoinList = 0x030124, kGuildInfoList = 0x03011E, kGuildInfo = 0x03011F, kGuildMembers = 0x030120;
constexpr int kTaskList = 0x010149, kActivityNoticeType = 0x01014F;
constexpr int kGold = 10010998;  // the item family of gold
constexpr int kRightCardInfo = 0x010153, kDailyTaskList = 0x010155;
// Windows are looked up as children of the scene by these tags, so a tag changed in the lobby
// shows here as a null window rather than as a wrong request. The guild tests write their tags as
// plain numbers: 1011 for the guild window and 1012 to 1016 for the windows opened from it.
constexpr int kFriendsTag = 1002, kBackpackTag = 1003, kSignInTag = 1004, kProfileTag = 1005, kChestTag = 1010,
              kActivitiesTag = 1018, kOfficeTag = 1019, kPopupTag = 1020, kVipTag = 1025, kCardsTag = 1029,
              kWheelTag = 1032, kReliefTag = 10101011;

// The comparison is on the whole text. A toast outlasts clearWindows(): the gift-results test
// still finds "not today" after two further rows have cleared the windows. In a table, a row that
// expects no toast therefore has to stand before the rows that raise the same text.
bool toasted(const std::string& text) {
    for (const std::string& t : test::toastTexts())
        if (t == text) return true;
    return false;
}

// ---- the friends window ------------------------------------------------------------------------

class FriendPresses : public presses::Walk {
protected:
    // Null both when no child has the tag and when the child is of another class, so the helpers
    // below can test one pointer for either case.
    FriendLayer* window() { return dynamic_cast<FriendLayer*>(scene()->getChildByTag(kFriendsTag)); }
    // A row's button or the window's own, by its tag.
    eng::Node* friendButton(int tag) { return window() ? button(window(), tag) : nullptr; }
    // A closed window and an empty list both count as 0. The table below expects at least one row
    // everywhere, so a window that closed by mistake still fails there.
    size_t rows() { return window() ? window()->getpListView()->getItems().size() : 0; }
    // Returns a readable marker instead of dereferencing null, so a lobby without its bar fails
    // the comparison with a message and does not crash the run.
    std::string topBarGold() {
        TopBarLayer* bar = lobby->getpMainView() ? lobby->getpMainView()->getpTopBar() : nullptr;
        return bar && bar->getpGoldLabel() ? bar->getpGoldLabel()->getString() : "(no top bar)";
    }
};

// A friend of the list: 70 has gold waiting and none given today.
socialtest::Player giver() {
    // Both fields matter to the tables: with gold waiting, button 10001 asks "friend 8 70 0", and
    // with nothing given yet, button 2001 asks "friend 7 70 0". Player 71 has the helper's default
    // values and serves as the second row.
    socialtest::Player p = socialtest::player(70);
    p.receive = 1;
    p.donate = 0;
    return p;
}

// Row buttons are numbered from the row: 10001 + i is the first button of row i and 2001 + i its
// second, so 2003 on the applications page refuses the third applicant, 902. The window's own
// buttons have fixed tags: 200 to 202 for the page changes and the search, 300 and 301 for the
// arrows.
TEST_F(FriendPresses, EveryButtonOfEveryPageAsksWhatItsPageNeeds) {
    using socialtest::applicants;
    using socialtest::player;
    using socialtest::players;
    struct Row {
        const char* state;
        std::function<void()> arrange;  // the page shown
        int tag;                        // the button pressed
        Lines sent;
        // Counted before any answer arrives. Answering one of three applications leaves 2 rows and
        // adding one of two offered players leaves 1, so the window drops the row by itself. The
        // search result keeps its row, and a page change keeps the old rows until the new page
        // comes.
        size_t rowsAfter;
    };
    // The inner lambda copies total because it runs later, from the table loop, when the call that
    // received total has long returned. The total, not the two players sent, sets the number of
    // pages: at ten a page 25 gives three and 10 gives exactly one, so its next arrow is disabled.
    auto friendsPage = [&](int total) { return [=] { deliver(kFriendPage, players(1, 50, total, {giver(), player(71)})); }; };
    auto appsPage = [&](int total) {
        return [=] { deliver(kFriendApplications, socialtest::applications(total, applicants(3, 80, 900))); };
    };
    // The first argument of players() is the kind of page: 1 is the friends list, 0 the players
    // offered and 3 a search result. The same message type brings all three, and the kind decides
    // what button 10001 means.
    auto offered = [&] { deliver(kFriendPage, players(0, 50, 2, {player(60, 0), player(61, 0)})); };
    auto searched = [&] { deliver(kFriendPage, players(3, 50, 1, {player(62, 0)})); };
    const Row table[] = {
        {"friends, take the gold waiting", friendsPage(2), 10001, {"friend 8 70 0"}, 2},
        {"friends, give to a friend", friendsPage(2), 2001, {"friend 7 70 0"}, 2},
        {"friends, give to the second", friendsPage(2), 2002, {"friend 7 71 0"}, 2},
        {"friends, add friends", friendsPage(2), 200, {"friend 2 1 10"}, 2},
        {"friends of three pages, next", friendsPage(25), 301, {"friend 1 11 10"}, 2},
        {"friends of one page, next disabled", friendsPage(10), 301, {}, 2},
        {"friends, previous on the first page", friendsPage(25), 300, {}, 2},
        {"applications, agree to the first", appsPage(3), 10001, {"friend 5 900 1"}, 2},
        {"applications, refuse the third", appsPage(3), 2003, {"friend 5 902 2"}, 2},
        {"applications of two pages, next", appsPage(13), 301, {"friend 2 11 10"}, 3},
        {"applications, back to the friends", appsPage(3), 202, {"friend 1 1 10"}, 3},
        {"offered players, add the second", offered, 10002, {"friend 4 61 0"}, 1},
        {"search result, add", searched, 10001, {"friend 4 62 0"}, 1},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        row.arrange();
        stepSeconds(0.5f);
        // Called for its side effect. sent() hands over the requests collected so far and empties
        // the collection, so whatever opening the page asked for cannot mix with the request of
        // the press.
        sent();
        // True means that the press was carried out, not that the button reacted: the row with the
        // disabled arrow passes here and then expects no request. ASSERT leaves the whole test, so
        // one failed press also skips the rows after it, while the EXPECT lines let the loop go
        // on.
        ASSERT_TRUE(pressOn(friendButton(row.tag))) << "no button " << row.tag;
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(rows(), row.rowsAfter);
    }
}

// The answer delivered is the same each time and names no page, so the window itself has to
// remember where it is. Page n starts at entry (n - 1) * 10 + 1: the presses ask for 11, then 21,
// and going back from page three asks for 11 again.
TEST_F(FriendPresses, ThePagesOfTheArrowsFollowTheCurrentPage) {
    auto page = [this] {
        deliver(kFriendPage, socialtest::players(1, 50, 25, {giver()}));
        stepSeconds(0.5f);
    };
    page();
    sent();
    ASSERT_TRUE(pressOn(friendButton(301)));
    EXPECT_EQ(sent(), (Lines{"friend 1 11 10"}));
    page();
    ASSERT_TRUE(pressOn(friendButton(301)));
    EXPECT_EQ(sent(), (Lines{"friend 1 21 10"}));
    page();
    EXPECT_FALSE(window()->getmNextArrow()->isEnabled()) << "the last page";
    EXPECT_TRUE(test::showsText(window(), "3/3"));
    // A press on the disabled arrow must not move the page counter either. If it did, the previous
    // arrow pressed next would ask from entry 21 instead of 11.
    ASSERT_TRUE(pressOn(friendButton(301)));
    EXPECT_EQ(sent(), Lines{});
    ASSERT_TRUE(pressOn(friendButton(300)));
    EXPECT_EQ(sent(), (Lines{"friend 1 11 10"}));
    page();
    ASSERT_TRUE(pressOn(friendButton(200)));
    EXPECT_EQ(sent(), (Lines{"friend 2 11 10"})) << "the applications from the current page's first entry";
}

// Ending the edit is a second way to search, beside the icon. It differs on bad input: "abc" is
// dropped without a toast, since a player may leave the box without meaning to search.
TEST_F(FriendPresses, LeavingTheSearchBoxSearchesQuietly) {
    struct Row {
        const char* typed;
        Lines sent;
    };
    for (const Row& row : {Row{"4711", {"friend 3 4711 0"}}, Row{"abc", {}}}) {
        SCOPED_TRACE(row.typed);
        clearWindows();
        deliver(kFriendApplications, socialtest::applications(1, socialtest::applicants(1, 80, 900)));
        stepSeconds(0.5f);
        auto* box = test::found(presses::firstOf<eng::ui::EditBox>(window()), "the search box");
        box->setText(row.typed);
        sent();
        // The callback of the edit box is called directly, because setText() only places the text
        // and does not stand for a player finishing the input.
        window()->editBoxEditingDidEnd(box);
        step();
        EXPECT_EQ(sent(), row.sent);
        EXPECT_FALSE(toasted("请输入正确的玩家ID"));
    }
}

// The id is read from the leading digits: "88abc" searches for 88. "abc" has none and "0" is no
// valid id, so both raise the toast and send nothing.
TEST_F(FriendPresses, TheSearchIconSendsTheTypedId) {
    struct Row {
        const char* typed;
        Lines sent;
        bool toast;
    };
    const Row table[] = {{"4711", {"friend 3 4711 0"}, false}, {"88abc", {"friend 3 88 0"}, false},
                         {"abc", {}, true}, {"0", {}, true}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.typed);
        clearWindows();
        deliver(kFriendApplications, socialtest::applications(1, socialtest::applicants(1, 80, 900)));
        stepSeconds(0.5f);
        auto* box = test::found(presses::firstOf<eng::ui::EditBox>(window()), "the search box");
        box->setText(row.typed);
        sent();
        ASSERT_TRUE(pressOn(friendButton(201)));
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(toasted("请输入正确的玩家ID"), row.toast);
    }
}

// Gold taken from a friend is on the lobby's counter at once; gold given changes nothing there.
TEST_F(FriendPresses, TheGiftResultsShowOnTheLobbysGoldCounter) {
    // The reason text has two uses. When taking succeeds (type 8, result 0) it is the amount, so
    // 1000 + 500 gives 1500; when the result is not 0 it is the message to toast. A success also
    // makes the window ask for its page again with "friend 1 1 10", a refusal does not.
    struct Row {
        const char* state;
        int press;
        int result, reasonType;
        const char* reason;
        Lines sent;
        std::string gold;
    };
    const Row table[] = {
        {"gold taken", 10001, 0, 8, "500", {"friend 8 70 0", "friend 1 1 10"}, "1500"},
        {"taking refused", 10001, 3, 8, "not today", {"friend 8 70 0"}, "1000"},
        {"gold given", 2001, 0, 7, "given", {"friend 7 70 0", "friend 1 1 10"}, "1000"},
        {"giving refused", 2001, 2, 7, "no more", {"friend 7 70 0"}, "1000"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        // UserData is a singleton and keeps its values between rows: the first row leaves 1500
        // behind. The gold is set back and the interface flagged for a refresh before the windows
        // are cleared, and the ASSERT below proves that the bar shows 1000 before the press.
        UserData::getInstance()->setGameGold("1000");
        UserData::getInstance()->setpModifyUserUi(true);
        clearWindows();
        ASSERT_EQ(topBarGold(), "1000");
        deliver(kFriendPage, socialtest::players(1, 50, 1, {giver()}));
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(friendButton(row.press)));
        deliverRoot(kFriendOperation, 31, row.result, row.reason, row.reasonType);
        step();
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(topBarGold(), row.gold);
        EXPECT_EQ(UserData::getInstance()->getGameGold(), row.gold);
    }
    // Looked up after the loop, so these two lines cover the refusals of taking and of giving
    // together.
    EXPECT_TRUE(toasted("not today"));
    EXPECT_TRUE(toasted("no more"));
}

TEST_F(FriendPresses, ARowTapOpensTheProfileOfItsPlayerAboveTheWindow) {
    deliver(kFriendPage, socialtest::players(1, 50, 2, {giver(), socialtest::player(71)}));
    stepSeconds(0.5f);
    eng::ui::Widget* second = window()->getpListView()->getItem(1);
    ASSERT_NE(second, nullptr);
    // The row's name, away from its head and its buttons.
    const eng::Vec2 name = second->convertToWorldSpace(eng::Vec2(second->getContentSize().width * 0.25f,
                                                                  second->getContentSize().height * 0.5f));
    stepSeconds(0.4f);
    tapAt(name);
    step();
    auto* profile = dynamic_cast<UserInfoLayer2*>(scene()->getChildByTag(kProfileTag));
    ASSERT_NE(profile, nullptr);
    // The profile has to be drawn above the window it was opened from, which stays in the scene
    // underneath.
    EXPECT_EQ(profile->getLocalZOrder(), 300);
    EXPECT_NE(window(), nullptr) << "the friends window stays below";
}

// ---- the VIP window -----------------------------------------------------------------------------

class VipPresses : public presses::Walk {
protected:
    // The window is created directly instead of through a lobby press, so the tag and the depth
    // are given here. Its content comes in two events: 29 fills the header, and 30 brings the
    // number of levels (10) and the rewards, entries separated by "|" with fields separated by
    // ":". The fourth field is the picture.
    VipLayer* openVip(int grade) {
        UserData::getInstance()->setVipGrade(grade);
        auto* vip = VipLayer::create();
        scene()->addChild(vip, 200, kVipTag);
        // The header and a page of level `grade` with two rewards, the second of picture 1100.
        deliver(kCommonEventType, commonEvent(29, 50, std::to_string(grade), 1000, 0, "line"));
        deliver(kCommonEventType, commonEvent(30, 10, "1:5:金币:1101:1|2001:1:礼包:1100:1", 0, 0, "[font]d[/font]"));
        stepSeconds(0.5f);
        // Drops the requests made while opening, so a test starts with an empty list.
        sent();
        return vip;
    }
};

// The arrows ask for the level beside the one shown: from 5 they ask for 6 and 4. A reward answers
// a tap by its picture, not by its place: the one with picture 1100 asks about its id 2001, the
// other stays silent. Recharge is the one press here that closes the window.
TEST_F(VipPresses, ArrowsHelpRechargeAndTheRewardsAnswerAsTheirTagsSay) {
    struct Row {
        const char* press;
        int grade;
        std::function<eng::Node*(VipLayer*)> target;
        Lines sent;
        bool stays;
    };
    auto byTag = [this](int tag) { return [=](VipLayer* v) { return button(v, tag); }; };
    auto reward = [](ssize_t i) { return [=](VipLayer* v) -> eng::Node* { return v->getpAwardListView()->getItem(i); }; };
    const Row table[] = {
        {"next arrow", 5, byTag(2), {"info 77 6 0 ''"}, true},
        {"previous arrow", 5, byTag(3), {"info 77 4 0 ''"}, true},
        {"help", 5, byTag(4), {"info 80 0 0 ''"}, true},
        {"recharge", 5, byTag(0), {"charge 0 1 1 1 0"}, false},
        {"the reward of picture 1100", 5, reward(1), {"info 78 2001 0 ''"}, true},
        {"a plain reward", 5, reward(0), {}, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.press);
        clearWindows();
        VipLayer* vip = openVip(row.grade);
        ASSERT_TRUE(pressOn(row.target(vip)));
        EXPECT_EQ(sent(), row.sent);
        // Asked through the scene and not through vip, because after the recharge press the window
        // has left the scene and the pointer may no longer be valid.
        EXPECT_EQ(scene()->getChildByTag(kVipTag) != nullptr, row.stays);
    }
}

// The highest level comes with the page, as the second argument of event 30. The window opens on
// level 1 of 10, moves on to 2, and the answer then says that 2 is the last, so the next arrow
// hides while the previous one appears and asks for 1.
TEST_F(VipPresses, TheArrowsStayInsideTheLevels) {
    VipLayer* vip = openVip(1);
    EXPECT_FALSE(button(vip, 3)->isVisible()) << "no level below the first";
    ASSERT_TRUE(pressOn(button(vip, 2)));
    EXPECT_EQ(sent(), (Lines{"info 77 2 0 ''"}));
    deliver(kCommonEventType, commonEvent(30, 2, "", 0, 0, ""));
    EXPECT_FALSE(button(vip, 2)->isVisible()) << "the top level";
    EXPECT_TRUE(button(vip, 3)->isVisible());
    ASSERT_TRUE(pressOn(button(vip, 3)));
    EXPECT_EQ(sent(), (Lines{"info 77 1 0 ''"}));
}

// ---- the sign-in window ---------------------------------------------------------------------------

class SignInPresses : public presses::Walk {
protected:
    SignInLayer* window() { return at<SignInLayer>(kSignInTag); }
};

// Signing in and making up are different buttons: 3 stands while today is open (state 2), 4 when
// today is signed (state 1) and days are left to make up. Tags 0 and 1 lead to the VIP window, for
// a player without a grade and for one with a grade.
TEST_F(SignInPresses, TheButtonsAndTheDaysAnswerAsTheirStatesSay) {
    struct Row {
        const char* state;
        int signState, makeUpDays, grade;
        const char* diamonds;
        // One column holds two kinds of target. A negative value is turned back with -1 - tag: -2
        // gives day cell 1 and -1 gives cell 0. Buttons hang on the window's background, day cells
        // inside the first item of the list.
        int tag;  // a button's tag, or -1 - n for the day cell n
        Lines sent;
        bool stays;
        bool dialog;  // a confirmation or help dialog opened
    };
    const Row table[] = {
        {"today signable, sign in", 2, 0, 0, "100", 3, {"info 66 1001 0 ''"}, true, false},
        {"signed, a day to make up, diamonds enough", 1, 2, 0, "20", 4, {}, true, true},
        {"signed, a day to make up, a diamond short", 1, 2, 0, "19", 4, {"charge 2 1 4 3 20"}, true, false},
        {"grade 0, open VIP", 2, 0, 0, "100", 0, {"charge 0 1 1 1 0"}, false, false},
        {"grade 3, upgrade VIP", 2, 0, 3, "100", 1, {"charge 0 1 1 1 0"}, false, false},
        {"help", 2, 0, 0, "100", 2, {}, true, true},
        {"quick play", 2, 0, 0, "100", 6, {"hall 2 7"}, true, false},
        {"a day of picture 1100", 2, 0, 0, "100", -1 - 1, {"info 78 501 0 ''"}, true, false},
        {"a day of another picture", 2, 0, 0, "100", -1 - 0, {"info 68 1001 500 ''"}, true, false},
    };
    // The zone remembered from the last game; quick play sends it on, which gives "hall 2 7".
    eng::UserDefault::getInstance()->setIntegerForKey("last_gameZID_key", 7);
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        UserData::getInstance()->setVipGrade(row.grade);
        UserData::getInstance()->setGameDiamond(row.diamonds);
        // Only the second day gets picture 1100, so cell 1 asks with request 78 and cell 0 with
        // 68. The two ids, 501 and 500, show that a day's id follows its place in the month.
        std::vector<Day> days = month(10, 3);
        days[1].picture = "1100";
        // The 20 is the price of making up a day, and the table tests its edge: 20 diamonds open
        // the confirmation, 19 go to the recharge. That request carries the full price of 20, not
        // the one diamond still lacking.
        deliver(kSignInInfo, signInInfo(row.signState, 3, row.makeUpDays, 20, 1, {}, days));
        SignInLayer* sign = window();
        ASSERT_NE(sign, nullptr);
        stepSeconds(0.5f);
        sent();
        eng::Node* target = row.tag >= 0 ? button(sign->getpBg(), row.tag)
                                         : sign->getpListView()->getItem(0)->getChildByTag(-1 - row.tag);
        ASSERT_TRUE(pressOn(target));
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(window() != nullptr, row.stays);
        EXPECT_EQ(presses::firstOf<CommDialog>(scene()) != nullptr, row.dialog);
    }
}

// Making up takes two steps, because it costs diamonds: the button opens a question, and only its
// confirm button sends request 67. The day changes on the server's grant, not on the press.
TEST_F(SignInPresses, TheMakeUpConfirmationAsksAndTheGrantShowsTheDaySigned) {
    UserData::getInstance()->setGameDiamond("100");
    deliver(kSignInInfo, signInInfo(1, 3, 1, 20, 1, {}, month(10, 3)));
    stepSeconds(0.5f);
    sent();
    ASSERT_TRUE(pressOn(button(window()->getpBg(), 4)));
    CommDialog* confirm = test::found(presses::firstOf<CommDialog>(scene()), "the confirmation");
    stepSeconds(0.5f);
    ASSERT_TRUE(pressOn(presses::labelled(confirm, "确定")));
    EXPECT_EQ(sent(), (Lines{"info 67 1001 0 ''"}));
    EXPECT_EQ(presses::firstOf<CommDialog>(scene()), nullptr) << "the confirmation goes";
    // Result 15 is the answer to making up, 14 the one to signing in. The fourth argument is the
    // number of days still to make up; 0 takes the make-up button away.
    deliver(kUserResult, userResult(31, 15, 1, 0, "1,20,4,12", "金币:100:1101:500"));
    stepSeconds(0.5f);
    EXPECT_TRUE(button(window()->getpBg(), 4) == nullptr) << "no day left to make up";
}

// After the grant the sign-in button gives way to one of two things, chosen by the days left: with
// 0 there is no make-up button, with 2 there is one.
TEST_F(SignInPresses, ASignInGrantedShowsItsAwardAndTheButtonOfWhatIsLeft) {
    struct Row {
        const char* state;
        int makeUpDaysAfter;
        bool makeUp;  // the make-up button stands; otherwise the grey signed button
    };
    for (const Row& row : {Row{"no day to make up", 0, false}, Row{"two days to make up", 2, true}}) {
        SCOPED_TRACE(row.state);
        clearWindows();
        deliver(kSignInInfo, signInInfo(2, 3, 0, 20, 1, {}, month(10, 3)));
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(button(window()->getpBg(), 3)));
        EXPECT_EQ(sent(), (Lines{"info 66 1001 0 ''"}));
        deliver(kUserResult, userResult(31, 14, 1, row.makeUpDaysAfter, "1,20,4,12", "金币:100:1101:500"));
        stepSeconds(0.5f);
        EXPECT_EQ(button(window()->getpBg(), 3), nullptr) << "today is signed";
        EXPECT_EQ(button(window()->getpBg(), 4) != nullptr, row.makeUp);
        // Searched below the window and not below the scene, since the award belongs to the
        // sign-in window. Closing it must leave the window itself open, as the last check says.
        auto* award = test::found(presses::firstOf<CommDialog>(window()), "the award frame");
        stepSeconds(0.5f);
        ASSERT_TRUE(pressOn(presses::labelled(award, "我知道了")));
        EXPECT_EQ(presses::firstOf<CommDialog>(window()), nullptr) << "its button closes the award";
        EXPECT_NE(window(), nullptr) << "the window stays";
    }
}

// ---- the reward pop-up -------------------------------------------------------------------------

class PopupPresses : public presses::Walk {
protected:
    NewMagicLayer* popup() { return at<NewMagicLayer>(kPopupTag); }
};

// The kind of the message decides which buttons the pop-up has: 1000 and 1001 for items received,
// 1002 for the gifts, 1003 and 1004 for the quit reward. The game id of the quit reward is where
// its back button leads, so 12 gives "hall 2 12".
TEST_F(PopupPresses, EachKindsButtonsGoWhereTheySay) {
    struct Row {
        const char* state;
        std::function<void()> arrange;
        int tag;
        Lines sent;
        int opened;  // the window tag that opens, 0 for none
    };
    auto received = [this](int kind) {
        return [=] { deliver(kNewItems, newItems(kind, {{"金币", 1, 100, kGold, "1101"}})); };
    };
    auto quitReward = [this](int gameId) {
        return [=] {
            deliver(kCommonEventType, commonEvent(26, gameId, "1:5:金币:1101:1|9:1:周礼包:x:7", 0, 0, ""));
        };
    };
    const Row table[] = {
        {"items received, to the office", received(1001), 1000, {}, kOfficeTag},
        {"items received, quick play", received(1001), 1001, {"hall 2 0"}, 0},
        {"office gifts, play", received(1114), 1002, {"hall 2 0"}, 0},
        {"VIP gifts, play", received(1115), 1002, {"hall 2 0"}, 0},
        {"quit reward, back to the game", quitReward(12), 1004, {"hall 2 12"}, 0},
        {"quit reward, later", quitReward(0), 1003, {"info 86 0 0 ''"}, 0},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        row.arrange();
        ASSERT_NE(popup(), nullptr);
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(button(popup(), row.tag)));
        const Lines out = sent();
        // Checks that the expected lines are among the requests, not that they are the only ones.
        // A row with an empty list therefore says nothing about requests; the first row rests on
        // the office window being open and the pop-up gone.
        for (const std::string& line : row.sent)
            EXPECT_NE(std::find(out.begin(), out.end(), line), out.end()) << line;
        EXPECT_EQ(popup(), nullptr) << "the pop-up goes";
        // The cast fixes the class as well as the tag, so a row that opens something other than
        // the office needs a check of its own.
        if (row.opened) {
            EXPECT_NE(dynamic_cast<OfficeLayerNew*>(scene()->getChildByTag(row.opened)), nullptr);
        }
    }
}

// ---- the privilege cards --------------------------------------------------------------------------

class CardPresses : public presses::Walk {
protected:
    TequanLayer* window() { return at<TequanLayer>(kCardsTag); }
};

// Status 1 is to buy, 2 owned with a claim open, 3 claimed today. The picture acts like the
// button. Purchases go out as charge 6, 7 and 8 for the week, month and permanent card, claims as
// "info 11" with the card's number from 1 to 3.
TEST_F(CardPresses, EachCardsPictureAndButtonActByItsStatus) {
    struct Row {
        const char* state;
        int status;     // of all three cards
        int tag;        // 0/1 week, 2/3 month, 4/5 permanent: picture, then button
        // Buying the week card does not ask at once but within the next second, so its request is
        // expected in the second list; the other purchases and the claims belong in the first.
        Lines atOnce, aSecondLater;
        bool toast;
    };
    const Row table[] = {
        {"week to buy, button", 1, 1, {}, {"charge 6 0 1 1 0"}, false},
        {"week to buy, picture", 1, 0, {}, {"charge 6 0 1 1 0"}, false},
        {"month to buy, button", 1, 3, {"charge 7 0 1 1 0"}, {}, false},
        {"permanent to buy, picture", 1, 4, {"charge 8 0 1 1 0"}, {}, false},
        {"week owned, claim", 2, 1, {"info 11 1 0 ''"}, {}, false},
        {"month owned, claim by the picture", 2, 2, {"info 11 2 0 ''"}, {}, false},
        {"permanent owned, claim", 2, 5, {"info 11 3 0 ''"}, {}, false},
        {"month claimed, the picture", 3, 2, {}, {}, true},
        {"permanent claimed, the picture", 3, 4, {}, {}, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        deliver(kRightCardInfo, rightCards({{1, row.status, 7, "a"}, {2, row.status, 30, "b"}, {3, row.status, 98, "c"}}));
        ASSERT_NE(window(), nullptr);
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(button(window(), row.tag)));
        EXPECT_EQ(sent(), row.atOnce);
        // A little over a second, enough for the delayed week purchase to go out. For the other
        // rows the second sent() proves that nothing follows late, such as a request sent twice.
        stepSeconds(1.1f);
        EXPECT_EQ(sent(), row.aSecondLater);
        EXPECT_EQ(toasted("您已领取今日奖励，请明日再来！"), row.toast);
        EXPECT_NE(window(), nullptr) << "the window stays";
    }
}

// ---- the backpack ---------------------------------------------------------------------------------

class BackpackPresses : public presses::Walk {
protected:
    BackpackLayer* window() { return at<BackpackLayer>(kBackpackTag); }
};

// The third field, the item's type, decides what the button does; the first is the id that "use"
// sends. A sixth field is the number needed to compose: with 3 needed, 3 owned send "use 510" and
// 2 owned send nothing.
TEST_F(BackpackPresses, TheFunctionButtonGoesWhereTheItemsFunctionSays) {
    struct Row {
        const char* state;
        PackItem item;
        Lines sent;
        int opened;  // the window tag that opens, 0 for none
        bool stays;
    };
    const Row table[] = {
        {"sign-in card", {501, 1, 1001608}, {"info 65 1001 0 ''"}, 0, false},
        {"game item", {502, 1, 10011112}, {"hall 2 0"}, 0, true},
        {"another game item", {503, 1, 10011107}, {"hall 2 0"}, 0, true},
        {"office task card", {504, 1, 10011301}, {"info 85 0 0 ''"}, 0, true},
        {"promotion card", {505, 1, 10011304}, {"info 74 1 10011304 ''"}, 0, true},
        {"promotion card of another grade", {506, 1, 10011308}, {"info 74 1 10011308 ''"}, 0, true},
        {"lottery ticket", {507, 1, 10011502}, {"wheel 2 0 ''", "wheel 3 6 '0'"}, kWheelTag, false},
        {"chest key", {508, 1, 10012006}, {"use 508"}, kChestTag, false},
        {"a plain item", {509, 3, 10011200}, {"use 509"}, 0, true},
        {"compose, enough", {510, 3, 10011305, 0, 0, 3}, {"use 510"}, 0, true},
        {"compose, one short", {511, 2, 10011305, 0, 0, 3}, {}, 0, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        deliver(kBackpackList, backpackList({row.item}));
        ASSERT_NE(window(), nullptr);
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(window()->getpFuncTouchBtn()));
        Lines out = sent();
        // A window opened asks for its own content after the press's request.
        if (row.opened && out.size() > row.sent.size()) out.resize(row.sent.size());
        // For a row that opens a window this compares the first requests only, in their order; for
        // the other rows the whole list must match, so an extra request fails.
        EXPECT_EQ(out, row.sent);
        // The sign-in card, the lottery ticket and the chest key leave for another place and close
        // the backpack; the rest keep it open, including the composition that is one short.
        EXPECT_EQ(window() != nullptr, row.stays);
        if (row.opened) {
            EXPECT_NE(scene()->getChildByTag(row.opened), nullptr);
        }
    }
}

// The last two fields of the item put it on sale. The plain item in the table above has the same
// type without them, and its button sends "use" instead.
TEST_F(BackpackPresses, ASaleAsksThroughTheDialogAndPaysTheStack) {
    PackItem sellable{520, 5, 10011200, 1, 200};
    deliver(kBackpackList, backpackList({{519, 1, 10011200}, sellable}));
    stepSeconds(0.5f);
    // The second cell, then its function button.
    eng::ui::ListView* grid = window()->getpListView();
    ASSERT_NE(grid, nullptr);
    // Cells are tagged by their place, and a grid row holds several, so the rows are searched
    // until one has the cell of tag 1. The cell has to be pressed first: the function button acts
    // on the selected item, which would otherwise not be the one on sale.
    eng::Node* second = nullptr;
    for (eng::ui::Widget* row : grid->getItems())
        if (!second) second = presses::tagged<eng::Node>(row, 1);
    ASSERT_TRUE(pressOn(second));
    ASSERT_TRUE(pressOn(window()->getpFuncTouchBtn()));
    // The button only opens the dialog; the request waits for its confirmation and then names the
    // whole stack, id 520 and count 5.
    EXPECT_EQ(sent(), Lines{});
    ASSERT_NE(window()->getChildByTag(1000), nullptr) << "the sale dialog";
    stepSeconds(0.5f);
    ASSERT_TRUE(pressOn(presses::labelled(window()->getChildByTag(1000), "确定")));
    EXPECT_EQ(sent(), (Lines{"sell 520 5"}));
    deliver(kSellResult, sellResult(0));
    stepSeconds(0.5f);
    EXPECT_EQ(window()->getChildByTag(1000), nullptr) << "the sale dialog goes";
    EXPECT_TRUE(toasted("出售成功！"));
    // The grid is asked for again, as the sale refreshes it. With one of two items gone there is
    // no cell of tag 1, so the same search must now find nothing.
    second = nullptr;
    for (eng::ui::Widget* row : window()->getpListView()->getItems())
        if (!second) second = presses::tagged<eng::Node>(row, 1);
    EXPECT_EQ(second, nullptr) << "the stack sold leaves the grid";
}

// The count starts at the number needed and stays between 1 and that number, though more cards are
// owned. For {2, 5, 5, 5} it goes to 1, then 2, 3 and stays at 3; for {4, 4, 4} it goes to 2, then
// 1 and stays there.
TEST_F(BackpackPresses, TheCardCountDialogsButtonsStayInsideTheCountAndTheConfirmSpendsIt) {
    struct Row {
        std::vector<int> presses;  // 2 minimum, 3 maximum, 4 minus, 5 plus
        std::string count;
    };
    const Row table[] = {
        {{}, "3"},     {{2}, "1"},    {{4}, "2"},       {{5}, "3"},       {{2, 4}, "1"},
        {{2, 5}, "2"}, {{2, 3}, "3"}, {{4, 4, 4}, "1"}, {{2, 5, 5, 5}, "3"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(::testing::PrintToString(row.presses));
        clearWindows();
        deliver(kBackpackList, backpackList({{504, 5, 10011301}}));
        stepSeconds(0.5f);
        // The button does not open the dialog by itself: it asks the server how many cards the
        // task needs, and the answer, event 46, opens it with the 3 as its upper limit.
        ASSERT_TRUE(pressOn(window()->getpFuncTouchBtn()));
        EXPECT_EQ(sent(), (Lines{"info 85 0 0 ''"}));
        // Three cards finish the task; five are owned.
        deliver(kCommonEventType, commonEvent(46, 3, "cards", 0, 0, ""));
        eng::Node* dialog = test::found(window()->getChildByTag(1000), "the card-count dialog");
        stepSeconds(0.5f);
        for (int tag : row.presses) ASSERT_TRUE(pressOn(button(dialog, tag))) << tag;
        EXPECT_EQ(test::found(window()->getCountBox(), "the count field")->getText(), row.count);
        // The number sent has to be the one in the field, so the same expected count serves for
        // the text above and for the request below.
        ASSERT_TRUE(pressOn(presses::labelled(dialog, "确定")));
        EXPECT_EQ(sent(), (Lines{"use 504 " + row.count + " ''"}));
    }
}

// The event tells what a card gives but not which card it is. The id 530 in the request can
// therefore only come from the item selected in the backpack. The use button is searched in the
// whole scene, because it does not have to hang below the backpack window.
TEST_F(BackpackPresses, TheCardDetailsUseButtonUsesTheSelectedCard) {
    deliver(kBackpackList, backpackList({{530, 2, 10011306}}));
    stepSeconds(0.5f);
    sent();
    // What the card gives, told by the server while the office window is closed.
    deliver(kCommonEventType, commonEvent(25, 0, "1:5:金币:1101:1", 0, 0, "cost"));
    stepSeconds(0.5f);
    ZQTouchSprite* use = test::found(presses::labelled(scene(), "确定使用"), "the use button");
    ASSERT_TRUE(pressOn(use));
    EXPECT_EQ(sent(), (Lines{"use 530"}));
}

// ---- the daily tasks ------------------------------------------------------------------------------

class DailyTaskPresses : public presses::Walk {
protected:
    // This window is found by its name and not by a tag, so the test that creates it has to set
    // the name before calling this.
    DailyTaskLayer* window() { return dynamic_cast<DailyTaskLayer*>(scene()->getChildByName("DailyTaskLayer")); }
};

TEST_F(DailyTaskPresses, TheClaimButtonOfAFinishedTaskClaimsAndTheRewardRefreshesTheGold) {
    auto* tasks = DailyTaskLayer::create();
    scene()->addChild(tasks, 100);
    tasks->setName("DailyTaskLayer");
    // The second field is the status: 0 is still open, 1 can be claimed, 2 is claimed. The button
    // of a task carries the task's id as its tag, so button 41 is the one that sends "info 13 41".
    deliver(kDailyTaskList, dailyTasks({{41, 1, 3, 3, {{"金币", 100}}}, {42, 0, 1, 3, {{"金币", 50}}},
                                        {43, 2, 3, 3, {{"金币", 80}}}}));
    stepSeconds(0.5f);
    sent();
    ASSERT_TRUE(pressOn(button(window(), 42)));
    EXPECT_EQ(sent(), Lines{}) << "an open task's button is disabled";
    ASSERT_FALSE(button(window(), 43)->isVisible()) << "a claimed task has no button";
    ASSERT_TRUE(pressOn(button(window(), 41)));
    EXPECT_EQ(sent(), (Lines{"info 13 41 0 ''"}));
    // The claim is answered by a new-items message of kind 1117. It makes the window ask for its
    // list again and puts the 100 gold on the lobby's counter, which therefore stood at 1000
    // before; the test relies on that start without setting it.
    deliver(kNewItems, newItems(1117, {{"金币", 1102, 100, kGold, "1101"}}));
    step();
    EXPECT_EQ(sent(), (Lines{"info 12 0 0 ''"}));
    EXPECT_NE(window()->getChildByTag(1002), nullptr) << "the award frame";
    TopBarLayer* bar = lobby->getpMainView()->getpTopBar();
    EXPECT_EQ(bar->getpGoldLabel()->getString(), "1100");
}

// ---- the lottery wheel -----------------------------------------------------------------------------

class WheelPresses : public presses::Walk {
protected:
    TurnplateLayer* window() { return at<TurnplateLayer>(kWheelTag); }
    // A point of the wheel's frame, in the frame's design units.
    eng::Vec2 onFrame(float x, float y) { return window()->getpBg()->convertToWorldSpace(eng::Vec2(x, y)); }
};

// Each wheel has a number that both requests carry: 0 for tickets, 1 for gold, 2 for diamonds. The
// window opens on gold, so tapping the gold tab changes nothing and must send nothing.
TEST_F(WheelPresses, TheTabsAskForTheirWheelAndTheStartSpinsIt) {
    struct Row {
        const char* press;
        float x, y;  // on the frame
        Lines sent;
    };
    const Row table[] = {
        {"tickets tab", 1624, 719, {"wheel 2 0 ''", "wheel 3 6 '0'"}},
        {"diamonds tab", 1338, 719, {"wheel 2 2 ''", "wheel 3 6 '2'"}},
        {"gold tab, already chosen", 1052, 719, {}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.press);
        clearWindows();
        // The variable hides the payload function of the same name, which is why the content below
        // is built with the qualified rewardtest::wheel().
        auto* wheel = TurnplateLayer::create(1);
        wheel->setName("turnplateLayer");
        scene()->addChild(wheel, 300, kWheelTag);
        stepSeconds(0.5f);
        // Checks the opening requests and empties the list at once, so the tap further down starts
        // from nothing.
        EXPECT_EQ(sent(), (Lines{"wheel 2 1 ''", "wheel 3 6 '1'"})) << "the gold wheel on opening";
        // The player waits for the wheel.
        deliver(kTurnContent, rewardtest::wheel(1, "1000", 3, 12));
        stepSeconds(0.5f);
        stepSeconds(0.4f);
        tapAt(onFrame(row.x, row.y));
        step();
        EXPECT_EQ(sent(), row.sent);
    }
}

// ---- the activity centre ---------------------------------------------------------------------------

class ActivityPresses : public presses::Walk {
protected:
    ActivityLayer* window() { return dynamic_cast<ActivityLayer*>(scene()->getChildByTag(kActivitiesTag)); }
    std::string topBarDiamonds() {
        TopBarLayer* bar = lobby->getpMainView()->getpTopBar();
        return bar->getpDiamondLabel() ? bar->getpDiamondLabel()->getString() : "(none)";
    }
};

// The window asks for the first activity without a press, which keeps its right side from staying
// empty. Tapping the second entry sends the same request with its id, 12 in place of 11.
TEST_F(ActivityPresses, TheListAsksForTheActivityChosen) {
    deliver(kActivityList, activityList({{11, 2, 1, 1}, {12, 3, 1, 0}}));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(sent(), (Lines{"activity 1 1001 11 0 0 ''"})) << "the first activity's detail";
    stepSeconds(0.5f);
    ASSERT_TRUE(pressOn(window()->getpActivityListView()->getItem(1)));
    EXPECT_EQ(sent(), (Lines{"activity 1 1001 12 0 0 ''"}));
}

// Kind and status decide together. A reached task (status 1) is claimed with "activity 2" naming
// activity 11 and task 77; an open one does nothing, except the charge task, which leads to the
// recharge. A purchase opens a dialog first and sends nothing yet.
TEST_F(ActivityPresses, ATaskRowActsByItsKindAndStatus) {
    struct Row {
        const char* state;
        int type, status;
        Lines sent;
        bool dialog;
    };
    const Row table[] = {
        {"charge task, open", 301, 0, {"charge 0 1 1 1 0"}, false},
        {"charge task, reached", 301, 1, {"activity 2 1001 11 77 0 ''"}, false},
        {"charge task, claimed", 302, 2, {}, false},
        {"purchase, open", 401, 0, {}, false},
        {"purchase, buyable", 402, 1, {}, true},
        {"sign-in task, reached", 201, 1, {"activity 2 1001 11 77 0 ''"}, false},
        {"sign-in task, open", 202, 0, {}, false},
        {"win task, reached", 502, 1, {"activity 2 1001 11 77 0 ''"}, false},
        {"exchange task, reached", 501, 1, {"activity 2 1001 11 77 0 ''"}, false},
        {"a kind of no action", 601, 1, {}, false},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        deliver(kActivityList, activityList({{11, 3, 1, 0}}));
        Task task{77, row.type, row.status, 1, 1, 0, 1, "60,100,1", {{"金币", 1102, 5, 0, "1101"}}};
        deliver(kActivityDetail, activityDetail(11, 3, {task}));
        ASSERT_NE(window(), nullptr);
        stepSeconds(0.5f);
        sent();
        eng::ui::ListView* tasks = window()->getpActivityTaskListView();
        // Item 0 of the list is the header, so the task is item 1. The check comes before the
        // press because an index past the end would give no item to press.
        ASSERT_GE(tasks->getItemsCount(), 2u) << "a header and the task";
        ASSERT_TRUE(pressOn(tasks->getItem(1)));
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(window()->getActivityDialog() != nullptr, row.dialog);
    }
}

// The price is the first number of "60,100,1". 100 diamonds cover it and leave 100 - 60 = 40; 59
// are one short, so no request goes out and the counter stays at 59.
TEST_F(ActivityPresses, ADiamondPurchaseIsPaidOnTheTopBarWhenGranted) {
    struct Row {
        const char* state;
        const char* diamonds;
        Lines sent;
        bool shortage;
        std::string after;
    };
    const Row table[] = {
        {"diamonds enough", "100", {"activity 2 1001 11 77 0 ''"}, false, "40"},
        {"diamonds short", "59", {}, true, "59"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        UserData::getInstance()->setGameDiamond(row.diamonds);
        UserData::getInstance()->setpModifyUserUi(true);
        deliver(kActivityList, activityList({{11, 4, 1, 0}}));
        Task task{77, 401, 1, 1, 1, 0, 1, "60,100,1", {{"金币", 1102, 5, 0, "1101"}}};
        deliver(kActivityDetail, activityDetail(11, 4, {task}));
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(window()->getpActivityTaskListView()->getItem(1)));
        CommDialog* purchase = test::found(window()->getActivityDialog(), "the purchase dialog");
        stepSeconds(0.5f);
        ASSERT_TRUE(pressOn(button(purchase, 0)));
        EXPECT_EQ(sent(), row.sent);
        // Both rows open the purchase dialog, so what is left after its button tells them apart: a
        // paid purchase leaves no dialog, a refused one leaves another that reports the shortage.
        EXPECT_EQ(window()->getActivityDialog() != nullptr, row.shortage) << "the shortage dialog";
        // The grant is delivered only where a request was sent. The counter is read after it, so
        // the test covers the deduction that comes with the server's result.
        if (!row.shortage) deliver(kActivityResult, activityResult(11, 77, 1, {{"金币", 1102, 5, 0, "1101"}}));
        step();
        EXPECT_EQ(topBarDiamonds(), row.after);
    }
}

// One button changes its caption between the two states. Finding it by the caption thus checks the
// text too: once the rule shows, the button has to read as the way back. Turning over is local and
// sends nothing.
TEST_F(ActivityPresses, TheRuleButtonTurnsBetweenTheTasksAndTheRule) {
    const std::string kRuleText = "活动规则", kBackText = "返回任务";
    deliver(kActivityList, activityList({{11, 3, 1, 0}}));
    deliver(kActivityDetail, activityDetail(11, 3, {Task{77, 201, 1}}));
    stepSeconds(0.5f);
    sent();
    ASSERT_TRUE(window()->getpActivityTaskListView()->isVisible());
    ASSERT_TRUE(pressOn(presses::labelled(window(), kRuleText)));
    EXPECT_FALSE(window()->getpActivityTaskListView()->isVisible()) << "the rule shows";
    ASSERT_TRUE(pressOn(presses::labelled(window(), kBackText)));
    EXPECT_TRUE(window()->getpActivityTaskListView()->isVisible()) << "the tasks again";
    EXPECT_NE(presses::labelled(window(), kRuleText), nullptr);
    EXPECT_EQ(sent(), Lines{});
}

// The code goes out exactly as typed, with its capitals and the blank inside. An empty box raises
// the toast and sends nothing.
TEST_F(ActivityPresses, TheExchangeButtonSendsTheCodeAsTyped) {
    struct Row {
        const char* typed;
        Lines sent;
        bool toast;
    };
    const Row table[] = {{"AB c1", {"activity 2 1001 11 78 0 'AB c1'"}, false}, {"", {}, true}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.typed);
        clearWindows();
        deliver(kActivityList, activityList({{11, 6, 1, 0}}));
        deliver(kActivityDetail, activityDetail(11, 6, {Task{78, 0, 0}}));
        stepSeconds(0.5f);
        sent();
        test::found(window()->getCodeBox(), "the code box")->setText(row.typed);
        // The caption has a blank between its two characters, and the lookup has to use the same
        // text.
        ASSERT_TRUE(pressOn(presses::labelled(window(), "兑 换")));
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(toasted("请输入兑换码"), row.toast);
    }
}

// The office level-up form of the pop-up: promotion now, or the way still to go.
TEST_F(PopupPresses, TheLevelUpButtonsPromoteOrGoToTheTasksRoom) {
    // The promotion byte of the notice chooses the form: 4 offers the promotion through button
    // 1005, 0 shows the way still to go with button 1007. That one leads to the room of the task,
    // whose zone 31 appears in "hall 2 31".
    struct Row {
        const char* state;
        int promotion;  // the notice's promotion byte
        int tag;
        Lines sent;
        bool inLobby;  // "in_lobby_key" afterwards
    };
    const Row table[] = {
        {"promotion possible, level up", 4, 1005, {"1.1.72 00 00 00 00"}, false},
        {"still to go, play the task", 0, 1007, {"hall 2 31"}, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        // Set to true before each row, as stored settings outlast clearWindows(). A false
        // afterwards can then only come from the press; the second row expects the flag untouched.
        eng::UserDefault::getInstance()->setBoolForKey("in_lobby_key", true);
        // Qualified because the unqualified Task of the activity tests is another type.
        officetest::Task task;
        task.zoneId = 31;
        officetest::Notice notice{1, row.promotion, "升官了", 9};
        deliver(kTaskList, officetest::taskList(1, 700, {task}, {}, notice));
        ASSERT_NE(popup(), nullptr);
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(button(popup(), row.tag))) << "no button " << row.tag;
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", true), row.inLobby);
    }
}

// ---- the relief grant ------------------------------------------------------------------------------

TEST_F(PopupPresses, TheReliefGrantsOkButtonTakesItAway) {
    deliver(kCommonEventType, commonEvent(27, 3, "1:2000:金币:1101", 2, 0, ""));
    auto* relief = dynamic_cast<BrokeHelpLayer*>(scene()->getChildByTag(kReliefTag));
    ASSERT_NE(relief, nullptr);
    stepSeconds(0.5f);
    ASSERT_TRUE(pressOn(presses::labelled(relief, "确定")));
    EXPECT_EQ(scene()->getChildByTag(kReliefTag), nullptr);
    // The list has not been emptied before the press, so this covers the arrival of the grant as
    // well as the button: neither sends a request.
    EXPECT_EQ(sent(), Lines{});
}

// ---- the reward pop-up's close and its rows ----------------------------------------------------------

TEST_F(PopupPresses, TheCloseButtonAsksWhatTheKindAndTheFlagsSay) {
    // Two things add up here. Kind 1001 asks "info 65" in any case, an activity notice only when a
    // new activity is flagged; "info 86" is added for every kind when the hall flag is on. With
    // both, as in the first row, 65 goes before 86.
    struct Row {
        const char* state;
        int kind;  // of the new-items message; 0 for an activity notice
        bool guildHall, newActivity;
        Lines sent;
    };
    const Row table[] = {
        {"items received", 1001, true, false, {"info 65 1001 0 ''", "info 86 0 0 ''"}},
        {"items received, the hall flag off", 1001, false, false, {"info 65 1001 0 ''"}},
        {"office gifts", 1114, true, false, {"info 86 0 0 ''"}},
        {"VIP gifts, the hall flag off", 1115, false, false, {}},
        {"an activity notice, a new activity", 0, false, true, {"info 65 1001 0 ''"}},
        {"an activity notice", 0, true, false, {"info 86 0 0 ''"}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        // Both flags are written in each row, on or off, because they live in singletons and would
        // otherwise carry over from the row before.
        eng::UserDefault::getInstance()->setBoolForKey("first_guildLayer_hall_key", row.guildHall);
        UserData::getInstance()->setpNewActivity(row.newActivity);
        if (row.kind) {
            deliver(kNewItems, newItems(row.kind, {{"金币", 1, 100, kGold, "1101"}}));
        } else {
            deliver(kActivityNoticeType, activityNotice(3));
        }
        ASSERT_NE(popup(), nullptr);
        stepSeconds(0.5f);
        sent();
        // The close button stands at x 1773, 850/1080 of the screen's height up.
        stepSeconds(0.4f);
        tapAt(popup()->convertToWorldSpace(eng::Vec2(1773, 850)));
        step();
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(popup(), nullptr);
    }
}

// The quit reward shows the entries that carry their kind; one cut short is left out, not drawn as
// a gift bag that a tap would ask about.
TEST_F(PopupPresses, TheQuitRewardsRowLeavesOutAnEntryCutShort) {
    // Three entries, of which the middle one stops after three fields where the others have five.
    // It would have the id 2001 but no picture, so the row must hold two cells, and the week bag
    // moves up to index 1.
    deliver(kCommonEventType, commonEvent(26, 3, "1:5:金币:1101:1|2001:1:礼包|9:1:周礼包:x:7", 0, 0, ""));
    ASSERT_NE(popup(), nullptr);
    stepSeconds(0.5f);
    sent();
    eng::ui::ListView* row = popup()->getListView();
    ASSERT_EQ(row->getItemsCount(), 2u) << "the item and the week bag";
    // The plain item takes no touches, while the bag carries its id 9 as the tag, which is what
    // the tap sends on.
    EXPECT_FALSE(row->getItem(0)->isTouchEnabled());
    EXPECT_EQ(row->getItem(1)->getTag(), 9);
    EXPECT_TRUE(test::showsText(row->getItem(0), "金币 x5"));
    EXPECT_TRUE(test::showsText(row->getItem(1), "周礼包"));
    // Each cell's picture stands at the middle of its background, 0.6 of its height up.
    for (ssize_t i = 0; i < 2; ++i) {
        eng::Node* bg = test::found(presses::firstOf<eng::Sprite>(row->getItem(i)), "the cell's background");
        const eng::Size bs = bg->getContentSize();
        int pictures = 0;
        // Sprites with tag 10086 are not counted as the picture. Exactly one other sprite must
        // remain, so a picture drawn twice fails as surely as one that was not drawn.
        for (eng::Node* c : bg->getChildren())
            if (dynamic_cast<eng::Sprite*>(c) && c->getTag() != 10086) {
                ++pictures;
                EXPECT_NEAR(c->getPositionX(), bs.width * 0.5f, 0.5f) << i;
                EXPECT_NEAR(c->getPositionY(), bs.height * 0.6f, 0.5f) << i;
            }
        EXPECT_EQ(pictures, 1) << i;
    }
    // The press on the untouchable cell also counts as carried out, so both cells are tapped and
    // the single request below shows which one reacted.
    for (ssize_t i = 0; i < ssize_t(row->getItemsCount()); ++i) ASSERT_TRUE(pressOn(row->getItem(i)));
    EXPECT_EQ(sent(), (Lines{"info 78 9 0 ''"})) << "only the week bag answers";
}

// ---- the guild window ---------------------------------------------------------------------------

class GuildPresses : public presses::Walk {
protected:
    void SetUp() override {
        presses::Walk::SetUp();
        // The lobby asks for the own guild once; its answer is silent.
        deliver(kGuildInfo, socialtest::guildInfo(3, 3, ""));
        clearRequests();
    }
    GuildLayer* window() { return at<GuildLayer>(1011); }
    eng::Node* guildButton(int tag) { return window() ? socialtest::guildButton(window(), tag) : nullptr; }
    // A member of guild 77 of the rank, the my-guild page shown; the last command answered.
    void asMember(int rank) {
        // Rank 2 is the leader, 1 a deputy and 0 a plain member. The rank is given both in the
        // guild's own data and in the entry of member 31, and the two have to agree. The order
        // matters: the own guild is known first, entrance() then opens the window, and the last
        // two messages answer what it asks.
        UserData::getInstance()->myGuild.guildId = 77;
        socialtest::OwnGuild g;
        g.rank = rank;
        deliver(kGuildInfo, socialtest::guildInfo(1, 3, "", g));
        GuildCommands::entrance();
        deliver(kGuildMembers, socialtest::guildMembers(2, "s1", {socialtest::member(31, rank), socialtest::member(40, 1)}));
        deliver(kGuildInfo, socialtest::guildInfo(1, 3, "500:1200", g));
    }
    // Without a guild, the guild list of two guilds shown.
    void withoutGuild() {
        // An id of -1 stands for having no guild, which makes entrance() lead to the guild list.
        // The 500 set next to it is the price of founding a guild, used by the founding test.
        UserData::getInstance()->myGuild.guildId = -1;
        UserData::getInstance()->myGuild.levelUpText = "500";
        GuildCommands::entrance();
        socialtest::Guild a, b;
        a.id = 501;
        b.id = 502;
        deliver(kGuildInfoList, socialtest::guildList({a, b}));
    }
};

// The tags run through all pages, but a page holds only its own buttons; before lists the presses
// that lead to the page. Rank shows in the result: the same applications button asks for the
// leader and does nothing for a plain member.
TEST_F(GuildPresses, EveryButtonOfEveryPageActsAsItsPageSays) {
    enum State { Leader, Member, NoGuild };
    struct Row {
        const char* state;
        State who;
        std::vector<int> before;  // buttons pressed first to reach the page
        int tag;
        Lines sent;
        int opened;  // the window tag that opens, 0 for none
    };
    const Row table[] = {
        {"my guild, contributions", Leader, {}, 10009, {"guild 20 77 0 0 0 ''"}, 0},
        {"my guild, daily record", Leader, {}, 10011, {"guild 13 77 1 5 0 ''"}, 0},
        {"my guild, rename", Leader, {}, 10006, {}, 1013},
        {"my guild, level up", Leader, {}, 10007, {}, 1016},
        {"my guild, edit the notice", Leader, {}, 10008, {}, 1014},
        {"management, applications", Leader, {10010}, 10015, {"guild 10 77 1 10 0 ''"}, 0},
        {"management, applications of a plain member", Member, {10010}, 10015, {}, 0},
        {"management, members", Leader, {10010}, 10016, {"guild 7 77 1 10 1 ''"}, 0},
        {"management, bonus", Leader, {10010}, 10019, {"guild 22 77 0 0 0 ''"}, 0},
        {"management, benefit", Leader, {10010}, 10020, {"guild 17 77 0 0 0 ''"}, 0},
        {"no guild, the list", NoGuild, {}, 10001, {"guild 1 0 1 10 0 ''"}, 0},
        {"no guild, find with nothing typed", NoGuild, {}, 10003, {}, 0},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        stepSeconds(7.5f);  // no command waits for an answer
        if (row.who == NoGuild) {
            withoutGuild();
        } else {
            asMember(row.who == Leader ? 2 : 0);
        }
        ASSERT_NE(window(), nullptr);
        stepSeconds(0.5f);
        // The button is looked up anew for each press, since the page, and with it the buttons,
        // changes in between. The sent() after the loop drops what these presses asked for.
        for (int tag : row.before) ASSERT_TRUE(pressOn(guildButton(tag))) << "no button " << tag;
        sent();
        ASSERT_TRUE(pressOn(guildButton(row.tag))) << "no button " << row.tag;
        EXPECT_EQ(sent(), row.sent);
        // With 0 nothing is checked about windows, so such a row rests on its request alone.
        if (row.opened) {
            EXPECT_NE(scene()->getChildByTag(row.opened), nullptr);
        }
    }
}

// Button 10015 exists on the management page and not on the my-guild page, so its presence tells
// which page is shown. Going back is a local change; quitting sends its command only after the
// confirmation.
TEST_F(GuildPresses, TheManagementPagesBackAndQuitGoWhereTheySay) {
    asMember(2);
    stepSeconds(0.5f);
    ASSERT_EQ(guildButton(10015), nullptr) << "the my-guild page";
    ASSERT_TRUE(pressOn(guildButton(10010)));
    ASSERT_NE(guildButton(10015), nullptr) << "the management page";
    ASSERT_TRUE(pressOn(guildButton(10014)));
    EXPECT_EQ(guildButton(10015), nullptr) << "back on the my-guild page";
    ASSERT_TRUE(pressOn(guildButton(10010)));
    sent();
    ASSERT_TRUE(pressOn(guildButton(10018)));
    EXPECT_EQ(sent(), Lines{}) << "the quit waits for its confirmation";
    CommDialog* confirm = test::found(presses::firstOf<CommDialog>(window()), "the quit confirmation");
    stepSeconds(0.5f);
    ASSERT_TRUE(pressOn(presses::labelled(confirm, "确定")));
    EXPECT_EQ(sent(), (Lines{"guild 9 77 0 0 0 ''"}));
    EXPECT_EQ(presses::firstOf<CommDialog>(window()), nullptr);
}

TEST_F(GuildPresses, WithoutAGuildTheListFindAndFoundAsk) {
    withoutGuild();
    stepSeconds(0.5f);
    sent();
    // Apply to the second guild of the list.
    eng::ui::ListView* list = window()->getListView();
    ASSERT_NE(list, nullptr);
    // The apply button has tag 1 inside its list row, so it is searched below item 1; the request
    // must name that row's guild, 502.
    ASSERT_TRUE(pressOn(presses::tagged<ZQTouchSprite>(list->getItem(1), 1)));
    EXPECT_EQ(sent(), (Lines{"guild 8 502 0 0 0 ''"}));
    // The application gets no answer here. The wait lets its command run out, as the next one
    // would otherwise be held back.
    stepSeconds(7.5f);
    window()->getSearchField()->setText("clan");
    ASSERT_TRUE(pressOn(guildButton(10003)));
    EXPECT_EQ(sent(), (Lines{"guild 3 0 1 10 0 'clan'"})) << "the search travels as page one of ten";
    // The notice may appear only once the server has answered with an empty list. While the search
    // is still on its way, the window must not yet claim that nothing was found.
    EXPECT_FALSE(test::showsText(window(), "没有找到公会"));
    deliver(kGuildInfoList, socialtest::guildList({}));
    stepSeconds(0.5f);
    EXPECT_TRUE(test::showsText(window(), "没有找到公会")) << "the search found nothing";
    ASSERT_TRUE(pressOn(guildButton(10004)));
    EXPECT_EQ(sent(), (Lines{"guild 1 0 1 10 0 ''"}));
    deliver(kGuildInfoList, socialtest::guildList({}));
    stepSeconds(0.5f);
    struct Row {
        const char* diamonds;
        Lines sent;
    };
    // The founding price of 500 comes from withoutGuild(). Exactly 500 diamonds send the founding
    // command with the name; 499 lead to the recharge, which carries the price and not the one
    // diamond lacking.
    for (const Row& row : {Row{"500", {"guild 2 0 0 0 0 'New'"}}, Row{"499", {"charge 2 1 5 3 500"}}}) {
        SCOPED_TRACE(row.diamonds);
        stepSeconds(7.5f);
        UserData::getInstance()->setGameDiamond(row.diamonds);
        ASSERT_TRUE(pressOn(guildButton(10002)));
        ASSERT_NE(window()->getNameField(), nullptr) << "the founding page";
        window()->getNameField()->setText("New");
        window()->editBoxEditingDidEnd(window()->getNameField());
        sent();
        ASSERT_TRUE(pressOn(guildButton(10005)));
        EXPECT_EQ(sent(), row.sent);
    }
}

// An application has a number of its own, apart from the player's id: for the entry {901, 41, "b"}
// the answer names 901. The value before it is the decision, 1 to accept and 2 to refuse.
TEST_F(GuildPresses, AnApplicationsButtonsAnswerItAndItsRowOpensTheApplicant) {
    struct Row {
        const char* state;
        int rank;
        const char* button;  // the text on it; null for the row's background
        Lines sent;
        bool profile;
    };
    const Row table[] = {
        {"leader, accept the second", 2, "同意", {"guild 11 77 1 901 0 ''"}, false},
        {"leader, refuse the second", 2, "拒绝", {"guild 11 77 2 901 0 ''"}, false},
        {"the second row's background", 2, nullptr, {"info 56 1001 0 ''", "info 58 1001 0 ''"}, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        stepSeconds(7.5f);
        asMember(row.rank);
        stepSeconds(0.5f);
        ASSERT_TRUE(pressOn(guildButton(10010)));
        ASSERT_TRUE(pressOn(guildButton(10015)));
        deliver(kGuildJoinList, socialtest::joinList(2, "j1", {{900, 40, "a"}, {901, 41, "b"}}));
        stepSeconds(0.5f);
        sent();
        auto* list = test::found(window()->getListView(), "the application list");
        eng::Node* second = test::found(list->getItem(1), "the second row");
        // The cast gives both branches one type, since the button and the background are unrelated
        // classes to the conditional operator. The background is the first image of the row and
        // stands for a tap beside the buttons.
        eng::Node* target = row.button ? static_cast<eng::Node*>(presses::labelled(second, row.button)) : presses::firstOf<eng::ui::ImageView>(second);
        ASSERT_TRUE(pressOn(target));
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(dynamic_cast<UserInfoLayer2*>(scene()->getChildByTag(kProfileTag)) != nullptr, row.profile);
    }
}

// The member card of a member-list row: what its four buttons do by the own rank and the member's.
TEST_F(GuildPresses, TheMemberCardsButtonsActByTheTwoRanks) {
    struct Row {
        const char* state;
        int myRank, memberRank;
        const char* button;  // the text on it
        bool confirms;       // the command waits for "sure"
        Lines sent;
    };
    const Row table[] = {
        {"leader, remove a member", 2, 0, "踢出公会", false, {"guild 12 77 40 0 0 ''"}},
        {"leader, make a member deputy", 2, 0, "任命副会长", true, {"guild 14 77 40 1 0 ''"}},
        {"leader, unmake a deputy", 2, 1, "撤销副会长", true, {"guild 14 77 40 2 0 ''"}},
        {"leader, hand over", 2, 0, "转让会长", true, {"guild 16 77 40 0 0 ''"}},
        {"leader, mute", 2, 0, "禁言", false, {}},
        {"deputy, remove a member", 1, 0, "踢出公会", false, {"guild 12 77 40 0 0 ''"}},
        {"deputy, remove a deputy", 1, 1, "踢出公会", false, {}},
        {"deputy, make deputy", 1, 0, "任命副会长", false, {}},
        {"member, remove", 0, 0, "踢出公会", false, {}},
        {"leader, on the leader", 2, 2, "转让会长", false, {}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        stepSeconds(7.5f);
        asMember(row.myRank);
        stepSeconds(0.5f);
        ASSERT_TRUE(pressOn(guildButton(10010)));
        ASSERT_TRUE(pressOn(guildButton(10016)));
        // The own player comes first, so list item 1 is member 40, the one whose card is opened
        // and whose id the commands carry.
        deliver(kGuildMembers, socialtest::guildMembers(2, "s2", {socialtest::member(31, row.myRank),
                                                                   socialtest::member(40, row.memberRank)}));
        stepSeconds(0.5f);
        eng::ui::ListView* list = test::found(window()->getListView(), "the member list");
        ASSERT_TRUE(pressOn(list->getItem(1)));
        auto* card = test::found(at<GuildMemberLayer>(1012), "the member card");
        stepSeconds(0.5f);
        sent();
        ASSERT_TRUE(pressOn(presses::labelled(card, row.button)));
        // Removing a member goes out at once, while changes of rank ask first. The dialog is
        // looked up right after the press and pressed through when there is one, so one check of
        // the requests serves both.
        CommDialog* confirm = presses::firstOf<CommDialog>(scene());
        EXPECT_EQ(confirm != nullptr, row.confirms);
        if (confirm) {
            stepSeconds(0.5f);
            ASSERT_TRUE(pressOn(presses::labelled(confirm, "确定")));
            EXPECT_EQ(presses::firstOf<CommDialog>(scene()), nullptr) << "the confirmation goes";
        }
        EXPECT_EQ(sent(), row.sent);
    }
}

TEST_F(GuildPresses, TheLevelUpAndTheNameEditorSendWhatTheyShow) {
    asMember(2);
    stepSeconds(0.5f);
    ASSERT_TRUE(pressOn(guildButton(10007)));
    auto* levelUp = test::found(at<GuildLevelUpLayer>(1016), "the level-up confirmation");
    stepSeconds(0.5f);
    sent();
    ASSERT_TRUE(pressOn(presses::labelled(levelUp, "升级")));
    EXPECT_EQ(sent(), (Lines{"guild 15 77 0 0 0 ''"}));
    // Sending the command does not close the confirmation, as the answer may still refuse the
    // level. Cancel closes it and must not send anything.
    EXPECT_NE(at<GuildLevelUpLayer>(1016), nullptr) << "it waits for the answer";
    ASSERT_TRUE(pressOn(presses::labelled(levelUp, "取消")));
    EXPECT_EQ(at<GuildLevelUpLayer>(1016), nullptr);
    EXPECT_EQ(sent(), Lines{});

    // The level-up above was never answered, so the wait comes before the next guild command, the
    // renaming.
    stepSeconds(7.5f);
    ASSERT_TRUE(pressOn(guildButton(10006)));
    auto* rename = test::found(at<GuildNameEditLayer>(1013), "the name editor");
    stepSeconds(0.5f);
    auto* box = test::found(presses::firstOf<eng::ui::EditBox>(rename), "the name box");
    ZQTouchSprite* confirm = presses::labelled(rename, "确定");
    ASSERT_NE(confirm, nullptr);
    // The button stays disabled until a name has been entered. The callback of the box below
    // enables it; setText() alone would not be an edit by the player.
    EXPECT_FALSE(confirm->isEnabled()) << "nothing typed yet";
    box->setText("Newname");
    rename->editBoxEditingDidEnd(box);
    ASSERT_TRUE(pressOn(confirm));
    EXPECT_EQ(sent(), (Lines{"guild 4 77 0 0 0 'Newname'"}));
}

// Editing is played in its full order, begin, text, end, because the editor follows the callbacks
// and not the text itself. An empty notice leaves the confirm button disabled, and the press on it
// sends nothing.
TEST_F(GuildPresses, TheNoticeEditorSendsTheNoticeTyped) {
    struct Row {
        const char* typed;
        bool enabled;
        Lines sent;
    };
    for (const Row& row : {Row{"Hi all", true, {"guild 5 77 0 0 0 'Hi all'"}}, Row{"", false, {}}}) {
        SCOPED_TRACE(row.typed);
        clearWindows();
        stepSeconds(7.5f);
        asMember(2);
        stepSeconds(0.5f);
        ASSERT_TRUE(pressOn(guildButton(10008)));
        auto* notice = test::found(at<GuildNoticeEditLayer>(1014), "the notice editor");
        stepSeconds(0.5f);
        auto* box = test::found(presses::firstOf<eng::ui::EditBox>(notice), "the notice box");
        notice->editBoxEditingDidBegin(box);
        box->setText(row.typed);
        notice->editBoxEditingDidEnd(box);
        ZQTouchSprite* confirm = test::found(presses::labelled(notice, "确定"), "the confirm button");
        EXPECT_EQ(confirm->isEnabled(), row.enabled);
        sent();
        ASSERT_TRUE(pressOn(confirm));
        EXPECT_EQ(sent(), row.sent);
    }
}

// The rows are {amount, second number}, and the amount is what is sent: 5000 for the second row,
// not its place or the 60. Without a choice the contribute button does nothing, so no default
// amount is spent.
TEST_F(GuildPresses, AContributionIsTheChosenRowsAmount) {
    struct Row {
        const char* state;
        int chosen;  // the row tapped first; -1 for none
        Lines sent;
    };
    const Row table[] = {
        {"nothing chosen", -1, {}},
        {"the second row", 1, {"guild 18 77 5000 0 0 ''"}},
        {"the first row", 0, {"guild 18 77 1000 0 0 ''"}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.state);
        clearWindows();
        stepSeconds(7.5f);
        asMember(2);
        stepSeconds(0.5f);
        ASSERT_TRUE(pressOn(guildButton(10009)));
        deliver(kGuildContribList, socialtest::contribList("c1", {{1000, 10}, {5000, 60}}));
        auto* dialog = test::found(at<GuildContribListLayer>(1015), "the contribution list");
        stepSeconds(0.5f);
        if (row.chosen >= 0) {
            auto* list = test::found(presses::firstOf<eng::ui::ListView>(dialog), "its list");
            ASSERT_TRUE(pressOn(list->getItem(row.chosen)));
        }
        sent();
        ASSERT_TRUE(pressOn(presses::labelled(dialog, "贡献")));
        EXPECT_EQ(sent(), row.sent);
    }
}

// The header of the own guild, as the pages that press into it show it: each caption stands from
// its place, its number right after it.
TEST_F(GuildPresses, TheGuildHeadersCaptionsStandFromTheirPlacesWithTheirNumbersAfter) {
    // The captions are anchored at the middle of their left edge, so a position is where the text
    // begins. The number follows at that x plus the width of the caption, which keeps them
    // together whatever width the font gives the caption.
    asMember(2);
    stepSeconds(0.5f);
    struct Row {
        const char* caption;
        float x, y;
        const char* value;
    };
    const Row table[] = {{"公会ID：", 560, 158, "77"}, {"积分：", 192, 99, "10"}, {"资金：", 560, 99, "20"}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.caption);
        eng::Label* caption = nullptr;
        // Stored in a std::function so that the lambda can call itself. It walks the window depth
        // first and keeps the first label with the text.
        std::function<void(eng::Node*)> find = [&](eng::Node* n) {
            if (auto* l = dynamic_cast<eng::Label*>(n))
                if (!caption && l->getString() == row.caption) caption = l;
            for (eng::Node* c : n->getChildren()) find(c);
        };
        find(window());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_NEAR(caption->getPositionX(), row.x, 0.5f);
        EXPECT_NEAR(caption->getPositionY(), row.y, 0.5f);
        eng::Label* value = nullptr;
        // Numbers as short as "10" may stand elsewhere in the header too, so a sibling counts only
        // when it is on the caption's line, within half a unit of its y.
        for (eng::Node* c : caption->getParent()->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(c))
                if (l->getString() == row.value && std::abs(l->getPositionY() - row.y) < 0.5f) value = l;
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(value->getPositionX(), row.x + caption->getContentSize().width, 0.5f);
    }
}

}  // namespace
