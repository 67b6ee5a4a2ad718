// Screenshots of the table mid-hand, the player card and the result screens, rendered by the
// engine's renderer and captured as the game captures its screen. With DDZ_SCREENSHOTS naming a
// folder the pictures are copied there for a look. Each test checks that the picture was written at
// the frame size, and reads what the capture drew: the window's main elements are drawn and on
// screen, and those kept apart do not lie on one another.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include "BaseCore/ZQUiKit.h"
#include "Control/Data/FriendData.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MatchGameOver.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/GameMatchDataManager.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Cards/MyCardsLayer.h"
#include "View/GameScene/Seats/GamePlayerInfo.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoRenderer.h"
#include "scene/SeatsTableFixture.h"
#include "support/DrawnLayout.h"
#include "support/Found.h"
#include "unit/cards/CardNotation.h"

#include <cairo.h>

using namespace seatstest;

namespace {

// Adds a real renderer, plausible art and layout checks to the seats table. A test builds its
// window, lets time pass, calls shoot and only then asks for places, because drawn() reads what
// the renderer drew last.
class TableScreenshots : public SeatsTable {
protected:
    void SetUp() override {
        SeatsTable::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so without this check the
        // renderer would be installed over a table that was not set up.
        if (HasFatalFailure()) return;
        renderer = eng::CairoRenderer::installAsFrameSource();
    }
    void beforeTable() override {
        // Grey art of plausible sizes, so that the layouts take their real places.
        writeArt("res/Images/GameScene/desk.png", 1600, 600);
        writeArt("res/Images/GameScene/GameOverWinBg.png", 1500, 780);
        writeArt("res/Images/GameScene/GameOverLoseBg.png", 1500, 780);
        writeArt("res/Images/GameScene/match_award_bg.png", 1280, 740);
        writeArt("res/Images/GameScene/match_award_lose_bg.png", 1280, 740);
        test::addFrame("GameSceneJipaiqiBg.png", 1000, 60);
        test::addFrame("PlayerInfo_Base.png", 1920, 80);
        for (const char* icon : {"PlayerInfo_Gold.png", "PlayerInfo_beishu.png", "PlayerInfo_Dizhu.png"})
            test::addFrame(icon, 60, 60);
        test::addFrame("CommonBtnGameing.png", 280, 110);
        test::addFrame("CommonBtnLong.png", 420, 110);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("GameSceneClock.png", 120, 130);
        // The player card.
        writeArt("res/Images/character/head/head_12.png", 200, 200);
        test::addFrame("GameInfoBg.png", 960, 880);
        test::addFrame("GameInfoBg1.png", 960, 880);
        test::addFrame("GameInfoWinBg.png", 380, 56);
        test::addFrame("GameInfoLine.png", 430, 4);
        test::addFrame("CommonBtn1.png", 260, 90);
        test::addFrame("CommonGoldSmall.png", 50, 50);
        test::addFrame("CommonDiamondSmall.png", 50, 50);
        for (const char* badge : {"rank_icon_vip.png", "rank_icon_season.png", "rank_icon_renqi.png", "rank_icon_day.png",
                                  "rank_icon_office.png", "rank_icon_wealth.png"})
            test::addFrame(badge, 90, 60);
        for (const char* prop : {"GameInfoRose.png", "GameInfoShare.png", "GameInfoEgg.png", "GameInfoBigBang.png",
                                 "GameInfoGood.png", "GameInfoShi.png"})
            test::addFrame(prop, 120, 110);
    }
    void TearDown() override {
        // The frame source is set through a static call and would outlive this test, so it is
        // taken away before the base fixture goes.
        eng::ScreenCapture::setFrameSource(nullptr);
        SeatsTable::TearDown();
    }

    // A hand under way: three seats, the own clock, an opponent's play, an opened hand, the counter.
    void midHand() {
        GameStartData m;
        // The ids run own, right, left: 22 is the right player and 33 the left one, as the player
        // cards below expect.
        fillStart(m, {kOwnId, 22, 33});
        // A failed assertion returns from midHand only; the calling test goes on after it.
        ASSERT_TRUE(seat->initPlayerData(&m));
        seat->updateUserInfo(false);
        seat->dealNpcPoker(kClockRight, 17, false);
        seat->dealNpcPoker(kClockLeft, 17, false);
        seat->setPlayerRole(kClockLeft);
        // The landlord is 33, the same left seat that has just been given its role.
        logic()->setLandLordId(33);
        left()->noticficationMingpai(opened.get());
        right()->saveOutCard(OutCardLayer::showOutCardOther(1, played.get(), 2, false, false));
        // The -2 matches the pair of nines shown on the line before.
        right()->updateLeftCardCount(-2);
        counter->updataRecord(played.get());
        counter->addRecord();
        seat->setPlayerStatus(kStatusPassed, kClockLeft);
        seat->setShowPlayCardFrame(true);
        hand = MyCardsLayer::create();
        table->addChild(hand, 4);
        logic()->setpUIMyCardLayer(hand);
        hand->addCard(own.get(), false);
        seat->startToCountdown(15, kClockOwn);
        bar->updateMultiple(4);
        bar->updateBase(100);
        stepSeconds(1.2f);
    }

