// Every press of the office, profile, leaderboard, sharing, mail, notice, settings and help
// windows, in the states that tell its outcomes apart, pressed as a player would.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "BaseCore/PlayerObj.h"
#include "BaseCore/ZQFrameBase.h"
#include "BaseCore/ZQTouchSprite.h"
#include "BoardsPayloads.h"
#include "Control/Data/UserData.h"
#include "PressesOfficeprofileFixture.h"
#include "OfficePayloads.h"
#include "ProfilePayloads.h"
#include "View/Office/OfficeGiftLayer.h"
#include "View/Mail/AboutLayer.h"
#include "View/Mail/KefuLayer.h"
#include "View/Mail/MailLayer.h"
#include "View/Mail/NoticeLayer.h"
#include "View/Mail/SetLayer.h"
#include "View/Office/LevelUpLayer.h"
#include "View/Office/LevelUpLayer2.h"
#include "View/Office/NextLevelLayer.h"
#include "View/Office/OfficeLayerNew.h"
#include "Control/ZQDataManager.h"
#include "ui/CheckBox.h"
#include "BaseCore/CommDialog.h"
#include "HostClasses.h"
#include "View/Lobby/LobbyScene.h"
#include "View/Profile/FigureLayer.h"
#include "View/Profile/HeadFrameDialog.h"
#include "ui/ImageView.h"
#include "View/Profile/UserInfoLayer2.h"
#include "View/Rank/RankLayer.h"
#include "base/UserDefault.h"
#include "support/Found.h"
#include "support/Toasts.h"
#include "ui/ListView.h"

namespace {

using presses::Press;

// This id is written out as 31 in the expected messages of the leaderboard rows, for example
// "3.1.1 31 2 9 0 0 1001 0" and the charge centre request. Changing it here means changing those
// strings as well.
constexpr int kOwnId = 31;
// Scene tags by which the windows are looked up. The leaderboard is put under 1021 by open()
// below. The profile under 1005 is put there by the leaderboard itself when a row is pressed, so
// that number has to agree with the one the window uses. The profile tests further down share it.
constexpr int kLeaderboardTag = 1021, kProfileTag = 1005;

// ---- leaderboards -------------------------------------------------------------------------------

class LeaderboardPresses : public presses::WalkFixture {
protected:
    // The base set-up runs first, and the user id and the background picture are in place before
    // the lobby scene runs. The id matters because the requests carry it.
    void SetUp() override {
        presses::WalkFixture::SetUp();
        UserData::getInstance()->setUserID(kOwnId);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        runScene(LobbyScene::create());
    }

public:
    // Takes away both windows a row can leave behind: the board, and the profile that the
    // third-row press opens. The stored zone has to go too. The first row stores zone 7 and the
    // second expects zone 0 with nothing stored, so a leftover key would make the second send
    // "6.1.16 1001 2 7".
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kLeaderboardTag)) w->removeFromParent();
        if (eng::Node* w = scene()->getChildByTag(kProfileTag)) w->removeFromParent();
        eng::UserDefault::getInstance()->deleteValueForKey("last_gameZID_key");
        step();
    }
    // The window as the lobby opens it, on the page given.
    RankLayer* open(const test::PayloadWriter& page) {
        // The window is created, centred and added under its tag first, and the page is delivered
        // after that. The page decides which board shows, so the same function serves all the
        // boards. A second page delivered later switches the open window to that page's board.
        RankLayer* w = RankLayer::create();
        const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
        w->setPosition((screen.width - w->getContentSize().width) / 2, (screen.height - w->getContentSize().height) / 2);
        scene()->addChild(w, 200, kLeaderboardTag);
        deliver(boardstest::kTopScore, page);
        return w;
    }
    // Looks the window up afresh at each call instead of keeping a pointer, so that after a press
    // that closes the window the checks get null and not a pointer to a removed node.
    RankLayer* board() { return dynamic_cast<RankLayer*>(scene()->getChildByTag(kLeaderboardTag)); }
    // The board whose list is the one shown, 0 for none or more than one.
    int shownBoard() {
        // A closed window also gives 0, so a caller that must tell closed from nothing shown has
        // to check board() as well. The numbers are the board types used in boardPage and in the
        // requests; the match board is 9, with no 7 or 8.
        RankLayer* w = board();
        if (!w) return 0;
        const std::pair<int, eng::ui::ListView*> lists[] = {
            {1, w->getDayRankListView()},    {2, w->getSeasonRankListView()}, {3, w->getOfficeRankListView()},
            {4, w->getWealthRankListView()}, {5, w->getVipRankListView()},    {6, w->getRenqiRankListView()},
            {9, w->getMatchRankListView()}};
        int shown = 0;
        // The first visible list sets its number, and a second one turns it into -1, where it
        // stays because -1 is not zero. With the day and VIP lists both visible the value goes 0,
        // 1, -1, and the function returns 0, which matches no board.
        for (const auto& l : lists)
            if (l.second->isVisible()) shown = shown ? -1 : l.first;
        return shown < 0 ? 0 : shown;
    }
    std::string bottomTip() { return board() ? board()->getRank_bottom_tip()->getString() : "(closed)"; }
    void expectOpenOn(int type) {
        // ASSERT_NE leaves just the function it stands in and needs a void one. Here it skips the
        // second check when the window is gone, so a closed board is reported once with a plain
        // reason.
        ASSERT_NE(board(), nullptr) << "the leaderboard stays open";
        EXPECT_EQ(shownBoard(), type);
    }
    void expectClosed() { EXPECT_EQ(board(), nullptr) << "the leaderboard closes"; }
};

using LeaderboardPress = Press<LeaderboardPresses>;

// The start button of a board whose own place is 3.
LeaderboardPress start(const char* what, int type, std::vector<std::string> sent, bool closes, int zone = -1) {
    // Builds one row: name, state function, expected messages, check afterwards. The lambdas
    // capture by value because the row outlives this call. A zone of -1 stores nothing, while 0 or
    // more is stored.
    return {what,
            [type, zone](LeaderboardPresses& t) -> eng::Node* {
                // The zone is stored inside the state function and before the window opens, so it
                // belongs to this row alone. The last argument of boardPage is the own place; it
                // is 3 here because the start button is hidden for place 1.
                if (zone >= 0) eng::UserDefault::getInstance()->setIntegerForKey("last_gameZID_key", zone);
                return t.open(boardstest::boardPage(type, 5, 1, 5, 3))->getBtn_start();
            },
            std::move(sent),
            [type, closes](LeaderboardPresses& t) {
                if (closes)
                    t.expectClosed();
                else
                    t.expectOpenOn(type);
            }};
}

// A tab pressed on the match board before its board has a page: asks for the first page and stays
// on the match board until it comes.
LeaderboardPress firstPage(const std::string& board, ZQTouchSprite* (RankLayer::*tab)() const, int type) {
    // The tab is passed as a pointer to a getter, called on the window that open() returns. The
    // page delivered is the match board's, so the pressed board has none of its own. For the
    // season tab, type 2, the expected request is "3.1.1 31 1 2 1 10 1001 0".
    return {"match board, the " + board + " tab before its first page: asks it",
            [tab](LeaderboardPresses& t) -> eng::Node* { return (t.open(boardstest::boardPage(9, 5, 1, 5, 3))->*tab)(); },
            {"3.1.1 31 1 " + std::to_string(type) + " 1 10 1001 0"},
            [](LeaderboardPresses& t) {
                // No answer is delivered in this row, so the list and the lit tab picture must
                // both still be the match board's. The switch happens when the page arrives, not
                // at the press.
                t.expectOpenOn(9);
                EXPECT_EQ(t.board()->getBtn_match()->getNormalFile(), "rank_match_selected.png");
            }};
}

