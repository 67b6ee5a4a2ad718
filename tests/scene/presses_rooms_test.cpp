// Every press of the room, match and private-room windows, as a player makes it through the touch
// path, and what follows: the request on the wire with its fields, the window opened or closed,
// and the labels that show what changed.
#include <algorithm>
#include <functional>
#include <utility>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Scale9Sprite.h"
#include "2d/Sprite.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/CommDialog.h"
#include "Control/AccountUtils.h"
#include "Control/GameInviteDataManager.h"
#include "Control/ZQDataManager.h"
#include "View/GameScene/Flow/GameLogicManager.h"
#include "View/GameScene/GameBasicScene.h"
#include "HostClasses.h"
#include "View/Lobby/BigHornLayer.h"
#include "View/Lobby/BottomBarLayer.h"
#include "View/Lobby/TopBarLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/Login/LoginScene.h"
#include "View/Login/PhoneLoginLayer.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Reward/TequanLayer.h"
#include "View/Reward/TurnplateLayer.h"
#include "View/Reward/VipLayer.h"
#include "View/Shop/FundLayer.h"
#include "View/Shop/GiftBagLayer.h"
#include "View/Room/AwardDialog.h"
#include "View/Room/ChestDetailLayer.h"
#include "View/Room/InviteFightLayer.h"
#include "View/Room/InviteFriendLayer.h"
#include "View/Room/LobbyInviteRecordLayer.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomChestLayer.h"
#include "View/Room/RoomListLayer.h"
#include "BaseCore/ZQBTools/StringTool.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"
#include "support/Toasts.h"
#include "PressesRoomsFixture.h"
#include "GlobalPayloads.h"
#include "RoomsPayloads.h"
#include "ShopPayloads.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/ListView.h"

namespace {

using presses::buttonShowing;
using presses::buttonTagged;
using presses::format;
using presses::joinedText;
using presses::text;
using test::PayloadWriter;

// Message types as the protocol numbers them.
constexpr int kMatchListReply = 0x060229;    // 6.2.41
constexpr int kMatchDetailAsk = 0x06022A;    // 6.2.42
constexpr int kMatchDetail = 0x06022B;       // 6.2.43
constexpr int kSignUp = 0x06022C;            // 6.2.44
constexpr int kSignUpCount = 0x06022E;       // 6.2.46
constexpr int kSignUpReply = 0x060234;       // 6.2.52
constexpr int kPageText = 0x110903;          // 17.9.3
constexpr int kTopScores = 0x030101;         // 3.1.1

// The match detail: match 31 or 32 starts at 30 players, 12 signed up when it was read, a fee of 2,
// grade 3, 1200 s to go.
PayloadWriter detailOf(int matchId) { return roomstest::matchDetail(matchId, 0); }

PayloadWriter detailAsk(int matchId, int what) {
    PayloadWriter w;
    w.writeInt(matchId).writeChar(int8_t(what)).writeInt(0).writeInt(0);
    return w;
}
PayloadWriter signUpAsk(int matchId, int action) {
    PayloadWriter w;
    w.writeInt(matchId).writeChar(int8_t(action)).writeString("Ann").writeChar(3).writeInt(0);
    return w;
}

class MatchPresses : public presses::PressesRooms {
protected:
    void SetUp() override {
        PressesRooms::SetUp();
        openChooser();
        clearRequests();
    }
    // A player-count match (12 signed up) and a timed match, ten minutes away; the list's arrival
    // opens the match chooser on the lobby's main view.
    void openChooser() {
        roomstest::Match people;
        people.id = 31;
        people.type = 1;
        people.name = "Day Cup";
        roomstest::Match timed;
        timed.id = 32;
        timed.type = 2;
        timed.name = "Night Cup";
        timed.wait = "600";
        deliver(kMatchListReply, roomstest::matchList({people, timed}));
    }
    RoomListLayer* chooser() { return dynamic_cast<RoomListLayer*>(mainView()->getChildByTag(1003)); }
    // The list of match cards: the chooser's one list before any board opens.
    eng::ui::ListView* cardList() {
        return test::found(presses::findBelow<eng::ui::ListView>(chooser(), [](eng::ui::ListView*) { return true; }),
                           "the match list");
    }
    MatchInfoDialog* dialog() {
        RoomListLayer* c = chooser();
        return c ? dynamic_cast<MatchInfoDialog*>(c->getChildByTag(6)) : nullptr;
    }
    // The names of the match cards the chooser's list shows.
    std::vector<std::string> cards() {
        std::vector<std::string> names;
        for (eng::ui::Widget* row : cardList()->getItems())
            for (const char* name : {"Day Cup", "Night Cup"})
                if (test::showsText(row, name)) names.push_back(name);
        return names;
    }
    // Opens the dialog of the match as a player does: the tab of its kind, then its card's button.
    // Without its detail yet; an open dialog closes first.
    void openBareDialog(int tab) {
        if (chooser()) chooser()->removeChildByTag(6);
        pressOn(buttonTagged(chooser(), tab), "the match tab");
        pressOn(buttonTagged(cardList(), 300), "the first card's sign-up button");
    }
    void openDialog(int tab) {
        openBareDialog(tab);
        ASSERT_TRUE(dialog());
        deliver(kMatchDetail, detailOf(dialog()->getMatchId()));
        clearRequests();
    }
    eng::Node* confirmation() { return dialog() ? dialog()->getChildByTag(5) : nullptr; }
    ZQTouchSprite* signUpButton() { return dialog() ? dynamic_cast<ZQTouchSprite*>(dialog()->getChildByTag(1)) : nullptr; }
    // The dialog's status line: the one showing a count or a time on the right panel.
    bool statusShows(const std::string& s) { return presses::labelShowing(dialog(), s) != nullptr; }
};

// The chooser's own presses: each row starts from the chooser as the list opened it.
TEST_F(MatchPresses, EveryPressOfTheMatchChooser) {
    struct Row {
        const char* press;
        int tab;   // pressed first
        int tag;   // then the button with this tag (0: the first card itself)
        bool closed;
        int dialogMatch;  // the match whose dialog opens (0: none)
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {"the timed tab", 5, -1, false, 0, {"Night Cup"}},
        {"the player-count tab", 4, -1, false, 0, {"Day Cup"}},
        {"a player-count card's sign-up button", 4, 300, false, 31, {"Day Cup"}},
        {"a timed card's sign-up button", 5, 300, false, 32, {"Night Cup"}},
        {"a player-count card", 4, 0, false, 31, {"Day Cup"}},
        {"a timed card", 5, 0, false, 32, {"Night Cup"}},
        {"the close button", 5, 1, true, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.press);
        mainView()->removeChildByTag(1003);
        step();
        openChooser();
        ASSERT_TRUE(chooser());
        EXPECT_EQ(cards(), std::vector<std::string>{"Night Cup"}) << "the timed matches first";
        clearRequests();
        pressOn(buttonTagged(chooser(), row.tab), "the tab");
        if (row.tag > 0) pressOn(buttonTagged(chooser(), row.tag), "the button");
        if (row.tag == 0) pressOn(cardList()->getItem(0)->getChildByTag(0), "the first card");
        if (row.closed) {
            EXPECT_FALSE(chooser());
            continue;
        }
        ASSERT_TRUE(chooser());
        EXPECT_EQ(cards(), row.shown);
        if (!row.dialogMatch) {
            EXPECT_FALSE(dialog());
            EXPECT_TRUE(sent(kMatchDetailAsk).empty());
            continue;
        }
        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialog()->getMatchId(), row.dialogMatch);
        EXPECT_EQ(dialog()->getLocalZOrder(), 300);
        EXPECT_EQ(sent(kMatchDetailAsk),
                  (std::vector<std::string>{hexOf(detailAsk(row.dialogMatch, 0)), hexOf(detailAsk(row.dialogMatch, 8))}));
    }
}

TEST_F(MatchPresses, TheRankingButtonAsksForTheMatchBoardsFirstPage) {
    pressOn(buttonTagged(chooser(), 9), "the ranking button");
    PayloadWriter ask;
    ask.writeInt(900).writeChar(1).writeInt(9).writeShort(1).writeShort(10).writeInt(1001).writeInt(0);
    EXPECT_EQ(sent(kTopScores), std::vector<std::string>{hexOf(ask)});
}

TEST_F(MatchPresses, ASignedUpCardShowsTheMarkAndStillOpensTheDialog) {
    roomstest::Match joined;
    joined.id = 32;
    joined.type = 2;
    joined.name = "Night Cup";
    joined.signedUp = 1;
    deliver(kMatchListReply, roomstest::matchList({joined}));
    eng::ui::Widget* row = cardList()->getItem(0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(test::showsText(row, text("room_matchRequested")));
    EXPECT_FALSE(buttonTagged(row, 300)) << "no sign-up button";
    pressOn(row->getChildByTag(0), "the card");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->getMatchId(), 32);
}

