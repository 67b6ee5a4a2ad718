// Screenshots of the table mid-hand and of the result screens, rendered by the engine's renderer
// and captured as the game captures its screen. With DDZ_SCREENSHOTS naming a folder the pictures
// are copied there for a look; the test checks that each was written at the frame size and shows
// more than an empty screen.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include "Control/Data/FriendData.h"
#include "Control/Data/LordGameOverData.h"
#include "Control/Data/MatchGameOver.h"
#include "Control/Data/MatchPerformance.h"
#include "Control/GameMatchDataManager.h"
#include "View/GameScene/Effects/ChampionLayer.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "View/GameScene/Effects/RelustLaber.h"
#include "View/GameScene/Seats/GameTopMenuLayer.h"
#include "View/GameScene/Seats/OutCardLayer.h"
#include "platform/FileUtils.h"
#include "platform/ScreenCapture.h"
#include "renderer/CairoRenderer.h"
#include "scene/SeatsTableFixture.h"
#include "unit/cards/CardNotation.h"

#ifdef DDZ_HAVE_CAIRO
#include <cairo.h>
#endif

using namespace seatstest;

namespace {

class TableScreenshots : public SeatsTable {
protected:
    void SetUp() override {
        SeatsTable::SetUp();
        if (HasFatalFailure()) return;
        if (!eng::CairoRenderer::isAvailable()) GTEST_SKIP() << "built without the renderer";
        eng::CairoRenderer::installAsFrameSource();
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
        test::addFrame("CommonBtnGameing.png", 280, 110);
        test::addFrame("CommonBtnLong.png", 420, 110);
        test::addFrame("Common2Button0.png", 300, 100);
        test::addFrame("GameSceneClock.png", 120, 130);
    }
    void TearDown() override {
        eng::ScreenCapture::setFrameSource(nullptr);
        SeatsTable::TearDown();
    }

    // A hand under way: three seats, the own clock, an opponent's play, an opened hand, the counter.
    void midHand() {
        GameStartData m;
        fillStart(m, {kOwnId, 22, 33});
        ASSERT_TRUE(seat->initPlayerData(&m));
        seat->updateUserInfo(false);
        seat->dealNpcPoker(kClockRight, 17, false);
        seat->dealNpcPoker(kClockLeft, 17, false);
        seat->setPlayerRole(kClockLeft);
        logic()->setLandLordId(33);
        left()->noticficationMingpai(opened.get());
        right()->saveOutCard(OutCardLayer::showOutCardOther(1, played.get(), 2, false, false));
        right()->updateLeftCardCount(-2);
        counter->updataRecord(played.get());
        counter->addRecord();
        seat->setPlayerStatus(kStatusPassed, kClockLeft);
        seat->setShowPlayCardFrame(true);
        seat->startToCountdown(15, kClockOwn);
        bar->updateMultiple(4);
        bar->updateBase(100);
        stepSeconds(1.2f);
    }

    // Captures the screen and checks the picture; returns its path in the writable folder.
    void shoot(const std::string& name) {
        eng::ScreenCapture::captureScreen(name + ".png");
        step();
        const std::string path = eng::FileUtils::getInstance()->getWritablePath() + name + ".png";
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good()) << "no capture " << path;
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (const char* folder = std::getenv("DDZ_SCREENSHOTS"))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary) << bytes.str();
#ifdef DDZ_HAVE_CAIRO
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(s), 1920);
        EXPECT_EQ(cairo_image_surface_get_height(s), 1080);
        std::set<uint32_t> colours;
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < 1080; y += 7)
            for (int x = 0; x < 1920; x += 7) colours.insert(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
        EXPECT_GT(colours.size(), 20u) << "the picture shows the screen's content";
        cairo_surface_destroy(s);
#endif
    }

    cardtest::Cards opened{"2 A A K Q J 10 9 8 8 7 6 5 4 3 3"};
    cardtest::Cards played{"9 9"};
};

TEST_F(TableScreenshots, TableMidHand) {
    midHand();
    shoot("table_mid_hand");
}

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
}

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
}

TEST_F(TableScreenshots, MatchHandResult) {
    logic()->setCurRoomType(1);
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
    stepSeconds(2.2f);
    shoot("match_hand_result");
}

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

TEST_F(TableScreenshots, ChampionCard) {
    FriendData row;
    row.setmUserId(77);
    row.setmUserNickName("冠军");
    table->addChild(ChampionLayer::createWithData(&row), 1000);
    step(30);
    shoot("champion_card");
}

}  // namespace