// One table covers the window. The start rows show the split between boards: wealth (4) and VIP
// (5) close the window and ask the charge centre, while the day, season, office and popularity
// boards ask a quick game and stay open.
TEST_F(LeaderboardPresses, EveryButtonTabAndRow) {
    // The 31 in this request is kOwnId. The wealth and VIP rows expect the same text, so the two
    // boards differ in nothing the request shows.
    const std::string chargeCentre = "100.1.1 31 0 1 1 5 9 1 0 0 0";
    const std::vector<LeaderboardPress> rows = {
        start("day board, start: the quick game in the last zone", 1, {"6.1.16 1001 2 7"}, false, 7),
        start("day board, start, no zone stored: zone 0", 1, {"6.1.16 1001 2 0"}, false),
        start("season board, start: the quick game", 2, {"6.1.16 1001 2 7"}, false, 7),
        start("office board, start: the quick game", 3, {"6.1.16 1001 2 7"}, false, 7),
        start("wealth board, start: closes and asks the charge centre", 4, {chargeCentre}, true, 7),
        start("VIP board, start: closes and asks the charge centre", 5, {chargeCentre}, true, 7),
        start("popularity board, start: the quick game", 6, {"6.1.16 1001 2 7"}, false, 7),
        {"match board: the start button is hidden and a tap there does nothing",
         [](LeaderboardPresses& t) -> eng::Node* {
             // A zone is stored although nothing should be sent. If the hidden button did react,
             // its request would look like that of the other boards with zone 7 and be easy to
             // recognise.
             eng::UserDefault::getInstance()->setIntegerForKey("last_gameZID_key", 7);
             RankLayer* w = t.open(boardstest::boardPage(9, 5, 1, 5, 3));
             // Checked before the press, so a failure tells a button that shows when it should not
             // from one that is hidden but still reacts.
             EXPECT_FALSE(w->getBtn_start()->isVisible());
             return w->getBtn_start();
         },
         {},
         [](LeaderboardPresses& t) { t.expectOpenOn(9); }},
        {"day board with the first place: the start button is hidden",
         [](LeaderboardPresses& t) -> eng::Node* {
             // The same page as in the first start row except for the last argument, the own
             // place, which is 1 instead of 3. That alone hides the button.
             RankLayer* w = t.open(boardstest::boardPage(1, 5, 1, 5, 1));
             EXPECT_FALSE(w->getBtn_start()->isVisible());
             return w->getBtn_start();
         },
         {},
         [](LeaderboardPresses& t) { t.expectOpenOn(1); }},
        {"match board, question mark: the match board's award table",
         [](LeaderboardPresses& t) -> eng::Node* { return t.open(boardstest::boardPage(9, 5, 1, 5, 3))->getBtn_ask(); },
         {"3.1.1 31 2 9 0 0 1001 0"},
         [](LeaderboardPresses& t) { t.expectOpenOn(9); }},
        {"season board, question mark: the season board's award table",
         [](LeaderboardPresses& t) -> eng::Node* { return t.open(boardstest::boardPage(2, 5, 1, 5, 3))->getBtn_ask(); },
         {"3.1.1 31 2 2 0 0 1001 0"},
         [](LeaderboardPresses& t) { t.expectOpenOn(2); }},
        firstPage("day", &RankLayer::getBtn_day, 1),
        firstPage("season", &RankLayer::getBtn_season, 2),
        firstPage("office", &RankLayer::getBtn_office, 3),
        firstPage("wealth", &RankLayer::getBtn_wealth, 4),
        firstPage("VIP", &RankLayer::getBtn_vip, 5),
        firstPage("popularity", &RankLayer::getBtn_renqi, 6),
        {"day board stored, on the VIP board: the day tab shows it again without asking",
         [](LeaderboardPresses& t) -> eng::Node* {
             // Two pages in a row: the day board's is kept, then the VIP board's takes over the
             // view. The own place is 3 on the first and 0 on the second, so the place shown after
             // the press proves which page was used.
             RankLayer* w = t.open(boardstest::boardPage(1, 5, 1, 5, 3));
             t.deliver(boardstest::kTopScore, boardstest::boardPage(5, 5, 1, 5, 0));
             EXPECT_EQ(t.shownBoard(), 5);
             return w->getBtn_day();
         },
         {},
         [](LeaderboardPresses& t) {
             // Going back must restore everything that depends on the board: the list, both tab
             // pictures, the own place and the start button. No message is expected, since the day
             // page came earlier and is still held.
             t.expectOpenOn(1);
             EXPECT_EQ(t.board()->getBtn_day()->getNormalFile(), "rank_day_selected.png");
             EXPECT_EQ(t.board()->getBtn_vip()->getNormalFile(), "rank_vip_unselected.png");
             EXPECT_EQ(t.board()->getCur_rank()->getString(), "我的排名：3");
             EXPECT_TRUE(t.board()->getBtn_start()->isVisible());
         }},
        {"VIP board stored, on the day board: the VIP tab shows it again",
         [](LeaderboardPresses& t) -> eng::Node* {
             // The reverse of the row before, with own place 1 on the VIP page. Returning to it
             // must hide the start button again, which shows that the button follows the page
             // shown and not the one that came last.
             RankLayer* w = t.open(boardstest::boardPage(5, 5, 1, 5, 1));
             t.deliver(boardstest::kTopScore, boardstest::boardPage(1, 5, 1, 5, 0));
             return w->getBtn_vip();
         },
         {},
         [](LeaderboardPresses& t) {
             t.expectOpenOn(5);
             EXPECT_EQ(t.board()->getBtn_vip()->getNormalFile(), "rank_vip_selected.png");
             EXPECT_EQ(t.board()->getCur_rank()->getString(), "我的排名：1");
             EXPECT_FALSE(t.board()->getBtn_start()->isVisible()) << "first on the VIP board";
         }},
        {"day board shown: its own tab does nothing",
         [](LeaderboardPresses& t) -> eng::Node* { return t.open(boardstest::boardPage(1, 5, 1, 5, 3))->getBtn_day(); },
         {},
         [](LeaderboardPresses& t) { t.expectOpenOn(1); }},
        {"day board, its icon: the day board's tip",
         [](LeaderboardPresses& t) -> eng::Node* { return t.open(boardstest::boardPage(1, 5, 1, 5, 3))->getBtn_medal_icon(); },
         {},
         [](LeaderboardPresses& t) {
             // The bubble hangs below the window's background node under tag 509, and not directly
             // below the window.
             eng::Node* tip = t.board()->getmBg()->getChildByTag(509);
             ASSERT_NE(tip, nullptr) << "the tip bubble";
             EXPECT_TRUE(test::showsText(tip, "日榜称号"));
         }},
        {"day board, the third row: that player's profile",
         [](LeaderboardPresses& t) -> eng::Node* {
             // Items count from 0, so 2 is the third row. The player there has id 503, the number
             // both expected requests carry.
             return t.open(boardstest::boardPage(1, 10, 1, 10, 3))->getDayRankListView()->getItem(2);
         },
         {"1.1.1 503 56 1001 0 \"\"", "1.1.1 503 58 1001 0 \"\""},
         [](LeaderboardPresses& t) {
             // The cast gives null for a missing node and for a node of another type alike, so the
             // assertion covers both. The order of 300 puts the profile above the board, which was
             // added at 200 and must stay open beneath.
             auto* profile = dynamic_cast<UserInfoLayer2*>(t.scene()->getChildByTag(kProfileTag));
             ASSERT_NE(profile, nullptr) << "the profile window";
             EXPECT_EQ(profile->getLocalZOrder(), 300);
             t.expectOpenOn(1);
         }},
        {"day board, the close button: the window goes, nothing is sent",
         [](LeaderboardPresses& t) -> eng::Node* { return t.open(boardstest::boardPage(1, 5, 1, 5, 3))->getpClose(); },
         {},
         [](LeaderboardPresses& t) { t.expectClosed(); }},
    };
    // The test body runs in a class that TEST_F derives from the fixture. The cast gives the
    // fixture type itself, which is what the functions in the rows take.
    walk(static_cast<LeaderboardPresses&>(*this), rows);
}

}  // namespace

// ---- the profile's picture windows --------------------------------------------------------------

namespace {

// The three bytes are the three parts of the message number: 0x01 is 1, 0x01 is 1 and 0x2E is 46.
// It is the type under which the save result is delivered, and save() writes the same number as
// text for the request.
constexpr int kSaveType = 0x01012E;  // 1.1.46
// Tags of windows that are looked up among the children of the profile, not of the scene.
constexpr int kFigureTag = 23, kHeadShopTag = 24, kFrameTag = 25;

// Figures of item ids 41, 42, … and suffixes "f1", "f2", …; the entries at `locked` not owned.
std::vector<profiletest::Icon> figureEntries(int count, std::vector<int> locked = {}) {
    // The indexes in locked count from 0. With count 6 and locked {4}, the fifth entry has item id
    // 45, suffix "f5" and owned flag 0, and the others have 1. The last field is 3 for figures, as
    // it is 1 in kHeads and 2 in kFrames.
    std::vector<profiletest::Icon> out;
    for (int i = 0; i < count; ++i) {
        const bool isLocked = std::find(locked.begin(), locked.end(), i) != locked.end();
        out.push_back({41 + i, "f" + std::to_string(i + 1), isLocked ? 0 : 1, 3});
    }
    return out;
}

class ProfilePresses : public presses::WalkFixture {
protected:
    // The user values have to agree with the lists delivered later: head 3 and frame 2705 are the
    // ones passed to iconList as in use, and 700 is the id in the expected requests. They are set
    // before the lobby scene runs.
    void SetUp() override {
        presses::WalkFixture::SetUp();
        UserData::getInstance()->setUserID(700);
        UserData::getInstance()->setIconID(3);
        UserData::getInstance()->setIconFrameID(2705);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        writeArt("res/Images/Common/CommonDialogBg.png", 1255, 715);
        test::addFrame("user_ren_bg.png", 360, 560);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("UserInfoHeadBg.png", 170, 230);
        test::addFrame("UserInfoHeadBgSelect.png", 170, 230);
        // The figures' armatures, so that each shows as itself.
        std::filesystem::create_directories(resRoot() + "res/Spine");
        // Writes one small armature file for each of the suffixes f1 to f7, since the longest list
        // used has seven figures. A longer list would need a higher bound here. The files must
        // exist before a profile or chooser loads a figure.
        for (int i = 1; i <= 7; ++i) {
            // The prefix followed by the suffix of figureEntries gives the armature name, so
            // suffix "f6" becomes "officeObj_boyf6". That is the name profileFigure() returns and
            // the save rows compare with.
            const std::string name = "officeObj_boyf" + std::to_string(i);
            std::ofstream(resRoot() + "res/Spine/" + name + ".ExportJson")
                << R"({"armature_data":[{"name":")" << name << R"("}],"animation_data":[{"name":")" << name
                << R"(","mov_data":[{"name":"daiji","dr":60,"lp":true}]}]})";
        }
        runScene(LobbyScene::create());
    }

public:
    // The choosers are children of the profile, so removing it takes them along. User values
    // changed by a successful save are not put back here; the rows do not depend on them, because
    // each list they deliver names the head and frame in use.
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kProfileTag)) w->removeFromParent();
        step();
    }
    // The own profile as the top bar opens it, its information come.
    UserInfoLayer2* profile() {
        // Returns the open window or makes a new one, so state functions and checks can call it as
        // often as they like. It must not be used to test whether the profile closed, because it
        // would open another. Such checks ask the scene for the tag.
        if (auto* open = dynamic_cast<UserInfoLayer2*>(scene()->getChildByTag(kProfileTag))) return open;
        UserInfoLayer2* w = UserInfoLayer2::createWithUserid("700", -2);
        w->setPosition(eng::Vec2::ZERO);
        // The window goes into the scene before its two messages are delivered. Basic information
        // comes first and game information second, both for user 700. Mode -2 is used here for the
        // own profile; openOther() passes other modes.
        scene()->addChild(w, 200, kProfileTag);
        profiletest::Basic b;
        deliver(profiletest::kBasic, profiletest::basic(b));
        deliver(profiletest::kGameInfoNew, profiletest::gameInfoNew(700, 40));
        return w;
    }
    // The figure chooser as the figure list opens it.
    FigureLayer* figures(const std::vector<profiletest::Icon>& list, const std::string& inUse) {
        // The profile has to be open before the list comes, since the chooser is then found as its
        // child. The result is null if no chooser opened or if another kind of node carries the
        // tag.
        profile();
        deliver(profiletest::kIconList, profiletest::iconList(3, 2705, list, inUse));
        return dynamic_cast<FigureLayer*>(profile()->getChildByTag(kFigureTag));
    }
    // The names shown on the three stands, "" for a hidden stand.
    std::vector<std::string> standNames() {
        // Without a chooser the result is an empty list, which differs from three empty names. All
        // texts below a stand are joined into one string. For the second page of four figures the
        // result is "namef4" followed by two empty strings, because hidden stands are not read.
        FigureLayer* f = dynamic_cast<FigureLayer*>(profile()->getChildByTag(kFigureTag));
        std::vector<std::string> out;
        if (!f) return out;
        for (eng::Sprite* stand : {f->getLogo_bg1(), f->getLogo_bg2(), f->getLogo_bg3()}) {
            std::string name;
            if (stand->isVisible())
                for (const std::string& text : test::textsIn(stand)) name += text;
            out.push_back(name);
        }
        return out;
    }
    FigureLayer* chooser() { return dynamic_cast<FigureLayer*>(profile()->getChildByTag(kFigureTag)); }
    // The figure the profile shows on its stand.
    std::string profileFigure() {
        // The figure is the child with tag 666 of the background it stands on. A missing figure
        // and one that is no PlayerObj both give "(none)", so a comparison with an armature name
        // fails without a null being followed.
        eng::Node* figure = profile()->getUser_ren_bg()->getChildByTag(666);
        auto* armature = dynamic_cast<PlayerObj*>(figure);
        return armature ? armature->getArmatureName() : "(none)";
    }
};