    // Captures the screen and checks the picture; returns its path in the writable folder.
    void shoot(const std::string& name) {
        // The capture is asked for first and the step then runs a frame, so the file is looked for
        // only after a frame has passed.
        eng::ScreenCapture::captureScreen(name + ".png");
        step();
        const std::string path = eng::FileUtils::getInstance()->getWritablePath() + name + ".png";
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good()) << "no capture " << path;
        std::stringstream bytes;
        // The whole file is read in binary, so the copy made for DDZ_SCREENSHOTS has the same
        // bytes as the capture.
        bytes << in.rdbuf();
        // Without the variable getenv gives null and no copy is made. The folder has to exist
        // already, since ofstream creates none, and a copy that cannot be written does not fail
        // the test.
        if (const char* folder = std::getenv("DDZ_SCREENSHOTS"))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary) << bytes.str();
        // Cairo returns a surface object even when the file cannot be read, so the status is
        // tested and not the pointer. It must be good before the pixels are touched.
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(s), 1920);
        EXPECT_EQ(cairo_image_surface_get_height(s), 1080);
        std::set<uint32_t> colours;
        const unsigned char* data = cairo_image_surface_get_data(s);
        // The stride counts bytes, so the row offset is added to the byte pointer before the cast
        // to 32-bit pixels. With 7680 bytes a row, row 7 starts at byte 53760.
        const int stride = cairo_image_surface_get_stride(s);
        // Every seventh row and column is enough to tell a picture from a blank: 155 rows by 275
        // columns, 42625 samples.
        for (int y = 0; y < 1080; y += 7)
            for (int x = 0; x < 1920; x += 7) colours.insert(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
        // A screen filled with one colour would give a set of one.
        EXPECT_GT(colours.size(), 20u) << "the picture shows the screen's content";
        cairo_surface_destroy(s);
    }

    // What the last capture drew.
    test::DrawnLayout drawn() const { return test::DrawnLayout(*renderer, eng::Size(1920, 1080)); }
    // Each node drew, on screen.
    void expectOnScreen(const std::vector<std::pair<const eng::Node*, const char*>>& nodes) const {
        // The layout is built anew for each node, but no frame is drawn in between, so all the
        // nodes are judged by the same capture. A miss does not stop the loop, and the other nodes
        // are still reported.
        for (const auto& n : nodes) EXPECT_TRUE(drawn().onScreen(n.first, n.second));
    }
    // No two of the nodes lie on one another.
    void expectApart(const std::vector<std::pair<const eng::Node*, const char*>>& nodes) const {
        // Starting j after i takes each pair once and never a node with itself: five nodes make
        // ten pairs.
        for (size_t i = 0; i < nodes.size(); ++i)
            for (size_t j = i + 1; j < nodes.size(); ++j)
                EXPECT_TRUE(drawn().apart(nodes[i].first, nodes[j].first,
                                          std::string(nodes[i].second) + " and " + nodes[j].second));
    }
    // Searches depth first, a node before its children, and returns the first label whose whole
    // text is equal, or null. Where two labels show the same text, the one met first is the one
    // measured.
    static eng::Label* labelShowing(eng::Node* root, const std::string& text) {
        if (auto* label = dynamic_cast<eng::Label*>(root))
            if (label->getString() == text) return label;
        for (eng::Node* child : root->getChildren())
            if (eng::Label* found = labelShowing(child, text)) return found;
        return nullptr;
    }

    // The same search by node name, for lines whose text changes with the result. It gives null
    // when no node bears the name.
    static eng::Node* named(eng::Node* root, const std::string& name) {
        if (root->getName() == name) return root;
        for (eng::Node* child : root->getChildren())
            if (eng::Node* found = named(child, name)) return found;
        return nullptr;
    }
    // The classic result's lines: the multiple, the own change and balance, both opponents' scores
    // and the tax, each on screen and none on another.
    void expectResultLines(GameOverLayer* result) {
        std::vector<std::pair<const eng::Node*, const char*>> lines;
        // These are names of nodes, not texts. They also serve as the words of a failure, so a
        // line that is missing or covered can be told from the others.
        for (const char* name : {"multiple", "ownChange", "balance", "leftScore", "rightScore", "tax"})
            lines.push_back({named(result, name), name});
        expectOnScreen(lines);
        expectApart(lines);
    }

    // Held here so that drawn() can still read the renderer after the capture.
    std::shared_ptr<eng::CairoRenderer> renderer;
    // Stays null until midHand makes the hand, so a test that skips midHand must not use it.
    MyCardsLayer* hand = nullptr;
    // The three sets fit into one deck: of the four nines one is in the opened hand, two are
    // played and one is the player's own.
    cardtest::Cards opened{"2 A A K Q J 10 9 8 8 7 6 5 4 3 3"};
    cardtest::Cards played{"9 9"};
    cardtest::Cards own{"SJ 2 2 A K K Q J 10 10 9 7 6 5 5 4 3"};
};

