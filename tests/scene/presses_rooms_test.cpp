// Every press of the room, match and private-room windows, as a player makes it through the touch
// path, and what follows: the request on the wire with its fields, the window opened or closed,
// and the labels that show what changed.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "BaseCore/CommDialog.h"
#include "Control/ZQDataManager.h"
#include "View/Room/MatchInfoDialog.h"
#include "View/Room/RoomListLayer.h"
#include "base/UserDefault.h"
#include "support/Toasts.h"
#include "PressesRoomsFixture.h"
#include "RoomsPayloads.h"
#include "ui/ImageView.h"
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

}  // namespace

namespace {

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

}  // namespace