using ProfilePress = Press<ProfilePresses>;

// The three quoted fields are head, frame and figure, and the ones not being changed stay empty.
// They hold item ids, not picture names: save("", "", "41") gives 1.1.46 3 "" "" "41" for the
// figure whose suffix is "f1".
std::string save(const std::string& head, const std::string& frame, const std::string& figure) {
    return "1.1.46 3 \"" + head + "\" \"" + frame + "\" \"" + figure + "\"";
}

}  // namespace

// The chooser shows three figures to a page and opens on the page of the one in use. A stand's
// item id is 41 plus three for each page before it plus the stand's position from 0, so the first
// stand of the second page is 41 + 3 + 0 = 44.
TEST_F(ProfilePresses, TheFigureChooser) {
    const std::vector<ProfilePress> rows = {
        {"three figures, the second in use: a single page, use under the first puts it on",
         [](ProfilePresses& t) -> eng::Node* {
             // With three figures the single page is full and neither arrow may show. The figure
             // in use is the second, so pressing use under the first is a real change.
             FigureLayer* f = t.figures(figureEntries(3), "f2");
             EXPECT_FALSE(f->getBtn_left_arrow()->isVisible());
             EXPECT_FALSE(f->getBtn_right_arrow()->isVisible());
             return f->getBtn_use1();
         },
         {save("", "", "41")},
         [](ProfilePresses& t) {
             // The request has gone out but no result has been delivered yet, so the stands must
             // be unchanged and the chooser still open.
             EXPECT_EQ(t.standNames(), std::vector<std::string>({"namef1", "namef2", "namef3"}));
             ASSERT_NE(t.chooser(), nullptr) << "the chooser waits for the save result";
         }},
        {"three figures: use under the third",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(3), "f2")->getBtn_use3(); },
         {save("", "", "43")},
         nullptr},
        {"six figures, the fifth in use: opens on the second page; use under the first stand",
         [](ProfilePresses& t) -> eng::Node* {
             // The fifth figure has index 4, and 4 divided by 3 is 1, the second page. It holds
             // the fourth to sixth figures, so there is a way back but no way on.
             FigureLayer* f = t.figures(figureEntries(6), "f5");
             EXPECT_EQ(t.standNames(), std::vector<std::string>({"namef4", "namef5", "namef6"}));
             EXPECT_TRUE(f->getBtn_left_arrow()->isVisible());
             EXPECT_FALSE(f->getBtn_right_arrow()->isVisible());
             return f->getBtn_use1();
         },
         {save("", "", "44")},
         nullptr},
        {"six figures, second page: use under the second stand",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(6), "f5")->getBtn_use2(); },
         {save("", "", "45")},
         nullptr},
        {"four figures, the first in use: the right arrow shows the second page of one figure",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(4), "f1")->getBtn_right_arrow(); },
         {},
         [](ProfilePresses& t) {
             // The fourth figure is alone on its page. The two empty stands must be hidden
             // together with their use buttons, or a player could press use for a figure that does
             // not exist.
             EXPECT_EQ(t.standNames(), std::vector<std::string>({"namef4", "", ""}));
             EXPECT_TRUE(t.chooser()->getBtn_left_arrow()->isVisible());
             EXPECT_FALSE(t.chooser()->getBtn_right_arrow()->isVisible());
             EXPECT_TRUE(t.chooser()->getBtn_use1()->isVisible());
             EXPECT_FALSE(t.chooser()->getBtn_use2()->isVisible());
             EXPECT_FALSE(t.chooser()->getBtn_use3()->isVisible());
         }},
        {"four figures, paged on by the arrow: use under the first stand puts on the fourth",
         [](ProfilePresses& t) -> eng::Node* {
             // Here the second page is reached by the arrow, not by opening on it as in the rows
             // above. The use button must follow the page: the first stand has to give 44, not the
             // 41 it had before paging.
             FigureLayer* f = t.figures(figureEntries(4), "f1");
             t.press(f->getBtn_right_arrow());
             return f->getBtn_use1();
         },
         {save("", "", "44")},
         nullptr},
        {"seven figures, the fourth in use: the left arrow returns to the first page",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(7), "f4")->getBtn_left_arrow(); },
         {},
         [](ProfilePresses& t) {
             // Seven figures make three pages, and the fourth opens the second. One step back
             // leads to the first page, where the left arrow disappears and the right one remains.
             EXPECT_EQ(t.standNames(), std::vector<std::string>({"namef1", "namef2", "namef3"}));
             EXPECT_FALSE(t.chooser()->getBtn_left_arrow()->isVisible());
             EXPECT_TRUE(t.chooser()->getBtn_right_arrow()->isVisible());
         }},
        {"a locked figure on the second page: its use tells the grade that unlocks it and sends nothing",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(6, {4}), "f4")->getBtn_use2(); },
         {},
         [](ProfilePresses& t) {
             // Index 4 is the fifth figure, on the second stand of the page that "f4" opens. The
             // toast replaces the request. The figure still becomes the chosen one, as the check
             // on getChosenFigure below shows.
             EXPECT_EQ(test::toastTexts(), std::vector<std::string>({"正四品解锁"}));  // grade 6: "office_grade_txt4"
             ASSERT_NE(t.chooser(), nullptr);
             EXPECT_EQ(t.chooser()->getChosenFigure(), "f5");
         }},
        {"the close button: the chooser goes, nothing is sent",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(3), "f1")->getpClose(); },
         {},
         [](ProfilePresses& t) { EXPECT_EQ(t.chooser(), nullptr); }},
        {"second page, use and the save's success: the profile wears that figure and the chooser goes",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(6), "f5")->getBtn_use3(); },
         {save("", "", "46")},
         [](ProfilePresses& t) {
             // The last 0 is the result code for success. It is delivered after the press has sent
             // the request, and just then may the chooser close, the profile change its figure and
             // the user data take the suffix "f6", which belongs to item 46.
             t.deliverRoot(kSaveType, 700, 0);
             EXPECT_EQ(t.chooser(), nullptr);
             EXPECT_EQ(t.profileFigure(), "officeObj_boyf6");
             EXPECT_EQ(UserData::getInstance()->getpIconShowPic(), "f6");
         }},
        {"a refused save: the reason, the chooser stays on its page",
         [](ProfilePresses& t) -> eng::Node* { return t.figures(figureEntries(6), "f5")->getBtn_use3(); },
         {save("", "", "46")},
         [](ProfilePresses& t) {
             // Result code 1 refuses the save and brings a reason text. The page must stay where
             // it was so that the player can choose again, and the profile must not already wear
             // the figure that was refused.
             t.deliverRoot(kSaveType, 700, 1, "不行");
             ASSERT_NE(t.chooser(), nullptr);
             EXPECT_EQ(t.standNames(), std::vector<std::string>({"namef4", "namef5", "namef6"}));
             EXPECT_NE(t.profileFigure(), "officeObj_boyf6");
         }},
    };
    walk(static_cast<ProfilePresses&>(*this), rows);
}

// ---- the head shop and the head-frame chooser ---------------------------------------------------

namespace {

// The button whose caption reads the text, below root.
using presses::labelledButton;

// Three heads, "3" in use, "4" not owned; each of item id 11-13, shop id 911-913, 50 diamonds.
const std::vector<profiletest::Icon> kHeads = {{11, "3", 1, 1}, {12, "4", 0, 1}, {13, "5", 1, 1}};
// Three frames, 2705 in use, 2709 locked (unlocked at grade 4).
const std::vector<profiletest::Icon> kFrames = {{2701, "2701", 1, 2}, {2705, "2705", 1, 2}, {2709, "2709", 0, 2}};

class PicturePresses : public ProfilePresses {
public:
    // Returns the shop if it is open, else delivers the heads to the own profile and looks the
    // shop up again. A second list would rebuild the state under test, so the early return also
    // keeps a selection made by a press.
    CommDialog* headShop() {
        if (auto* open = dynamic_cast<CommDialog*>(profile()->getChildByTag(kHeadShopTag))) return open;
        deliver(profiletest::kIconList, profiletest::iconList(3, 2705, kHeads));
        return dynamic_cast<CommDialog*>(profile()->getChildByTag(kHeadShopTag));
    }
    // The background of the head cell at the index.
    eng::ui::ImageView* head(int index) {
        // Opens the shop first so that the list has its cells. The background inside a cell
        // carries the cell's own index as its tag, so the same number is used twice. Null means
        // that the cell or its background is missing.
        headShop();
        eng::Node* cell = profile()->getpHeadListView()->getItem(index);
        return cell ? dynamic_cast<eng::ui::ImageView*>(cell->getChildByTag(index)) : nullptr;
    }
    std::vector<std::string> headLooks() {
        // One picture name for each of the three heads in kHeads, in list order. The selected cell
        // is the one with UserInfoHeadBgSelect.png, so the result shows both where the mark is and
        // that there is just one.
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) out.push_back(head(i) ? head(i)->getImageFile() : "(none)");
        return out;
    }
    // The head shop is opened first, as a player reaches the frames through it. Frames arrive in
    // the same kind of message as the heads, with kFrames in place of kHeads, and open a window of
    // their own beside the shop.
    HeadFrameDialog* frames() {
        if (auto* open = dynamic_cast<HeadFrameDialog*>(profile()->getChildByTag(kFrameTag))) return open;
        headShop();
        deliver(profiletest::kIconList, profiletest::iconList(3, 2705, kFrames));
        return dynamic_cast<HeadFrameDialog*>(profile()->getChildByTag(kFrameTag));
    }
    eng::Node* frame(int index) {
        // Item 0 of the list is a row that holds several frames, each tagged with its index. The
        // three frames in kFrames all stand in this first row.
        eng::Node* row = frames()->getFrameListView()->getItem(0);
        return row ? row->getChildByTag(index) : nullptr;
    }
};

