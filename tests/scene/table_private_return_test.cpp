// A private-room player who leaves during a hand keeps his seat until the hand is over; one who
// came back before that keeps it for good.
#include <gtest/gtest.h>
#include <string>
#include "Control/GameInviteDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/Effects/GameOverLayer.h"
#include "scene/GlobalPayloads.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"

namespace {

using namespace tabletest;

// Plays one private-room hand per case: an opponent leaves during it, perhaps comes back, and his
// seat is read once the result window is closed. The fixture is torn down and set up again for
// each case, so every hand starts at a table of its own.
class TablePrivateReturn : public TableFlow {};

TEST_F(TablePrivateReturn, APlayerWhoCameBackDuringTheHandKeepsHisSeat) {
    struct Case {
        const char* what;
        int uid;
        bool comesBack;
    };
    const Case cases[] = {
        {"the right player comes back", kRight, true},
        {"the left player comes back", kLeft, true},
        {"the right player stays away", kRight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        privateRoom();
        GameInviteDataManager::getInstance()->setIsHost(true);
        enterTable(3, 1);
        dealt();
        deliver(kRoomAction, roomAction(c.uid, 3));
        // kRight is played both ways, so between the first and the third case this one event
        // decides whether the seat reads kRight or 0.
        if (c.comesBack) deliver(Msg::CommonEvent, globaltest::commonEvent(c.uid, 13, kPlay, ""));
        std::vector<OverRow> rows;
        for (int uid : {kOwn, kRight, kLeft}) rows.push_back(OverRow{uid, 0, 1000, "", 2});
        deliver(kGameOver, gameOverPayload(rows));
        GameOverLayer* result = logic()->getpUIGameOverLayer();
        ASSERT_NE(result, nullptr) << "the hand's result";
        result->close(nullptr);
        NpcPlayer* seat = c.uid == kRight ? logic()->rightSeat() : logic()->leftSeat();
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->getUserid(), c.comesBack ? c.uid : 0) << "the seat after the hand";
        // The logic's own id is read beside the seat object's: clearing or keeping just one of the
        // two fails here.
        EXPECT_EQ(c.uid == kRight ? logic()->getRightUserId() : logic()->getLeftUserId(), c.comesBack ? c.uid : 0);
    }
}

}  // namespace