// The dialog's two tabs ask for their page only until it has been read.
TEST_F(MatchPresses, EachTabAsksForItsPageUntilItIsRead) {
    struct Row {
        const char* state;
        bool detailRead, rulesRead;
        int tab;
        std::vector<int> asked;  // the second argument of each detail request sent
    };
    const Row rows[] = {
        {"nothing read, the award tab", false, false, 2, {0}},
        {"nothing read, the rules tab", false, false, 3, {2}},
        {"the detail read, the award tab", true, false, 2, {}},
        {"the detail read, the rules tab", true, false, 3, {2}},
        {"the rules read, the rules tab", true, true, 3, {}},
        {"the rules read, the award tab", false, true, 2, {0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        openBareDialog(4);
        ASSERT_TRUE(dialog());
        if (row.detailRead) deliver(kMatchDetail, detailOf(31));
        if (row.rulesRead) deliver(kPageText, roomstest::pageText(2, 1));
        clearRequests();
        pressOn(buttonTagged(dialog(), row.tab), "the tab");
        std::vector<std::string> expected;
        for (int what : row.asked) expected.push_back(hexOf(detailAsk(31, what)));
        EXPECT_EQ(sent(kMatchDetailAsk), expected);
        // A second press of the same tab asks again only while its page is unread.
        clearRequests();
        pressOn(buttonTagged(dialog(), row.tab), "the tab again");
        EXPECT_EQ(sent(kMatchDetailAsk), expected);
    }
}

// Signing up to a player-count match, the count changing, and withdrawing again.
TEST_F(MatchPresses, SigningUpToAPlayerCountMatchShowsThePlayersStillMissing) {
    openDialog(4);
    ASSERT_TRUE(signUpButton());
    EXPECT_TRUE(test::showsText(signUpButton(), text("room_matchRequest")));
    EXPECT_TRUE(statusShows(format("matchInfo_beforeUnlessFmt", 30)));

    pressOn(signUpButton(), "the sign-up button");
    EXPECT_EQ(sent(kSignUp), std::vector<std::string>{hexOf(signUpAsk(31, 1))});
    EXPECT_FALSE(confirmation()) << "nothing changes before the reply";

    deliver(kSignUpReply, roomstest::signupResult(31, 1, 0));
    ASSERT_TRUE(confirmation());
    // 30 to start, 12 signed up: 18 still missing.
    EXPECT_NE(joinedText(confirmation()).find("还差 18 人比赛开始"), std::string::npos) << joinedText(confirmation());
    EXPECT_TRUE(statusShows(format("matchInfo_afterUnlessFmt", 12, 30)));
    EXPECT_TRUE(test::showsText(signUpButton(), text("room_matchQuite")));

    // Nine more sign up: the confirmation and the status follow.
    deliver(kSignUpCount, roomstest::signupCount(31, 21));
    EXPECT_NE(joinedText(confirmation()).find("还差 9 人比赛开始"), std::string::npos) << joinedText(confirmation());
    EXPECT_TRUE(statusShows(format("matchInfo_afterUnlessFmt", 21, 30)));

    // The confirmation's button closes it; a player-count match keeps its dialog.
    pressOn(test::found(dynamic_cast<CommDialog*>(confirmation()), "the confirmation")->getmMidBtn(), "its button");
    EXPECT_FALSE(confirmation());
    ASSERT_TRUE(dialog());

    // Signed up, the close button asks first.
    clearRequests();
    pressOn(dialog()->getpClose(), "the close button");
    ASSERT_TRUE(dialog()) << "a signed-up player-count match does not close";
    auto* notice = dynamic_cast<CommDialog*>(dialog()->getChildByTag(4));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getMessage(), text("matchQuite_tipStr2"));
    ASSERT_TRUE(buttonShowing(notice, "取消"));
    pressOn(buttonShowing(notice, "确定"), "the notice's confirm button");
    EXPECT_FALSE(dialog()->getChildByTag(4));
    EXPECT_EQ(sent(kSignUp), std::vector<std::string>{hexOf(signUpAsk(31, 2))});

    deliver(kSignUpReply, roomstest::signupResult(31, 2, 0));
    EXPECT_NE(std::find(test::toastTexts().begin(), test::toastTexts().end(), text("room_quitSuccess")),
              test::toastTexts().end());
    EXPECT_TRUE(test::showsText(signUpButton(), text("room_matchRequest")));
    EXPECT_TRUE(statusShows(format("matchInfo_beforeUnlessFmt", 30)));

    // Not signed up, the close button closes.
    pressOn(dialog()->getpClose(), "the close button");
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(chooser());
}

// A refused sign-up shows its reason and changes nothing.
TEST_F(MatchPresses, ARefusedSignUpShowsItsReasonAndLeavesTheDialog) {
    openDialog(4);
    pressOn(signUpButton(), "the sign-up button");
    deliver(kSignUpReply, roomstest::signupResult(31, 1, 4));
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), text("room_requestFail_code4")), toasts.end());
    EXPECT_FALSE(confirmation());
    EXPECT_TRUE(test::showsText(signUpButton(), text("room_matchRequest")));
}

// Signing up to a timed match far away: the confirmation counts down, and its button closes the
// match dialog with it.
TEST_F(MatchPresses, SigningUpToAFarTimedMatchConfirmsAndClosesWithTheConfirmation) {
    openDialog(5);
    pressOn(signUpButton(), "the sign-up button");
    EXPECT_EQ(sent(kSignUp), std::vector<std::string>{hexOf(signUpAsk(32, 1))});
    PayloadWriter reply;
    reply.writeInt(32).writeChar(1).writeChar(0).writeString("1000");
    deliver(kSignUpReply, reply);
    ASSERT_TRUE(confirmation());
    EXPECT_TRUE(test::showsText(confirmation(), text("matchReqSuc_waitForStart")));
    EXPECT_TRUE(test::showsText(confirmation(), format("matchInfo_timeAfterUnlessFmt2", 16, 40)));
    EXPECT_NE(joinedText(confirmation()).find("扣除 2 金币报名费"), std::string::npos);
    EXPECT_TRUE(test::showsText(signUpButton(), text("room_matchQuite")));
    pressOn(test::found(dynamic_cast<CommDialog*>(confirmation()), "the confirmation")->getmMidBtn(), "its button");
    EXPECT_FALSE(dialog()) << "more than 900 s away: the dialog closes with the confirmation";
    EXPECT_TRUE(chooser());
}


// The match detail of match 31 with the sign-up terms and the required grade given.
test::PayloadWriter detailWith(const std::string& terms, int grade, int half) {
    test::PayloadWriter w;
    w.writeInt(31).writeString("Cup").writeString("20:00").writeString(terms);
    w.writeInt(30).writeInt(12).writeChar(1).writeChar(1).writeChar(1).writeChar(0).writeString("1200");
    w.writeInt(grade).writeShort(0);
    w.writeInt(0).writeString("").writeString("").writeChar(int8_t(half));
    return w;
}

std::string grade(const char* key) { return presses::text(key, "OfficeLayer"); }

// The fee line reads the first of the terms, free below one; the grade line names the grade with
// its half.
TEST_F(MatchPresses, TheDetailFillsTheFeeAndGradeLines) {
    struct Row {
        const char* terms;
        int grade, half;
        std::string fee, gradeName;
    };
    const Row rows[] = {
        {"2|ticket", 3, 0, format("matchInfo_requestCardFmt", std::string("2")), grade("office_grade_txt7")},
        {"500", 1, 1, format("matchInfo_requestCardFmt", std::string("500")), grade("office_grade_ctxt9")},
        {"0|ticket", 9, 0, text("matchInfo_requestFree"), grade("office_grade_txt1")},
        {"0", 0, 0, text("matchInfo_requestFree"), grade("office_grade_txt0")},
        {"1000|x|y", 10, 0, format("matchInfo_requestCardFmt", std::string("1000")), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.terms);
        openBareDialog(4);
        ASSERT_TRUE(dialog());
        EXPECT_TRUE(statusShows(format("matchInfo_requestCardFmt", std::string("0")))) << "before the detail";
        deliver(kMatchDetail, detailWith(row.terms, row.grade, row.half));
        EXPECT_TRUE(statusShows(row.fee));
        EXPECT_FALSE(row.fee != format("matchInfo_requestCardFmt", std::string("0")) && statusShows(format("matchInfo_requestCardFmt", std::string("0"))));
        EXPECT_TRUE(statusShows(format("matchInfo_enterLevelFmt", row.gradeName)));
    }
}


constexpr int kRoomListAsk = 0x060123;   // 6.1.35
constexpr int kRoomListReply = 0x060124; // 6.1.36
constexpr int kChargeMenuAsk = 0x640101; // 100.1.1

// The rooms of a classic list, as the server sends them: entry gold 1000, 5000 and 20000 (table
// fee 10 each), ids 20, 21 and 22.
test::PayloadWriter classicRooms() {
    test::PayloadWriter w;
    w.writeUnsignedShort(1).writeInt(1001).writeInt(0).writeUnsignedShort(3);
    const int enters[] = {1000, 5000, 20000};
    for (int i = 0; i < 3; ++i) roomstest::room(w, 20 + i, "room " + std::to_string(i), 2, enters[i]);
    for (int i = 0; i < 3; ++i) w.writeChar(0);
    return w;
}

class RoomChooserPresses : public presses::PressesRooms {
protected:
    void open(const char* gold) {
        // The rows' art at its sizes, so that the leaders' heads stand beside the picture.
        for (int i = 1; i <= 6; ++i) test::addFrame("roomlist_roombg" + std::to_string(i) + ".png", 400, 520);
        test::addFrame("listRankName.png", 140, 570);
        test::addFrame("listHeadBg.png", 128, 128);
        UserData::getInstance()->setGameGold(gold);
        deliver(kRoomListReply, classicRooms());
        stepSeconds(0.2f);  // the list's slide-in
        clearRequests();
    }
    RoomListLayer* chooser() { return dynamic_cast<RoomListLayer*>(scene()->getChildByTag(1031)); }
    eng::Node* picture(int index) {
        eng::ui::ListView* list = test::found(chooser(), "the room chooser")->getpListView();
        eng::ui::Widget* row = test::found(list, "the room list")->getItem(ssize_t(index));
        return test::found(row, "the room row")->getChildByTag(index);
    }
    bool startedIn(int gzid) {
        step(2);
        return dynamic_cast<LoadingScene*>(scene()) &&
               eng::UserDefault::getInstance()->getIntegerForKey("last_gameZID_key") == gzid;
    }
};