using PicturePress = Press<PicturePresses>;

// The expected pictures once the head at index 2 is selected: the mark has left the first cell and
// sits on the third.
const std::vector<std::string> kSecondHeadLooks = {"UserInfoHeadBg.png", "UserInfoHeadBg.png", "UserInfoHeadBgSelect.png"};

}  // namespace

// Heads and frames act differently in two ways that the rows pin down. Saving the head already in
// use sends nothing, while saving the frame in use sends it again. A locked head opens a purchase,
// while a locked frame gives a toast.
TEST_F(PicturePresses, TheHeadShopAndTheHeadFrameChooser) {
    const std::vector<PicturePress> rows = {
        {"head shop, an owned head not in use: the selection moves to it",
         [](PicturePresses& t) -> eng::Node* {
             // The starting point: head "3" is in use and stands first in kHeads, so the mark is
             // on cell 0. Without this check the row would also pass if the third head had been
             // marked from the beginning.
             EXPECT_EQ(t.headLooks(), std::vector<std::string>({"UserInfoHeadBgSelect.png", "UserInfoHeadBg.png", "UserInfoHeadBg.png"}));
             return t.head(2);
         },
         {},
         [](PicturePresses& t) { EXPECT_EQ(t.headLooks(), kSecondHeadLooks); }},
        {"head shop, a locked head: the buy dialog opens over the shop",
         [](PicturePresses& t) -> eng::Node* { return t.head(1); },
         {},
         [](PicturePresses& t) {
             // The dialog's tag is the index of the head it sells, here 1 for the locked one.
             ASSERT_NE(t.profile()->getpHeadDialog(), nullptr);
             EXPECT_EQ(t.profile()->getpHeadDialog()->getTag(), 1);
         }},
        {"buy dialog, buy: the purchase of that head",
         [](PicturePresses& t) -> eng::Node* {
             // The dialog comes from a real press on the locked head. The purchase then carries
             // the values of that entry in kHeads: item 12, shop id 912 and the price of 50.
             t.press(t.head(1));
             return labelledButton(t.profile()->getpHeadDialog(), "购 买");
         },
         {"17.3.1 12 912 50 1 0 1001 0 1 0 0"},
         [](PicturePresses& t) { EXPECT_NE(t.profile()->getpHeadDialog(), nullptr) << "open until the result"; }},
        {"head shop, another owned head chosen, save: saves that head",
         [](PicturePresses& t) -> eng::Node* {
             // The press on the head makes the choice and the save button sends it. The request
             // names item id 13.
             t.press(t.head(2));
             return labelledButton(t.headShop(), "保 存");
         },
         {save("13", "", "")},
         [](PicturePresses& t) {
             // After success the user data holds 5, the picture of that entry in kHeads, and not
             // 13, its item id. The two numbers must not be mixed up when entries are added.
             t.deliverRoot(kSaveType, 700, 0);
             EXPECT_EQ(UserData::getInstance()->getIconID(), 5);
         }},
        {"head shop, the head in use still chosen, save: nothing",
         [](PicturePresses& t) -> eng::Node* { return labelledButton(t.headShop(), "保 存"); },
         {},
         nullptr},
        {"head shop, the head-frame button: asks the frames",
         [](PicturePresses& t) -> eng::Node* { return labelledButton(t.headShop(), "头像框"); },
         {"1.1.65 1001 2"},
         nullptr},
        {"frame chooser, an unlocked frame: previews it, its name in the tip",
         [](PicturePresses& t) -> eng::Node* {
             // Before the press the tip names the frame in use. The check after it expects the
             // pressed frame, so the text is known to have changed.
             EXPECT_EQ(t.frames()->getFrame_tip()->getString(), "name2705");
             return t.frame(0);
         },
         {},
         [](PicturePresses& t) { EXPECT_EQ(t.frames()->getFrame_tip()->getString(), "name2701"); }},
        {"frame chooser, a locked frame: the grade that unlocks it",
         [](PicturePresses& t) -> eng::Node* { return t.frame(2); },
         {},
         [](PicturePresses& t) {
             // The tip must still read "name2705": a locked frame is neither previewed nor chosen,
             // it just raises the toast.
             EXPECT_EQ(test::toastTexts(), std::vector<std::string>({"正六品解锁"}));  // grade 4: "office_grade_txt6"
             EXPECT_EQ(t.frames()->getFrame_tip()->getString(), "name2705");
         }},
        {"frame chooser, another frame chosen, save: saves that frame",
         [](PicturePresses& t) -> eng::Node* {
             // Choosing the first frame previews it, and the save button then sends its item id
             // 2701 in the middle field of the request.
             t.press(t.frame(0));
             return labelledButton(t.frames(), "使 用");
         },
         {save("", "2701", "")},
         [](PicturePresses& t) {
             // Success stores the new frame id in the user data. Unlike the figure chooser, this
             // window stays open after a successful save.
             t.deliverRoot(kSaveType, 700, 0);
             EXPECT_EQ(UserData::getInstance()->getIconFrameID(), 2701);
             ASSERT_NE(t.profile()->getChildByTag(kFrameTag), nullptr) << "the chooser stays";
         }},
        {"frame chooser, save at once: saves the frame in use again",
         [](PicturePresses& t) -> eng::Node* { return labelledButton(t.frames(), "使 用"); },
         {save("", "2705", "")},
         nullptr},
        {"frame chooser, close: asks the heads again and goes",
         [](PicturePresses& t) -> eng::Node* { return t.frames()->getpClose(); },
         {"1.1.65 1001 1"},
         [](PicturePresses& t) { EXPECT_EQ(t.profile()->getChildByTag(kFrameTag), nullptr); }},
    };
    walk(static_cast<PicturePresses&>(*this), rows);
}

// ---- the profile's own buttons and the friend actions -------------------------------------------

namespace {

// The tag under which the VIP window is expected directly below the scene.
constexpr int kVipTag = 1025;

// Another player's profile (812) in an open mode, its information come.
UserInfoLayer2* openOther(ProfilePresses& t, int mode) {
    // Makes a new window at each call, unlike profile(), so a row should call it once. The modes
    // used below are 0 from a board, 1 for a friend, 3 for a search result and -1 for a friend
    // application. It shares the own profile's tag, so reset() removes it as well.
    UserInfoLayer2* w = UserInfoLayer2::createWithUserid("812", mode);
    w->setPosition(eng::Vec2::ZERO);
    t.scene()->addChild(w, 300, kProfileTag);
    profiletest::Basic b;
    // The information has to be for the same player as the window, or it would describe user 700
    // by default of the helper's other use. Both messages therefore name 812.
    b.userId = 812;
    t.deliver(profiletest::kBasic, profiletest::basic(b));
    t.deliver(profiletest::kGameInfoNew, profiletest::gameInfoNew(812, 40));
    return w;
}

eng::Node* tagIn(eng::Node* root, int tag) {
    // Searches depth first below root and accepts touch sprites alone, because small tags such as
    // 0 or 6 may also sit on plain nodes. Root itself is not tested. A child is tested before its
    // own subtree, so the outer of two matches wins.
    if (!root) return nullptr;
    for (eng::Node* c : root->getChildren()) {
        if (c->getTag() == tag && dynamic_cast<ZQTouchSprite*>(c)) return c;
        if (eng::Node* hit = tagIn(c, tag)) return hit;
    }
    return nullptr;
}

// Builds a row for a button of the own profile found by its tag. The tag and the flag are captured
// by value, since the row is used after this function has returned.
ProfilePress ownButton(const std::string& what, int tag, std::vector<std::string> sent, bool closes) {
    return {"own profile, " + what,
            [tag](ProfilePresses& t) -> eng::Node* { return tagIn(t.profile(), tag); },
            std::move(sent),
            [closes](ProfilePresses& t) {
                // Asks the scene directly. Calling profile() here would open a new window and hide
                // the fact that the old one closed.
                EXPECT_EQ(t.scene()->getChildByTag(kProfileTag) == nullptr, closes) << (closes ? "closes" : "stays");
            }};
}

}  // namespace

// A board-place badge of the own profile: the tip of its board beside it, nothing sent.
ProfilePress badge(int type, const std::string& tip) {
    // The badge buttons follow the VIP badge, which has tag 6, so board 1 has tag 7 and board 6
    // has tag 12.
    return {"own profile, the badge of board " + std::to_string(type) + ": its tip",
            [type](ProfilePresses& t) -> eng::Node* { return tagIn(t.profile(), 6 + type); },
            {},
            [type, tip](ProfilePresses& t) {
                eng::Node* bubble = t.profile()->getmBg()->getChildByTag(19);
                ASSERT_NE(bubble, nullptr) << "the tip bubble";
                EXPECT_TRUE(test::showsText(bubble, tip));
                // Each badge sits 100 lower than the one before, and the bubble goes along with
                // it: 650 for board 1, 450 for board 3 and 150 for board 6.
                EXPECT_FLOAT_EQ(bubble->getPositionY(), float(650 - 100 * (type - 1)));
            }};
}

// A friend application (open mode -1, message 88) answered: the answer sent, the profile closes.
ProfilePress answer(const std::string& how, int tag, int answerCode) {
    // Agree and refuse are the same flow with another button and another code. Agreeing uses tag
    // 13 and code 1, which gives "1.1.64 5 88 1 0" and an empty text; refusing uses tag 14 and
    // code 2.
    return {"a friend application, " + how,
            [tag](ProfilePresses& t) -> eng::Node* {
                UserInfoLayer2* w = openOther(t, -1);
                // The message id is set after the window is made and before the press, because the
                // answer refers to the application by it and not by the player's id 812.
                w->setmMsgId(88);
                return tagIn(w, tag);
            },
            {"1.1.64 5 88 " + std::to_string(answerCode) + " 0 \"\""},
            [](ProfilePresses& t) { EXPECT_EQ(t.scene()->getChildByTag(kProfileTag), nullptr); }};
}

