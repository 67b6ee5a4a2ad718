// The back key at the card table on the windows the hand flow leaves in front.
#include <gtest/gtest.h>
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/Effects/MatchResultLayer.h"
#include "View/Login/LoadingScene.h"
#include "View/WindowTags.h"
#include "base/EventKeyboard.h"
#include "scene/TableFlowFixture.h"
#include "scene/TablePayloads.h"

namespace {

using namespace tabletest;

class TableBackKey : public TableFlow {};

// The match's final result in front: the back key does what its close button does, so the
// player leaves the finished match for the lobby instead of staying behind the window.
TEST_F(TableBackKey, OnTheFinalMatchResultLeavesTheMatch) {
    GameBasicScene* table = enterTable(1, 0);
    deliver(Msg::MatchPerformance, matchPerformancePayload(4));
    ASSERT_NE(table->getGlobalUINode()->getChildByTag(kPopupMatchResult), nullptr) << "the final result";
    ASSERT_EQ(logic()->getpGlobelTag(), kPopupMatchResult);
    clearRequests();
    table->onKeyReleased(eng::KEY_BACK, nullptr);
    EXPECT_EQ(logic()->getpUIMatchResultLayer(), nullptr) << "the final result closed";
    EXPECT_EQ(sentOf(0x060102).size(), 1u) << "the table is left";
    step(3);
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr) << "on the way to the lobby";
}

}  // namespace