TEST_F(RoomChooserPresses, ARoomsPictureStartsTheGameOrOffersGold) {
    struct Row {
        const char* gold;
        int index;
        bool starts;
    };
    const Row rows[] = {{"6000", 1, true}, {"5000", 1, true}, {"4999", 1, false}, {"1000", 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.gold) + " gold, room " + std::to_string(row.index));
        if (!dynamic_cast<LobbyScene*>(scene())) {
            runScene(LobbyScene::create());
            step();
        }
        eng::UserDefault::getInstance()->setIntegerForKey("last_gameZID_key", 0);
        eng::UserDefault::getInstance()->setBoolForKey("last_happy_key", false);
        open(row.gold);
        pressOn(picture(row.index), "the room picture");
        if (row.starts) {
            EXPECT_TRUE(startedIn(20 + row.index));
            EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("last_happy_key")) << "a classic room";
            EXPECT_TRUE(sent(kChargeMenuAsk).empty());
            continue;
        }
        ASSERT_TRUE(chooser()) << "the chooser stays";
        EXPECT_EQ(chargeMenuAsks(), std::vector<std::string>{"user 900 menu 2 page 2 kind 1 d 1 e " +
                                                             std::to_string(20 + row.index)})
            << "the quick charge is offered for the room";
        EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("last_gameZID_key"), 0);
        mainView()->getParent()->removeChildByTag(1031);
    }
}

// The fast start takes the dearest open room the gold covers with its fee.
TEST_F(RoomChooserPresses, FastStartTakesTheDearestRoomTheGoldCovers) {
    struct Row {
        const char* gold;
        int gzid;
    };
    for (const Row& row : {Row{"20010", 22}, Row{"20009", 21}, Row{"5010", 21}, Row{"5009", 20}}) {
        SCOPED_TRACE(row.gold);
        if (!dynamic_cast<LobbyScene*>(scene())) {
            runScene(LobbyScene::create());
            step();
        }
        open(row.gold);
        pressOn(buttonTagged(chooser(), 2), "the fast-start button");
        EXPECT_TRUE(startedIn(row.gzid));
    }
}

TEST_F(RoomChooserPresses, TheTabsTheWheelAndTheClose) {
    open("6000");
    pressOn(buttonTagged(chooser(), 7), "the classic tab");
    EXPECT_TRUE(requests().empty()) << "the classic rooms are shown already";

    pressOn(buttonTagged(chooser(), 8), "the wildcard tab");
    PayloadWriter rooms;
    rooms.writeShort(1).writeInt(1001).writeShort(4).writeShort(0).writeChar(0);
    EXPECT_EQ(sent(kRoomListAsk), std::vector<std::string>{hexOf(rooms)});
    PayloadWriter leaders;
    leaders.writeInt(900).writeChar(5).writeInt(4).writeShort(1).writeShort(10).writeInt(1001).writeInt(0);
    EXPECT_EQ(sent(kTopScores), std::vector<std::string>{hexOf(leaders)});

    for (int press = 0; press < 2; ++press) pressOn(buttonTagged(chooser(), 3), "the wheel button");
    int wheels = 0;
    for (eng::Node* n : scene()->getChildren())
        if (n->getTag() == 1032) {
            ++wheels;
            EXPECT_EQ(n->getName(), "turnplateLayer");
            EXPECT_EQ(n->getLocalZOrder(), 300);
        }
    EXPECT_EQ(wheels, 1) << "a second press while the wheel is open adds none";
    scene()->removeChildByTag(1032);

    pressOn(buttonTagged(chooser(), 1), "the close button");
    EXPECT_FALSE(chooser());
}


constexpr int kHallAsk = 0x060110;       // 6.1.16
constexpr int kRoomInfo = 0x060131;      // 6.1.49
constexpr int kCreateAsk = 0x060134;     // 6.1.52
constexpr int kJoinAsk = 0x060133;       // 6.1.51
constexpr int kRoomActionAsk = 0x060137; // 6.1.55

class PrivateRoomPresses : public presses::PressesRooms {
protected:
    // The window as the lobby opens it, with the entries' locks as the stored settings give them.
    void open(const char* createLock = "1", const char* joinLock = "1") {
        eng::UserDefault::getInstance()->setStringForKey("InviteLimit1", createLock);
        eng::UserDefault::getInstance()->setStringForKey("InviteLimit2", joinLock);
        mainView()->openInviteFight();
        step();
        clearRequests();
    }
    InviteFightLayer* window() { return dynamic_cast<InviteFightLayer*>(mainView()->getChildByTag(1004)); }
    eng::Node* form(int tag) { return window() ? window()->getChildByTag(tag) : nullptr; }
    // The offer: two types (zones 7002 and 7004), three lengths of 8, 16 and 24 hands.
    static PayloadWriter offer() {
        const roomstest::RoomType classic{7002, 2, "欢乐"}, wild{7004, 4, "赖子"};
        // Cash type, cash, level code, hands: the open-room price, diamonds, coins.
        const roomstest::RoomLevel l1{1, 100, 1, 8}, l2{2, 30, 2, 16}, l3{5, 4000, 3, 24};
        return roomstest::inviteRoomInfo({classic, wild}, {l1, l2, l3});
    }
    static PayloadWriter createAsk(int zone, int playType, int code) {
        PayloadWriter w;
        w.writeInt(zone).writeShort(int16_t(playType)).writeShort(int16_t(code));
        return w;
    }
};

TEST_F(PrivateRoomPresses, ALockedEntryDoesNothing) {
    struct Row {
        const char* createLock;
        const char* joinLock;
        int button;
    };
    for (const Row& row : {Row{"0", "1", 1}, Row{"1", "0", 2}}) {
        SCOPED_TRACE(row.button);
        mainView()->removeChildByTag(1004);
        open(row.createLock, row.joinLock);
        pressOn(buttonTagged(window()->getpBg(), row.button), "the locked button");
        EXPECT_TRUE(requests().empty());
        EXPECT_FALSE(form(5));
        EXPECT_FALSE(form(6));
    }
}

// The create button asks for the offer once; the offer opens the form, and later presses open a
// fresh form at once.
TEST_F(PrivateRoomPresses, CreatingARoomAsksForTheOfferOnceAndSendsTheChoice) {
    open();
    pressOn(buttonTagged(window()->getpBg(), 1), "the create button");
    PayloadWriter hall;
    hall.writeInt(1001).writeChar(1);
    EXPECT_EQ(sent(kHallAsk), std::vector<std::string>{hexOf(hall)});
    EXPECT_FALSE(form(5)) << "the form waits for the offer";
    deliver(kRoomInfo, offer());
    ASSERT_TRUE(form(5));
    EXPECT_EQ(form(5)->getLocalZOrder(), 300);

    // The first type and length are chosen.
    eng::Node* bg = dynamic_cast<ZQFrameBase*>(form(5))->getpBg();
    ZQTouchSprite* create = presses::findBelow<ZQTouchSprite>(bg, [](ZQTouchSprite* b) { return b->getTag() != 1; });
    clearRequests();
    pressOn(create, "the form's create button");
    EXPECT_EQ(sent(kCreateAsk), std::vector<std::string>{hexOf(createAsk(7002, 2, 1))});

    // A touch on the chosen type clicks and changes nothing.
    writeArt("res/Audio/mp3/Audio_Button_Click.mp3", 1, 1);
    auto clicks = [] {
        size_t n = 0;
        for (const eng::AudioRecord& r : eng::SimpleAudioEngine::getInstance()->recordsOf("playEffect"))
            if (r.file == "res/Audio/mp3/Audio_Button_Click.mp3") ++n;
        return n;
    };
    const size_t clicksBefore = clicks();
    clearRequests();
    pressOn(bg->getChildByTag(8), "the first type, chosen already");
    EXPECT_EQ(clicks(), clicksBefore + 1) << "the selection's click";
    pressOn(create, "the form's create button");
    EXPECT_EQ(sent(kCreateAsk), std::vector<std::string>{hexOf(createAsk(7002, 2, 1))});

    // The second type and the third length.
    clearRequests();
    pressOn(bg->getChildByTag(9), "the second type");
    pressOn(bg->getChildByTag(13), "the third length");
    EXPECT_NE(joinedText(create).find("4000"), std::string::npos) << "the coin price of the third length";
    pressOn(create, "the form's create button");
    EXPECT_EQ(sent(kCreateAsk), std::vector<std::string>{hexOf(createAsk(7004, 4, 3))});
    EXPECT_TRUE(form(5)) << "the form stays for the result";

    // The second length: the diamond price.
    pressOn(bg->getChildByTag(12), "the second length");
    EXPECT_NE(joinedText(create).find("30"), std::string::npos);

    // The offer is kept: the window's create button opens a fresh form and sends nothing.
    pressOn(dynamic_cast<ZQFrameBase*>(form(5))->getpClose(), "the form's close button");
    EXPECT_FALSE(form(5));
    clearRequests();
    pressOn(buttonTagged(window()->getpBg(), 1), "the create button");
    EXPECT_TRUE(requests().empty());
    ASSERT_TRUE(form(5));
    bg = dynamic_cast<ZQFrameBase*>(form(5))->getpBg();
    create = presses::findBelow<ZQTouchSprite>(bg, [](ZQTouchSprite* b) { return b->getTag() != 1; });
    pressOn(create, "the fresh form's create button");
    EXPECT_EQ(sent(kCreateAsk), std::vector<std::string>{hexOf(createAsk(7002, 2, 1))}) << "type 1 and length 1 again";
}