// Covers which buttons leave the profile open and which close it. The two top-up buttons close it,
// while the dialogs, lists, badges, VIP window and settings keep it. The friend rows depend on the
// mode the window was opened in.
TEST_F(ProfilePresses, TheProfilesButtonsAndFriendActions) {
    const std::vector<ProfilePress> rows = {
        ownButton("change nickname: asks for the nickname dialog", 0, {"1.1.1 700 5 0 0 \"\""}, false),
        ownButton("top up gold: closes and asks the charge centre's gold page", 1, {"100.1.1 700 0 2 1 5 9 1 0 0 0"}, true),
        ownButton("top up diamonds: closes and asks the diamonds page", 2, {"100.1.1 700 0 1 1 5 9 1 0 0 0"}, true),
        ownButton("change head: asks the heads", 3, {"1.1.65 1001 1"}, false),
        ownButton("change figure: asks the figures", 4, {"1.1.65 1001 3"}, false),
        ownButton("honours: asks the own honours", 5, {"1.1.1 700 7 1001 0 \"\""}, false),
        badge(1, "日榜称号"), badge(2, "赛季榜称号"), badge(3, "官职榜称号"), badge(4, "财富榜称号"),
        badge(5, "VIP榜称号"), badge(6, "人气榜称号"),
        {"own profile, the VIP badge: the VIP window over the profile",
         [](ProfilePresses& t) -> eng::Node* { return tagIn(t.profile(), 6); },
         {"1.1.1 700 76 1001 0 \"\"", "1.1.1 700 77 1 0 \"\""},
         [](ProfilePresses& t) {
             // The VIP window lies directly in the scene and reset() does not look for its tag, so
             // the row has to remove it itself once the checks are done.
             eng::Node* vip = t.scene()->getChildByTag(kVipTag);
             ASSERT_NE(vip, nullptr);
             EXPECT_EQ(vip->getLocalZOrder(), 200);
             EXPECT_NE(t.scene()->getChildByTag(kProfileTag), nullptr);
             vip->removeFromParent();
         }},
        {"own profile, settings: the settings window over the profile",
         [](ProfilePresses& t) -> eng::Node* { return tagIn(t.profile(), 22); },
         {},
         [](ProfilePresses& t) {
             // The settings window is found by its type among the scene's children. It too is
             // removed by the row, since the reset of this fixture knows just the profile.
             SetLayer* set = nullptr;
             for (eng::Node* c : t.scene()->getChildren())
                 if (auto* s = dynamic_cast<SetLayer*>(c)) set = s;
             ASSERT_NE(set, nullptr);
             EXPECT_EQ(set->getLocalZOrder(), 1000);
             set->removeFromParent();
         }},
        {"another player's profile from a board, add friend: the application; the applied label on success",
         [](ProfilePresses& t) -> eng::Node* { return openOther(t, 0)->getmAddFriendBtn(); },
         {"1.1.64 4 812 0 0 \"\""},
         [](ProfilePresses& t) {
             // The window must still be there, because the button changes into the applied label
             // when the result comes, not at the press. The event delivered is for the own user
             // 700 with result 0.
             auto* w = dynamic_cast<UserInfoLayer2*>(t.scene()->getChildByTag(kProfileTag));
             ASSERT_NE(w, nullptr) << "waits for the result";
             t.deliver(profiletest::kCommonEvent, profiletest::event(700, 5, 0, "已申请"));
             EXPECT_FALSE(w->getmAddFriendBtn()->isVisible());
             EXPECT_TRUE(w->getmAppliedLabel()->isVisible());
         }},
        {"a search result, add friend: the application, then the search again",
         [](ProfilePresses& t) -> eng::Node* { return openOther(t, 3)->getmAddFriendBtn(); },
         {"1.1.64 4 812 0 0 \"\"", "1.1.64 3 812 0 0 \"\""},
         nullptr},
        {"a friend's profile, delete then confirm: the deletion, the profile closes",
         [](ProfilePresses& t) -> eng::Node* {
             // The first press, on tag 16, merely opens the question. The row's own press is the
             // confirm button, and null is returned if no question came up, so that no missing
             // dialog is followed.
             UserInfoLayer2* w = openOther(t, 1);
             t.press(tagIn(w, 16));
             CommDialog* sure = w->getpCommonDialog();
             return sure ? labelledButton(sure, "确定") : nullptr;
         },
         {"1.1.64 6 812 0 0 \"\""},
         [](ProfilePresses& t) { EXPECT_EQ(t.scene()->getChildByTag(kProfileTag), nullptr); }},
        {"a friend's profile, delete then cancel: nothing, the profile stays",
         [](ProfilePresses& t) -> eng::Node* {
             // The same steps as for the deletion up to the last press, so the two rows differ in
             // the answer alone: one sends the deletion and closes, the other does neither.
             UserInfoLayer2* w = openOther(t, 1);
             t.press(tagIn(w, 16));
             CommDialog* sure = w->getpCommonDialog();
             return sure ? labelledButton(sure, "取消") : nullptr;
         },
         {},
         [](ProfilePresses& t) { EXPECT_NE(t.scene()->getChildByTag(kProfileTag), nullptr); }},
        answer("agree", 13, 1), answer("refuse", 14, 2),
    };
    walk(static_cast<ProfilePresses&>(*this), rows);
}

// ---- the promotion pop-ups and the next-grade preview --------------------------------------------

namespace {

template <class T>
T* onScene(eng::Scene* scene) {
    // Looks at the direct children of the scene and returns the first of the type, or null.
    // Windows nested deeper are not found.
    for (eng::Node* c : scene->getChildren())
        if (auto* hit = dynamic_cast<T*>(c)) return hit;
    return nullptr;
}

ProfilePress promotion(const std::string& what, std::function<eng::Node*(ProfilePresses&)> state,
                       std::vector<std::string> sent, std::function<void(ProfilePresses&)> then) {
    // The parameters are already std::function objects, so they can be moved into the row without
    // copying what they hold.
    return {what, std::move(state), std::move(sent), std::move(then)};
}

}  // namespace

// These windows are made by the state functions themselves and added straight to the scene. The
// fixture's reset does not know them, so a row must end with its window gone, either through the
// press or by removing it.
TEST_F(ProfilePresses, ThePromotionPopUpsAndTheNextGradePreview) {
    const std::vector<ProfilePress> rows = {
        promotion("the promotion pop-up, confirm: the success pop-up in its place, nothing sent",
                  [](ProfilePresses& t) -> eng::Node* {
                      // The pop-up is made for grade 5 and added at order 1000. The node with tag
                      // 1 is its confirm button.
                      LevelUpLayer* up = LevelUpLayer::create("", 5);
                      t.scene()->addChild(up, 1000);
                      return tagIn(up, 1);
                  },
                  {},
                  [](ProfilePresses& t) {
                      // One pop-up replaces the other: the first type must be gone and the second
                      // present at the same order. The second is then removed, since the press
                      // under test leaves it open.
                      EXPECT_EQ(onScene<LevelUpLayer>(t.scene()), nullptr);
                      LevelUpLayer2* success = onScene<LevelUpLayer2>(t.scene());
                      ASSERT_NE(success, nullptr);
                      EXPECT_EQ(success->getLocalZOrder(), 1000);
                      success->removeFromParent();
                  }),
        promotion("the success pop-up, confirm: it goes",
                  [](ProfilePresses& t) -> eng::Node* {
                      LevelUpLayer2* success = LevelUpLayer2::create(5);
                      t.scene()->addChild(success, 1000);
                      return tagIn(success, 1);
                  },
                  {},
                  [](ProfilePresses& t) { EXPECT_EQ(onScene<LevelUpLayer2>(t.scene()), nullptr); }),
        promotion("the next-grade preview at the table, upgrade: the promotion in the current room, stored as not in the lobby",
                  [](ProfilePresses& t) -> eng::Node* {
                      // The level, the background picture and the room are prepared before the
                      // window is created. The room number 66 is what the expected "1.1.72 66"
                      // carries, so the request is known to take it from the data manager's
                      // current room.
                      UserData::getInstance()->setLevel(3);
                      t.writeArt("res/Images/Common/office_up_level_bg.png", 1920, 1080);
                      ZQDataManager::getInstance()->m_curGameRoom.setGZID(66);
                      NextLevelLayer* next = NextLevelLayer::create(2, 500, "");
                      t.scene()->addChild(next, 1006);
                      return tagIn(next, 1);
                  },
                  {"1.1.72 66"},
                  [](ProfilePresses& t) {
                      EXPECT_EQ(onScene<NextLevelLayer>(t.scene()), nullptr);
                      // The default passed is true, so an unset key would fail. The check passes
                      // just when false was really stored.
                      EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", true));
                  }),
        promotion("the next-grade preview, close: it goes, nothing sent",
                  [](ProfilePresses& t) -> eng::Node* {
                      // The level and the background are set again although the row before did so,
                      // which keeps this row independent of the order in the table.
                      UserData::getInstance()->setLevel(3);
                      t.writeArt("res/Images/Common/office_up_level_bg.png", 1920, 1080);
                      NextLevelLayer* next = NextLevelLayer::create(2, 500, "");
                      t.scene()->addChild(next, 1006);
                      return next->getpClose();
                  },
                  {},
                  [](ProfilePresses& t) { EXPECT_EQ(onScene<NextLevelLayer>(t.scene()), nullptr); }),
    };
    walk(static_cast<ProfilePresses&>(*this), rows);
}

// ---- the office gift packs and their pay-channel chooser ----------------------------------------

