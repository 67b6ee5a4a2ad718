// The own buttons when the turn comes to the own seat from another seat's message: the call
// buttons after the players before have declined, the play buttons after an opened hand.
#include <gtest/gtest.h>
#include "scene/TablePayloads.h"

namespace {

using namespace tabletest;

class TurnButtons : public TableFlow {};

TEST_F(TurnButtons, TheCallComesToTheOwnSeatAfterTwoDeclines) {
    enterTable();
    StartMsg start;
    start.first = kRight;
    dealt(start);
    deliver(kCall, callPayload(kRight, 0, kLeft, 1));
    EXPECT_FALSE(seats()->getlJiaoDiZhu()->isVisible()) << "the left player's turn";
    deliver(kCall, callPayload(kLeft, 0, kOwn, 1));
    EXPECT_TRUE(seats()->getlJiaoDiZhu()->isVisible());
    EXPECT_TRUE(seats()->getlBuJiaoDiZhu()->isVisible());
}

TEST_F(TurnButtons, TheOwnLandlordPlaysOnceHisHandIsOpened) {
    enterTable();
    dealt();
    // The own call, no grab, and the doubling over at once with the open-hand choice next.
    deliver(kCall, callPayload(kOwn, 1, kRight, 2));
    deliver(kGrab, grabPayload(kRight, 0, 3, kOwn, bytes({0x31, 0x32, 0x33})));
    deliver(kJiaBei, jiaBeiPayload(kOwn, 3, 4));
    ASSERT_EQ(logic()->getGameState(), kGameStateMingPai);
    EXPECT_FALSE(seats()->getlchupai()->isVisible()) << "the open-hand choice first";
    deliver(kMingPai, openHandPayload(kOwn, bytes({0x31, 0x32, 0x33})));
    EXPECT_TRUE(seats()->getlchupai()->isVisible());
    EXPECT_TRUE(seats()->getlTips()->isVisible());
    EXPECT_EQ(logic()->getGameState(), kGameStatePlaying);
}

}  // namespace