TEST_F(PrivateRoomPresses, JoiningTakesThePasswordWithoutItsSpaces) {
    open();
    pressOn(buttonTagged(window()->getpBg(), 2), "the join button");
    auto* join = dynamic_cast<CommDialog*>(form(6));
    ASSERT_TRUE(join);
    EXPECT_EQ(join->getLocalZOrder(), 1001);

    pressOn(join->getmMidBtn(), "the confirm button");
    EXPECT_TRUE(sent(kJoinAsk).empty()) << "an empty box sends nothing";
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), text("invite_input_psw_holder")), toasts.end());

    auto* box = presses::findBelow<eng::ui::EditBox>(join, [](eng::ui::EditBox*) { return true; });
    ASSERT_TRUE(box);
    box->beginEditing();
    EXPECT_EQ(box->type("12 34 5678"), 6u) << "at most six characters";
    box->endEditing();
    EXPECT_EQ(std::string(box->getText()), "1234") << "the box shows the characters without the spaces";
    pressOn(join->getmMidBtn(), "the confirm button");
    PayloadWriter password;
    password.writeString("1234");
    EXPECT_EQ(sent(kJoinAsk), std::vector<std::string>{hexOf(password)});
    EXPECT_TRUE(form(6)) << "the form stays open";
}

TEST_F(PrivateRoomPresses, TheRulesTheRecordAndTheClose) {
    open();
    pressOn(buttonTagged(window()->getpBg(), 3), "the rules button");
    ASSERT_TRUE(form(7));
    EXPECT_EQ(form(7)->getName(), "FightDescriptionLayer");
    pressOn(dynamic_cast<ZQFrameBase*>(form(7))->getpClose(), "the rules' close button");
    EXPECT_FALSE(form(7));

    pressOn(buttonTagged(window()->getpBg(), 4), "the record button");
    PayloadWriter record;
    record.writeInt(0).writeInt(0).writeInt(900).writeChar(8).writeChar(0);
    EXPECT_EQ(sent(kRoomActionAsk), std::vector<std::string>{hexOf(record)});

    pressOn(window()->getpClose(), "the close button");
    EXPECT_FALSE(window()) << "in the lobby the close button only closes the window";
    EXPECT_TRUE(sent(0x060102).empty());
}


constexpr int kCommonEvent = 0x000007;   // 0.0.7
constexpr int kQuickMenu = 0x640110;     // 100.1.16
constexpr int kRequestInfo = 0x010101;   // 1.1.1

class LobbyPrompts : public presses::PressesRooms {
protected:
    void event(int kind, int p1, const std::string& p2, const std::string& p5 = "") {
        deliver(kCommonEvent, globaltest::commonEvent(900, kind, p1, p2, 0, 0, p5));
    }
    CommDialog* tip() {
        return presses::findBelow<CommDialog>(scene(), [](CommDialog* d) { return d->getParent() != nullptr; });
    }
    static eng::ui::ScrollView* scrollIn(eng::Node* n) {
        return presses::findBelow<eng::ui::ScrollView>(n, [](eng::ui::ScrollView*) { return true; });
    }
};

// The VIP tip: its button's text by the kind, the body's line breaks, and the charge it opens.
TEST_F(LobbyPrompts, TheVipTipNamesItsKindAndOpensTheCharge) {
    struct Row {
        int kind;
        const char* button;
    };
    for (const Row& row : {Row{1, "vip_txt_contiune"}, Row{0, "vip_txt_restore"}, Row{2, "vip_txt_restore"}}) {
        SCOPED_TRACE(row.kind);
        event(32, row.kind, "VIP ends", "first\\nsecond\nthird");
        CommDialog* d = tip();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->getButtonText(), text(row.button, "VipLayer"));
        EXPECT_TRUE(test::showsText(d, "VIP ends"));
        EXPECT_TRUE(test::showsText(d, "first\nsecond\nthird")) << "the written line break becomes one, a real one stays";
        clearRequests();
        pressOn(d->getmMidBtn(), "the tip's button");
        EXPECT_FALSE(tip()) << "the tip closes";
        EXPECT_EQ(chargeMenuAsks(), std::vector<std::string>{"user 900 menu 0 page 1 kind 1 d 1 e 0"})
            << "the charge centre's diamonds";
    }
}

// A body taller than its view scrolls from its first line; a short one stands near the top.
TEST_F(LobbyPrompts, ALongVipBodyScrollsFromItsFirstLine) {
    std::string longBody;
    for (int i = 0; i < 40; ++i) longBody += "line " + std::to_string(i) + "\\n";
    for (const bool tall : {true, false}) {
        SCOPED_TRACE(tall ? "a long body" : "a short body");
        event(32, 1, "VIP", tall ? longBody : "one line");
        CommDialog* d = tip();
        ASSERT_TRUE(d);
        eng::ui::ScrollView* view = scrollIn(d);
        ASSERT_TRUE(view);
        eng::Label* body = presses::findBelow<eng::Label>(view, [](eng::Label*) { return true; });
        ASSERT_TRUE(body);
        const float viewHeight = view->getContentSize().height;
        const float inner = view->getInnerContainerSize().height;
        EXPECT_EQ(inner > viewHeight, tall);
        EXPECT_FLOAT_EQ(body->getPositionY(), tall ? inner : 0.9f * viewHeight);
        EXPECT_EQ(body->getAnchorPoint(), eng::Vec2(0, 1)) << "hung from its first line";
        pressOn(d->getmMidBtn(), "the tip's button");
    }
}

// The review prompt: both buttons only close it.
TEST_F(LobbyPrompts, TheReviewPromptsButtonsOnlyCloseIt) {
    for (const char* button : {"残忍拒绝", "鼓励"}) {
        SCOPED_TRACE(button);
        event(34, 0, "rate us\\nplease");
        eng::Node* prompt = scene()->getChildByName("pinglun");
        ASSERT_TRUE(prompt);
        EXPECT_TRUE(test::showsText(prompt, "rate us\nplease"));
        clearRequests();
        pressOn(buttonShowing(prompt, button), button);
        EXPECT_FALSE(scene()->getChildByName("pinglun"));
        EXPECT_TRUE(requests().empty()) << "no store is opened";
        EXPECT_TRUE(fakeHost().callsOf("openURL").empty());
    }
}

// An item picture of the lobby's quick-charge menu asks for the item's details when released.
TEST_F(LobbyPrompts, TheQuickChargeItemAsksForItsDetails) {
    // The store prices the item: the menu opens.
    fakeHost().answerWith(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          [](const host::HostArgs&) { return host::HostValue(std::string("$0.99")); });
    deliver(kQuickMenu, shoptest::quickMenu({19}));
    eng::Node* item = presses::findBelow<eng::Node>(scene(), [](eng::Node* n) { return n->getName() == "chargeReward"; });
    ASSERT_TRUE(item);
    clearRequests();
    pressOn(item, "the item picture");
    PayloadWriter ask;
    ask.writeLongLong(900).writeChar(68).writeInt(1001).writeInt(1101).writeString("");
    EXPECT_EQ(sent(kRequestInfo), std::vector<std::string>{hexOf(ask)});
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}


// One press of a lobby bar and what follows: the window it opens on the running scene (by tag,
// draw order and class) and the request it sends (type and payload, "" for none).
struct BarRow {
    const char* press;
    bool top;                   // the top bar, else the bottom bar
    std::vector<int> first;     // buttons pressed before (the welfare panel, the fold-out column)
    int tag;
    float wait;                 // seconds until the request
    int window;                 // the window's tag on the running scene (0: none)
    int z;
    std::function<bool(eng::Node*)> isClass;
    int type;                   // the request's type (0: none of those below)
    std::string payload;        // hex; "charge P" for the charge centre's page P
};

template <class T>
std::function<bool(eng::Node*)> is() {
    return [](eng::Node* n) { return dynamic_cast<T*>(n) != nullptr; };
}

PayloadWriter info(int code, int p1, int p2) {
    PayloadWriter w;
    w.writeLongLong(900).writeChar(int8_t(code)).writeInt(p1).writeInt(p2).writeString("");
    return w;
}

class LobbyBarPresses : public presses::PressesRooms {
protected:
    void SetUp() override {
        PressesRooms::SetUp();
        // Every button of the bars on show: the discount and office packs offered, the first
        // purchase not made, a rewarded video on offer.
        eng::UserDefault* store = eng::UserDefault::getInstance();
        store->setStringForKey("Discount", "1");
        store->setStringForKey("OfficePack", "1");
        store->setIntegerForKey("last_gameZID_key", 3301);
        UserData::getInstance()->setFirstCharge(1);
        UserData::getInstance()->setAdStatus(1);
        runScene(LobbyScene::create());
        step();
    }
    eng::Node* bar(bool top) {
        return top ? static_cast<eng::Node*>(mainView()->getpTopBar())
                   : static_cast<eng::Node*>(mainView()->getpBottomBar());
    }
    void closeWindows() {
        for (int tag : {1001, 1005, 1019, 1022, 1023, 1024, 1025, 1029, 1032}) scene()->removeChildByTag(tag);
        if (eng::Node* daily = scene()->getChildByName("DailyTaskLayer")) daily->removeFromParent();
        step();
    }
};