namespace {

// The packs window is found in the scene by this tag; the tests never add it there themselves, as
// delivering the gift list brings it up.
constexpr int kGiftPacksTag = 1023;
// Each constant packs the three parts of a message number into bytes. 0x010156 is 1, 1 and 0x56 =
// 86; 0x640115 is 0x64 = 100, 1 and 0x15 = 21.
constexpr int kGiftListType = 0x010156, kChargeMenuType = 0x640115;  // 1.1.86, 100.1.21

// The first button below root whose normal picture is the frame named.
ZQTouchSprite* buttonOf(eng::Node* root, const std::string& picture) {
    // Finds a button by its picture instead of a tag. Unlike tagIn() it tests root itself too. The
    // search is depth first and stops at the first hit, so root should be a single card when
    // several cards use the same picture.
    if (!root) return nullptr;
    if (auto* b = dynamic_cast<ZQTouchSprite*>(root))
        if (b->getNormalFile() == picture) return b;
    for (eng::Node* c : root->getChildren())
        if (ZQTouchSprite* hit = buttonOf(c, picture)) return hit;
    return nullptr;
}

class OfficeGiftPresses : public presses::WalkFixture {
protected:
    // The pictures have to be registered before a window is built, since buttonOf() recognises a
    // button by its frame name. The host call for the price is answered with a fixed text, which a
    // chooser row later looks for on screen.
    void SetUp() override {
        presses::WalkFixture::SetUp();
        windowArt();
        for (int k = 1; k <= 9; ++k) test::addFrame("office_gift_" + std::to_string(k) + ".png", 200, 200);
        for (const char* f : {"charge_type_weixi.png", "charge_type_zhifubao.png", "charge_type_select.png"})
            test::addFrame(f, 150, 90);
        writeArt("res/Images/Common/charge_type_google.png", 150, 90);
        fakeHost().answer(host::kGooglePlayBillingClass, "getPriceInfo", "(Ljava/lang/String;)Ljava/lang/Object;",
                          host::HostValue("$4.99"));
        runScene(LobbyScene::create());
    }

public:
    // Loops until no window carries the tag, so more than one of them is cleared, where a single
    // removal would leave the rest for the next row to find.
    void reset() override {
        while (eng::Node* w = scene()->getChildByTag(kGiftPacksTag)) w->removeFromParent();
        step();
    }
    // The packs as the lobby shows the gift list: a pack of grade 3 buyable, one of grade 5 not
    // buyable, one of grade 7 bought.
    OfficeGiftLayer* packs() {
        // Returns the open window or delivers the gift list, which makes the window appear. The
        // third value of each pack is its state as the rows use it: 1 buyable, 0 not for sale, 2
        // bought. The cards stand in the same order as the entries.
        if (auto* open = dynamic_cast<OfficeGiftLayer*>(scene()->getChildByTag(kGiftPacksTag))) return open;
        deliver(kGiftListType, officetest::giftList({{"三品", 3, 1, 30, "d3"}, {"五品", 5, 0, 60, "d5"}, {"七品", 7, 2, 90, "d7"}}));
        return dynamic_cast<OfficeGiftLayer*>(scene()->getChildByTag(kGiftPacksTag));
    }
    // The index counts from 0 in the order shown, in which the bought pack comes last.
    eng::Node* card(int index) { return packs()->getDataListView()->getItem(index); }
    // The chooser of the buyable pack with three channels: Google, Alipay, another; item ids
    // 81-83, SP values 7-9.
    eng::Node* chooser() {
        // The packs window is opened first, because the chooser belongs to it and is read from it
        // afterwards.
        packs();
        test::PayloadWriter menu;
        // The calls write the message field by field, so their order and widths are the format
        // itself. Adding, dropping or reordering one shifts everything after it. The 3 at the end
        // is the number of records and has to match the loop below.
        menu.writeInt(9).writeChar(12).writeChar(3).writeString("").writeShort(3);
        // One channel type for each record, in the order the chooser lists them.
        const int types[] = {19, 13, 5};
        // The item id 81 + i and the value 7 + i make each record recognisable in an order. The
        // third has 83 and 9 and the first has 81 and 7, which is how the pay rows tell which
        // record was sent.
        for (int i = 0; i < 3; ++i) {
            menu.writeInt(81 + i).writeString("三品礼包").writeString("").writeChar(0).writeChar(1).writeChar(int8_t(types[i]));
            menu.writeChar(0).writeString("").writeString("").writeString("gp.o" + std::to_string(i)).writeInt(0).writeInt(3000);
            menu.writeInt(7 + i).writeInt(0).writeInt(3000).writeInt(30).writeString("").writeString("礼包说明").writeString("");
            menu.writeString("").writeChar(0).writeShort(0).writeString("").writeChar(0).writeInt(0).writeChar(1);
            menu.writeInt(1101).writeString("card").writeInt(2).writeInt(0).writeString("1101");
        }
        deliver(kChargeMenuType, menu);
        // Either step can be missing, so both are checked before the background is returned. The
        // channels and the pay button are children of that background, which is why the rows look
        // for their tags there.
        CommDialog* dialog = packs()->getChooser() ? packs()->getChooser()->getpChooser() : nullptr;
        return dialog ? dialog->getpBg() : nullptr;
    }
    // Which channels carry the selection mark.
    std::vector<bool> marks() {
        // Channel i has tag 100000 + i, and the mark is a child node that a channel without it
        // does not have. With no chooser open the result is empty, which equals no expected list
        // of three.
        std::vector<bool> out;
        eng::Node* bg = packs()->getChooser()->getpChooser() ? packs()->getChooser()->getpChooser()->getpBg() : nullptr;
        for (int i = 0; bg && i < 3; ++i) {
            eng::Node* channel = bg->getChildByTag(100000 + i);
            out.push_back(channel && channel->getChildrenCount() > 0);
        }
        return out;
    }
};

using GiftPress = Press<OfficeGiftPresses>;

const std::string kGradeThreeMenu = "100.1.1 700 12 0 0 5 9 3 0 0 0";

}  // namespace

// The buyable pack asks the charge menu from its picture and its button alike. The pack not for
// sale answers on its picture alone, and the bought one on neither. The later rows work on the
// menu's channel chooser.
TEST_F(OfficeGiftPresses, PacksChannelsAndPay) {
    const std::vector<GiftPress> rows = {
        {"a buyable pack's picture: its step's charge menu",
         [](OfficeGiftPresses& t) -> eng::Node* { return buttonOf(t.card(0), "office_gift_2.png"); },
         {kGradeThreeMenu},
         nullptr},
        {"a buyable pack's buy button: its step's charge menu",
         [](OfficeGiftPresses& t) -> eng::Node* { return buttonOf(t.card(0), "Common2Button1.png"); },
         {kGradeThreeMenu},
         nullptr},
        {"a pack not for sale, its picture: asks its contents",
         [](OfficeGiftPresses& t) -> eng::Node* { return buttonOf(t.card(1), "office_gift_3.png"); },
         {"1.1.1 700 15 5 0 \"\""},
         nullptr},
        {"a pack not for sale, its buy button: disabled, nothing",
         [](OfficeGiftPresses& t) -> eng::Node* { return buttonOf(t.card(1), "Common2Button1.png"); },
         {},
         nullptr},
        {"a bought pack (shown last), its picture: nothing",
         [](OfficeGiftPresses& t) -> eng::Node* {
             // Makes sure that this card is the bought one before its silence is taken as a
             // result; on another card the row would test something else.
             EXPECT_TRUE(test::showsText(t.card(2), "已购买"));
             return buttonOf(t.card(2), "office_gift_4.png");
         },
         {},
         nullptr},
        {"a bought pack, its buy button: nothing",
         [](OfficeGiftPresses& t) -> eng::Node* { return buttonOf(t.card(2), "Common2Button1.png"); },
         {},
         nullptr},
        {"the chooser, the third channel: the mark moves to it, nothing is sent",
         [](OfficeGiftPresses& t) -> eng::Node* {
             eng::Node* bg = t.chooser();
             // The first channel is marked without a press. That is why paying at once, in a later
             // row, sends the first record.
             EXPECT_EQ(t.marks(), std::vector<bool>({true, false, false}));
             return bg ? bg->getChildByTag(100002) : nullptr;
         },
         {},
         [](OfficeGiftPresses& t) {
             // The mark has moved and not merely been added, so exactly one channel carries it.
             // The price text is the answer given for the host call in the set-up.
             EXPECT_EQ(t.marks(), std::vector<bool>({false, false, true}));
             EXPECT_TRUE(test::showsText(t.packs()->getChooser()->getpChooser(), "$4.99"));
         }},
        {"the chooser, the third channel then pay: the third record's order, the chooser closes",
         [](OfficeGiftPresses& t) -> eng::Node* {
             // The press on the third channel changes the choice, and the button with tag 10086
             // pays. The order then has to carry 83 and 9, where paying at once gives 81 and 7.
             eng::Node* bg = t.chooser();
             t.press(bg->getChildByTag(100002));
             return bg->getChildByTag(10086);
         },
         {"100.1.18 700 83 0 3 \"\" \"\" 9 9 \"\" \"\" 0"},
         [](OfficeGiftPresses& t) { EXPECT_EQ(t.packs()->getChooser()->getpChooser(), nullptr); }},
        {"the chooser, pay at once: the first record's order",
         [](OfficeGiftPresses& t) -> eng::Node* { return t.chooser()->getChildByTag(10086); },
         {"100.1.18 700 81 0 3 \"\" \"\" 9 7 \"\" \"\" 0"},
         nullptr},
        {"the close button: the window goes, nothing is sent",
         [](OfficeGiftPresses& t) -> eng::Node* { return t.packs()->getpClose(); },
         {},
         [](OfficeGiftPresses& t) { EXPECT_EQ(t.scene()->getChildByTag(kGiftPacksTag), nullptr); }},
    };
    walk(static_cast<OfficeGiftPresses&>(*this), rows);
}

// ---- the office window ---------------------------------------------------------------------------