TEST_F(TableScreenshots, TableMidHand) {
    midHand();
    shoot("table_mid_hand");
    expectOnScreen({{hand, "the own hand"},
                    {left()->getInfoPanel(), "the left seat"},
                    {right()->getInfoPanel(), "the right seat"},
                    {seat->getClock(), "the clock"},
                    {seat->getlchupai(), "the play button"},
                    {bar->getGoldLabel(), "the own gold"},
                    {bar->getMultipleLabel(), "the multiple"},
                    {bar->getBaseLabel(), "the base"},
                    {counter, "the card counter"}});
    // The clock and the counter are left out, so only their being on screen is checked, not what
    // they lie on.
    expectApart({{hand, "the own hand"},
                 {left()->getInfoPanel(), "the left seat"},
                 {right()->getInfoPanel(), "the right seat"},
                 {seat->getlchupai(), "the play button"},
                 {seat->getlUnOut(), "the pass button"}});
    // The bar's labels are compared with one another only, not with the seats or the hand.
    expectApart({{bar->getGoldLabel(), "the own gold"},
                 {bar->getMultipleLabel(), "the multiple"},
                 {bar->getBaseLabel(), "the base"}});
}

// The opponents' cards, as the player opens them: every text and button of the card shows, none
// on another.
TEST_F(TableScreenshots, PlayerCards) {
    midHand();
    // Site 2 is the left opponent, user 33, and site 1 the right one, user 22. The trace adds the
    // site to each failure inside the loop.
    for (int site : {2, 1}) {
        SCOPED_TRACE(site);
        // Where the controller opens it over the table.
        GamePlayerInfo* card = GamePlayerInfo::create(site);
        ASSERT_NE(card, nullptr);
        // For the left seat the card's own origin lies off screen, at x -405, yet the background
        // inside it has to show on screen, as checked below.
        card->setPosition(site == 2 ? -405 : 1090, 1080 - 100);
        table->addChild(card, 1000, 154);
        stepSeconds(0.5f);
        shoot(site == 2 ? "player_card_left" : "player_card_right");
        eng::Sprite* bg = card->getpBg();
        std::vector<std::pair<const eng::Node*, const char*>> texts;
        static const char* const kCaptions[] = {"g_Game_info_id", "g_Game_info_address", "g_Game_most_times",
                                                "g_Game_most_winning"};
        // The captions come from the same kind of text lookup by key, so a changed wording in the
        // text table does not break the test. The key names the line in a failure.
        for (const char* key : kCaptions) texts.push_back({labelShowing(card, zqText(key, "GameScene")), key});
        texts.push_back({labelShowing(card, site == 2 ? "33" : "22"), "the user id"});
        texts.push_back({labelShowing(card, "胜率：50%"), "the win rate"});
        texts.push_back({labelShowing(card, site == 2 ? "总局数：102" : "总局数：101"), "the games"});
        std::vector<std::pair<const eng::Node*, const char*>> buttons;
        // The prop buttons carry no name here, so they are told by type among the direct children
        // of the background. Exactly six are required, as many as the prop frames added in
        // beforeTable.
        for (eng::Node* n : bg->getChildren())
            if (dynamic_cast<ZQTouchSprite*>(n)) buttons.push_back({n, "a prop button"});
        ASSERT_EQ(buttons.size(), 6u);
        // The label is only the caption; its parent is the button whose area is measured.
        buttons.push_back({test::found(labelShowing(card, "添加好友"), "the label showing 添加好友")->getParent(), "the add-friend button"});
        expectOnScreen({{bg, "the card"}});
        expectOnScreen(texts);
        expectOnScreen(buttons);
        std::vector<std::pair<const eng::Node*, const char*>> all = texts;
        all.insert(all.end(), buttons.begin(), buttons.end());
        // Seven texts and seven buttons make 14 nodes, so 91 pairs are compared.
        expectApart(all);
        // The first card has to be gone before the second is opened, or both would be in the
        // second picture.
        card->removeFromParent();
        step();
    }
}