TEST_F(LobbyBarPresses, EveryButtonOfTheBarsOpensItsWindowOrAsksForIt) {
    PayloadWriter notices, friends, backpack, shop, activity, rank, hall, bag;
    notices.writeShort(1).writeInt(0).writeShort(1).writeShort(10);
    friends.writeChar(0).writeInt(1).writeInt(10).writeInt(0).writeString("");
    backpack.writeInt(900).writeInt(1001).writeInt(1006).writeString("");
    shop.writeChar(0).writeInt(1001).writeInt(1006).writeChar(2);
    activity.writeChar(0).writeInt(1001).writeInt(0).writeInt(0).writeInt(0).writeString("");
    rank.writeInt(900).writeChar(1).writeInt(9).writeShort(1).writeShort(10).writeInt(1001).writeInt(0);
    hall.writeInt(1001).writeChar(2).writeInt(3301);
    bag.writeChar(1).writeInt(900).writeInt(0).writeChar(2);
    const std::function<bool(eng::Node*)> none;
    const BarRow rows[] = {
        // The top bar.
        {"the head frame", true, {}, 20, 0, 1005, 200, is<UserInfoLayer2>(), 0, ""},
        {"the gold counter", true, {}, 21, 1.1f, 0, 0, none, kChargeMenuAsk, "charge 2"},
        {"the diamond counter", true, {}, 22, 1.1f, 0, 0, none, kChargeMenuAsk, "charge 1"},
        {"the VIP badge", true, {}, 33, 0, 1025, 200, is<VipLayer>(), 0, ""},
        {"the privilege cards", true, {36}, 37, 0, 1029, 200, is<TequanLayer>(), kRequestInfo, hexOf(info(10, 0, 0))},
        {"the fund", true, {36}, 38, 0, 1022, 200, is<FundLayer>(), 0, ""},
        {"the first-purchase bag", true, {36}, 39, 0, 0, 0, none, 0x010106, hexOf(bag)},
        {"the discount gift bag", true, {}, 40, 0, 1024, 200, is<GiftBagLayer>(), 0, ""},
        {"the lottery wheel", true, {}, 42, 0, 1032, 300, is<TurnplateLayer>(), 0, ""},
        {"the office gift pack", true, {36}, 43, 0, 1023, 200, is<OfficeGiftLayer>(), 0, ""},
        // The bottom bar.
        {"the notices", false, {}, 6, 0, 0, 0, none, 0x040101, hexOf(notices)},
        {"the friends", false, {32}, 12, 0, 0, 0, none, 0x010140, hexOf(friends)},
        {"the backpack", false, {32}, 13, 0, 0, 0, none, 0x110306, hexOf(backpack)},
        {"the office", false, {}, 15, 0, 1019, 200, is<OfficeLayerNew>(), 0, ""},
        {"the charge", false, {}, 16, 1.1f, 0, 0, none, kChargeMenuAsk, "charge 1"},
        {"the shop", false, {}, 17, 0, 0, 0, none, 0x110B01, hexOf(shop)},
        {"the activities", false, {}, 18, 0, 0, 0, none, 0x080101, hexOf(activity)},
        {"the sign-in", false, {}, 25, 0, 0, 0, none, kRequestInfo, hexOf(info(65, 1001, 0))},
        {"the leaderboard", false, {32}, 26, 0, 0, 0, none, 0x030101, hexOf(rank)},
        {"the broadcast horn", false, {32}, 31, 0, 0, 0, none, kRequestInfo, hexOf(info(6, 0, 0))},
        {"the quick start", false, {}, 34, 0, 0, 0, none, 0x060110, hexOf(hall)},
    };
    for (const BarRow& row : rows) {
        SCOPED_TRACE(row.press);
        closeWindows();
        for (int tag : row.first) {
            // The fold-out column stays open from the row before.
            if (tag == 32 && buttonTagged(bar(false), 12)->isVisible()) continue;
            pressOn(buttonTagged(bar(row.top), tag), "the button pressed first");
            stepSeconds(0.3f);  // the fold-out column's slide
        }
        clearRequests();
        pressOn(buttonTagged(bar(row.top), row.tag), row.press);
        stepSeconds(row.wait);
        if (row.window) {
            eng::Node* window = scene()->getChildByTag(row.window);
            ASSERT_TRUE(window) << "no window tagged " << row.window;
            EXPECT_EQ(window->getLocalZOrder(), row.z);
            EXPECT_TRUE(row.isClass(window));
        }
        if (row.payload.rfind("charge ", 0) == 0) {
            EXPECT_EQ(chargeMenuAsks(), std::vector<std::string>{"user 900 menu 0 page " + row.payload.substr(7) +
                                                                 " kind 1 d 1 e 0"});
        } else if (row.type) {
            EXPECT_EQ(sent(row.type), std::vector<std::string>{row.payload});
        }
        if (!row.top) {
            EXPECT_FALSE(mainView()->getpTopBar()->getOfficeFuLiBg()) << "the welfare panel is closed";
        }
    }
}

// The welfare button opens and closes its panel; any other press closes it too.
TEST_F(LobbyBarPresses, TheWelfarePanelOpensAndClosesWithItsButton) {
    TopBarLayer* top = mainView()->getpTopBar();
    pressOn(buttonTagged(top, 36), "the welfare button");
    ASSERT_TRUE(top->getOfficeFuLiBg());
    EXPECT_EQ(top->getOfficeFuLiBg()->getTag(), 11222);
    pressOn(buttonTagged(top, 36), "the welfare button again");
    EXPECT_FALSE(top->getOfficeFuLiBg());
    EXPECT_FALSE(top->getChildByTag(11222));
    pressOn(buttonTagged(top, 36), "the welfare button");
    pressOn(buttonTagged(top, 42), "the lottery wheel");
    EXPECT_FALSE(top->getOfficeFuLiBg()) << "another press closes the panel";
    EXPECT_TRUE(scene()->getChildByTag(1032));
}

// With a window open at draw order 200 the bars' buttons do nothing.
TEST_F(LobbyBarPresses, AnOpenWindowStopsTheBarsPresses) {
    pressOn(buttonTagged(mainView()->getpTopBar(), 33), "the VIP badge");
    ASSERT_TRUE(scene()->getChildByTag(1025));
    clearRequests();
    for (const auto& [top, tag] : std::vector<std::pair<bool, int>>{{true, 40}, {false, 17}, {false, 34}}) {
        SCOPED_TRACE(tag);
        eng::Node* button = buttonTagged(bar(top), tag);
        ASSERT_TRUE(button);
        // The window takes the touches on the screen: the press is made on the button itself.
        test::found(dynamic_cast<ZQTouchSprite*>(button), "the button");
        if (top)
            mainView()->getpTopBar()->onTouchSpritePrs(button);
        else
            mainView()->getpBottomBar()->onTouchSpriteDepress(button);
    }
    step();
    EXPECT_FALSE(scene()->getChildByTag(1024));
    EXPECT_TRUE(requests().empty());
}

// The rewarded video: offered when the log-on says so, and with no video ready the server's text.
TEST_F(LobbyBarPresses, TheVideoButtonWithNoVideoReadyShowsTheServersText) {
    deliver(kCommonEvent, globaltest::commonEvent(900, 52, 0, "a:no video yet|b:spare|c:param"));
    ZQTouchSprite* video = buttonTagged(mainView()->getpTopBar(), 44);
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->isVisible());
    pressOn(video, "the video button");
    const std::vector<std::string> toasts = test::toastTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "no video yet"), toasts.end());
}

// The fold button opens the column of four and closes it again.
TEST_F(LobbyBarPresses, TheFoldButtonShowsAndHidesTheColumn) {
    BottomBarLayer* bottom = mainView()->getpBottomBar();
    for (int tag : {12, 13, 26, 31}) EXPECT_FALSE(buttonTagged(bottom, tag)->isVisible()) << tag;
    pressOn(buttonTagged(bottom, 32), "the fold button");
    stepSeconds(0.3f);
    for (int tag : {12, 13, 26, 31}) EXPECT_TRUE(buttonTagged(bottom, tag)->isVisible()) << tag;
    pressOn(buttonTagged(bottom, 32), "the fold button again");
    stepSeconds(0.3f);
    for (int tag : {12, 13, 26, 31}) EXPECT_FALSE(buttonTagged(bottom, tag)->isVisible()) << tag;
}


constexpr int kChestAsk = 0x01013C;     // 1.1.60
constexpr int kChestOpened = 0x01013D;  // 1.1.61
constexpr int kChestList = 0x01013E;    // 1.1.62

class ChestPresses : public presses::PressesRooms {
protected:
    // The chest window as the backpack opens it, holding the counts of gold, silver and copper.
    RoomChestLayer* open(const std::vector<int>& counts) {
        scene()->removeChildByTag(1010);
        RoomChestLayer* chests = RoomChestLayer::create();
        scene()->addChild(chests, 1000, 1010);
        step();
        deliver(kChestList, roomstest::chestList(counts));
        return chests;
    }
    static PayloadWriter chestAsk(int kind, int what) {
        PayloadWriter w;
        w.writeInt(kind).writeUnsignedChar(uint8_t(what)).writeInt(1001).writeInt(1105);
        return w;
    }
};

TEST_F(ChestPresses, TheWindowAsksForItsChestsAndShowsTheirCounts) {
    clearRequests();
    RoomChestLayer* chests = open({2, 0, 7});
    EXPECT_EQ(sent(kChestAsk), std::vector<std::string>{hexOf(chestAsk(0, 1))});
    const char* shown[] = {"x 2", "x 0", "x 7"};
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        auto* count = dynamic_cast<eng::Label*>(chests->getpBg()->getChildByTag(99 + kind));
        ASSERT_TRUE(count);
        EXPECT_EQ(count->getString(), shown[kind - 1]);
    }
}