namespace {

// The type is again three bytes: 0x01, 0x01 and 0x49, which is 73. The tag is the one under which
// the window is added to the scene.
constexpr int kOfficeTag = 1019, kTaskListType = 0x010149;  // 1.1.73

class OfficePresses : public presses::WalkFixture {
protected:
    // The user's level and office level are fixed before any window is made, because the window
    // reads its state from the user data and the privileges row expects a page that depends on it.
    void SetUp() override {
        presses::WalkFixture::SetUp();
        UserData* user = UserData::getInstance();
        user->setUserID(700);
        user->setLevel(4);
        user->setOfficeLevel(1);
        // Seen before: the one-time explanation stays away.
        eng::UserDefault::getInstance()->setBoolForKey("first_officeLayer_key", false);
        writeArt("res/Images/Common/CommonNeBg.png", 1900, 900);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("office_item_btn.png", 200, 80);
        runScene(LobbyScene::create());
    }

public:
    // The key that records whether a promotion was asked in the lobby has to go. The row with a
    // finished task list stores true, and the row with the disabled button expects that nothing is
    // stored.
    void reset() override {
        if (eng::Node* w = scene()->getChildByTag(kOfficeTag)) w->removeFromParent();
        eng::UserDefault::getInstance()->deleteValueForKey("in_lobby_key");
        step();
    }
    // The office window as the lobby's office button opens it, its tasks come: one of zone 55, the
    // charge task, one of no zone; the cards given.
    OfficeLayerNew* office(const std::vector<officetest::Card>& cards = {}, int cardStep = 0) {
        // Cards and card step take effect when the window is opened by this call. If it is already
        // open they are ignored, so a row that needs cards must pass them in its first call,
        // before taskButton() opens the window without any.
        if (auto* open = dynamic_cast<OfficeLayerNew*>(scene()->getChildByTag(kOfficeTag))) return open;
        OfficeLayerNew* w = OfficeLayerNew::create(3);
        w->setPosition(eng::Vec2::ZERO);
        scene()->addChild(w, 200, kOfficeTag);
        // The order gives the indexes used by taskButton(): 0 is the task of zone 55, 1 the charge
        // task and 2 the one without a zone. Just the last is finished, so the list counts as
        // having open tasks and the upgrade button stays disabled without cards.
        officetest::Task zone, charge, plain;
        zone.zoneId = 55, zone.cardStep = cardStep, zone.target = 10, zone.progress = 1;
        charge.taskType = 1111;
        plain.status = 1;
        deliver(kTaskListType, officetest::taskList(1, 100, {zone, charge, plain}, cards));
        return w;
    }
    // The button of the task row at the index.
    eng::Node* taskButton(int index) {
        // The button inside a row has tag 10000 plus the row's index, so row 1 is searched for
        // 10001. The row is taken from the window first, which opens it if needed.
        eng::Node* row = office()->getpRenWuListView()->getItem(index);
        return row ? tagIn(row, 10000 + index) : nullptr;
    }
    // Counts the dialogs at any depth below the scene, including one inside another. Each match
    // adds 1, since the comparison with null is a bool used as a number.
    int dialogs() {
        int n = 0;
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            n += dynamic_cast<CommDialog*>(node) != nullptr;
            for (eng::Node* c : node->getChildren()) walk(c);
        };
        walk(scene());
        return n;
    }
};

using OfficePress = Press<OfficePresses>;

}  // namespace

// The upgrade button has three outcomes, each with a row: disabled with open tasks, a promotion
// request with all tasks finished, and the card view when promotion cards are held. A task's
// button likewise depends on its kind and on the cards.
TEST_F(OfficePresses, TheOfficeWindowsButtonsAndTasks) {
    const std::vector<OfficePress> rows = {
        {"privileges: asks the page of the own step and hides the two buttons",
         [](OfficePresses& t) -> eng::Node* { return t.office()->getBtn_tequan(); },
         {"1.1.1 700 79 7 0 \"\""},
         [](OfficePresses& t) {
             // The page is asked but not yet delivered, and the two buttons must be hidden at
             // once.
             EXPECT_FALSE(t.office()->getBtn_tequan()->isVisible());
             EXPECT_FALSE(t.office()->getBtn_upGrade()->isVisible());
         }},
        {"upgrade with an open task and no promotion card: disabled, nothing",
         [](OfficePresses& t) -> eng::Node* { return t.office()->getBtn_upGrade(); },
         {},
         [](OfficePresses&) { EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", false)); }},
        {"upgrade with every task finished: the promotion",
         [](OfficePresses& t) -> eng::Node* {
             // Builds the window by hand, because office() delivers a list with open tasks. With
             // both tasks finished the request is "1.1.72 0" and the lobby key is stored as true,
             // where the preview at the table sends the room and stores false.
             OfficeLayerNew* w = OfficeLayerNew::create(3);
             w->setPosition(eng::Vec2::ZERO);
             t.scene()->addChild(w, 200, kOfficeTag);
             officetest::Task done;
             done.status = 1;
             t.deliver(kTaskListType, officetest::taskList(1, 100, {done, done}));
             return w->getBtn_upGrade();
         },
         {"1.1.72 0"},
         [](OfficePresses&) { EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("in_lobby_key", false)); }},
        {"upgrade with promotion cards and an open task: the card-use view, nothing sent",
         [](OfficePresses& t) -> eng::Node* {
             // The item id is what makes this a promotion card; the task-completion card below has
             // another. The count of 2 must show up on the card label, and the red mark must be
             // visible before the press.
             officetest::Card card;
             card.itemId = 10011304, card.count = 2;
             OfficeLayerNew* w = t.office({card});
             EXPECT_TRUE(w->getRedNode()->isVisible());
             EXPECT_EQ(w->getTxt_card_count()->getString(), "2");
             return w->getBtn_upGrade();
         },
         {},
         [](OfficePresses& t) { EXPECT_EQ(t.dialogs(), 1) << "the card-use view"; }},
        {"a task of a zone: the quick game in that zone",
         [](OfficePresses& t) -> eng::Node* { return t.taskButton(0); },
         {"6.1.16 1001 2 55"},
         [](OfficePresses& t) { EXPECT_NE(t.scene()->getChildByTag(kOfficeTag), nullptr); }},
        {"the charge task: closes and asks the office's charge menu",
         [](OfficePresses& t) -> eng::Node* { return t.taskButton(1); },
         {"100.1.1 700 4 2 1 5 9 1 0 0 0"},
         [](OfficePresses& t) { EXPECT_EQ(t.scene()->getChildByTag(kOfficeTag), nullptr); }},
        {"a task of a zone with task-completion cards: the card count dialog, nothing sent",
         [](OfficePresses& t) -> eng::Node* {
             // Two things are needed for the dialog: cards of this item and a card step on the
             // task, here 3. Without them the same press on task 0 asks the quick game, as an
             // earlier row shows.
             officetest::Card card;
             card.itemId = 10011302, card.count = 5;
             // Opens the window with the cards first. The taskButton() call that follows finds it
             // open and uses it.
             t.office({card}, 3);
             return t.taskButton(0);
         },
         {},
         [](OfficePresses& t) { EXPECT_EQ(t.dialogs(), 1) << "the card count dialog"; }},
        {"the close button: the window goes",
         [](OfficePresses& t) -> eng::Node* { return t.office()->getpClose(); },
         {},
         [](OfficePresses& t) { EXPECT_EQ(t.scene()->getChildByTag(kOfficeTag), nullptr); }},
    };
    walk(static_cast<OfficePresses&>(*this), rows);
}

// ---- mail, notices, settings and help -----------------------------------------------------------

namespace {

// Both windows are opened by delivering their message and are then found in the scene under these
// tags.
constexpr int kMailTag = 1009, kNoticesTag = 1007;

// The first node below root (itself included) of the tag.
eng::Node* taggedBelow(eng::Node* root, int tag) {
    // Accepts any kind of node and tests root as well, whereas tagIn() takes touch sprites below
    // root alone. The first match in depth-first order is returned.
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (eng::Node* c : root->getChildren())
        if (eng::Node* hit = taggedBelow(c, tag)) return hit;
    return nullptr;
}

// Collects the check boxes in depth-first order. The rows depend on that order: index 0 is the
// effects switch and index 1 the music switch. They use at(), which throws when a switch is
// missing.
std::vector<eng::ui::CheckBox*> switchesOf(eng::Node* root) {
    std::vector<eng::ui::CheckBox*> out;
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        if (auto* c = dynamic_cast<eng::ui::CheckBox*>(n)) out.push_back(c);
        for (eng::Node* child : n->getChildren()) walk(child);
    };
    walk(root);
    return out;
}

class MenuPresses : public presses::WalkFixture {
protected:
    // The selected and unselected row pictures are registered because mailRows() and the notices
    // row read the picture name to see which entry is marked.
    void SetUp() override {
        presses::WalkFixture::SetUp();
        windowArt();
        for (const char* f : {"mail_selected_bg.png", "mail_unselected_bg.png", "notic_item_select.png", "notic_item_unselect.png"})
            test::addFrame(f, 871, 140);
        runScene(LobbyScene::create());
    }

public:
    // The settings window has no tag here and is found by its type. Deleting both sound keys puts
    // the switches back to their default, which the rows take to be on; a leftover false would
    // make the next press switch on instead of off.
    void reset() override {
        for (int tag : {kMailTag, kNoticesTag})
            if (eng::Node* w = scene()->getChildByTag(tag)) w->removeFromParent();
        if (eng::Node* s = settingsOpen()) s->removeFromParent();
        eng::UserDefault::getInstance()->deleteValueForKey("game_music_key");
        eng::UserDefault::getInstance()->deleteValueForKey("bg_music_key");
        step();
    }
    // Three mails, ids 301-303, as the lobby opens the box on the first page.
    MailLayer* mail() {
        // Delivering the page opens the box, with the first mail shown from the start. An open box
        // is returned as it is, so a mail chosen by a press stays chosen.
        if (auto* open = dynamic_cast<MailLayer*>(scene()->getChildByTag(kMailTag))) return open;
        deliver(boardstest::kMailPage, boardstest::mailPage(301, 3));
        return dynamic_cast<MailLayer*>(scene()->getChildByTag(kMailTag));
    }
    // Gives the background picture of each row, which tells the marked one. A row without such a
    // background reads "(loading)", so an unexpected extra row shows in the comparison.
    std::vector<std::string> mailRows() {
        std::vector<std::string> out;
        for (eng::Node* row : mail()->getpListView()->getItems()) {
            auto* bg = dynamic_cast<eng::Sprite*>(row->getChildByTag(10010));
            out.push_back(bg ? bg->getPictureName() : "(loading)");
        }
        return out;
    }
    // Two notices, ids 70 and 71, as the lobby opens the window.
    NoticeLayer* notices() {
        // As with the mail, the delivered list opens the window, and an open one is returned
        // unchanged so that the checks see the state the press left.
        if (auto* open = dynamic_cast<NoticeLayer*>(scene()->getChildByTag(kNoticesTag))) return open;
        deliver(boardstest::kNoticeList, boardstest::noticeList({{70, "n1"}, {71, "n2"}}));
        return dynamic_cast<NoticeLayer*>(scene()->getChildByTag(kNoticesTag));
    }
    // The settings as the lobby's bottom bar opens them.
    SetLayer* settings() {
        // This window is made and centred here rather than by a message. It gets no tag, hence the
        // search by type in settingsOpen().
        if (SetLayer* open = settingsOpen()) return open;
        SetLayer* set = SetLayer::create(true);
        const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
        set->setPosition((screen.width - set->getContentSize().width) / 2, (screen.height - set->getContentSize().height) / 2);
        scene()->addChild(set, 200);
        return set;
    }
    SetLayer* settingsOpen() {
        // Never creates a window, so it can prove that the settings closed; settings() would open
        // them again.
        for (eng::Node* c : scene()->getChildren())
            if (auto* set = dynamic_cast<SetLayer*>(c)) return set;
        return nullptr;
    }
    // What the settings opened over themselves: "kefu", "questions" or "about" each.
    std::vector<std::string> openedOverSettings() {
        // Counts the children at order 1000 alone. Questions and about are the same class, and the
        // node with tag 500, the first tab of the about page, tells them apart. Two windows opened
        // at once would give two entries.
        std::vector<std::string> out;
        for (eng::Node* c : settings()->getChildren()) {
            if (c->getLocalZOrder() != 1000) continue;
            if (dynamic_cast<KefuLayer*>(c)) out.push_back("kefu");
            if (auto* about = dynamic_cast<AboutLayer*>(c))
                out.push_back(taggedBelow(about, 500) ? "about" : "questions");
        }
        return out;
    }
    AboutLayer* aboutOpen() {
        for (eng::Node* c : settings()->getChildren())
            if (auto* about = dynamic_cast<AboutLayer*>(c)) return about;
        return nullptr;
    }
    // The help's about page as the settings' about button opens it.
    AboutLayer* aboutPage() {
        // Goes through the settings' own button when the page is not open yet. The state function
        // and the check both call this, and the second call must find the page already there, or
        // it would look at a fresh one.
        if (!aboutOpen()) press(taggedBelow(settings(), 104));
        return aboutOpen();
    }
};

using MenuPress = Press<MenuPresses>;

// The rows use action 4 for a mail's detail, 5 for its attachments and 2 for a notice's content.
// So notice(4, 303, 0, 0) gives "4.1.1 4 303 0 0".
std::string notice(int action, int id, int start, int count) {
    return "4.1.1 " + std::to_string(action) + " " + std::to_string(id) + " " + std::to_string(start) + " " +
           std::to_string(count);
}

}  // namespace

