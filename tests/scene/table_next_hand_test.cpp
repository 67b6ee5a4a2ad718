// A hand that comes to the table while the one before still waits on its way on: its result, the
// result's countdown, the retry of a continue.
#include <gtest/gtest.h>
#include <string>
#include "View/GameScene/Effects/GameOverLayer.h"
#include "View/GameScene/GameBasicScene.h"
#include "View/WindowTags.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"

namespace {

using namespace tabletest;

class NextHand : public TableFlow {
protected:
    // The hand before ended and its result shows, its countdown running.
    GameOverLayer* resultShown(GameBasicScene* table) {
        StartMsg before;
        before.playId = kPlay - 1;
        dealt(before);
        deliver(kGameOver, gameOverPayload({{kOwn, 200, 1200, "", 1}, {kRight, -100, 900, "", 2}, {kLeft, -100, 900, "", 2}},
                                           0, kPlay - 1));
        deliver(kTaskList, taskListPayload(-2));
        stepSeconds(2.4f);
        auto* result = dynamic_cast<GameOverLayer*>(table->getGlobalUINode()->getChildByTag(kPopupHandResult));
        EXPECT_NE(result, nullptr);
        EXPECT_TRUE(result && result->isVisible());
        return result;
    }
    // The next hand: dealt, or taken up again in its play (the way back after a cut).
    void arrives(bool resumed) {
        if (resumed)
            deliver(kResume, resumePayload(5, kRight, kRight, 0, "", "", ownCards(), {{kOwn, 17}, {kRight, 20}, {kLeft, 17}}));
        else
            deliver(kStart, startPayload(StartMsg()));
    }
};

// Dealt or taken up again (the way back after a cut), the hand on the table is the player's: the old
// result goes, also from behind a window opened over it, and its countdown with it, so that neither
// a late press on it nor the countdown's end clears the hand or asks for another.
TEST_F(NextHand, AHandArrivingUnderTheResultEndsItAndKeepsItsCards) {
    struct Case {
        const char* name;
        bool resumed;           // taken up again, else dealt
        bool settingsInFront;   // the settings window opened over the result
    } cases[] = {{"dealt", false, false}, {"dealt, the settings over the result", false, true},
                 {"taken up again", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameBasicScene* table = enterTable();
        ASSERT_NE(resultShown(table), nullptr);
        if (c.settingsInFront) logic()->TopMenuSetCallback(nullptr);
        clearRequests();
        arrives(c.resumed);
        EXPECT_EQ(table->getGlobalUINode()->getChildByTag(kPopupHandResult), nullptr) << "the old result still up";
        EXPECT_EQ(logic()->getpUIGameOverLayer(), nullptr);
        EXPECT_FALSE(table->isScheduled(&GameBasicScene::updataGameOverTime));
        stepSeconds(17.f);
        EXPECT_EQ(handSize(), 17u);
        EXPECT_TRUE(sentOf(0x06010B).empty()) << "a continue in the hand";
    }
}

// A continue's hand that ends within the retry's 15 s (played out while the connection was gone)
// leaves the table idle again: the retry was answered by the deal and asks for no other hand.
TEST_F(NextHand, AContinueAnsweredByADealIsNotRetried) {
    struct Case {
        const char* name;
        bool resumed;
    } cases[] = {{"dealt", false}, {"taken up again", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameBasicScene* table = enterTable();
        ASSERT_NE(resultShown(table), nullptr);
        logic()->GameOverContinueCallBack(nullptr);
        clearRequests();
        arrives(c.resumed);
        stepSeconds(3.f);
        deliver(kGameOver, gameOverPayload({{kOwn, -200, 1000, "", 2}, {kRight, 100, 1000, "", 1}, {kLeft, 100, 1000, "", 1}}));
        EXPECT_EQ(logic()->getGameState(), kGameStateIdle);
        stepSeconds(13.f);
        EXPECT_TRUE(sentOf(0x060106).empty()) << "a quick start nobody asked for";
    }
}

}  // namespace
