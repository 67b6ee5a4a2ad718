// The card counter's entry icon at the start of a private-room hand and of a match hand: hidden,
// and a press on it opens nothing even when something shows it again; in a classic room it opens
// the offer, whose use button asks the server to use the player's counter.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include "BaseCore/ZQTouchSprite.h"
#include "Control/GameMatchDataManager.h"
#include "Control/Net/MsgTypes.h"
#include "View/GameScene/Seats/PockerRecordLayer.h"
#include "scene/GlobalPayloads.h"
#include "scene/TableFlowFixture.h"
#include "ui/ImageView.h"
#include "support/Found.h"

namespace {

using namespace tabletest;

class CounterIcon : public TableFlow {
protected:
    PockerRecordLayer* counter() { return logic()->getpUIgameScene()->getpPockerRecordLayer(); }
    ZQTouchSprite* icon() {
        return test::found(dynamic_cast<ZQTouchSprite*>(counter()->getChildByTag(PockerRecordLayer::kRecordIconTag)),
                           "the counter icon");
    }
    // The counter's offer panel, which a press on the icon opens.
    bool offerShown() { return counter()->getm_pImageRPbg()->isVisible(); }
};

struct StartCase {
    const char* name;
    int roomType, startType;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class CounterIconAtStart : public CounterIcon, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CounterIconAtStart, IsHiddenAndAPressOnItOpensNothing) {
    const StartCase& c = GetParam();
    if (c.roomType == 3) privateRoom();
    GameMatchDataManager::getInstance()->setPartCount(3);
    enterTable(c.roomType, c.startType);
    ASSERT_NE(icon(), nullptr);
    if (c.roomType == 3)
        dealt();
    else
        deliver(0x070115, globaltest::matchStart({kOwn, kRight, kLeft}));
    EXPECT_FALSE(icon()->isVisible());
    EXPECT_FALSE(icon()->isEnabled());
    // Shown again by anything, it still takes no press.
    icon()->setVisible(true);
    tapOn(icon());
    step();
    EXPECT_FALSE(offerShown()) << "no offer of the counter";
}

INSTANTIATE_TEST_SUITE_P(Starts, CounterIconAtStart,
                         ::testing::Values(StartCase{"PrivateRoom", 3, 8}, StartCase{"Match", 1, 0}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The case that decides: in a classic room the same press opens the counter's offer.
TEST_F(CounterIcon, InAClassicRoomAPressOpensTheOffer) {
    enterTable();
    dealt();
    ASSERT_NE(icon(), nullptr);
    ASSERT_TRUE(icon()->isVisible());
    tapOn(icon());
    step();
    EXPECT_TRUE(offerShown());
}

// During the play the offer's use button asks to use the counter the table's props list holds:
// the record's id goes out.
TEST_F(CounterIcon, TheUseButtonAsksForTheCounterThePlayerHolds) {
    enterTable();
    biddingDone();
    // The table's props without a time-limited counter: the record alone decides.
    PayloadWriter props;
    globaltest::storeHead(props, kOwn, 1004);
    props.writeInt(0).writeString("x").writeShort(1);
    globaltest::storeItem(props, 0);
    props.writeShort(0);
    deliver(Msg::TablePropInfo, props);
    ASSERT_NE(icon(), nullptr);
    tapOn(icon());
    stepSeconds(0.6f);
    ZQTouchSprite* use = test::found(counter()->getpBtn(), "the use button");
    ASSERT_TRUE(use->isVisible());
    clearRequests();
    tapOn(use);
    step();
    const std::vector<ClientFrame> uses = sentOf(Msg::UseItem);
    ASSERT_EQ(uses.size(), 1u) << "use requests";
    EXPECT_EQ(uses[0].reader().readInt(), 100) << "the record's id";
}

}  // namespace