// A tab of the help's about page (tags 500 to 503): its own page built and the others' gone, its
// caption lit and the other three dim; the about tab's own page rebuilt when pressed again.
MenuPress aboutTab(const std::string& tab, int index) {
    // The tab index is added to 500, so index 2, privacy, presses tag 502. No message is expected
    // for any tab.
    return {"about page, the " + tab + " tab",
            [index](MenuPresses& t) -> eng::Node* { return taggedBelow(t.aboutPage(), 500 + index); },
            {},
            [index](MenuPresses& t) {
                AboutLayer* a = t.aboutPage();
                ASSERT_NE(a, nullptr);
                const eng::Color4B lit(255, 240, 0, 255), dim(168, 110, 18, 255);
                // The lists and the captions below are in tab order, so one index serves both. The
                // pointers refer to the page's own lists as they are after the press.
                const std::vector<eng::Node*>* pages[] = {&a->getmAboutNodes(), &a->getmMianzeNodes(),
                                                          &a->getmYinsiNodes(), &a->getmHuobiNodes()};
                const eng::Label* captions[] = {a->getmAboutTxt(), a->getmMianzeTxt(), a->getmYinsiTxt(), a->getmHuobTxt()};
                for (int i = 0; i < 4; ++i) {
                    // For index 2, list 2 must have nodes and lists 0, 1 and 3 must be empty, so
                    // the old page is really removed and not just covered. The captions follow the
                    // same rule by colour.
                    EXPECT_EQ(pages[i]->empty(), i != index) << "page " << i;
                    EXPECT_EQ(captions[i]->getTextColor(), i == index ? lit : dim) << "caption " << i;
                }
            }};
}

// Mail and notices talk to the server, while the settings and help rows expect no message at all.
// Their effects are looked for in the window and in the stored keys.
TEST_F(MenuPresses, MailNoticesSettingsAndHelp) {
    const std::vector<MenuPress> rows = {
        {"mail box, the third mail: its detail, the row marked",
         [](MenuPresses& t) -> eng::Node* { return t.mail()->getpListView()->getItem(2); },
         {notice(4, 303, 0, 0)},
         [](MenuPresses& t) {
             EXPECT_EQ(t.mailRows(), std::vector<std::string>({"mail_unselected_bg.png", "mail_unselected_bg.png", "mail_selected_bg.png"}));
         }},
        {"mail box, the mail already shown: nothing",
         [](MenuPresses& t) -> eng::Node* { return t.mail()->getpListView()->getItem(0); },
         {},
         [](MenuPresses& t) {
             EXPECT_EQ(t.mailRows(), std::vector<std::string>({"mail_selected_bg.png", "mail_unselected_bg.png", "mail_unselected_bg.png"}));
         }},
        {"mail box, claim on the first mail: its attachments",
         [](MenuPresses& t) -> eng::Node* { return t.mail()->getClaimButton(); },
         {notice(5, 301, 0, 0)},
         nullptr},
        {"mail box, the second mail then claim: the second mail's attachments",
         [](MenuPresses& t) -> eng::Node* {
             // The claim button acts on the mail chosen last, so 302 is expected and not 301. The
             // row lists the claim alone, although choosing the mail asks its detail, because that
             // press belongs to the preparation.
             t.press(t.mail()->getpListView()->getItem(1));
             return t.mail()->getClaimButton();
         },
         {notice(5, 302, 0, 0)},
         nullptr},
        {"mail box, close: the box goes, nothing is sent",
         [](MenuPresses& t) -> eng::Node* { return t.mail()->getpClose(); },
         {},
         [](MenuPresses& t) { EXPECT_EQ(t.scene()->getChildByTag(kMailTag), nullptr); }},
        {"notices, the second: its content, marked read, its new mark gone",
         [](MenuPresses& t) -> eng::Node* {
             // The mark for a new notice is the child with tag 10011. It must be there before the
             // press, or its absence afterwards would prove nothing.
             EXPECT_NE(t.notices()->getpListView()->getItem(1)->getChildByTag(10011), nullptr);
             return t.notices()->getpListView()->getItem(1);
         },
         {notice(2, 71, 0, 0)},
         [](MenuPresses& t) {
             // The read state is stored under "msg" followed by the notice id, here "msg71", with
             // the value 2. The default passed is 0, so an unset key fails the check.
             EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("msg71", 0), 2);
             EXPECT_EQ(t.notices()->getpListView()->getItem(1)->getChildByTag(10011), nullptr);
             auto* first = dynamic_cast<eng::Sprite*>(t.notices()->getpListView()->getItem(0)->getChildByTag(10010));
             auto* second = dynamic_cast<eng::Sprite*>(t.notices()->getpListView()->getItem(1)->getChildByTag(10010));
             ASSERT_TRUE(first && second);
             EXPECT_EQ(first->getPictureName(), "notic_item_unselect.png");
             EXPECT_EQ(second->getPictureName(), "notic_item_select.png");
         }},
        {"notices, close: the window goes",
         [](MenuPresses& t) -> eng::Node* { return t.notices()->getpClose(); },
         {},
         [](MenuPresses& t) { EXPECT_EQ(t.scene()->getChildByTag(kNoticesTag), nullptr); }},
        {"settings, questions: the help's questions over the settings",
         [](MenuPresses& t) -> eng::Node* { return taggedBelow(t.settings(), 103); },
         {},
         [](MenuPresses& t) { EXPECT_EQ(t.openedOverSettings(), std::vector<std::string>({"questions"})); }},
        {"settings, customer service: the service window with the player's number",
         [](MenuPresses& t) -> eng::Node* { return taggedBelow(t.settings(), 101); },
         {},
         [](MenuPresses& t) {
             EXPECT_EQ(t.openedOverSettings(), std::vector<std::string>({"kefu"}));
             EXPECT_TRUE(test::showsText(t.settings(), "您的编号：700"));
         }},
        {"settings, about: the help's about page",
         [](MenuPresses& t) -> eng::Node* { return taggedBelow(t.settings(), 104); },
         {},
         [](MenuPresses& t) { EXPECT_EQ(t.openedOverSettings(), std::vector<std::string>({"about"})); }},
        {"settings, the effects switch: off and stored",
         [](MenuPresses& t) -> eng::Node* { return switchesOf(t.settings()).at(0); },
         {},
         [](MenuPresses& t) {
             // The default is chosen against the expected value: false comes back just when it was
             // stored. For the music key true is both the default and the value wanted, so that
             // check fails only if the press stored false there.
             EXPECT_FALSE(switchesOf(t.settings()).at(0)->isSelected());
             EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true));
             EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("bg_music_key", true)) << "the music untouched";
         }},
        {"settings, the music switch: off and stored",
         [](MenuPresses& t) -> eng::Node* { return switchesOf(t.settings()).at(1); },
         {},
         [](MenuPresses&) {
             // The mirror of the row above, so that the two switches are known not to write each
             // other's key.
             EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("bg_music_key", true));
             EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("game_music_key", true)) << "the effects untouched";
         }},
        {"settings, the music switch off then again: on and stored",
         [](MenuPresses& t) -> eng::Node* {
             // The first press switches the music off and the row's own press switches it on
             // again. The check reads with default false, so the key must really hold true and not
             // just be missing.
             t.press(switchesOf(t.settings()).at(1));
             return switchesOf(t.settings()).at(1);
         },
         {},
         [](MenuPresses&) { EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("bg_music_key", false)); }},
        {"settings, close: the window goes",
         [](MenuPresses& t) -> eng::Node* { return t.settings()->getpClose(); },
         {},
         [](MenuPresses& t) { EXPECT_EQ(t.settingsOpen(), nullptr); }},
        aboutTab("about", 0), aboutTab("disclaimer", 1), aboutTab("privacy", 2), aboutTab("currency", 3),
    };
    walk(static_cast<MenuPresses&>(*this), rows);
}