// A chest of each kind: none left shows its toast and sends nothing; one left asks to open it.
TEST_F(ChestPresses, EachChestOpensOrSaysThereIsNone) {
    struct Row {
        int kind;
        std::vector<int> counts;
        const char* toast;  // nullptr: opened
    };
    const Row rows[] = {
        {1, {0, 1, 1}, "roomlist_chest_noGold"},   {2, {1, 0, 1}, "roomlist_chest_noSilver"},
        {3, {1, 1, 0}, "roomlist_chest_noCopper"}, {1, {1, 0, 0}, nullptr},
        {2, {0, 3, 0}, nullptr},                   {3, {0, 0, 9}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + (row.toast ? " none left" : " one left"));
        RoomChestLayer* chests = open(row.counts);
        stepSeconds(1.0f);  // the toast of the row before has gone
        clearRequests();
        pressOn(buttonTagged(chests, row.kind), "the chest");
        if (row.toast) {
            EXPECT_TRUE(sent(kChestAsk).empty());
            EXPECT_EQ(test::toastTexts(), std::vector<std::string>{text(row.toast)});
        } else {
            EXPECT_EQ(sent(kChestAsk), std::vector<std::string>{hexOf(chestAsk(row.kind, 2))});
            EXPECT_FALSE(chests->getChildByTag(100)) << "nothing changes before the reply";
        }
    }
}

// The open reply: the awards show after the chest's animation, its count drops, OK closes them.
TEST_F(ChestPresses, AnOpenedChestShowsItsAwardsAfterItsAnimation) {
    RoomChestLayer* chests = open({0, 3, 0});
    pressOn(buttonTagged(chests, 2), "the silver chest");
    deliver(kChestOpened, roomstest::chestOpened(2, 2));
    auto* awards = dynamic_cast<AwardDialog*>(chests->getChildByTag(100));
    ASSERT_TRUE(awards);
    EXPECT_FALSE(awards->isVisible()) << "hidden while the chest opens";
    stepSeconds(0.6f);
    EXPECT_TRUE(awards->isVisible());
    auto* silver = dynamic_cast<eng::Label*>(chests->getpBg()->getChildByTag(101));
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->getString(), "x 2");
    ASSERT_EQ(awards->getpListView()->getItems().size(), 1u) << "two items, one row";
    EXPECT_TRUE(test::showsText(awards, "5")) << "each item's count";
    // The OK button's caption is a text widget: the button is the one beside the close button.
    ZQTouchSprite* ok = presses::findBelow<ZQTouchSprite>(
        awards->getpBg(), [awards](ZQTouchSprite* b) { return b != awards->getpClose(); });
    pressOn(ok, "the OK button");
    EXPECT_FALSE(chests->getChildByTag(100));
}

TEST_F(ChestPresses, TheDetailButtonOpensTheExplanation) {
    RoomChestLayer* chests = open({1, 1, 1});
    pressOn(buttonShowing(chests, text("roomlist_chest_btn")), "the detail button");
    ChestDetailLayer* detail = nullptr;
    for (eng::Node* c : scene()->getChildren())
        if (auto* d = dynamic_cast<ChestDetailLayer*>(c)) detail = d;
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->getLocalZOrder(), 1000);
    pressOn(detail->getpClose(), "its close button");
    for (eng::Node* c : scene()->getChildren()) EXPECT_FALSE(dynamic_cast<ChestDetailLayer*>(c));
}


// Friends who can be invited: 501 online and not yet invited, 502 offline and invited already.
PayloadWriter invitable() {
    PayloadWriter w;
    w.writeChar(9).writeShort(2).writeShort(0).writeShort(2);
    w.writeInt(501).writeInt(3).writeString("Bob").writeInt(2).writeChar(1).writeChar(0).writeChar(0);
    w.writeString("12-26").writeChar(1).writeChar(0);
    w.writeInt(502).writeInt(4).writeString("Cy").writeInt(3).writeChar(0).writeChar(0).writeChar(0);
    w.writeString("12-25").writeChar(1).writeChar(1);
    w.writeChar(0).writeChar(1);
    return w;
}

class InvitePresses : public presses::PressesRooms {
protected:
    InviteFriendLayer* openAtTheTable() {
        GameInviteDataManager* room = GameInviteDataManager::getInstance();
        room->setGameZoneId(7002);
        room->setRoomId(7358);
        room->setPlayCount(8);
        room->setPassWordStr("864209");
        room->setPlayTypeName("欢乐");
        GameLogicManager::getInstance()->setCurRoomType(3);
        GameGlobalDataManager::getInstance()->setCurSceneType(3);
        auto* table = test::found(GameBasicScene::create(), "the card table");
        runScene(table);
        GameLogicManager::getInstance()->GameInviteFriendCallBack(nullptr);
        step(2);
        eng::Node* popups = table->getGlobalUINode();
        return popups ? dynamic_cast<InviteFriendLayer*>(popups->getChildByTag(156)) : nullptr;
    }
};

// A friend not yet invited has the invite button, and its press sends the room's invitation; an
// invited friend shows the mark instead.
TEST_F(InvitePresses, TheInviteButtonSendsTheRoomsInvitation) {
    InviteFriendLayer* window = openAtTheTable();
    ASSERT_TRUE(window);
    deliver(0x01013F, invitable());
    ASSERT_EQ(window->getpListView()->getItems().size(), 2u);
    eng::ui::Widget* first = window->getpListView()->getItem(0);
    eng::ui::Widget* second = window->getpListView()->getItem(1);
    EXPECT_TRUE(test::showsText(first, ZQXMLManager::getInstance()->formatZQString(
                                           "friend_last_logintime", "FriendLayer", std::string("当前在线"))));
    EXPECT_TRUE(test::showsText(second, ZQXMLManager::getInstance()->formatZQString(
                                            "friend_last_logintime", "FriendLayer", std::string("12-25"))));
    EXPECT_TRUE(test::showsText(second, text("friend_invited", "FriendLayer")));
    EXPECT_FALSE(buttonTagged(second, 10002)) << "no button for an invited friend";
    clearRequests();
    pressOn(buttonTagged(first, 10001), "the first friend's invite button");
    PayloadWriter invitation;
    invitation.writeChar(10).writeInt(501).writeInt(0).writeInt(0).writeString("7002,7358,8,864209,欢乐,Ann");
    EXPECT_EQ(sent(0x010140), std::vector<std::string>{hexOf(invitation)});
}


constexpr int kLogon = 0x020101;  // 2.1.1

// The login scene as another screen returns to it: the buttons shown, the connection opened,
// nothing sent until a log-on starts.
class LoginPresses : public test::GameFixture {
protected:
    LoginPresses() { options().connect = false; }
    LoginScene* login = nullptr;
    void SetUp() override {
        test::GameFixture::SetUp();
        AccountUtils::getInstance()->init();
        startLogin();
    }
    // The scene as the lobby's back key or a log-out builds it.
    void startLogin() {
        GameGlobalDataManager::getInstance()->setLoginFromType(1);
        login = eng::createAutoreleasedWith<LoginScene>([](LoginScene* s) { return s->init(); });
        ASSERT_TRUE(login);
        runScene(login);
        step();
    }
    eng::Node* holder() { return login->getChildByTag(1); }
    void pressOn(const eng::Node* node, const std::string& what) {
        stepSeconds(0.4f);
        ASSERT_TRUE(tapOn(test::found(node, what))) << what;
        step();
    }
    // The log-ons the server received, each as "kind K 'account' 'password'", after the connection
    // a press opened has come up.
    std::vector<std::string> logons() {
        for (int i = 0; i < 200 && requestsOf(kLogon).empty(); ++i) step();
        std::vector<std::string> out;
        for (const test::ClientFrame& f : requestsOf(kLogon)) {
            test::PayloadReader r = f.reader();
            const std::string account = r.readString();
            const std::string password = r.readString();
            out.push_back("kind " + std::to_string(r.readChar()) + " '" + account + "' '" + password + "'");
        }
        return out;
    }
};

