/*
 * Checks the views a match lays over the table: ranking badge, promotion stages, notices, tips and
 * the look of the final. Most tests set the numbers in the GameMatchDataManager singleton first
 * and then call a show or update method of the table, which reads them from there; others deliver
 * a match message and look at the result. Views are found by their tags on the table, so a tag
 * without a node means that the view is closed. One fixture writes a small text table, while the
 * other runs with the game's own texts.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "2d/Label.h"
#include "2d/Sprite.h"
#include "View/WindowTags.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"
#include "Control/Data/UserData.h"
#include "Control/GameMatchDataManager.h"
#include "View/GameScene/Flow/TableViews.h"
#include "View/GameScene/Seats/GameBgLayer.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "View/GameScene/TableKinds.h"
#include "Control/Net/MsgTypes.h"
#include "scene/GlobalPayloads.h"
#include "scene/TableFlowFixture.h"
#include "support/Found.h"

namespace {

using namespace tabletest;

class TableMatchViews : public TableFlow {
protected:
    // The texts are written before the table is entered, so that its views already find them.
    // "%s/%d" turns rank 7 of 30 into "7/30" and "top%d" turns 9 into "top9". The four tips share
    // one text, so the result does not depend on which one is picked.
    void SetUp() override {
        TableFlow::SetUp();
        // A small text table in the test's resource folder, read in place of the game's.
        writeTexts(
            "<RichText><string name=\"g_Game_Match_rank\">[font]%s/%d[/font]</string></RichText><GameScene>"
            "<string name=\"g_Game_Match_PromoFmt\">top%d</string>"
            "<string name=\"g_Game_Match_RandTip0\">tip</string><string name=\"g_Game_Match_RandTip1\">tip</string>"
            "<string name=\"g_Game_Match_RandTip2\">tip</string><string name=\"g_Game_Match_RandTip3\">tip</string>"
            "</GameScene>");
        enterTable(1);
        match = GameMatchDataManager::getInstance();
    }
    GameBasicScene* table() { return logic()->getpUIgameScene(); }
    // The stage pictures and arrows of the promotion view, left to right, as "name:count:grey".
    std::vector<std::string> promotion() {
        std::vector<std::string> seen;
        eng::Node* view = table()->getChildByTag(kTableMatchPromotion);
        if (!view) return seen;
        // The order of the children is taken as the order on screen. Nodes that are no sprites are
        // skipped, and a label inside a sprite is added to that sprite's entry.
        for (eng::Node* n : view->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            if (!s) continue;
            std::string line = s->getPictureName();
            for (eng::Node* c : s->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(c)) line += ":" + l->getString();
            if (s->getProgramState() == eng::Sprite::ProgramState::GREY) line += ":grey";
            seen.push_back(line);
        }
        return seen;
    }
    GameMatchDataManager* match = nullptr;
};

TEST_F(TableMatchViews, TheRankingBadgeShowsDashesForNoRankAndIsOnlyHidden) {
    // Rank 0 stands for no rank yet and is shown as "--", while the player count is still filled
    // in.
    match->setRank(0);
    match->setPlayerCount(30);
    table()->showMatchRanking();
    eng::Node* badge = table()->getChildByTag(kTableMatchRanking);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLocalZOrder(), 100);
    EXPECT_EQ(test::textsIn(badge), (std::vector<std::string>{"--/30"}));
    match->setRank(7);
    table()->updateMatchRanking();
    EXPECT_EQ(test::textsIn(badge), (std::vector<std::string>{"7/30"}));
    table()->hideMatchRanking();
    table()->showMatchRanking();
    // The same pointer after hiding and showing proves that hiding leaves the badge in the scene,
    // so the pointer held by the test stays valid.
    EXPECT_EQ(table()->getChildByTag(kTableMatchRanking), badge) << "created once";
    EXPECT_TRUE(badge->isVisible());
}

TEST_F(TableMatchViews, ThePromotionViewByStage) {
    // The view shows the stage behind in grey, the current one and the one ahead. With "9,6,3" and
    // set 2 that is top9 grey, top6, and top3 with the final's picture; with set 1 nothing lies
    // behind, so top9 and top6 remain. In "9,0" the stage ahead is 0 and falls away with its
    // arrow. In part 3 of 3 there is no promotion left to show.
    struct Case {
        const char* numbers;
        int set, selected, part, parts;
        std::vector<std::string> seen;
    } cases[] = {
        {"9,6,3",
         2,
         3,
         1,
         3,
         {"GameSceneMatchPartImg.png:top9:grey", "GameSceneMatchPartArrow.png", "GameSceneMatchPartImg.png:top6",
          "GameSceneMatchPartArrow.png", "GameSceneMatchFinalImg.png:top3"}},
        {"9,6,3",
         1,
         3,
         1,
         3,
         {"GameSceneMatchPartImg.png:top9", "GameSceneMatchPartArrow.png", "GameSceneMatchFinalImg.png:top6"}},
        {"9",
         4,
         3,
         1,
         3,
         {"GameSceneMatchPartImg.png:top0:grey", "GameSceneMatchPartArrow.png", "GameSceneMatchPartImg.png:top0"}},
        {"9,0", 1, 3, 1, 3, {"GameSceneMatchPartImg.png:top9"}},
        {"9,x,3", 3, 2, 1, 3, {"GameSceneMatchPartImg.png:top3"}},
        {"9,6,3", 2, 3, 3, 3, {}},
        {"", 2, 3, 1, 3, {}},
    };
    for (const Case& c : cases) {
        table()->showMatchPromotion();  // an older view that must go
        match->setPromotionNumStr(c.numbers);
        match->setCurSet(short(c.set));
        match->setSelCount(short(c.selected));
        match->setCurPart(short(c.part));
        match->setPartCount(short(c.parts));
        table()->showMatchPromotion();
        EXPECT_EQ(promotion(), c.seen) << c.numbers << " set " << c.set;
        // An empty list could also come from a view without sprites, so the tag is checked to make
        // sure that the older view itself is gone.
        if (c.seen.empty()) {
            EXPECT_EQ(table()->getChildByTag(kTableMatchPromotion), nullptr);
        }
    }
}

TEST_F(TableMatchViews, OneNoticeDialogAtATime) {
    // Either dialog stands a little above the middle of the screen.
    const eng::Vec2 middle(director()->getVisibleSize().width / 2, director()->getVisibleSize().height / 2 + 50);
    table()->showMatchNoticeDlg("wait", "two tables");
    ASSERT_NE(table()->getChildByTag(kTableMatchNotice), nullptr);
    EXPECT_EQ(test::found(table()->getChildByTag(kTableMatchNotice), "the node tagged kTableMatchNotice")->getLocalZOrder(), 5);
    EXPECT_EQ(table()->getChildByTag(kTableMatchNotice)->getPosition(), middle);
    // The argument holds a backslash followed by the letter n, two characters, and the dialog must
    // turn them into a real line break. Opening this dialog also closes the first one, which has a
    // tag of its own.
    table()->showMatchNoticeDlg2("a\\nb");
    EXPECT_EQ(table()->getChildByTag(kTableMatchNotice), nullptr);
    ASSERT_NE(table()->getChildByTag(kTableMatchNotice2), nullptr);
    EXPECT_EQ(table()->getChildByTag(kTableMatchNotice2)->getPosition(), middle);
    bool split = false;
    for (const std::string& t : test::textsIn(table()->getChildByTag(kTableMatchNotice2)))
        split = split || t.find("a\nb") == 0;
    EXPECT_TRUE(split);
    // Setting the content goes back to the first kind of dialog, so the second kind must close
    // here.
    table()->setMatchNoticeContent("c");
    EXPECT_EQ(table()->getChildByTag(kTableMatchNotice2), nullptr);
    EXPECT_NE(table()->getChildByTag(kTableMatchNotice), nullptr);
    EXPECT_TRUE(consoleContains("--------->>enter setMatchNoticeContent"));
    table()->hideMatchNoticeDlg();
    EXPECT_EQ(table()->getChildByTag(kTableMatchNotice), nullptr);
    // The second call must not stack another toast on the first, which is why the nodes with the
    // tag are counted instead of looking up one.
    table()->showMatchTipsToast();
    table()->showMatchTipsToast();
    int tips = 0;
    for (eng::Node* n : table()->getChildren()) tips += n->getTag() == kTableMatchTipsToast;
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(test::textsIn(table()->getChildByTag(kTableMatchTipsToast)), (std::vector<std::string>{"tip"}));
}

TEST_F(TableMatchViews, TheFinalLookIsResetOnlyAfterItWasShown) {
    eng::Sprite* menuBg = TableViews::bgSprite(logic()->getpUIGameTopMenuLayer());
    ASSERT_NE(menuBg, nullptr);
    // "other.png" serves as a marker: while it is still there, the reset has done nothing. Before
    // the final look was shown, a reset must leave it alone. Two updates followed by one reset
    // bring back "game_bg.png", and a further reset finds nothing to undo, so the marker stays.
    menuBg->setSpriteFrame("other.png");
    table()->resetMatchRoomImage();
    EXPECT_EQ(menuBg->getPictureName(), "other.png");
    table()->updateFinalMatchImage();
    table()->updateFinalMatchImage();
    table()->resetMatchRoomImage();
    EXPECT_EQ(menuBg->getPictureName(), "game_bg.png");
    menuBg->setSpriteFrame("other.png");
    table()->resetMatchRoomImage();
    EXPECT_EQ(menuBg->getPictureName(), "other.png") << "once per final look";
}

// The match's parts before the final deal at the ordinary table; the final deals on the player's
// own skin, which stays through the final's hands.
TEST_F(TableMatchViews, TheFinalDealsOnThePlayersOwnSkin) {
    UserData::getInstance()->setpUsedPicInfo("100130015");
    // Both pictures exist, so that each shows under its own name.
    writeArt("res/Images/character/item/100130015b.jpg", 64, 36);
    writeArt(GameBgLayer::kFallbackSkin, 64, 36);
    auto* bg = dynamic_cast<GameBgLayer*>(table()->getChildByTag(GameBgLayer::kTag));
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->getBgSprite(), nullptr);
    match->setPartCount(3);
    // Part 1 of 3 is played at the ordinary table and part 3 of 3 is the final. The second 3
    // stands for another hand of the final, which must keep the skin. The part is set before each
    // start message, because the background is chosen when that message arrives.
    for (int part : {1, 3, 3}) {
        match->setCurPart(part);
        deliver(Msg::MatchStart, globaltest::matchStart({kOwn, kRight, kLeft}));
    }
    EXPECT_EQ(bg->getBgSprite()->getPictureName(), "res/Images/character/item/100130015b.jpg") << "the final's background";
}

}  // namespace

namespace {

using namespace tabletest;

// With the game's own texts.
class TableMatchFinal : public TableFlow {
protected:
    // Adds a label's own text before those of its children, so the texts come out in the order of
    // the node tree.
    static void collect(eng::Node* n, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<eng::Label*>(n)) out.push_back(label->getString());
        for (eng::Node* child : n->getChildren()) collect(child, out);
    }
    std::vector<std::string> textsOf(int tag) {
        std::vector<std::string> out;
        if (eng::Node* n = scene()->getChildByTag(tag)) collect(n, out);
        return out;
    }
};

TEST_F(TableMatchFinal, TheFinalsTablesLeftNoticeByWinType) {
    struct Case {
        int winType;
        int notice;
        std::vector<std::string> texts;
    } cases[] = {
        {MatchWin::Fortune, kTableMatchNotice, {"还有4桌正在决赛      ", "请耐心等待最终排名"}},
        {MatchWin::NoFortune, kTableMatchNotice2, {"还有4桌正在决赛      "}},
    };
    for (const Case& c : cases) {
        // Each win type gets a new table, so a notice of the previous case cannot pass for one of
        // this case.
        enterTable(1, 0);
        stepSeconds(0.5f);
        test::Bytes status = globaltest::matchStatus(MatchStatus::FinalTablesLeft).bytes();
        status.back() = uint8_t(c.winType);  // the win type closes the frame
        deliver(Msg::MatchPlayerStatus, status);
        EXPECT_EQ(textsOf(c.notice), c.texts) << "win type " << c.winType;
        // The two win types use different dialogs, so the tag that is not expected must have no
        // node at all.
        const int otherNotice = c.notice == kTableMatchNotice ? kTableMatchNotice2 : kTableMatchNotice;
        EXPECT_EQ(scene()->getChildByTag(otherNotice), nullptr) << "win type " << c.winType;
    }
}

}  // namespace

// Joining a running match, and being told to wait for the other tables, end the wait for the start:
// its toast, its shuffling cards and the card counter's icon go.
TEST_F(TableMatchViews, JoiningOrWaitingForTheOthersEndsTheWaitForTheStart) {
    for (const short status : {short(MatchStatus::Joined), short(MatchStatus::WaitOthers)}) {
        SCOPED_TRACE(status);
        logic()->showWaitForStartToast();
        ASSERT_NE(logic()->getpUIToast(), nullptr);
        PockerRecordLayer* counter = table()->getpPockerRecordLayer();
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(counter->getRecordIcon(), nullptr);
        // The icon is switched on by hand, and the toast was checked to exist, so that their
        // absence at the end is the work of showMatchStatusView and not the starting state.
        counter->getRecordIcon()->setVisible(true);
        // The status must be stored before the call, since showMatchStatusView takes no argument
        // and goes by what the manager holds.
        match->setStatus(status);
        logic()->showMatchStatusView();
        EXPECT_EQ(logic()->getpUIToast(), nullptr) << "the waiting toast";
        EXPECT_EQ(table()->getChildByTag(kTableWaitAnimation), nullptr) << "the shuffling cards";
        EXPECT_FALSE(counter->getRecordIcon()->isVisible()) << "the card counter's icon";
    }
}