// The lists run own, right, left, and the scores add up to zero: 2400 won is 1200 lost by each
// opponent. The score labels are added beside the result at a higher order, 900 over 200, so the
// picture holds both.
TEST_F(TableScreenshots, HandResultWon) {
    midHand();
    LordGameOverData d;
    d.getUserIDs() = {kOwnId, 22, 33};
    d.getScores() = {2400, -1200, -1200};
    d.getPlayResults() = {1, 0, 0};
    d.getFans() = {24, 12, 12};
    d.getTScores() = {1234567, 0, 0};
    d.setBeanTax(200);
    GameOverLayer* result = GameOverLayer::createWithData(&d);
    table->addChild(result, 200, 152);
    table->addChild(RelustLaber::create(2400, -1200, -1200), 900);
    result->showThis();
    stepSeconds(0.6f);
    shoot("hand_result_won");
    expectResultLines(result);
    expectOnScreen({{result->getChildByTag(GameOverLayer::kContinueTag), "the continue button"}});
}

// The own player loses 600 and each opponent gains 300. This result opens over a table without a
// hand under way, and no tax is set, yet the tax line is still expected on screen with the others.
TEST_F(TableScreenshots, HandResultLost) {
    LordGameOverData d;
    d.getUserIDs() = {kOwnId, 22, 33};
    d.getScores() = {-600, 300, 300};
    d.getPlayResults() = {0, 1, 1};
    d.getFans() = {3, 3, 3};
    d.getTScores() = {900, 0, 0};
    GameOverLayer* result = GameOverLayer::createWithData(&d);
    table->addChild(result, 200, 152);
    result->showThis();
    stepSeconds(0.6f);
    shoot("hand_result_lost");
    expectResultLines(result);
}

TEST_F(TableScreenshots, MatchHandResult) {
    logic()->setCurRoomType(1);
    // The part and player numbers live in a singleton, not in the result data, so they are put
    // there before the layer is created.
    GameMatchDataManager::getInstance()->setPartCount(3);
    GameMatchDataManager::getInstance()->setCurPart(1);
    GameMatchDataManager::getInstance()->setPlayerCount(90);
    MatchGameOver d;
    d.getUserID() = {kOwnId, 22, 33};
    d.getResult() = {1, 0, 0};
    d.getScore() = {30, -15, -15};
    d.getTScore() = {530, 300, 200};
    d.getRanking() = {5, 20, 40};
    d.getFan() = {4, 2, 2};
    d.getFortuneChange() = {"200", "-100", "-100"};
    d.getFortune() = {"23000", "1000", "900"};
    d.getNickName() = {"me", "right", "left"};
    d.setTableFee(20);
    GameOverLayer* result = GameOverLayer::createWithData(&d);
    table->addChild(result, 200, 152);
    // Here showThis is not called as it is for the classic result; the layer is only given time,
    // and more of it, before the capture.
    stepSeconds(2.2f);
    shoot("match_hand_result");
    std::vector<std::pair<const eng::Node*, const char*>> lines;
    // A match result is looked up by its own set of lines: ownScore stands where the classic one
    // has ownChange.
    for (const char* name : {"multiple", "ownScore", "tax"}) lines.push_back({named(result, name), name});
    expectOnScreen(lines);
    expectApart(lines);
}

// Only the checks inside shoot apply here: the picture's size and its number of colours. No place
// of a line is compared, so a shifted layout has to be seen in the picture.
TEST_F(TableScreenshots, MatchFinalResult) {
    MatchPerformance p;
    p.setRanking(2);
    p.setRewardCount(1);
    p.setMatchName("Cup");
    p.setMatchAwardDesc("0:3:gold:1101");
    p.setMatchAwardDate("2026-12-28");
    table->addChild(MatchResultLayer::createWithData(&p), 200, 153);
    step(30);
    shoot("match_final_result");
}

// As with the final result, the picture itself is the check; the places of the name and art are
// not compared.
TEST_F(TableScreenshots, ChampionCard) {
    FriendData row;
    row.setmUserId(77);
    row.setmUserNickName("冠军");
    table->addChild(ChampionLayer::createWithData(&row), 1000);
    step(30);
    shoot("champion_card");
}

}  // namespace