// The quick-start and Facebook buttons by what the player has remembered and what the host holds.
TEST_F(LoginPresses, EachLogOnButtonSendsItsKind) {
    struct Row {
        const char* state;
        int button;
        const char* remembered;  // a remembered account "id:password", or ""
        const char* token;       // the host's Facebook token
        std::vector<std::string> sent;
    };
    const Row rows[] = {
        {"quick start, nothing remembered", 4, "", "", {"kind 1 '' ''"}},
        {"quick start, an account remembered", 4, "51515:secret", "", {"kind 2 '51515' 'secret'"}},
        {"Facebook with the host's token, an account remembered", 14, "51515:secret", "fbuid,fbtok",
         {"kind 9 'fbuid' 'fbtok'"}},
        {"Facebook with the host's token, nothing remembered", 14, "", "fbuid,fbtok", {"kind 1 '' ''"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        for (const std::string& id : AccountUtils::getInstance()->getAllAccountAry())
            AccountUtils::getInstance()->deletAccount(id);
        const std::string remembered = row.remembered;
        if (!remembered.empty())
            AccountUtils::getInstance()->saveAccount(remembered.substr(0, remembered.find(':')),
                                                     remembered.substr(remembered.find(':') + 1));
        const std::string token = row.token;
        fakeHost().answerWith(host::kFacebookHelperClass, "getFacebookToken", "()Ljava/lang/String;",
                              [token](const host::HostArgs&) { return host::HostValue(token); });
        startLogin();
        clearRequests();
        pressOn(holder()->getChildByTag(row.button), "the log-on button");
        EXPECT_FALSE(holder()) << "the buttons make way for the logging-in look";
        ASSERT_TRUE(login->getChildByTag(12));
        EXPECT_TRUE(test::showsText(login->getChildByTag(12), presses::text("logining", "LoginScene")));
        EXPECT_TRUE(login->getChildByTag(11)) << "the logging-in animation";
        EXPECT_EQ(logons(), row.sent);
    }
}

// Facebook without a token asks the host to log in, and the buttons stay until the host answers.
TEST_F(LoginPresses, FacebookWithoutATokenAsksTheHost) {
    fakeHost().answerWith(host::kFacebookHelperClass, "getFacebookToken", "()Ljava/lang/String;",
                          [](const host::HostArgs&) { return host::HostValue(std::string()); });
    clearRequests();
    const size_t before = fakeHost().callsOf("sendLogin").size();
    pressOn(holder()->getChildByTag(14), "the Facebook button");
    EXPECT_EQ(fakeHost().callsOf("sendLogin").size(), before + 1);
    EXPECT_TRUE(holder()) << "the buttons stay";
    stepSeconds(0.5f);
    EXPECT_TRUE(requestsOf(kLogon).empty());
}

// A refused log-on shows the server's reason, and the buttons come back once.
TEST_F(LoginPresses, ARefusedLogOnShowsTheReasonAndTheButtonsAgain) {
    pressOn(holder()->getChildByTag(4), "the quick-start button");
    ASSERT_EQ(logons().size(), 1u);
    deliverRoot(kLogon, 0, 1, "account closed", 0);
    step();
    CommDialog* refusal = presses::findBelow<CommDialog>(login, [](CommDialog*) { return true; });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->getMessage(), "account closed");
    EXPECT_EQ(refusal->getLocalZOrder(), 13345);
    int holders = 0;
    for (eng::Node* child : login->getChildren()) holders += child->getTag() == 1 ? 1 : 0;
    EXPECT_EQ(holders, 1);
    EXPECT_FALSE(login->getChildByTag(11));
    EXPECT_FALSE(login->getChildByTag(12));
}

// The phone window's two buttons check the input in their order, each failure with its toast.
TEST_F(LoginPresses, ThePhoneWindowChecksTheInputBeforeEachButton) {
    struct Row {
        const char* state;
        int country;  // index in the game's list (0 "86", 1 "852", 2 "886"); -1 none chosen
        const char* number;
        const char* code;
        bool confirm;  // the confirm button, else the code button
        const char* toast;
        const char* numberAfter;
    };
    const Row rows[] = {
        {"no country", -1, "", "", false, "u_pls_select_country", ""},
        {"no country, confirm", -1, "13812345678", "123456", true, "u_pls_select_country", "13812345678"},
        {"no number", 0, "", "", false, "u_pls_phone_num", ""},
        {"86, a 17 number", 0, "17812345678", "", false, "u_pls_right_phone_num", "17812345678"},
        {"86, ten digits", 0, "1381234567", "", false, "u_pls_right_phone_num", "1381234567"},
        {"852, a 2 number", 1, "21234567", "", false, "u_pls_right_phone_num", "21234567"},
        {"852, four digits", 1, "5123", "", false, "u_info_number_error", ""},
        {"886, two leading zeros", 2, "0012345", "", false, "u_info_number_error", ""},
        {"no code, confirm", 0, "13812345678", "", true, "u_pls_yanzma", "13812345678"},
        {"a five-digit code, confirm", 0, "13812345678", "12345", true, "u_pls_right_yanzma", "13812345678"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        login->removeChildByTag(13);
        login->onTouchSpriteDepress(test::found(holder(), "the buttons")->getChildByTag(3));
        auto* window = dynamic_cast<PhoneLoginLayer*>(login->getChildByTag(13));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->getLocalZOrder(), 100);
        auto* dialog = dynamic_cast<CommDialog*>(window->getChildByTag(1006));
        ASSERT_TRUE(dialog);
        if (row.country >= 0) {
            pressOn(window->getm_CountryCode(), "the country button");
            pressOn(presses::buttonTagged(window, 10000 + row.country), "the country");
        }
        std::vector<eng::ui::EditBox*> boxes;
        presses::findBelow<eng::ui::EditBox>(window, [&](eng::ui::EditBox* b) {
            boxes.push_back(b);
            return false;
        });
        ASSERT_EQ(boxes.size(), 2u);
        eng::ui::EditBox* number = boxes[0]->getMaxLength() == 12 ? boxes[0] : boxes[1];
        eng::ui::EditBox* code = number == boxes[0] ? boxes[1] : boxes[0];
        number->beginEditing();
        number->type(row.number);
        number->endEditing();
        code->beginEditing();
        code->type(row.code);
        code->endEditing();
        stepSeconds(5.0f);  // the toast of the row before has gone
        clearRequests();
        if (row.confirm) {
            pressOn(dialog->getmMidBtn(), "the confirm button");
        } else {
            // The code button takes presses once the number has three characters; a shorter one
            // is checked through its handler.
            ZQTouchSprite* ask = presses::buttonShowing(window, presses::text("u_get_yanzma", "UserInfoLayer"));
            ASSERT_TRUE(ask);
            if (std::string(row.number).size() >= 3)
                pressOn(ask, "the code button");
            else
                window->getLoginCodeCallBack(ask);
        }
        EXPECT_EQ(test::toastTexts(), std::vector<std::string>{presses::text(row.toast, "UserInfoLayer")});
        EXPECT_EQ(std::string(number->getText()), row.numberAfter);
        EXPECT_TRUE(requests().empty()) << "nothing is sent";
    }
}

// The code button, with the input right, asks for the code on a fresh connection and counts down.
TEST_F(LoginPresses, TheCodeButtonAsksForTheCodeAndCountsDown) {
    login->onTouchSpriteDepress(test::found(holder(), "the buttons")->getChildByTag(3));
    auto* window = dynamic_cast<PhoneLoginLayer*>(login->getChildByTag(13));
    ASSERT_TRUE(window);
    pressOn(window->getm_CountryCode(), "the country button");
    pressOn(presses::buttonTagged(window, 10000), "the first country");
    EXPECT_TRUE(test::showsText(window->getm_CountryCode(), "+86"));
    eng::ui::EditBox* number =
        presses::findBelow<eng::ui::EditBox>(window, [](eng::ui::EditBox* b) { return b->getMaxLength() == 12; });
    ASSERT_TRUE(number);
    number->beginEditing();
    number->type("13812345678");
    number->endEditing();
    clearRequests();
    pressOn(presses::buttonShowing(window, presses::text("u_get_yanzma", "UserInfoLayer")), "the code button");
    for (int i = 0; i < 200 && requestsOf(0x010101).empty(); ++i) step();
    std::vector<test::ClientFrame> asks = requestsOf(0x010101);
    ASSERT_EQ(asks.size(), 1u);
    test::PayloadReader r = asks[0].reader();
    EXPECT_EQ(r.readLongLong(), 8613812345678LL) << "the dialling code, then the number";
    EXPECT_EQ(r.readChar(), 1);
    stepSeconds(1.0f);
    EXPECT_TRUE(test::showsText(window, ZQXMLManager::getInstance()->formatZQString("u_get_yanzma2", "UserInfoLayer", 299)))
        << "one second on";
}


// One entrance of the lobby's landscape tapped, in the state the stored settings give: the request
// it sends (type and payload, the first bytes of it when `prefix`), the window it opens on the
// scene or the view, or the toast it shows.
struct EntranceRow {
    const char* press;
    std::vector<std::pair<const char*, const char*>> settings;
    int millionLord;
    bool lastClassic;
    int guildId;
    int tag;
    int type;
    std::string payload;
    bool prefix;
    const char* toast;
};

class EntrancePresses : public presses::PressesRooms {
protected:
    void build(const EntranceRow& row) {
        eng::UserDefault* store = eng::UserDefault::getInstance();
        for (const char* key : {"HappyLimit", "MatchLimit", "RascalLimit", "MLord", "Union"}) store->setStringForKey(key, "1");
        for (const auto& [key, value] : row.settings) store->setStringForKey(key, value);
        store->setIntegerForKey("MillionLord", row.millionLord);
        store->setBoolForKey("last_happy_key", row.lastClassic);
        UserData::getInstance()->myGuild.guildId = row.guildId;
        runScene(LobbyScene::create());
        step();
    }
    eng::Node* entrance(int tag) { return mainView()->getpScrollLayer()->getChildByTag(tag); }
    // Drags the landscape until the entrance stands well inside the screen, as a player would.
    void bringIntoView(eng::Node* node) {
        const float width = director()->getVisibleSize().width;
        for (int i = 0; i < 12; ++i) {
            const float x = test::worldCenter(node).x;
            if (x > width * 0.2f && x < width * 0.8f) return;
            const float by = x < width * 0.2f ? 300.f : -300.f;
            const eng::Vec2 from(width * 0.5f, director()->getVisibleSize().height * 0.45f);
            dragFrom(from, from + eng::Vec2(by, 0), 6);
            stepSeconds(2.0f);
        }
    }
};

PayloadWriter roomsAsk(int kind) {
    PayloadWriter w;
    w.writeShort(1).writeInt(1001).writeShort(int16_t(kind)).writeShort(0).writeChar(0);
    return w;
}

TEST_F(EntrancePresses, EveryEntranceOfTheLandscape) {
    PayloadWriter matches, mail, wanRen, guildInfo, guildList;
    matches.writeInt(1001).writeShort(2).writeChar(2).writeChar(0);
    mail.writeShort(3).writeInt(0).writeShort(1).writeShort(20);
    wanRen.writeInt(900).writeChar(1).writeChar(1);
    guildInfo.writeInt(900).writeInt(0).writeChar(19).writeInt(0).writeInt(0).writeInt(0).writeString("");
    guildList.writeInt(900).writeInt(0).writeChar(1).writeInt(1).writeInt(10).writeInt(0).writeString("");
    const EntranceRow rows[] = {
        {"classic, the classic list last", {}, 0, true, -2, 1, 0x060123, hexOf(roomsAsk(2)), false, nullptr},
        {"classic, the wildcard list last", {}, 0, false, -2, 1, 0x060123, hexOf(roomsAsk(4)), false, nullptr},
        {"classic, locked", {{"HappyLimit", "0"}}, 0, true, -2, 1, 0x060123, "", false, nullptr},
        {"wildcard", {}, 0, true, -2, 2, 0x060123, hexOf(roomsAsk(4)), false, nullptr},
        {"hundred-player, open", {}, 1, true, -2, 2, 0x2E0101, hexOf(wanRen), true, nullptr},
        {"hundred-player, locked", {{"MLord", "0"}}, 1, true, -2, 2, 0x2E0101, "", false, "room_levelwanrenHight"},
        {"matches", {}, 0, true, -2, 3, 0x060228, hexOf(matches), false, nullptr},
        {"matches, locked", {{"MatchLimit", "0"}}, 0, true, -2, 3, 0x060228, "", false, "room_levelbisaiHight"},
        {"mail", {}, 0, true, -2, 7, 0x040101, hexOf(mail), false, nullptr},
        {"guild, locked", {{"Union", "0"}}, 0, true, -2, 8, 0x03011C, "", false, "room_levelgonghuiHight"},
        {"guild, no guild information yet", {}, 0, true, -2, 8, 0x03011C, hexOf(guildInfo), false, nullptr},
        {"guild, in no guild", {}, 0, true, -1, 8, 0x03011C, hexOf(guildList), false, nullptr},
    };
    for (const EntranceRow& row : rows) {
        SCOPED_TRACE(row.press);
        build(row);
        eng::Node* door = entrance(row.tag);
        ASSERT_TRUE(door);
        bringIntoView(door);
        stepSeconds(7.5f);  // past the guild command sent when the lobby opened, and its toasts
        clearRequests();
        stepSeconds(0.4f);
        tapOn(door);
        step();
        std::vector<std::string> asks = sent(row.type);
        if (row.payload.empty()) {
            EXPECT_TRUE(asks.empty());
        } else {
            ASSERT_EQ(asks.size(), 1u);
            if (row.prefix)
                EXPECT_EQ(asks[0].substr(0, row.payload.size()), row.payload);
            else
                EXPECT_EQ(asks[0], row.payload);
        }
        const std::vector<std::string> toasts = test::toastTexts();
        if (row.toast)
            EXPECT_EQ(toasts, std::vector<std::string>{text(row.toast)});
        else
            EXPECT_TRUE(toasts.empty());
    }
}

// The private-room entrance opens its window on the view, once; a cached room list opens the chooser
// on the scene and remembers the day.
TEST_F(EntrancePresses, TheWindowsTheEntrancesOpen) {
    build({"", {}, 0, true, -2, 0, 0, "", false, nullptr});
    for (int press = 0; press < 2; ++press) {
        bringIntoView(entrance(5));
        stepSeconds(0.4f);
        tapOn(entrance(5));
        step();
    }
    int windows = 0;
    for (eng::Node* c : mainView()->getChildren())
        if (dynamic_cast<InviteFightLayer*>(c)) {
            ++windows;
            EXPECT_EQ(c->getTag(), 1004);
            EXPECT_EQ(c->getLocalZOrder(), 200);
        }
    EXPECT_EQ(windows, 1) << "a second tap shows the same window";
    mainView()->removeChildByTag(1004);

    eng::UserDefault::getInstance()->setIntegerForKey("login_date", 0);
    auto* rooms = new std::vector<GameRoom*>{new GameRoom()};
    rooms->front()->setGZID(20);
    rooms->front()->setPlayType(2);
    ZQDataManager::getInstance()->m_gameZone.setGameRooms(2, rooms);
    bringIntoView(entrance(1));
    clearRequests();
    stepSeconds(0.4f);
    tapOn(entrance(1));
    step();
    auto* chooser = dynamic_cast<RoomListLayer*>(scene()->getChildByTag(1031));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->getLocalZOrder(), 200);
    EXPECT_TRUE(sent(0x060123).empty()) << "the list is cached";
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("login_date"), std::stoi(StringTool::getcurrTime()));
}


// A room's head opens its win-streak board and asks for its first page; the board's help asks for
// its awards, and its start button enters the room as its picture does.
TEST_F(RoomChooserPresses, ARoomsHeadOpensItsBoardWhoseButtonsAskAndStart) {
    open("6000");
    eng::Node* row = chooser()->getpListView()->getItem(1);
    ASSERT_TRUE(row);
    eng::Node* head = presses::findBelow<eng::Node>(row, [](eng::Node* n) { return n->getName() == "headBg1"; });
    ASSERT_TRUE(head);
    pressOn(head, "the second room's first head");
    PayloadWriter firstPage, awards;
    firstPage.writeInt(900).writeChar(3).writeInt(21).writeShort(1).writeShort(10).writeInt(1001).writeInt(0);
    awards.writeInt(900).writeChar(4).writeInt(21).writeShort(0).writeShort(0).writeInt(1001).writeInt(0);
    EXPECT_EQ(sent(kTopScores), std::vector<std::string>{hexOf(firstPage)});
    CommDialog* board = nullptr;
    for (eng::Node* c : chooser()->getChildren())
        if (auto* d = dynamic_cast<CommDialog*>(c)) board = d;
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getLocalZOrder(), 1000);
    EXPECT_TRUE(test::showsText(board, "房间排行榜"));

    clearRequests();
    ZQTouchSprite* help = presses::findBelow<ZQTouchSprite>(
        board->getpBg(), [&](ZQTouchSprite* b) { return b->getTag() == 21 && !test::showsText(b, text("rank_btn_start", "RankLayer")); });
    pressOn(help, "the board's help button");
    EXPECT_EQ(sent(kTopScores), std::vector<std::string>{hexOf(awards)});

    pressOn(buttonShowing(board, text("rank_btn_start", "RankLayer")), "the board's start button");
    EXPECT_TRUE(startedIn(21));
}


// The record the record button asks for opens on the scene; each further record opens another; its
// close button takes it away.
TEST_F(PrivateRoomPresses, TheRecordOpensItsWindowAndItsCloseButtonTakesItAway) {
    open();
    pressOn(buttonTagged(window()->getpBg(), 4), "the record button");
    deliver(0x060138, roomstest::roomPlayList({900, 501, 502}, 2));
    auto records = [this] {
        std::vector<LobbyInviteRecordLayer*> out;
        for (eng::Node* c : scene()->getChildren())
            if (auto* r = dynamic_cast<LobbyInviteRecordLayer*>(c)) out.push_back(r);
        return out;
    };
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0]->getLocalZOrder(), 1000);
    EXPECT_TRUE(test::showsText(records()[0], "+1")) << "a score of one with its sign";
    deliver(0x060138, roomstest::roomPlayList({900, 501, 502}, 1));
    ASSERT_EQ(records().size(), 2u);
    pressOn(records().back()->getpClose(), "the newer record's close button");
    EXPECT_EQ(records().size(), 1u);
    EXPECT_TRUE(window()) << "the private-room window stays";
}


// The paid broadcast: the horn's answer opens the editor; an empty send only toasts, a typed one
// sends it and closes; the server's acceptance takes the cost off the counter it is paid from.
TEST_F(LobbyPrompts, TheBroadcastEditorSendsItsTextAndTheCostLeavesTheCounter) {
    struct Row {
        int kind;
        const char* gold;
        const char* diamonds;
        std::string goldShown, diamondsShown;
    };
    for (const Row& row : {Row{1, "5000", "500", "5000", "490"}, Row{2, "5000", "500", "4990", "500"}}) {
        SCOPED_TRACE(row.kind == 1 ? "paid in diamonds" : "paid in gold");
        UserData::getInstance()->setGameGold(row.gold);
        UserData::getInstance()->setGameDiamond(row.diamonds);
        deliver(kCommonEvent, globaltest::commonEvent(900, 24, 1, "say it loud", 10, row.kind, ""));
        BigHornLayer* editor = nullptr;
        for (eng::Node* c : scene()->getChildren())
            if (auto* e = dynamic_cast<BigHornLayer*>(c)) editor = e;
        ASSERT_TRUE(editor);
        ZQTouchSprite* send = buttonTagged(editor, 1024);
        ASSERT_TRUE(send);
        stepSeconds(5.0f);  // the toasts of the row before have gone
        clearRequests();
        pressOn(send, "the send button");
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(test::toastTexts(), std::vector<std::string>{"请输入大喇叭内容！"});
        ASSERT_TRUE(editor->getParent()) << "the editor stays";
        auto* box = presses::findBelow<eng::ui::EditBox>(editor, [](eng::ui::EditBox*) { return true; });
        ASSERT_TRUE(box);
        box->beginEditing();
        box->type("hello all");
        box->endEditing();
        editor->retain();
        pressOn(send, "the send button");
        PayloadWriter horn;
        horn.writeShort(1).writeString("hello all");
        EXPECT_EQ(sent(0x010131), std::vector<std::string>{hexOf(horn)});
        EXPECT_FALSE(editor->getParent()) << "the editor closes";
        editor->release();
        deliverRoot(0x010131, 900, 0, "");
        stepSeconds(0.2f);
        TopBarLayer* top = mainView()->getpTopBar();
        EXPECT_EQ(top->getpGoldLabel()->getString(), row.goldShown);
        EXPECT_EQ(top->getpDiamondLabel()->getString(), row.diamondsShown);
    }
}

}  // namespace
